#pragma once

// The chart of a span table: against the span, the steel area the design requires (As, as
// Text9 shows it), its lower and upper limits (Asmin, Asmax) and the area the shown bars give
// (the chosen bars, or in the best-bars mode each span's lightest suiting pair), with the
// spans that fail shaded. Persian axis titles; the tick labels are written by calc's
// FormatFigure in the user's decimal separator.

#include <QImage>
#include <QSize>
#include <vector>

#include "calc/number_text.h"
#include "calc/span_table.h"

class QChart;

namespace zelvar {

// A new chart of `rows` (empty rows give an empty chart with its axes), for a QChartView or
// to render. The caller owns it.
QChart* MakeSpanChart(const std::vector<SpanRow>& rows, const NumberFormat& format);

// The chart of `rows` drawn on a white image of `size` logical pixels at `scale` device
// pixels each, for a printed page.
QImage SpanChartImage(const std::vector<SpanRow>& rows, const NumberFormat& format, QSize size,
                      double scale = 3);

}  // namespace zelvar
