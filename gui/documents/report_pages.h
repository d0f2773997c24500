#pragma once

// The printed pages of a document an engineer hands in (the calculation sheet, the span
// table, the floor report): a flow of blocks of right-to-left rich text laid out on A4 pages
// with margins, each block whole on one page (a table row, a check with its formulas, a
// heading kept with what follows it), a header line and "صفحه x از y" on every page.
//
// A block is drawn once, on the one page it stands on, so the PDF holds each text exactly
// once: nothing clipped, nothing hidden that search or copy would find. A table is written
// as one block per row, all with the same column widths, and its header row is drawn again
// at the top of every page the table runs onto.
//
//   ReportPages pages(QPageLayout::Portrait);
//   pages.Add("<h3>کنترل ها</h3>", ReportPages::Keep::kWithNext);
//   const int table = pages.StartTable(header_row_html);
//   for (...) pages.Add(row_html, ReportPages::Keep::kAlone, table);
//   const desktop::SaveOutcome saved = SavePdf(pages, "Zelvar 1.0.0 ...", path);

#include <QDate>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QUrl>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "drawing/drawing.h"
#include "gui/desktop/save_file.h"
#include "gui/documents/drawing_painter.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QWidget;
class QTextDocument;

namespace zelvar {

class ReportPages {
 public:
  enum class Keep {
    kAlone,     // may end a page
    kWithNext,  // a heading: moves to the next page with the block after it
  };

  explicit ReportPages(QPageLayout::Orientation orientation = QPageLayout::Portrait);

  // Appends a block of HTML (already escaped; a fragment, not a whole page). `table` is the
  // number StartTable gave for a row of that table, or -1.
  void Add(const QString& html, Keep keep = Keep::kAlone, int table = -1);

  // Starts a table whose header row (a whole one-row <table> fragment) is added now and
  // drawn again at the top of each page on which a later row of it stands first. Returns
  // the table's number for Add.
  int StartTable(const QString& header_html);

  // Starts a new page for the next block.
  void BreakPage();

  // A picture `size` px large that blocks show with DrawingTag(url): `paint` paints it into
  // the place the tag takes, so that on a PDF page it stays lines and text (the span table's
  // chart).
  void AddPainted(const QUrl& url, const QSizeF& size, DrawingObjects::Paint paint);

  // A drawing that blocks show with DrawingTag(url), painted as vector lines and text at
  // 1:scale of the page, with `stamp` across it when given (DrawingObjects::Add); the number
  // added so far, for a URL of its own.
  void AddDrawing(const QUrl& url, drawing::Drawing drawing, int scale, const QString& stamp = {});
  QString DrawingTag(const QUrl& url) const { return drawings_->ImageTag(url); }
  int DrawingCount() const { return drawing_count_; }

  // The A4 page with 15 mm margins, in the orientation given.
  QPageLayout Layout() const;

  // Whether no block was added yet.
  bool empty() const { return blocks_.empty(); }

  // Every block one after the other, as one right-to-left HTML page for a window's view
  // (tables as their rows, the header row once), after `header` as a first line.
  QString Html(const QString& header = {}) const;
  // A document of Html(header) with the drawings, in the windows' font.
  std::unique_ptr<QTextDocument> ScreenDocument(const QString& header = {}) const;

  // Lays blocks out on pages as they come and draws each page once it is full (PaintParts).
  class Pager;

 private:
  struct Block {
    QString html;
    Keep keep = Keep::kAlone;
    int table = -1;
    bool page_break_before = false;
  };

  std::unique_ptr<QTextDocument> BlockDocument(const QString& html, double width) const;
  // `document` with its drawings, then `html`.
  void SetContent(QTextDocument& document, const QString& html) const;

  QPageLayout::Orientation orientation_;
  std::vector<Block> blocks_;
  QList<QString> table_headers_;
  std::shared_ptr<DrawingObjects> drawings_ = std::make_shared<DrawingObjects>();
  int drawing_count_ = 0;
  bool break_pending_ = false;
};

// A document too long to hold whole (a floor report of hundreds of joist types), written part
// by part: `write(i, pages)` adds the blocks and drawings of part i (the cover, the
// schedule, one joist type's sheet) to the empty `pages`, the same each time it is asked for
// (once to count the pages, once to draw them); it may be asked from several threads at once. Each
// part is laid out in its turn, and each page is drawn and let go as soon as it is full, so memory
// holds a part and a page whatever the number of parts. A heading at the end of a part keeps with
// the first block of the next.
struct ReportParts {
  std::size_t count = 0;
  std::function<void(std::size_t part, ReportPages& pages)> write;
  QPageLayout layout = ReportPages().Layout();
};

// Told the share of the work done, from 0 to 1, after every block; returns false to stop.
using ReportProgress = std::function<bool(double done)>;

// Lays the blocks of `parts` out on the pages of `device` (its page layout must be the parts'
// layout) and paints them, `header` at the head of every page and "صفحه x از y" at its foot.
// The parts go by twice: first to count the pages (keeping only heights; `write` is then asked
// for several parts at once, from up to four threads, one on Windows), then to draw, in this
// thread. Returns
// the number of pages, or 0 when the device could not be painted on or `progress` said stop
// (the device then holds the pages drawn so far: a file must be thrown away, as SavePdf does).
int PaintParts(QPagedPaintDevice& device, const QString& header, const ReportParts& parts,
               const ReportProgress& progress);

// `parts` as a PDF at `path`, as SavePdf writes `pages`. Stopped by `progress`, the save
// fails and the file there before stays byte for byte as it was.
desktop::SaveOutcome SavePdf(const ReportParts& parts, const QString& header, const QString& path,
                             const ReportProgress& progress);

// `pages` as a PDF at `path`, written through SaveFile: the file there before stays as it
// was unless the whole PDF was written. The creator is the program and its version.
desktop::SaveOutcome SavePdf(const ReportPages& pages, const QString& header, const QString& path);

// Asks the print dialog titled `title` over `parent` and prints `pages` when the user accepts.
// Printing into a PDF file saves it through SavePdf; a failure is told in a message box.
// Where printing cannot be opened at all, the user is told so.
void PrintWithDialog(QWidget* parent, const QString& title, const ReportPages& pages,
                     const QString& header);

// The print preview titled `title` over `parent`, showing `pages` as PrintWithDialog prints
// them; printing from it is printing with the dialog.
void PreviewWithDialog(QWidget* parent, const QString& title, const ReportPages& pages,
                       const QString& header);

// The same for a document in parts.
void PrintWithDialog(QWidget* parent, const QString& title, const ReportParts& parts,
                     const QString& header);
void PreviewWithDialog(QWidget* parent, const QString& title, const ReportParts& parts,
                       const QString& header);

// The header line of a page: "Zelvar 1.0.0 ، <title> ، تاريخ: 1405/10/09 (2026-12-30)".
QString PageHeader(const QString& title, const QDate& date);

}  // namespace zelvar
