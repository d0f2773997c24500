#pragma once

// The floor schedule: every joist type of a project designed by the same DesignRun as the
// main window, as rows of figures and as one table of cells (calc's TableView) that every
// front end renders as it is: the schedule window, the floor report, zelvar-cli project and
// the schedule's CSV. No front end builds words or formats figures of its own.

#include <optional>
#include <string>
#include <vector>

#include "calc/bar_lengths.h"
#include "calc/design_view.h"
#include "calc/doubled_joist.h"
#include "calc/joist_design.h"
#include "calc/tie_design.h"
#include "project/dead_load_layers.h"
#include "project/floor_project.h"

namespace zelvar {

// The intermediate ties a joist type needs (calc's TiesNeeded, from its span, its live load
// as typed and the required tensile area at mid-span As; for a doubled joist the As of the
// rib, both joists'), and the typed ties that cover it: a need is covered when at least
// `count` of the ties that cross the type each carry at least `area_each`.
//   sample J2 (4.2 m, LL 200, no tie crosses it) -> 1 of As / 2, covered_by {} ; not covered
struct TypeTieNeed {
  TieNeed need;
  bool covered = false;
  // The ties that cross the type and carry `area_each`, in the project's order, when the
  // need is covered; empty when it is not (and when no tie is needed and none crosses).
  std::vector<std::string> covered_by;
};
TypeTieNeed TieNeedOf(const Project& project, const JoistType& type, const DesignRecord& record,
                      const NumberFormat& format);
// The need in words, as the schedule's tie column shows it: "لازم نيست" where the span needs
// no tie; otherwise the count, the least area of each and its bar, then the ties that cover
// it or "تامين نشده":   "1 عدد ، هر يک 1.169 cm2 ، T10 ، تامين نشده" ;
//   "2 عدد ، هر يک 3.72 cm2 ، T16 ، با K1 و K2"
std::string TieNeedText(const TypeTieNeed& ties, const NumberFormat& format);

struct ScheduleRow {
  JoistType type;                // as the project holds it
  JoistDesign design;            // its run
  bool passed = false;           // the run completed and every check passed (the lower steel limit
                                 // only raises As and never fails a joist)
  std::vector<CheckId> failing;  // the checks that did not pass, in run order
  // The bottom (tensile) bars as printed (calc's ShowBars): the arrangement, its area and its
  // weight per metre of joist, 0.785 kg per cm2 and metre; what the design defines, not a bar
  // length or a total weight. Not shown for a run that ended early, nor where no pair passes.
  ShownBars bars;
  // The bottom bars across the heel with the floor's least clear gap; where they cannot lie
  // in one row, `failing` ends in CheckId::kHeelPlacement and the type does not pass.
  HeelPlacement heel;
  // The intermediate ties the type's span needs (TypeTieNeed); none for a run that ended early.
  std::optional<TypeTieNeed> ties;
  // Why the type, built single, would better be doubled (calc's AdviseDoubledJoist); kNone
  // for a doubled type and a run that ended early. Advice, not a failure.
  DoubledAdvice doubled_advice = DoubledAdvice::kNone;

