// The print dialog, the print preview and the span chart: the only code of the windows that calls
// Qt Print Support and QCustomPlot.

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "calc/version.h"
#include "gui/output_parts/output_parts.h"
#include "gui/output_parts/picture_text.h"
#if ZELVAR_DXF
#include "drawing/dxf_file.h"
#endif

#if ZELVAR_XLSX
#include "workbook/floor_workbook.h"
#endif

#if ZELVAR_CHARTS
#include <qcustomplot.h>

#include <QPicture>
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

// An axis of `plot` with the ticks, range, title and fonts of `from`.
void SetAxis(QCPAxis& axis, const ChartAxis& from, QString (*shown)(const QString&)) {
  auto ticker = QSharedPointer<QCPAxisTickerText>::create();
  for (const auto& [label, value] : from.ticks) ticker->addTick(value, label);
  ticker->setSubTickCount(0);
  axis.setTicker(ticker);
  axis.setRange(from.low, from.high);
  axis.setLabel(shown(from.title));
  axis.setLabelFont(from.title_font);
  axis.setTickLabelFont(from.label_font);
  axis.grid()->setVisible(true);
}

// `text` as the chart draws it on screen.
QString AsGiven(const QString& text) { return text; }

// The chart of `plot` drawn by `chart`, replacing whatever it drew before; every text goes
// through `shown`.
void Fill(QCustomPlot& chart, const SpanChartPlot& plot, QString (*shown)(const QString&)) {
  chart.clearGraphs();
  chart.setBackground(Qt::white);

  // The failing spans first, under the lines: each a band filled from the span axis up to
  // the top of the area axis; the legend names the first band only.
  const double top = plot.area.high;
  bool named = false;
  for (const auto& [left, right] : plot.failing) {
    QCPGraph* band = chart.addGraph();
    band->setData(QVector<double>{left, right}, QVector<double>{top, top}, true);
    band->setPen(QPen(plot.failing_colour));
    band->setBrush(plot.failing_colour);
    band->setName(shown(plot.failing_name));
    if (named) band->removeFromLegend();
    named = true;
  }
  for (const ChartLine& line : plot.lines) {
    QCPGraph* graph = chart.addGraph();
    QVector<double> spans, areas;
    for (const QPointF& point : line.points) {
      spans << point.x();
      areas << point.y();
    }
    graph->setData(spans, areas, true);
    QPen pen(line.colour);
    pen.setWidthF(2);
    pen.setStyle(line.style);
    graph->setPen(pen);
    graph->setName(shown(line.name));
  }

  SetAxis(*chart.xAxis, plot.span, shown);
  SetAxis(*chart.yAxis, plot.area, shown);

  // The legend in a row of its own under the axes, its entries side by side.
  chart.legend->setVisible(true);
  chart.legend->setFont(plot.legend_font);
  chart.legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
  chart.legend->setBorderPen(Qt::NoPen);
  if (chart.plotLayout()->rowCount() == 1) {
    chart.plotLayout()->addElement(1, 0, chart.legend);
    chart.plotLayout()->setRowStretchFactor(1, 0.001);
  }
}

QWidget* NewChartView(QWidget* parent) {
  auto* chart = new QCustomPlot(parent);
  chart->setAntialiasedElements(QCP::aeAll);
  return chart;
}

void ShowChart(QWidget* view, const SpanChartPlot& plot) {
  auto* chart = qobject_cast<QCustomPlot*>(view);
  if (chart == nullptr) return;
  Fill(*chart, plot, AsGiven);
  chart->replot();
}

void PaintChart(QPainter& painter, const QRectF& rect, const SpanChartPlot& plot) {
  // Drawn by a chart that is never shown, as a picture of lines, fills and texts, so that on
  // a PDF page the chart stays vector and its texts stay text.
  QCustomPlot chart;
  chart.setAntialiasedElements(QCP::aeAll);
  Fill(chart, plot, TextForPicture);
  const QSize size = rect.size().toSize();
  chart.resize(size);
  QPicture picture;
  QCPPainter recorder(&picture);
  recorder.setMode(QCPPainter::pmVectorized);
  chart.toPainter(&recorder, size.width(), size.height());
  recorder.end();
  // A picture plays itself back scaled from its own resolution to the device's; the
  // painter here is scaled to the device already.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(rect.topLeft());
  painter.scale(double(picture.logicalDpiX()) / painter.device()->logicalDpiX(),
                double(picture.logicalDpiY()) / painter.device()->logicalDpiY());
  painter.drawPicture(0, 0, picture);
  painter.restore();
}

#else

QWidget* NewChartView(QWidget*) { return nullptr; }
void ShowChart(QWidget*, const SpanChartPlot&) {}
void PaintChart(QPainter&, const QRectF&, const SpanChartPlot&) {}

#endif

#if ZELVAR_XLSX
constexpr auto kWriteWorkbook = WriteFloorWorkbook;
std::string WriteSheets(const std::string& path,
                        const std::vector<std::pair<std::string, const TableView*>>& sheets,
                        const NumberFormat& format) {
  std::vector<WorkbookSheet> workbook;
  for (const auto& [name, table] : sheets) workbook.push_back({name, table});
  return WriteWorkbook(path, workbook, format);
}
constexpr auto kWriteSheets = WriteSheets;
#else
constexpr std::string (*kWriteSheets)(const std::string&,
                                      const std::vector<std::pair<std::string, const TableView*>>&,
                                      const NumberFormat&) = nullptr;
constexpr std::string (*kWriteWorkbook)(const std::string&, const Project&,
                                        const std::vector<ScheduleRow>&,
                                        const NumberFormat&) = nullptr;
#endif

#if ZELVAR_DXF
constexpr auto kDxfText = drawing::DxfText;
#else
constexpr std::string (*kDxfText)(const drawing::DrawingSet&) = nullptr;
#endif

constexpr Parts kParts = {kVersion,  kPartsLayout, Print,          Preview,  NewChartView,
                          ShowChart, PaintChart,   kWriteWorkbook, kDxfText, kWriteSheets};

}  // namespace
}  // namespace zelvar::output_parts

extern "C" Q_DECL_EXPORT const zelvar::output_parts::Parts* zelvar_output_parts() {
  return &zelvar::output_parts::kParts;
}
