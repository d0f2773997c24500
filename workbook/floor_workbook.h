#pragma once

// The floor as a spreadsheet workbook (.xlsx): one right-to-left sheet of the joist types
// (ViewFloorSchedule) and one of the ties (ViewTies), their column titles, units and all, in
// the first row. A figure cell becomes a number holding its full figure, with a number format
// that shows it as the screen does (4 significant digits: 2.7632 shows "2.763" from the format
// "0.000"), so a spreadsheet reads a figure whatever decimal symbol its user has; every other
// cell is text, never a formula. The workbook writes what the tables hold and works no figure
// out of its own.

#include <string>
#include <vector>

#include "calc/design_view.h"
#include "calc/number_text.h"
#include "project/floor_project.h"
#include "project/floor_schedule.h"

namespace zelvar {

// A figure cell as a spreadsheet number: its value, read from its full text (with "." or
// `format`'s separator: "2/7632" under "/" is 2.7632), and the number format that shows it as its
// text does. The format is the text's digits with "0" for each ("2.763" -> "0.000", "226019" ->
// "0", "1.5" -> "0.0"), with any words after the figure kept as quoted text ("2.263 (2T12)" ->
// "0.000\" (2T12)\""), and "General" for an exponent form or a text that does not begin
// with a figure. `number` is false where the full text is no figure (the cell is then
// written as text).
struct WorkbookNumber {
  bool number = false;
  double value = 0;
  std::string number_format;
};
WorkbookNumber WorkbookNumberOf(const TableCell& cell, const NumberFormat& format);

// One sheet of a workbook: its tab name (at most 31 characters, none of []:*?/\) and its table.
struct WorkbookSheet {
  std::string name;
  const TableView* table = nullptr;
  // Tables below the first, each after an empty row and under its own titles.
  std::vector<const TableView*> below = {};
};

// Writes a workbook of `sheets` to `path`, creating or truncating it in place (a caller that
// must not lose the file there writes to a temporary name first: SaveWorkbook). Empty when
// written, otherwise one Persian sentence that says why. Never throws.
std::string WriteWorkbook(const std::string& path, const std::vector<WorkbookSheet>& sheets,
                          const NumberFormat& format);

// The checked save of a workbook: `target` must be a regular file (or a link to one, whose
// target is replaced and the link kept) or a new name; a device, a named pipe, a socket or a
// folder there is refused and left as it is, and so is a read-only file. The workbook goes to
// a temporary file beside the target, renamed over it only when all of it was written, so a
// failed save leaves the earlier file as it was and no temporary file behind. Empty when
// saved, otherwise one Persian sentence that names the file and says why:
//   "پرونده «/dev/null» ذخيره نشد: پرونده معمولي نيست (دستگاه، لوله يا سوکت است)."
std::string SaveWorkbook(const std::string& target, const std::vector<WorkbookSheet>& sheets,
                         const NumberFormat& format);

// The floor's workbook: the sheet of the joist types, the sheet of the ties (its titles
// alone where the project has none), then the sheet of the quantities: the bar bending
// schedule, the steel by diameter and the floor's totals (floor_quantities.h), one under the
// other. `rows` is FloorSchedule(project, format).
std::string SaveFloorWorkbook(const std::string& target, const Project& project,
                              const std::vector<ScheduleRow>& rows, const NumberFormat& format);
// The same workbook written at `path` in place, as WriteWorkbook writes one.
std::string WriteFloorWorkbook(const std::string& path, const Project& project,
                               const std::vector<ScheduleRow>& rows, const NumberFormat& format);

// The sheets' tab names: "تيرچه ها", "کلاف هاي مياني" and "مقادير".
extern const char kJoistSheetName[];
extern const char kTieSheetName[];
extern const char kQuantitySheetName[];

}  // namespace zelvar
