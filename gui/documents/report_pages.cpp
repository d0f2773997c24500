#include "gui/documents/report_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QMessageBox>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QTextOption>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <thread>
#include <unordered_map>

#include "calc/number_text.h"
#include "calc/version.h"
#include "gui/desktop/work_progress.h"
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
// The threads that lay a long document out to count its pages, at most. On Windows, Qt's font
// engines measure text through a device context the whole process shares, so there the text
// is laid out in the window's thread alone.
#ifdef _WIN32
constexpr std::size_t kMostCountingThreads = 1;
#else
constexpr std::size_t kMostCountingThreads = 4;
#endif

QString WholeText(int n) { return QString::fromStdString(FormatWhole(static_cast<Whole>(n))); }

// Whether a block's HTML stands a picture (a drawing, a chart) in its text: such a block is
// laid out with the pictures' handlers, and is never kept for another page.
bool HoldsPicture(const QString& html) { return html.contains(QStringLiteral("<img")); }

// A document held whole as a document of one part.
ReportParts OnePart(const ReportPages& pages) {
  const ReportPages* self = &pages;
  return {1, [self](std::size_t, ReportPages& part) { part = *self; }, pages.Layout()};
}

}  // namespace

ReportPages::ReportPages(QPageLayout::Orientation orientation) : orientation_(orientation) {}

void ReportPages::Add(const QString& html, Keep keep, int table) {
  blocks_.push_back({html::Printed(html), keep, table, break_pending_});
  break_pending_ = false;
}

int ReportPages::StartTable(const QString& header_html) {
  table_headers_.append(html::Printed(header_html));
  const int table = static_cast<int>(table_headers_.size()) - 1;
  Add(header_html, Keep::kWithNext, table);
  return table;
}

void ReportPages::BreakPage() { break_pending_ = true; }

void ReportPages::AddPainted(const QUrl& url, const QSizeF& size, DrawingObjects::Paint paint) {
  drawings_->AddPainted(url, size, std::move(paint));
}

void ReportPages::SetContent(QTextDocument& document, const QString& html) const {
  if (!drawings_->empty()) drawings_->InstallOn(document);
  document.setHtml(html);
}

void ReportPages::AddDrawing(const QUrl& url, drawing::Drawing drawing, int scale,
                             const QString& stamp) {
  drawings_->Add(url, std::move(drawing), scale, stamp);
  ++drawing_count_;
}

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
  SetContent(*document, Html(header));
  return document;
}

std::unique_ptr<QTextDocument> ReportPages::BlockDocument(const QString& html, double width) const {
  auto document = html::NewDocument();
  document->setDocumentMargin(0);
  // Each line keeps its shaped glyphs once laid out, so that neither a table's second layout
  // of its cells nor drawing the block shapes the text again.
  const auto keep_glyphs = [&document] {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      block.layout()->setCacheEnabled(true);
    }
  };
  if (!HoldsPicture(html)) {
    // A block of text only is laid out once, at its width, when its layout is made, after the
    // width and the glyphs' keeping are set.
    document->setHtml(html::Document(html));
    keep_glyphs();
    document->setTextWidth(width);
    document->documentLayout();
    return document;
  }
  // The handlers of the pictures come with the layout, before the text.
  SetContent(*document, html::Document(html));
  keep_glyphs();
  document->setTextWidth(width);
  return document;
}

namespace {

// The laid-out documents of the blocks that come again and again: a sheet's headings, its
// design basis, the inputs a floor's types share, a table's header row. A block holds no
// picture (a drawing or a chart is the run's own under a URL every sheet uses) when it
// is kept, so the same HTML at the same width lays out the same, and one layout serves every
// page it stands on, in the counting pass and the drawing pass alike. The least recently
// used goes first once `kCapacity` are kept (a sheet has some forty blocks), so memory stays
// bounded whatever the floor.
class BlockCache {
 public:
  static constexpr std::size_t kCapacity = 64;

  // The document of `html` laid out at `width`, from the cache or made by `make`.
  std::shared_ptr<QTextDocument> Get(const QString& html, double width,
                                     const std::function<std::unique_ptr<QTextDocument>()>& make) {
    if (HoldsPicture(html)) return make();
    if (width != width_) {
      entries_.clear();
      width_ = width;
    }
    ++clock_;
    const auto found = entries_.find(html);
    if (found != entries_.end()) {
      found->second.used = clock_;
      return found->second.document;
    }
    if (entries_.size() >= kCapacity) {
      auto oldest = entries_.begin();
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second.used < oldest->second.used) oldest = it;
      }
      entries_.erase(oldest);
    }
    std::shared_ptr<QTextDocument> document = make();
    document->size();  // laid out now, once
    entries_.emplace(html, Entry{document, clock_});
    return document;
  }

 private:
  struct Entry {
    std::shared_ptr<QTextDocument> document;
    std::uint64_t used = 0;
  };
  std::unordered_map<QString, Entry> entries_;
  double width_ = -1;
  std::uint64_t clock_ = 0;
};

}  // namespace

