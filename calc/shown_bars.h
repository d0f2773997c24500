#pragma once

// The bottom bars of a joist as every front end prints them: the arrangement text, the count
// of reinforcing bars shown, the steel area it provides and its weight per metre, made in one
// place from a run's record.

#include <string>

#include "joist_design.h"
#include "joist_fields.h"

namespace zelvar {

// Steel weighs 7850 kg/m3, so 1 cm2 of bar weighs 0.785 kg per metre of joist.
inline constexpr double kSteelKgPerCm2Metre = 7850 * 1e-4;

// ---------------------------------------------------------------------------------------
// Bar arrangements: one rule for every count.

// The bars along the joist: the two main bars, then the reinforcing bars when there are
// any. `count` is the number of reinforcing bars (floor(N) for a run; a fraction is cut
// down); a count of zero or below, or NaN, means none.
//   (10, 6, 8) -> "2T10 + 6T8" ; (18, 0, 8) -> "2T18" ; (12, -1, 10) -> "2T12"
// Never "+ 0T8" nor "+ -1T10".
std::string Arrangement(Whole d1, double count, Whole d2);

// The arrangement a run shows, or "" when the run ended before it wrote the count box
// (DesignStep::kCountBox).
std::string Arrangement(const DesignRecord& record);

// The bottom bars as every front end prints them for a run: the one place where the count
// shown, the arrangement text, its provided area and its weight are made, so a figure can
// never disagree with the arrangement printed beside it.
struct ShownBars {
  // False when the run ended before it wrote the count box, or when no pair of the lists
  // suits ("lightest passing" with none passing): then there is no arrangement, no provided
  // area and no weight to print ("—", JSON null).
  bool shown = false;
  Whole d1 = 0;             // main bar, mm
  Whole d2 = 0;             // reinforcing bar, mm
  double count = 0;         // reinforcing bars shown: max(0, floor(N))
  std::string arrangement;  // "2T10 + 6T8", "2T22"; "" when not shown
  double provided = 0;      // cm2: A1 + count x 3.14 d2^2 / 400
  double weight = 0;        // kg/m: kSteelKgPerCm2Metre x provided
  // Where no pair suits but the area was computed: the bars it was computed with, in words,
  // to stand beside every As shown ("با ميلگرد اصلي T6 و تقويتي T6"); "" otherwise.
  std::string area_basis;
};

// The bars a run of `record` shows. `pair_suits` false: the run is the stand-in of a type
// or span for which no pair suits, and shows no bars.
//   defaults, T10 / T8        -> shown, count 6, "2T10 + 6T8", 4.5844 cm2, 3.598754 kg/m
//   2T22 at 3 m (N below 0)   -> shown, count 0, "2T22", 7.5988 cm2, 5.965058 kg/m
//   no pair suits, T6 / T6    -> not shown, area_basis "با ميلگرد اصلي T6 و تقويتي T6"
ShownBars ShowBars(const DesignRecord& record, bool pair_suits = true);

// Empties the boxes that show a run's arrangement on the elevation sketch (Text22, Text23,
// Text28, copies of Text25, Text26, Text27), for the stand-in run of a type no pair passes:
// a sketch never shows bars that no table prints.
void ClearArrangementBoxes(JoistFields& fields);

// The text of an As for people, with the bars it was computed with when they are not shown:
//   ("7.789", bars with area_basis "با ميلگرد اصلي T6 و تقويتي T6")
//     -> "7.789 (با ميلگرد اصلي T6 و تقويتي T6)" ; with an empty basis -> "7.789"
std::string AreaText(const std::string& figure, const ShownBars& bars);

}  // namespace zelvar
