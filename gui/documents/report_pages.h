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
//   const forms::SaveOutcome saved = SavePdf(pages, "Zelvar 1.0.0 ...", path);

#include <QDate>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QUrl>
#include <memory>
#include <utility>
#include <vector>

#include "gui/forms/save_file.h"

class QPagedPaintDevice;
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

  // An image that blocks show with <img src="url">.
  void AddImage(const QUrl& url, const QImage& image);
  // The number of images added, for a URL that no earlier image uses.
  int ImageCount() const { return static_cast<int>(images_.size()); }

  // The A4 page with 15 mm margins, in the orientation given.
  QPageLayout Layout() const;

  // Whether no block was added yet.
  bool empty() const { return blocks_.empty(); }

  // Every block one after the other, as one right-to-left HTML page for a window's view
  // (tables as their rows, the header row once), after `header` as a first line.
  QString Html(const QString& header = {}) const;
  // A document of Html(header) with the images, in the windows' font.
  std::unique_ptr<QTextDocument> ScreenDocument(const QString& header = {}) const;

  // Lays the blocks out on the pages of `device` (its page layout must be Layout()) and
  // paints them, `header` at the head of every page and "صفحه x از y" at its foot. Returns
  // the number of pages, 0 when the device could not be painted on.
  int Paint(QPagedPaintDevice& device, const QString& header) const;

  // The number of pages Paint would make, without painting.
  int PageCount() const;

 private:
  struct Block {
    QString html;
    Keep keep = Keep::kAlone;
    int table = -1;
    bool page_break_before = false;
  };
  struct Placed {
    int block;   // index in blocks_, or the header of table ~block when negative
    double top;  // px from the top of the body
    double height;
  };

  std::unique_ptr<QTextDocument> BlockDocument(const QString& html, double width) const;
  QList<QList<Placed>> Paginate(double width, double height,
                                std::vector<std::unique_ptr<QTextDocument>>& documents,
                                std::vector<std::unique_ptr<QTextDocument>>& headers) const;

  QPageLayout::Orientation orientation_;
  std::vector<Block> blocks_;
  QList<QString> table_headers_;
  QList<std::pair<QUrl, QImage>> images_;
  bool break_pending_ = false;
};

// `pages` as a PDF at `path`, written through SaveFile: the file there before stays as it
// was unless the whole PDF was written. The creator is the program and its version.
forms::SaveOutcome SavePdf(const ReportPages& pages, const QString& header, const QString& path);

// Asks the print dialog titled `title` over `parent` and prints `pages` when the user accepts.
// Printing into a PDF file saves it through SavePdf; a failure is told in a message box.
// Where printing cannot be opened at all, the user is told so.
void PrintWithDialog(QWidget* parent, const QString& title, const ReportPages& pages,
                     const QString& header);

// The print preview titled `title` over `parent`, showing `pages` as PrintWithDialog prints
// them; printing from it is printing with the dialog.
void PreviewWithDialog(QWidget* parent, const QString& title, const ReportPages& pages,
                       const QString& header);

// The header line of a page: "Zelvar 1.0.0 ، <title> ، تاريخ: 1405/10/09 (2026-12-30)".
QString PageHeader(const QString& title, const QDate& date);

}  // namespace zelvar
