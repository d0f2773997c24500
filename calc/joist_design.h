#pragma once

// The joist design run: slab and depth checks, required steel area and its limits, bar
// arrangement, shear near the supports and the detailing figures of the two sketches.

#include <optional>

#include "design_record.h"
#include "joist_fields.h"
#include "run_outcome.h"

namespace zelvar {

// Runs the joist design on `fields`, writing each result into its box as soon as its step
// ends. The run first reads the eight inputs; an input that cannot be read ends it with
// kInputError before any box is written. A list with nothing selected (or an index that is
// not on the list) ends it with kMissingDiameter, again writing nothing. A failing design
// check writes its message and empties the input to enlarge, and the run goes on. A step that
// cannot be computed (zero divisor, negative square root, result beyond the Double range)
// ends the run with kArithmeticError; boxes written by earlier steps keep their new texts and
// no box ever receives a non-number. Never throws.
// When `record` is given it is filled with the quantities and checks of the steps reached.
RunOutcome DesignRun(JoistFields& fields, const NumberFormat& format,
                     DesignRecord* record = nullptr);

// Which output boxes a run wrote, told from how it ended, never from their texts: a box is
// written at one step (its first, where a later step writes it again), and a run that ended
// early wrote the boxes of the steps it completed, so the others still show an earlier run.
//   "Text17" -> kSlabThickness ; "Text9" -> kAreaBox ; "Text19" -> kDetailing ; "Text5" -> kNone
DesignStep StepWritingBox(std::string_view box);

// The last step completed by a run that ended with `outcome`: kLastDesignStep when it
// completed, kNone when it read nothing (an input error or a missing diameter), otherwise the
// step before the one that could not be computed.
DesignStep LastCompletedStep(const RunOutcome& outcome);

// True when the run that ended with `outcome` wrote the output box `box`; false for inputs.
//   fy = 0 stops at kTensileSteel: "Text17" true, "Text9" false
bool RunWroteBox(const RunOutcome& outcome, std::string_view box);

}  // namespace zelvar