// Places blocks on pages as they come, part after part, and draws each page as soon as
// nothing more can go on it, then lets its blocks go: a document of thousands of pages is
// held a page and a part at a time. Without a painter it only counts the pages, keeping no
// more than the heights of the blocks that wait for the block they head.
class ReportPages::Pager {
 public:
  // `painter` null: counting only. `count` is the number of pages, for "صفحه x از y".
  Pager(const QRectF& area, QPainter* painter, QPagedPaintDevice* device, const QString& header,
        int count, BlockCache& cache)
      : width_(area.width() * kPixelsPerPoint),
        page_height_(area.height() * kPixelsPerPoint),
        body_height_(page_height_ - kHeaderBand - kFooterBand),
        painter_(painter),
        device_(device),
        header_(header),
        count_(count),
        cache_(cache) {}

  // A block as it waits for its place: laid out, with its height (and its table header's).
  struct Waiting {
    std::shared_ptr<QTextDocument> document;  // null when counting
    double height = 0;
    Keep keep = Keep::kAlone;
    bool page_break_before = false;
    bool is_header = false;                       // a table's header row where it starts
    std::shared_ptr<QTextDocument> table_header;  // a row's table header; null when counting
    double table_header_height = -1;              // -1: not a table's row
  };

  // Lays out every block of `part` at `width` and tells it to `take`, its documents with it
  // when `drawing`. `step` is told after each block and returns false to stop; Lay then
  // returns false. Any thread may lay a part out with a cache of its own.
  static bool Lay(const ReportPages& part, double width, bool drawing, BlockCache& cache,
                  const std::function<void(Waiting&&)>& take, const std::function<bool()>& step) {
    std::vector<std::shared_ptr<QTextDocument>> headers(part.table_headers_.size());
    const auto laid_out = [&](const QString& html) {
      return cache.Get(html, width, [&] { return part.BlockDocument(html, width); });
    };
    for (const Block& block : part.blocks_) {
      Waiting waiting;
      std::shared_ptr<QTextDocument> document = laid_out(block.html);
      waiting.height = document->size().height();
      if (drawing) waiting.document = std::move(document);
      waiting.keep = block.keep;
      waiting.page_break_before = block.page_break_before;
      waiting.is_header = block.table >= 0 && block.keep == Keep::kWithNext;
      if (block.table >= 0 && !waiting.is_header) {
        std::shared_ptr<QTextDocument>& header = headers[static_cast<std::size_t>(block.table)];
        if (!header) header = laid_out(part.table_headers_[block.table]);
        waiting.table_header_height = header->size().height();
        if (drawing) waiting.table_header = header;
      }
      take(std::move(waiting));
      if (step && !step()) return false;
    }
    return true;
  }

  // The blocks of `part` laid out at the width of pages of `area`, their heights only, for a
  // counting Pager to Take; empty when `step` said stop.
  static std::vector<Waiting> Heights(const ReportPages& part, const QRectF& area,
                                      BlockCache& cache, const std::function<bool()>& step) {
    std::vector<Waiting> blocks;
    if (!Lay(
            part, area.width() * kPixelsPerPoint, false, cache,
            [&blocks](Waiting&& waiting) { blocks.push_back(std::move(waiting)); }, step)) {
      blocks.clear();
    }
    return blocks;
  }

  // Places blocks laid out before, in their order, as Feed places them.
  void Take(std::vector<Waiting>&& blocks) {
    for (Waiting& block : blocks) Wait(std::move(block));
  }

  // Lays out every block of `part` and places those whose place is settled. `step` is told
  // after each block and returns false to stop; Feed then returns false.
  bool Feed(const ReportPages& part, const std::function<bool()>& step) {
    return Lay(
        part, width_, painter_ != nullptr, cache_,
        [this](Waiting&& waiting) { Wait(std::move(waiting)); }, step);
  }

  // Places what still waits and draws the last page. Returns the number of pages.
  int Finish() {
    PlaceSettled(true);
    DrawPage();
    return pages_;
  }

