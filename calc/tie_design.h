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

}  // namespace zelvar
