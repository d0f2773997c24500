#pragma once

// The readable report of a run: every box with its window name, symbol, unit, text and
// Persian caption, one box a line, then how the run ended. UTF-8 text.

#include <string>

#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/run_outcome.h"

namespace zelvar::cli {

// The inputs, the two lists and every output box of `fields` after a design run, then the
// status, and on an early end the outcome's message. The texts of the boxes stand between
// « and » exactly as the run left them.
//   Text9   As     cm2     «4.54160233277327»  سطح مقطع آرماتورکششي
std::string DesignReport(const JoistFields& fields, const RunOutcome& outcome,
                         const NumberFormat& format);

// The same for the tie window: the area, the row of asterisks and the result line.
std::string TieReport(const TieFields& fields, const RunOutcome& outcome,
                      const NumberFormat& format);

}  // namespace zelvar::cli
