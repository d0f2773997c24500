// The print dialog, the print preview and the span chart: the only code of the windows that calls
// Qt Print Support and Qt Charts.

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "calc/version.h"
#include "gui/output_parts/output_parts.h"

#if ZELVAR_XLSX
#include "workbook/floor_workbook.h"
#endif

#if ZELVAR_CHARTS
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#endif

namespace zelvar::output_parts {
namespace {

bool Print(QWidget* parent, const QString& title, const QPageLayout& pages,
           const std::function<void(QPagedPaintDevice&)>& paint, QString* pdf_file) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(pages);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(title);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    *pdf_file = printer.outputFileName();
    return true;
  }
  // The pages keep their own paper and orientation whatever the dialog was left at.
  printer.setPageLayout(pages);
  paint(printer);
  return true;
}

bool Preview(QWidget* parent, const QString& title, const QPageLayout& pages,
             const std::function<void(QPagedPaintDevice&)>& paint, QString* pdf_file) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(pages);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("PrintPreview"));
  dialog.setWindowTitle(title);
  bool printed = false;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* on) {
    // The preview draws with the printer's file name empty; a name there means
    // the user printed into a file, which is saved as every PDF is, never by
    // the printer over whatever is at the name.
    if (on->outputFormat() == QPrinter::PdfFormat && !on->outputFileName().isEmpty()) {
      *pdf_file = on->outputFileName();
      on->setOutputFileName(QString());
      printed = true;
      return;
    }
    paint(*on);
  });
  // The print button of the preview ends the dialog accepted once it has printed.
  if (dialog.exec() == QDialog::Accepted) printed = true;
  return printed;
}

#if ZELVAR_CHARTS

QCategoryAxis* Axis(const ChartAxis& from) {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  for (const auto& [label, value] : from.ticks) axis->append(label, value);
  axis->setRange(from.low, from.high);
  axis->setTitleText(from.title);
  axis->setTitleFont(from.title_font);
  axis->setLabelsFont(from.label_font);
  axis->setGridLineVisible(true);
  return axis;
}

QChart* MakeChart(const SpanChartPlot& plot) {
  auto* chart = new QChart;
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(plot.legend_font);

  const double top = plot.area.high;
  bool named = false;
  for (const auto& [left, right] : plot.failing) {
    auto* upper = new QLineSeries;
    upper->append(left, top);
    upper->append(right, top);
    auto* band = new QAreaSeries(upper);
    upper->setParent(band);
    band->setName(plot.failing_name);
    band->setColor(plot.failing_colour);
    band->setBorderColor(plot.failing_colour);
    chart->addSeries(band);
    if (named) {
      for (QLegendMarker* marker : chart->legend()->markers(band)) marker->setVisible(false);
    }
    named = true;
  }
  for (const ChartLine& line : plot.lines) {
    auto* series = new QLineSeries;
    series->setName(line.name);
    QPen pen(line.colour);
    pen.setWidthF(2);
    pen.setStyle(line.style);
    series->setPen(pen);
    series->append(line.points);
    chart->addSeries(series);
  }

  QCategoryAxis* x = Axis(plot.span);
  QCategoryAxis* y = Axis(plot.area);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  return chart;
}

QWidget* NewChartView(QWidget* parent) {
  auto* view = new QChartView(parent);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

void ShowChart(QWidget* view, const SpanChartPlot& plot) {
  auto* chart_view = qobject_cast<QChartView*>(view);
  if (chart_view == nullptr) return;
  QChart* old = chart_view->chart();
  chart_view->setChart(MakeChart(plot));
  delete old;
}

QImage ChartImage(const SpanChartPlot& plot, QSize size, double scale) {
  // Drawn by a view that is never shown: the chart lays out its legend and axes only once
  // its scene has handled the layout requests posted by the resize.
  QChartView view(MakeChart(plot));
  view.setRenderHint(QPainter::Antialiasing);
  view.setFrameShape(QFrame::NoFrame);
  view.resize(size);
  view.chart()->resize(size);
  QCoreApplication::sendPostedEvents();
  view.chart()->layout()->activate();
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  view.scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), view.chart()->geometry());
  painter.end();
  return image;
}

#else

QWidget* NewChartView(QWidget*) { return nullptr; }
void ShowChart(QWidget*, const SpanChartPlot&) {}
QImage ChartImage(const SpanChartPlot&, QSize, double) { return {}; }

#endif

#if ZELVAR_XLSX
std::string WriteFloorWorkbook(const std::string& path, const TableView& joists,
                               const TableView& ties, const NumberFormat& format) {
  return WriteWorkbook(path, {{kJoistSheetName, &joists}, {kTieSheetName, &ties}}, format);
}
constexpr auto kWriteWorkbook = WriteFloorWorkbook;
#else
constexpr std::string (*kWriteWorkbook)(const std::string&, const TableView&, const TableView&,
                                        const NumberFormat&) = nullptr;
#endif

constexpr Parts kParts = {kVersion,     kPartsLayout, Print,      Preview,
                          NewChartView, ShowChart,    ChartImage, kWriteWorkbook};

}  // namespace
}  // namespace zelvar::output_parts

extern "C" Q_DECL_EXPORT const zelvar::output_parts::Parts* zelvar_output_parts() {
  return &zelvar::output_parts::kParts;
}
