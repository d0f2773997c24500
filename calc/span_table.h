#pragma once

// The span table: one full joist design per span, for an engineer laying out a whole floor,
// with everything but the span (loads, materials, block, spacing, slab and both bars) as a
// given field set holds it.

#include <cstddef>
#include <optional>
#include <vector>

#include "bar_suggestions.h"
#include "joist_design.h"
#include "joist_fields.h"
#include "run_outcome.h"

namespace zelvar {

// A table holds at most this many spans, in every front end.
inline constexpr std::size_t kMaxSpanRows = 1000;

// The spans a table covers unless it is asked for others, m: from 3 to 7.5 by 0.25, the
// window's starting texts and zelvar-cli's defaults.
inline constexpr double kSpanTableFrom = 3;
inline constexpr double kSpanTableTo = 7.5;
inline constexpr double kSpanTableStep = 0.25;

// Which bars each span of the table is designed with.
enum class SpanTableMode {
  kChosenBars,  // the bars chosen in the main window (List1 and List2 of the base)
  kBestBars,    // the lightest pair of List1 x List2 that suits the span, as SuggestBars
                // ranks them; where none suits, the base's bars, and the reason
};

struct SpanRow {
  double span = 0;      // m, from + i x step
  RunOutcome outcome;   // how the design of this span ended
  JoistFields fields;   // the field set after the run, its Text5 = FormatDouble(span)
  DesignRecord record;  // every quantity and check of the run
  // kBestBars only: whether a pair suits the span (kSuits: `fields` holds the lightest), and
  // the checks that fail with every pair (BarSuggestions::failing_with_every_pair).
  SpanTableMode mode = SpanTableMode::kChosenBars;
  SuggestionStatus suggestion = SuggestionStatus::kSuits;
  std::vector<CheckId> failing_with_every_pair;
};

// The number of spans from `from_m` to `to_m` by `step_m`: from + i x step for i = 0, 1, ...
// while it is at most to + step x 1e-9 (so 3 to 7.5 by 0.25 has 19 spans, 7.5 included, and
// 0 to 0.3 by 0.1 has 4 although 3 x 0.1 is a little above 0.3). 0 when `to_m` is below
// `from_m`. No value (a table that cannot be made) when a bound or the step is not finite,
// the step is not above 0, or there would be more than kMaxSpanRows spans.
std::optional<std::size_t> SpanRowCount(double from_m, double to_m, double step_m);

// The span from + i x step designed as the i-th row of a span table of `base` (below), for
// any i: a walk along the spans past a table's last row designs them exactly as a longer
// table would.
SpanRow DesignSpan(const JoistFields& base, const NumberFormat& format, double from_m,
                   double step_m, std::size_t i, SpanTableMode mode = SpanTableMode::kChosenBars,
                   const PairRule& rule = EveryPair());

// One DesignRun per span on a copy of `base` whose Text5 is FormatDouble(span) in `format`;
// each span is from + i x step, never a running sum, so no error builds up along the table.
// Empty when SpanRowCount has no value or is 0. `base` itself is not changed.
// kBestBars designs every pair of the lists at each span (SuggestBarPairs) and keeps the run
// of the lightest that suits; where none suits, the run with the base's bars (T6 / T6 when
// the base has none chosen), with the reason.
// The lightest pair is the lightest `rule` allows; where pairs suit but none within it, the
// row is told as no pair suiting.
//   defaults, T10 / T8, 5.8 to 5.8 by 1 -> one row, Text9 "4.54160233277327"
//   the same, kBestBars -> one row with List1 T14, List2 T14: "2T14 + 1T14"
std::vector<SpanRow> SpanTable(const JoistFields& base, const NumberFormat& format, double from_m,
                               double to_m, double step_m,
                               SpanTableMode mode = SpanTableMode::kChosenBars,
                               const PairRule& rule = EveryPair());

}  // namespace zelvar
