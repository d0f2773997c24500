// The save dialogs of every window: a name typed without its extension gets it before the
// dialog checks the name, so the question whether to replace an existing file is asked
// about the file that will really be replaced.

#include "gui/desktop/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "calc/joist_design.h"
#include "file_contents.h"
#include "gui/forms/form.h"
#include "gui/project_window.h"
#include "gui/schedule_window.h"
#include "gui/sheet_window.h"
#include "gui/span_table_window.h"
#include "project/project_file.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};

// Plays the user at the next save dialog: types `typed` in `folder` and accepts, then answers
// the replace question, if one comes, with Yes, keeping its text.
class SaveDialogUser : public QObject {
 public:
  SaveDialogUser(const QString& folder, const QString& typed) : folder_(folder), typed_(typed) {
    connect(&timer_, &QTimer::timeout, this, &SaveDialogUser::Act);
    timer_.start(20);
  }
  const QString& question() const { return question_; }
  bool typed() const { return typed_in_; }

 private:
  void Act() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      question_ = box->text();
      // Any other box (a save that failed) is closed, its text kept for the failure.
      if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
        yes->click();
      } else {
        box->done(0);
      }
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr || typed_in_) return;
    typed_in_ = true;
    dialog->setDirectory(folder_);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    name->setText(typed_);
    // Queued, so that the replace question it may ask meets the next tick of the timer.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  }

  QTimer timer_;
  QString folder_;
  QString typed_;
  QString question_;
  bool typed_in_ = false;
};

// Reads, at the next save dialog, the folder and the name it proposes, and cancels it.
class ProposalReader : public QObject {
 public:
  ProposalReader() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || read_) return;
      read_ = true;
      folder_ = dialog->directory().absolutePath();
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (name != nullptr) name_ = name->text();
      dialog->reject();
    });
    timer_.start(20);
  }
  bool read() const { return read_; }
  const QString& folder() const { return folder_; }
  const QString& name() const { return name_; }

 private:
  QTimer timer_;
  bool read_ = false;
  QString folder_;
  QString name_;
};

// Opens save dialog number `dialog` (the rows of the tests below) of the program's windows
// over `project`; returns what the window then says on its line.
QString OpenSaveDialog(int dialog, ProjectWindow& project);

JoistFields DefaultFields() {
  JoistFields fields;
  ResetDefaults(fields, kPoint);
  fields.List1 = IndexFromDiameter(BarList::kList1, 10);
  fields.List2 = IndexFromDiameter(BarList::kList2, 8);
  return fields;
}

QString OpenSaveDialog(int dialog, ProjectWindow& project) {
  if (dialog == 0) {
    project.SaveAs();
    return project.StatusLineText();
  }
  if (dialog == 1) {
    project.SaveReportPdf();
    return project.StatusLineText();
  }
  if (dialog == 2) {
    ScheduleWindow schedule(project.project(), kPoint, nullptr);
    forms::Find<QPushButton>(&schedule, "CommandSaveCsv")->click();
    return forms::Find<QLabel>(&schedule, "ScheduleDone")->text();
  }
  if (dialog == 3) {
    DesignSnapshot run{DefaultFields(), {}, {}};
    run.outcome = DesignRun(run.fields, kPoint, &run.record);
    std::unique_ptr<QDialog> sheet(CreateSheetWindow(nullptr, run, kPoint));
    forms::Find<QPushButton>(sheet.get(), "CommandPdf")->click();
    return forms::Find<QLabel>(sheet.get(), "SheetSaved")->text();
  }
  std::unique_ptr<QDialog> table(CreateSpanTableWindow(nullptr, DefaultFields(), kPoint));
  forms::Find<QPushButton>(table.get(), dialog == 4 ? "CommandCsv" : "CommandPdf")->click();
  return forms::Find<QLabel>(table.get(), "SpanTableSaved")->text();
}

