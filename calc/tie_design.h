#pragma once

// The bar of an intermediate tie: one bar at the top and one at the bottom sharing the
// required longitudinal steel area.

#include "joist_fields.h"
#include "run_outcome.h"

namespace zelvar {

// Writes the row of asterisks into Text3, reads the area from Text1 and writes the diameter
// line into Text2: "2" gives "قطر ميلگرد کلاف مياني با لا و پايين =T12".
// An unreadable area ends the run with kInputError (field "Text1") after Text3 is written;
// a negative area ends it with kArithmeticError at step 4. Text2 then keeps its text.
RunOutcome TieBarRun(TieFields& fields, const NumberFormat& format);

// One intermediate tie as a table shows it: the area as its box shows it, run through
// TieBarRun exactly as the tie window runs it, and the bar alone.
struct TieBarRow {
  TieFields fields;    // after the run: Text1 the area, Text2 the diameter line
  RunOutcome outcome;  // how the run ended
  std::string bar;     // the bar of the top and of the bottom: "T12"; "" unless completed
};
//   2.0f -> Text1 "2", bar "T12" ; -1.0f -> arithmetic error at step 4, bar ""
TieBarRow TieBarFor(float area, const NumberFormat& format);

}  // namespace zelvar
