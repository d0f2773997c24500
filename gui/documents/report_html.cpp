#include "gui/documents/report_html.h"

#include <QCalendar>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "calc/printed_text.h"
#include "calc/sheet_view.h"
#include "calc/version.h"
#include "gui/desktop/message_box.h"
#include "gui/forms/form.h"

namespace zelvar::html {

// Left-to-right embedding and its end: Qt's text layout honours both, on screen and in PDF.
constexpr QChar kLeftToRightEmbedding(0x202A);
constexpr QChar kPopDirectionalFormatting(0x202C);

QString DateLine(const QDate& date) { return "تاريخ: " + BothCalendars(date); }

QString BothCalendars(const QDate& date) {
  const QCalendar solar(QCalendar::System::Jalali);
  QString line;
  if (solar.isValid()) line += date.toString(u"yyyy/MM/dd", solar) + " ";
  return line + Ltr("(" + date.toString(Qt::ISODate) + ")");
}

QString SignOffBlock(const SignOff& sign_off, const QDate& printed) {
  const SignOffCaptions words = SignOffWords();
  const auto caption = [](std::string_view text) { return "<b>" + Escaped(Utf8(text)) + "</b>"; };
  // What was typed keeps its own direction ("1-01-23456" inside a Persian line).
  const auto typed = [](const QString& text) {
    return text.trimmed().isEmpty() ? QStringLiteral("&nbsp;")
                                    : Escaped(QChar(0x2068) + text.trimmed() + QChar(0x2069));
  };
  const QString issued =
      sign_off.issue_date.trimmed().isEmpty() ? BothCalendars(printed) : typed(sign_off.issue_date);
  QString block = "<h3>" + Escaped(Utf8(words.heading)) + "</h3>" + TableStart();
  block +=
      RtlRow({caption(words.issue_date), issued, caption(words.revision), typed(sign_off.revision)},
             "td", {}, {19, 31, 19, 31});
  block += "</table>" + TableStart();
  const QList<int> widths = {19, 27, 27, 27};
  block += RtlRow({QStringLiteral("&nbsp;"), caption(words.designer), caption(words.checker),
                   caption(words.approver)},
                  "td", {}, widths);
  const QString blank = QStringLiteral("&nbsp;");
  block += RtlRow({caption(words.name), typed(sign_off.engineer), blank, blank}, "td", {}, widths);
  block +=
      RtlRow({caption(words.licence), typed(sign_off.licence), blank, blank}, "td", {}, widths);
  // A box tall enough to sign and stamp in.
  const QString box = QStringLiteral("&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;");
  block += RtlRow({caption(words.signature), box, box, box}, "td", {}, widths);
  return block + "</table>";
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Sentence(const QString& text) {
  // Qt's layout reorders brackets across isolates as if they were not there; an embedding
  // holds them.
  const auto latin = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
  const auto right_to_left = [](QChar c) {
    return c.direction() == QChar::DirAL || c.direction() == QChar::DirR;
  };
  // What may end a term: a letter, a figure, a closing bracket, a square.
  const auto ends_term = [&latin](QChar c) {
    return latin(c) || c.isDigit() || c == u')' || c == u']' || c == QChar(0x00B2);
  };
  QString out;
  qsizetype i = 0;
  while (i < text.size()) {
    if (!latin(text[i])) {
      out += text[i++];
      continue;
    }
    // From a Latin letter to the last character of the term before the next Persian letter.
    // A closing bracket ends the term only where the term opened it: "(now h = 21 cm)" keeps
    // its brackets in the sentence.
    qsizetype end = i;
    qsizetype last = i;
    int open = 0;
    while (end < text.size() && !right_to_left(text[end])) {
      const QChar c = text[end];
      if (c == u'(' || c == u'[') ++open;
      if (c == u')' || c == u']') {
        if (open == 0) break;
        --open;
      }
      if (ends_term(c)) last = end;
      ++end;
    }
    // A word of letters and figures alone keeps its order anyway; a term with brackets,
    // blanks or signs is held.
    const QString term = text.mid(i, last + 1 - i);
    const bool plain = std::all_of(term.begin(), term.end(),
                                   [&latin](QChar c) { return latin(c) || c.isDigit(); });
    // A left-to-right mark after the term keeps its closing bracket with it.
    out += plain ? term : kLeftToRightEmbedding + term + QChar(0x200E) + kPopDirectionalFormatting;
    i = last + 1;
  }
  return Escaped(out);
}

QString Printed(const QString& text) {
  return QString::fromStdString(PrintedOrthography(text.toStdString()));
}

namespace {

// The advance of `text` in the font of `metrics`. The parts of formulas come again and again
// ("= 25 cm", "× 22.5"), in every check of every sheet, so their advances are kept, for as
// long as the font stays the same and a few thousand at most.
double Advance(const QFontMetricsF& metrics, const QFont& font, const QString& text) {
  thread_local QHash<QString, double> advances;
  thread_local QString font_key;
  if (font.key() != font_key || advances.size() > 4096) {
    advances.clear();
    font_key = font.key();
  }
  const auto found = advances.constFind(text);
  if (found != advances.constEnd()) return *found;
  const double advance = metrics.horizontalAdvance(text);
  advances.insert(text, advance);
  return advance;
}

}  // namespace

QString FormulaLines(const QString& line, double width, const char* colour) {
  static const QStringList kOperators = {"=", "×", "÷", "+", "−", "-", ";",
                                         "≥", "≤", "<", ">", "→", "≈"};
  constexpr double kIndent = 28;  // px, for the parts after the first
  const QFont font = forms::MakeFont({kFormulaPoints, false});
  const QFontMetricsF metrics(font);
  // A decimal slash between figures ("1/1 × ", "0/85 Fy") would read as a fraction beside the
  // formula's operators: in a formula the figures carry the Persian decimal mark, "1٫1".
  static const QRegularExpression kDecimalSlash(QStringLiteral("(?<=\\d)/(?=\\d)"));
  QString text = line;
  text.replace(kDecimalSlash, QString(QChar(0x066B)));
  // The line in parts, each starting at a blank before an operator.
  QStringList parts;
  for (const QString& token : text.split(' ', Qt::SkipEmptyParts)) {
    if (parts.isEmpty() || kOperators.contains(token)) {
      parts << token;
    } else {
      parts.last() += ' ' + token;
    }
  }
  // Each part is measured once: a line's width is taken as the sum of its parts and blanks,
  // which is what the font gives for these texts, and the whole line is measured only where
  // the sum comes within a few pixels of the room, so a kerning pair at a blank cannot move
  // a cut.
  constexpr double kSlack = 4;  // px
  const double blank = Advance(metrics, font, QStringLiteral(" "));
  QStringList lines;
  double last_width = 0;  // of lines.last()
  for (const QString& part : parts) {
    const double room = lines.size() <= 1 ? width : width - kIndent;
    const double part_width = Advance(metrics, font, part);
    double joined = last_width + blank + part_width;
    bool fits = false;
    if (!lines.isEmpty()) {
      if (std::abs(joined - room) <= kSlack) {
        joined = metrics.horizontalAdvance(lines.last() + ' ' + part);
      }
      fits = joined <= room;
    }
    if (fits) {
      lines.last() += ' ' + part;
      last_width = joined;
    } else {
      lines << part;
      last_width = part_width;
    }
  }
  QString out;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString style = QString(
                              "white-space:nowrap; margin-left:%1px; margin-top:0; "
                              "margin-bottom:0; line-height:70%; font-size:%3pt%2")
                              .arg(i == 0 ? 0 : kIndent)
                              .arg(colour != nullptr ? QString("; color:") + colour : QString())
                              .arg(kFormulaPoints);
    out += "<p dir=\"ltr\" align=\"left\" style=\"" + style + "\">" + Escaped(lines[i]) + "</p>";
  }
  return out;
}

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

namespace {

bool HasPersianLetter(const QString& word) {
  for (const QChar letter : word) {
    if (letter.direction() == QChar::DirAL || letter.direction() == QChar::DirR) return true;
  }
  return false;
}

const char* StateColour(CellState state) {
  switch (state) {
    case CellState::kPasses:
      return kPassColour;
    case CellState::kFails:
      return kFailColour;
    case CellState::kNote:
      return kNoteColour;
    case CellState::kPlain:
      break;
  }
  return nullptr;
}

}  // namespace

QString CellHtml(const TableCell& cell) {
  constexpr QChar kNoBreakSpace(0x00A0);
  const QStringList words = Utf8(cell.text).split(' ');
  QString text;
  for (qsizetype i = 0; i < words.size(); ++i) {
    if (i > 0) {
      // A list's Arabic comma ("DL = 720 ، t = 6") parts its items, where a line may break.
      const QString comma(QChar(0x060C));
      const bool joined = !words[i - 1].isEmpty() && !words[i].isEmpty() &&
                          !HasPersianLetter(words[i - 1]) && !HasPersianLetter(words[i]) &&
                          words[i - 1] != comma && words[i] != comma;
      text += joined ? kNoBreakSpace : QChar(' ');
    }
    text += words[i];
  }
  const char* colour = StateColour(cell.state);
  return colour != nullptr ? Coloured(Escaped(text), colour) : Escaped(text);
}

QString RtlRow(const QStringList& cells, const char* tag, const QString& background,
               const QList<int>& widths) {
  QString row =
      background.isEmpty() ? QString("<tr>") : QString("<tr bgcolor=\"%1\">").arg(background);
  for (qsizetype i = cells.size() - 1; i >= 0; --i) {
    const QString width = i < widths.size() ? QString(" width=\"%1%\"").arg(widths[i]) : QString();
    // Qt's rich text gives a row's colour to its letters as well, and a letter's background is
    // as tall as its font, taller than the shortened lines of a cell: it would be painted over
    // the cell's lower border. The cells carry the colour; their letters none.
    const QString cell = background.isEmpty() ? cells[i]
                                              : "<span style=\"background-color:transparent\">" +
                                                    cells[i] + "</span>";
    row += QString("<%1 align=\"right\" valign=\"middle\"%2>%3</%1>").arg(tag, width, cell);
  }
  return row + "</tr>";
}

QString TableStart(int padding) {
  return QString(
             "<table border=\"1\" cellspacing=\"0\" cellpadding=\"%1\" width=\"100%\" "
             "style=\"border-collapse:collapse; border-color:#808080\">")
      .arg(padding);
}

QString Document(const QString& body) {
  return "<html><body dir=\"rtl\">" + body + "</body></html>";
}

std::unique_ptr<QTextDocument> NewDocument() {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(forms::MakeFont({10, false}));
  QTextOption option = document->defaultTextOption();
  option.setTextDirection(Qt::RightToLeft);
  option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  document->setDefaultTextOption(option);
  document->setDocumentMargin(8);
  // The Persian fonts are tall for their size; plain text lines need less room.
  document->setDefaultStyleSheet("p, td, th { line-height: 80%; }");
  return document;
}

QLabel* NewRtlLine(QWidget* form, const char* name, int left, int top, int width, int height,
                   unsigned fore, bool bold) {
  auto* label = new QLabel(form);
  label->setObjectName(name);
  label->setGeometry(forms::PixelRect({left, top, width, height}));
  label->setLayoutDirection(Qt::RightToLeft);
  // The line may carry what the user typed into a box; it is never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  label->setFont(forms::MakeFont({bold ? 9.75 : 9.0, bold}));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, forms::ToColor(fore));
  label->setPalette(palette);
  return label;
}

void TellCannotSave(QWidget* parent, const desktop::SaveOutcome& outcome) {
  desktop::ShowMessageBox(parent, outcome.message.toStdString());
}

}  // namespace zelvar::html