 private:
  // One more block in line, and every block before it whose place is now settled placed.
  void Wait(Waiting&& block) {
    waiting_.push_back(std::move(block));
    PlaceSettled(false);
  }

  struct OnPage {
    std::shared_ptr<QTextDocument> document;
    double top;  // px from the top of the body
  };

  // A heading needs room for itself and the block it heads (and that block's own heading):
  // it is placed once the block that ends its run has come, or at the end.
  void PlaceSettled(bool at_end) {
    while (!waiting_.empty()) {
      double needed = 0;
      bool settled = false;
      for (const Waiting& next : waiting_) {
        needed += next.height;
        if (next.keep != Keep::kWithNext) {
          settled = true;
          break;
        }
      }
      if (!settled && !at_end) return;
      Place(std::move(waiting_.front()), needed);
      waiting_.pop_front();
    }
  }

  void Place(Waiting block, double needed) {
    if (block.page_break_before && !page_.empty()) NewPage();
    if (y_ + needed > body_height_ && !page_.empty()) NewPage();
    // A row that opens a page below the first is headed again by its table's header row.
    if (page_.empty() && block.table_header_height >= 0) {
      page_.push_back({block.table_header, y_});
      y_ += block.table_header_height;
    }
    page_.push_back({std::move(block.document), y_});
    y_ += block.height;
  }

  void NewPage() {
    DrawPage();
    page_.clear();
    y_ = 0;
  }

  void DrawPage() {
    ++pages_;
    if (painter_ == nullptr) return;
    QPainter& painter = *painter_;
    if (pages_ > 1) device_->newPage();
    // The header and the page number in the painter's pixels: 11 px is 8.25 points.
    QFont small = forms::MakeFont({8, false});
    small.setPixelSize(11);
    QTextOption right_to_left(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    right_to_left.setTextDirection(Qt::RightToLeft);
    QTextOption centred(Qt::AlignHCenter | Qt::AlignVCenter);
    centred.setTextDirection(Qt::RightToLeft);
    painter.save();
    painter.setFont(small);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawText(QRectF(0, 0, width_, kHeaderBand - 6), header_, right_to_left);
    painter.drawLine(QPointF(0, kHeaderBand - 4), QPointF(width_, kHeaderBand - 4));
    painter.drawText(QRectF(0, page_height_ - kFooterBand, width_, kFooterBand),
                     "صفحه " + WholeText(pages_) + " از " + WholeText(count_), centred);
    painter.restore();
    for (const OnPage& placed : page_) {
      painter.save();
      painter.translate(0, kHeaderBand + placed.top);
      QAbstractTextDocumentLayout::PaintContext context;
      context.clip = QRectF(QPointF(0, 0), placed.document->size());
      placed.document->documentLayout()->draw(&painter, context);
      painter.restore();
    }
  }

  const double width_;
  const double page_height_;
  const double body_height_;
  QPainter* const painter_;
  QPagedPaintDevice* const device_;
  const QString header_;
  const int count_;
  BlockCache& cache_;
  std::deque<Waiting> waiting_;
  std::vector<OnPage> page_;  // the blocks of the page being filled; empty when counting
  double y_ = 0;
  int pages_ = 0;
};

int PaintParts(QPagedPaintDevice& device, const QString& header, const ReportParts& parts,
               const ReportProgress& progress) {
  // Two passes over the parts, each told as half of the work: the first lays every block
  // out and keeps only its height, for the page count; the second lays them out again and
  // draws.
  const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
  const double whole = 2.0 * static_cast<double>(std::max<std::size_t>(parts.count, 1));
  const auto told = [&](std::size_t done) {
    return !progress || progress(static_cast<double>(done) / whole);
  };
  BlockCache cache;  // this thread's, for both passes

  // The first pass runs on as many of the machine's processors as it may use, up to
  // kMostCountingThreads (each thread holds fonts of its own): the threads take the parts in
  // turn and keep the heights of each in its place. This thread takes parts too, and tells the
  // progress.
  std::vector<std::vector<ReportPages::Pager::Waiting>> heights(parts.count);
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> measured{0};
  std::atomic<bool> stop{false};
  const auto measure = [&](BlockCache& own, bool telling) {
    // After each block: whether to go on. A stop told here stops every thread.
    const std::function<bool()> step = [&] {
      if (telling && !stop && !told(measured)) stop = true;
      return !stop;
    };
    for (std::size_t i = next++; i < parts.count && !stop; i = next++) {
      ReportPages part;
      parts.write(i, part);
      heights[i] = ReportPages::Pager::Heights(part, area, own, step);
      ++measured;
      step();
    }
  };
  const std::size_t threads =
      std::min<std::size_t>({static_cast<std::size_t>(std::max(1, QThread::idealThreadCount())),
                             kMostCountingThreads, std::max<std::size_t>(parts.count, 1)});
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < threads; ++t) {
    helpers.emplace_back([&] {
      BlockCache own;
      measure(own, false);
    });
  }
  measure(cache, true);
  for (std::thread& helper : helpers) helper.join();
  if (stop) return 0;
  ReportPages::Pager counter(area, nullptr, nullptr, QString(), 0, cache);
  for (std::vector<ReportPages::Pager::Waiting>& part : heights) counter.Take(std::move(part));
  const int count = counter.Finish();
  heights.clear();

