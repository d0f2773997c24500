// The calculation sheet: its document for runs that completed and runs that did not, its PDF
// read back as text, its window, and its opening from the main window.

#include "gui/sheet_window.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QtTest>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/joist_design.h"
#include "calc/messages.h"
#include "calc/printed_text.h"
#include "calc/version.h"
#include "gui/documents/report_html.h"
#include "gui/forms/form.h"
#include "gui/forms/utf8.h"
#include "gui/main_window.h"
#include "gui/project_window.h"
#include "project/floor_schedule.h"
#include "tests/gui/pdf_text.h"

namespace zelvar {
namespace {

// What the sheet says in place of figures.
const QString kNoRun = testing::AsRead("هنوز طراحي انجام نشده است");
const QString kEndedEarly = testing::AsRead("آخرين طراحي کامل نشد");
const QString kHeading = testing::AsRead("برگه محاسبات تيرچه");
const QString kPass = "قبول";
const QString kFail = "رد";

NumberFormat Format(const char* separator) {
  NumberFormat format;
  format.decimal_separator = separator;
  return format;
}

// The defaults with T10 main bars and T8 reinforcing bars, designed; `edit` changes the
// fields before the run.
template <typename Edit>
DesignSnapshot Designed(const NumberFormat& format, Edit edit) {
  DesignSnapshot run;
  ResetDefaults(run.fields, format);
  run.fields.List1 = IndexFromDiameter(BarList::kList1, 10);
  run.fields.List2 = IndexFromDiameter(BarList::kList2, 8);
  edit(run.fields);
  run.outcome = DesignRun(run.fields, format, &run.record);
  return run;
}
DesignSnapshot Designed(const NumberFormat& format) {
  return Designed(format, [](JoistFields&) {});
}

QString Clean(QString text) {
  for (const char16_t mark : {u'\u202A', u'\u202C', u'\u200E', u'\u200F'}) text.remove(QChar(mark));
  return testing::AsRead(
      text.replace(QChar::ParagraphSeparator, ' ').replace(QChar::LineSeparator, ' ').simplified());
}

// Every table of the document, each as rows of cell texts in reading order (right to left).
using Table = std::vector<QStringList>;
std::vector<Table> Tables(const QTextDocument& document) {
  std::vector<Table> tables;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    Table rows;
    for (int row = 0; row < table->rows(); ++row) {
      QStringList cells;
      for (int column = table->columns() - 1; column >= 0; --column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        cells << Clean(cursor.selectedText());
      }
      rows.push_back(cells);
    }
    tables.push_back(rows);
  }
  return tables;
}

// The row of `table` whose first cell (in reading order) is `name`.
std::optional<QStringList> RowNamed(const Table& table, const QString& name) {
  for (const QStringList& row : table) {
    if (!row.isEmpty() && row[0] == testing::AsRead(name)) return row;
  }
  return std::nullopt;
}

using forms::Utf8;

// Columns of a check: its figures, then the rule and formulas written under them.
enum CheckColumn { kName, kRequired, kProvided, kLimit, kRatio, kVerdict, kWork };

// The tables of a completed sheet by what they hold: the inputs; the checks, each block's
// figures row with the text under it as a last cell; the bars; the messages.
struct SheetTables {
  Table inputs, checks, bars, lengths;
  int count = 0;
};
// A table printed two items to a row as one item to a row: the header once, then each item's
// `width` cells; the blank half of a last row left out.
Table OneToARow(const Table& table, qsizetype width) {
  Table rows;
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (qsizetype at = 0; at < table[i].size(); at += width) {
      const QStringList item = table[i].mid(at, width);
      if (item.join("").trimmed().isEmpty()) continue;
      if (i == 0 && at > 0) continue;
      rows.push_back(item);
    }
  }
  return rows;
}

SheetTables Sections(const QTextDocument& document) {
  SheetTables sections;
  const std::vector<Table> tables = Tables(document);
  sections.count = static_cast<int>(tables.size());
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const Table& table = tables[i];
    if (table.empty()) continue;
    const QString first = table[0].value(0);
    if (first == "مشخصه") {
      sections.inputs = OneToARow(table, 4);
    } else if (first == testing::AsRead("ميلگرد") && table[0].value(1) == "مشخصه" &&
               table[0].size() == 7) {
      sections.lengths = table;
    } else if (first == testing::AsRead("ميلگرد") && table[0].value(1) == "مشخصه") {
      sections.bars = OneToARow(table, 3);
    } else if (table.size() == 1 && table[0].size() == 6 && first != "کنترل") {
      // A check's figures, then a table of one cell with its rule and formulas.
      const QString work = i + 1 < tables.size() ? tables[i + 1][0].value(0) : QString();
      sections.checks.push_back(table[0] + QStringList{work});
      ++i;
    }
  }
  return sections;
}

}  // namespace

class SheetWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void beforeAnyRunTheSheetSaysSo() {
    const auto document = BuildSheetDocument(std::nullopt, Format("."), {}, QDate(2026, 12, 30));
    const QString text = testing::AsRead(document->toPlainText());
    QVERIFY(text.contains(kHeading));
    QVERIFY(text.contains(kNoRun));
    QVERIFY(text.contains(kProgramAndVersion));
    QVERIFY(Tables(*document).empty());
  }

  void aRunThatEndedEarlyShowsWhyAndNoFigures_data() {
    QTest::addColumn<int>("kind");
    // An emptied block height, as a failed depth check leaves it.
    QTest::newRow("input error") << 0;
    QTest::newRow("no reinforcing bar chosen") << 1;
    // A 14 m span: 2 Mu = 2633750 exceeds d^2 K = 22.5^2 x 5100 = 2581875, so the steel area
    // has a square root of a negative number.
    QTest::newRow("step that cannot be computed") << 2;
  }
  void aRunThatEndedEarlyShowsWhyAndNoFigures() {
    QFETCH(int, kind);
    const NumberFormat format = Format(".");
    const DesignSnapshot run = Designed(format, [kind](JoistFields& fields) {
      if (kind == 0) fields.Text10.clear();
      if (kind == 1) fields.List2 = -1;
      if (kind == 2) fields.Text5 = "14";
    });
    QVERIFY(!run.outcome.completed());
    const auto document = BuildSheetDocument(run, format);
    const QString text = testing::AsRead(document->toPlainText());
    QVERIFY(text.contains(kEndedEarly));
    QVERIFY(text.contains(testing::AsRead(Utf8(OutcomeMessage(run.outcome, format)))));
    QVERIFY(Tables(*document).empty());
  }

  void theDefaultsShowEveryCheckWithItsFigures_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("span");
    QTest::newRow("point") << "."
                           << "4.54160233277327"
                           << "5.8";
    QTest::newRow("slash") << "/"
                           << "4/54160233277327"
                           << "5/8";
  }
  void theDefaultsShowEveryCheckWithItsFigures() {
    QFETCH(QString, separator);
    QFETCH(QString, area);
    QFETCH(QString, span);
    const NumberFormat format = Format(separator.toUtf8().constData());
    const auto document = BuildSheetDocument(Designed(format), format, {}, QDate(2026, 12, 30));
    QVERIFY(!testing::AsRead(document->toPlainText()).contains(kNoRun));
    QVERIFY(testing::AsRead(document->toPlainText()).contains("1405/10/09"));
    const SheetTables tables = Sections(*document);

    const auto span_row = RowNamed(tables.inputs, "طول دهانه تيرچه");
    QVERIFY(span_row.has_value());
    QCOMPARE((*span_row)[1], QString("Le"));
    QCOMPARE((*span_row)[2], span);
    QCOMPARE((*span_row)[3], QString("m"));
    QCOMPARE(tables.inputs.size(), std::size_t{1 + 10});  // header, eight inputs, two bars

    // The worked case: no slab or depth check fails, As 4.5416 against Asmax 5.1 and
    // Asmin about 1.05; N about 6.91 fails the bar choice; Vd 1437.8 against Vc 1323.1 fails
    // the shear; 2T10 + 6T8 take 68 mm of the heel's 60.
    struct Expected {
      const char* name;
      QString verdict;
    };
    const Expected expected[] = {
        {"ضخامت دال", kPass},
        {"حداقل ارتفاع سقف", kPass},
        {"دال بين تيرچه ها", kPass},
        {"ظرفيت بال دال", kPass},
        {"حداقل آرماتور کششي", kPass},
        {"حداکثر آرماتور کششي", kPass},
        {"انتخاب ميلگرد", kFail},
        {"کنترل ميلگردهاي موجود", kPass},
        {"برش", kFail},
        {"جاي گيري ميلگردها در پاشنه", kFail},
    };
    QCOMPARE(tables.checks.size(), std::size(expected));
    for (const Expected& check : expected) {
      const auto row = RowNamed(tables.checks, check.name);
      QVERIFY2(row.has_value(), check.name);
      QVERIFY2((*row)[kVerdict] == check.verdict, check.name);
      QVERIFY2(!(*row)[kWork].isEmpty(), check.name);
    }
    // Each figure under its own column, four significant digits in the user's separator, and
    // "—" under a column the check has no figure for. By hand: hmin = (3000 / 6700 + 0.4) x
    // 29 = 24.585; fs = 3.44 and fa = 1.14 x sqrt(200) = 16.12; Mu = 226018.75 against
    // Mc = 510000; As 4.5416 between Asmin = 0.0046667 x 10 x 22.5 = 1.05 and Asmax 5.1;
    // Nf = 5.915 against 1; Vd 1437.8 against Vc 1323.1; the heel's row 68 mm wide in 60.
    const auto sep = [&separator](QString text) { return text.replace(".", separator); };
    struct Columns {
      const char* name;
      QString required, provided, limit;
    };
    const QString none = "—";
    const Columns columns[] = {
        {"ضخامت دال", none, "5 cm", "5 cm"},
        {"حداقل ارتفاع سقف", none, "25 cm", sep("24.59 cm")},
        {"دال بين تيرچه ها", sep("3.44 kg/cm2"), none, sep("16.12 kg/cm2")},
        {"ظرفيت بال دال", "226019 kg.cm", "510000 kg.cm", none},
        {"حداقل آرماتور کششي", sep("4.542 cm2"), none, sep("1.05 cm2")},
        {"حداکثر آرماتور کششي", sep("4.542 cm2"), none, sep("5.1 cm2")},
        {"انتخاب ميلگرد", sep("5.915"), none, "1"},
        {"برش", "1438 kg", "1323 kg", none},
        {"جاي گيري ميلگردها در پاشنه", "68 mm", "60 mm", none},
    };
    for (const Columns& check : columns) {
      const QStringList row = *RowNamed(tables.checks, check.name);
      QCOMPARE(row[kRequired], check.required);
      QCOMPARE(row[kProvided], check.provided);
      QCOMPARE(row[kLimit], check.limit);
    }
    const auto depth = *RowNamed(tables.checks, "حداقل ارتفاع سقف");
    // The least depth, 24.585, is under the 25 cm of the section: a ratio below 1.
    QCOMPARE(depth[kRatio], "0" + separator + "98");
    // The formula with its figures: (3000 / 6700 + 0.4) x (5.8 / 20 x 100) = 24.585... A
    // formula writes a decimal slash as the Persian decimal mark, never as a fraction.
    const QString mark = separator == "/" ? QString(QChar(0x066B)) : separator;
    QVERIFY2(depth[kWork].contains("= 24" + mark + "59 cm"), qPrintable(depth[kWork]));
    QVERIFY2(depth[kWork].contains("+ 0" + mark + "4) × (5" + mark + "8 ÷"),
             qPrintable(depth[kWork]));
    // The exact area once, beside the rounded one.
    QCOMPARE(testing::AsRead(document->toPlainText()).count(area), 1);

    // The bars: the arrangement as the boxes show it, bar E with its length, by their marks
    // and captions.
    const auto bar = [&tables](const char* caption) {
      for (const QStringList& row : tables.bars) {
        if (row.value(1) == testing::AsRead(caption)) return row;
      }
      return QStringList();
    };
    // Bar A is every tensile bar along the bottom: the main and the reinforcing bars.
    QCOMPARE(bar("ميلگردهاي کششي کف تيرچه"),
             (QStringList{"A", testing::AsRead("ميلگردهاي کششي کف تيرچه"), "2T10 + 6T8"}));
    QCOMPARE(bar("قطر ميلگرد B").value(2), QString("T6"));
    QCOMPARE(bar("طول ميلگرد E").value(0), QString("E"));
    QVERIFY(bar("طول ميلگرد E").value(2).contains("116"));
    // The bars as cut, the joist 5.8 x 100 + 2 x 10 = 600 cm long: A2 over 2/3 of it, E its
    // 116 cm and its 12 cm bend.
    QCOMPARE(tables.lengths.size(), std::size_t{1 + 5});
    QCOMPARE(tables.lengths[2].value(0), QString("A2"));
    QCOMPARE(tables.lengths[2].value(4), QString("400 cm"));
    QCOMPARE(tables.lengths[5].value(4), QString("128 cm"));

    // Under each failing check, what mends it as the program found it: the lightest pair that
    // passes, not M7's "choose a larger bar"; the shear's length beyond Vc.
    const auto work = [&tables](const char* name) {
      return RowNamed(tables.checks, name).value_or(QStringList()).value(kWork);
    };
    QVERIFY2(work("انتخاب ميلگرد").contains("2T14 + 1T14"), qPrintable(work("انتخاب ميلگرد")));
    QVERIFY(!work("انتخاب ميلگرد").contains(testing::AsRead(Utf8(messages::M7).trimmed())));
    QVERIFY2(work("برش").contains("0" + separator + "4385 m"), qPrintable(work("برش")));
  }

  // The message line keeps only the last failing depth message; the sheet gives every check
  // its own verdict.
  void eachCheckHasItsOwnVerdict_data() {
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("slab");
    QTest::addColumn<QStringList>("failing");  // among the five slab, depth and steel checks
    // hmin about 31.79 against 25; As about 7.87 against Asmax 5.1.
    QTest::newRow("span 7.5") << "7.5"
                              << "20"
                              << "5" << QStringList{"حداقل ارتفاع سقف", "حداکثر آرماتور کششي"};
    // t = 4: under 5 cm, and h = 24 under hmin about 24.585.
    QTest::newRow("slab 4") << "5.8"
                            << "20"
                            << "4" << QStringList{"ضخامت دال", "حداقل ارتفاع سقف"};
    // t = 4 on a 25 cm block: only the slab thickness.
    QTest::newRow("slab 4 on a 25 cm block") << "5.8"
                                             << "25"
                                             << "4" << QStringList{"ضخامت دال"};
  }
  void eachCheckHasItsOwnVerdict() {
    QFETCH(QString, span);
    QFETCH(QString, block);
    QFETCH(QString, slab);
    QFETCH(QStringList, failing);
    const NumberFormat format = Format(".");
    const auto document = BuildSheetDocument(Designed(format,
                                                      [&](JoistFields& f) {
                                                        f.Text5 = span.toStdString();
                                                        f.Text10 = block.toStdString();
                                                        f.Text12 = slab.toStdString();
                                                      }),
                                             format);
    const SheetTables tables = Sections(*document);
    for (const char* name : {"ضخامت دال", "حداقل ارتفاع سقف", "دال بين تيرچه ها", "ظرفيت بال دال",
                             "حداکثر آرماتور کششي"}) {
      const auto row = RowNamed(tables.checks, name);
      QVERIFY2(row.has_value(), name);
      QVERIFY2(row->at(kVerdict) == (failing.contains(name) ? kFail : kPass), name);
    }
    // The inputs are shown as the run read them, though a failed check emptied their boxes.
    QCOMPARE(RowNamed(tables.inputs, "ارتفاع بلوک سقفي")->at(2), block);
    QCOMPARE(RowNamed(tables.inputs, "ضخامت دال بتني سقف")->at(2), slab);
  }

  void thePdfKeepsTheTextAsText() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const NumberFormat format = Format(".");
    const QString path = folder.filePath("sheet.pdf");
    QVERIFY(WriteSheetPdf(Designed(format), format, path));
    QVERIFY(QFileInfo(path).size() > 0);
    const std::optional<QString> text = testing::PdfText(path);
    if (!text.has_value()) QSKIP("pdftotext is not installed");
    QVERIFY(testing::PdfPages(path) >= 1);
    QVERIFY(text->contains("4.54160233277327"));
    QVERIFY(text->contains(kHeading));
    // Text of one line reads back whole; a cell broken over lines interleaves with its
    // neighbours in pdftotext's reading, so a section heading and an input caption serve.
    QVERIFY(text->contains(testing::AsRead("مشخصات ورودي")));
    QVERIFY(text->contains(testing::AsRead("بار مرده وارده بر سقف")));
  }

  // The joist's drawings are vector lines and text: the PDF holds no picture, and its text the
  // drawings' own words and figures (bar E 116 cm along the 5.8 m span of the defaults).
  void thePdfCarriesTheDrawingsAsVectors() {
    const NumberFormat format = Format(".");
    QTemporaryDir folder;
    const QString path = folder.filePath("drawings.pdf");
    QVERIFY(WriteSheetPdf(Designed(format), format, path));
    const std::optional<QList<int>> images = testing::PdfImagePages(path);
    if (!images.has_value()) QSKIP("pdfimages is not installed");
    QCOMPARE(images->size(), 0);
    const std::optional<QString> text = testing::PdfText(path);
    QVERIFY(text.has_value());
    // The views are titled in Persian on paper: elevation and section.
    for (const char* words : {"نما", "مقطع", "Le = 5.8 m", "116 cm", "17.5 cm"}) {
      QVERIFY2(text->contains(testing::AsRead(words)), words);
    }
    QVERIFY(text->contains(testing::AsRead("به مقياس 1:")));
    QVERIFY(!text->contains("ELEVATION") && !text->contains("SECTION"));
  }

  void aSheetWithoutARunIsStillAPdf() {
    QTemporaryDir folder;
    const QString path = folder.filePath("empty.pdf");
    QVERIFY(WriteSheetPdf(std::nullopt, Format("."), path));
    const std::optional<QString> text = testing::PdfText(path);
    if (!text.has_value()) QSKIP("pdftotext is not installed");
    QCOMPARE(testing::PdfPages(path), 1);
    QVERIFY(text->contains(kNoRun));
  }

  void aPdfThatCannotBeWrittenSaysSo() {
    QTemporaryDir folder;
    QVERIFY(!WriteSheetPdf(std::nullopt, Format("."), folder.filePath("no/such/folder/x.pdf")));
  }

  void theWindowShowsTheSheet() {
    const NumberFormat format = Format(".");
    std::unique_ptr<QDialog> window(CreateSheetWindow(nullptr, Designed(format), format));
    auto* view = forms::Find<QTextBrowser>(window.get(), "SheetView");
    QVERIFY(view != nullptr);
    QVERIFY(testing::AsRead(view->toPlainText()).contains("4.54160233277327"));
    for (const char* name : {"CommandPrint", "CommandPdf", "CommandClose"}) {
      QVERIFY2(forms::Find<QPushButton>(window.get(), name) != nullptr, name);
    }
    forms::Find<QPushButton>(window.get(), "CommandClose")->click();
    QCOMPARE(window->result(), int(QDialog::Accepted));
  }

  // The sheet is written into the view after the view took it; the window still opens at the
  // sheet's title, with the whole sheet behind the scroll bar.
  void theWindowOpensAtTheTopOfTheSheet() {
    const NumberFormat format = Format(".");
    std::unique_ptr<QDialog> window(CreateSheetWindow(nullptr, Designed(format), format));
    auto* view = forms::Find<QTextBrowser>(window.get(), "SheetView");
    QVERIFY(view != nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(view->textCursor().position(), 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    QVERIFY(view->cursorForPosition(QPoint(view->viewport()->width() / 2, 40))
                .block()
                .text()
                .contains(testing::AsRead("برگه محاسبات")));
  }

  // From the main window: the sheet follows the last run and changes no box.
  void theMainWindowOpensTheSheetOfItsLastRun() {
    MainWindow main(Format("."));
    main.SetReporter([](QWidget*, const std::string&) {});
    auto* button = forms::Find<QPushButton>(&main, "CommandSheet");
    QVERIFY(button != nullptr);
    // The three buttons beside Command2 say what they open when the pointer rests on them.
    for (const char* name : {"CommandSheet", "CommandSpanTable", "CommandSuggest"}) {
      QVERIFY2(!forms::Find<QPushButton>(&main, name)->toolTip().isEmpty(), name);
    }

    QVERIFY(SheetTextOpenedBy(button).contains(kNoRun));

    forms::Find<QListWidget>(&main, "List1")->setCurrentRow(2);  // T10
    forms::Find<QListWidget>(&main, "List2")->setCurrentRow(1);  // T8
    forms::Find<QPushButton>(&main, "Command1")->click();
    const JoistFields before = main.Fields();
    QVERIFY(SheetTextOpenedBy(button).contains("4.54160233277327"));
    QVERIFY(main.Fields() == before);

    // A run that ends early (the emptied block height) makes the sheet say so.
    forms::Find<QLineEdit>(&main, "Text10")->clear();
    forms::Find<QPushButton>(&main, "Command1")->click();
    const QString text = SheetTextOpenedBy(button);
    QVERIFY(text.contains(kEndedEarly));
    QVERIFY(!text.contains("4.54160233277327"));
  }

  // Inputs typed after the run are designed before the sheet opens: the sheet and the boxes
  // then show the same, current, results.
  void theSheetOfChangedInputsDesignsThemFirst() {
    MainWindow main(Format("."));
    std::vector<std::string> messages;
    main.SetReporter([&](QWidget*, const std::string& message) { messages.push_back(message); });
    auto* button = forms::Find<QPushButton>(&main, "CommandSheet");
    forms::Find<QListWidget>(&main, "List1")->setCurrentRow(2);  // T10
    forms::Find<QListWidget>(&main, "List2")->setCurrentRow(1);  // T8
    forms::Find<QPushButton>(&main, "Command1")->click();
    auto* span = forms::Find<QLineEdit>(&main, "Text5");
    span->selectAll();
    QTest::keyClicks(span, "4");
    QVERIFY(main.ResultsOutOfDate());
    const QString text = SheetTextOpenedBy(button);
    QVERIFY(messages.empty());
    QVERIFY(!main.ResultsOutOfDate());
    QVERIFY(!forms::IsOutOfDate(forms::Find<QLineEdit>(&main, "Text9")));
    const QString area = forms::Find<QLineEdit>(&main, "Text9")->text();
    QVERIFY(area != "4.54160233277327");
    QVERIFY2(text.contains(area), qPrintable(area));
    QVERIFY(!text.contains("4.54160233277327"));
  }

  // In the program's window the sheet is headed by the open project's name and engineer and
  // the mark of the joist type shown, never by what an earlier sheet was given.
  void theProjectHeadsTheSheetOfTheTypeShown() {
    QStandardPaths::setTestModeEnabled(true);
    const SheetHeading elsewhere{"پروژه ديگر", "مهندس ديگر", "X9", {}, {}, {}, {}};
    RememberedSheetHeading() = elsewhere;
    ProjectWindow window(Format("."));
    window.SetReporter([](QWidget*, const std::string&) {});
    Project project = NewProject();
    project.details.name = "برج آرمان";
    project.details.engineer = "رضا احمدي";
    project.joists.resize(2);
    project.joists[0].mark = "J1";
    project.joists[1].mark = "J2";
    project.joists[1].span = 4.2f;
    window.ReplaceProject(project, false);
    window.SelectType(1);
    auto* button = forms::Find<QPushButton>(window.mainWindow(), "CommandSheet");
    QCOMPARE(HeadingOpenedBy(button, "J2 ويرايش شده"),
             (QStringList{"برج آرمان", "رضا احمدي", "J2"}));
    // What was typed into that sheet stays with it.
    QCOMPARE(HeadingOpenedBy(button), (QStringList{"برج آرمان", "رضا احمدي", "J2"}));
    window.SelectType(0);
    QCOMPARE(HeadingOpenedBy(button), (QStringList{"برج آرمان", "رضا احمدي", "J1"}));
    QCOMPARE(RememberedSheetHeading().mark, elsewhere.mark);
    RememberedSheetHeading() = {};
  }

  // The main window's sheet of a project's type shows the build-up of its DL, as the floor
  // report's sheet of the same type does: its own layers, the floor's where it takes the
  // floor's DL (334 = 105 + 229 by hand), none where its DL was typed without layers.
  void theProjectsSheetShowsTheTypesDeadLoadLayers() {
    ProjectWindow window(Format("."));
    window.SetReporter([](QWidget*, const std::string&) {});
    Project project = NewProject();
    project.dl_layers = {{"ماسه", true, 5, 2100, 0}, {"بلوک", false, 0, 0, 229}};
    project.floor[0] = 334;
    project.joists.resize(3);
    project.joists[1].mark = "J2";
    project.joists[1].dl_layers = {{"سرامیک", true, 2, 2300, 0}};
    project.joists[1].overrides[0] = 46.0f;
    project.joists[2].mark = "J3";
    project.joists[2].overrides[0] = 700.0f;
    for (JoistType& type : project.joists) type.bars.lightest_passing = true;
    window.ReplaceProject(project, false);
    auto* button = forms::Find<QPushButton>(window.mainWindow(), "CommandSheet");
    const auto sheet_of = [&](std::size_t type) {
      window.SelectType(type);
      forms::Find<QPushButton>(window.mainWindow(), "Command1")->click();
      QString text;
      QTimer::singleShot(0, this, [&text] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        text = forms::Find<QTextBrowser>(modal, "SheetView")->toPlainText();
        forms::Find<QPushButton>(modal, "CommandClose")->click();
      });
      button->click();
      return text;
    };
    // As printed: in Persian letters.
    const QString heading = QString::fromStdString(PrintedOrthography(DeadLoadHeading()));
    const QString floor = sheet_of(0);
    QVERIFY(floor.contains(heading) && floor.contains("ماسه") && floor.contains("334"));
    const QString own = sheet_of(1);
    QVERIFY(own.contains(heading) && own.contains("سرامیک") && !own.contains("ماسه"));
    QVERIFY(!sheet_of(2).contains(heading));
  }

  // A formula line too wide for the page is cut only at a blank before an operator: each
  // part keeps its symbols, figures and units whole and stays on one line.
  void aLongFormulaIsCutOnlyBeforeAnOperator_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("width");
    QTest::newRow("fits") << "h = 20 + 5 = 25 cm" << 600.0;
    QTest::newRow("the steel area, on a narrow column")
        << "As(Mu) = 1.1 × (1 − √(1 − 2 × 226019 ÷ (22.5² × 5100))) × 22.5 × 5100 ÷ (0.85 × "
           "3000) = 4.542 cm2"
        << 260.0;
    QTest::newRow("units with slashes") << "wu = 1.5 × 200 + 1.25 × 620 = 1075 kg/m2" << 120.0;
  }
  void aLongFormulaIsCutOnlyBeforeAnOperator() {
    QFETCH(QString, line);
    QFETCH(double, width);
    QTextDocument document;
    document.setHtml(html::FormulaLines(line, width));
    QStringList parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      QVERIFY(block.blockFormat().nonBreakableLines());
      // An unbreakable paragraph holds its blanks as no-break spaces.
      const QString text = block.text().replace(QChar(0x00A0), ' ').trimmed();
      if (!text.isEmpty()) parts << text;
    }
    QCOMPARE(parts.join(' '), line);
    const QStringList operators = {"=", "×", "÷", "+", "−"};
    for (qsizetype i = 1; i < parts.size(); ++i) {
      QVERIFY2(operators.contains(parts[i].section(' ', 0, 0)), qPrintable(parts[i]));
    }
    if (width >= 600) QCOMPARE(parts.size(), 1);
    if (width <= 260) QVERIFY(parts.size() > 1);
  }

  // The cuts are where measuring each whole line in the formulas' font puts them, at every
  // width, those where a line only just fits or just fails included: the parts are measured
  // once, and a line near its room is measured whole.
  void aFormulaIsCutWhereTheWholeLineIsMeasured() {
    const QString line =
        "As(Mu) = 1.1 × (1 − √(1 − 2 × 226019 ÷ (22.5² × 5100))) × 22.5 × 5100 ÷ (0.85 × "
        "3000) = 4.542 cm2 ; Vd = 1438 kg > Vc = 1323 kg → T10 @ 20 cm ≈ 4.584 cm2";
    const QFontMetricsF metrics(forms::MakeFont({html::kFormulaPoints, false}));
    const QStringList operators = {"=", "×", "÷", "+", "−", "-", ";", "≥", "≤", "<", ">", "→", "≈"};
    QStringList parts;
    for (const QString& token : line.split(' ', Qt::SkipEmptyParts)) {
      if (parts.isEmpty() || operators.contains(token)) {
        parts << token;
      } else {
        parts.last() += ' ' + token;
      }
    }
    for (double width = 60; width <= 1200; width += 0.5) {
      QStringList expected;
      for (const QString& part : parts) {
        const double room = expected.size() <= 1 ? width : width - 28;
        if (!expected.isEmpty() &&
            metrics.horizontalAdvance(expected.last() + ' ' + part) <= room) {
          expected.last() += ' ' + part;
        } else {
          expected << part;
        }
      }
      QTextDocument document;
      document.setHtml(html::FormulaLines(line, width));
      QStringList cut;
      for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text().replace(QChar(0x00A0), ' ').trimmed();
        if (!text.isEmpty()) cut << text;
      }
      QVERIFY2(cut == expected, qPrintable(QString::number(width)));
    }
  }

  // The heading typed in one sheet window is on its sheet, and the next sheet window starts
  // with it: the engineer types the project once while the program runs.
  void theHeadingIsTypedOnceAndKept() {
    const NumberFormat format = Format(".");
    RememberedSheetHeading() = {};
    {
      std::unique_ptr<QDialog> window(CreateSheetWindow(nullptr, Designed(format), format));
      forms::Find<QLineEdit>(window.get(), "TextProject")->setText("برج <آرمان>");
      forms::Find<QLineEdit>(window.get(), "TextEngineer")->setText("رضا احمدي");
      forms::Find<QLineEdit>(window.get(), "TextMark")->setText("J2");
      const QString text = forms::Find<QTextBrowser>(window.get(), "SheetView")->toPlainText();
      QVERIFY(text.contains(testing::AsRead("برج <آرمان>")));  // typed markup stays text
      QVERIFY(text.contains(testing::AsRead("رضا احمدي")));
      QVERIFY(text.contains("J2"));
    }
    std::unique_ptr<QDialog> again(CreateSheetWindow(nullptr, Designed(format), format));
    QCOMPARE(forms::Find<QLineEdit>(again.get(), "TextProject")->text(), QString("برج <آرمان>"));
    QCOMPARE(forms::Find<QLineEdit>(again.get(), "TextMark")->text(), QString("J2"));
    QTemporaryDir folder;
    const QString path = folder.filePath("headed.pdf");
    QVERIFY(WriteSheetPdf(Designed(format), format, path, RememberedSheetHeading()));
    const std::optional<QString> pdf = testing::PdfText(path);
    if (!pdf.has_value()) QSKIP("pdftotext is not installed");
    QVERIFY(pdf->contains(testing::AsRead("رضا احمدي")));
    RememberedSheetHeading() = {};
  }

  // What is typed into the sketch boxes after the run is not the run's: the sheet's drawings
  // keep the figures as the run left them.
  void theDrawingsShowTheRunsOwnFigures() {
    MainWindow main(Format("."));
    main.SetReporter([](QWidget*, const std::string&) {});
    auto* button = forms::Find<QPushButton>(&main, "CommandSheet");
    forms::Find<QListWidget>(&main, "List1")->setCurrentRow(2);  // T10
    forms::Find<QListWidget>(&main, "List2")->setCurrentRow(1);  // T8
    forms::Find<QPushButton>(&main, "Command1")->click();
    const QStringList of_the_run = DrawingTextsOpenedBy(button);
    // Bar E's length on the elevation and the lattice height on the cross-section.
    QVERIFY2(of_the_run.contains("116 cm") && of_the_run.contains("17.5 cm"),
             qPrintable(of_the_run.join(" | ")));
    forms::Find<QLineEdit>(&main, "Text15")->setText("999");
    forms::Find<QLineEdit>(&main, "Text19")->setText("888");
    QCOMPARE(DrawingTextsOpenedBy(button), of_the_run);
  }

 private:
  // Clicks `button` and returns the three heading boxes of the sheet that opens, and the
  // heading its document shows; then types `mark` into its mark box, if given, and closes it.
  QStringList HeadingOpenedBy(QPushButton* button, const QString& mark = {}) {
    QStringList heading;
    QTimer::singleShot(0, this, [&heading, &mark] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      for (const char* name : {"TextProject", "TextEngineer", "TextMark"}) {
        heading << forms::Find<QLineEdit>(modal, name)->text();
      }
      const QString text =
          testing::AsRead(forms::Find<QTextBrowser>(modal, "SheetView")->toPlainText());
      for (const QString& part : QStringList(heading)) {
        if (!text.contains(testing::AsRead(part))) heading << "not on the sheet: " + part;
      }
      if (!mark.isEmpty()) forms::Find<QLineEdit>(modal, "TextMark")->setText(mark);
      if (auto* close = forms::Find<QPushButton>(modal, "CommandClose")) close->click();
    });
    button->click();
    return heading;
  }

  // Clicks `button` and returns the texts of the two drawings of the sheet that opens (the
  // elevation's, then the section's), closing it again.
  QStringList DrawingTextsOpenedBy(QPushButton* button) {
    QStringList texts;
    QTimer::singleShot(0, this, [&texts] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      if (auto* view = forms::Find<QTextBrowser>(modal, "SheetView")) {
        const auto* drawings = view->document()->findChild<DrawingObjects*>();
        for (const char* url : {"zelvar-drawing://elevation/0", "zelvar-drawing://section/0"}) {
          const drawing::Drawing* d = drawings ? drawings->DrawingAt(QUrl(url)) : nullptr;
          if (d == nullptr) continue;
          for (const drawing::Text& t : d->texts) texts << QString::fromStdString(t.text);
          for (const drawing::Dimension& m : d->dimensions) texts << QString::fromStdString(m.text);
        }
      }
      if (auto* close = forms::Find<QPushButton>(modal, "CommandClose")) close->click();
    });
    button->click();
    return texts;
  }

  // Clicks `button` and returns the text of the sheet that opens modal, closing it again; a
  // modal window is read from inside its own event loop.
  QString SheetTextOpenedBy(QPushButton* button) {
    QString text;
    bool opened = false;
    QTimer::singleShot(0, this, [&text, &opened] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      if (auto* view = forms::Find<QTextBrowser>(modal, "SheetView")) {
        text = testing::AsRead(view->toPlainText());
        opened = true;
      }
      if (auto* close = forms::Find<QPushButton>(modal, "CommandClose")) close->click();
    });
    button->click();
    if (!opened) QTest::qFail("the sheet did not open", __FILE__, __LINE__);
    return text;
  }
};

}  // namespace zelvar

QTEST_MAIN(zelvar::SheetWindowTest)
#include "sheet_window_test.moc"
