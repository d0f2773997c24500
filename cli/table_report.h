#pragma once

// The span table on the command line: the rows calc/ makes of it (ViewSpanTable), as CSV or
// as aligned text.
//
// Columns: the span (m) and As (cm2), the arrangement "2T10 + 6T8", the checks that failed
// by name, the shear check, bar C ("T12") and bar E ("T10"), and how the run ended ("ok",
// "input-error Text1", "arithmetic-error step 9", "missing-diameter List2"). Cells of steps
// a run did not reach are empty. With the best bars, each span is designed with the lightest
// pair that suits it, or says which checks fail with every pair.

#include <string>
#include <vector>

#include "calc/selection_chart.h"
#include "calc/span_table.h"

namespace zelvar::cli {

// UTF-8 CSV (RFC 4180, CRLF): the header row of the column titles, then one line per span,
// every figure in full in the regional format.
std::string SpanTableCsv(const std::vector<SpanRow>& rows, const NumberFormat& format);

// The inputs of `base` (all but the span, and the bars when the table chooses them) and the
// table in aligned columns, figures to 4 significant digits, then one status line: "ok"
// when every span completed.
// `doubled`: the inputs are one joist's of a doubled rib, said under the heading.
std::string SpanTableText(const JoistFields& base, const std::vector<SpanRow>& rows,
                          const NumberFormat& format, SpanTableMode mode, bool doubled = false);

// The selection chart: the inputs of `base` (but the span, the block and the bars), then one
// line per span with, under each block height, the lightest pair that suits and its weight
// per metre, or "—" with the checks that fail with every pair; then, when `largest` is not
// null, the largest span of each standard joist and why the next step fails; then one status
// line.
std::string SelectionChartText(const JoistFields& base, const SelectionChart& chart,
                               const std::vector<LargestSpan>* largest, const NumberFormat& format);

// The chart as SelectionChartCsv writes it.
std::string SelectionChartCsvText(const SelectionChart& chart, const NumberFormat& format);

}  // namespace zelvar::cli
