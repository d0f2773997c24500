#pragma once

// The chart of a span table: against the span, the steel area the design requires (As, as
// Text9 shows it), its lower and upper limits (Asmin, Asmax) and the area the shown bars give
// (the chosen bars, or in the best-bars mode each span's lightest suiting pair), with the
// spans that fail shaded. Persian axis titles; the tick labels are written by calc's
// FormatFigure in the user's decimal separator.
//
// Everything the chart shows is laid down here, as plain figures and texts; the output
// parts (output_parts.h) only hand it to QCustomPlot, so that the program maps QCustomPlot
// when a chart is first drawn and not at its start.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <vector>

#include "calc/number_text.h"
#include "calc/span_table.h"

namespace zelvar {

struct ChartLine {
  QString name;
  QColor colour;
  Qt::PenStyle style = Qt::SolidLine;
  QList<QPointF> points;
};

struct ChartAxis {
  QString title;
  double low = 0;
  double high = 1;
  // Each tick's label and value, from the lowest.
  QList<QPair<QString, double>> ticks;
  QFont title_font;
  QFont label_font;
};

struct SpanChartPlot {
  // The failing spans as bands from `left` to `right` (neighbours merged), under the lines,
  // as high as the vertical axis; the legend names the first band only.
  QList<QPair<double, double>> failing;
  QString failing_name;
  QColor failing_colour;
  // As, Asmin, Asmax and the provided area, drawn in this order over the bands.
  std::vector<ChartLine> lines;
  ChartAxis span;
  ChartAxis area;
  QFont legend_font;
};

// The chart of `rows`; empty rows give an empty chart with its axes.
SpanChartPlot PlotSpanChart(const std::vector<SpanRow>& rows, const NumberFormat& format);

}  // namespace zelvar
