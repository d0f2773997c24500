#pragma once

// The boxes and lists of the main window that the joist design reads and writes, and the
// boxes of the tie window. A field set is the window's state: nothing else survives a run.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "number_text.h"

namespace zelvar {

// The boxes are named as they are in the main window. Inputs are read with ParseSingle;
// outputs start empty and are written by DesignRun.
struct JoistFields {
  // Inputs.
  std::string Text1;   // DL, dead load on the floor, kg/m2
  std::string Text2;   // LL, live load on the floor, kg/m2
  std::string Text3;   // fc, 28-day cylinder strength of the concrete, kg/cm2
  std::string Text4;   // Fy, yield stress of the joist reinforcement, kg/cm2
  std::string Text5;   // Le, span of the joist, m
  std::string Text10;  // hb, height of the floor blocks, cm
  std::string Text11;  // s, spacing of the joists axis to axis, cm
  std::string Text12;  // t, thickness of the concrete slab, cm

  // Selections: the index of the chosen item, -1 while nothing is selected.
  Whole List1 = -1;  // d1, diameter of the two main tensile bars
  Whole List2 = -1;  // d2, diameter of the reinforcing tensile bars

  // Outputs.
  std::string Text17;  // message line for slab thickness and depth (M1 to M5)
  std::string Text9;   // required tensile steel area As
  std::string Text20;  // the unit "cm2"
  std::string Text24;  // caption of the area
  std::string Text25;  // main bar pair, "2T10  + "
  std::string Text26;  // number of reinforcing bars
  std::string Text27;  // reinforcing bar, "T8"
  std::string Text22;  // copy of Text25 on the elevation sketch
  std::string Text23;  // copy of Text26 on the elevation sketch
  std::string Text28;  // copy of Text27 on the elevation sketch
  std::string Text8;   // message line for the bar choice (M6, M7)
  std::string Text29;  // shear message, first line (M8)
  std::string Text30;  // shear message, second line (M9)
  std::string Text21;  // diameter of bar E
  std::string Text14;  // diameter of bar C
  std::string Text15;  // length along bar E
  std::string Text16;  // the fixed "12" beside the bent leg of bar E
  std::string Text7;   // diameter of bar B
  std::string Text19;  // lattice height on the cross-section sketch

  bool operator==(const JoistFields&) const = default;
};

// One box of a field set, by its window name, for front ends that copy boxes to and from
// widgets or print them.
template <typename Fields>
struct BoxEntry {
  std::string_view name;
  std::string Fields::*text;
};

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

// The boxes of the intermediate tie window.
struct TieFields {
  std::string Text1;  // required longitudinal steel area of the tie, cm2 (input)
  std::string Text2;  // result line
  std::string Text3;  // separator line of asterisks

  bool operator==(const TieFields&) const = default;
};

std::span<const BoxEntry<TieFields>> TieBoxes();

// The longitudinal steel area a tie starts with, cm2: the tie window's Text1 and a new tie
// of a project.
inline constexpr float kDefaultTieArea = 2.0f;

// What the tie window's Load writes: kDefaultTieArea, "2", into Text1, nothing else.
void ResetTieDefaults(TieFields& fields);

}  // namespace zelvar
