#pragma once

// The boxes and lists of the main window that the joist design reads and writes, and the
// boxes of the tie window. A field set is the window's state: nothing else survives a run.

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

// The boxes of the intermediate tie window.
struct TieFields {
  std::string Text1;  // required longitudinal steel area of the tie, cm2 (input)
  std::string Text2;  // result line
  std::string Text3;  // separator line of asterisks

  bool operator==(const TieFields&) const = default;
};

}  // namespace zelvar
