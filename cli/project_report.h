#pragma once

// The floor schedule of a project on the command line: the cells of calc's schedule rows as
// aligned text, as CSV, or as JSON with the full figures.

#include <string>
#include <vector>

#include "project/floor_project.h"
#include "project/floor_schedule.h"

namespace zelvar::cli {

// The project's name, its joist types in columns, the total count of joists, the ties
// (mark, area, bar, note) or a line saying there are none, then "ok" or how many types
// ended early.
std::string ScheduleText(const Project& project, const std::vector<ScheduleRow>& rows,
                         const NumberFormat& format);

// calc's CSV of the schedule: one header row of the column titles, then the full figures;
// where the project has ties, an empty line and the ties' table (calc's CSV again).
std::string ScheduleCsv(const Project& project, const std::vector<ScheduleRow>& rows,
                        const NumberFormat& format);

// {"status", "all_passed", "project", "total_count", "joists": [{"mark", "span", "count",
//  "own_inputs", "bars", "status", "message", "As", "arrangement", "provided",
//  "weight_per_metre", "passed", "failing", "failing_with_every_pair", "advice", "cells"}],
//  "ties": [{"mark", "area", "bar", "status", "message", "note", "cells"}]}:
//  "all_passed" is FloorPassed; "failing_with_every_pair" the check keys that fail with every
//  pair of the lists (known for "lightest passing", and for chosen bars that fail a check of
//  the section), "advice" what no bar change mends, in the schedule's words (why no pair
//  passes, or calc's SectionAdvice; "" when a bar change may mend the type);
//  figures as JSON numbers as the boxes show them (a span of 5.8 is 5.8,
//  an area 2.7632), "cells" the cells for people by column key. "arrangement", "provided"
//  and "weight_per_metre" are null where no bars are shown (a run that ended early, or no
//  pair passes: then "bars" names the pair As was computed with).
std::string ScheduleJson(const Project& project, const std::vector<ScheduleRow>& rows,
                         const NumberFormat& format);

}  // namespace zelvar::cli
