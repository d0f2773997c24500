#pragma once

// The floor schedule: every joist type of a project designed by the same DesignRun as the
// main window, as rows of figures and as the cells every front end shows (the schedule
// window, the floor report, zelvar-cli project). No front end builds words of its own.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/joist_design.h"
#include "project/floor_project.h"

namespace zelvar {

struct ScheduleRow {
  JoistType type;       // as the project holds it
  JoistDesign design;   // its run
  bool passed = false;  // the run completed and every check passed (the lower steel limit
                        // only raises As and never fails a joist)
  std::vector<CheckId> failing;  // the checks that did not pass, in run order
  // The bottom (tensile) bars: their area and their weight per metre of joist, 0.785 kg per
  // cm2 and metre; what the design defines, not a bar length or a total weight.
  double provided_area = 0;      // cm2
  double weight_per_metre = 0;   // kg/m
};

// One row per joist type, in the project's order.
std::vector<ScheduleRow> FloorSchedule(const Project& project, const NumberFormat& format);
ScheduleRow ScheduleRowFor(const Project& project, const JoistType& type,
                           const NumberFormat& format);

// The joists of the floor: the sum of every type's count.
long long TotalJoistCount(const Project& project);

// The columns of the schedule, right to left as a Persian table reads.
enum class ScheduleColumn {
  kMark,
  kSpan,
  kCount,
  kOverrides,
  kBars,
  kAs,
  kProvided,
  kWeight,
  kVerdict,
  kFailing,
};

struct ScheduleColumnInfo {
  ScheduleColumn column;
  std::string_view key;      // for CSV and JSON: "mark", "span", ...
  std::string_view heading;  // Persian, with the unit: "دهانه Le (m)"
};
std::span<const ScheduleColumnInfo> ScheduleColumns();

// The cells of a row in the order of ScheduleColumns(), figures in `format`:
//   mark "J1"; span "5.8"; count "18"; own inputs "DL = 720 ، t = 6" (empty when none);
//   bars "2T14 + 1T14", after "سبکترين قابل قبول: " for the lightest passing pair;
//   As and provided steel in cm2 and the weight in kg/m to 4 significant digits;
//   verdict "قبول" / "رد" / "ناتمام" (ended early); failing checks by their captions, or for a
//   run that ended early the message that says why.
std::vector<std::string> ScheduleCells(const ScheduleRow& row, const NumberFormat& format);

}  // namespace zelvar
