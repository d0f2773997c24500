#include "span_table.h"

#include <cmath>

namespace zelvar {
namespace {

double SpanAt(double from_m, double step_m, std::size_t i) {
  return from_m + static_cast<double>(i) * step_m;
}

}  // namespace

std::optional<std::size_t> SpanRowCount(double from_m, double to_m, double step_m) {
  if (!std::isfinite(from_m) || !std::isfinite(to_m) || !std::isfinite(step_m)) return {};
  if (!(step_m > 0)) return {};
  // The last span may sit a rounding error above `to_m`.
  const double last = to_m + step_m * 1e-9;
  if (!(from_m <= last)) return std::size_t{0};
  const double estimate = std::floor((last - from_m) / step_m);
  if (!(estimate < static_cast<double>(kMaxSpanRows) + 1)) return {};
  // The quotient itself may round either way; settle the count on the spans as computed.
  auto count = static_cast<std::size_t>(estimate) + 1;
  // A step lost in the rounding of a huge span never moves the span on: stop at the limit.
  while (count <= kMaxSpanRows && SpanAt(from_m, step_m, count) <= last) ++count;
  while (count > 1 && SpanAt(from_m, step_m, count - 1) > last) --count;
  if (count > kMaxSpanRows) return {};
  return count;
}

SpanRow DesignSpan(const JoistFields& base, const NumberFormat& format, double from_m,
                   double step_m, std::size_t i, SpanTableMode mode, const PairRule& rule) {
  SpanRow row;
  row.span = SpanAt(from_m, step_m, i);
  row.fields = base;
  row.fields.Text5 = FormatDouble(row.span, format);
  row.mode = mode;
  if (mode == SpanTableMode::kBestBars) {
    BarSuggestions pairs = SuggestBarPairs(row.fields, format, rule);
    row.suggestion = pairs.status;
    row.failing_with_every_pair = std::move(pairs.failing_with_every_pair);
    if (const BarSuggestion* lightest = pairs.lightest()) {
      row.fields.List1 = lightest->list1;
      row.fields.List2 = lightest->list2;
    } else {
      if (!IsListIndex(BarList::kList1, row.fields.List1)) row.fields.List1 = 0;
      if (!IsListIndex(BarList::kList2, row.fields.List2)) row.fields.List2 = 0;
    }
  }
  row.outcome = DesignRun(row.fields, format, &row.record);
  return row;
}

std::vector<SpanRow> SpanTable(const JoistFields& base, const NumberFormat& format, double from_m,
                               double to_m, double step_m, SpanTableMode mode,
                               const PairRule& rule) {
  std::vector<SpanRow> rows;
  const std::optional<std::size_t> count = SpanRowCount(from_m, to_m, step_m);
  if (!count) return rows;
  rows.reserve(*count);
  for (std::size_t i = 0; i < *count; ++i) {
    rows.push_back(DesignSpan(base, format, from_m, step_m, i, mode, rule));
  }
  return rows;
}

}  // namespace zelvar
