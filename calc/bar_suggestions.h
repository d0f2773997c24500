#pragma once

// Bar pairs that suit a joist: every choice of main and reinforcing bar from the two lists,
// designed in turn, keeping those the design accepts, lightest first.

#include <vector>

#include "joist_fields.h"

namespace zelvar {

// Steel weighs 7850 kg/m3, so 1 cm2 of bar weighs 0.785 kg per metre of joist.
inline constexpr double kSteelKgPerCm2Metre = 7850 * 1e-4;

struct BarSuggestion {
  Whole list1 = -1;     // index chosen in List1
  Whole list2 = -1;     // index chosen in List2
  Whole d1 = 0;         // main bar diameter, mm
  Whole d2 = 0;         // reinforcing bar diameter, mm
  double bars = 0;      // floor(N), the reinforcing bars shown (Text26): 0, 1 or 2
  double required = 0;  // As, cm2 (Text9)
  double provided = 0;  // A1 + bars x 3.14 x d2^2 / 400, cm2
  double excess = 0;    // provided - required, cm2
  double weight = 0;    // kg/m, kSteelKgPerCm2Metre x provided
};

// Designs `base` with every pair of List1 x List2 (its own selections are ignored) and keeps
// the pairs whose run completed, whose bar choice passed (Text8 stays empty: 0 <= N <= 2)
// and whose steel stays below the upper limit (As < Asmax; Asmax depends on d1 through the
// effective depth). Sorted by provided area, the smallest first (areas within 1E-06 cm2 count
// as equal), then by fewer bars, then by List1 and List2 index. Empty when no pair suits or
// the inputs of `base` cannot be read.
//   defaults -> first 2T14 + 1T14: provided 4.6158 cm2 against As about 4.5865
std::vector<BarSuggestion> SuggestBars(const JoistFields& base, const NumberFormat& format);

}  // namespace zelvar