  // The type passes and its tie need is covered: what the floor's verdict counts.
  bool accepted() const { return passed && (!ties || ties->covered); }
};

// One row per joist type, in the project's order.
std::vector<ScheduleRow> FloorSchedule(const Project& project, const NumberFormat& format);
ScheduleRow ScheduleRowFor(const Project& project, const JoistType& type,
                           const NumberFormat& format);

// The joists of the floor: the sum of every type's count.
long long TotalJoistCount(const Project& project);

// The schedule's columns, in reading order (right to left on the page):
//   mark, span (m), count, own inputs, bar choice, main bar (mm), reinforcing bar (mm),
//   arrangement, As (cm2), provided steel (cm2), weight of the bottom bars per metre (kg/m),
//   ties needed (TieNeedText), verdict, failing checks, note
// Own inputs are the type's figures apart from the floor's, by symbol: "DL = 720 ، t = 6",
// and "تيرچه دوبل" for a doubled type.
// The bar choice is "انتخاب شده" (the bars the type holds) or calc's LightestPairLabel:
// "سبکترين جفت قابل قبول" only where the lightest pair passes every check; otherwise a label,
// in red, that names the checks it still fails ("برش"), asking for a deeper block or a
// thicker slab where one is a check of the section (the arrangement and the failing checks
// then fail, in red, as well). The failing checks
// end in calc's SectionAdvice where no bar change mends the type, and the checks it names
// are not named again before it. The
// diameters are those of the bars shown, as figures (10), the reinforcing one "لازم نيست"
// where none of it is laid, "—" where no pair passes, and the chosen bars for a run that
// ended early. The failing checks begin with the advice to build the type doubled where the
// design notes ask for it (DoubledAdviceText), a plain line where nothing fails. The
// arrangement is "2T12 + 1T8"; where no pair passes the cell says so, the
// provided steel and the weight are "—" and the As names the bars it was computed with.
// Figures are to 4 significant digits (full digits in `full`); the verdict is "قبول", "رد"
// or, for a run that ended early, "ناتمام" with the run's message under the failing checks.
// The note is the type's own, as typed.
TableView ViewFloorSchedule(const std::vector<ScheduleRow>& rows, const NumberFormat& format);

// The schedule as CSV (calc's one writer): the column titles, then the full figures, with
// "." for their decimal point whatever `format` shows on screen.
std::string FloorScheduleCsv(const std::vector<ScheduleRow>& rows, const NumberFormat& format);

// The floor as CSV, as the schedule window saves it and zelvar-cli project --csv prints it:
// the schedule, then, where the project has ties, an empty line and the ties' table, then an
// empty line and the floor's dead load (ViewFloorDeadLoad).
std::string FloorCsv(const Project& project, const std::vector<ScheduleRow>& rows,
                     const NumberFormat& format);

// The intermediate ties of the floor, one row each, in the project's order; columns:
//   mark, area (cm2, as its box shows it), the bar of the top and of the bottom, the joist
//   types it crosses (TieCrossesText), note
// The bar is TieBarFor's, the tie window's own run ("T12"); where the run ends early the
// cell holds its message, and where no bar that is made carries the area, the result line
// that says so, marked as failing.
//   K1 of 2 cm2 across J1 -> "K1", "2", "T12", "J1", ""
TableView ViewTies(const Project& project, const NumberFormat& format);
// The marks a tie crosses, "J1 ، J2"; for none, words that say it crosses no joist type.
std::string TieCrossesText(const std::vector<std::string>& crosses);

// The floor's verdict: it passes when it has joist types, every type's run completed and
// passed every check with its tie need covered (`accepted`), and every tie got its bar. A
// floor of no joist types designs nothing, and does not pass.
enum class FloorVerdict { kPasses, kFails, kNoJoistTypes };
FloorVerdict FloorVerdictOf(const Project& project, const std::vector<ScheduleRow>& rows,
                            const NumberFormat& format);
bool FloorPassed(const Project& project, const std::vector<ScheduleRow>& rows,
                 const NumberFormat& format);

// Each joist type that does not pass, in the project's order, as the report's cover names
// it: the mark and its failing checks by name, or, for a run that ended early, "ناتمام" and
// the run's message. Empty when every type passes.
//   sample floor -> {{"J1", "برش"}}
struct FailingType {
  std::string mark;
  std::string failing;  // "انتخاب ميلگرد ، برش"
};
std::vector<FailingType> FailingTypes(const std::vector<ScheduleRow>& rows,
                                      const NumberFormat& format);

// The ties that got no bar, as FailingTypes names the types: the mark and why.
//   a tie of 40 cm2 -> {{"K2", the tie run's line saying no bar that is made carries it}}
std::vector<FailingType> FailingTies(const Project& project, const NumberFormat& format);

// The build-up as a table for the sheets and the report: one row per layer (its name, the
// thickness, the unit weight, and its load), then the sum, DL, in its last row.
//   {"ماسه", 5 cm, 2100} -> "ماسه", "5", "2100", "105" ; last row "DL", "", "", "105"
enum DeadLoadColumn : std::size_t {
  kLayerNameColumn,
  kLayerThicknessColumn,   // cm; "—" for a load given as it is
  kLayerUnitWeightColumn,  // kg/m3; "—" for a load given as it is
  kLayerLoadColumn,        // kg/m2
  kDeadLoadColumns,
};
TableView ViewDeadLoad(const DeadLoadLayers& layers, const NumberFormat& format);

// The floor's dead load as that table: its layers, then its DL, the figure every type
// without a DL of its own is designed with; a DL typed without layers is the one row.
//   no layers, DL 620 -> one row "جمع بار مرده DL", "", "", "620"
TableView ViewFloorDeadLoad(const Project& project, const NumberFormat& format);

// The heading of the build-up: "بار مرده: لايه هاي سقف".
std::string_view DeadLoadHeading();

// The symbol and the words of each of the eight inputs, as the main window's captions name
// them: ("DL", "بار مرده وارده بر سقف", "kg/m2").
struct InputName {
  std::string symbol;
  std::string words;
  std::string unit;
};
InputName FloorInputName(std::size_t input);

}  // namespace zelvar
