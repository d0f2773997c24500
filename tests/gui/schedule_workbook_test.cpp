// The schedule window's workbook («خروجي Excel»): the same sheets as zelvar-cli project --xlsx,
// as an independent reader (tests/workbook/read_workbook.py) finds them, through the checked
// save.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/joist_fields.h"
#include "gui/schedule_window.h"
#include "gui/span_table_window.h"
#include "project/project_file.h"
#include "tests/cli/process.h"

#if ZELVAR_XLSX && !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace zelvar {
namespace {

// Drives real windows without showing them, saves to a temporary folder, then has a Python script
// turn each workbook into JSON for the checks. Two tests compare cell contents, and a third makes
// the save fail and inspects the reported message. Each builds its own window and folder, so they
// share no state and can run in any order. QVERIFY and QCOMPARE return from the slot on failure,
// so an early check guards the lines after it.
class ScheduleWorkbookTest : public QObject {
  Q_OBJECT

 private slots:
#if ZELVAR_XLSX && !defined(_WIN32)
  void SameWorkbookAsTheCommandLine() {
    const ProjectReadResult read = LoadProjectFile(ZELVAR_SAMPLE_PROJECT);
    QVERIFY(read.project.has_value());
    // The window and the command line must get the same decimal mark, here and in --decimal, for
    // the two workbooks to be comparable.
    const NumberFormat slash{"/"};
    ScheduleWindow window(*read.project, slash, nullptr);
    auto* button = window.findChild<QPushButton*>(QStringLiteral("CommandSaveXlsx"));
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), QStringLiteral("خروجي Excel"));

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("floor.xlsx"));
    QVERIFY(window.SaveXlsxTo(saved));
    const std::string cli_path = folder.filePath(QStringLiteral("cli.xlsx")).toStdString();
    const testing::ProcessResult cli = testing::RunProcess(
        ZELVAR_CLI_PATH, {"project", ZELVAR_SAMPLE_PROJECT, "--xlsx", cli_path, "--decimal=/"});
    QCOMPARE(cli.status, 0);

    // QVERIFY cannot be used in a lambda that returns a value, so a failed read logs the reader's
    // error output and comes back as null JSON.
    const auto read_back = [](const std::string& path) {
      const testing::ProcessResult dump =
          testing::RunProcess(ZELVAR_PYTHON3, {ZELVAR_READ_WORKBOOK, path});
      if (dump.status != 0) qWarning("%s", dump.err.c_str());
      return dump.status == 0 ? nlohmann::json::parse(dump.out) : nlohmann::json();
    };
    const nlohmann::json from_window = read_back(saved.toStdString());
    // Needed before the comparison: two failed reads would both be null and compare equal.
    QVERIFY(from_window.is_object());
    QCOMPARE(from_window, read_back(cli_path));
    // J2 (the second row after the titles), 2T12 + 1T8: 2 x 1.131 + 0.5012 = 2.7632 cm2.
    const nlohmann::json& rows = from_window["sheets"][0]["rows"];
    const nlohmann::json& j2 = rows[2];
    QCOMPARE(j2[0]["value"].get<std::string>(), std::string("J2"));
    std::size_t provided = 0;
    // Finds the column by its title, so the test survives reordered columns. With no such title
    // the loop stops at the row's width, and the next check keeps that index from reaching past
    // the J2 row.
    while (provided < rows[0].size() && rows[0][provided]["value"] != "فولاد تامين شده (cm2)") {
      ++provided;
    }
    QVERIFY(provided < j2.size());
    // JSON equality is exact for numbers, so the stored value has to read back as the same double
    // as 2.7632; the three decimals are only the cell's display format.
    QCOMPARE(j2[provided], (nlohmann::json{{"type", "number"},
                                           {"value", 2.7632},
                                           { "format",
                                             "0.000" }}));
  }

  // The span table window's workbook: the span table and the selection chart, two sheets, the
  // chart's weights numbers. 3 m at hb 20 and the defaults: the lightest pair of every pair
  // is 2T8 + 1T6, 2 x 0.5024 + 0.2826 = 1.2874 cm2, x 0.785 = 1.010609 kg/m.
  void SpanTableWindowSavesBothTables() {
    const NumberFormat slash{"/"};
    JoistFields base;
    ResetDefaults(base, slash);
    // The dialog has no parent, so the unique_ptr is its sole owner.
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, base, slash));
    window->findChild<QLineEdit*>(QStringLiteral("TextBlocks"))->setText(QStringLiteral("20"));
    window->findChild<QLineEdit*>(QStringLiteral("TextTo"))->setText(QStringLiteral("4"));
    // click() emits its signal synchronously, with no event loop needed. The fields must be filled
    // in first.
    window->findChild<QPushButton*>(QStringLiteral("CommandCompute"))->click();
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("spans.xlsx"));
    QVERIFY(WriteSpanTableWorkbook(window.get(), saved));
    const testing::ProcessResult dump =
        testing::RunProcess(ZELVAR_PYTHON3, {ZELVAR_READ_WORKBOOK, saved.toStdString()});
    QCOMPARE(dump.status, 0);
    const nlohmann::json book = nlohmann::json::parse(dump.out);
    QCOMPARE(book["sheets"].size(), std::size_t{2});
    QCOMPARE(book["sheets"][0]["name"].get<std::string>(), std::string("جدول دهانه ها"));
    const nlohmann::json& chart = book["sheets"][1];
    QCOMPARE(chart["name"].get<std::string>(), std::string("جدول انتخاب تيرچه"));
    QCOMPARE(chart["rows"][0][1]["value"].get<std::string>(), std::string("hb = 20 cm"));
    QCOMPARE(chart["rows"][1][1]["value"].get<std::string>(), std::string("2T8 + 1T6"));
    // Checked before the value is read, because get<double>() throws on a weight stored as text.
    QCOMPARE(chart["rows"][1][2]["type"].get<std::string>(), std::string("number"));
    QCOMPARE(chart["rows"][1][2]["value"].get<double>(), 1.010609);
    // The cells of the pair in its bar set's colour, as on the window's chart: the first set
    // the first tint; the span plain.
    QCOMPARE(chart["rows"][1][1]["fill"].get<std::string>(), std::string("BFE3FF"));
    QCOMPARE(chart["rows"][1][2]["fill"].get<std::string>(), std::string("BFE3FF"));
    QVERIFY(!chart["rows"][1][0].contains("fill"));
    // The count includes the title row, leaving five span rows.
    QCOMPARE(chart["rows"].size(), std::size_t{6});
  }

  void NamedPipeIsRefusedAndReported() {
    const ProjectReadResult read = LoadProjectFile(ZELVAR_SAMPLE_PROJECT);
    QVERIFY(read.project.has_value());
    ScheduleWindow window(*read.project, NumberFormat{"."}, nullptr);
    std::vector<std::string> told;
    window.SetReporter([&](QWidget*, const std::string& message) { told.push_back(message); });
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe.xlsx"));
    // A plain blocking open of a pipe for writing waits until a reader appears, so a save that
    // merely opened this path would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(!window.SaveXlsxTo(pipe));
    QCOMPARE(told.size(), std::size_t{1});
    QVERIFY2(told[0].find("پرونده معمولي نيست") != std::string::npos, told[0].c_str());
    // The refused save must leave the pipe itself in place, neither deleted nor replaced by a
    // regular file.
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
  }
#else
  // Gives the class a test in this configuration too, reported as skipped instead of passed.
  void NoWorkbookHere() { QSKIP("built without the workbook, or reader not run on Windows"); }
#endif
};

}  // namespace
}  // namespace zelvar

// The class with Q_OBJECT lives in a .cpp file, so its generated moc code has to be included after
// the definition.
QTEST_MAIN(zelvar::ScheduleWorkbookTest)
#include "schedule_workbook_test.moc"
