// Undo and redo in the project window on the offscreen platform: a joist type removed in the
// floor schedule comes back whole, with the unsaved mark it had; a figure typed key by key and
// the bars chosen are one step each, undone back to the saved state without the unsaved mark;
// a CSV of J1... imports into a fresh project, whose untouched J1 it replaces.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "gui/project_window.h"
#include "gui/schedule_window.h"
#include "project/project_file.h"
#include "require_control.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};
const QString kSample = QStringLiteral(ZELVAR_SAMPLE_PROJECT);

// A window whose messages are kept, not shown.
struct Window {
  Window() : window(kPoint) {
    window.SetReporter([this](QWidget*, const std::string& message) {
      messages.push_back(QString::fromStdString(message));
    });
  }
  MainWindow* main() const { return window.mainWindow(); }
  QAction* action(const char* name) const {
    auto* found = window.findChild<QAction*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("no action %s", name);
    return found;
  }

  ProjectWindow window;
  std::vector<QString> messages;
};

// Opens the floor schedule from the window as the menu does, lets `act` work in it, and
// closes it.
void InSchedule(ProjectWindow& window, const std::function<void(ScheduleWindow&)>& act) {
  bool acted = false;
  QTimer::singleShot(0, &window, [&] {
    if (auto* schedule = qobject_cast<ScheduleWindow*>(QApplication::activeModalWidget())) {
      act(*schedule);
      acted = true;
      schedule->accept();
    }
  });
  window.OpenSchedule();
  QVERIFY(acted);
}

void Click(QWidget* window, std::string_view name) {
  QWidget* control = testing::Require<QWidget>(window, name);
  if (auto* tool = qobject_cast<QToolButton*>(control)) {
    tool->click();
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->click();
  }
}

