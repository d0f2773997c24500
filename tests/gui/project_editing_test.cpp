// The editors of a project on the offscreen platform: the project details refuse a pasted
// control or direction character or a second line with the reason, the notes undo such an
// edit, the main window's boxes give the project no span of 0; and what the editors took
// saves and opens again the same.

#include "gui/project_editing.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <string>
#include <vector>

#include "gui/project_window.h"
#include "project/project_file.h"
#include "require_control.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};

class ProjectEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // A line box with the validator: a refused paste leaves the text and tells why; a good
  // paste goes in; a mark may be typed empty or taken, which its editor tells at the end.
  void LineBoxesRefuseAsTheUserPastes() {
    QLineEdit box;
    QString told;
    box.setValidator(new ProjectTextValidator(
        ProjectText::kName, [&](const QString& message) { told = message; }, &box));
    box.setText(QStringLiteral("ساختمان"));
    struct Paste {
      const char* name;
      QString text;
      QString says;  // empty: taken
    };
    const Paste pastes[] = {
        {"ESC", QStringLiteral("\x1B[2J"), QStringLiteral("نام پروژه نويسه کنترلي (U+001B)")},
        {"C1 CSI", QStringLiteral("\u009B2J"), QStringLiteral("(U+009B)")},
        {"DEL", QStringLiteral("\x7F"), QStringLiteral("(U+007F)")},
        {"RLO", QStringLiteral("\u202E"), QStringLiteral("کنترل جهت متن (U+202E)")},
        {"two lines", QStringLiteral("a\nb"), QStringLiteral("بايد يک سطر باشد")},
        {"1001 letters more", QString(1001, QLatin1Char('a')),
         QStringLiteral("1008 حرف دارد؛ حداکثر 1000")},
        {"RLM, which a detail may hold", QStringLiteral(" مسکوني\u200F"), QString()},
    };
    for (const Paste& paste : pastes) {
      told.clear();
      const QString before = box.text();
      QApplication::clipboard()->setText(paste.text);
      box.end(false);
      box.paste();
      if (paste.says.isEmpty()) {
        QCOMPARE(box.text(), before + paste.text);
        QVERIFY2(told.isEmpty(), paste.name);
      } else {
        QVERIFY2(box.text() == before, paste.name);
        QVERIFY2(told.contains(paste.says), qPrintable(told));
      }
    }
    QLineEdit mark;
    mark.setValidator(new ProjectTextValidator(ProjectText::kJoistMark, {}, &mark));
    mark.setText(QStringLiteral("J1"));
    mark.selectAll();
    QTest::keyClick(&mark, Qt::Key_Backspace);
    QCOMPARE(mark.text(), QString());
    QVERIFY(mark.hasAcceptableInput());  // so that editingFinished comes and tells "empty"
  }

  void ThePlainTextNotesUndoARefusedEdit() {
    QPlainTextEdit notes;
    notes.setPlainText(QStringLiteral("سطر اول"));
    QString told;
    RefuseInPlainText(&notes, ProjectText::kNotes, [&](const QString& message) { told = message; });
    notes.moveCursor(QTextCursor::End);
    notes.insertPlainText(QStringLiteral("\n\tسطر دوم"));
    QCOMPARE(notes.toPlainText(), QStringLiteral("سطر اول\n\tسطر دوم"));
    QVERIFY(told.isEmpty());
    notes.insertPlainText(QStringLiteral("\u2067x\x1B"));
    QCOMPARE(notes.toPlainText(), QStringLiteral("سطر اول\n\tسطر دوم"));
    QVERIFY(told.contains(QStringLiteral("يادداشت هاي پروژه نويسه کنترل جهت متن (U+2067)")));
  }

  // In the project's notes Tab and Shift+Tab move on and back, as in the boxes above them;
  // Ctrl+Tab types a tab. The boxes say what they hold.
  void TabLeavesTheNotesAndCtrlTabTypesATab() {
    ProjectWindow window(kPoint);
    // The names of the boxes that have the focus afterwards: the dialog is gone once
    // EditDetails returns.
    QString after_tab, after_backtab;
    const auto Named = [](const QWidget* widget) {
      return widget == nullptr ? QStringLiteral("none")
                               : QString::fromLatin1(widget->metaObject()->className()) + " " +
                                     widget->objectName();
    };
    QString typed, notes_hint, name_hint;
    bool focused_after_ctrl_tab = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      auto* notes = testing::Require<QPlainTextEdit>(dialog, "DetailNotes");
      notes_hint = notes->toolTip();
      name_hint = testing::Require<QLineEdit>(dialog, "DetailName")->toolTip();
      notes->setFocus();
      notes->setPlainText(QStringLiteral("الف"));
      notes->moveCursor(QTextCursor::End);
      QTest::keyClick(notes, Qt::Key_Tab);
      after_tab = Named(dialog->focusWidget());
      notes->setFocus();
      QTest::keyClick(notes, Qt::Key_Backtab, Qt::ShiftModifier);
      after_backtab = Named(dialog->focusWidget());
      notes->setFocus();
      QTest::keyClick(notes, Qt::Key_Tab, Qt::ControlModifier);
      focused_after_ctrl_tab = dialog->focusWidget() == notes;
      typed = notes->toPlainText();
      dialog->reject();
    });
    window.EditDetails();
    QVERIFY(after_tab != QStringLiteral("none"));
    QVERIFY(after_tab != QStringLiteral("QPlainTextEdit DetailNotes"));
    QCOMPARE(after_backtab, QStringLiteral("QLineEdit DetailRevision"));
    QVERIFY(focused_after_ctrl_tab);
    QCOMPARE(typed, QStringLiteral("الف\t"));
    QVERIFY2(notes_hint.contains(QStringLiteral("20000")), qPrintable(notes_hint));
    QVERIFY2(name_hint.contains(QStringLiteral("1000")), qPrintable(name_hint));
  }

  // The details dialog as a user meets it: pastes refused with the reason under the boxes,
  // the good texts kept; the project then saves and opens again with them.
  void DetailsTakeOnlyWhatSavesAndOpensAgain() {
    ProjectWindow window(kPoint);
    std::vector<QString> messages;
    window.SetReporter([&](QWidget*, const std::string& message) {
      messages.push_back(QString::fromStdString(message));
    });
    QString refused_name;
    QString refused_notes;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      auto* name = testing::Require<QLineEdit>(dialog, "DetailName");
      auto* engineer = testing::Require<QLineEdit>(dialog, "DetailEngineer");
      auto* notes = testing::Require<QPlainTextEdit>(dialog, "DetailNotes");
      auto* note = testing::Require<QLabel>(dialog, "DetailsNote");
      name->insert(QStringLiteral("ساختمان «نمونه»"));
      QApplication::clipboard()->setText(QStringLiteral("\x1B]0;x\a"));
      name->paste();
      refused_name = note->text();
      engineer->setText(QStringLiteral("مهندس\u00A0نمونه"));
      notes->insertPlainText(QStringLiteral("سطر اول\nسطر دوم"));
      notes->insertPlainText(QStringLiteral("\u202E"));
      refused_notes = note->text();
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    window.EditDetails();
    QVERIFY(refused_name.contains(QStringLiteral("نام پروژه نويسه کنترلي (U+001B)")));
    QVERIFY(refused_notes.contains(QStringLiteral("(U+202E)")));
    QCOMPARE(window.project().details.name, std::string("ساختمان «نمونه»"));
    QCOMPARE(window.project().details.engineer, std::string("مهندس\u00A0نمونه"));
    QCOMPARE(window.project().details.notes, std::string("سطر اول\nسطر دوم"));
    QVERIFY(window.isModified());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.zelvar"));
    QVERIFY(window.SaveTo(path));
    const Project saved = window.project();
    QVERIFY(window.NewProject());
    QVERIFY(window.OpenFile(path));
    QVERIFY(window.project() == saved);
    QVERIFY2(messages.empty(), messages.empty() ? "" : qPrintable(messages.front()));
  }

  // A project the file could not give back is not saved: the save says why, writes nothing
  // and the changes stay unsaved.
  void ASaveTellsWhatTheWriterRefuses() {
    ProjectWindow window(kPoint);
    std::vector<QString> messages;
    window.SetReporter([&](QWidget*, const std::string& message) {
      messages.push_back(QString::fromStdString(message));
    });
    Project project = zelvar::NewProject();
    project.ties = {{std::string(64, 'K'), 2.0f, "", {}}};
    window.ReplaceProject(project, true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.zelvar"));
    QVERIFY(!window.SaveTo(path));
    QVERIFY(!QFile::exists(path));
    QVERIFY(window.isModified());
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY(messages[0].startsWith(QStringLiteral("پروژه ذخيره نشد: کلاف")));
    QVERIFY(messages[0].contains(QStringLiteral("64 حرف دارد")));
  }

  // A figure typed into the main window becomes the joist type's only when the project may
  // hold it: a span of 0 or a negative load is left to the run to refuse, and never saved.
  void TheMainWindowsBoxesGiveTheProjectNoFigureItMayNotHold() {
    ProjectWindow window(kPoint);
    const auto type = [](const ProjectWindow& w, std::string_view name, const QString& text) {
      auto* box = testing::Require<QLineEdit>(w.mainWindow(), name);
      box->selectAll();
      QTest::keyClicks(box, text);
    };
    type(window, "Text5", QStringLiteral("0"));
    QCOMPARE(window.project().joists[0].span, 5.8f);
    type(window, "Text5", QStringLiteral("-4.2"));
    QCOMPARE(window.project().joists[0].span, 5.8f);
    type(window, "Text1", QStringLiteral("-700"));
    QVERIFY(!window.project().joists[0].overrides[0]);
    type(window, "Text5", QStringLiteral("4.2"));
    QCOMPARE(window.project().joists[0].span, 4.2f);
    QVERIFY(WriteProject(window.project()).text.has_value());
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::ProjectEditingTest)
#include "project_editing_test.moc"
