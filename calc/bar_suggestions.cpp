#include "bar_suggestions.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zelvar {
namespace {

// Provided areas compare in millionths of a cm2, so two arrangements that differ only in
// the last bits of their sums (2T12 + 1T18 and 2T16 + 1T10) count as equal.
long long AreaKey(double area) { return std::llround(area * 1e6); }

// The checks that tell why no pair suits: the section's and the bars'. The lower limit
// raises As instead of failing, and a shear failure asks for more zigzag bars, not others.
constexpr CheckId kPairChecks[] = {
    CheckId::kSlabThickness, CheckId::kLeastDepth, CheckId::kSlabStress,   CheckId::kFlangeCapacity,
    CheckId::kUpperSteel,    CheckId::kBarChoice,  CheckId::kProvidedSteel};

}  // namespace

bool PairRule::Allows(Whole main, Whole extra, bool reinforcing_needed) const {
  if (main < main_least || main > main_most) return false;
  if (!reinforcing_needed) return true;
  if (extra < extra_least || extra > extra_most) return false;
  return !extra_at_most_main || extra <= main;
}

PairRule EveryPair() { return PairRule{}; }

PairRule PracticalPairs() {
  PairRule rule;
  rule.extra_at_most_main = true;
  return rule;
}

const BarSuggestion* BarSuggestions::lightest() const {
  for (const BarSuggestion& pair : pairs) {
    if (pair.within_rule) return &pair;
  }
  return nullptr;
}

BarSuggestions SuggestBarPairs(const JoistFields& base, const NumberFormat& format,
                               const PairRule& rule) {
  BarSuggestions result;
  result.rule = rule;
  bool any_completed = false;
  bool first_run = true;
  // Which checks have failed with every completed pair so far.
  bool failing_with_all[std::size(kPairChecks)];
  std::fill(std::begin(failing_with_all), std::end(failing_with_all), true);

  for (Whole main = 0; IsListIndex(BarList::kList1, main); ++main) {
    for (Whole extra = 0; IsListIndex(BarList::kList2, extra); ++extra) {
      JoistFields fields = base;
      fields.List1 = main;
      fields.List2 = extra;
      DesignRecord record;
      const RunOutcome outcome = DesignRun(fields, format, &record);
      if (first_run) {
        result.outcome = outcome;
        first_run = false;
        // Unreadable inputs end every pair's run the same way.
        if (outcome.status == RunStatus::kInputError) {
          result.status = SuggestionStatus::kInputError;
          return result;
        }
      }
      if (!outcome.completed()) continue;
      if (!any_completed) result.outcome = outcome;
      any_completed = true;
      for (std::size_t i = 0; i < std::size(kPairChecks); ++i) {
        const Check* check = record.find(kPairChecks[i]);
        if (check == nullptr || check->passed) failing_with_all[i] = false;
      }
      const Check* bar_choice = record.find(CheckId::kBarChoice);
      const Check* upper_steel = record.find(CheckId::kUpperSteel);
      if (bar_choice == nullptr || !bar_choice->passed) continue;
      if (upper_steel == nullptr || !upper_steel->passed) continue;
      // The bars shown must prove themselves too.
      const Check* provided = record.find(CheckId::kProvidedSteel);
      if (provided == nullptr || !provided->passed) continue;

      const Check* shear = record.find(CheckId::kShear);
      if (result.pairs.empty()) result.shear_fails_with_every_pair = true;
      if (shear != nullptr && shear->passed) result.shear_fails_with_every_pair = false;
      BarSuggestion suggestion;
      suggestion.list1 = main;
      suggestion.list2 = extra;
      suggestion.d1 = record.d1;
      suggestion.d2 = record.d2;
      suggestion.shown = ShowBars(record);
      suggestion.bars = suggestion.shown.count;
      suggestion.required = record.As;
      suggestion.provided = suggestion.shown.provided;
      suggestion.excess = suggestion.provided - record.As;
      suggestion.weight = suggestion.shown.weight;
      result.pairs.push_back(suggestion);
    }
  }
  if (!any_completed) {
    result.status = SuggestionStatus::kCannotDesign;
    return result;
  }
  std::vector<BarSuggestion>& pairs = result.pairs;
  std::sort(pairs.begin(), pairs.end(), [](const BarSuggestion& a, const BarSuggestion& b) {
    return std::tuple(AreaKey(a.provided), a.bars, a.list1, a.list2) <
           std::tuple(AreaKey(b.provided), b.bars, b.list1, b.list2);
  });
  // The main bars alone are one arrangement whatever List2 holds: keep the first of them,
  // which the sort put at the lowest List2 index.
  const auto same_bars_alone = [](const BarSuggestion& a, const BarSuggestion& b) {
    return !a.reinforcing_needed() && !b.reinforcing_needed() && a.d1 == b.d1;
  };
  std::vector<BarSuggestion> distinct;
  for (const BarSuggestion& pair : pairs) {
    const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const BarSuggestion& kept) {
      return same_bars_alone(kept, pair);
    });
    if (!seen) distinct.push_back(pair);
  }
  pairs = std::move(distinct);
  for (BarSuggestion& pair : pairs) pair.within_rule = rule.Allows(pair);
  result.status =
      result.lightest() == nullptr ? SuggestionStatus::kNoPairSuits : SuggestionStatus::kSuits;
  // Told whether or not a pair suits: a section check can fail with every pair even where
  // the bars of one suit.
  for (std::size_t i = 0; i < std::size(kPairChecks); ++i) {
    if (failing_with_all[i]) result.failing_with_every_pair.push_back(kPairChecks[i]);
  }
  return result;
}

std::vector<BarSuggestion> SuggestBars(const JoistFields& base, const NumberFormat& format) {
  return SuggestBarPairs(base, format).pairs;
}

}  // namespace zelvar
