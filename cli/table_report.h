#pragma once

// The span table on the command line: one line per span, as CSV or as aligned text.
//
// Columns: the span (m) and As (cm2) as the boxes show them, the arrangement "2T10 + 6T8",
// the ids of the messages of the checks that failed ("M2 M5 M7 M8 M9"), the shear check
// ("pass" or "fail"), bar C ("T12") and bar E ("T10"), and how the run ended ("ok",
// "input-error Text1", "arithmetic-error step 9", "missing-diameter List2"). Cells of steps
// a run did not reach are empty.

#include <string>
#include <vector>

#include "calc/span_table.h"

namespace zelvar::cli {

// The cells of one row, in the order of the columns.
std::vector<std::string> SpanRowCells(const SpanRow& row);

// The header row.
std::vector<std::string> SpanTableHeader();

// UTF-8 CSV: the header row, then one line per span; a cell holding a comma, a quote or a
// line break is quoted, with its quotes doubled ("," is a valid decimal separator).
// Lines end in "\n".
std::string SpanTableCsv(const std::vector<SpanRow>& rows);

// The inputs of `base` (all but the span) and the table in aligned columns, then one status
// line: "ok" when every span completed.
std::string SpanTableText(const JoistFields& base, const std::vector<SpanRow>& rows,
                          const NumberFormat& format);

}  // namespace zelvar::cli
