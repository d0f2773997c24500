/*
 * Turns a project and its designed schedule rows into a floor report as text, CSV or JSON. The
 * joists arrive designed; the verdict, the quantities and the tie bars are worked out from them
 * and the project while the report is written. The text lines up calc's table views, while the
 * JSON gives the figures themselves and adds the same views' cells, matched by index. So `rows`
 * must belong to `project`, and a view must come from the very list it is read beside. The status
 * tells only whether the runs completed, and the verdict tells whether the floor passes.
 */
#include "cli/project_report.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "calc/bar_advice.h"
#include "calc/check_terms.h"
#include "calc/design_view.h"
#include "calc/doubled_joist.h"
#include "calc/run_outcome.h"
#include "calc/tie_design.h"
#include "cli/report.h"
#include "project/floor_quantities.h"

namespace zelvar::cli {
namespace {

std::size_t EndedEarly(const std::vector<ScheduleRow>& rows) {
  std::size_t count = 0;
  // The bool counts as 0 or 1, so three rows with one unfinished run give 1, and no rows give 0.
  for (const ScheduleRow& row : rows) count += !row.design.outcome.completed();
  return count;
}

// A table of calc's cells as aligned text, its titles first.
std::string TableText(const TableView& table) {
  // Starts with one empty line, which takes the titles; each row is added below it, so the titles
  // are lined up together with the cells.
  std::vector<std::vector<std::string>> lines(1);
  for (const TableColumn& column : table.columns) lines.front().emplace_back(column.title);
  for (const TableRow& row : table.rows) {
    std::vector<std::string>& cells = lines.emplace_back();
    for (const TableCell& cell : row.cells) cells.push_back(cell.text);
  }
  return Columns(lines);
}

// The ties as a second table, or a line saying there are none.
std::string TiesText(const Project& project, const NumberFormat& format) {
  std::string out = "کلاف هاي مياني:\n";
  // Ends with a blank line as the table below does, so what follows is set apart in both cases.
  if (project.ties.empty()) return out + "کلاف مياني در اين پروژه تعريف نشده است.\n\n";
  return out + TableText(ViewTies(project, format)) + "\n";
}

// The floor's DL, the figure every type without one of its own is designed with, and the
// layers it is the sum of.
std::string DeadLoadText(const Project& project, const NumberFormat& format) {
  const InputName dl = FloorInputName(kDeadLoadInput);
  std::string out = dl.words + ": " + dl.symbol + " = " +
                    FormatSingle(project.floor[kDeadLoadInput], format) + " " + dl.unit + "\n";
  // The load itself is printed in any case; the table of layers follows only when the project has
  // some.
  if (!project.dl_layers.empty()) {
    out += std::string(DeadLoadHeading()) + ":\n" + TableText(ViewFloorDeadLoad(project, format));
  }
  return out + "\n";
}

// The floor's verdict, the last line: whether it passes, and what does not.
std::string VerdictText(const Project& project, const std::vector<ScheduleRow>& rows,
                        const NumberFormat& format) {
  // Two verdicts are whole lines and return at once. A failing floor leaves the switch to have its
  // causes listed.
  switch (FloorVerdictOf(project, rows, format)) {
    case FloorVerdict::kPasses:
      return "floor: passes\n";
    case FloorVerdict::kNoJoistTypes:
      return "floor: does not pass (no joist types: nothing was designed)\n";
    case FloorVerdict::kFails:
      break;
  }
  std::string line = "floor: does not pass (";
  std::vector<FailingType> failing = FailingTypes(rows, format);
  // Failing ties go after the failing types in one list, so the loop below joins both alike, as in
  // "floor: does not pass (J1: ...; T1: ...)". The elements may be moved because the list returned
  // is a temporary.
  for (FailingType& tie : FailingTies(project, format)) failing.push_back(std::move(tie));
  for (std::size_t i = 0; i < failing.size(); ++i) {
    if (i > 0) line += "; ";
    line += failing[i].mark + ": " + failing[i].failing;
  }
  return line + ")\n";
}

// A layer of the dead load with its figures as its boxes show them; null for the thickness
// and unit weight of a load given as it is.
nlohmann::ordered_json LayersJson(const DeadLoadLayers& layers);

// A figure as its box shows it: 5.8f as 5.8, 2.7632000000000003 as 2.7632.
// A whole figure is written whole: a span of 3 as 3, not 3.0.
nlohmann::ordered_json ShownNumber(double shown) {
  // The bound is 2 to the power 53, up to which a double holds every whole number exactly, so the
  // cast loses nothing and cannot overflow. NaN fails the first test and infinity the second; both
  // stay doubles, which the JSON library writes as null.
  if (std::trunc(shown) == shown && std::fabs(shown) < 9007199254740992.0) {
    return static_cast<long long>(shown);
  }
  return shown;
}
nlohmann::ordered_json Shown(double value) { return ShownNumber(AsShownDouble(value)); }
// A float needs its own overload. Widened to double first, 5.8f would be 5.80000019..., and the
// figure its box shows would be lost.
nlohmann::ordered_json Shown(float value) { return ShownNumber(AsShownSingle(value)); }

// The quantities: the bar bending schedule, the steel by diameter, the floor's totals and
// the assumptions they rest on.
std::string QuantitiesText(const FloorQuantities& q, const NumberFormat& format) {
  std::string out = std::string(QuantitiesHeading()) + "\n";
  for (const std::string& note : QuantityNotes(q, format)) out += note + "\n";
  out += "\n" + TableText(ViewBarSchedule(q, format)) + "\n";
  out += TableText(ViewDiameterTotals(q, format)) + "\n";
  out += TableText(ViewQuantityTotals(q, format)) + "\n";
  return out;
}

// Fixed keys for programs that read the JSON; the words for people go in "shape_words". There is
// no default case, so a compiler can warn when a new shape lacks a key. A value outside the enum
// gives an empty key.
std::string_view ShapeKey(BarShape shape) {
  switch (shape) {
    case BarShape::kStraight:
      return "straight";
    case BarShape::kZigzag:
      return "zigzag";
    case BarShape::kBent:
      return "bent";
  }
  return {};
}

// The quantities with their full figures: the schedule's bars, the steel by diameter and the
// floor's totals, for one floor and for all the identical floors.
nlohmann::ordered_json QuantitiesJson(const FloorQuantities& q, const NumberFormat& format) {
  using Json = nlohmann::ordered_json;
  // Made an array at once, because a Json left unset is null: a floor without types gives [] and
  // not null. The other lists here follow the same rule.
  Json types = Json::array();
  for (const TypeQuantities& type : q.types) {
    types.push_back({{"mark", type.mark},
                     {"joists", type.joists},
                     {"scheduled", type.scheduled},
                     {"why_not", type.why_not},
                     {"joist_length_cm", Shown(type.joist_length)},
                     {"area_m2", Shown(type.area)},
                     {"concrete_m3", Shown(type.concrete)}});
  }
  Json bars = Json::array();
  for (const ScheduleBar& line : q.bars) {
    const CutBar& bar = line.bar;
    // Lengths in cm and "per_joist" describe one bar as it is cut, while "total_bars", the length
    // in m and the weight belong to the whole schedule line.
    bars.push_back({{"type", line.type_mark},
                    {"mark", bar.mark},
                    {"diameter", bar.diameter},
                    {"shape", ShapeKey(bar.shape)},
                    {"shape_words", ShapeWords(bar, line.lattice, format)},
                    {"cut_length_cm", Shown(bar.length)},
                    {"straight_cm", Shown(bar.straight)},
                    {"bend_cm", Shown(bar.bend)},
                    {"start_cm", Shown(bar.start)},
                    {"per_joist", bar.per_joist},
                    {"joists", line.joists},
                    {"total_bars", line.total_bars},
                    {"total_length_m", Shown(line.total_length)},
                    {"weight_kg", Shown(line.weight)}});
  }
  Json by_diameter = Json::array();
  for (const DiameterTotal& total : q.by_diameter) {
    // The first two figures are for one floor; AllFloors gives the same two for all the identical
    // floors.
    by_diameter.push_back({{"diameter", total.diameter},
                           {"length_m", Shown(total.length)},
                           {"weight_kg", Shown(total.weight)},
                           {"all_floors_length_m", Shown(q.AllFloors(total.length))},
                           {"all_floors_weight_kg", Shown(q.AllFloors(total.weight))}});
  }
  // Multiplies the full figure before Shown makes it presentable, so no rounding is multiplied
  // along with it. Steel of 100 kg on 3 floors gives 100 under "floor" and 300 under "all_floors".
  const auto totals = [&](int floors) {
    return Json{{"steel_kg", Shown(q.steel * floors)},
                {"area_m2", Shown(q.area * floors)},
                {"concrete_m3", Shown(q.concrete * floors)}};
  };
  // An ordered_json writes its keys in the order they are first assigned, so moving these lines
  // changes the output.
  Json out;
  out["bearing_cm"] = Shown(q.detailing.bearing);
  out["least_bar_gap_mm"] = Shown(q.detailing.least_gap);
  out["identical_floors"] = q.floors;
  out["types"] = types;
  out["bars"] = bars;
  out["by_diameter"] = by_diameter;
  out["floor"] = totals(1);
  out["all_floors"] = totals(q.floors);
  return out;
}

nlohmann::ordered_json LayersJson(const DeadLoadLayers& layers) {
  using Json = nlohmann::ordered_json;
  Json list = Json::array();
  for (const DeadLoadLayer& layer : layers) {
    Json entry;
    entry["name"] = layer.name;
    // Null marks a load given directly, which a reader could not tell from a real thickness of 0
    // otherwise. The layer's load below is written for both kinds.
    entry["thickness"] = layer.by_thickness ? Shown(layer.thickness) : Json(nullptr);
    entry["unit_weight"] = layer.by_thickness ? Shown(layer.unit_weight) : Json(nullptr);
    entry["load"] = Shown(LayerLoad(layer));
    list.push_back(entry);
  }
  return list;
}

}  // namespace

// Puts the sections together, each ending in a blank line, then the status and last the verdict.
// The last two can differ: a floor whose runs all completed has "status: ok" even when a joist
// fails a check.
std::string ScheduleText(const Project& project, const std::vector<ScheduleRow>& rows,
                         const NumberFormat& format) {
  std::string out = Header("project", format);
  out += "پروژه: " + project.details.name + "\n\n";
  out += DeadLoadText(project, format);
  out += TableText(ViewFloorSchedule(rows, format)) + "\n";
  out += "تعداد کل تيرچه ها: " + std::to_string(TotalJoistCount(project)) + "\n\n";
  out += TiesText(project, format);
  out += QuantitiesText(QuantitiesOf(project, rows), format);
  const std::size_t early = EndedEarly(rows);
  if (early == 0) {
    out += "status: ok\n";
  } else {
    // With one unfinished run among three types this reads "status: 1 of 3 joist types ended
    // early".
    out += "status: " + std::to_string(early) + " of " + std::to_string(rows.size()) +
           " joist types ended early\n";
  }
  return out + VerdictText(project, rows, format);
}

std::string ScheduleCsv(const Project& project, const std::vector<ScheduleRow>& rows,
                        const NumberFormat& format) {
  return FloorCsv(project, rows, format);
}

// Builds one object per joist type, then the root with the verdict, the floor's inputs, the ties
// and the quantities. Missing values are written as null, so the keys of a joist are the same
// whether or not its run completed.
std::string ScheduleJson(const Project& project, const std::vector<ScheduleRow>& rows,
                         const NumberFormat& format) {
  using Json = nlohmann::ordered_json;
  // Its rows are read by the same index as `rows`, with no check, so it has to be built from this
  // list in this order.
  const TableView view = ViewFloorSchedule(rows, format);
  Json joists = Json::array();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const ScheduleRow& row = rows[index];
    const JoistDesign& design = row.design;
    const bool completed = design.outcome.completed();
    // An object from the start, so a type without inputs of its own gives {} and not null. Only
    // inputs the type overrides are put in; the rest are found under "floor".
    Json own = Json::object();
    for (std::size_t i = 0; i < kFloorInputCount; ++i) {
      if (row.type.overrides[i]) own[std::string(FloorInputKey(i))] = Shown(*row.type.overrides[i]);
    }
    Json bars;
    if (row.type.bars.lightest_passing) {
      bars["choice"] = "lightest-passing";
    } else {
      bars["choice"] = "chosen";
    }
    // A negative diameter means that no bar is set, and is written as null.
    const auto diameter = [](Whole mm) { return mm < 0 ? Json(nullptr) : Json(mm); };
    // A completed run reports the bar it was designed with. One that ended early has no such bar,
    // so the type's own choice is given.
    bars["main"] = completed ? diameter(design.record.d1) : diameter(row.type.bars.main);
    // The main bars alone: no reinforcing bar is used, as the "extra_mm" cell says.
    const bool main_alone = completed && row.bars.shown && row.bars.count <= 0;
    // Three cases in order: null when the main bars suffice, even if the record holds a diameter;
    // the designed bar after a completed run; otherwise the bar of the type.
    bars["extra"] = main_alone  ? Json(nullptr)
                    : completed ? diameter(design.record.d2)
                                : diameter(row.type.bars.extra);
    // Also true when the run ended early or no bars are shown, because main_alone requires both.
    // Read it together with "status".
    bars["reinforcing_needed"] = !main_alone;
    bars["no_pair_passes"] = design.no_pair_passes;
    Json failing = Json::array();
    for (const CheckId id : row.failing) failing.push_back(CheckKey(id));
    Json joist;
    joist["mark"] = row.type.mark;
    joist["span"] = Shown(row.type.span);
    joist["count"] = row.type.count;
    joist["own_inputs"] = own;
    joist["dl_layers"] = LayersJson(row.type.dl_layers);
    joist["bars"] = bars;
    joist["status"] = StatusName(design.outcome.status);
    joist["message"] = OutcomeMessage(design.outcome, format);
    joist["As"] = completed ? Shown(design.record.As) : Json(nullptr);
    // This and the next two hang on whether bars are shown, not on the run having completed as
    // "As" does.
    joist["arrangement"] = row.bars.shown ? Json(row.bars.arrangement) : Json(nullptr);
    joist["provided"] = row.bars.shown ? Shown(row.bars.provided) : Json(nullptr);
    joist["weight_per_metre"] = row.bars.shown ? Shown(row.bars.weight) : Json(nullptr);
    joist["passed"] = row.passed;
    joist["failing"] = failing;
    joist["doubled"] = row.type.doubled;
    // The bottom bars across the heel: the clear gap between adjacent bars, in mm.
    if (row.heel.shown) {
      joist["heel"] = {{"gap_mm", Shown(row.heel.gap)},
                       {"least_gap_mm", Shown(row.heel.least_gap)},
                       {"fits", row.heel.fits}};
    } else {
      joist["heel"] = nullptr;
    }
    // Advice, not a failure: "" where the design notes do not ask for a doubled joist.
    joist["doubled_advice"] = DoubledAdviceText(row.doubled_advice);
    // The intermediate ties the span needs, and the typed ties that cover the need.
    if (row.ties) {
      const TieNeed& need = row.ties->need;
      // A bar is named only when at least one tie is needed and a bar was found for it; otherwise
      // "bar" and "diameter" are both null.
      const bool bar = need.count > 0 && need.bar.has_bar();
      Json ties;
      ties["count"] = need.count;
      ties["area_each"] = Shown(need.area_each);
      ties["bar"] = bar ? Json(need.bar.bar) : Json(nullptr);
      ties["diameter"] = bar ? Shown(need.bar.diameter) : Json(nullptr);
      ties["more_than_one_bar"] = need.count > 0 && need.bar.more_than_one_bar;
      ties["covered"] = row.ties->covered;
      ties["covered_by"] = row.ties->covered_by;
      joist["ties"] = ties;
    } else {
      // Null says there is no tie result for this type, unlike an object with "count" 0, which
      // says that no tie is needed.
      joist["ties"] = nullptr;
    }
    Json every = Json::array();
    for (const CheckId id : design.failing_with_every_pair) every.push_back(CheckKey(id));
    joist["failing_with_every_pair"] = every;
    // What no bar change mends, in the schedule's words: "" when a bar change may.
    joist["advice"] =
        design.no_pair_passes ? design.why_no_pair : SectionAdvice(design.failing_with_every_pair);
    Json cells = Json::object();
    // The cells carry the schedule's own texts under the column keys, so a reader can show the
    // table without formatting the figures again.
    for (std::size_t i = 0; i < view.columns.size(); ++i) {
      cells[std::string(view.columns[i].key)] = view.rows[index].cells[i].text;
    }
    joist["cells"] = cells;
    joists.push_back(joist);
  }
  Json root;
  // Concerns the runs alone: a floor with a failing check is still "ok" here, and so is one
  // without joist types. "all_passed" and "floor_verdict" below tell these apart.
  root["status"] = EndedEarly(rows) == 0 ? "ok" : "ended-early";
  const FloorVerdict verdict = FloorVerdictOf(project, rows, format);
  root["all_passed"] = verdict == FloorVerdict::kPasses;
  root["floor_verdict"] = verdict == FloorVerdict::kPasses         ? "passes"
                          : verdict == FloorVerdict::kNoJoistTypes ? "no-joist-types"
                                                                   : "fails";
  Json uncovered = Json::array();
  for (const ScheduleRow& row : rows) {
    // A type without a tie result is passed over, so it is not listed as uncovered.
    if (row.ties && !row.ties->covered) uncovered.push_back(row.type.mark);
  }
  root["ties_not_covered"] = uncovered;
  root["project"] = project.details.name;
  Json floor = Json::object();
  // Each type has its own span; the floor's other inputs are those the types share.
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    if (i != kSpanInput) floor[std::string(FloorInputKey(i))] = Shown(project.floor[i]);
  }
  floor["dl_layers"] = LayersJson(project.dl_layers);
  root["floor"] = floor;
  root["total_count"] = TotalJoistCount(project);
  root["joists"] = joists;
  const TableView ties = ViewTies(project, format);
  Json tie_list = Json::array();
  for (std::size_t i = 0; i < project.ties.size(); ++i) {
    const Tie& tie = project.ties[i];
    // The bar is worked out from the tie's area here, so the bar, status and message all come from
    // one run.
    const TieBarResult run = TieBarFor(tie.area, format).result;
    Json entry;
    entry["mark"] = tie.mark;
    entry["area"] = Shown(tie.area);
    entry["bar"] = run.has_bar() ? Json(run.bar) : Json(nullptr);
    entry["more_than_one_bar"] = run.more_than_one_bar;
    entry["crosses"] = tie.crosses;
    entry["status"] = StatusName(run.outcome.status);
    entry["message"] = run.message;
    entry["note"] = tie.note;
    Json cells = Json::object();
    for (std::size_t c = 0; c < ties.columns.size(); ++c) {
      // Read by the index of the tie, so the view must keep the order of project.ties.
      cells[std::string(ties.columns[c].key)] = ties.rows[i].cells[c].text;
    }
    entry["cells"] = cells;
    tie_list.push_back(entry);
  }
  root["ties"] = tie_list;
  root["quantities"] = QuantitiesJson(QuantitiesOf(project, rows), format);
  // Indents by 2 and leaves Persian text as UTF-8 instead of escaping it. The replace handler puts
  // a replacement character where a name or note holds invalid UTF-8; by default dump would throw
  // and the whole report would be lost.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace zelvar::cli
