#pragma once

// The joist details of a whole floor for the drawing set: every type's detail in a grid, each
// under its mark, and above them the table of the types (mark, number of joists, span,
// arrangement, bars per joist), all from the floor schedule's runs.

#include <string>
#include <vector>

#include "calc/number_text.h"
#include "drawing/drawing.h"
#include "drawing/joist_detail.h"
#include "project/floor_project.h"
#include "project/floor_schedule.h"

namespace zelvar::drawing {

// The detail of one type of the schedule: its own run, its mark, the project's name and its
// date (or `today` where the project has none).
Drawing TypeDetail(const Project& project, const ScheduleRow& row, const std::string& today,
                   const NumberFormat& format);

// The floor's drawing. `rows` is FloorSchedule(project, format). A type whose run ended early
// has no detail: its cell holds its mark and "NOT DESIGNED", and its table row says so too.
Drawing FloorDrawing(const Project& project, const std::vector<ScheduleRow>& rows,
                     const std::string& today, const NumberFormat& format);

}  // namespace zelvar::drawing
