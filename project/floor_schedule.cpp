/*
 * Designs each joist type of a floor into a ScheduleRow, then judges the rows together with the
 * ties and presents them as tables, CSV text and lists of what fails. ScheduleRowFor runs the
 * design and adds bars, tie need, doubling advice and heel placement; FloorSchedule repeats this
 * for each type. The views and verdicts read finished rows without designing joists again, so rows
 * and project must belong together: after an edit to the project the rows have to be made anew.
 * Ties have no stored rows; ViewTies and FloorVerdictOf work out their bars with TieBarFor on each
 * call.
 */
#include "project/floor_schedule.h"

#include <algorithm>

#include "calc/bar_advice.h"
#include "calc/bar_suggestions.h"
#include "calc/captions.h"
#include "calc/check_terms.h"
#include "calc/doubled_joist.h"
#include "calc/figure_text.h"
#include "calc/joist_inputs.h"
#include "calc/messages.h"
#include "calc/run_outcome.h"
#include "calc/tie_design.h"

namespace zelvar {
namespace {

// Indexes both kColumns and the cells of a schedule row, so a new column goes in the same place in
// both. kColumnCount stays last, as it sizes them.
enum Column {
  kMark,
  kSpan,
  kCount,
  kOwnInputs,
  kBarChoice,
  kMainBar,
  kExtraBar,
  kArrangement,
  kAs,
  kProvided,
  kWeight,
  kTies,
  kVerdict,
  kFailing,
  kNote,
  kColumnCount,
};

// Too many entries would not compile, but too few would, leaving the last columns without a
// heading.
constexpr TableColumn kColumns[kColumnCount] = {
    {"علامت", "mark"},
    {"دهانه Le (m)", "span_m"},
    {"تعداد", "count"},
    {"ورودي هاي ويژه", "own_inputs"},
    {"انتخاب ميلگرد", "bar_choice"},
    {"قطر ميلگرد اصلي (mm)", "main_mm"},
    {"قطر ميلگرد تقويتي (mm)", "extra_mm"},
    {"ميلگرد کششي", "arrangement"},
    {"As (cm2)", "As_cm2"},
    {"فولاد تامين شده (cm2)", "provided_cm2"},
    {"وزن ميلگرد پايين (kg/m)", "bottom_bars_kg_per_m"},
    {"کلاف مياني لازم", "ties"},
    {"نتيجه", "verdict"},
    {"کنترل هاي ناموفق", "failing"},
    {"يادداشت", "note"},
};

constexpr std::string_view kListJoin = " ، ";
constexpr std::string_view kNoFigure = "—";  // no bars shown: no area and no weight
constexpr std::string_view kChosenBars = "انتخاب شده";
constexpr std::string_view kNoReinforcing = "لازم نيست";  // the main bars alone suffice
constexpr std::string_view kTiesNotCovered = "کلاف مياني تامين نشده";
// A tie whose file names no joist type it runs across covers none.
constexpr std::string_view kCrossesNoType = "هيچ نوع تيرچه اي (تعيين نشده)";

std::string Str(std::string_view text) { return std::string(text); }

TableCell Words(std::string text, CellState state = CellState::kPlain) {
  TableCell cell;
  // Copied first, because the next line moves `text` away.
  cell.full = text;
  cell.text = std::move(text);
  cell.state = state;
  return cell;
}

// A figure as its box shows it, in full as well.
TableCell BoxFigureCell(std::string text) {
  TableCell cell = Words(std::move(text));
  cell.kind = CellKind::kFigure;
  return cell;
}

std::string OwnInputs(const JoistType& type, const NumberFormat& format) {
  std::string text;
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    // Tests whether an override is set, not whether it differs: one equal to the floor's value is
    // listed too. A type with no overrides that is not doubled ends with an empty text.
    if (!type.overrides[i]) continue;
    if (!text.empty()) text += kListJoin;
    text += FloorInputName(i).symbol + " = " + FormatSingle(*type.overrides[i], format);
  }
  if (type.doubled) text += (text.empty() ? "" : Str(kListJoin)) + Str(DoubledJoistWords());
  return text;
}

}  // namespace

InputName FloorInputName(std::size_t input) {
  // An index past the floor inputs gives an empty name instead of a read beyond them. Below that
  // limit, a floor input's index is also its row in kJoistInputs.
  if (input >= kFloorInputCount) return {};
  const JoistInput& row = kJoistInputs[input];
  return {Str(row.symbol()), CaptionWords(*row.caption), Str(row.unit())};
}

