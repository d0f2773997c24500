#pragma once

// The boxes of the field sets (field_sets.h) by name, how the run reads an input box, the
// items of the two bar lists and the texts a window starts with.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "field_sets.h"
#include "number_text.h"

namespace zelvar {

// The eight input boxes in reading order (the boxes of the table of inputs), then the output
// boxes in the order they are first written by a run.
std::span<const BoxEntry<JoistFields>> JoistInputBoxes();
std::span<const BoxEntry<JoistFields>> JoistOutputBoxes();
// Inputs then outputs.
std::span<const BoxEntry<JoistFields>> JoistBoxes();

// The figures the inputs may take (the least of each row of the table of inputs,
// joist_inputs.h), for the run, the project's reader, CSV import and every editor. A joist
// must span something, so the span (Text5) must be above 0; the dead (Text1) and live (Text2)
// loads must be 0 or more, since a negative load would lift the floor. The other inputs take
// any figure: one the design cannot be made with (Fy = 0, a negative slab) ends the run at its
// step, with a reason of its own.
// Why `value` cannot be the figure of input box `box`, or kNone when it can; a box that is no
// input ("Text9") takes any figure. NaN is refused where a limit applies.
//   ("Text5", 0) -> kNotAboveZero ; ("Text5", -3) -> kNotAboveZero ; ("Text5", 1e-45f) -> kNone
//   ("Text1", -200) -> kBelowZero ; ("Text2", -0.0f) -> kNone ; ("Text3", -5) -> kNone
ParseError JoistInputRefusal(std::string_view box, float value);

// A box's text read as the run reads input `box`: ParseSingle, then JoistInputRefusal. The
// value is 0 unless the error is kNone.
//   ("Text5", "5.8") -> 5.8f ; ("Text5", "0") -> kNotAboveZero ; ("Text1", "1e39") -> kOverflow
ParsedSingle ReadJoistInput(std::string_view box, std::string_view text,
                            const NumberFormat& format);

// The items of the two bar lists, index 0 first. Each begins with three blanks, and a
// one-digit diameter has a blank between "T" and the digit: "   T 6", "   T10".
enum class BarList { kList1, kList2 };
std::span<const std::string_view> BarListItems(BarList list);

// The diameter in mm of the item at `index` of `list`: 6 + 2 x index for an index on the
// list (0..8 for List1, 0..6 for List2). Any other index, in practice -1 while nothing is
// selected, comes back unchanged.   (kList1, 8) -> 22 ; (kList2, 6) -> 18 ; (kList1, -1) -> -1
Whole DiameterFromIndex(BarList list, Whole index);

// True when `index` names an item of `list`.
bool IsListIndex(BarList list, Whole index);

// The index of the item of diameter `mm`, or -1 when the list has no such bar.
Whole IndexFromDiameter(BarList list, int mm);

// The default texts of the eight inputs, written in the order Text1, Text2, Text3, Text4,
// Text5, Text10, Text11, Text12: each the table of inputs' starting figure through
// FormatDouble in the regional format, "620" and, for the span, "5.8" or "5/8".
// Lists and output boxes are left as they are.
void ResetDefaults(JoistFields& fields, const NumberFormat& format);

std::span<const BoxEntry<TieFields>> TieBoxes();

// The longitudinal steel area a tie starts with, cm2: the tie window's Text1 and a new tie
// of a project.
inline constexpr float kDefaultTieArea = 2.0f;

// What the tie window's Load writes: kDefaultTieArea, "2", into Text1, nothing else.
void ResetTieDefaults(TieFields& fields);

}  // namespace zelvar
