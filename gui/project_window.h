#pragma once

// The program's window, where an engineer keeps a whole floor as a project: the joist design
// window (the form Form_tir) as its client area, unchanged in size and layout, with a Persian
// menu bar above it and a status line below it. The boxes and lists of
// the main window are the selected joist type of the open project; the menu bar opens, saves
// and prints projects, and the status line shows the project's name, the joist type and
// whether there are unsaved changes. The caption is the main window's own.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "calc/number_text.h"
#include "gui/dead_load_editor.h"
#include "gui/main_window.h"
#include "project/floor_project.h"

class QAction;
class QLabel;
class QMenu;
class QUndoStack;

namespace zelvar {

class ProjectEditCommand;
class ScheduleWindow;

class ProjectWindow : public QMainWindow {
  Q_OBJECT

 public:
  // What to do with unsaved changes before they would be lost.
  enum class UnsavedChoice { kSave, kDiscard, kCancel };
  using Asker = std::function<UnsavedChoice(QWidget* parent, const QString& question)>;
  // The file a save or open dialog gives; empty when the user cancels.
  enum class FileKind { kOpenProject, kSaveProject, kSaveReportPdf, kSaveDxf };
  using FileChooser = std::function<QString(QWidget* parent, FileKind kind)>;

  explicit ProjectWindow(const NumberFormat& format, QWidget* parent = nullptr);
  ~ProjectWindow() override;

  // Tests replace the dialogs so that nothing waits for a click; empty functions restore them.
  void SetReporter(desktop::Reporter reporter);
  void SetAsker(Asker asker);
  void SetFileChooser(FileChooser chooser);
  // The layer editor of the floor's and of a type's dead load, here and in the schedule.
  void SetLayerEditor(LayerEditing editor);

  MainWindow* mainWindow() const { return main_; }
  const Project& project() const { return project_; }
  std::size_t selectedType() const { return selected_; }
  const QString& path() const { return path_; }
  // Unsaved changes: the undo history is not at the state last saved or opened.
  bool isModified() const;
  // Every edit of the project is a step here, undone and redone by the Edit menu.
  QUndoStack* undoStack() const { return undo_; }
  QString StatusLineText() const;

  // The menu commands. Each returns false when it did nothing (cancelled or failed, the
  // failure reported); what is open stays as it was.
  bool NewProject();
  bool Open();
  bool OpenFile(const QString& path);
  bool Save();
  bool SaveAs();
  bool SaveTo(const QString& path);
  bool SaveReportPdf();
  bool SaveReportPdfTo(const QString& path);
#if ZELVAR_DXF
  // «خروجي DXF»: the floor's drawing set (drawing/floor_drawing.h), its Persian texts as
  // outlines when «نوشته هاي فارسي DXF به صورت خطوط» is checked.
  bool SaveDxf();
  bool SaveDxfTo(const QString& path);
#endif
  void PrintReport();
  // The print preview of the floor report, on the pages PrintReport prints.
  void PreviewReport();
  void OpenSchedule();
  void EditDetails();
  // The build-up of the floor's dead load, in its editor: the floor's DL is its sum, and so
  // is the DL of every type that takes the floor's.
  void EditDeadLoad();

  // Shows joist type `index` of the project in the main window's boxes and lists.
  void SelectType(std::size_t index);
  // Replaces the open project (read from elsewhere), with a fresh undo history; `modified`
  // says whether it holds changes not saved.
  void ReplaceProject(Project project, bool modified);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class ProjectEditCommand;
  // The parts the constructor builds around the main window.
  void BuildMenus();
  void BuildStatusLine();
  void FollowMainWindow();
  // Adds the edit just made, from `before` (with joist type `type_before` selected) to the
  // project as it is now, to the undo history as one step named `name`. Edits with the same
  // non-empty `merge` key one after another are one step (a figure typed key by key).
  // `notice`, when given, is said on the status line until the next step.
  void Record(const Project& before, std::size_t type_before, const QString& name,
              const QString& merge = {}, const QString& notice = {});
  // Makes `project` the open one, as an undo or redo does, with type `type` shown.
  void ApplyState(const Project& project, std::size_t type);
  bool KeepOrDropChanges();
  void BoxesEdited(const QString& box);
  // The input boxes left empty (by a failed check of a run) show the type's figures again.
  void ShowEmptiedInputs();
  LayerEditing LayerEditor() const;
  void ListsChosen();
  void UpdateStatus();
  void FillRecentMenu();
  void FillTypesMenu();
  void RememberRecent(const QString& path);
  void Report(const QString& message);
  // Says `notice` on the status line until the next step: a file exported.
  void Notify(const QString& notice);

  NumberFormat format_;
  MainWindow* main_ = nullptr;
  QLabel* status_ = nullptr;
  QMenu* recent_menu_ = nullptr;
  QMenu* types_menu_ = nullptr;
  QUndoStack* undo_ = nullptr;
  QAction* dxf_outlines_ = nullptr;  // «نوشته هاي فارسي DXF به صورت خطوط», checked: outlines
  QAction* undo_action_ = nullptr;
  QAction* redo_action_ = nullptr;
  QPointer<ScheduleWindow> schedule_;  // the floor schedule while it is open
  Project project_;
  std::size_t selected_ = 0;
  QString path_;
  bool showing_ = false;  // true while the window itself fills the boxes
  desktop::Reporter reporter_;
  Asker asker_;
  FileChooser chooser_;
  LayerEditing layer_editor_;
  // Said on the status line until the next edit: layers an edit let go.
  QString notice_;
  QString last_merge_;  // the merge key of the last step recorded
};

}  // namespace zelvar