// The steps depend on their order: bars are set before PlaceInHeel reads them, and `failing` has
// to be complete before `passed` is taken from it.
ScheduleRow ScheduleRowFor(const Project& project, const JoistType& type,
                           const NumberFormat& format) {
  ScheduleRow row;
  row.type = type;
  row.design = DesignJoistType(project, type, format);
  const DesignRecord& record = row.design.record;
  for (const Check& check : record.checks) {
    // A failed kLowerSteel is passed over: it neither fails the row nor shows among its failing
    // checks.
    if (!check.passed && check.id != CheckId::kLowerSteel) row.failing.push_back(check.id);
  }
  // Only a completed record is used for these. After an early end row.ties stays unset, and the
  // views then have no tie need to show or to fail.
  if (row.design.outcome.completed()) {
    row.bars = ShowBars(record, !row.design.no_pair_passes);
    row.ties = TieNeedOf(project, type, record, format);
    // A type that is already doubled gets no advice to double it.
    if (!type.doubled) row.doubled_advice = AdviseDoubledJoist(record);
  }
  row.heel = PlaceInHeel(row.bars, project.detailing.least_gap);
  // Bars fail here only when a placement is shown and does not fit; a placement that is not shown
  // counts as no failure.
  if (row.heel.shown && !row.heel.fits) row.failing.push_back(CheckId::kHeelPlacement);
  // Tie cover is not part of `passed`. The bar choice cell goes by `passed`, while the verdict
  // goes by accepted().
  row.passed = row.design.outcome.completed() && row.failing.empty();
  return row;
}

std::string TieNeedText(const TypeTieNeed& ties, const NumberFormat& format) {
  const TieNeed& need = ties.need;
  // Shares its words with the extra bar cell of the schedule, so a change to kNoReinforcing shows
  // in both columns.
  if (need.count == 0) return Str(kNoReinforcing);
  // Persian words between the figures keep each figure, unit and bar in its own run when
  // a right-to-left line is laid out.
  std::string text = std::to_string(need.count) + " عدد" + Str(kListJoin) + "هر يک " +
                     FormatFigure(need.area_each, format) + " cm2" + Str(kListJoin) +
                     (need.bar.has_bar() ? need.bar.bar : Str(messages::kTieMoreThanOneBar)) +
                     Str(kListJoin);
  if (!ties.covered) return text + "تامين نشده";
  text += "با";
  for (std::size_t i = 0; i < ties.covered_by.size(); ++i) {
    text += (i > 0 ? " و " : " ") + ties.covered_by[i];
  }
  return text;
}

// Finds the ties the type needs and which of the project's ties meet that need.
TypeTieNeed TieNeedOf(const Project& project, const JoistType& type, const DesignRecord& record,
                      const NumberFormat& format) {
  TypeTieNeed result;
  const FloorInputs inputs = EffectiveInputs(project, type);
  // The tie holds the rib together: a doubled rib's steel is both joists'.
  const double rib_area = type.doubled ? kJoistsInDoubledRib * record.As : record.As;
  result.need =
      TiesNeeded(type.span, inputs[JoistInputIndex(&JoistFields::Text2)], rib_area, format);
  for (const Tie& tie : project.ties) {
    const bool crosses =
        std::find(tie.crosses.begin(), tie.crosses.end(), type.mark) != tie.crosses.end();
    // Each tie is measured alone against the area for one tie, and an equal area is enough. Areas
    // are not added up: two ties of 1.0 cm2 do not meet a need for one of 1.5 cm2.
    if (crosses && static_cast<double>(tie.area) >= result.need.area_each) {
      result.covered_by.push_back(tie.mark);
    }
  }
  // A need of 0 is covered with no tie at all; a need of 2 takes two or more matching ties, and
  // surplus ones stay in the list.
  result.covered = static_cast<int>(result.covered_by.size()) >= result.need.count;
  // Partial cover is dropped, so a filled covered_by means that the whole need is met.
  if (!result.covered) result.covered_by.clear();
  return result;
}

// Rows keep the order of project.joists, one for each type. Each call runs every design again, so
// callers that need several views should keep the result.
std::vector<ScheduleRow> FloorSchedule(const Project& project, const NumberFormat& format) {
  std::vector<ScheduleRow> rows;
  rows.reserve(project.joists.size());
  for (const JoistType& type : project.joists)
    rows.push_back(ScheduleRowFor(project, type, format));
  return rows;
}

