// zelvar-print as a script meets it: the built program run as a process, its PDFs read back
// page by page with pdftotext, its exit statuses, and a failed write that leaves the file
// before it as it was.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

#include "calc/version.h"
#include "tests/gui/pdf_text.h"

namespace zelvar {
namespace {

struct Result {
  int status = -1;
  QString out, err;
};

Result Print(const QStringList& args) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_QPA_PLATFORM");  // the program must not need a display of its own
  process.setProcessEnvironment(environment);
  process.start(ZELVAR_PRINT_PATH, args);
  Result result;
  if (!process.waitForFinished(60000)) return result;
  result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = QString::fromUtf8(process.readAllStandardOutput());
  result.err = QString::fromUtf8(process.readAllStandardError());
  return result;
}

// The text of one page as a reader's search finds it, the superscript squares kept apart
// from the figure before them ("22.5²" is not the figure 22.52).
std::optional<QString> PageText(const QString& path, int page) {
  QProcess process;
  process.start("pdftotext", {"-enc", "UTF-8", "-f", QString::number(page), "-l",
                              QString::number(page), path, "-"});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return std::nullopt;
  QString text = QString::fromUtf8(process.readAllStandardOutput());
  text.replace(QChar(0x00B2), " ").replace(QChar(0x00B3), " ");
  text = text.normalized(QString::NormalizationForm_KC);
  for (const char16_t mark : {u'\u200E', u'\u200F', u'\u202A', u'\u202B', u'\u202C', u'\u202D',
                              u'\u202E', u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) {
    text.remove(QChar(mark));
  }
  return testing::AsRead(text.simplified());
}

// Significant digits of a decimal figure: "0.004667" has 4, "24.59" 4, "4.54160233277327" 15.
int SignificantDigits(QString figure) {
  figure.remove('.');
  while (figure.startsWith('0')) figure.remove(0, 1);
  return static_cast<int>(figure.size());
}

// How often the figures row of a check stands in `text`, as pdftotext reads it: the check's
// name, with its figures near it. pdftotext orders the cells of a right-to-left row by their
// places, which may put the ratio before the limit, the name after a figure, or the rule under
// the row amid them, so the figures are matched in any order within a few words of the name.
int FiguresRows(const QString& text, const QString& row) {
  // A cell is a figure, or "—" where the check has none for its column.
  const qsizetype first_cell = row.indexOf(QRegularExpression("[\\d—]"));
  const QString name = testing::AsRead(row.left(first_cell).trimmed());
  const QStringList cells = row.mid(first_cell).split(QRegularExpression(" (?=[\\d—])"));
  constexpr qsizetype kNear = 160;  // characters either side of the name
  // The name as a cell holds it: a figure after it, not a longer caption ("ضخامت دال بتنی").
  const QRegularExpression whole_name(QRegularExpression::escape(name) + "(?= [\\d\\-−—])");
  int found = 0;
  for (qsizetype at = text.indexOf(whole_name); at >= 0; at = text.indexOf(whole_name, at + 1)) {
    const qsizetype from = std::max<qsizetype>(0, at - kNear);
    const QString near = text.mid(from, at + name.size() + kNear - from);
    const bool all = std::all_of(cells.begin(), cells.end(), [&](const QString& cell) {
      return QRegularExpression("(^| )" + QRegularExpression::escape(cell.trimmed()) + "( |$)")
          .match(near)
          .hasMatch();
    });
    found += all;
  }
  return found;
}

// Each check of the defaults with T10 main and T8 reinforcing bars, by hand: its figures row
// as the page reads it (name, required, provided, limit, ratio; "—" where the check has no
// figure for the column) and its comparison line.
struct CheckOnPage {
  const char* figures;
  const char* comparison;
};
constexpr CheckOnPage kChecks[] = {
    {"ضخامت دال — 5 cm 5 cm 1.00", "t = 5 cm ≥ 5 cm"},
    // hmin = (3000 / 6700 + 0.4) x 29 = 24.585
    {"حداقل ارتفاع سقف — 25 cm 24.59 cm 0.98", "hmin = 24.59 cm < h = 25 cm"},
    // fs = 1433.3 / 416.67 = 3.44; fa = 1.14 x sqrt(200) = 16.12
    {"دال بين تيرچه ها 3.44 kg/cm2 — 16.12 kg/cm2 0.21", "fs = 3.44 kg/cm2 ≤ fa = 16.12 kg/cm2"},
    // Mu = 100 x 5.8^2 x 537.5 / 8 = 226018.75; Mc = 20 x 0.51 x 200 x 5 x 50 = 510000
    {"ظرفيت بال دال 226019 kg.cm 510000 kg.cm — 0.44", "Mu = 226019 kg.cm < Mc = 510000 kg.cm"},
    {"حداقل آرماتور کششي 4.542 cm2 — 1.05 cm2 0.23", "As(Mu) = 4.542 cm2 ≥ Asmin = 1.05 cm2"},
    {"حداکثر آرماتور کششي 4.542 cm2 — 5.1 cm2 0.89", "As = 4.542 cm2 < Asmax = 5.1 cm2"},
    // Nf = (4.5416 - 1.57) x 400 / (3.14 x 64) = 5.915 against at most 1; 6 shown
    {"انتخاب ميلگرد 5.915 — 1 5.91", "Nf = 5.915 > 1 , n = 6"},
    // Vd = 1558.75 - 0.225 x 537.5 = 1437.8; Vc = 225 x 0.4158 x 14.142 = 1323.1
    {"برش 1438 kg 1323 kg — 1.09", "Vd = 1438 kg > Vc = 1323 kg"},
};

class ZelvarPrintTest : public QObject {
  Q_OBJECT

 private slots:
  // The sheet of the worked case: figures to four significant digits but the exact As once,
  // every check whole on one page, and the header and page number on every page.
  void theSheetIsOneAnEngineerCanHandIn() {
    QTemporaryDir folder;
    const QString path = folder.filePath("s.pdf");
    const Result result = Print({"sheet", path, "--main=10", "--extra=8", "--decimal=."});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    const int pages = testing::PdfPages(path);
    QVERIFY(pages >= 2);
    if (!PageText(path, 1).has_value()) QSKIP("pdftotext is not installed");

    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
      const QString text = *PageText(path, page);
      texts << text;
      QVERIFY2(text.contains(kProgramAndVersion), qPrintable(QString("page %1").arg(page)));
      QVERIFY2(text.contains(testing::AsRead("برگه محاسبات تيرچه")),
               qPrintable(QString("page %1").arg(page)));
      // pdftotext loses the blank between a figure and a Persian word after it.
      // On a page of left-to-right formulas pdftotext may read the foot's line the other way
      // round: "14 از 7 صفحه".
      const QRegularExpression number(
          QString("صفحه\\s*%1\\s*از\\s*%2|%2\\s*از\\s*%1\\s*صفحه").arg(page).arg(pages));
      QVERIFY2(number.match(text).hasMatch(),
               qPrintable(QString("page %1: %2").arg(page).arg(text)));
    }
    const QString whole = texts.join(' ');

    // Every decimal figure to at most four significant digits, but the box's exact area,
    // which stands once beside its rounded value. (Whole figures stay whole: 226019.)
    const QRegularExpression decimal("(?<![\\d.])\\d+\\.\\d+(?![\\d.])");
    int exact = 0;
    for (auto match = decimal.globalMatch(whole); match.hasNext();) {
      const QString figure = match.next().captured();
      if (figure == "4.54160233277327") {
        ++exact;
        continue;
      }
      QVERIFY2(SignificantDigits(figure) <= 4, qPrintable(figure));
    }
    QCOMPARE(exact, 1);
    // No unit broken at its slash, as a line break inside "kg/m2" would read.
    QVERIFY(!whole.contains("kg/ m") && !whole.contains("kg/ cm"));

    // Each check on one page: its figures row and its comparison on the same page, each
    // once in the whole document (no copy hidden on another page).
    for (const CheckOnPage& check : kChecks) {
      QVERIFY2(FiguresRows(whole, check.figures) == 1, check.figures);
      QCOMPARE(whole.count(check.comparison), 1);
      int page_of_row = -1;
      int page_of_comparison = -1;
      for (int page = 0; page < pages; ++page) {
        if (FiguresRows(texts[page], check.figures) == 1) page_of_row = page;
        if (texts[page].contains(check.comparison)) page_of_comparison = page;
      }
      QVERIFY2(page_of_row >= 0 && page_of_row == page_of_comparison, check.figures);
    }
  }

  // The progress of a floor report is a line on standard error only when that is a
  // terminal: under a pseudo-terminal (script) it counts up to 100% and is blanked at the
  // end; into a pipe, as theFloorReportHoldsTheWholeFloor reads it, nothing is written.
  void theProgressLineIsForATerminalOnly() {
#ifdef _WIN32
    QSKIP("no pseudo-terminal to run the program under");
#else
    if (QStandardPaths::findExecutable("script").isEmpty()) QSKIP("script is not installed");
    QTemporaryDir folder;
    const QString path = folder.filePath("floor.pdf");
    QProcess terminal;
    // The program's standard error is the pseudo-terminal; script copies it to its output.
    terminal.start("script", {"-qec",
                              QString("\"%1\" project \"%2\" \"%3\" --decimal=. >/dev/null")
                                  .arg(ZELVAR_PRINT_PATH, ZELVAR_SAMPLE_PROJECT, path),
                              "/dev/null"});
    QVERIFY(terminal.waitForFinished(60000));
    QCOMPARE(terminal.exitCode(), 0);
    const QByteArray shown = terminal.readAllStandardOutput();
    QVERIFY2(shown.startsWith("\rzelvar-print: 0%"), shown.left(80).constData());
    QVERIFY2(shown.contains("\rzelvar-print: 50%"), shown.constData());
    QVERIFY2(shown.endsWith("zelvar-print: 100%\r                    \r"),
             shown.right(80).constData());
    QVERIFY(testing::PdfPages(path) >= 5);
#endif
  }

  // The floor report of the sample floor: the cover with the project's details, the
  // schedule with its total, the tie, and one sheet per joist type; the project's name and
  // "page x of y" on every page.
  void theFloorReportHoldsTheWholeFloor() {
    QTemporaryDir folder;
    const QString path = folder.filePath("floor.pdf");
    const Result result = Print({"project", ZELVAR_SAMPLE_PROJECT, path, "--decimal=."});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QString());
    const int pages = testing::PdfPages(path);
    QVERIFY(pages >= 5);
    if (!PageText(path, 1).has_value()) QSKIP("pdftotext is not installed");
    // The project's name, in two parts: pdftotext loses the blank after its dash.
    const QStringList name = {testing::AsRead("ساختمان مسکوني پنج طبقه"),
                              testing::AsRead("سقف طبقه اول")};
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
      const QString text = *PageText(path, page);
      texts << text;
      QVERIFY2(text.contains(name[0]) && text.contains(name[1]),
               qPrintable(QString("page %1").arg(page)));
      // On a page of left-to-right formulas pdftotext may read the foot's line the other way
      // round: "14 از 7 صفحه".
      const QRegularExpression number(
          QString("صفحه\\s*%1\\s*از\\s*%2|%2\\s*از\\s*%1\\s*صفحه").arg(page).arg(pages));
      QVERIFY2(number.match(text).hasMatch(),
               qPrintable(QString("page %1: %2").arg(page).arg(text)));
    }
    // The cover.
    for (const char* detail : {"شرکت ساختماني نمونه", "مهندس طراح نمونه", "1-01-23456", "تهران"}) {
      QVERIFY2(texts[0].contains(testing::AsRead(detail)), detail);
    }
    const QString whole = texts.join(' ');
    // The schedule: 18 + 10 + 6 joists; J1's lightest pair 2T14 + 1T14 gives 3.0772 + 1.5386
    // = 4.6158 cm2, 3.623 kg/m at 0.785 kg per cm2 and metre.
    // pdftotext puts a figure after a Persian line's colon, and may part "2T14 + 1T14".
    QVERIFY(QRegularExpression(testing::AsRead("تعداد کل تيرچه هاي سقف") + "\\s*:?\\s*34")
                .match(whole)
                .hasMatch());
    QVERIFY(whole.contains("2T14 +") && whole.contains("1T14"));
    QVERIFY(whole.contains("4.616"));
    QVERIFY(whole.contains("3.623"));
    // J3's note, in the schedule's last column and nowhere else.
    // The schedule follows the cover and its sign-off block.
    int schedule = 0;
    while (schedule < pages && !texts[schedule].contains(testing::AsRead("جدول تيرچه هاي سقف")))
      ++schedule;
    QVERIFY(schedule < pages);
    QVERIFY2(texts[schedule].contains(testing::AsRead("پارکينگ")), qPrintable(texts[schedule]));
    // The tie K1 of 2.3 cm2: sqrt(4.6 / 3.14) x 10 = 12.1, + 1 -> 13, moved up to 14.
    QVERIFY(whole.contains("K1"));
    QVERIFY(whole.contains("T14"));
    // One sheet per joist type, in the schedule's order.
    int last_page = -1;
    for (const char* mark : {"J1", "J2", "J3"}) {
      int page_of_sheet = -1;
      for (int page = 0; page < pages && page_of_sheet < 0; ++page) {
        if (texts[page].contains(testing::AsRead("برگه محاسبات تيرچه")) &&
            texts[page].contains(mark)) {
          page_of_sheet = page;
        }
      }
      QVERIFY2(page_of_sheet > last_page, mark);
      last_page = page_of_sheet;
    }
  }

  // A figure in the schedule is never parted over two lines of its cell: the longest span a
  // box shows ("12.34567", seven digits), the most joists of a type (100000) and an As below
  // 1 cm2 to four digits (0.9917) each fit their column.
  void theScheduleNeverPartsAFigure() {
    QTemporaryDir folder;
    const QString project = folder.filePath("wide.zelvar");
    QFile file(project);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "zelvar-project", "version": 1,
      "floor": {"dl": 620, "ll": 0, "fc": 250, "fy": 4000, "span": 5.8, "block": 20,
                "spacing": 40, "slab": 5},
      "joists": [
        {"mark": "J1", "span": 4.2, "count": 100000, "bars": "lightest-passing"},
        {"mark": "J2", "span": 12.34567, "count": 99999, "bars": {"main": 22, "extra": 18}},
        {"mark": "J3", "span": 1.123457, "count": 1, "bars": "lightest-passing"}]})");
    file.close();
    const QString path = folder.filePath("floor.pdf");
    QCOMPARE(Print({"project", project, path, "--decimal=."}).status, 0);
    std::optional<QString> schedule = PageText(path, 1);
    if (!schedule.has_value()) QSKIP("pdftotext is not installed");
    // The schedule's page, after the cover and its sign-off block.
    for (int page = 2; !schedule->contains(testing::AsRead("جدول تيرچه هاي سقف")) && page <= 4;
         ++page) {
      schedule = PageText(path, page);
    }
    for (const char* figure : {"12.34567", "1.123457", "100000", "99999", "4.2"}) {
      QVERIFY2(schedule->contains(figure), qPrintable(QString(figure) + ": " + *schedule));
    }
    // No decimal figure parted after its point ("0." above "9917").
    const QRegularExpression parted("\\d\\.\\s+\\d");
    QVERIFY2(!parted.match(*schedule).hasMatch(), qPrintable(*schedule));
  }

  // --fail-on-reject: the sample floor fails (J1 fails shear), so the status is 4, and the
  // report is written in full all the same; the sample without J1, its tie K1 crossing J2
  // and J3 (2.3 cm2 against 1.169 and 1.86), passes: 0.
  void failOnRejectTellsAFailingFloor() {
    QTemporaryDir folder;
    QFile sample(ZELVAR_SAMPLE_PROJECT);
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(sample.readAll());
    // The sample's first type, J1, up to J2.
    const qsizetype j1 = text.indexOf("{", text.indexOf("\"joists\""));
    const qsizetype j2 = text.indexOf("{", text.indexOf("\"J2\"") - 40);
    QVERIFY(j1 > 0 && j2 > j1);
    text.remove(j1, j2 - j1);
    const QString crosses = QStringLiteral("\"crosses\": [\n        \"J1\"\n      ]");
    QVERIFY(text.contains(crosses));
    text.replace(crosses, QStringLiteral("\"crosses\": [\"J2\", \"J3\"]"));
    const QString passing = folder.filePath("passing.zelvar");
    QFile file(passing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    const struct {
      QString project;
      int plain, strict;
    } cases[] = {{ZELVAR_SAMPLE_PROJECT, 0, 4}, {passing, 0, 0}};
    for (const auto& c : cases) {
      const QString plain_pdf = folder.filePath("plain.pdf");
      const QString strict_pdf = folder.filePath("strict.pdf");
      const Result plain = Print({"project", c.project, plain_pdf, "--decimal=."});
      const Result strict =
          Print({"project", c.project, strict_pdf, "--decimal=.", "--fail-on-reject"});
      QCOMPARE(plain.status, c.plain);
      QCOMPARE(strict.status, c.strict);
      QCOMPARE(strict.err, QString());
      QCOMPARE(testing::PdfPages(strict_pdf), testing::PdfPages(plain_pdf));
      QVERIFY(testing::PdfPages(strict_pdf) >= 4);
    }
  }

  void aProjectThatCannotBeReadWritesNothing() {
    QTemporaryDir folder;
    const QString damaged = folder.filePath("damaged.zelvar");
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"zelvar-project\", \"version\": 1, \"floor\": [}");
    file.close();
    const QString path = folder.filePath("floor.pdf");
    const Result result = Print({"project", damaged, path});
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains("damaged.zelvar"), qPrintable(result.err));
    QVERIFY(!QFile::exists(path));
  }

  // Page 1 says first what a reviewer looks for: the worked case is not acceptable, failing
  // the bar choice and the shear, with the bars; the basis says the joist is simply supported.
  void pageOneGivesTheVerdictAndTheBasis() {
    QTemporaryDir folder;
    const QString path = folder.filePath("s.pdf");
    const Result result = Print({"sheet", path, "--main=10", "--extra=8", "--decimal=.",
                                 "--project=P", "--engineer=E", "--mark=J1"});
    QCOMPARE(result.status, 0);
    const std::optional<QString> first = PageText(path, 1);
    if (!first.has_value()) QSKIP("pdftotext is not installed");
    for (const char* words : {"طرح قابل قبول نيست", "انتخاب ميلگرد", "برش", "2T10 + 6T8",
                              "سبکترين جفت قابل قبول در همين داده ها", "2T14 + 1T14", "ساده",
                              "wu = 1.5 LL + 1.25 DL"}) {
      QVERIFY2(first->contains(testing::AsRead(words)), qPrintable(QString(words) + "\n" + *first));
    }
  }

  // A sign-off block closes the sheet: the issue date (today's, in both calendars, when none is
  // given) and the revision, then the designer with the licence number, the checker and the
  // approver, each with a box for the signature and the stamp.
  void theSheetEndsInASignOffBlock() {
    QTemporaryDir folder;
    const QString path = folder.filePath("s.pdf");
    const Result result = Print({"sheet", path, "--main=10", "--extra=8", "--decimal=.",
                                 "--engineer=رضا احمدي", "--licence=1-01-23456", "--revision=3"});
    QCOMPARE(result.status, 0);
    const int pages = testing::PdfPages(path);
    const std::optional<QString> last = PageText(path, pages);
    if (!last.has_value()) QSKIP("pdftotext is not installed");
    for (const char* words :
         {"امضا و مهر", "تاريخ صدور", "مهندس طراح", "مهندس کنترل کننده", "تاييد کننده", "رضا احمدي",
          "شماره پروانه اشتغال", "1-01-23456", "شماره بازنگري", "3"}) {
      QVERIFY2(last->contains(testing::AsRead(words)), qPrintable(QString(words) + "\n" + *last));
    }
    QVERIFY(last->contains(QDate::currentDate().toString(Qt::ISODate)));
  }

  // Every printed document is in Persian orthography: no Arabic yeh or kaf in its text, in
  // the drawings' words either, whatever the windows' own texts hold.
  void everyDocumentPrintsPersianLetters() {
#ifdef _WIN32
    QSKIP("pdftotext is Linux's: Wine cannot wait for it");
#endif
    QTemporaryDir folder;
    const QString sheet = folder.filePath("s.pdf");
    const QString failing = folder.filePath("f.pdf");
    const QString table = folder.filePath("t.pdf");
    const QString floor = folder.filePath("floor.pdf");
    QCOMPARE(Print({"sheet", sheet, "--main=12", "--extra=8", "--span=4.2"}).status, 0);
    QCOMPARE(Print({"sheet", failing, "--main=10", "--extra=8", "--span=7.5"}).status, 0);
    QCOMPARE(Print({"table", table, "--best"}).status, 0);
    QCOMPARE(Print({"project", ZELVAR_SAMPLE_PROJECT, floor}).status, 0);
    for (const QString& path : {sheet, failing, table, floor}) {
      QProcess process;
      process.start("pdftotext", {"-enc", "UTF-8", path, "-"});
      if (!process.waitForFinished(30000)) QSKIP("pdftotext is not installed");
      const QString text = QString::fromUtf8(process.readAllStandardOutput())
                               .normalized(QString::NormalizationForm_KC);
      QVERIFY2(text.contains(QChar(0x06CC)) && text.contains(QChar(0x06A9)), qPrintable(path));
      QVERIFY2(!text.contains(QChar(0x064A)) && !text.contains(QChar(0x0643)), qPrintable(path));
    }
  }

  void theSheetCarriesItsHeading() {
    QTemporaryDir folder;
    const QString path = folder.filePath("s.pdf");
    const Result result = Print({"sheet", path, "--main=10", "--extra=8", "--decimal=/",
                                 "--project=برج آرمان", "--engineer=رضا احمدي", "--mark=J1"});
    QCOMPARE(result.status, 0);
    const std::optional<QString> text = PageText(path, 1);
    if (!text.has_value()) QSKIP("pdftotext is not installed");
    QVERIFY2(text->contains(testing::AsRead("برج آرمان")), qPrintable(*text));
    QVERIFY(text->contains(testing::AsRead("رضا احمدي")));
    QVERIFY(text->contains("J1"));
    // The span in the separator asked for, in the inputs after the summary and the basis.
    QString inputs = *text;
    for (int page = 2; page <= testing::PdfPages(path); ++page) inputs += *PageText(path, page);
    QVERIFY(inputs.contains("5/8"));
  }

  // A table of one joist of a doubled rib prints its halved loads under «تيرچه دوبل», as the
  // text table does; a single joist's table does not.
  void aDoubledTableSaysSo() {
    QTemporaryDir folder;
    for (const bool doubled : {true, false}) {
      const QString path = folder.filePath(doubled ? "doubled.pdf" : "single.pdf");
      QStringList args{"table", path, "--best", "--span-from=4", "--span-to=4.5", "--decimal=."};
      if (doubled) args << "--doubled";
      const Result result = Print(args);
      QVERIFY2(result.status == 0, qPrintable(result.err));
      const std::optional<QString> text = PageText(path, 1);
      if (!text.has_value()) QSKIP("pdftotext is not installed");
      QCOMPARE(text->contains(testing::AsRead("تيرچه دوبل")), doubled);
      QVERIFY2(text->contains(doubled ? "DL = 310" : "DL = 620"), qPrintable(*text));
    }
  }

  // The selection chart: the inputs but the block, a column per block, and at 6 m and hb 20
  // (hmin = 0.84776 x 30 = 25.43 cm against h = 25) no pair but the check that fails.
  void selectionChartPrintsItsColumnsAndReasons() {
    QTemporaryDir folder;
    const QString path = folder.filePath("grid.pdf");
    const Result result = Print({"table", path, "--grid", "--blocks=20,30", "--span-from=5/75",
                                 "--span-to=6", "--decimal=/"});
    QVERIFY2(result.status == 0, qPrintable(result.err));
    const std::optional<QString> text = PageText(path, 1);
    if (!text.has_value()) QSKIP("pdftotext is not installed");
    for (const char* expected : {"جدول انتخاب تيرچه", "hb = 20 cm", "hb = 30 cm", "5/75",
                                 "DL = 620", "حداقل ارتفاع سقف", "kg/m"}) {
      QVERIFY2(text->contains(testing::AsRead(QString::fromUtf8(expected))), qPrintable(*text));
    }
    QVERIFY2(!text->contains("hb = 20 cm ،"), qPrintable(*text));
  }

  // The span table (with its chart) and the selection chart of the default 19 spans each on
  // one page; a longer one goes on to more pages, each with the table's header.
  void defaultSpansFitOnOnePage_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("header");
    QTest::newRow("span table") << QStringList{"--main=10", "--extra=8"} << "As (cm2)";
    QTest::newRow("selection chart") << QStringList{"--grid"} << "hb = 30 cm";
  }
  void defaultSpansFitOnOnePage() {
    QFETCH(QStringList, options);
    QFETCH(QString, header);
    QTemporaryDir folder;
    const QString path = folder.filePath("table.pdf");
    Result result = Print(QStringList{"table", path} + options + QStringList{"--decimal=."});
    QVERIFY2(result.status == 0, qPrintable(result.err));
    QCOMPARE(testing::PdfPages(path), 1);
    const QString longer = folder.filePath("longer.pdf");
    result =
        Print(QStringList{"table", longer} + options + QStringList{"--span-to=10", "--decimal=."});
    QVERIFY2(result.status == 0, qPrintable(result.err));
    const int pages = testing::PdfPages(longer);
    QVERIFY(pages >= 2);
    if (!PageText(longer, 1).has_value()) QSKIP("pdftotext is not installed");
    for (int page = 1; page <= pages; ++page) {
      QVERIFY2(PageText(longer, page)->contains(header), qPrintable(QString::number(page)));
    }
  }

  void exitStatusesAreThoseOfTheCommandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("written");
    QTest::newRow("table of the chosen bars")
        << QStringList{"table", "OUT", "--main=10", "--extra=8", "--decimal=."} << 0 << true;
    QTest::newRow("table of the best bars")
        << QStringList{"table", "OUT", "--best", "--decimal=.", "--span-to=4"} << 0 << true;
    QTest::newRow("selection chart with a block that does not read")
        << QStringList{"table", "OUT", "--grid", "--blocks=20,x", "--decimal=."} << 2 << false;
    // The sheet of a run that ended early says why, and the status says it ended early.
    QTest::newRow("a box that cannot be read")
        << QStringList{"sheet", "OUT", "--main=10", "--extra=8", "--span=abc", "--decimal=."} << 1
        << true;
    QTest::newRow("no bar chosen") << QStringList{"sheet", "OUT", "--decimal=."} << 1 << true;
    QTest::newRow("a table sets the span itself")
        << QStringList{"table", "OUT", "--span=4"} << 2 << false;
    QTest::newRow("no output file") << QStringList{"sheet"} << 2 << false;
    QTest::newRow("an option without its value")
        << QStringList{"sheet", "OUT", "--span", "--main=10"} << 2 << false;
    QTest::newRow("help") << QStringList{"--help"} << 0 << false;
    // A joist beyond any size to draw: the sheet is written, a page every reader takes.
    QTest::newRow("a slab of 1e19 cm")
        << QStringList{"sheet", "OUT", "--main=12", "--extra=8", "--decimal=.", "--slab=1e19"} << 0
        << true;
    QTest::newRow("a block of 3e38 cm")
        << QStringList{"sheet", "OUT", "--main=12", "--extra=8", "--decimal=.", "--block=3e38"} << 0
        << true;
  }
  void exitStatusesAreThoseOfTheCommandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(bool, written);
    QTemporaryDir folder;
    const QString path = folder.filePath("out.pdf");
    args.replaceInStrings(QRegularExpression("^OUT$"), path);
    const Result result = Print(args);
    QVERIFY2(result.status == status, qPrintable(result.err));
    QCOMPARE(QFile::exists(path), written);
    if (written) {
      QVERIFY(testing::PdfPages(path) >= 1);
#ifndef _WIN32
      // Every page renders without a complaint about its content (poppler is Linux's: Wine
      // cannot wait for it).
      QProcess render;
      render.start("pdftoppm", {"-r", "10", "-png", path, folder.filePath("page")});
      QVERIFY(render.waitForFinished(60000));
      QCOMPARE(render.exitCode(), 0);
      const QString complaints = QString::fromUtf8(render.readAllStandardError());
      QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
#endif
    }
    if (status == 2) QVERIFY(result.err.contains("Usage: zelvar-print"));
  }

  // A PDF that cannot be written is said on standard error with its own status, and the
  // file there before is left byte for byte.
  void aFailedWriteIsToldAndKeepsTheOldFile() {
    QTemporaryDir folder;
    const QString missing = folder.filePath("no/such/folder/s.pdf");
    const Result into_nothing = Print({"sheet", missing, "--main=10", "--extra=8"});
    QCOMPARE(into_nothing.status, 3);
    // The path as it is: the isolates the message holds it in are the program's own and
    // would show on a terminal only as escapes.
    QVERIFY2(into_nothing.err.contains("«" + QDir::toNativeSeparators(missing) + "»"),
             qPrintable(into_nothing.err));
    QVERIFY2(!into_nothing.err.contains(QChar(0x2066)) && !into_nothing.err.contains("\\u2066"),
             qPrintable(into_nothing.err));

#ifdef _WIN32
    QSKIP("the file size limit of the rest needs a POSIX shell");
#endif
    // A folder the program may not write into (as root every folder is writable, so a file
    // size limit stands in: the shell runs the program under ulimit -f).
    const QString path = folder.filePath("s.pdf");
    const QByteArray old_pdf = "%PDF-1.4 the sheet handed in last week\n";
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(old_pdf);
    }
    QProcess shell;
    shell.start("sh", {"-c",
                       QString("trap '' XFSZ; ulimit -f 8; exec \"$0\" sheet \"$1\" "
                               "--main=10 --extra=8 --decimal=."),
                       ZELVAR_PRINT_PATH, path});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitCode(), 3);
    QVERIFY(!shell.readAllStandardError().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old_pdf);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"s.pdf"});
  }

