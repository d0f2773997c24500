#pragma once

// The floor schedule of a project on the command line: the cells of calc's schedule rows as
// aligned text, as CSV, or as JSON with the full figures.

#include <string>
#include <vector>

#include "project/floor_project.h"
#include "project/floor_schedule.h"

namespace zelvar::cli {

// The project's name, the floor's DL and the layers it is the sum of, its joist types in
// columns, the total count of joists, the ties (mark, area, bar, note) or a line saying there
// are none, then "ok" or how many types ended early, and last the floor's verdict:
// "floor: passes", or "floor: does not pass (J1: برش; K2: ...)" naming each type and tie
// that does not, or a floor of no joist types.
std::string ScheduleText(const Project& project, const std::vector<ScheduleRow>& rows,
                         const NumberFormat& format);

// calc's CSV of the floor (FloorCsv): one header row of the column titles, then the full
// figures; where the project has ties, an empty line and the ties' table; then an empty line
// and the floor's dead load, its layers and its DL.
std::string ScheduleCsv(const Project& project, const std::vector<ScheduleRow>& rows,
                        const NumberFormat& format);

// {"status", "all_passed", "floor_verdict", "ties_not_covered", "project", "floor",
//  "total_count", "joists": [{"mark", "span", "count", "own_inputs", "dl_layers", "bars",
//  "status", "message", "As", "arrangement", "provided", "weight_per_metre", "passed",
//  "failing", "doubled", "ties", "failing_with_every_pair", "advice", "cells"}],
//  "ties": [{"mark", "area", "bar", "more_than_one_bar", "crosses", "status", "message",
//  "note", "cells"}]}:
//  "bars" {"choice", "main", "extra", "reinforcing_needed", "no_pair_passes"}: "extra" null
//  and "reinforcing_needed" false where the main bars alone suffice (the cell "لازم نيست");
//  "all_passed" is FloorPassed, "floor_verdict" "passes", "fails" or "no-joist-types";
//  "floor" the floor's inputs but the span ({"dl": 620, ...}) and its "dl_layers", each
//  {"name", "thickness", "unit_weight", "load"} (thickness and unit weight null for a load
//  given as it is), as a type's "dl_layers" are its own; "failing_with_every_pair" the
//  check keys that fail with every pair of the lists (known for "lightest passing", and for
//  chosen bars that fail a check of the section), "advice" what no bar change mends, in the
//  schedule's words (why no pair passes, or calc's SectionAdvice; "" when a bar change may
//  mend the type); figures as JSON numbers as the boxes show them (a span of 5.8 is 5.8, an
//  area 2.7632), "cells" the cells for people by column key. "arrangement", "provided" and
//  "weight_per_metre" are null where no bars are shown (a run that ended early, or no pair
//  passes: then "bars" names the pair As was computed with).
std::string ScheduleJson(const Project& project, const std::vector<ScheduleRow>& rows,
                         const NumberFormat& format);

}  // namespace zelvar::cli
