#include "windows/report_html.h"

#include <QAbstractTextDocumentLayout>
#include <QCalendar>
#include <QColor>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

#include "calc/check_terms.h"
#include "calc/number_text.h"
#include "calc/version.h"
#include "windows/main_window.h"
#include "windows/toolkit/form.h"

namespace zelvar::html {

// Left-to-right embedding and its end: Qt's text layout honours both, on screen and in PDF.
constexpr QChar kLeftToRightEmbedding(0x202A);
constexpr QChar kPopDirectionalFormatting(0x202C);

QString CheckName(CheckId id) {
  const std::string_view caption = CheckCaption(id);
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QString CheckMessage(const Check& check) {
  const std::vector<zelvar::CheckMessage> messages = FailedCheckMessages(check);
  QString text;
  for (const zelvar::CheckMessage& message : messages) {
    text += QString::fromUtf8(message.text.data(), static_cast<qsizetype>(message.text.size()));
  }
  // The two lines of the shear message read as one sentence.
  return messages.size() > 1 ? text.simplified() : text.trimmed();
}

QString DateLine(const QDate& date) {
  const QCalendar solar(QCalendar::System::Jalali);
  QString line = "تاريخ: ";
  if (solar.isValid()) line += date.toString(u"yyyy/MM/dd", solar) + " ";
  return line + Ltr("(" + date.toString(Qt::ISODate) + ")");
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Ltr(const QString& text, const char* colour) {
  const QString held = kLeftToRightEmbedding + Escaped(text) + kPopDirectionalFormatting;
  if (colour == nullptr) return held;
  return QString("<span style=\"color:%1\">%2</span>").arg(colour, held);
}

QString Figure(const QString& text) {
  return "<span style=\"white-space:nowrap\">" + Ltr(text) + "</span>";
}

QString Coloured(const QString& html, const char* colour) {
  return QString("<span style=\"color:%1; font-weight:bold\">%2</span>").arg(colour, html);
}

QString RtlRow(const QStringList& cells, const char* tag, const QString& background,
               const QList<int>& widths) {
  QString row =
      background.isEmpty() ? QString("<tr>") : QString("<tr bgcolor=\"%1\">").arg(background);
  for (qsizetype i = cells.size() - 1; i >= 0; --i) {
    const QString width = i < widths.size() ? QString(" width=\"%1%\"").arg(widths[i]) : QString();
    row += QString("<%1 align=\"right\" valign=\"middle\"%2>%3</%1>").arg(tag, width, cells[i]);
  }
  return row + "</tr>";
}

QString TableStart() {
  return "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
         "style=\"border-collapse:collapse; border-color:#808080\">";
}

QString Document(const QString& body) {
  return "<html><body dir=\"rtl\">" + body + "</body></html>";
}

std::unique_ptr<QTextDocument> NewDocument() {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(toolkit::MakeFont({10, false}));
  QTextOption option = document->defaultTextOption();
  option.setTextDirection(Qt::RightToLeft);
  option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  document->setDefaultTextOption(option);
  document->setDocumentMargin(8);
  // The Persian fonts are tall for their size; plain text lines need less room.
  document->setDefaultStyleSheet("p, td, th { line-height: 80%; }");
  return document;
}

void Print(const QTextDocument& document, QPrinter& printer) {
  // Laid out on pages as large as the printer's printable area, in the screen's pixels, the
  // document prints as it reads on screen; left to itself, QTextDocument::print would add
  // 2 cm margins of its own and squeeze the tables. A strip at the foot of each page is kept
  // for its number.
  constexpr double kPixelsPerPoint = 96.0 / 72.0;
  constexpr double kFooter = 24;  // px
  std::unique_ptr<QTextDocument> pages(document.clone());
  const QSizeF area = printer.pageLayout().paintRectPoints().size() * kPixelsPerPoint;
  const QSizeF body(area.width(), area.height() - kFooter);
  pages->setPageSize(body);
  const int count = pages->pageCount();

  QPainter painter;
  if (!painter.begin(&printer)) return;
  const double scale =
      printer.pageLayout().paintRectPixels(printer.resolution()).width() / area.width();
  painter.scale(scale, scale);
  // The painter works in the document's screen pixels, so the footer's font is sized in them
  // too: 11 px is 8.25 points.
  QFont footer_font = toolkit::MakeFont({8, false});
  footer_font.setPixelSize(11);
  for (int page = 0; page < count; ++page) {
    if (page > 0) printer.newPage();
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), body));
    painter.translate(0, -page * body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, page * body.height()), body);
    pages->documentLayout()->draw(&painter, context);
    painter.restore();

    painter.save();
    painter.setFont(footer_font);
    painter.setLayoutDirection(Qt::RightToLeft);
    const auto whole = [](int n) {
      return QString::fromStdString(FormatWhole(static_cast<Whole>(n)));
    };
    const QString number = "صفحه " + whole(page + 1) + " از " + whole(count);
    QTextOption centred(Qt::AlignHCenter | Qt::AlignVCenter);
    centred.setTextDirection(Qt::RightToLeft);
    painter.drawText(QRectF(0, body.height(), area.width(), kFooter), number, centred);
    painter.restore();
  }
  painter.end();
}

bool WritePdf(const QTextDocument& document, const QString& path,
              QPageLayout::Orientation orientation) {
  // QPrinter says nothing when it cannot open its file, so try the file first.
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
  printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
  printer.setCreator(kProgramAndVersion);
  Print(document, printer);
  return QFileInfo(path).size() > 0;
}

QLabel* NewRtlLine(QWidget* form, const char* name, int left, int top, int width, int height,
                   unsigned fore, bool bold) {
  auto* label = new QLabel(form);
  label->setObjectName(name);
  label->setGeometry(toolkit::PixelRect({left, top, width, height}));
  label->setLayoutDirection(Qt::RightToLeft);
  // The line may carry what the user typed into a box; it is never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  label->setFont(toolkit::MakeFont({bold ? 9.75 : 9.0, bold}));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, toolkit::ToColor(fore));
  label->setPalette(palette);
  return label;
}

void TellCannotWrite(QWidget* parent, const QString& path) {
  MainWindow::ShowMessageBox(parent, ("نوشتن پرونده ممکن نشد: " + path).toStdString());
}

}  // namespace zelvar::html