// A control anywhere in `window`, such as a box of one of its groups.
template <typename Control>
Control* Inside(QWidget* window, const char* name) {
  auto* control = window->findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

DeadLoadLayer Layer(std::string name, float thickness, float unit_weight) {
  return {std::move(name), true, thickness, unit_weight, 0};
}

// The sample floor with layers: the floor's, 2 cm at 2300 + 3 cm at 2100 + 5 cm at 2100 + a
// load of 120 = 46 + 63 + 105 + 120 = 334 kg/m2 by hand; J2's own, 5 cm at 2100 = 105.
Project WithLayers() {
  Project project = LoadProjectFile(ZELVAR_SAMPLE_PROJECT).project.value();
  project.dl_layers = {Layer("سراميک", 2, 2300),
                       Layer("ملات", 3, 2100),
                       Layer("ماسه", 5, 2100),
                       {"بلوک", false, 0, 0, 120}};
  project.floor[0] = 334;
  project.joists[1].dl_layers = {Layer("ماسه", 5, 2100)};
  project.joists[1].overrides[0] = 105.0f;
  return project;
}

// Whether `project` saves, and opens again as the same project.
bool SavesAndOpensEqual(const Project& project, QString* why) {
  const ProjectWriteResult written = WriteProject(project);
  if (!written.text) {
    *why = QString::fromStdString(written.error);
    return false;
  }
  const ProjectReadResult read = ReadProject(*written.text);
  if (!read.project || !(*read.project == project)) {
    *why = QString::fromStdString(read.project ? "opens as another project" : read.error);
    return false;
  }
  return true;
}

void TypeInto(QLineEdit* box, const QString& text) {
  box->setText(text);
  emit box->textEdited(text);
}

QStringList Marks(const Project& project) {
  QStringList marks;
  for (const JoistType& type : project.joists) marks << QString::fromStdString(type.mark);
  return marks;
}

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // «ويرايش» between the file menu and the floor menu, its commands named by the step.
  void EditMenuWithItsShortcuts() {
    Window w;
    const QList<QAction*> menus = w.window.menuBar()->actions();
    QVERIFY(menus.size() >= 3);
    QCOMPARE(menus[1]->text(), QStringLiteral("ويرايش"));
    QAction* undo = w.action("ActionUndo");
    QAction* redo = w.action("ActionRedo");
    QCOMPARE(menus[1]->menu()->actions(), (QList<QAction*>{undo, redo}));
    QCOMPARE(undo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    QCOMPARE(redo->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    // Nothing to undo at start.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("واگرد"));
  }

  // «حذف» removes at once; the removal is named where the user sees it and undone in the
  // schedule by its button, and the project is the one before, unsaved mark and all.
  void RemovedTypeComesBackWhole_data() {
    QTest::addColumn<bool>("edited_before");
    QTest::newRow("saved project") << false;
    QTest::newRow("unsaved changes") << true;
  }
  void RemovedTypeComesBackWhole() {
    QFETCH(bool, edited_before);
    Window w;
    QVERIFY(w.window.OpenFile(kSample));
    if (edited_before) {
      auto* span = testing::Require<QLineEdit>(w.main(), "Text5");
      span->selectAll();
      QTest::keyClicks(span, QStringLiteral("4.5"));
      QVERIFY(w.window.isModified());
    }
    const Project before = w.window.project();
    QCOMPARE(Marks(before), (QStringList{"J1", "J2", "J3"}));
    InSchedule(w.window, [&](ScheduleWindow& schedule) {
      schedule.SelectRow(1);
      Click(&schedule, "CommandRemove");
      QCOMPARE(Marks(schedule.project()), (QStringList{"J1", "J3"}));
      QVERIFY(w.window.isModified());
      const QString done = testing::Require<QLabel>(&schedule, "ScheduleDone")->text();
      QVERIFY2(done.contains(QStringLiteral("حذف تيرچه J2")), qPrintable(done));
      QVERIFY(w.window.StatusLineText().contains(QStringLiteral("واگرد با Ctrl+Z: حذف تيرچه J2")));
      QCOMPARE(w.action("ActionUndo")->text(), QStringLiteral("واگرد حذف تيرچه J2"));
      Click(&schedule, "CommandUndo");
      QVERIFY(schedule.project() == before);
      QCOMPARE(schedule.rows().size(), std::size_t{3});
      // The type taken back is the one selected again.
      QCOMPARE(schedule.selectedRow(), 1);
      // The shortcuts work in the schedule too: Ctrl+Y removes it again, Ctrl+Z undoes that.
      auto* table = Inside<QWidget>(&schedule, "ScheduleTable");
      schedule.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&schedule));
      table->setFocus();
      QTest::keyClick(table, Qt::Key_Y, Qt::ControlModifier);
      QCOMPARE(Marks(schedule.project()), (QStringList{"J1", "J3"}));
      QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
      QVERIFY(schedule.project() == before);
    });
    QVERIFY(w.window.project() == before);
    QCOMPARE(w.window.isModified(), edited_before);
    QCOMPARE(w.window.StatusLineText().contains(QStringLiteral("تغييرات ذخيره نشده")),
             edited_before);
    QVERIFY(w.messages.empty());
  }

  // A figure typed key by key is one step; undo back to the saved state clears the unsaved
  // mark, redo brings the figure back, and after a save the saved state is the new one.
  void UndoToTheSavedStateClearsTheMark() {
    QTemporaryDir dir;
    Window w;
    QVERIFY(w.window.OpenFile(kSample));
    const Project saved = w.window.project();
    auto* span = testing::Require<QLineEdit>(w.main(), "Text5");
    span->selectAll();
    QTest::keyClicks(span, QStringLiteral("4.5"));
    QCOMPARE(w.window.project().joists[0].span, 4.5f);
    QCOMPARE(w.window.undoStack()->count(), 1);
    QCOMPARE(w.action("ActionUndo")->text(), QStringLiteral("واگرد ويرايش تيرچه J1"));
    Project edited = w.window.project();
    QVERIFY(w.window.isModified());

    w.action("ActionUndo")->trigger();
    QVERIFY(w.window.project() == saved);
    QVERIFY(!w.window.isModified());
    QVERIFY(!w.window.StatusLineText().contains(QStringLiteral("تغييرات ذخيره نشده")));
    QCOMPARE(span->text(), QStringLiteral("5.8"));

    w.action("ActionRedo")->trigger();
    QVERIFY(w.window.project() == edited);
    QVERIFY(w.window.isModified());
    QCOMPARE(span->text(), QStringLiteral("4.5"));

    // Saved at 4.5: that is now the state without the mark, and 5.8 one with it.
    QVERIFY(w.window.SaveTo(dir.filePath("floor.zelvar")));
    QVERIFY(!w.window.isModified());
    w.action("ActionUndo")->trigger();
    QVERIFY(w.window.project() == saved);
    QVERIFY(w.window.isModified());
    w.action("ActionRedo")->trigger();
    QVERIFY(!w.window.isModified());

    // A figure typed back to what it was is no step: nothing to undo, nothing unsaved.
    span->selectAll();
    QTest::keyClicks(span, QStringLiteral("4"));
    span->selectAll();
    QTest::keyClicks(span, QStringLiteral("4.5"));
    QVERIFY(!w.window.isModified());
    QVERIFY(w.window.project() == edited);
  }

  // The main and the reinforcing bar chosen one after the other are one step, undone to the
  // bars the type had.
  void BarsChosenAreOneStep() {
    Window w;
    QVERIFY(w.window.OpenFile(kSample));
    const Project saved = w.window.project();
    QVERIFY(saved.joists[0].bars.lightest_passing);
    testing::Require<QListWidget>(w.main(), "List1")->setCurrentRow(3);
    testing::Require<QListWidget>(w.main(), "List2")->setCurrentRow(1);
    QVERIFY(!w.window.project().joists[0].bars.lightest_passing);
    QCOMPARE(w.window.undoStack()->count(), 1);
    QCOMPARE(w.action("ActionUndo")->text(), QStringLiteral("واگرد انتخاب ميلگردهاي تيرچه J1"));
    const Project chosen = w.window.project();
    // Ctrl+Z in a box with no typing of its own to undo undoes the project's step; so does
    // Ctrl+Shift+Z redo it.
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    auto* span = testing::Require<QLineEdit>(w.main(), "Text5");
    span->setFocus();
    QTest::keyClick(span, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.window.project() == saved);
    QVERIFY(!w.window.isModified());
    QTest::keyClick(span, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(w.window.project() == chosen);
    // With typing of its own the box undoes that first, and the project follows the box.
    span->end(false);
    QTest::keyClicks(span, QStringLiteral("1"));
    QCOMPARE(w.window.project().joists[0].span, 5.81f);
    QTest::keyClick(span, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(span->text(), QStringLiteral("5.8"));
    QVERIFY(w.window.project() == chosen);
  }

  // A CSV of J1...J4 into a new project: no clash with the J1 it starts with, which the
  // imported types replace; one step, undone to the fresh project. A J1 the user has worked
  // on is a type like any other, and a J1 in the file clashes with it.
  void ImportIntoAFreshProject() {
    const std::string csv = "mark,span,count\nJ1,5.2,10\nJ2,4.6,8\nJ3,3.9,4\nJ4,6.1,2\n";
    Window w;
    InSchedule(w.window, [&](ScheduleWindow& schedule) {
      QVERIFY(schedule.ImportCsvText(csv));
      QCOMPARE(schedule.rows().size(), std::size_t{4});
    });
    QVERIFY2(w.messages.empty(), w.messages.empty() ? "" : qPrintable(w.messages.front()));
    const Project imported = w.window.project();
    QCOMPARE(Marks(imported), (QStringList{"J1", "J2", "J3", "J4"}));
    QCOMPARE(imported.joists[0].span, 5.2f);
    QCOMPARE(imported.joists[0].count, 10);
    QCOMPARE(imported.joists[3].span, 6.1f);
    QVERIFY(w.window.isModified());
    QCOMPARE(w.action("ActionUndo")->text(), QStringLiteral("واگرد ورود 4 تيرچه از CSV"));

    w.action("ActionUndo")->trigger();
    QVERIFY(w.window.project() == NewProject());
    QVERIFY(!w.window.isModified());
    w.action("ActionRedo")->trigger();
    QVERIFY(w.window.project() == imported);

    Window worked;
    auto* span = testing::Require<QLineEdit>(worked.main(), "Text5");
    span->selectAll();
    QTest::keyClicks(span, QStringLiteral("4.5"));
    InSchedule(worked.window,
               [&](ScheduleWindow& schedule) { QVERIFY(!schedule.ImportCsvText(csv)); });
    QCOMPARE(worked.messages.size(), std::size_t{1});
    QVERIFY2(worked.messages[0].contains(
                 QStringLiteral("سطر 2: علامت تيرچه «\u2066J1\u2069» تکراري است")),
             qPrintable(worked.messages[0]));
    QCOMPARE(Marks(worked.window.project()), (QStringList{"J1"}));
    QCOMPARE(worked.window.project().joists[0].span, 4.5f);
  }

  // A span of 7.5 m fails the least depth of the 25 cm floor (about 31.8 cm by hand): the
  // run empties the block box. Undo, by the Edit menu or by Ctrl+Z in the span's box, brings
  // back the span and the block's 20, which the next run reads again.
  void UndoBringsBackABoxEmptiedByAFailedCheck_data() {
    QTest::addColumn<bool>("by_the_box");
    QTest::newRow("the edit menu") << false;
    QTest::newRow("Ctrl+Z in the span's box") << true;
  }
  void UndoBringsBackABoxEmptiedByAFailedCheck() {
    QFETCH(bool, by_the_box);
    Window w;
    Project project = NewProject();
    project.joists[0].bars.lightest_passing = true;
    w.window.ReplaceProject(project, false);
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    auto* span = testing::Require<QLineEdit>(w.main(), "Text5");
    auto* block = testing::Require<QLineEdit>(w.main(), "Text10");
    span->setFocus();
    span->selectAll();
    QTest::keyClicks(span, QStringLiteral("7.5"));
    w.main()->RunDesign();
    QCOMPARE(block->text(), QString());
    QCOMPARE(w.window.project().joists[0].overrides[5], std::nullopt);
    if (by_the_box) {
      span->setFocus();
      QTest::keyClick(span, Qt::Key_Z, Qt::ControlModifier);
    } else {
      w.action("ActionUndo")->trigger();
    }
    QCOMPARE(span->text(), QStringLiteral("5.8"));
    QCOMPARE(block->text(), QStringLiteral("20"));
    QVERIFY(w.main()->RunDesign().completed());
    QCOMPARE(block->text(), QStringLiteral("20"));
  }

  // A DL typed that is not the sum of the layers it had lets them go, as one step that undo
  // takes back, and the window says so; the project saves at every point.
  void ATypedDeadLoadLetsItsLayersGoAsOneStep() {
    const struct {
      const char* name;
      bool in_schedule;
      std::function<void(Window&, ScheduleWindow*)> type;
      std::function<bool(const Project&)> let_go;
      const char* sum;  // of the layers let go, as said
    } rows[] = {
        {"the floor's DL in the schedule", true,
         [](Window&, ScheduleWindow* schedule) {
           auto* dl = Inside<QLineEdit>(schedule, "Floor_dl");
           dl->setText(QStringLiteral("400"));
           emit dl->editingFinished();
         },
         [](const Project& p) { return p.dl_layers.empty() && p.floor[0] == 400.0f; }, "334"},
        {"J2's own DL cleared in the schedule", true,
         [](Window&, ScheduleWindow* schedule) {
           schedule->SelectRow(1);
           auto* dl = Inside<QLineEdit>(schedule, "Own_dl");
           dl->clear();
           emit dl->editingFinished();
         },
         [](const Project& p) {
           return p.joists[1].dl_layers.empty() && !p.joists[1].overrides[0] &&
                  p.dl_layers.size() == 4;
         },
         "105"},
        {"J2's DL typed key by key in the main window", false,
         [](Window& w, ScheduleWindow*) {
           w.window.SelectType(1);
           auto* dl = testing::Require<QLineEdit>(w.main(), "Text1");
           dl->selectAll();
           QTest::keyClicks(dl, QStringLiteral("400"));
         },
         [](const Project& p) {
           return p.joists[1].dl_layers.empty() && p.joists[1].overrides[0] == 400.0f;
         },
         "105"},
    };
    for (const auto& row : rows) {
      Window w;
      w.window.ReplaceProject(WithLayers(), false);
      const Project before = w.window.project();
      QString said;
      QString why;
      if (row.in_schedule) {
        InSchedule(w.window, [&](ScheduleWindow& schedule) {
          row.type(w, &schedule);
          QVERIFY2(row.let_go(schedule.project()), row.name);
          said = testing::Require<QLabel>(&schedule, "ScheduleDone")->text();
          QVERIFY2(SavesAndOpensEqual(schedule.project(), &why), qPrintable(why));
          Click(&schedule, "CommandUndo");
          QVERIFY2(schedule.project() == before, row.name);
          Click(&schedule, "CommandRedo");
        });
      } else {
        row.type(w, nullptr);
        said = w.window.StatusLineText();
      }
      QVERIFY2(row.let_go(w.window.project()), row.name);
      QVERIFY2(said.contains(QStringLiteral("کنار گذاشته شد")), qPrintable(said));
      QVERIFY2(said.contains(QStringLiteral("(%1 kg/m2)").arg(QLatin1String(row.sum))),
               qPrintable(said));
      QVERIFY2(SavesAndOpensEqual(w.window.project(), &why), qPrintable(why));
      QCOMPARE(w.window.undoStack()->count(), 1);
      w.action("ActionUndo")->trigger();
      QVERIFY2(w.window.project() == before, row.name);
      QVERIFY(!w.window.StatusLineText().contains(QStringLiteral("کنار گذاشته شد")));
    }
  }

  // An edit that does not touch the DL keeps the layers: J1's own, summing to the floor's
  // DL, stay through a span typed in the main window and through their own sum typed as DL.
  void AnUnrelatedEditKeepsTheLayers() {
    Project project = WithLayers();
    project.joists[0].dl_layers = {{"بلوک", false, 0, 0, 334}};
    project.joists[0].overrides[0] = 334.0f;
    Window w;
    w.window.ReplaceProject(project, false);
    TypeInto(testing::Require<QLineEdit>(w.main(), "Text5"), QStringLiteral("4.5"));
    QCOMPARE(w.window.project().joists[0].span, 4.5f);
    QCOMPARE(w.window.project().joists[0].dl_layers.size(), std::size_t{1});
    TypeInto(testing::Require<QLineEdit>(w.main(), "Text1"), QStringLiteral("334"));
    QCOMPARE(w.window.project().joists[0].dl_layers.size(), std::size_t{1});
    QCOMPARE(w.window.project().joists[0].overrides[0], std::optional<float>(334.0f));
    QString why;
    QVERIFY2(SavesAndOpensEqual(w.window.project(), &why), qPrintable(why));
  }

  // The schedule's type editor edits the selected type's own layers: its DL their sum, its
  // row designed with it; no layers, and it takes the floor's DL again.
  void TheTypeEditorEditsTheTypesOwnLayers() {
    Window w;
    w.window.ReplaceProject(WithLayers(), false);
    std::optional<DeadLoadLayers> answer = DeadLoadLayers{Layer("سراميک", 2, 2300)};
    QString asked;
    w.window.SetLayerEditor(
        [&](QWidget*, const QString& title, const DeadLoadLayers& layers, const NumberFormat&) {
          asked = title;
          if (layers.empty() && answer) return answer;
          return std::optional<DeadLoadLayers>(DeadLoadLayers{});
        });
    InSchedule(w.window, [&](ScheduleWindow& schedule) {
      schedule.SelectRow(0);
      Click(&schedule, "CommandTypeLayers");
      QVERIFY2(asked.contains(QStringLiteral("J1")), qPrintable(asked));
      // 2 cm at 2300: 46 kg/m2.
      QCOMPARE(schedule.project().joists[0].overrides[0], std::optional<float>(46.0f));
      QCOMPARE(schedule.rows()[0].design.fields.Text1, std::string("46"));
      QCOMPARE(Inside<QLineEdit>(&schedule, "Own_dl")->text(), QStringLiteral("46"));
      schedule.SelectRow(1);
      Click(&schedule, "CommandTypeLayers");
      QVERIFY(schedule.project().joists[1].dl_layers.empty());
      QVERIFY(!schedule.project().joists[1].overrides[0]);
    });
    QString why;
    QVERIFY2(SavesAndOpensEqual(w.window.project(), &why), qPrintable(why));
    QCOMPARE(w.window.undoStack()->count(), 2);
  }

  // 500 edits at random, as a user makes them in the main window and the schedule: the
  // floor's layers from the floor menu, DL and spans typed, a type's own DL typed or
  // cleared, its own layers, undo and redo. After every one the project saves and opens
  // again as the same project: no editor reaches a state the file refuses.
  void ARandomWalkOfEditsAlwaysSaves() {
    std::mt19937 random(27);
    const auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    const auto figure = [&](unsigned most) {
      return QString::number(below(most * 10) + 1) + (below(2) == 0 ? ".5" : "");
    };
    const auto layers = [&] {
      DeadLoadLayers made;
      for (unsigned i = below(4); i > 0; --i) {
        made.push_back(below(3) == 0
                           ? DeadLoadLayer{"بار", false, 0, 0, static_cast<float>(below(200))}
                           : Layer("لايه", static_cast<float>(below(9) + 1),
                                   static_cast<float>(1000 + below(1500))));
      }
      return made;
    };
    Window w;
    w.window.ReplaceProject(WithLayers(), false);
    w.window.SetLayerEditor(
        [&](QWidget*, const QString&, const DeadLoadLayers& now, const NumberFormat&) {
          if (below(5) == 0) return std::optional<DeadLoadLayers>();  // cancelled
          return std::optional<DeadLoadLayers>(below(4) == 0 ? now : layers());
        });
    // A DL typed: the sum of the shown type's layers, the floor's, or a figure of its own.
    const auto dead_load = [&](const Project& project, std::size_t type) {
      const unsigned pick = below(3);
      if (pick == 0) {
        const DeadLoadLayers& own = EffectiveDeadLoadLayers(project, project.joists[type]);
        return QString::fromStdString(FormatSingle(DeadLoadSum(own), kPoint));
      }
      if (pick == 1) return QString::fromStdString(FormatSingle(project.floor[0], kPoint));
      return figure(900);
    };
    int step = 0;
    QString why;
    const auto saves = [&](const Project& project) {
      ++step;
      if (SavesAndOpensEqual(project, &why)) return true;
      why = QStringLiteral("step %1: ").arg(step) + why;
      return false;
    };
    while (step < 500) {
      switch (below(7)) {
        case 0:
          w.action("ActionDeadLoad")->trigger();
          break;
        case 1:
          TypeInto(testing::Require<QLineEdit>(w.main(), "Text1"),
                   dead_load(w.window.project(), w.window.selectedType()));
          break;
        case 2:
          TypeInto(testing::Require<QLineEdit>(w.main(), "Text5"), figure(8));
          break;
        case 3:
          w.action("ActionUndo")->trigger();
          break;
        case 4:
          w.action("ActionRedo")->trigger();
          break;
        case 5:
          w.window.SelectType(below(static_cast<unsigned>(w.window.project().joists.size())));
          break;
        case 6:
          InSchedule(w.window, [&](ScheduleWindow& schedule) {
            for (unsigned edits = below(6) + 1; edits > 0 && step < 500; --edits) {
              schedule.SelectRow(
                  static_cast<int>(below(static_cast<unsigned>(schedule.project().joists.size()))));
              const auto typed = [&](const char* box, const QString& text) {
                auto* line = Inside<QLineEdit>(&schedule, box);
                line->setText(text);
                emit line->editingFinished();
              };
              switch (below(6)) {
                case 0:
                  typed("Floor_dl", below(2) == 0
                                        ? QString::fromStdString(FormatSingle(
                                              DeadLoadSum(schedule.project().dl_layers), kPoint))
                                        : figure(900));
                  break;
                case 1:
                  typed("Own_dl", below(3) == 0
                                      ? QString()
                                      : dead_load(schedule.project(), static_cast<std::size_t>(
                                                                          schedule.selectedRow())));
                  break;
                case 2:
                  typed("EditSpan", figure(8));
                  break;
                case 3:
                  Click(&schedule, "CommandTypeLayers");
                  break;
                case 4:
                  Click(&schedule, "CommandUndo");
                  break;
                case 5:
                  Click(&schedule, "CommandRedo");
                  break;
              }
              QVERIFY2(saves(schedule.project()), qPrintable(why));
            }
          });
          break;
      }
      QVERIFY2(saves(w.window.project()), qPrintable(why));
    }
  }

  // Every kind of schedule edit is a step named after its type or tie, and undoing them all
  // gives back the project as opened, without the unsaved mark.
  void EveryScheduleEditIsAStep() {
    Window w;
    QVERIFY(w.window.OpenFile(kSample));
    const Project opened = w.window.project();
    QStringList names;
    InSchedule(w.window, [&](ScheduleWindow& schedule) {
      const auto undo_text = [&] { names << w.window.undoStack()->undoText(); };
      schedule.SelectRow(0);
      schedule.AddType();
      undo_text();
      schedule.SelectRow(0);
      schedule.DuplicateType();
      undo_text();
      schedule.MoveType(+1);
      undo_text();
      auto* note = Inside<QLineEdit>(&schedule, "EditNote");
      note->setText(QStringLiteral("زير ديوار"));
      emit note->editingFinished();
      undo_text();
      auto* dl = Inside<QLineEdit>(&schedule, "Floor_dl");
      dl->setText(QStringLiteral("650"));
      emit dl->editingFinished();
      undo_text();
      schedule.AddTie();
      undo_text();
    });
    QCOMPARE(names, (QStringList{
                        QStringLiteral("افزودن تيرچه J4"),
                        QStringLiteral("تکثير تيرچه J1 به J5"),
                        QStringLiteral("جابجايي تيرچه J5"),
                        QStringLiteral("ويرايش تيرچه J5"),
                        QStringLiteral("ويرايش ورودي هاي مشترک سقف"),
                        QStringLiteral("افزودن کلاف K2"),
                    }));
    const Project edited = w.window.project();
    QCOMPARE(Marks(edited), (QStringList{"J1", "J2", "J5", "J3", "J4"}));
    QCOMPARE(edited.joists[2].note, std::string("زير ديوار"));
    QCOMPARE(edited.floor[0], 650.0f);
    while (w.window.undoStack()->canUndo()) w.action("ActionUndo")->trigger();
    QVERIFY(w.window.project() == opened);
    QVERIFY(!w.window.isModified());
    while (w.window.undoStack()->canRedo()) w.action("ActionRedo")->trigger();
    QVERIFY(w.window.project() == edited);
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::UndoTest)
#include "undo_test.moc"
