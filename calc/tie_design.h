#pragma once

// The bar of an intermediate tie: one bar at the top and one at the bottom sharing the
// required longitudinal steel area.

#include <span>
#include <string>

#include "joist_fields.h"
#include "run_outcome.h"

namespace zelvar {

// What a tie run found, as figures, besides the diameter line it writes into Text2.
struct TieBarResult {
  RunOutcome outcome;   // how the run ended
  float area = 0;       // A, the area read from Text1, cm2; 0 when Text1 cannot be read
  float diameter = 0;   // c, the diameter of the top bar and of the bottom bar, mm;
                        // 0 unless a bar is given
  std::string bar;      // "T" and c, as the diameter line ends: "T12"; "" unless a bar is given
  std::string message;  // OutcomeMessage of the outcome: what to type instead; "" when completed
  // The run completed, but one 32 mm bar at the top and one at the bottom do not carry the
  // area: no bar is given, and the result line says so (messages::kTieMoreThanOneBar).
  bool more_than_one_bar = false;
  bool completed() const { return outcome.completed(); }
  // A bar of a size that is made carries the area.
  bool has_bar() const { return completed() && !more_than_one_bar; }
};

// The diameters of ribbed bar that are made, mm, smallest first: 6 to 32.
std::span<const float> MadeTieBarSizes();

// Writes the row of asterisks into Text3, reads the area from Text1 and writes the diameter
// line into Text2: "2" gives "قطر ميلگرد کلاف مياني با لا و پايين =T12", with area 2,
// diameter 12 and bar "T12".
// The diameter is the whole millimetre above the exact one, then the next size that is made
// (MadeTieBarSizes): 0.6 cm2 needs 6.18 mm, 7 mm, so T8; 10 cm2 needs 25.2 mm, 26, so T28.
// Above 32 mm (16 cm2 and more) the line says that more than one bar is needed and the
// result has `more_than_one_bar`, no diameter and no bar.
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

// The intermediate ties a joist span needs, by the tie window's rules, and the least
// longitudinal steel each must carry, from the joists' required tensile area at mid-span As:
//   LL below 350 kg/m2:  Le below 4 m no tie; from 4 m one tie, each of at least As / 2;
//   LL of 350 and more:  Le below 4 m one tie; from 4 m two; from 7 m three; each of As.
// Where the rules meet (Le = 4 m, Le = 7 m, LL = 350) the heavier one holds. Le and LL are
// compared as the Singles the boxes hold.
//   4.2 m, LL 200, As 2.338 -> 1 of 1.169 ; 3.5 m, LL 500 -> 1 of As ; 7 m, LL 350 -> 3 of As
struct TieNeed {
  int count = 0;         // ties across the span
  double area_each = 0;  // cm2, the least area of each; 0 when no tie is needed
  // TieBarFor the area, as the tie window sizes it; not run when no tie is needed.
  TieBarResult bar;
};
TieNeed TiesNeeded(float span_m, float live_load, double tensile_area, const NumberFormat& format);

}  // namespace zelvar