long long TotalJoistCount(const Project& project) {
  long long total = 0;
  // Adds the plain count, without JoistsPerRib: 10 doubled ribs add 10 here but 20 joists to the
  // floor's quantities.
  for (const JoistType& type : project.joists) total += type.count;
  return total;
}

// One row per type. Cells that no branch fills stay empty, and the failing column is put together
// in steps whose order decides what it says.
TableView ViewFloorSchedule(const std::vector<ScheduleRow>& rows, const NumberFormat& format) {
  TableView view;
  view.columns.assign(std::begin(kColumns), std::end(kColumns));
  for (const ScheduleRow& row : rows) {
    const JoistDesign& design = row.design;
    const bool completed = design.outcome.completed();
    TableRow cells;
    cells.cells.resize(kColumnCount);
    cells.cells[kMark] = Words(row.type.mark);
    cells.cells[kSpan] = BoxFigureCell(FormatSingle(row.type.span, format));
    cells.cells[kCount] = BoxFigureCell(std::to_string(row.type.count));
    cells.cells[kOwnInputs] = Words(OwnInputs(row.type, format));
    const BarChoice& choice = row.type.bars;
    // No bar change mends the type: the lightest pair that suits is not acceptable either.
    const std::string advice = SectionAdvice(design.failing_with_every_pair);
    const CellState mends_not = advice.empty() ? CellState::kPlain : CellState::kFails;
    // "Acceptable" only of a pair whose run passes every check; otherwise the label names
    // what the lightest pair still fails (where no pair suits, the stand-in run's failures).
    if (!choice.lightest_passing) {
      cells.cells[kBarChoice] = Words(Str(kChosenBars));
    } else {
      cells.cells[kBarChoice] = Words(LightestPairLabel(row.failing, completed),
                                      row.passed ? CellState::kPlain : CellState::kFails);
    }
    if (row.bars.shown) {
      // The bars the arrangement is made of: where the main bars alone carry the moment, no
      // reinforcing bar is laid, whichever the list holds.
      cells.cells[kMainBar] = BoxFigureCell(FormatWhole(row.bars.d1));
      cells.cells[kExtraBar] =
          row.bars.count > 0 ? BoxFigureCell(FormatWhole(row.bars.d2)) : Words(Str(kNoReinforcing));
    } else if (completed) {
      // A dash says that the run was completed but shows no bars, unlike the empty cell of a run
      // that ended early.
      cells.cells[kMainBar] = Words(Str(kNoFigure));
      cells.cells[kExtraBar] = Words(Str(kNoFigure));
    } else if (!choice.lightest_passing) {
      // A run that ended early still had the bars the engineer chose.
      if (choice.main >= 0) cells.cells[kMainBar] = BoxFigureCell(FormatWhole(choice.main));
      // A negative diameter stands for a bar that was not chosen; its cell is left empty.
      if (choice.extra >= 0) cells.cells[kExtraBar] = BoxFigureCell(FormatWhole(choice.extra));
    }
    // The sentence that no pair is acceptable is used only when the program picks the pair. Bars
    // chosen by the engineer keep their arrangement, marked as failing when the advice says no bar
    // change helps.
    cells.cells[kArrangement] =
        design.no_pair_passes && choice.lightest_passing
            ? Words("هيچ جفت ميلگردي از فهرست ها قابل قبول نيست", CellState::kFails)
            : Words(row.bars.arrangement, mends_not);
    if (completed) {
      cells.cells[kAs] = AreaCell(design.record, row.bars, format);
      if (row.bars.shown) {
        cells.cells[kProvided] = FigureCell(row.bars.provided, format);
        cells.cells[kWeight] = FigureCell(row.bars.weight, format);
      } else {
        cells.cells[kProvided] = Words(Str(kNoFigure));
        cells.cells[kWeight] = Words(Str(kNoFigure));
      }
    }
    // The checks that fail with every pair are named once, in the advice.
    std::vector<std::string> failing;
    for (const CheckId id : row.failing) {
      const auto& every = design.failing_with_every_pair;
      if (advice.empty() || std::find(every.begin(), every.end(), id) == every.end()) {
        failing.push_back(Str(CheckCaption(id)));
      }
    }
    // A row without a tie need counts as covered, so a run that ended early is not also reported
    // for its ties.
    const bool ties_covered = !row.ties || row.ties->covered;
    if (!ties_covered) failing.push_back(Str(kTiesNotCovered));
    std::string failing_text;
    for (const std::string& name : failing) {
      if (!failing_text.empty()) failing_text += kListJoin;
      failing_text += name;
    }
    // An unfinished run shows its outcome message alone; the failing names gathered above are not
    // used.
    if (!completed) {
      cells.cells[kVerdict] = Words("ناتمام", CellState::kFails);
      cells.cells[kFailing] = Words(OutcomeMessage(design.outcome, format), CellState::kFails);
    } else {
      cells.cells[kVerdict] =
          Words(Str(VerdictText(row.accepted() ? Verdict::kPasses : Verdict::kFails)),
                row.accepted() ? CellState::kPasses : CellState::kFails);
      if (!advice.empty()) failing_text += (failing_text.empty() ? "" : ". ") + advice;
      // Replaces the text instead of adding to it, so it has to follow the line that appends the
      // advice.
      if (design.no_pair_passes) failing_text = design.why_no_pair;
      // Taken before the doubling advice is put in front, so a row with that advice and nothing
      // failing keeps a plain cell.
      const CellState failing_state = failing_text.empty() ? CellState::kPlain : CellState::kFails;
      // The remedy the design notes name comes first; the section's advice stays last.
      if (const std::string doubled = DoubledAdviceText(row.doubled_advice); !doubled.empty()) {
        failing_text = doubled + (failing_text.empty() ? "" : ". ") + failing_text;
      }
      cells.cells[kFailing] = Words(failing_text, failing_state);
    }
    if (row.ties) {
      cells.cells[kTies] = Words(TieNeedText(*row.ties, format),
                                 ties_covered ? CellState::kPlain : CellState::kFails);
      // Its figure in full takes a point, as every figure of the CSV does.
      cells.cells[kTies].full = TieNeedText(*row.ties, NumberFormat{});
    }
    cells.cells[kNote] = Words(row.type.note);
    cells.failing = !row.accepted();
    // Read after kFailing is filled. It is set on accepted rows too, so advice on a passing type
    // also reaches the hint.
    cells.hint = cells.cells[kFailing].text;
    view.rows.push_back(std::move(cells));
  }
  return view;
}

