#pragma once

// The checks and bar arrangements of a design run as the command line writes them.

#include <string>
#include <string_view>

#include "calc/joist_design.h"

namespace zelvar::cli {

// A stable English id for scripts: "slab-thickness", "least-depth", "slab-stress",
// "flange-capacity", "upper-steel", "lower-steel", "bar-choice", "shear".
std::string_view CheckName(CheckId id);

// The ids of the messages a failed check writes: "M2" for the least depth, "M6" or "M7" for
// the bar choice (N below 0 or above 2), "M8 M9" for the shear. Empty for a check that
// passed and for the lower steel limit, which raises As instead of writing a message.
std::string MessageIds(const Check& check);

// The arrangement read off the three boxes: "2T10 + 6T8" for two T10 main bars and six T8
// reinforcing bars. `count` is the text of the count box (Text26).
std::string Arrangement(Whole d1, std::string_view count, Whole d2);

// The arrangement of a run, or "" when the run ended before it wrote the count.
std::string Arrangement(const JoistFields& fields, const DesignRecord& record);

// A number for people to read: `value` rounded to four decimals, written by FormatDouble.
//   4.54160233277327 -> "4.5416" ; 226018.75 -> "226018.75" ; 17.5 -> "17.5"
std::string ShortNumber(double value, const NumberFormat& format);

}  // namespace zelvar::cli
