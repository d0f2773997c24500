#pragma once

// The joist details of a floor as a drawing set a drawing office inserts: each designed type
// a block (its section and elevation, its mark an attribute) inserted once in model space,
// and A3 landscape sheets: first the table of the types with the general notes, as many
// sheets as the table needs, then the floor's bar bending schedule, then one sheet per
// designed type with its elevation and its
// section in viewports at the drawing office's scales that fit (1:25 and 1:5 for a common
// joist) and the type's facts; each sheet framed, with a title block (project, title, drawing
// number, sheet x of y, revision, date, drawn / checked / approved, program). Letters plot at
// 2.5 mm, titles at 3.5 mm.

#include <string>
#include <vector>

#include "calc/number_text.h"
#include "drawing/drawing.h"
#include "drawing/drawing_set.h"
#include "drawing/joist_detail.h"
#include "project/floor_project.h"
#include "project/floor_quantities.h"
#include "project/floor_schedule.h"

namespace zelvar::drawing {

// What the sheets say of the project, all as typed; empty where not known.
struct SheetFacts {
  std::string project;        // the project's name
  std::string revision;       // "0", "2"
  std::string date;           // the project's date, or TodayText()
  float fc = 200, fy = 3000;  // kg/cm2, for the general notes
};

// One joist type of the set: its mark, its number on the floor, and its run.
struct SetType {
  std::string mark;
  long long count = 1;
  std::string span;         // "4.2"
  DetailRun run;            // a run that did not complete draws no detail
  std::string arrangement;  // the bottom bars as the schedule prints them, or "-"
  // The intermediate ties its span needs (project/floor_schedule.h), or none: a need with a
  // bar is drawn as the tie's section with its top and bottom bars.
  const TypeTieNeed* ties = nullptr;
  // Whether the need was held against a project's ties: a joist drawn on its own names no
  // tie that covers it.
  bool project_ties = true;
};

// The drawing set of `types`; with `quantities`, the bar bending schedule of the floor
// (project/floor_quantities.h) on sheets after the types': each bar's type, mark, diameter, a
// sketch of its shape, its cut length, its number in a joist, the joists, the bars, their
// length and weight, in the figures every other front end prints, and the steel by diameter.
DrawingSet JoistDrawingSet(const SheetFacts& facts, const std::vector<SetType>& types,
                           const NumberFormat& format, const FloorQuantities* quantities = nullptr);

// The drawing set of one joist designed on its own (zelvar-cli dxf), as a floor of that one
// type drawn by JoistDrawingSet: its block, the table with the notes, the bar bending
// schedule of the one joist (two for a doubled rib), its detail sheet and the section of the
// tie its span needs (calc's TiesNeeded, from the span, the rib's live load and As).
//   4.2 m, T12 / T8 -> 3 sheets and 5 schedule rows: A1, A2, B, C, E of one joist
DrawingSet JoistAloneDrawing(const SheetFacts& facts, const std::string& mark, const DetailRun& run,
                             const NumberFormat& format);

// The floor's drawing set. `rows` is FloorSchedule(project, format); a type whose run ended
// early has no block and no sheet of its own, and its table row says "NOT DESIGNED". The
// date is the project's, or `today` where it has none.
DrawingSet FloorDrawing(const Project& project, const std::vector<ScheduleRow>& rows,
                        const std::string& today, const NumberFormat& format);

}  // namespace zelvar::drawing
