#pragma once

// The text of a PDF as a reader's search would find it: pdftotext (poppler-utils), with the
// Arabic presentation forms the PDF keeps for shaped letters folded back to plain letters
// (NFKC), the direction marks pdftotext adds dropped, and every run of blanks and line breaks
// made one blank (a table cell breaks its words over lines).

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

#include "calc/printed_text.h"

namespace zelvar::testing {

// `text` as a reader finds it in a printed document: in printed orthography (Persian yeh and
// keheh, the words' blanks), without the zero-width non-joiners pdftotext drops. Folds the
// texts a test expects and the texts it reads alike: "کنترل هاي" -> "کنترلهای".
inline QString AsRead(const QString& text) {
  return QString::fromStdString(PrintedOrthography(text.toStdString())).remove(QChar(0x200C));
}

// pdftotext's output as it came, pages parted by form feeds; nullopt when pdftotext cannot be
// run or fails on the file.
inline std::optional<QString> RawPdfText(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-enc", "UTF-8", path, "-"});
  if (!process.waitForStarted(5000) || !process.waitForFinished(30000)) return std::nullopt;
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext's text as a reader's search finds it.
inline QString AsSearched(const QString& raw) {
  QString text = raw.normalized(QString::NormalizationForm_KC);
  for (const char16_t mark : {u'\u200E', u'\u200F', u'\u202A', u'\u202B', u'\u202C', u'\u202D',
                              u'\u202E', u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) {
    text.remove(QChar(mark));
  }
  return AsRead(text.simplified());
}

// nullopt when pdftotext cannot be run or fails on the file.
inline std::optional<QString> PdfText(const QString& path) {
  const std::optional<QString> raw = RawPdfText(path);
  if (!raw.has_value()) return std::nullopt;
  return AsSearched(*raw);
}

// The text of each page in turn, as PdfText reads the whole.
inline std::optional<QStringList> PdfPageTexts(const QString& path) {
  const std::optional<QString> raw = RawPdfText(path);
  if (!raw.has_value()) return std::nullopt;
  QStringList pages = raw->split(QChar(0x000C));
  // The form feed ends every page, the last one too.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  for (QString& page : pages) page = AsSearched(page);
  return pages;
}

// The page count pdfinfo reports, or 0 when it cannot tell.
inline int PdfPages(const QString& path) {
#ifdef _WIN32
  // No poppler to ask (and Wine cannot wait for Linux's): the count of the page tree's root,
  // as Qt's PDF writer puts it ("/Type /Pages /Kids [...] /Count 3").
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QRegularExpression root(QStringLiteral(R"(/Type\s*/Pages\b[^>]*?/Count\s+(\d+))"));
  const QRegularExpressionMatch match = root.match(QString::fromLatin1(file.readAll()));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
#endif
  QProcess process;
  process.start("pdfinfo", {path});
  if (!process.waitForStarted(5000) || !process.waitForFinished(30000)) return 0;
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  }
  return 0;
}

// The page of each image pdfimages lists in the PDF, in order; nullopt when it cannot tell.
inline std::optional<QList<int>> PdfImagePages(const QString& path) {
  QProcess process;
  process.start("pdfimages", {"-list", path});
  if (!process.waitForStarted(5000) || !process.waitForFinished(30000)) return std::nullopt;
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  QList<int> pages;
  // Two heading lines, then one line per image, its page first.
  const QStringList lines =
      QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    pages << lines[i].simplified().section(' ', 0, 0).toInt();
  }
  return pages;
}

}  // namespace zelvar::testing
