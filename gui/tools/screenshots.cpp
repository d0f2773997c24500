// zelvar-screenshots: renders the windows, their menus and dialogs to PNG files for the
// documentation.
//
//   zelvar-screenshots [folder]      (default: docs)
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise. Writes
// main-window.png (at start), main-window-designed.png (after a design run with T10 main
// bars and T8 reinforcing bars on the defaults), tie-window.png, notes-window.png and
// author-window.png, and from that run sheet-window.png, span-table-window.png (and
// span-table-best.png, in its best-bars mode, and span-table-chart.png, its selection chart, and
// span-table-largest.png, the largest spans) and suggestions-window.png, each opened by its button;
// the project window, its menus, the sheet of its joist type J2 (sheet-window-project.png), the
// schedule, the schedule on a 1366×768 and on a 1600×1000 screen before and after an edit
// (schedule-window-1366x768.png, schedule-window-1366x768-edited.png and the same for 1600x1000),
// the schedule with an edit under way (schedule-window-edited.png), the edit menu after a span
// typed (edit-menu.png), a Persian save dialog (file-dialog-persian.png), the print preview of the
// floor report (print-preview.png), the progress of the report of a floor of 150 types
// (floor-report-progress.png), the floor's dead load layers (dead-load-editor.png), the main window
// after a run that ended early (main-window-failed-run.png), and last after an input typed once a
// run completed (main-window-edited.png). Numbers are written with "." whatever the machine's
// regional settings.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "gui/application.h"
#include "gui/author_window.h"
#include "gui/dead_load_editor.h"
#include "gui/forms/form.h"
#include "gui/main_window.h"
#include "gui/notes_window.h"
#include "gui/project_window.h"
#include "gui/schedule_window.h"
#include "gui/sheet_window.h"
#include "gui/span_table_window.h"
#include "gui/tie_window.h"
#include "project/project_file.h"

namespace {

bool Save(QWidget* window, const QDir& folder, const QString& file) {
  window->show();
  QApplication::processEvents();
  const QString path = folder.filePath(file);
  const bool saved = window->grab().save(path, "PNG");
  std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write",
               qPrintable(path));
  return saved;
}

bool SaveDialog(QDialog* dialog, const QDir& folder, const QString& file) {
  std::unique_ptr<QDialog> owned(dialog);
  if (!owned) return false;
  const bool saved = Save(owned.get(), folder, file);
  owned->hide();
  return saved;
}

// Presses `button` and grabs the modal window it opens, then closes that window.
bool SaveOpenedBy(QPushButton* button, const QDir& folder, const QString& file) {
  bool saved = false;
  QTimer::singleShot(0, button, [&saved, &folder, &file] {
    if (auto* opened = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      saved = Save(opened, folder, file);
      opened->reject();
    }
  });
  if (button != nullptr) button->click();
  return saved;
}

// The progress of the floor report of a floor of 150 types (the sample's three over again),
// saved from the project window: the window with the dialog over it, grabbed once the bar
// has passed a third, and then cancelled.
bool SaveReportProgress(const zelvar::NumberFormat& format, const QDir& folder,
                        const QString& file) {
  const zelvar::ProjectReadResult sample = zelvar::LoadProjectFile(ZELVAR_SAMPLE_PROJECT);
  if (!sample.project) return false;
  zelvar::Project floor = *sample.project;
  floor.joists.clear();
  for (std::size_t i = 0; i < 150; ++i) {
    zelvar::JoistType type = sample.project->joists[i % sample.project->joists.size()];
    type.mark = "J" + std::to_string(i + 1);
    floor.joists.push_back(type);
  }
  QTemporaryDir scratch;
  const QString path = scratch.filePath("floor.zelvar");
  const zelvar::ProjectWriteResult written = zelvar::WriteProject(floor);
  QFile out(path);
  if (!written.text || !out.open(QIODevice::WriteOnly)) return false;
  out.write(QByteArray::fromStdString(*written.text));
  out.close();
  zelvar::ProjectWindow window(format);
  window.SetReporter([](QWidget*, const std::string&) {});
  if (!window.OpenFile(path)) return false;
  window.show();
  QApplication::processEvents();
  bool saved = false;
  QTimer grabber;
  QObject::connect(&grabber, &QTimer::timeout, [&] {
    auto* dialog = window.findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
    if (dialog == nullptr || !dialog->isVisible() || dialog->value() < 350) return;
    grabber.stop();
    QImage shot = window.grab().toImage();
    QPainter painter(&shot);
    const QPixmap over = dialog->grab();
    painter.drawPixmap((shot.width() - over.width()) / 2, (shot.height() - over.height()) / 3,
                       over);
    painter.end();
    const QString target = folder.filePath(file);
    saved = shot.save(target, "PNG");
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write",
                 qPrintable(target));
    dialog->cancel();
  });
  grabber.start(20);
  window.SaveReportPdfTo(scratch.filePath("floor.pdf"));
  return saved;
}

