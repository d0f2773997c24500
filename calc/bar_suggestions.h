#pragma once

// Bar pairs that suit a joist: every choice of main and reinforcing bar from the two lists,
// designed in turn, keeping those the design accepts, lightest first.

#include <vector>

#include "joist_design.h"
#include "joist_fields.h"
#include "run_outcome.h"
#include "shown_bars.h"

namespace zelvar {

struct BarSuggestion {
  Whole list1 = -1;     // index chosen in List1
  Whole list2 = -1;     // index chosen in List2
  Whole d1 = 0;         // main bar diameter, mm
  Whole d2 = 0;         // reinforcing bar diameter, mm
  ShownBars shown;      // ShowBars of the pair's run: its arrangement, area and weight
  double bars = 0;      // shown.count, the reinforcing bars shown (Text26): 0, 1 or 2
  double required = 0;  // As, cm2 (Text9)
  double provided = 0;  // shown.provided: A1 + bars x 3.14 x d2^2 / 400, cm2
  double excess = 0;    // provided - required, cm2
  double weight = 0;    // shown.weight, kg/m: kSteelKgPerCm2Metre x provided
  // The pair rule allows it (PairRule::Allows); the lightest pair is the first that it allows.
  bool within_rule = true;

  // False when the two main bars alone suit (bars is 0): the reinforcing bar is not used.
  bool reinforcing_needed() const { return bars > 0; }
};

// Which pairs a floor may be built with: the main bars from `main_least` to `main_most`, the
// reinforcing bars from `extra_least` to `extra_most` (mm), and, where `extra_at_most_main`,
// no reinforcing bar larger than the main bar (a bar larger than the lattice's own bottom
// bars is not what anyone builds). Where the main bars alone suit, no reinforcing bar is
// laid and only the main bar is held to the rule.
//   practical: 2T6 + 1T12 is outside, 2T12 + 1T12 and 2T6 alone are within
struct PairRule {
  Whole main_least = 6;
  Whole main_most = 22;
  Whole extra_least = 6;
  Whole extra_most = 18;
  bool extra_at_most_main = false;

  bool Allows(Whole main, Whole extra, bool reinforcing_needed) const;
  bool Allows(const BarSuggestion& pair) const {
    return Allows(pair.d1, pair.d2, pair.reinforcing_needed());
  }
  bool operator==(const PairRule&) const = default;
};

// Every pair of the two lists.
PairRule EveryPair();
// Every diameter of the lists, the reinforcing bar no larger than the main bar.
PairRule PracticalPairs();

// Whether any pair suits, and why not.
enum class SuggestionStatus {
  kSuits,         // at least one pair suits
  kNoPairSuits,   // the inputs can be designed, but no pair of the lists passes
  kInputError,    // an input cannot be read (the run of any pair ends at once)
  kCannotDesign,  // no pair can be designed: a step cannot be computed (Fy 0, span 1e38)
};

struct BarSuggestions {
  // kSuits when a pair within the rule suits; kNoPairSuits also where the only pairs that
  // suit are outside the rule (`pairs` then holds them, each marked).
  SuggestionStatus status = SuggestionStatus::kNoPairSuits;
  // Every pair that suits, as SuggestBars gives them, each marked `within_rule`; empty for
  // kInputError and kCannotDesign.
  std::vector<BarSuggestion> pairs;
  // kInputError and kCannotDesign: how the run of the inputs ends (with the first pair,
  // T6 / T6), to be told as the main window tells it.
  RunOutcome outcome;
  // kSuits and kNoPairSuits: the checks that fail with every pair whose run completed, in
  // the order made, of slab thickness, least depth, slab stress, flange capacity, upper steel
  // and bar choice (the lower limit only raises As; shear asks for more zigzag bars); a
  // section check among them needs a deeper block or a thicker slab. Where a pair suits it
  // can hold only section checks (t "4" -> slab thickness). Empty for the other statuses.
  std::vector<CheckId> failing_with_every_pair;
  // Every pair that suits fails the shear: the concrete of the web does not carry it whatever
  // the bars, and the ends need doubled zigzag bars or a closer pitch.
  bool shear_fails_with_every_pair = false;
  PairRule rule;  // the rule the pairs were marked by

  // The lightest pair that suits within the rule; null where none does.
  const BarSuggestion* lightest() const;
  // Pairs suit, but none within the rule.
  bool only_outside_rule() const {
    return status == SuggestionStatus::kNoPairSuits && !pairs.empty();
  }
};

// Designs `base` with every pair of List1 x List2 (its own selections are ignored) and keeps
// the pairs whose run completed, whose bar choice passed (Text8 stays empty: 0 <= N <= 2)
// and whose steel stays below the upper limit (As < Asmax; Asmax depends on d1 through the
// effective depth). Pairs whose arrangement is the same, the two main bars alone (no
// reinforcing bar needed, whatever List2 holds), are one suggestion: the one of the lowest
// List2 index. Sorted by provided area, the smallest first (areas within 1E-06 cm2 count as
// equal), then by fewer bars, then by List1 and List2 index. Empty when no pair suits or the
// inputs of `base` cannot be read or designed.
//   defaults -> first 2T14 + 1T14: provided 4.6158 cm2 against As about 4.5865; "2T18" once
std::vector<BarSuggestion> SuggestBars(const JoistFields& base, const NumberFormat& format);

// The same pairs, with the reason when there are none: kInputError when an input of `base`
// cannot be read, kCannotDesign when no pair's run completes (Fy "0": every run divides by
// 0.85 Fy), kNoPairSuits with the checks that fail with every pair otherwise. Each pair is
// marked by `rule`; where every pair that suits is outside it, kNoPairSuits.
//   defaults with Le "7.5" -> kNoPairSuits, failing with every pair: upper steel
//   defaults with Fy "0"   -> kCannotDesign, outcome: kArithmeticError at kTensileSteel
BarSuggestions SuggestBarPairs(const JoistFields& base, const NumberFormat& format,
                               const PairRule& rule = EveryPair());

}  // namespace zelvar