#ifndef _WIN32
  // A named pipe or a device named as the PDF is refused with status 3 and left what it was,
  // never replaced by a file: a copy of /dev/full stays a device (making one needs root), a
  // pipe stays a pipe. A pipe named as the project is refused at once with status 2.
  void aTargetThatIsNotARegularFileIsLeftAsItIs_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("device");  // a character device, else a named pipe
    QTest::newRow("floor report into a pipe") << "project" << false;
    QTest::newRow("sheet into a pipe") << "sheet" << false;
    QTest::newRow("floor report into a copy of /dev/full") << "project" << true;
  }
  void aTargetThatIsNotARegularFileIsLeftAsItIs() {
    QFETCH(QString, document);
    QFETCH(bool, device);
    QTemporaryDir folder;
    const QString path = folder.filePath("out.pdf");
    const QByteArray name = QFile::encodeName(path);
    if (device) {
      if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
        QSKIP("cannot make a device node here (not root)");
      }
    } else {
      QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    }
    const QStringList args = document == "project"
                                 ? QStringList{"project", ZELVAR_SAMPLE_PROJECT, path}
                                 : QStringList{"sheet", path, "--main=10", "--extra=8"};
    const Result result = Print(args);
    QCOMPARE(result.status, 3);
    // The path as it is, without the marks that hold it left to right in a window.
    QVERIFY2(result.err.contains("«" + path + "»"), qPrintable(result.err));
    QVERIFY2(result.err.contains("پرونده معمولي نيست"), qPrintable(result.err));
    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    QVERIFY(device ? S_ISCHR(after.st_mode) : S_ISFIFO(after.st_mode));
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"out.pdf"});
  }

  void aProjectThatIsAPipeIsRefusedAtOnce() {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("floor.zelvar");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString path = folder.filePath("floor.pdf");
    const Result result = Print({"project", pipe, path});
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains("پرونده معمولي نيست"), qPrintable(result.err));
    QVERIFY(!QFile::exists(path));
  }
#endif
};

}  // namespace
}  // namespace zelvar

QTEST_GUILESS_MAIN(zelvar::ZelvarPrintTest)
#include "zelvar_print_test.moc"