  std::size_t done = parts.count;
  const auto pass = [&](ReportPages::Pager& pager) {
    for (std::size_t i = 0; i < parts.count; ++i) {
      ReportPages part;
      parts.write(i, part);
      if (!pager.Feed(part, [&] { return told(done); })) return false;
      ++done;
      if (!told(done)) return false;
    }
    return true;
  };

  QPainter painter;
  if (!painter.begin(&device)) return 0;
  const double scale = device.logicalDpiX() / 96.0;
  painter.scale(scale, scale);
  ReportPages::Pager drawer(area, &painter, &device, header, count, cache);
  if (!pass(drawer)) {
    painter.end();
    return 0;
  }
  const int drawn = drawer.Finish();
  painter.end();
  return drawn;
}

desktop::SaveOutcome SavePdf(const ReportPages& pages, const QString& header, const QString& path) {
  return SavePdf(OnePart(pages), header, path, {});
}

desktop::SaveOutcome SavePdf(const ReportParts& parts, const QString& header, const QString& path,
                             const ReportProgress& progress) {
  return desktop::SaveFile(path, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setPageLayout(parts.layout);
    pdf.setCreator(kProgramAndVersion);
    pdf.setResolution(300);
    return PaintParts(pdf, header, parts, progress) > 0;
  });
}

namespace {

// Opens the print dialog (`preview` false) or the print preview over `parts`. A print into
// a PDF file is saved as every PDF is, so a file there is never left half written and a
// device or a named pipe there is refused.
void PrintOrPreview(QWidget* parent, const QString& title, const ReportParts& parts,
                    const QString& header, bool preview) {
  QString why;
  const output_parts::Parts* loaded = output_parts::LoadParts(&why);
  if (loaded == nullptr) {
    QMessageBox::warning(parent, title, why);
    return;
  }
  QString pdf_file;
  // A long document shows its progress, and can be stopped, as it is printed. The preview
  // paints its pages from inside its own layout, which must not run the event loop again.
  const auto paint = [&](QPagedPaintDevice& printer) {
    if (preview) {
      PaintParts(printer, header, parts, {});
      return;
    }
    desktop::WorkProgress progress(parent, title);
    PaintParts(printer, header, parts, [&](double done) { return progress.Step(done); });
  };
  const bool printed = preview ? loaded->preview(parent, title, parts.layout, paint, &pdf_file)
                               : loaded->print(parent, title, parts.layout, paint, &pdf_file);
  if (printed && !pdf_file.isEmpty()) {
    desktop::WorkProgress progress(parent, title);
    const desktop::SaveOutcome saved =
        SavePdf(parts, header, pdf_file, [&](double done) { return progress.Step(done); });
    if (!saved && !progress.cancelled()) QMessageBox::warning(parent, title, saved.message);
  }
}

}  // namespace

void PrintWithDialog(QWidget* parent, const QString& title, const ReportPages& pages,
                     const QString& header) {
  PrintOrPreview(parent, title, OnePart(pages), header, false);
}

void PreviewWithDialog(QWidget* parent, const QString& title, const ReportPages& pages,
                       const QString& header) {
  PrintOrPreview(parent, title, OnePart(pages), header, true);
}

void PrintWithDialog(QWidget* parent, const QString& title, const ReportParts& parts,
                     const QString& header) {
  PrintOrPreview(parent, title, parts, header, false);
}

void PreviewWithDialog(QWidget* parent, const QString& title, const ReportParts& parts,
                       const QString& header) {
  PrintOrPreview(parent, title, parts, header, true);
}

QString PageHeader(const QString& title, const QDate& date) {
  return html::Printed(QString(kProgramAndVersion) + " ، " + title + " ، " + html::DateLine(date));
}

}  // namespace zelvar
