/*
 * Turns span-table rows into a Qt chart of steel area against span, and renders that chart to an
 * image without showing a window. MakeSpanChart makes one pass over the rows to fill four lines
 * and find the tallest value, a second to shade runs of failing spans, then builds both axes from
 * those results. Series go in before axes, because each series is attached to axes the chart
 * already holds. SpanChartImage wraps the same chart in a temporary view, forces its layout, then
 * paints it.
 */
#include "windows/span_chart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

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
  // Also catches NaN, which compares false, and keeps log10 below from seeing zero or a negative
  // number.
  if (!(range > 0)) return 1;
  // For a range of 1.25, rough is 0.208 and power 0.1; 0.1 and 0.2 are too small, so the step is
  // 0.5.
  const double rough = range / 6;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

// An axis over [low, high] whose labels calc writes, in the user's decimal separator.
QCategoryAxis* FigureAxis(double low, double high, const QString& title,
                          const NumberFormat& format) {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  const double step = TickStep(high - low);
  // The small tolerance keeps a first tick that rounding has put just past a multiple of the step.
  // With low 3.875 and step 0.5, 7.75 rounds up to 8 and the ticks start at 4.
  const double first = std::ceil(low / step - 1e-9) * step;
  for (double tick = first; tick <= high + step * 1e-9; tick += step) {
    // A tick is rounded to the step's digits, so 0.1 + 0.2 prints as 0.3.
    const double shown = std::round(tick / step) * step;
    axis->append(html::Utf8(FormatFigure(shown, format)), shown);
  }
  axis->setRange(low, high);
  axis->setTitleText(title);
  axis->setTitleFont(toolkit::MakeFont({9}));
  axis->setLabelsFont(toolkit::MakeFont({8, false}));
  axis->setGridLineVisible(true);
  return axis;
}

QLineSeries* Line(const char* name, QColor colour, Qt::PenStyle style = Qt::SolidLine) {
  auto* series = new QLineSeries;
  series->setName(name);
  QPen pen(colour);
  pen.setWidthF(2);
  pen.setStyle(style);
  series->setPen(pen);
  return series;
}

bool Fails(const SpanRow& row) {
  if (!row.outcome.completed()) return true;
  if (row.mode == SpanTableMode::kBestBars && row.suggestion != SuggestionStatus::kSuits) {
    return true;
  }
  for (const Check& check : row.record.checks) {
    // Too little steel for the lower limit does not fail a span; the sheet likewise marks that
    // check with a note instead of a rejection.
    if (!check.passed && check.id != CheckId::kLowerSteel) return true;
  }
  return false;
}

}  // namespace

QChart* MakeSpanChart(const std::vector<SpanRow>& rows, const NumberFormat& format) {
  auto* chart = new QChart;
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(toolkit::MakeFont({8.25, false}));

  QLineSeries* required = Line(kRequired, QColor(0x00, 0x40, 0xC0));
  QLineSeries* least = Line(kLeast, QColor(0x60, 0x60, 0x60), Qt::DashLine);
  QLineSeries* most = Line(kMost, QColor(0xC0, 0x00, 0x00), Qt::DashLine);
  QLineSeries* provided = Line(kProvided, QColor(0x00, 0x90, 0x00));
  double top = 0;
  for (const SpanRow& row : rows) {
    // An unfinished run adds no point, so the lines run straight between its neighbours; Fails
    // still shades the span.
    if (!row.outcome.completed()) continue;
    const DesignRecord& r = row.record;
    required->append(row.span, r.As);
    least->append(row.span, r.Asmin);
    most->append(row.span, r.Asmax);
    top = std::max({top, r.As, r.Asmin, r.Asmax});
    // Where no pair suits, the bars shown are no answer: their area is left out.
    if (row.mode == SpanTableMode::kChosenBars || row.suggestion == SuggestionStatus::kSuits) {
      provided->append(row.span, r.ProvidedArea());
      top = std::max(top, r.ProvidedArea());
    }
  }
  // A tenth of headroom above the highest point; with nothing plotted, 1 keeps the axis from
  // having zero height.
  top = top > 0 ? top * 1.1 : 1;
  const double first = rows.empty() ? 0 : rows.front().span;
  const double last = rows.empty() ? 1 : rows.back().span;
  // Half the gap between the first two rows, so the rows must be in ascending, evenly spaced
  // order. Spans 4, 4.25 and 4.5 give 0.125 and an axis from 3.875 to 4.625; a single row has no
  // gap and takes 0.125 as well.
  const double half = rows.size() > 1 ? (rows[1].span - rows[0].span) / 2 : 0.125;
  const double left = first - half;
  const double right = last + half;

  // The failing spans as bands, neighbours merged, under the lines.
  bool named = false;
  for (std::size_t i = 0; i < rows.size();) {
    if (!Fails(rows[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end + 1 < rows.size() && Fails(rows[end + 1])) ++end;
    auto* upper = new QLineSeries;
    upper->append(rows[i].span - half, top);
    upper->append(rows[end].span + half, top);
    auto* band = new QAreaSeries(upper);
    // An area series does not own its edge line, so the parent link is what deletes it with the
    // band.
    upper->setParent(band);
    band->setName(kFailing);
    band->setColor(QColor(0xFF, 0xC0, 0xC0, 0xA0));
    band->setBorderColor(QColor(0xFF, 0xC0, 0xC0, 0xA0));
    chart->addSeries(band);
    // Legend markers exist once the band is in the chart. Later bands hide theirs, so the legend
    // names failing spans once.
    if (named) {
      for (QLegendMarker* marker : chart->legend()->markers(band)) marker->setVisible(false);
    }
    named = true;
    i = end + 1;
  }
  for (QLineSeries* series : {required, least, most, provided}) chart->addSeries(series);

  // The title is copied because the empty table it comes from is a temporary that ends with this
  // statement.
  const std::string span_title(ViewSpanTable({}, format).columns.front().title);
  QCategoryAxis* x = FigureAxis(left, right, html::Utf8(span_title), format);
  QCategoryAxis* y = FigureAxis(0, top, kAreaAxis, format);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  return chart;
}

QImage SpanChartImage(const std::vector<SpanRow>& rows, const NumberFormat& format, QSize size,
                      double scale) {
  // Drawn by a view that is never shown: the chart lays out its legend and axes only once
  // its scene has handled the layout requests posted by the resize.
  QChartView view(MakeSpanChart(rows, format));
  view.setRenderHint(QPainter::Antialiasing);
  view.setFrameShape(QFrame::NoFrame);
  view.resize(size);
  view.chart()->resize(size);
  // With no receiver given, this delivers the pending events of every object in this thread, not
  // just the chart's.
  QCoreApplication::sendPostedEvents();
  view.chart()->layout()->activate();
  // A 400 by 300 size at scale 3 gives 1200 by 900 pixels; the device pixel ratio lets the painter
  // keep working in logical units.
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  view.scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), view.chart()->geometry());
  painter.end();
  return image;
}

}  // namespace zelvar
