#include "bar_suggestions.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "joist_design.h"

namespace zelvar {
namespace {

// Provided areas compare in millionths of a cm2, so two arrangements that differ only in
// the last bits of their sums (2T12 + 1T18 and 2T16 + 1T10) count as equal.
long long AreaKey(double area) { return std::llround(area * 1e6); }

}  // namespace

std::vector<BarSuggestion> SuggestBars(const JoistFields& base, const NumberFormat& format) {
  std::vector<BarSuggestion> suggestions;
  for (Whole main = 0; IsListIndex(BarList::kList1, main); ++main) {
    for (Whole extra = 0; IsListIndex(BarList::kList2, extra); ++extra) {
      JoistFields fields = base;
      fields.List1 = main;
      fields.List2 = extra;
      DesignRecord record;
      if (!DesignRun(fields, format, &record).completed()) continue;
      const Check* bar_choice = record.find(CheckId::kBarChoice);
      const Check* upper_steel = record.find(CheckId::kUpperSteel);
      if (bar_choice == nullptr || !bar_choice->passed) continue;
      if (upper_steel == nullptr || !upper_steel->passed) continue;

      BarSuggestion suggestion;
      suggestion.list1 = main;
      suggestion.list2 = extra;
      suggestion.d1 = record.d1;
      suggestion.d2 = record.d2;
      suggestion.bars = std::floor(record.N);
      suggestion.required = record.As;
      suggestion.provided = record.ProvidedArea();
      suggestion.excess = suggestion.provided - record.As;
      suggestion.weight = kSteelKgPerCm2Metre * suggestion.provided;
      suggestions.push_back(suggestion);
    }
  }
  std::sort(suggestions.begin(), suggestions.end(),
            [](const BarSuggestion& a, const BarSuggestion& b) {
              return std::tuple(AreaKey(a.provided), a.bars, a.list1, a.list2) <
                     std::tuple(AreaKey(b.provided), b.bars, b.list1, b.list2);
            });
  return suggestions;
}

}  // namespace zelvar
