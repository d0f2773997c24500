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
      QVERIFY(w.window.statusText().contains(QStringLiteral("واگرد با Ctrl+Z: حذف تيرچه J2")));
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
    QCOMPARE(w.window.statusText().contains(QStringLiteral("تغييرات ذخيره نشده")), edited_before);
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
    QVERIFY(!w.window.statusText().contains(QStringLiteral("تغييرات ذخيره نشده")));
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
