// The floor schedule window on the offscreen platform: the same schedule as zelvar-cli
// project, rows added, duplicated, removed and reordered, an edited row designed again, and
// joist types imported from CSV or not at all.

#include "gui/schedule_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/check_terms.h"
#include "project/project_file.h"
#include "tests/cli/process.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};

Project Sample() {
  const ProjectReadResult read = LoadProjectFile(ZELVAR_SAMPLE_PROJECT);
  if (!read.project) qFatal("sample: %s", read.error.c_str());
  return *read.project;
}

QStringList Marks(const ScheduleWindow& window) {
  QStringList marks;
  for (const JoistType& type : window.project().joists) marks << QString::fromStdString(type.mark);
  return marks;
}

QString Cell(ScheduleWindow& window, int row, int column) {
  auto* table = window.findChild<QTableWidget*>(QStringLiteral("ScheduleTable"));
  const QTableWidgetItem* item = table != nullptr ? table->item(row, column) : nullptr;
  return item != nullptr ? item->text() : QStringLiteral("<none>");
}

// Where every control the user clicks or types into, and every line that says something,
// stands in the window, by name: what must not move under the mouse.
std::map<QString, QRect> Places(const QWidget& window) {
  std::map<QString, QRect> places;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const bool watched =
        qobject_cast<QAbstractButton*>(widget) != nullptr ||
        qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QLabel*>(widget) != nullptr ||
        qobject_cast<QTabBar*>(widget) != nullptr || qobject_cast<QTableWidget*>(widget) != nullptr;
    if (!watched || widget->objectName().isEmpty() || !widget->isVisibleTo(&window)) continue;
    places[widget->objectName()] = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  }
  return places;
}

class ScheduleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // An edit that would make the file too large to open again (the reader takes 4 MiB) is
  // refused as it is made, and said: the project stays as it was and no step is recorded.
  // Each type here holds 50 layers named with 1000 two-byte letters, and there are as many
  // as still fit in a file; a duplicate of one would not.
  void AnEditBeyondTheFileSizeIsRefused() {
    Project project;
    DeadLoadLayer layer;
    for (int i = 0; i < 1000; ++i) layer.name += "ب";
    layer.by_thickness = false;
    JoistType type;
    type.overrides[0] = 0.0f;
    type.dl_layers.assign(kMaxDeadLoadLayers, layer);
    for (int i = 1; ProjectSizeProblem(project).empty(); ++i) {
      type.mark = "J" + std::to_string(i);
      project.joists.push_back(type);
    }
    project.joists.pop_back();
    QVERIFY(WriteProject(project).text.has_value());
    ScheduleWindow window(project, kPoint, nullptr);
    int steps = 0;
    window.SetEditHook([&](const Project&, int, int, const QString&, const QString&) { ++steps; });
    window.SelectRow(0);
    window.DuplicateType();
    QCOMPARE(steps, 0);
    QVERIFY(window.project() == project);
    const QString said = window.findChild<QLabel*>(QStringLiteral("ScheduleDone"))->text();
    QVERIFY2(said.contains(QStringLiteral("مگابايت")), qPrintable(said));
  }

  // On a laptop's 1366×768 screen the window opens inside the screen's available area, its
  // frame included, and every control can be scrolled to within it; the count reads in the
  // Latin digits of every other figure.
  void opensWithinALaptopScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
#ifdef _WIN32
    if (screen->geometry().size() != QSize(1366, 768)) QSKIP("the screen is not 1366x768");
