#pragma once

// The parts of the windows that need Qt Print Support, QCustomPlot, libxlsxwriter or the DXF
// writer: the print dialog, the print preview, the span table's chart and the floor's workbook. On
// Linux they live in a module of their own that the program opens the first time one of them is
// used, so that starting the program maps none of these libraries. A build that links them in (the
// Windows build) finds them at once.

#include <QImage>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/design_view.h"
#include "calc/number_text.h"
#include "gui/span_chart_plot.h"
#include "project/floor_project.h"
#include "project/floor_schedule.h"

namespace zelvar::drawing {
struct DrawingSet;
}

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QWidget;

namespace zelvar::output_parts {

struct Parts {
  // The program's version and this table's layout, which the loader checks: a module of
  // another build is refused, never called.
  const char* version;
  int layout;

  // The print dialog titled `title` over `parent`, offered pages of `pages`; when the user
  // accepts, `paint` draws on the printer, set to `pages`. False when the user cancels. When
  // the user chose to print into a PDF file, nothing is drawn: the file's name is put in
  // `*pdf_file`, for the caller to save the pages there as every document is saved (the
  // printer would write over whatever is at the name, a named pipe or a device included).
  bool (*print)(QWidget* parent, const QString& title, const QPageLayout& pages,
                const std::function<void(QPagedPaintDevice&)>& paint, QString* pdf_file);

  // The print preview titled `title` over `parent`: `paint` draws the pages, set to `pages`,
  // for the preview and again on the printer when the user prints from it. True when the
  // user printed. A print into a PDF file is not drawn, its name put in `*pdf_file`, as
  // `print` does.
  bool (*preview)(QWidget* parent, const QString& title, const QPageLayout& pages,
                  const std::function<void(QPagedPaintDevice&)>& paint, QString* pdf_file);

  // A chart view (a QCustomPlot) on `parent`; null in a build without the chart.
  QWidget* (*new_chart_view)(QWidget* parent);
  // The chart of `view` replaced by one of `plot`.
  void (*show_chart)(QWidget* view, const SpanChartPlot& plot);
  // The chart of `plot` drawn by `painter` into `rect` (logical pixels) on white, as lines,
  // fills and texts (vector on a PDF page, its legend searchable); nothing in a build without
  // the chart.
  void (*paint_chart)(QPainter& painter, const QRectF& rect, const SpanChartPlot& plot);

  // The floor's workbook (.xlsx) of `project`, whose schedule is `rows`: its joist types, its
  // ties and its quantities (WriteFloorWorkbook), written at `path` (a new file of the
  // caller's own: libxlsxwriter writes to a name); "" when written, otherwise why not, in
  // Persian. Null in a build without the workbook.
  std::string (*write_workbook)(const std::string& path, const Project& project,
                                const std::vector<ScheduleRow>& rows, const NumberFormat& format);

  // The DXF file's text of the drawing set `set`. Null in a build without the DXF writer.
  std::string (*dxf_text)(const drawing::DrawingSet& set);

  // A workbook of `sheets` (each a tab name and its table) written at `path`, as
  // write_workbook writes one; "" when written. Null in a build without the workbook.
  std::string (*write_sheets)(const std::string& path,
                              const std::vector<std::pair<std::string, const TableView*>>& sheets,
                              const NumberFormat& format);
};

// The layout of Parts above; changed whenever Parts changes.
inline constexpr int kPartsLayout = 9;

// The parts, opened on the first call and kept; null when they cannot be opened, with
// `error` (when given) saying why, in Persian, with the module's path.
const Parts* LoadParts(QString* error = nullptr);

}  // namespace zelvar::output_parts

// The module's one entry point.
extern "C" const zelvar::output_parts::Parts* zelvar_output_parts();
