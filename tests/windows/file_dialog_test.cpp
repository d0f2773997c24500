// The save dialogs of every window: a name typed without its extension gets it before the
// dialog checks the name, so the question whether to replace an existing file is asked
// about the file that will really be replaced.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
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
#include "project/project_file.h"
#include "windows/project_window.h"
#include "windows/schedule_window.h"
#include "windows/sheet_window.h"
#include "windows/span_table_window.h"
#include "windows/toolkit/form.h"
#include "file_contents.h"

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

JoistFields DefaultFields() {
  JoistFields fields;
  ResetDefaults(fields, kPoint);
  fields.List1 = IndexFromDiameter(BarList::kList1, 10);
  fields.List2 = IndexFromDiameter(BarList::kList2, 8);
  return fields;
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
    if (dialog == 0) {
      QVERIFY(project.SaveAs());
    } else if (dialog == 1) {
      QVERIFY(project.SaveReportPdf());
    } else if (dialog == 2) {
      ScheduleWindow schedule(project.project(), kPoint, nullptr);
      toolkit::Find<QPushButton>(&schedule, "CommandSaveCsv")->click();
    } else if (dialog == 3) {
      DesignSnapshot run{DefaultFields(), {}, {}, {}, {}};
      run.outcome = DesignRun(run.fields, kPoint, &run.record);
      std::unique_ptr<QDialog> sheet(CreateSheetWindow(nullptr, run, kPoint));
      toolkit::Find<QPushButton>(sheet.get(), "CommandPdf")->click();
    } else {
      std::unique_ptr<QDialog> table(CreateSpanTableWindow(nullptr, DefaultFields(), kPoint));
      toolkit::Find<QPushButton>(table.get(), dialog == 4 ? "CommandCsv" : "CommandPdf")->click();
    }
    QVERIFY(user.typed());
    QVERIFY2(user.question().contains(file), qPrintable(user.question()));
    QVERIFY(Contents(path) != earlier);
    // Nothing was saved under the name as typed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{file});
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::FileDialogTest)
#include "file_dialog_test.moc"
