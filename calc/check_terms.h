#pragma once

// How the checks of a design run are named, for calculation sheets, tables and reports.

#include <string_view>
#include <vector>

#include "joist_design.h"

namespace zelvar {

// A stable English key for scripts: "slab-thickness", "least-depth", "slab-stress",
// "flange-capacity", "upper-steel", "lower-steel", "bar-choice", "shear", "heel-placement",
// "provided-steel".
std::string_view CheckKey(CheckId id);

// The short Persian name of a check, as tables head it: "حداقل ارتفاع سقف" for the least depth.
std::string_view CheckCaption(CheckId id);

// One message a failed check writes into its box.
struct CheckMessage {
  std::string_view id;    // "M2"; "" for the proof of the provided steel, which has no box
  std::string_view text;  // the message, byte for byte as the box shows it
};

// The messages a failed check writes, in order: M2 for the least depth, M6 or M7 for the
// bar choice (N below 0 or above 2), M8 then M9 for the shear, and the sheet's own words for
// the provided steel (a beyond t or Mr below Mu). None for a check that passed, nor for the
// lower steel limit, which raises As instead of writing a message.
std::vector<CheckMessage> FailedCheckMessages(const Check& check);

}  // namespace zelvar