class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Each save dialog of the program, the name "floor" typed beside an existing file of the
  // document's extension: the question names that file, and Yes replaces it.
  void TypedNameIsAskedAboutWithItsExtension_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("file");
    QTest::newRow("project") << 0 << "floor.zelvar";
    QTest::newRow("floor report PDF") << 1 << "floor.pdf";
    QTest::newRow("schedule CSV") << 2 << "floor.csv";
    QTest::newRow("calculation sheet PDF") << 3 << "floor.pdf";
    QTest::newRow("span table CSV") << 4 << "floor.csv";
    QTest::newRow("span table PDF") << 5 << "floor.pdf";
  }
  void TypedNameIsAskedAboutWithItsExtension() {
    QFETCH(int, dialog);
    QFETCH(QString, file);
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    const QByteArray earlier = "the file saved last week\n";
    Put(path, earlier);

    ProjectWindow project(kPoint);
    project.SetReporter([](QWidget*, const std::string& message) {
      QFAIL(qPrintable(QString::fromStdString(message)));
    });
    const SaveDialogUser user(folder.path(), "floor");
    const QString said = OpenSaveDialog(dialog, project);
    QVERIFY(user.typed());
    QVERIFY2(user.question().contains(file), qPrintable(user.question()));
    QVERIFY(Contents(path) != earlier);
    // The window's line names the file written.
    QVERIFY2(said.contains(file), qPrintable(said));
    // Nothing was saved under the name as typed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{file});
  }

  // Each save dialog starts in a saved project's folder at the project file's name with its
  // own extension (a window's own document with its own ending after it).
  void ASavedProjectsDialogsProposeItsNameInItsFolder_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("file");
    QTest::newRow("project") << 0 << "tower 2.zelvar";
    QTest::newRow("floor report PDF") << 1 << "tower 2.pdf";
    QTest::newRow("schedule CSV") << 2 << "tower 2.csv";
    QTest::newRow("calculation sheet PDF") << 3 << "tower 2-sheet.pdf";
    QTest::newRow("span table CSV") << 4 << "tower 2-spans.csv";
    QTest::newRow("span table PDF") << 5 << "tower 2-spans.pdf";
  }
  void ASavedProjectsDialogsProposeItsNameInItsFolder() {
    QFETCH(int, dialog);
    QFETCH(QString, file);
    QTemporaryDir folder;
    ProjectWindow project(kPoint);
    // The file's name counts, not the name in the project's details.
    Project named = project.project();
    named.details.name = "برج";
    project.ReplaceProject(named, false);
    QVERIFY(project.SaveTo(folder.filePath("tower 2.zelvar")));
    const ProposalReader reader;
    OpenSaveDialog(dialog, project);
    QVERIFY(reader.read());
    QCOMPARE(reader.folder(), QDir(folder.path()).absolutePath());
    QCOMPARE(reader.name(), file);
  }

  // An unsaved project proposes its name, made fit for a file name, or "floor", in the user's
  // documents folder (the home folder where the system has none), not the working folder.
  void AnUnsavedProjectProposesItsNameOrFloor_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("no name") << ""
                             << "floor.pdf";
    QTest::newRow("a Persian name") << "برج شمالي"
                                    << "برج شمالي.pdf";
    QTest::newRow("a slash and a colon") << "J1/J2: طبقه 3"
                                         << "J1-J2- طبقه 3.pdf";
    QTest::newRow("blanks only") << "   "
                                 << "floor.pdf";
  }
  void AnUnsavedProjectProposesItsNameOrFloor() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    ProjectWindow project(kPoint);
    Project named = project.project();
    named.details.name = name.toStdString();
    project.ReplaceProject(named, false);
    const ProposalReader reader;
    OpenSaveDialog(1, project);
    QVERIFY(reader.read());
    QCOMPARE(reader.name(), file);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expected = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QCOMPARE(reader.folder(), QDir(expected).absolutePath());
    QVERIFY(reader.folder() != QDir::currentPath());
  }

  // What a file name cannot hold on Linux or Windows, or would show in another order.
  void AFileNameStemHoldsOnlyWhatAFileNameCan_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stem");
    QTest::newRow("plain") << "tower"
                           << "tower";
    QTest::newRow("every refused sign") << "a?b*c|d<e>f\"g\\h/i:j"
                                        << "a-b-c-d-e-f-g-h-i-j";
    QTest::newRow("a tab and a line end") << "a\tb\nc"
                                          << "a-b-c";
    QTest::newRow("a right-to-left override") << QString::fromUtf8("J\u202E1") << "J-1";
    QTest::newRow("runs of blanks, blanks and dots at the ends") << "  .tower   block.. "
                                                                 << "tower block";
    QTest::newRow("dots only") << "..."
                               << "floor";
    QTest::newRow("empty") << ""
                           << "floor";
    QTest::newRow("a Windows device") << "con"
                                      << "con-floor";
    QTest::newRow("a Windows device with an extension") << "LPT1.txt"
                                                        << "LPT1.txt-floor";
    QTest::newRow("COM0 is no device") << "COM0"
                                       << "COM0";
    QTest::newRow("101 characters")
        << QString(101, QLatin1Char('x')) << QString(100, QLatin1Char('x'));
  }
  void AFileNameStemHoldsOnlyWhatAFileNameCan() {
    QFETCH(QString, name);
    QFETCH(QString, stem);
    QCOMPARE(desktop::FileNameStem(name), stem);
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::FileDialogTest)
#include "file_dialog_test.moc"