std::string TieCrossesText(const std::vector<std::string>& crosses) {
  if (crosses.empty()) return Str(kCrossesNoType);
  std::string text;
  for (const std::string& mark : crosses) {
    if (!text.empty()) text += kListJoin;
    text += mark;
  }
  return text;
}

// One row per tie in project order and no sum row; FailingTies relies on this when it pairs rows
// and ties by index.
TableView ViewTies(const Project& project, const NumberFormat& format) {
  static constexpr TableColumn kTieColumns[] = {
      {"علامت", "mark"},
      {"سطح مقطع آرماتور طولي (cm2)", "area_cm2"},
      {"قطر ميلگرد بالا و پايين", "bar"},
      {"عبور از تيرچه هاي", "crosses"},
      {"يادداشت", "note"},
  };
  TableView view;
  view.columns.assign(std::begin(kTieColumns), std::end(kTieColumns));
  for (const Tie& tie : project.ties) {
    const TieBarRow run = TieBarFor(tie.area, format);
    TableRow row;
    row.cells = {Words(tie.mark), BoxFigureCell(run.fields.Text1), Words(run.result.bar),
                 Words(TieCrossesText(tie.crosses)), Words(tie.note)};
    if (!run.result.has_bar()) {
      row.failing = true;
      // A completed run that found no bar explains itself in its Text2 field; one that ended early
      // has only its message.
      row.hint = run.result.completed() ? run.fields.Text2 : run.result.message;
      // Index 2 is the bar column of kTieColumns and has to move with it.
      row.cells[2] = Words(row.hint, CellState::kFails);
    }
    view.rows.push_back(std::move(row));
  }
  return view;
}

FloorVerdict FloorVerdictOf(const Project& project, const std::vector<ScheduleRow>& rows,
                            const NumberFormat& format) {
  // Needs its own answer: all_of over no rows is true, so an empty floor without ties would
  // otherwise pass.
  if (rows.empty()) return FloorVerdict::kNoJoistTypes;
  const bool passes = std::all_of(rows.begin(), rows.end(),
                                  [](const ScheduleRow& row) { return row.accepted(); }) &&
                      std::all_of(project.ties.begin(), project.ties.end(), [&](const Tie& tie) {
                        // A tie has to get a bar of its own even if no joist type needs it. A
                        // floor without ties passes this part.
                        return TieBarFor(tie.area, format).result.has_bar();
                      });
  return passes ? FloorVerdict::kPasses : FloorVerdict::kFails;
}

