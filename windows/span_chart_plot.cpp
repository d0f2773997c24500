/*
 * Works out the span chart as plain data, with no chart object and no drawing: four lines of
 * points, the ranges of failing spans, and two axes with their tick labels. PlotSpanChart first
 * collects the points of completed runs and the tallest value, then merges neighbouring failures
 * into ranges, and last derives the axes from the span limits and that value. Everything is
 * returned by value in one SpanChartPlot.
 */
#include "windows/span_chart_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/design_view.h"
#include "calc/figure_text.h"
#include "windows/report_html.h"
#include "windows/toolkit/form.h"

namespace zelvar {
namespace {

// The chart's own words: the names of its lines and its vertical axis.
constexpr char kRequired[] = "As لازم";
constexpr char kLeast[] = "Asmin";
constexpr char kMost[] = "Asmax";
constexpr char kProvided[] = "As تامين شده";
constexpr char kFailing[] = "دهانه رد شده";
constexpr char kAreaAxis[] = "سطح مقطع (cm2)";

// Ticks at a round step (1, 2 or 5 times a power of ten) that gives about six of them.
double TickStep(double range) {
  if (!(range > 0)) return 1;
  const double rough = range / 6;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  // Reached when rough is over five times power: a range of 42 gives rough 7 and power 1, so the
  // step is 10.
  return 10 * power;
}

// An axis over [low, high] whose labels calc writes, in the user's decimal separator.
ChartAxis FigureAxis(double low, double high, const QString& title, const NumberFormat& format) {
  ChartAxis axis;
  const double step = TickStep(high - low);
  const double first = std::ceil(low / step - 1e-9) * step;
  // The slack on the upper bound keeps a last tick that repeated addition has pushed slightly past
  // high. From 0 to 11 the step is 2, giving ticks 0 to 10.
  for (double tick = first; tick <= high + step * 1e-9; tick += step) {
    // A tick is rounded to the step's digits, so 0.1 + 0.2 prints as 0.3.
    const double shown = std::round(tick / step) * step;
    axis.ticks.append({html::Utf8(FormatFigure(shown, format)), shown});
  }
  axis.low = low;
  axis.high = high;
  axis.title = title;
  axis.title_font = toolkit::MakeFont({9});
  axis.label_font = toolkit::MakeFont({8, false});
  return axis;
}

// The values are matched to ChartLine's fields by position, so reordering those fields would break
// this. The points start empty.
ChartLine Line(const char* name, QColor colour, Qt::PenStyle style = Qt::SolidLine) {
  return {QString::fromUtf8(name), colour, style, {}};
}

bool Fails(const SpanRow& row) {
  if (!row.outcome.completed()) return true;
  // In best-bars mode a span without a suiting pair fails before its checks are looked at.
  if (row.mode == SpanTableMode::kBestBars && row.suggestion != SuggestionStatus::kSuits) {
    return true;
  }
  for (const Check& check : row.record.checks) {
    if (!check.passed && check.id != CheckId::kLowerSteel) return true;
  }
  return false;
}

}  // namespace

SpanChartPlot PlotSpanChart(const std::vector<SpanRow>& rows, const NumberFormat& format) {
  SpanChartPlot plot;
  plot.legend_font = toolkit::MakeFont({8.25, false});

  ChartLine required = Line(kRequired, QColor(0x00, 0x40, 0xC0));
  ChartLine least = Line(kLeast, QColor(0x60, 0x60, 0x60), Qt::DashLine);
  ChartLine most = Line(kMost, QColor(0xC0, 0x00, 0x00), Qt::DashLine);
  ChartLine provided = Line(kProvided, QColor(0x00, 0x90, 0x00));
  double top = 0;
  for (const SpanRow& row : rows) {
    if (!row.outcome.completed()) continue;
    const DesignRecord& r = row.record;
    required.points.append({row.span, r.As});
    least.points.append({row.span, r.Asmin});
    most.points.append({row.span, r.Asmax});
    top = std::max({top, r.As, r.Asmin, r.Asmax});
    // Where no pair suits, the bars shown are no answer: their area is left out.
    if (row.mode == SpanTableMode::kChosenBars || row.suggestion == SuggestionStatus::kSuits) {
      provided.points.append({row.span, r.ProvidedArea()});
      top = std::max(top, r.ProvidedArea());
    }
  }
  // The fallback of 1 covers empty rows and rows where no run completed, so the area axis still
  // has a height.
  top = top > 0 ? top * 1.1 : 1;
  const double first = rows.empty() ? 0 : rows.front().span;
  const double last = rows.empty() ? 1 : rows.back().span;
  const double half = rows.size() > 1 ? (rows[1].span - rows[0].span) / 2 : 0.125;

  plot.failing_name = QString::fromUtf8(kFailing);
  plot.failing_colour = QColor(0xFF, 0xC0, 0xC0, 0xA0);
  for (std::size_t i = 0; i < rows.size();) {
    if (!Fails(rows[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end + 1 < rows.size() && Fails(rows[end + 1])) ++end;
    // Each range reaches half a step beyond its outer spans, so separate failures show as bands
    // with width. With spans 5, 5.5 and 6 where the last two fail, it is 5.25 to 6.25.
    plot.failing.append({rows[i].span - half, rows[end].span + half});
    i = end + 1;
  }
  // The lines are copied here, so points must be added before this, not after.
  plot.lines = {required, least, most, provided};

  const std::string span_title(ViewSpanTable({}, format).columns.front().title);
  plot.span = FigureAxis(first - half, last + half, html::Utf8(span_title), format);
  plot.area = FigureAxis(0, top, QString::fromUtf8(kAreaAxis), format);
  return plot;
}

}  // namespace zelvar
