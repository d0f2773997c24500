// The decimal separator of the windows: a setting of the menu bar, kept between runs, used by
// the main window and every window it opens.

#include "gui/decimal_setting.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>

#include "gui/application.h"
#include "gui/forms/form.h"
#include "gui/main_window.h"
#include "gui/project_window.h"
#include "gui/tie_window.h"
#include "require_control.h"

namespace zelvar {

class DecimalSettingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The settings of this test live in a folder of its own, never the user's.
    QVERIFY(settings_folder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder_.path());
    qputenv("LC_ALL", "C");
  }

  void init() { ProgramSettings()->clear(); }

  void formatForEachChoice_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("grouping");
    QTest::newRow("system") << int(DecimalChoice::kSystem) << "."
                            << ",";
    QTest::newRow("point") << int(DecimalChoice::kPoint) << "."
                           << ",";
    QTest::newRow("slash") << int(DecimalChoice::kSlash) << "/"
                           << ",";
    QTest::newRow("momayyez") << int(DecimalChoice::kMomayyez) << "\u066B"
                              << ",";
  }
  void formatForEachChoice() {
    QFETCH(int, choice);
    QFETCH(QString, decimal);
    QFETCH(QString, grouping);
    const NumberFormat format = FormatFor(static_cast<DecimalChoice>(choice), {".", ","});
    QCOMPARE(QString::fromStdString(format.decimal_separator), decimal);
    QCOMPARE(QString::fromStdString(format.grouping_separator), grouping);
  }

  void keptBetweenRuns() {
    QCOMPARE(SavedDecimalChoice(), DecimalChoice::kSystem);
    QCOMPARE(WindowNumberFormat().decimal_separator, SystemNumberFormat().decimal_separator);
    for (DecimalChoice choice : {DecimalChoice::kSlash, DecimalChoice::kMomayyez,
                                 DecimalChoice::kPoint, DecimalChoice::kSystem}) {
      SaveDecimalChoice(choice);
      QCOMPARE(SavedDecimalChoice(), choice);
    }
    ProgramSettings()->setValue("numbers/decimal-separator", "x");  // a file edited by hand
    QCOMPARE(SavedDecimalChoice(), DecimalChoice::kSystem);
  }

  // The user picks "/" in the menu bar: the inputs follow, the next run writes "/", the tie
  // window opened afresh reads "/", and the next start of the program still has it.
  void menuChoiceReachesEveryWindow() {
    ProjectWindow window(WindowNumberFormat());
    window.SetReporter([](QWidget*, const std::string&) {});
    MainWindow* main = window.mainWindow();
    auto* slash = window.findChild<QAction*>("ActionDecimalSlash");
    QVERIFY(slash != nullptr);
    QVERIFY(window.findChild<QAction*>("ActionDecimalSystem")->isChecked());
    slash->trigger();
    QVERIFY(slash->isChecked());
    QCOMPARE(SavedDecimalChoice(), DecimalChoice::kSlash);
    QCOMPARE(main->numberFormat().decimal_separator, std::string("/"));
    auto* span = testing::Require<QLineEdit>(main, "Text5");
    QCOMPARE(span->text(), QString("5/8"));

    testing::Require<QListWidget>(main, "List1")->setCurrentRow(2);  // T10
    testing::Require<QListWidget>(main, "List2")->setCurrentRow(1);  // T8
    QVERIFY(main->RunDesign().completed());
    QCOMPARE(testing::Require<QLineEdit>(main, "Text9")->text(), QString("4/54160233277327"));

    std::unique_ptr<QDialog> tie(CreateTieWindow(main));
    testing::Require<QLineEdit>(tie.get(), "Text1")->setText("2/5");
    testing::Require<QPushButton>(tie.get(), "Command1")->click();
    QVERIFY(testing::Require<QLineEdit>(tie.get(), "Text2")->text().endsWith("=T14"));
    tie.reset();

    ProjectWindow next_start(WindowNumberFormat());
    QCOMPARE(testing::Require<QLineEdit>(next_start.mainWindow(), "Text5")->text(), QString("5/8"));
    QVERIFY(next_start.findChild<QAction*>("ActionDecimalSlash")->isChecked());

    // Back to the regional format: the texts that read as numbers follow again, any other
    // text stays as typed.
    testing::Require<QLineEdit>(main, "Text1")->setText("6x2/0");
    window.findChild<QAction*>("ActionDecimalSystem")->trigger();
    QCOMPARE(span->text(), QString("5.8"));
    QCOMPARE(testing::Require<QLineEdit>(main, "Text1")->text(), QString("6x2/0"));
    QCOMPARE(SavedDecimalChoice(), DecimalChoice::kSystem);
  }

 private:
  QTemporaryDir settings_folder_;
};

}  // namespace zelvar

QTEST_MAIN(zelvar::DecimalSettingTest)
#include "decimal_setting_test.moc"
