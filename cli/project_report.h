#pragma once

// The floor schedule of a project on the command line: the cells of calc's schedule rows as
// aligned text, as CSV, or as JSON with the full figures.

#include <string>
#include <vector>

#include "project/floor_project.h"
#include "project/floor_schedule.h"

namespace zelvar::cli {

// The project's name, its joist types in columns, the total count of joists, then "ok" or how
// many types ended early.
std::string ScheduleText(const Project& project, const std::vector<ScheduleRow>& rows,
                         const NumberFormat& format);

// calc's CSV of the schedule: one header row of the column titles, then the full figures.
std::string ScheduleCsv(const std::vector<ScheduleRow>& rows, const NumberFormat& format);

// {"status", "project", "total_count", "joists": [{"mark", "span", "count", "own_inputs",
//  "bars", "status", "message", "As", "provided", "weight_per_metre", "passed", "failing",
//  "cells"}]}: figures as JSON numbers at full precision, "cells" the schedule's cells
//  for people by column key.
std::string ScheduleJson(const Project& project, const std::vector<ScheduleRow>& rows,
                         const NumberFormat& format);

}  // namespace zelvar::cli
