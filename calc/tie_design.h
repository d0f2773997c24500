#pragma once

// The bar of an intermediate tie: one bar at the top and one at the bottom sharing the
// required longitudinal steel area.

#include <string>

#include "joist_fields.h"
#include "run_outcome.h"

namespace zelvar {

// What a tie run found, as figures, besides the diameter line it writes into Text2.
struct TieBarResult {
  RunOutcome outcome;   // how the run ended
  float area = 0;       // A, the area read from Text1, cm2; 0 when Text1 cannot be read
  float diameter = 0;   // c, the diameter of the top bar and of the bottom bar, mm;
                        // 0 unless completed
  std::string bar;      // "T" and c, as the diameter line ends: "T12"; "" unless completed
  std::string message;  // OutcomeMessage of the outcome: what to type instead; "" when completed
  bool completed() const { return outcome.completed(); }
};

// Writes the row of asterisks into Text3, reads the area from Text1 and writes the diameter
// line into Text2: "2" gives "قطر ميلگرد کلاف مياني با لا و پايين =T12", with area 2,
// diameter 12 and bar "T12".
// An unreadable area ends the run with kInputError (field "Text1") after Text3 is written;
// a negative area ends it with kArithmeticError at step 4 (area -1 for "-1"). Text2 then
// keeps its text, and the result has no diameter and no bar, only the message.
TieBarResult TieBarRun(TieFields& fields, const NumberFormat& format);

// One intermediate tie as a table shows it: the area as its box shows it, run through
// TieBarRun exactly as the tie window runs it.
struct TieBarRow {
  TieFields fields;     // after the run: Text1 the area, Text2 the diameter line
  TieBarResult result;  // the run's figures: the bar alone, "T12"
};
//   2.0f -> Text1 "2", bar "T12" ; -1.0f -> arithmetic error at step 4, bar ""
TieBarRow TieBarFor(float area, const NumberFormat& format);

}  // namespace zelvar
