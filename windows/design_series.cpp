/*
 * Both functions copy the base fields, change only the span or the two bar selections, and let
 * DesignRun fill in the copy. The span series keeps each run however it ended; the bar search
 * drops the unsuitable ones and sorts the rest.
 */
#include "windows/design_series.h"

#include <algorithm>
#include <cmath>

namespace zelvar {

std::vector<SeriesRun> DesignAtSpans(const JoistFields& base, const NumberFormat& format,
                                     float from, float to, float step) {
  std::vector<SeriesRun> runs;
  // Written as negations so that a NaN, which fails every comparison, also gives the empty series.
  if (!(from > 0) || !(step > 0) || !(from <= to)) return runs;
  const double steps = (static_cast<double>(to) - from) / step;
  // A step of 0.1 held as a float is slightly above 0.1, so 3 to 7.5 gives about 44.9999993 steps;
  // the tolerance lifts that to 45, hence 46 runs.
  const long count = static_cast<long>(std::floor(steps + 1e-4)) + 1;
  runs.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    SeriesRun run{base, {}, {}};
    // Computed from i rather than by repeated adding, so rounding errors do not build up along the
    // series.
    const float span = static_cast<float>(from + static_cast<double>(i) * step);
    run.fields.Text5 = FormatSingle(span, format);
    run.outcome = DesignRun(run.fields, format, &run.record);
    runs.push_back(std::move(run));
  }
  return runs;
}

std::vector<BarPair> SuitableBarPairs(const JoistFields& base, const NumberFormat& format) {
  std::vector<BarPair> pairs;
  const Whole mains = static_cast<Whole>(BarListItems(BarList::kList1).size());
  const Whole reinforcings = static_cast<Whole>(BarListItems(BarList::kList2).size());
  for (Whole main = 0; main < mains; ++main) {
    for (Whole reinforcing = 0; reinforcing < reinforcings; ++reinforcing) {
      BarPair pair;
      pair.main_index = main;
      pair.reinforcing_index = reinforcing;
      pair.run.fields = base;
      pair.run.fields.List1 = main;
      pair.run.fields.List2 = reinforcing;
      pair.run.outcome = DesignRun(pair.run.fields, format, &pair.run.record);
      if (!pair.run.outcome.completed()) continue;
      const DesignRecord& r = pair.run.record;
      const Check* bars = r.find(CheckId::kBarChoice);
      const Check* upper = r.find(CheckId::kUpperSteel);
      // A check missing from the record rules the pair out just as a failed one does.
      if (bars == nullptr || !bars->passed || upper == nullptr || !upper->passed) continue;
      pair.reinforcing_count = static_cast<int>(std::floor(r.N));
      pair.required = r.As;
      // Dividing by 400 joins the 4 of the circle's area with mm2 to cm2: d2 = 8 gives 0.5024 per
      // bar.
      pair.provided = r.A1 + pair.reinforcing_count * (3.14 * r.d2 * r.d2 / 400);
      pair.excess = pair.provided - pair.required;
      pairs.push_back(std::move(pair));
    }
  }
  // With no reinforcing bars, pairs sharing a main bar tie on every key; the stable sort keeps
  // them in List2 order.
  std::stable_sort(pairs.begin(), pairs.end(), [](const BarPair& a, const BarPair& b) {
    if (a.provided != b.provided) return a.provided < b.provided;
    if (a.reinforcing_count != b.reinforcing_count) {
      return a.reinforcing_count < b.reinforcing_count;
    }
    return a.main_index < b.main_index;
  });
  return pairs;
}

}  // namespace zelvar