bool FloorPassed(const Project& project, const std::vector<ScheduleRow>& rows,
                 const NumberFormat& format) {
  // A floor without joist types is not passed either, since only kPasses counts.
  return FloorVerdictOf(project, rows, format) == FloorVerdict::kPasses;
}

std::vector<FailingType> FailingTies(const Project& project, const NumberFormat& format) {
  std::vector<FailingType> lines;
  // Takes the reasons from the view, so the list and the tie table give the same words.
  const TableView ties = ViewTies(project, format);
  for (std::size_t i = 0; i < project.ties.size(); ++i) {
    if (ties.rows[i].failing) lines.push_back({project.ties[i].mark, ties.rows[i].hint});
  }
  return lines;
}

std::vector<FailingType> FailingTypes(const std::vector<ScheduleRow>& rows,
                                      const NumberFormat& format) {
  std::vector<FailingType> lines;
  for (const ScheduleRow& row : rows) {
    if (row.accepted()) continue;
    std::string line;
    if (!row.design.outcome.completed()) {
      line += "ناتمام، " + OutcomeMessage(row.design.outcome, format);
    } else {
      // Names all the failing checks, including those that fail with every pair, which the
      // schedule table leaves to its advice.
      for (std::size_t i = 0; i < row.failing.size(); ++i) {
        if (i > 0) line += kListJoin;
        line += CheckCaption(row.failing[i]);
      }
      // Without this a type failing only for its ties would be listed with no reason.
      if (row.ties && !row.ties->covered) {
        line += (line.empty() ? "" : Str(kListJoin)) + Str(kTiesNotCovered);
      }
    }
    lines.push_back({row.type.mark, std::move(line)});
  }
  return lines;
}

std::string FloorScheduleCsv(const std::vector<ScheduleRow>& rows, const NumberFormat& format) {
  return Csv(ViewFloorSchedule(rows, format), format);
}

std::string FloorCsv(const Project& project, const std::vector<ScheduleRow>& rows,
                     const NumberFormat& format) {
  std::string csv = FloorScheduleCsv(rows, format);
  // Each further table starts after an extra line break. The tie table is left out when there are
  // no ties, while the dead load table is written in any case.
  if (!project.ties.empty()) csv += "\r\n" + Csv(ViewTies(project, format), format);
  return csv + "\r\n" + Csv(ViewFloorDeadLoad(project, format), format);
}

TableView ViewDeadLoad(const DeadLoadLayers& layers, const NumberFormat& format) {
  TableView view;
  view.columns = {{"لايه", "layer"},
                  {"ضخامت (cm)", "thickness_cm"},
                  {"وزن مخصوص (kg/m3)", "unit_weight_kg_per_m3"},
                  {"بار (kg/m2)", "load_kg_per_m2"}};
  // A layer not given by thickness shows dashes for thickness and unit weight, but still has its
  // load.
  for (const DeadLoadLayer& layer : layers) {
    TableRow row;
    row.cells = {Words(layer.name),
                 layer.by_thickness ? BoxFigureCell(FormatSingle(layer.thickness, format))
                                    : Words(Str(kNoFigure)),
                 layer.by_thickness ? BoxFigureCell(FormatSingle(layer.unit_weight, format))
                                    : Words(Str(kNoFigure)),
                 FigureCell(LayerLoad(layer), format)};
    view.rows.push_back(std::move(row));
  }
  TableRow sum;
  sum.cells = {Words("جمع بار مرده DL"), Words(""), Words(""),
               BoxFigureCell(FormatSingle(DeadLoadSum(layers), format))};
  // The sum has to stay the last row, because ViewFloorDeadLoad overwrites the last cell of the
  // last row.
  view.rows.push_back(std::move(sum));
  return view;
}

TableView ViewFloorDeadLoad(const Project& project, const NumberFormat& format) {
  TableView view = ViewDeadLoad(project.dl_layers, format);
  // Shows the dead load held in the floor's inputs in place of the layers' sum, so the two can
  // differ. rows.back() exists even without layers, as ViewDeadLoad adds the sum row regardless.
  view.rows.back().cells.back() =
      BoxFigureCell(FormatSingle(project.floor[kDeadLoadInput], format));
  return view;
}

std::string_view DeadLoadHeading() { return "بار مرده: لايه هاي سقف"; }

}  // namespace zelvar
