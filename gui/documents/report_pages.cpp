#include "gui/documents/report_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QMessageBox>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

#include "calc/number_text.h"
#include "calc/version.h"
#include "gui/documents/report_html.h"
#include "gui/forms/form.h"
#include "gui/output_parts/output_parts.h"

namespace zelvar {
namespace {

// The document is laid out in the screen's pixels, 96 to the inch, so that it prints as it
// reads on screen; the painter is scaled to the device.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kHeaderBand = 26;  // px: the header line and the rule under it
constexpr double kFooterBand = 22;  // px: the page number
constexpr double kMarginMm = 15;

QString WholeText(int n) { return QString::fromStdString(FormatWhole(static_cast<Whole>(n))); }

}  // namespace

ReportPages::ReportPages(QPageLayout::Orientation orientation) : orientation_(orientation) {}

void ReportPages::Add(const QString& html, Keep keep, int table) {
  blocks_.push_back({html, keep, table, break_pending_});
  break_pending_ = false;
}

int ReportPages::StartTable(const QString& header_html) {
  table_headers_.append(header_html);
  const int table = static_cast<int>(table_headers_.size()) - 1;
  Add(header_html, Keep::kWithNext, table);
  return table;
}

void ReportPages::BreakPage() { break_pending_ = true; }

void ReportPages::AddImage(const QUrl& url, const QImage& image) { images_.append({url, image}); }

QPageLayout ReportPages::Layout() const {
  return QPageLayout(QPageSize(QPageSize::A4), orientation_,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
}

QString ReportPages::Html(const QString& header) const {
  QString body = header.isEmpty() ? QString() : "<p>" + html::Escaped(header) + "</p>";
  for (const Block& block : blocks_) body += block.html;
  return html::Document(body);
}

std::unique_ptr<QTextDocument> ReportPages::ScreenDocument(const QString& header) const {
  auto document = html::NewDocument();
  for (const auto& [url, image] : images_) {
    document->addResource(QTextDocument::ImageResource, url, image);
  }
  document->setHtml(Html(header));
  return document;
}

std::unique_ptr<QTextDocument> ReportPages::BlockDocument(const QString& html, double width) const {
  auto document = html::NewDocument();
  document->setDocumentMargin(0);
  for (const auto& [url, image] : images_) {
    document->addResource(QTextDocument::ImageResource, url, image);
  }
  document->setHtml(html::Document(html));
  document->setTextWidth(width);
  return document;
}

QList<QList<ReportPages::Placed>> ReportPages::Paginate(
    double width, double height, std::vector<std::unique_ptr<QTextDocument>>& documents,
    std::vector<std::unique_ptr<QTextDocument>>& headers) const {
  documents.clear();
  headers.clear();
  for (const Block& block : blocks_) documents.push_back(BlockDocument(block.html, width));
  for (const QString& header : table_headers_) headers.push_back(BlockDocument(header, width));
  const auto block_height = [&](std::size_t i) { return documents[i]->size().height(); };

  QList<QList<Placed>> pages(1);
  double y = 0;
  const auto new_page = [&] {
    pages.append(QList<Placed>());
    y = 0;
  };
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    const Block& block = blocks_[i];
    if (block.page_break_before && !pages.last().isEmpty()) new_page();
    // A heading needs room for itself and the block it heads (and that block's own heading).
    double needed = block_height(i);
    for (std::size_t next = i; next + 1 < blocks_.size() && blocks_[next].keep == Keep::kWithNext;
         ++next) {
      needed += block_height(next + 1);
    }
    if (y + needed > height && !pages.last().isEmpty()) new_page();
    // A row that opens a page below the first is headed again by its table's header row.
    const bool is_header = block.table >= 0 && block.keep == Keep::kWithNext;
    if (pages.last().isEmpty() && block.table >= 0 && !is_header) {
      const double header_height = headers[static_cast<std::size_t>(block.table)]->size().height();
      pages.last().append({~block.table, y, header_height});
      y += header_height;
    }
    pages.last().append({static_cast<int>(i), y, block_height(i)});
    y += block_height(i);
  }
  return pages;
}

int ReportPages::PageCount() const {
  const QRectF area = Layout().paintRect(QPageLayout::Point);
  std::vector<std::unique_ptr<QTextDocument>> documents, headers;
  return static_cast<int>(Paginate(area.width() * kPixelsPerPoint,
                                   area.height() * kPixelsPerPoint - kHeaderBand - kFooterBand,
                                   documents, headers)
                              .size());
}

int ReportPages::Paint(QPagedPaintDevice& device, const QString& header) const {
  const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
  const double width = area.width() * kPixelsPerPoint;
  const double page_height = area.height() * kPixelsPerPoint;
  const double body_height = page_height - kHeaderBand - kFooterBand;
  std::vector<std::unique_ptr<QTextDocument>> documents, headers;
  const QList<QList<Placed>> pages = Paginate(width, body_height, documents, headers);

  QPainter painter;
  if (!painter.begin(&device)) return 0;
  const double scale = device.logicalDpiX() / 96.0;
  painter.scale(scale, scale);
  // The header and the page number in the painter's pixels: 11 px is 8.25 points.
  QFont small = forms::MakeFont({8, false});
  small.setPixelSize(11);
  QTextOption right_to_left(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  right_to_left.setTextDirection(Qt::RightToLeft);
  QTextOption centred(Qt::AlignHCenter | Qt::AlignVCenter);
  centred.setTextDirection(Qt::RightToLeft);
  const int count = static_cast<int>(pages.size());
  for (int page = 0; page < count; ++page) {
    if (page > 0) device.newPage();
    painter.save();
    painter.setFont(small);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawText(QRectF(0, 0, width, kHeaderBand - 6), header, right_to_left);
    painter.drawLine(QPointF(0, kHeaderBand - 4), QPointF(width, kHeaderBand - 4));
    painter.drawText(QRectF(0, page_height - kFooterBand, width, kFooterBand),
                     "صفحه " + WholeText(page + 1) + " از " + WholeText(count), centred);
    painter.restore();
    for (const Placed& placed : pages[page]) {
      const QTextDocument& document = placed.block >= 0
                                          ? *documents[static_cast<std::size_t>(placed.block)]
                                          : *headers[static_cast<std::size_t>(~placed.block)];
      painter.save();
      painter.translate(0, kHeaderBand + placed.top);
      QAbstractTextDocumentLayout::PaintContext context;
      context.clip = QRectF(QPointF(0, 0), document.size());
      document.documentLayout()->draw(&painter, context);
      painter.restore();
    }
  }
  painter.end();
  return count;
}

forms::SaveOutcome SavePdf(const ReportPages& pages, const QString& header, const QString& path) {
  return forms::SaveFile(path, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setPageLayout(pages.Layout());
    pdf.setCreator(kProgramAndVersion);
    pdf.setResolution(300);
    return pages.Paint(pdf, header) > 0;
  });
}

namespace {

// Opens the print dialog (`preview` false) or the print preview over `pages`. A print into
// a PDF file is saved as every PDF is, so a file there is never left half written and a
// device or a named pipe there is refused.
void PrintOrPreview(QWidget* parent, const QString& title, const ReportPages& pages,
                    const QString& header, bool preview) {
  QString why;
  const output_parts::Parts* parts = output_parts::LoadParts(&why);
  if (parts == nullptr) {
    QMessageBox::warning(parent, title, why);
    return;
  }
  QString pdf_file;
  const auto paint = [&](QPagedPaintDevice& printer) { pages.Paint(printer, header); };
  const bool printed = preview ? parts->preview(parent, title, pages.Layout(), paint, &pdf_file)
                               : parts->print(parent, title, pages.Layout(), paint, &pdf_file);
  if (printed && !pdf_file.isEmpty()) {
    const forms::SaveOutcome saved = SavePdf(pages, header, pdf_file);
    if (!saved) QMessageBox::warning(parent, title, saved.message);
  }
}

}  // namespace

void PrintWithDialog(QWidget* parent, const QString& title, const ReportPages& pages,
                     const QString& header) {
  PrintOrPreview(parent, title, pages, header, false);
}

void PreviewWithDialog(QWidget* parent, const QString& title, const ReportPages& pages,
                       const QString& header) {
  PrintOrPreview(parent, title, pages, header, true);
}

QString PageHeader(const QString& title, const QDate& date) {
  return QString(kProgramAndVersion) + " ، " + title + " ، " + html::DateLine(date);
}

}  // namespace zelvar
