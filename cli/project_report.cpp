#include "cli/project_report.h"

#include <nlohmann/json.hpp>

#include "calc/check_terms.h"
#include "calc/run_outcome.h"
#include "cli/report.h"

namespace zelvar::cli {
namespace {

std::size_t EndedEarly(const std::vector<ScheduleRow>& rows) {
  std::size_t count = 0;
  for (const ScheduleRow& row : rows) count += !row.design.outcome.completed();
  return count;
}

}  // namespace

std::string ScheduleText(const Project& project, const std::vector<ScheduleRow>& rows,
                         const NumberFormat& format) {
  std::string out = Header("project", format);
  out += "پروژه: " + project.details.name + "\n\n";
  const TableView view = ViewFloorSchedule(rows, format);
  std::vector<std::string> titles;
  for (const TableColumn& column : view.columns) titles.emplace_back(column.title);
  std::vector<std::vector<std::string>> lines = {titles};
  for (const TableRow& row : view.rows) {
    std::vector<std::string> cells;
    for (const TableCell& cell : row.cells) cells.push_back(cell.text);
    lines.push_back(cells);
  }
  out += Columns(lines) + "\n";
  out += "تعداد کل تيرچه ها: " + std::to_string(TotalJoistCount(project)) + "\n";
  const std::size_t early = EndedEarly(rows);
  if (early == 0) return out + "status: ok\n";
  return out + "status: " + std::to_string(early) + " of " + std::to_string(rows.size()) +
         " joist types ended early\n";
}

std::string ScheduleCsv(const std::vector<ScheduleRow>& rows, const NumberFormat& format) {
  return FloorScheduleCsv(rows, format);
}

std::string ScheduleJson(const Project& project, const std::vector<ScheduleRow>& rows,
                         const NumberFormat& format) {
  using Json = nlohmann::ordered_json;
  const TableView view = ViewFloorSchedule(rows, format);
  Json joists = Json::array();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const ScheduleRow& row = rows[index];
    const JoistDesign& design = row.design;
    const bool completed = design.outcome.completed();
    Json own = Json::object();
    for (std::size_t i = 0; i < kFloorInputCount; ++i) {
      if (row.type.overrides[i]) own[std::string(FloorInputKey(i))] = *row.type.overrides[i];
    }
    Json bars;
    if (row.type.bars.lightest_passing) {
      bars["choice"] = "lightest-passing";
    } else {
      bars["choice"] = "chosen";
    }
    const auto diameter = [](Whole mm) { return mm < 0 ? Json(nullptr) : Json(mm); };
    bars["main"] = completed ? diameter(design.record.d1) : diameter(row.type.bars.main);
    bars["extra"] = completed ? diameter(design.record.d2) : diameter(row.type.bars.extra);
    bars["no_pair_passes"] = design.no_pair_passes;
    Json failing = Json::array();
    for (const CheckId id : row.failing) failing.push_back(CheckKey(id));
    Json joist;
    joist["mark"] = row.type.mark;
    joist["span"] = row.type.span;
    joist["count"] = row.type.count;
    joist["own_inputs"] = own;
    joist["bars"] = bars;
    joist["status"] = StatusName(design.outcome.status);
    joist["message"] = OutcomeMessage(design.outcome, format);
    joist["As"] = completed ? Json(design.record.As) : Json(nullptr);
    joist["provided"] = completed ? Json(row.provided_area) : Json(nullptr);
    joist["weight_per_metre"] = completed ? Json(row.weight_per_metre) : Json(nullptr);
    joist["passed"] = row.passed;
    joist["failing"] = failing;
    Json cells = Json::object();
    for (std::size_t i = 0; i < view.columns.size(); ++i) {
      cells[std::string(view.columns[i].key)] = view.rows[index].cells[i].text;
    }
    joist["cells"] = cells;
    joists.push_back(joist);
  }
  Json root;
  root["status"] = EndedEarly(rows) == 0 ? "ok" : "ended-early";
  root["project"] = project.details.name;
  root["total_count"] = TotalJoistCount(project);
  root["joists"] = joists;
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace zelvar::cli