#endif
    QCOMPARE(screen->geometry().size(), QSize(1366, 768));
    ScheduleWindow window(Sample(), kPoint, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    QVERIFY2(screen->availableGeometry().contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(frame.x())
                                                                         .arg(frame.y())
                                                                         .arg(frame.width())
                                                                         .arg(frame.height())));
    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("ScheduleScroll"));
    QVERIFY(scroll != nullptr);
    for (const char* name : {"CommandAdd", "CommandClose", "ScheduleEditors", "EditMark"}) {
      auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
      QVERIFY2(control != nullptr, name);
      scroll->ensureWidgetVisible(control, 0, 0);
      const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
      QVERIFY2(scroll->viewport()->rect().intersects(shown), name);
    }
    auto* count = window.findChild<QSpinBox*>(QStringLiteral("EditCount"));
    QCOMPARE(count->text(), QString::number(count->value()));
  }

  // Every input of the editor says in its hint what it takes, with its unit, in the
  // display's separator: the rules' own ranges.
  void EveryInputHasAHintWithItsUnitAndRange_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("mark") << "EditMark" << QStringList{"1 تا 16 نويسه"};
    QTest::newRow("span") << "EditSpan" << QStringList{"(m)", "بزرگتر از صفر", "5/8"};
    QTest::newRow("count") << "EditCount" << QStringList{"1 تا 100000"};
    QTest::newRow("main bar") << "EditMainBar" << QStringList{"(mm)"};
    QTest::newRow("reinforcing bar") << "EditExtraBar" << QStringList{"(mm)"};
    QTest::newRow("note") << "EditNote" << QStringList{"تا 1000 نويسه"};
    QTest::newRow("own dead load") << "Own_dl" << QStringList{"(kg/m2)", "صفر يا بيشتر", "خالي"};
    QTest::newRow("floor live load") << "Floor_ll" << QStringList{"(kg/m2)", "صفر يا بيشتر"};
    QTest::newRow("floor span") << "Floor_span" << QStringList{"(m)", "بزرگتر از صفر"};
  }
  void EveryInputHasAHintWithItsUnitAndRange() {
    QFETCH(QString, box);
    QFETCH(QStringList, says);
    ScheduleWindow window(Sample(), NumberFormat{"/"}, nullptr);
    auto* control = window.findChild<QWidget*>(box);
    QVERIFY2(control != nullptr, qPrintable(box));
    const QString hint = control->toolTip();
    for (const QString& words : says) QVERIFY2(hint.contains(words), qPrintable(hint));
  }

  // No box, list or counter of the editors is left without a hint, the ties' columns too.
  void NoInputIsWithoutAHint() {
    ScheduleWindow window(Sample(), kPoint, nullptr);
    for (const char* group : {"JoistEditor", "FloorEditor"}) {
      auto* editor = window.findChild<QWidget*>(group);
      QVERIFY(editor != nullptr);
      for (QWidget* input : editor->findChildren<QWidget*>()) {
        const bool is_input = qobject_cast<QLineEdit*>(input) != nullptr ||
                              qobject_cast<QComboBox*>(input) != nullptr ||
                              qobject_cast<QSpinBox*>(input) != nullptr;
        // The spin box's own line box is its part, not an input of its own.
        if (!is_input || qobject_cast<QSpinBox*>(input->parentWidget()) != nullptr) continue;
        QVERIFY2(!input->toolTip().isEmpty(), qPrintable(input->objectName()));
      }
    }
    auto* ties = window.findChild<QTableWidget*>("TieTable");
    QVERIFY(ties != nullptr);
    for (int column = 0; column < ties->columnCount(); ++column) {
      QVERIFY2(!ties->horizontalHeaderItem(column)->toolTip().isEmpty(),
               qPrintable(ties->horizontalHeaderItem(column)->text()));
    }
    QVERIFY(ties->horizontalHeaderItem(1)->toolTip().contains("cm2"));
  }

  // The window and the command line show the same cells for the sample floor.
  void SameScheduleAsTheCommandLine() {
    ScheduleWindow window(Sample(), kPoint, nullptr);
    const testing::ProcessResult cli = testing::RunProcess(
        ZELVAR_CLI_PATH, {"project", ZELVAR_SAMPLE_PROJECT, "--json", "--decimal=."});
    QCOMPARE(cli.status, 0);
    const nlohmann::json schedule = nlohmann::json::parse(cli.out);
    const auto* table = window.findChild<QTableWidget*>(QStringLiteral("ScheduleTable"));
    QCOMPARE(table->rowCount(), 3);
    const TableView view = ViewFloorSchedule({}, kPoint);
    for (int row = 0; row < 3; ++row) {
      const nlohmann::json& cells = schedule["joists"][row]["cells"];
      for (int column = 0; column < table->columnCount(); ++column) {
        const std::string key(view.columns[static_cast<std::size_t>(column)].key);
        QCOMPARE(Cell(window, row, column), QString::fromStdString(cells[key].get<std::string>()));
      }
    }
    QCOMPARE(Cell(window, 0, 0), QStringLiteral("J1"));
    // J1's lightest pair fails shear: never called acceptable.
    QCOMPARE(Cell(window, 0, 4), QStringLiteral("سبکترين ترکيب، قابل قبول نيست: رد در «برش»"));
    QCOMPARE(Cell(window, 0, 5), QStringLiteral("14"));
    QCOMPARE(Cell(window, 0, 6), QStringLiteral("14"));
    QCOMPARE(Cell(window, 0, 7), QStringLiteral("2T14 + 1T14"));
  }

  // The rows the reference found wrong, and the ties, as the command line shows them:
  // J1, 2T22 at 3 m: A1 = 3.14 x 1.1^2 x 2 = 7.5988 cm2 alone, 0.785 x 7.5988 = 5.965 kg/m;
  // J2, lightest passing at 7.5 m: no pair passes, no steel provided, and the As of T6 / T6
  // (7.789 cm2) names those bars; K1 of 2 cm2: sqrt(4 / 3.14) x 10 = 11.29 mm, up: T12.
  void BarsPrintedAndTiesAsTheCommandLineShowsThem() {
    Project project = NewProject();
    project.joists = {{"J1", 3.0f, 1, {}, {false, 22, 8}, "", {}},
                      {"J2", 7.5f, 2, {}, {true, -1, -1}, "", {}}};
    project.ties = {{"K1", 2.0f, "وسط دهانه", {}}};
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("floor.zelvar")).toStdString();
    {
      QFile file(QString::fromStdString(path));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(WriteProject(project).text.value()));
    }
    const testing::ProcessResult cli =
        testing::RunProcess(ZELVAR_CLI_PATH, {"project", path, "--json", "--decimal=."});
    QCOMPARE(cli.status, 0);
    const nlohmann::json schedule = nlohmann::json::parse(cli.out);
    ScheduleWindow window(project, kPoint, nullptr);
    const auto* table = window.findChild<QTableWidget*>(QStringLiteral("ScheduleTable"));
    const TableView view = ViewFloorSchedule({}, kPoint);
    for (int row = 0; row < 2; ++row) {
      const nlohmann::json& cells = schedule["joists"][row]["cells"];
      for (int column = 0; column < table->columnCount(); ++column) {
        const std::string key(view.columns[static_cast<std::size_t>(column)].key);
        QCOMPARE(Cell(window, row, column), QString::fromStdString(cells[key].get<std::string>()));
      }
    }
    QCOMPARE(Cell(window, 0, 4), QStringLiteral("انتخاب شده"));
    QCOMPARE(Cell(window, 0, 5), QStringLiteral("22"));
    QCOMPARE(Cell(window, 0, 6), QStringLiteral("لازم نيست"));
    QCOMPARE(Cell(window, 0, 7), QStringLiteral("2T22"));
    QCOMPARE(Cell(window, 0, 9), QStringLiteral("7.599"));
    QCOMPARE(Cell(window, 0, 10), QStringLiteral("5.965"));
    QCOMPARE(Cell(window, 1, 8), QStringLiteral("7.789 (با ميلگرد اصلي T6 و تقويتي T6)"));
    QCOMPARE(Cell(window, 1, 9), QStringLiteral("—"));
    QCOMPARE(Cell(window, 1, 10), QStringLiteral("—"));

    auto* ties = window.findChild<QTableWidget*>(QStringLiteral("TieTable"));
    QCOMPARE(ties->rowCount(), 1);
    const nlohmann::json& tie = schedule["ties"][0]["cells"];
    const QStringList keys = {"mark", "area_cm2", "bar", "crosses", "note"};
    for (int column = 0; column < keys.size(); ++column) {
      QCOMPARE(ties->item(0, column)->text(),
               QString::fromStdString(tie[keys[column].toStdString()].get<std::string>()));
    }
    QCOMPARE(ties->item(0, 2)->text(), QStringLiteral("T12"));
    QVERIFY(!(ties->item(0, 2)->flags() & Qt::ItemIsEditable));

    // The CSV saved is the command line's, the ties included, after the byte order mark that
    // Excel on Windows needs to read Persian (standard output has none); the window's line
    // says it was written.
    const QString saved = folder.filePath(QStringLiteral("floor.csv"));
    window.SetEditHook([](const Project&, int, int, const QString&, const QString&) {});
    QVERIFY(window.SaveCsvTo(saved));
    QFile csv(saved);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const testing::ProcessResult cli_csv =
        testing::RunProcess(ZELVAR_CLI_PATH, {"project", path, "--csv", "--decimal=."});
    QCOMPARE(cli_csv.status, 0);
    QCOMPARE(csv.readAll().toStdString(), "\xEF\xBB\xBF" + cli_csv.out);
    QCOMPARE(cli_csv.out.rfind("\xEF\xBB\xBF", 0), std::string::npos);
    const QString said = window.findChild<QLabel*>(QStringLiteral("ScheduleDone"))->text();
    QVERIFY2(
        said.contains(QStringLiteral("ذخيره شد")) && said.contains(QStringLiteral("floor.csv")),
        qPrintable(said));
    QVERIFY(cli_csv.out.find("\r\nK1,2,T12,") != std::string::npos);
  }

  // A tie set to cross a type covers its need at once; renaming the type carries the tie
  // along, removing it drops it from the tie. The sample's K1 (2.3 cm2) crosses J1 only, so
  // J2 (4.2 m, one tie of 1.169 cm2) is uncovered until K1 also crosses it.
  void TieCrossesCoverTheTypesAtOnce() {
    ScheduleWindow window(Sample(), kPoint, nullptr);
    auto* ties = window.findChild<QTableWidget*>(QStringLiteral("TieTable"));
    QCOMPARE(ties->item(0, 3)->text(), QStringLiteral("J1"));
    QVERIFY(Cell(window, 1, 11).contains(QStringLiteral("تامين نشده")));
    QCOMPARE(Cell(window, 1, 12), QStringLiteral("رد"));
    ties->item(0, 3)->setText(QStringLiteral("J1، J2"));
    QCOMPARE(window.project().ties[0].crosses, (std::vector<std::string>{"J1", "J2"}));
    QVERIFY(Cell(window, 1, 11).endsWith(QStringLiteral("با K1")));
    QCOMPARE(Cell(window, 1, 12), QStringLiteral("قبول"));

    window.SelectRow(1);
    auto* mark = window.findChild<QLineEdit*>(QStringLiteral("EditMark"));
    mark->setText(QStringLiteral("J7"));
    emit mark->editingFinished();
    QCOMPARE(window.project().ties[0].crosses, (std::vector<std::string>{"J1", "J7"}));
    QCOMPARE(ties->item(0, 3)->text(), QStringLiteral("J1 ، J7"));
    QCOMPARE(Cell(window, 1, 12), QStringLiteral("قبول"));
    window.RemoveType();
    QCOMPARE(window.project().ties[0].crosses, std::vector<std::string>{"J1"});
    QVERIFY(WriteProject(window.project()).text.has_value());
  }

  // The type editor builds a type doubled; the floor editor sets the pair rule. The sample
  // carries no rule: every pair, as it was saved.
  void DoubledTypeAndPairRuleFromTheEditors() {
    ScheduleWindow window(Sample(), kPoint, nullptr);
    auto* doubled = window.findChild<QCheckBox*>(QStringLiteral("EditDoubled"));
    auto* at_most = window.findChild<QCheckBox*>(QStringLiteral("PairExtraAtMostMain"));
    auto* main_least = window.findChild<QComboBox*>(QStringLiteral("PairMainLeast"));
    auto* main_most = window.findChild<QComboBox*>(QStringLiteral("PairMainMost"));
    QVERIFY(doubled != nullptr && at_most != nullptr && main_least != nullptr &&
            main_most != nullptr);
    QCOMPARE(window.project().pair_rule, EveryPair());
    QVERIFY(!at_most->isChecked());
    QCOMPARE(main_least->currentText(), QStringLiteral("T6"));
    QCOMPARE(main_most->currentText(), QStringLiteral("T22"));

    // J3 doubled: designed for DL 310 and LL 250, said in its own inputs.
    window.SelectRow(2);
    QVERIFY(!doubled->isChecked());
    doubled->setChecked(true);
    QVERIFY(window.project().joists[2].doubled);
    QCOMPARE(window.rows()[2].design.fields.Text2, std::string("250"));
    QVERIFY(Cell(window, 2, 3).contains(QStringLiteral("تيرچه دوبل")));
    window.SelectRow(0);
    QVERIFY(!doubled->isChecked());

    // The practical rule keeps J1's 2T14 + 1T14; a range from T22 down to T6 is refused.
    at_most->setChecked(true);
    QCOMPARE(window.project().pair_rule, PracticalPairs());
    QCOMPARE(Cell(window, 0, 7), QStringLiteral("2T14 + 1T14"));
    main_least->setCurrentIndex(main_least->count() - 1);  // T22 ...
    main_most->setCurrentIndex(0);                         // ... to T6: refused
    QCOMPARE(window.project().pair_rule.main_most, Whole{22});
    QCOMPARE(main_most->currentText(), QStringLiteral("T22"));
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("FloorNote"))->text().contains("محدوده"));

    const ProjectWriteResult written = WriteProject(window.project());
    QVERIFY2(written.text.has_value(), written.error.c_str());
    QVERIFY(*ReadProject(*written.text).project == window.project());
  }

  // The quantities tab follows the floor's assumptions as they are typed: a bearing of 20 cm
  // makes J1 5.8 x 100 + 2 x 20 = 620 cm long; three identical floors triple the totals; a
  // bearing that is no figure is refused with the reason and the box shows the project's.
  void QuantitiesFollowTheFloorsAssumptions() {
    ScheduleWindow window(Sample(), kPoint, nullptr);
    auto* schedule = window.findChild<QTableWidget*>(QStringLiteral("QuantitiesTable"));
    auto* by_diameter = window.findChild<QTableWidget*>(QStringLiteral("DiameterTable"));
    auto* line = window.findChild<QLabel*>(QStringLiteral("QuantitiesLine"));
    auto* bearing = window.findChild<QLineEdit*>(QStringLiteral("FloorBearing"));
    auto* floors = window.findChild<QLineEdit*>(QStringLiteral("FloorIdenticalFloors"));
    QVERIFY(schedule != nullptr && by_diameter != nullptr && line != nullptr &&
            bearing != nullptr && floors != nullptr);
    QCOMPARE(schedule->rowCount(), 15);  // A1, A2, B, C, E of each of the three types
    QCOMPARE(schedule->item(0, 0)->text(), QStringLiteral("J1"));
    QCOMPARE(schedule->item(0, 1)->text(), QStringLiteral("A1"));
    QCOMPARE(schedule->item(0, 4)->text(), QStringLiteral("600"));
    QCOMPARE(by_diameter->rowCount(), 6);  // T6 to T14, then the sum
    QVERIFY(line->text().contains(QStringLiteral("83.7 m2")));

    bearing->setText(QStringLiteral("20"));
    emit bearing->editingFinished();
    QCOMPARE(window.project().detailing.bearing, 20.0f);
    QCOMPARE(schedule->item(0, 4)->text(), QStringLiteral("620"));
    floors->setText(QStringLiteral("3"));
    emit floors->editingFinished();
    QCOMPARE(window.project().identical_floors, 3);
    QVERIFY(line->text().contains(QStringLiteral("× 3")));
    QVERIFY(line->text().contains(QStringLiteral("251.1 m2")));

    bearing->setText(QStringLiteral("abc"));
    emit bearing->editingFinished();
    QCOMPARE(window.project().detailing.bearing, 20.0f);
    QCOMPARE(bearing->text(), QStringLiteral("20"));
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("FloorNote"))->text().isEmpty());
  }

  void AddDuplicateRemoveReorder() {
    ScheduleWindow window(Sample(), kPoint, nullptr);
    window.AddType();
    QCOMPARE(Marks(window), (QStringList{"J1", "J2", "J3", "J4"}));
    QVERIFY(window.project().joists[3].bars.lightest_passing);
    QCOMPARE(window.selectedRow(), 3);
    window.SelectRow(1);
    window.DuplicateType();
    QCOMPARE(Marks(window), (QStringList{"J1", "J2", "J5", "J3", "J4"}));
    QCOMPARE(window.project().joists[2].span, window.project().joists[1].span);
    QCOMPARE(window.project().joists[2].bars, window.project().joists[1].bars);
    window.MoveType(-1);
    QCOMPARE(Marks(window), (QStringList{"J1", "J5", "J2", "J3", "J4"}));
    QCOMPARE(Cell(window, 1, 0), QStringLiteral("J5"));
    window.SelectRow(4);
    window.MoveType(+1);  // already last: nothing moves
    QCOMPARE(Marks(window), (QStringList{"J1", "J5", "J2", "J3", "J4"}));
    window.RemoveType();
    window.SelectRow(0);
    window.RemoveType();
    QCOMPARE(Marks(window), (QStringList{"J5", "J2", "J3"}));
    QCOMPARE(window.rows().size(), std::size_t{3});
    window.OpenSelected();
    QCOMPARE(window.openedType(), std::optional<std::size_t>(0));
  }

  // A span of 7.5 m on J2's section fails the least depth (hmin about 31.79 against 25) and
  // the upper steel limit (As about 7.87 against Asmax 5.1 for T10; 4.998 for T12).
  void EditingARowDesignsItAgain() {
    Project sample = Sample();
    sample.ties[0].crosses = {"J1", "J2", "J3"};  // K1's 2.3 cm2 covers J2's 1.169
    ScheduleWindow window(sample, kPoint, nullptr);
    window.SelectRow(1);
    QCOMPARE(Cell(window, 1, 12), QStringLiteral("قبول"));
    auto* span = window.findChild<QLineEdit*>(QStringLiteral("EditSpan"));
    span->setText(QStringLiteral("7.5"));
    emit span->editingFinished();
    QCOMPARE(window.project().joists[1].span, 7.5f);
    QCOMPARE(Cell(window, 1, 1), QStringLiteral("7.5"));
    QCOMPARE(Cell(window, 1, 12), QStringLiteral("رد"));
    QVERIFY(
        Cell(window, 1, 13).contains(QString::fromUtf8(CheckCaption(CheckId::kLeastDepth).data())));
    QVERIFY(
        Cell(window, 1, 13).contains(QString::fromUtf8(CheckCaption(CheckId::kUpperSteel).data())));
    // An own input: the dead load of J2 alone.
    auto* dead = window.findChild<QLineEdit*>(QStringLiteral("Own_dl"));
    dead->setText(QStringLiteral("720"));
    emit dead->editingFinished();
    QCOMPARE(window.project().joists[1].overrides[0], std::optional<float>(720.0f));
    QCOMPARE(Cell(window, 1, 3), QStringLiteral("DL = 720"));
    // A span that does not read leaves the figure and says so.
    span->setText(QStringLiteral("abc"));
    emit span->editingFinished();
    QCOMPARE(window.project().joists[1].span, 7.5f);
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("EditorNote"))->text().isEmpty());
    // A count changes the total.
    window.findChild<QSpinBox*>(QStringLiteral("EditCount"))->setValue(12);
    QCOMPARE(window.project().joists[1].count, 12);
    QCOMPARE(Cell(window, 1, 2), QStringLiteral("12"));
  }

  // Each editor of the window refuses, as the text is typed or pasted, what the project may
  // not hold, and says why; what it took saves and opens again.
  void EditorsRefuseWhatAProjectMayNotHold() {
    ScheduleWindow window(Sample(), kPoint, nullptr);
    window.SelectRow(0);
    auto* mark = window.findChild<QLineEdit*>(QStringLiteral("EditMark"));
    auto* note = window.findChild<QLineEdit*>(QStringLiteral("EditNote"));
    auto* editor_note = window.findChild<QLabel*>(QStringLiteral("EditorNote"));
    QVERIFY(mark != nullptr && note != nullptr && editor_note != nullptr);

    // Pasted: ESC, the right-to-left override; typed: a 17th letter.
    struct Paste {
      const char* name;
      QLineEdit* box;
      QString text;
      QString says;
    };
    const Paste pastes[] = {
        {"ESC in the mark", mark,
         QStringLiteral("J\x1B"
                        "9"),
         QStringLiteral("نويسه کنترلي (U+001B)")},
        {"RLO in the mark", mark, QStringLiteral("\u202E9J"), QStringLiteral("(U+202E)")},
        {"BEL in the note", note, QStringLiteral("زير\a"),
         QStringLiteral("يادداشت تيرچه نويسه کنترلي")},
    };
    for (const Paste& paste : pastes) {
      editor_note->clear();
      const QString before = paste.box->text();
      QApplication::clipboard()->setText(paste.text);
      paste.box->selectAll();
      paste.box->paste();
      QVERIFY2(paste.box->text() == before, paste.name);
      QVERIFY2(editor_note->text().contains(paste.says), qPrintable(editor_note->text()));
    }
    mark->selectAll();
    QTest::keyClicks(mark, QStringLiteral("J2345678901234567"));
    QCOMPARE(mark->text(), QStringLiteral("J234567890123456"));
    QVERIFY(editor_note->text().contains(QStringLiteral("حداکثر 16")));

    // Another type's mark with a blank after it is that mark: refused, the type keeps its own.
    mark->setText(QStringLiteral("J2 "));
    emit mark->editingFinished();
    QCOMPARE(window.project().joists[0].mark, std::string("J1"));
    QVERIFY(editor_note->text().contains(QStringLiteral("تکراري")));
    mark->setText(QStringLiteral(" J9 "));
    emit mark->editingFinished();
    QCOMPARE(window.project().joists[0].mark, std::string("J9"));

    // A span of 0 and a negative own load are refused, named, and the figures stay.
    auto* span = window.findChild<QLineEdit*>(QStringLiteral("EditSpan"));
    const float span_before = window.project().joists[0].span;
    span->setText(QStringLiteral("0"));
    emit span->editingFinished();
    QCOMPARE(window.project().joists[0].span, span_before);
    QVERIFY(
        editor_note->text().contains(QStringLiteral("طول دهانه تيرچه Le (m) بايد بزرگتر از صفر")));
    span->setText(QString::number(span_before));
    auto* own_live = window.findChild<QLineEdit*>(QStringLiteral("Own_ll"));
    own_live->setText(QStringLiteral("-200"));
    emit own_live->editingFinished();
    QVERIFY(!window.project().joists[0].overrides[1]);
    QVERIFY(editor_note->text().contains(QStringLiteral("نبايد منفي باشد")));
    own_live->clear();
    emit own_live->editingFinished();

    // The floor's dead load.
    auto* floor_dead = window.findChild<QLineEdit*>(QStringLiteral("Floor_dl"));
    const float dead_before = window.project().floor[0];
    floor_dead->setText(QStringLiteral("-620"));
    emit floor_dead->editingFinished();
    QCOMPARE(window.project().floor[0], dead_before);
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("FloorNote"))
                ->text()
                .contains(QStringLiteral("منفي")));

    // The tie table once took a mark of 64 letters and any note: both refused now, cell by
    // cell, and the cell's editor refuses a paste.
    window.AddTie();
    auto* ties = window.findChild<QTableWidget*>(QStringLiteral("TieTable"));
    auto* tie_note = window.findChild<QLabel*>(QStringLiteral("TieNote"));
    const int last = ties->rowCount() - 1;
    const std::string tie_mark = window.project().ties.back().mark;
    ties->item(last, 0)->setText(QString(64, QLatin1Char('K')));
    QCOMPARE(window.project().ties.back().mark, tie_mark);
    QVERIFY(tie_note->text().contains(QStringLiteral("64 حرف دارد")));
    ties->item(last, 4)->setText(QStringLiteral("a\x1B"));
    QCOMPARE(window.project().ties.back().note, std::string());
    QVERIFY(tie_note->text().contains(QStringLiteral("يادداشت کلاف نويسه کنترلي")));
    ties->item(last, 1)->setText(QStringLiteral("0"));
    QCOMPARE(window.project().ties.back().area, 2.0f);
    QVERIFY(tie_note->text().contains(QStringLiteral("بزرگتر از صفر")));
    ties->item(last, 0)->setText(QStringLiteral(" K9 "));
    QCOMPARE(window.project().ties.back().mark, std::string("K9"));
    // The types it crosses: marks of this project only, each once.
    ties->item(last, 3)->setText(QStringLiteral("J2، X9"));
    QVERIFY(window.project().ties.back().crosses.empty());
    QVERIFY2(tie_note->text().contains(QStringLiteral("X9")), qPrintable(tie_note->text()));
    ties->item(last, 3)->setText(QStringLiteral("J2 ,J2"));
    QVERIFY(window.project().ties.back().crosses.empty());

    window.show();
    ties->setCurrentCell(last, 0);
    ties->editItem(ties->item(last, 0));
    auto* cell = ties->findChild<QLineEdit*>(QStringLiteral("EditTieMark"));
    QVERIFY(cell != nullptr);
    QApplication::clipboard()->setText(QStringLiteral("K\u2066"));
    cell->selectAll();
    cell->paste();
    QCOMPARE(cell->text(), QStringLiteral("K9"));
    QVERIFY(tie_note->text().contains(QStringLiteral("(U+2066)")));

    // What the editors took is saved, and opens again the same.
    const ProjectWriteResult written = WriteProject(window.project());
    QVERIFY2(written.text.has_value(), written.error.c_str());
    const ProjectReadResult read = ReadProject(*written.text);
    QVERIFY2(read.project.has_value(), read.error.c_str());
    QVERIFY(*read.project == window.project());
  }

  // A figure typed into an editor leaves the rows it feeds designed from the figure before:
  // they dim, with a hint, until the edit ends and they are designed again. The selected
  // type's own boxes feed its row; the floor's boxes feed every row.
  void EditedRowsShowOutOfDate() {
    ScheduleWindow window(Sample(), kPoint, nullptr);
    window.SelectRow(1);
    const QString hint = QStringLiteral("پس از آخرين طراحي تغيير کرده اند");
    const auto dimmed = [&](QList<bool> expected) {
      auto* table = window.findChild<QTableWidget*>(QStringLiteral("ScheduleTable"));
      for (int row = 0; row < 3; ++row) {
        if (window.rowDimmed(row) != expected[row]) return false;
        if (table->item(row, 8)->toolTip().contains(hint) != expected[row]) return false;
      }
      return true;
    };
    QVERIFY(dimmed({false, false, false}));
    const QString verdict = Cell(window, 1, 12);

    auto* span = window.findChild<QLineEdit*>(QStringLiteral("EditSpan"));
    span->selectAll();
    QTest::keyClicks(span, QStringLiteral("7.5"));
    QVERIFY(dimmed({false, true, false}));
    QCOMPARE(Cell(window, 1, 12), verdict);  // the row's texts stay as they were
    emit span->editingFinished();
    QVERIFY(dimmed({false, false, false}));
    QCOMPARE(Cell(window, 1, 1), QStringLiteral("7.5"));

    // An own input typed, then typed back as the type holds it.
    auto* dead = window.findChild<QLineEdit*>(QStringLiteral("Own_dl"));
    const QString own = dead->text();
    QTest::keyClicks(dead, QStringLiteral("9"));
    QVERIFY(dimmed({false, true, false}));
    dead->setText(own);
    emit dead->textEdited(own);
    QVERIFY(dimmed({false, false, false}));

    // A floor input feeds every row.
    auto* floor_dead = window.findChild<QLineEdit*>(QStringLiteral("Floor_dl"));
    QVERIFY(floor_dead != nullptr);
    floor_dead->selectAll();
    QTest::keyClicks(floor_dead, QStringLiteral("700"));
    QVERIFY(dimmed({true, true, true}));
    emit floor_dead->editingFinished();
    QVERIFY(dimmed({false, false, false}));
    QCOMPARE(window.project().floor[0], 700.0f);

    // Another row selected: the edit left in the editor was the row before's.
    QTest::keyClicks(span, QStringLiteral("1"));
    QVERIFY(dimmed({false, true, false}));
    window.SelectRow(0);
    QVERIFY(dimmed({false, false, false}));
  }

  // The editor's note gives each figure's own fault, and the type keeps its figures.
  void EditorNoteSaysWhyAFigureIsRefused() {
    const struct {
      const char* box;
      const char* text;
      const char* note;
    } rows[] = {
        {"EditSpan", "1e39", "بيش از حد بزرگ است"},
        {"EditSpan", "abc", "عدد نيست"},
        {"Own_dl", "-1e39", "بيش از حد بزرگ است"},
        {"Own_dl", "x", "عدد نيست"},
    };
    for (const auto& row : rows) {
      ScheduleWindow window(Sample(), kPoint, nullptr);
      window.SelectRow(1);
      const JoistType before = window.project().joists[1];
      auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(row.box));
      QVERIFY2(box != nullptr, row.box);
      box->setText(QString::fromUtf8(row.text));
      emit box->editingFinished();
      const QString note = window.findChild<QLabel*>(QStringLiteral("EditorNote"))->text();
      QVERIFY2(note.contains(QString::fromUtf8(row.note)), qPrintable(note));
      if (QString::fromUtf8(row.text).contains(QStringLiteral("e39"))) {
        QVERIFY2(!note.contains(QStringLiteral("عدد نيست")), qPrintable(note));
      }
      QCOMPARE(window.project().joists[1], before);
    }
  }

  // Nothing moves under the mouse as the user edits: a row that fails with long advice, a
  // refused figure, the line that tells of the edit, a long step name on the undo button, a
  // type added. The advice is cut in its cell, whole in the cell's hint and in the editor;
  // the undo button names its step in its hint. At a laptop's and a desktop's size.
  void HoldsStillAsItIsEdited_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1366x768") << QSize(1350, 728);
    QTest::newRow("1600x1000") << QSize(1584, 960);
  }
  void HoldsStillAsItIsEdited() {
    QFETCH(QSize, size);
    ScheduleWindow window(Sample(), kPoint, nullptr);
    window.SetEditHook([](const Project&, int, int, const QString&, const QString&) {});
    QAction undo(QStringLiteral("واگرد"));
    QAction redo(QStringLiteral("انجام دوباره"));
    redo.setEnabled(false);
    window.AddUndoActions(&undo, &redo);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.SelectRow(1);
    QApplication::processEvents();
    const std::map<QString, QRect> before = Places(window);
    for (const char* name : {"CommandUndo", "CommandRedo", "CommandAdd", "CommandClose",
                             "ScheduleDone", "EditorNote", "EditSpan", "ScheduleTable"}) {
      QVERIFY2(before.count(QString::fromLatin1(name)) == 1, name);
    }
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("ScheduleTable"));
    const int bar_choice = 4;
    const int bar_choice_width = table->columnWidth(bar_choice);

    // J2 over 7.5 m fails the least depth and the upper steel: long words in its row.
    auto* span = window.findChild<QLineEdit*>(QStringLiteral("EditSpan"));
    span->setText(QStringLiteral("7.5"));
    emit span->editingFinished();
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("ScheduleDone"))->text().isEmpty());
    auto* dead = window.findChild<QLineEdit*>(QStringLiteral("Own_dl"));
    dead->setText(QStringLiteral("-1"));
    emit dead->editingFinished();
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("EditorNote"))->text().isEmpty());
    undo.setText(QStringLiteral("واگرد ويرايش تيرچه J2 با نامي بسيار بلند که جاي دکمه را مي گيرد"));
    window.AddType();
    window.SelectRow(1);
    QApplication::processEvents();
    const std::map<QString, QRect> after = Places(window);
    for (const auto& [name, place] : before) {
      QVERIFY2(after.count(name) == 1, qPrintable(name));
      QVERIFY2(after.at(name) == place, qPrintable(name));
    }
    QCOMPARE(table->columnWidth(bar_choice), bar_choice_width);
    QCOMPARE(window.findChild<QWidget*>(QStringLiteral("CommandUndo"))->toolTip(), undo.text());
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("CommandRedo"))->isEnabled());

    // The failing checks of J2, cut or not in their cell, whole in its hint and the editor.
    const QString failing = Cell(window, 1, 13);
    QVERIFY(failing.contains(QString::fromUtf8(CheckCaption(CheckId::kUpperSteel).data())));
    QVERIFY(table->item(1, 13)->toolTip().contains(failing) ||
            table->fontMetrics().horizontalAdvance(failing) < table->columnWidth(13));
    QVERIFY(window.findChild<QPlainTextEdit*>(QStringLiteral("EditAdvice"))
                ->toPlainText()
                .contains(failing));
  }

  // The table takes whatever height the window has beyond the least its other parts need.
  void TableTakesTheHeight() {
    ScheduleWindow window(Sample(), kPoint, nullptr);
    window.resize(1350, 728);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("ScheduleTable"));
    const int laptop = table->height();
    window.resize(1584, 960);
    QApplication::processEvents();
    QCOMPARE(table->height() - laptop, 960 - 728);
    // Rows of one line each: a failing row is no taller than a passing one.
    QCOMPARE(table->rowHeight(0), table->rowHeight(1));
  }

  void ImportsAllOrNothing() {
    std::vector<std::string> messages;
    ScheduleWindow window(Sample(), kPoint, nullptr);
    window.SetReporter([&](QWidget*, const std::string& message) { messages.push_back(message); });
    QVERIFY(!window.ImportCsvText("mark,span,count\nJ7,4.2,6\nJ8,x,2\nJ2,4,1\n"));
    QCOMPARE(window.project().joists.size(), std::size_t{3});
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(messages[0]).contains(QStringLiteral("سطر 3")));
    QVERIFY(QString::fromStdString(messages[0]).contains(QStringLiteral("سطر 4")));
    QVERIFY(window.ImportCsvText("mark,span,count\nJ7,4.2,6\nJ8,3.5,2\n"));
    QCOMPARE(Marks(window), (QStringList{"J1", "J2", "J3", "J7", "J8"}));
    QCOMPARE(Cell(window, 3, 1), QStringLiteral("4.2"));
    QCOMPARE(Cell(window, 4, 2), QStringLiteral("2"));
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::ScheduleWindowTest)
#include "schedule_window_test.moc"