// The whole screen with `window` on it, the screen as a desktop's grey and the window's frame
// as a line around it: the window keeps within the screen.
bool SaveOnScreen(QWidget* window, const QScreen* screen, const QDir& folder, const QString& file) {
  window->show();
  QApplication::processEvents();
  const QString path = folder.filePath(file);
  const QPoint origin = screen->geometry().topLeft();
  QImage desktop(screen->geometry().size(), QImage::Format_RGB32);
  desktop.fill(QColor(0x50, 0x50, 0x50));
  {
    QPainter painter(&desktop);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(window->frameGeometry().translated(-origin).adjusted(0, 0, -1, -1));
    painter.drawImage(window->geometry().topLeft() - origin, window->grab().toImage());
  }
  const bool grabbed = desktop.save(path, "PNG");
  std::fprintf(grabbed ? stdout : stderr, "%s %s\n", grabbed ? "wrote" : "could not write",
               qPrintable(path));
  return grabbed;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A laptop's screen, 1366×768, the smallest the windows are made for.
  QTemporaryDir screens;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    QFile config(screens.filePath(QStringLiteral("screen.json")));
    if (screens.isValid() && config.open(QIODevice::WriteOnly) &&
        config.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366,)"
                     R"( "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},)"
                     R"( {"name": "desktop", "x": 1366, "y": 0, "width": 1600,)"
                     R"( "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") >
            0) {
      config.close();
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    } else {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  QApplication application(argc, argv);
  // As the program starts: Qt's Persian texts for the standard dialogs.
  zelvar::SetUpApplication(application);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "no folder %s\n", qPrintable(folder.path()));
    return 1;
  }

  const zelvar::NumberFormat format{"."};
  zelvar::MainWindow window(format);
  window.SetReporter([](QWidget*, const std::string&) {});

  bool saved = Save(&window, folder, QStringLiteral("main-window.png"));

  using zelvar::BarList;
  using zelvar::IndexFromDiameter;
  zelvar::forms::Find<QListWidget>(&window, "List1")
      ->setCurrentRow(IndexFromDiameter(BarList::kList1, 10));
  zelvar::forms::Find<QListWidget>(&window, "List2")
      ->setCurrentRow(IndexFromDiameter(BarList::kList2, 8));
  window.RunDesign();
  saved &= Save(&window, folder, QStringLiteral("main-window-designed.png"));

  saved &= SaveDialog(zelvar::CreateTieWindow(&window), folder, QStringLiteral("tie-window.png"));
  saved &=
      SaveDialog(zelvar::CreateNotesWindow(&window), folder, QStringLiteral("notes-window.png"));
  saved &=
      SaveDialog(zelvar::CreateAuthorWindow(&window), folder, QStringLiteral("author-window.png"));
  using zelvar::forms::Find;
  // The sheet with a heading as an engineer types it.
  zelvar::RememberedSheetHeading() = {QStringLiteral("برج مسکوني آرمان"),
                                      QStringLiteral("رضا احمدي"),
                                      QStringLiteral("J1"),
                                      {},
                                      {},
                                      {},
                                      {}};
  saved &= SaveOpenedBy(Find<QPushButton>(&window, "CommandSheet"), folder,
                        QStringLiteral("sheet-window.png"));
  saved &= SaveOpenedBy(Find<QPushButton>(&window, "CommandSpanTable"), folder,
                        QStringLiteral("span-table-window.png"));
  {
    // The span table with the lightest suiting pair at each span.
    std::unique_ptr<QDialog> table(zelvar::CreateSpanTableWindow(&window, window.Fields(), format));
    Find<QCheckBox>(table.get(), "CheckBestBars")->setChecked(true);
    saved &= SaveDialog(table.release(), folder, QStringLiteral("span-table-best.png"));
  }
  {
    // Its selection chart: a column per block height, a colour per bar set.
    std::unique_ptr<QDialog> table(zelvar::CreateSpanTableWindow(&window, window.Fields(), format));
    Find<QTabWidget>(table.get(), "TabsSpanTable")->setCurrentIndex(1);
    saved &= SaveDialog(table.release(), folder, QStringLiteral("span-table-chart.png"));
  }
  {
    // The largest span of each pair at each block height.
    std::unique_ptr<QDialog> table(zelvar::CreateSpanTableWindow(&window, window.Fields(), format));
    Find<QTabWidget>(table.get(), "TabsSpanTable")->setCurrentIndex(2);
    saved &= SaveDialog(table.release(), folder, QStringLiteral("span-table-largest.png"));
  }
  saved &= SaveOpenedBy(Find<QPushButton>(&window, "CommandSuggest"), folder,
                        QStringLiteral("suggestions-window.png"));

  // The project window on the sample floor, its file menu, and the floor schedule.
  zelvar::ProjectWindow project(format);
  project.SetReporter([](QWidget*, const std::string&) {});
  project.OpenFile(QStringLiteral(ZELVAR_SAMPLE_PROJECT));
  project.SelectType(1);
  saved &= Save(&project, folder, QStringLiteral("project-window.png"));
  // J2 designed, and its sheet headed by the project's name and engineer and the mark J2.
  project.mainWindow()->RunDesign();
  saved &= SaveOpenedBy(Find<QPushButton>(project.mainWindow(), "CommandSheet"), folder,
                        QStringLiteral("sheet-window-project.png"));
  if (auto* menu = project.findChild<QMenu*>(QStringLiteral("MenuFile"))) {
    menu->popup(project.mapToGlobal(project.menuBar()->geometry().bottomRight()));
    saved &= Save(menu, folder, QStringLiteral("project-menu.png"));
    menu->hide();
  }
  if (auto* menu = project.findChild<QMenu*>(QStringLiteral("MenuFloor"))) {
    menu->popup(project.mapToGlobal(project.menuBar()->geometry().bottomRight()));
    saved &= Save(menu, folder, QStringLiteral("floor-menu.png"));
    menu->hide();
  }
  // The print preview of the floor report, from the file menu.
  if (auto* preview = project.findChild<QAction*>(QStringLiteral("ActionPreview"))) {
    bool previewed = false;
    QTimer::singleShot(0, &project, [&saved, &previewed, &folder] {
      auto* opened = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (opened == nullptr) return;
      opened->resize(900, 680);
      // The pages are drawn once the preview is laid out: let them arrive.
      for (int i = 0; i < 30; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
      }
      previewed = true;
      saved &= Save(opened, folder, QStringLiteral("print-preview.png"));
      opened->reject();
    });
    preview->trigger();
    saved &= previewed;
  }
  saved &= SaveReportProgress(format, folder, QStringLiteral("floor-report-progress.png"));
  {
    // The floor's layers as the floor menu opens them: 46 + 63 + 105 + 120 = 334 kg/m2.
    zelvar::DeadLoadEditor editor(&project,
                                  {{"سراميک", true, 2, 2300, 0},
                                   {"ملات", true, 3, 2100, 0},
                                   {"ماسه", true, 5, 2100, 0},
                                   {"بلوک", false, 0, 0, 120}},
                                  format);
    editor.setWindowTitle(QStringLiteral("لايه هاي بار مرده سقف"));
    saved &= Save(&editor, folder, QStringLiteral("dead-load-editor.png"));
  }
  zelvar::ScheduleWindow schedule(project.project(), format, &project);
  saved &= Save(&schedule, folder, QStringLiteral("schedule-window.png"));
  // The quantities tab: the floor's totals line, the bar bending schedule and the steel by
  // diameter.
  if (auto* editors = schedule.findChild<QTabWidget*>(QStringLiteral("ScheduleEditors"))) {
    editors->setCurrentIndex(editors->count() - 1);
    saved &= Save(&schedule, folder, QStringLiteral("schedule-window-quantities.png"));
    editors->setCurrentIndex(0);
  }
  // The schedule on a laptop's and on a desktop's screen, as it opens and after an edit that
  // makes J2 fail with long advice: every button stays where it was.
  for (QScreen* screen : QGuiApplication::screens()) {
    const QString size =
        QStringLiteral("%1x%2").arg(screen->geometry().width()).arg(screen->geometry().height());
    QWidget owner;
    owner.setScreen(screen);
    owner.move(screen->geometry().topLeft());
    zelvar::ScheduleWindow shown(project.project(), format, &owner);
    shown.SetEditHook([](const zelvar::Project&, int, int, const QString&, const QString&) {});
    QAction undo(QStringLiteral("واگرد"));
    QAction redo(QStringLiteral("انجام دوباره"));
    redo.setEnabled(false);
    shown.AddUndoActions(&undo, &redo);
    shown.move(screen->geometry().topLeft() + QPoint(8, 32));
    saved &=
        SaveOnScreen(&shown, screen, folder, QStringLiteral("schedule-window-%1.png").arg(size));
    shown.SelectRow(1);
    if (auto* span = shown.findChild<QLineEdit*>(QStringLiteral("EditSpan"))) {
      span->setText(QStringLiteral("7.5"));
      emit span->editingFinished();
    }
    undo.setText(QStringLiteral("واگرد ويرايش تيرچه J2"));
    saved &= SaveOnScreen(&shown, screen, folder,
                          QStringLiteral("schedule-window-%1-edited.png").arg(size));
  }
  // A span typed into the editor for J2, its edit not yet ended: J2's row, designed from the
  // span before, is dimmed.
  schedule.SelectRow(1);
  if (auto* span = schedule.findChild<QLineEdit*>(QStringLiteral("EditSpan"))) {
    span->setText(QStringLiteral("6.4"));
    emit span->textEdited(span->text());
  }
  saved &= Save(&schedule, folder, QStringLiteral("schedule-window-edited.png"));
  schedule.hide();

  // The edit menu after a span typed for J2: undo names the step it undoes.
  if (auto* span = Find<QLineEdit>(project.mainWindow(), "Text5")) {
    span->setText(QStringLiteral("6.4"));
    emit span->textEdited(span->text());
  }
  if (auto* edit = project.findChild<QMenu*>(QStringLiteral("MenuEdit"))) {
    edit->popup(project.mapToGlobal(project.menuBar()->geometry().bottomRight()));
    saved &= Save(edit, folder, QStringLiteral("edit-menu.png"));
    edit->hide();
  }

  // The settings menu with its decimal separators.
  if (auto* settings = project.findChild<QMenu*>(QStringLiteral("MenuSettings"))) {
    if (auto* decimal = project.findChild<QMenu*>(QStringLiteral("MenuDecimal"))) {
      decimal->popup(project.mapToGlobal(project.menuBar()->geometry().bottomRight()));
      saved &= Save(decimal, folder, QStringLiteral("decimal-separator-menu.png"));
      decimal->hide();
    }
    settings->hide();
  }

  // A save dialog of Qt's own, in Persian and right to left, as the project window opens it.
  QFileDialog dialog(&project, QStringLiteral("ذخيره پروژه"),
                     QFileInfo(QStringLiteral(ZELVAR_SAMPLE_PROJECT)).absolutePath(),
                     QStringLiteral("پروژه Zelvar (*.zelvar)"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("zelvar"));  // as every save dialog of the program
  dialog.resize(760, 460);
  dialog.show();
  // The folder is listed in the background: let it arrive.
  for (int i = 0; i < 50; ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
  }
  saved &= Save(&dialog, folder, QStringLiteral("file-dialog-persian.png"));
  dialog.hide();

  // After a completed design, a span too long to compute ends the run early: the results it
  // did not write stay, dimmed, with a hint that says why.
  Find<QLineEdit>(&window, "Text5")->setText(QStringLiteral("1e38"));
  window.RunDesign();
  saved &= Save(&window, folder, QStringLiteral("main-window-failed-run.png"));

  // After a completed design, a span typed in: every result is dimmed, with a hint that the
  // inputs changed, until the next run.
  // The failed depth check emptied the block height: both are typed back first.
  Find<QLineEdit>(&window, "Text5")->setText(QStringLiteral("5.8"));
  Find<QLineEdit>(&window, "Text10")->setText(QStringLiteral("20"));
  window.RunDesign();
  if (auto* span = Find<QLineEdit>(&window, "Text5")) {
    span->setText(QStringLiteral("4.2"));
    emit span->textEdited(span->text());
  }
  saved &= Save(&window, folder, QStringLiteral("main-window-edited.png"));
  return saved ? 0 : 1;
}
