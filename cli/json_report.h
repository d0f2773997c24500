#pragma once

// The JSON form of a run, for scripts: one object with the outcome and every box.
//
//   {"status": "input-error", "message": "...", "field": "Text5", "fields": {"Text1": "620",
//    ..., "List1": 2, "List2": 1}}
//
// "status" is the outcome's StatusName, "message" its OutcomeMessage (empty when the run
// completed), "field" the box of an input error or the list of a missing diameter, "step" the
// step at which an arithmetic error ended the run; the last two only when they apply. Box
// texts are JSON strings exactly as the run left them; bytes that are not UTF-8 (possible
// only in texts typed on the command line) become U+FFFD.

#include <string>

#include "calc/joist_fields.h"
#include "calc/run_outcome.h"

namespace zelvar::cli {

// Every box of JoistFields by name, then "List1" and "List2" as their selected indices.
// Ends with a newline.
std::string DesignJson(const JoistFields& fields, const RunOutcome& outcome,
                       const NumberFormat& format);

// Every box of TieFields by name. Ends with a newline.
std::string TieJson(const TieFields& fields, const RunOutcome& outcome, const NumberFormat& format);

}  // namespace zelvar::cli
