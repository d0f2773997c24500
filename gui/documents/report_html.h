#pragma once

// Small pieces for the printable pages of the windows (the calculation sheet, the span table):
// right-to-left rich text that QTextDocument shows, prints and writes to PDF with the Persian
// text shaped and kept as text.

#include <QDate>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>

#include "calc/design_view.h"
#include "calc/joist_design.h"
#include "gui/desktop/save_file.h"
#include "gui/forms/utf8.h"

class QLabel;
class QPrinter;
class QTextDocument;
class QWidget;

namespace zelvar::html {

// The colours of a verdict, for the printed pages and the windows' tables alike.
inline constexpr char kPassColour[] = "#007000";
inline constexpr char kFailColour[] = "#C00000";
inline constexpr char kNoteColour[] = "#A05A00";
inline constexpr char kFailRowColour[] = "#FFE4E4";
inline constexpr char kFigureColour[] = "#303060";  // a formula with the run's figures put in

// "تاريخ: " and `date` in the Solar Hijri calendar, with the Gregorian date beside it:
// 2026-12-30 -> "تاريخ: 1405/10/09 (2026-12-30)".
QString DateLine(const QDate& date);
// The date alone, in both calendars: 2026-12-30 -> "1405/10/09 (2026-12-30)".
QString BothCalendars(const QDate& date);

// Who signs a document and what it is: texts not given are left as lines to fill by hand.
struct SignOff {
  QString engineer;    // the designer
  QString licence;     // the designer's licence number
  QString revision;    // of the documents
  QString issue_date;  // as the engineer writes it ("1405/10/14"); empty: the date printed
};

// The sign-off block: the issue date (or `printed` in both calendars when none is given) and
// the revision, then a column each for the designer, the checker and the approver, with the
// name, the licence number and a box for the signature and the stamp.
QString SignOffBlock(const SignOff& sign_off, const QDate& printed);

// `text` with <, >, & and quotes escaped for HTML.
QString Escaped(const QString& text);

// `text` (plain or HTML) in printed Persian orthography (PrintedOrthography): every page of a
// document passes through it, the windows' own texts never.
QString Printed(const QString& text);

// A Persian sentence for a page: escaped, and each Latin term in it with brackets, blanks or
// signs ("As(Mu)", "n = floor(Nf + 1)") held in a left-to-right embedding, so that the
// sentence's direction cannot move its brackets or reorder its parts (a plain word, "Asmin",
// keeps its order as it is):
//   "آرماتور لازم As(Mu) است." -> "آرماتور لازم \u202aAs(Mu)\u202c است."
QString Sentence(const QString& text);

// UTF-8 text of calc's rows as a QString.
using forms::Utf8;

// The size of the formulas on a page, a little smaller than the words around them.
inline constexpr double kFormulaPoints = 9;

// A formula line of a hand calculation ("hmin = (Fy ÷ 6700 + 0.4) × ...") as left-to-right
// paragraphs that never break: a line wider than `width` (the page's pixels, at
// kFormulaPoints) is cut only at a blank before an operator (=, ×, ÷, +, −, ;, ≥, <, ...),
// the later parts indented, so a symbol, a figure or a unit ("kg/m2") is never broken.
// A decimal slash between two figures is written as the Persian decimal mark ("1/1 ×" ->
// "1٫1 ×"), so that no factor reads as a fraction. An optional colour colours it.
QString FormulaLines(const QString& line, double width, const char* colour = nullptr);

// `text` escaped and held left to right inside a Persian line, so that a formula, a number
// with its unit or a bar name keeps its order ("As = 4.5 cm2", "2T10 + 6T8"). An optional
// colour ("#404040") colours it.
QString Ltr(const QString& text, const char* colour = nullptr);

// A number held left to right on one line: a figure is never broken across lines.
QString Figure(const QString& text);

// `html` (already escaped) in `colour`, bold.
QString Coloured(const QString& html, const char* colour);

// A cell of calc's tables as printed: its text escaped, coloured as its state says (passes,
// fails, note; plain stays black). A blank between two words without Persian letters does not
// break ("2T14 + 1T14", "LL = 500"), since a left-to-right run cut across two lines of a
// right-to-left cell is reordered line by line ("+ 2T14" above "1T14").
QString CellHtml(const TableCell& cell);

// One table row; `cells` (already HTML) are given in reading order, right to left. Qt's rich
// text lays table columns out left to right whatever the text direction, so the row is
// written reversed. A non-empty `background` colours the whole row; `widths`, when given,
// are the columns' shares of the table width in per cent, in the same reading order.
QString RtlRow(const QStringList& cells, const char* tag = "td",
               const QString& background = QString(), const QList<int>& widths = {});

// The opening tag of a full-width bordered table, `padding` px inside its cells (2 for the
// blocks a document repeats row after row).
QString TableStart(int padding = 4);

// `body` as a whole right-to-left HTML page.
QString Document(const QString& body);

// An empty document with the windows' font chain at 10 points and right-to-left text.
std::unique_ptr<QTextDocument> NewDocument();

// A one-line label for a text the window writes at run time, mixing Persian with figures
// and units: unlike the fixed captions it runs as a right-to-left paragraph, right-aligned.
// Named `name`, at left, top, width, height (twips), in `fore` on the window's background;
// bold 9.75, or plain 9 for a long line of figures.
QLabel* NewRtlLine(QWidget* form, const char* name, int left, int top, int width, int height,
                   unsigned fore, bool bold = true);

// Tells the user why a save failed (SaveOutcome::message), in the program's message box.
void TellCannotSave(QWidget* parent, const desktop::SaveOutcome& outcome);

}  // namespace zelvar::html
