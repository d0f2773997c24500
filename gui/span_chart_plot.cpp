#include "gui/span_chart_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/design_view.h"
#include "calc/figure_text.h"
#include "gui/documents/report_html.h"
#include "gui/forms/form.h"

namespace zelvar {
namespace {

// The legend's name of the shaded failing spans.
constexpr char kFailing[] = "دهانه رد شده";

// Ticks at a round step (1, 2 or 5 times a power of ten) that gives about six of them.
double TickStep(double range) {
  if (!(range > 0)) return 1;
  const double rough = range / 6;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

// An axis over [low, high] whose labels calc writes, in the user's decimal separator.
ChartAxis FigureAxis(double low, double high, const QString& title, const NumberFormat& format) {
  ChartAxis axis;
  const double step = TickStep(high - low);
  const double first = std::ceil(low / step - 1e-9) * step;
  for (double tick = first; tick <= high + step * 1e-9; tick += step) {
    // A tick is rounded to the step's digits, so 0.1 + 0.2 prints as 0.3.
    const double shown = std::round(tick / step) * step;
    axis.ticks.append({html::Utf8(FormatFigure(shown, format)), shown});
  }
  axis.low = low;
  axis.high = high;
  axis.title = title;
  axis.title_font = forms::MakeFont({9});
  axis.label_font = forms::MakeFont({8, false});
  return axis;
}

}  // namespace

SpanChartPlot PlotSpanChart(const std::vector<SpanRow>& rows, const NumberFormat& format) {
  SpanChartPlot plot;
  plot.legend_font = forms::MakeFont({8.25, false});

  // calc's series, in its order (required, least, most, provided), drawn as they are.
  const SpanChartView chart = ViewSpanChart(rows, format);
  const ChartLine styles[] = {
      {{}, QColor(0x00, 0x40, 0xC0), Qt::SolidLine, {}},
      {{}, QColor(0x60, 0x60, 0x60), Qt::DashLine, {}},
      {{}, QColor(0xC0, 0x00, 0x00), Qt::DashLine, {}},
      {{}, QColor(0x00, 0x90, 0x00), Qt::SolidLine, {}},
  };
  double top = 0;
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const ChartSeries& series = chart.series[i];
    ChartLine line = i < std::size(styles) ? styles[i] : ChartLine{};
    line.name = html::Utf8(series.name);
    for (std::size_t point = 0; point < series.values.size(); ++point) {
      line.points.append({series.spans[point], series.values[point]});
      top = std::max(top, series.values[point]);
    }
    plot.lines.push_back(std::move(line));
  }
  const auto fails = [&](const SpanRow& row) {
    return std::find(chart.failing_spans.begin(), chart.failing_spans.end(), row.span) !=
           chart.failing_spans.end();
  };
  top = top > 0 ? top * 1.1 : 1;
  const double first = rows.empty() ? 0 : rows.front().span;
  const double last = rows.empty() ? 1 : rows.back().span;
  const double half = rows.size() > 1 ? (rows[1].span - rows[0].span) / 2 : 0.125;

  plot.failing_name = QString::fromUtf8(kFailing);
  plot.failing_colour = QColor(0xFF, 0xC0, 0xC0, 0xA0);
  for (std::size_t i = 0; i < rows.size();) {
    if (!fails(rows[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end + 1 < rows.size() && fails(rows[end + 1])) ++end;
    plot.failing.append({rows[i].span - half, rows[end].span + half});
    i = end + 1;
  }

  plot.span = FigureAxis(first - half, last + half, html::Utf8(chart.span_title), format);
  plot.area = FigureAxis(0, top, html::Utf8(chart.area_title), format);
  return plot;
}

}  // namespace zelvar
