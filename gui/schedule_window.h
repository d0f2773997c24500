#pragma once

// The floor schedule window: the joist types of the open project in a table (mark, span,
// count, own inputs, bars, As, provided steel, weight per metre, verdict, failing checks),
// each row designed by the same DesignRun as the main window; an editor for the selected
// type and one for the floor's shared inputs; the intermediate ties; add, duplicate, remove
// and reorder; joist types imported from a CSV of mark, span and count; the schedule saved as
// CSV. A row opens in the main window.
//
// The window edits its own copy of the project; the caller takes it back when it closes. A
// caller that keeps an undo history is told of every edit as it is made, and shows a project
// again (undone or redone) with ShowProject.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "calc/number_text.h"
#include "gui/dead_load_editor.h"
#include "gui/desktop/message_box.h"
#include "gui/desktop/save_file.h"
#include "gui/forms/status_line.h"
#include "project/floor_project.h"
#include "project/floor_schedule.h"

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace zelvar {

class ScheduleWindow : public QDialog {
  Q_OBJECT

 public:
  ScheduleWindow(const Project& project, const NumberFormat& format, QWidget* owner);

  void SetReporter(desktop::Reporter reporter);

  // Called after each edit with the project as it was before it, the rows selected before and
  // after it, and the edit's name ("حذف تيرچه J2"); project() is the project after it. Edits
  // with the same non-empty `merge` key one after another are one step (a count stepped by its
  // arrows).
  using EditHook = std::function<void(const Project& before, int row_before, int row_after,
                                      const QString& name, const QString& merge)>;
  void SetEditHook(EditHook hook);
  // The layer editor the type editor's «لايه هاي بار مرده» opens (EditDeadLoadLayers when
  // none is given).
  void SetLayerEditor(LayerEditing editor);
  // The undo and redo commands of the caller's history, as buttons and shortcuts here.
  void AddUndoActions(QAction* undo, QAction* redo);
  // Shows `project` in place of the window's copy, with row `row` selected.
  void ShowProject(const Project& project, int row);

  const Project& project() const { return project_; }
  // The type the user opened in the main window, if any.
  std::optional<std::size_t> openedType() const { return opened_; }
  const std::vector<ScheduleRow>& rows() const { return rows_; }
  // True when row `row` is dimmed: an editor shows an input it was not designed with.
  bool rowDimmed(int row) const;
  int selectedRow() const;

  void SelectRow(int row);
  void AddType();
  void DuplicateType();
  void RemoveType();
  void MoveType(int by);  // -1 up, +1 down
  void AddTie();
  void RemoveTie();
  // The selected type's own layers of its dead load, in the layer editor: its own DL is their
  // sum; none, and it takes the floor's.
  void EditTypeLayers();
  // Imports joist types from the CSV file at `path`; false (and the messages reported, one
  // per bad line) when any line is bad, and then nothing is imported.
  bool ImportCsv(const QString& path);
  bool ImportCsvText(const std::string& text);
  // The schedule as CSV, through the atomic save; false with the failure reported.
  bool SaveCsvTo(const QString& path);
#if ZELVAR_XLSX
  // The schedule and the ties as a workbook (.xlsx), through the same save.
  bool SaveXlsxTo(const QString& path);
#endif
  void OpenSelected();

 private:
  // The three parts under the table and its commands, built once by the constructor.
  QWidget* NewTypeEditor();
  QWidget* NewFloorEditor();
  QWidget* NewTieTable();
  // The quantities of the floor: its line, the bar bending schedule and the steel by diameter.
  QWidget* NewQuantities();
  void FillQuantities();
  // The floor's bearing, least clear gap and identical floors as their boxes show them.
  void ApplyAssumptions();
  void FillAssumptions();
  void BuildTable();
  // The columns as wide as their texts at opening, none wider than a share of the window;
  // they keep their widths as rows are edited.
  void FitColumns();
  // The window's size on the screen of `owner` (FitWithinScreen in the source).
  void FitWithinScreen(const QWidget* owner);
  // The advice of row `row` (the bar choice and the failing checks), whole, in the editor.
  void ShowAdvice(int row);
  void FillRow(int row);
  void FillEditor();
  void FillTies();
  void RefreshTieNeeds();
  void ApplyEditor();
  void ApplyFloor();
  // The pair rule as its boxes show it, and the project's shown in them.
  void ApplyPairRule();
  void FillPairRule();
  void ApplyTie(int row, int column);
  void Redesign();
  // Rows whose inputs, as the editors now show them, are not those they were designed with
  // are dimmed with a hint until they are designed again.
  bool EditorsDifferFromDesign(int row) const;
  void MarkOutOfDateRows();
  void UpdateTotals();
  void Report(const QString& message);
  // Says on the window's line that `path` was written, or reports why it was not.
  void TellSaved(const QString& path, const desktop::SaveOutcome& saved);
  // Tells the caller of an edit that changed the project, and names it in the window with
  // `notice` (layers the edit let go) after it.
  void Edited(const Project& before, int row_before, const QString& name, const QString& merge = {},
              const QString& notice = {});

  Project project_;
  EditHook edited_;
  LayerEditing layer_editor_;
  NumberFormat format_;
  std::vector<ScheduleRow> rows_;
  std::vector<bool> out_of_date_;  // one per row, as the table shows it
  std::optional<std::size_t> opened_;
  desktop::Reporter reporter_;
  bool filling_ = false;

  QWidget* page_ = nullptr;  // what the window scrolls where the screen is too small
  QTableWidget* table_ = nullptr;
  QTableWidget* ties_ = nullptr;
  forms::StatusLine* totals_ = nullptr;
  forms::StatusLine* done_ = nullptr;         // the last edit, and how to undo it
  QHBoxLayout* commands_ = nullptr;           // the row of buttons
  QTabWidget* editors_ = nullptr;             // the type's, the floor's and the ties' editors
  forms::StatusLine* editor_note_ = nullptr;  // why a field of the joist editor was refused
  forms::StatusLine* floor_note_ = nullptr;   // why a floor input was refused
  forms::StatusLine* tie_note_ = nullptr;     // why a cell of the tie table was refused
  QPlainTextEdit* advice_ = nullptr;          // the selected type's advice, whole
  QLineEdit* mark_ = nullptr;
  QLineEdit* span_ = nullptr;
  QSpinBox* count_ = nullptr;
  QComboBox* main_bar_ = nullptr;
  QComboBox* extra_bar_ = nullptr;
  QLineEdit* note_ = nullptr;
  QCheckBox* doubled_ = nullptr;        // the type is built as a doubled joist
  QPushButton* type_layers_ = nullptr;  // the type's own layers of its dead load
  // The floor's pair rule: the main and reinforcing bars allowed, and whether a reinforcing
  // bar may be larger than the main bar.
  QComboBox* main_least_ = nullptr;
  QComboBox* main_most_ = nullptr;
  QComboBox* extra_least_ = nullptr;
  QComboBox* extra_most_ = nullptr;
  QCheckBox* extra_at_most_main_ = nullptr;
  std::vector<QLineEdit*> own_;    // one per floor input; the span's is null
  std::vector<QLineEdit*> floor_;  // the floor's eight inputs
  // The floor's assumptions of the quantities: bearing (cm), least clear gap (mm), floors.
  QLineEdit* bearing_ = nullptr;
  QLineEdit* least_gap_ = nullptr;
  QLineEdit* identical_floors_ = nullptr;
  forms::StatusLine* quantities_line_ = nullptr;
  QTableWidget* quantities_ = nullptr;   // the bar bending schedule
  QTableWidget* by_diameter_ = nullptr;  // the steel by diameter and its sum
};

}  // namespace zelvar
