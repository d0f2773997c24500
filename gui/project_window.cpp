#include "gui/project_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QUndoStack>
#include <QVBoxLayout>
#include <memory>

#include "calc/doubled_joist.h"
#include "gui/application.h"
#include "gui/dead_load_editor.h"
#include "gui/decimal_setting.h"
#include "gui/desktop/file_dialog.h"
#include "gui/documents/floor_report.h"
#if ZELVAR_DXF
#include "drawing/floor_drawing.h"
#include "gui/documents/text_outlines.h"
#include "gui/output_parts/output_parts.h"
#endif
#include "gui/desktop/save_file.h"
#include "gui/desktop/work_progress.h"
#include "gui/forms/form.h"
#include "gui/forms/utf8.h"
#include "gui/project_details_window.h"
#include "gui/project_editing.h"
#include "gui/schedule_window.h"
#include "project/project_file.h"
#include "project/project_rules.h"

namespace zelvar {
namespace {

using forms::Utf8;

constexpr int kMaxRecent = 8;
constexpr int kUndoSteps = 300;
constexpr char kRecentKey[] = "project/recent";
#if ZELVAR_DXF
constexpr char kDxfOutlinesKey[] = "dxf/persian_outlines";
#endif

const forms::FontSpec kMenuFont = {9.75};

// The project's name as the user sees it; a project without one is "بي نام" (untitled).
QString ProjectName(const Project& project) {
  return project.details.name.empty() ? QStringLiteral("بي نام") : Utf8(project.details.name);
}

QString FileFilter(ProjectWindow::FileKind kind) {
  if (kind == ProjectWindow::FileKind::kSaveDxf) return QStringLiteral("DXF (*.dxf)");
  return kind == ProjectWindow::FileKind::kSaveReportPdf
             ? QStringLiteral("PDF (*.pdf)")
             : QStringLiteral("پروژه Zelvar (*.zelvar)");
}

QString DialogTitle(ProjectWindow::FileKind kind) {
  switch (kind) {
    case ProjectWindow::FileKind::kOpenProject:
      return QStringLiteral("باز کردن پروژه");
    case ProjectWindow::FileKind::kSaveProject:
      return QStringLiteral("ذخيره پروژه");
    case ProjectWindow::FileKind::kSaveReportPdf:
      return QStringLiteral("ذخيره گزارش سقف به صورت PDF");
    case ProjectWindow::FileKind::kSaveDxf:
      return QStringLiteral("خروجي DXF");
  }
  return {};
}

QString ChooseFile(QWidget* parent, ProjectWindow::FileKind kind) {
  if (kind == ProjectWindow::FileKind::kOpenProject) {
    return desktop::ChooseFileToOpen(parent, DialogTitle(kind), FileFilter(kind));
  }
  // The extension without its dot, as the dialog adds it.
  const std::string_view extension = kind == ProjectWindow::FileKind::kSaveReportPdf ? ".pdf"
                                     : kind == ProjectWindow::FileKind::kSaveDxf
                                         ? ".dxf"
                                         : kProjectExtension;
  return desktop::ChooseFileToSave(parent, DialogTitle(kind), FileFilter(kind),
                                   Utf8(std::string(extension.substr(1))));
}

ProjectWindow::UnsavedChoice AskUnsaved(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, parent->windowTitle(), question, QMessageBox::NoButton,
                  parent);
  box.setLayoutDirection(Qt::RightToLeft);
  box.setFont(forms::MakeFont(kMenuFont));
  QPushButton* save = box.addButton(QStringLiteral("ذخيره"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("ذخيره نکن"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("انصراف"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return ProjectWindow::UnsavedChoice::kSave;
  if (box.clickedButton() == discard) return ProjectWindow::UnsavedChoice::kDiscard;
  return ProjectWindow::UnsavedChoice::kCancel;
}

// Menus whose shortcuts stand clear of their texts: Qt's styles leave the width of the
// shortcut column as the Latin metrics give it, and a Persian "کنترل+T" then touches the
// item's words. Each item with a shortcut is made wider by a gap, which falls between the two.
class MenuGapStyle : public QProxyStyle {
 public:
  static constexpr int kGap = 24;  // px between an item's text and its shortcut

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) {
      const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
      if (item != nullptr && item->text.contains('\t')) result.rwidth() += kGap;
    }
    return result;
  }
};

QAction* AddAction(QMenu* menu, const QString& text, const QKeySequence& keys, const char* name) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  if (!keys.isEmpty()) action->setShortcut(keys);
  return action;
}

}  // namespace

// One step of the undo history: the whole project before and after an edit (a project is
// small), and the joist type each showed. The edit itself is made before the step is pushed,
// so the step's first redo leaves the project as it is.
class ProjectEditCommand : public QUndoCommand {
 public:
  ProjectEditCommand(ProjectWindow* window, Project before, std::size_t type_before, Project after,
                     std::size_t type_after, const QString& name, QString merge)
      : QUndoCommand(name),
        window_(window),
        before_(std::move(before)),
        after_(std::move(after)),
        type_before_(type_before),
        type_after_(type_after),
        merge_(std::move(merge)) {}

  int id() const override { return merge_.isEmpty() ? -1 : 1; }

  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const ProjectEditCommand*>(other);
    if (next->merge_ != merge_) return false;
    after_ = next->after_;
    type_after_ = next->type_after_;
    // A figure typed back to what it was is no step at all.
    setObsolete(after_ == before_);
    return true;
  }

  void redo() override {
    if (made_) {
      made_ = false;
      return;
    }
    window_->ApplyState(after_, type_after_);
  }

  void undo() override { window_->ApplyState(before_, type_before_); }

 private:
  ProjectWindow* window_;
  Project before_;
  Project after_;
  std::size_t type_before_;
  std::size_t type_after_;
  QString merge_;
  bool made_ = true;  // the edit is in place: the push's redo has nothing to do
};

ProjectWindow::ProjectWindow(const NumberFormat& format, QWidget* parent)
    : QMainWindow(parent), format_(format), project_(zelvar::NewProject()) {
  setObjectName(QStringLiteral("ProjectWindow"));
  main_ = new MainWindow(format_);
  // The main window is this window's client area: its caption begins this window's title
  // (UpdateStatus), and it keeps its fixed size and every control its place.
  setWindowIcon(main_->windowIcon());
  main_->setWindowFlags(Qt::Widget);
  setCentralWidget(main_);

  BuildMenus();
  BuildStatusLine();
  FollowMainWindow();

  UpdateStatus();
  // The client area keeps the main window's size; the window grows by the menu bar and the
  // status line.
  setFixedSize(sizeHint());
  if (const QScreen* screen = this->screen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

// The menu bar: the file, edit, floor and settings menus, right to left.
void ProjectWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  bar->setLayoutDirection(Qt::RightToLeft);
  bar->setFont(forms::MakeFont(kMenuFont));
  bar->setNativeMenuBar(false);

  QMenu* file = bar->addMenu(QStringLiteral("پرونده"));
  file->setObjectName(QStringLiteral("MenuFile"));
  connect(AddAction(file, QStringLiteral("پروژه جديد"), QKeySequence::New, "ActionNew"),
          &QAction::triggered, this, [this] { NewProject(); });
  connect(AddAction(file, QStringLiteral("باز کردن پروژه..."), QKeySequence::Open, "ActionOpen"),
          &QAction::triggered, this, [this] { Open(); });
  recent_menu_ = file->addMenu(QStringLiteral("پروژه هاي اخير"));
  recent_menu_->setObjectName(QStringLiteral("MenuRecent"));
  connect(recent_menu_, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  file->addSeparator();
  connect(AddAction(file, QStringLiteral("ذخيره"), QKeySequence::Save, "ActionSave"),
          &QAction::triggered, this, [this] { Save(); });
  connect(AddAction(file, QStringLiteral("ذخيره با نام..."),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "ActionSaveAs"),
          &QAction::triggered, this, [this] { SaveAs(); });
  file->addSeparator();
  connect(AddAction(file, QStringLiteral("چاپ گزارش سقف..."), QKeySequence::Print, "ActionPrint"),
          &QAction::triggered, this, [this] { PrintReport(); });
  connect(AddAction(file, QStringLiteral("پيش نمايش چاپ"), QKeySequence(), "ActionPreview"),
          &QAction::triggered, this, [this] { PreviewReport(); });
  connect(AddAction(file, QStringLiteral("ذخيره گزارش سقف به صورت PDF\u200F..."), QKeySequence(),
                    "ActionReportPdf"),
          &QAction::triggered, this, [this] { SaveReportPdf(); });
#if ZELVAR_DXF
  connect(AddAction(file, QStringLiteral("خروجي DXF"), QKeySequence(), "ActionDxf"),
          &QAction::triggered, this, [this] { SaveDxf(); });
  // Persian texts in the DXF as the outlines of their joined letters, for CAD readers that do
  // not join Arabic letters; kept between sessions.
  QAction* outlines = AddAction(file, QStringLiteral("نوشته هاي فارسي DXF به صورت خطوط"),
                                QKeySequence(), "ActionDxfOutlines");
  outlines->setCheckable(true);
  outlines->setChecked(ProgramSettings()->value(QString::fromLatin1(kDxfOutlinesKey)).toBool());
  connect(outlines, &QAction::toggled, this,
          [](bool on) { ProgramSettings()->setValue(QString::fromLatin1(kDxfOutlinesKey), on); });
  dxf_outlines_ = outlines;
#endif
  file->addSeparator();
  connect(AddAction(file, QStringLiteral("خروج"), QKeySequence(Qt::CTRL | Qt::Key_Q), "ActionQuit"),
          &QAction::triggered, this, [this] { close(); });

  // Undo and redo of every edit of the project, named by the step they undo or redo.
  undo_ = new QUndoStack(this);
  // Each step holds two whole projects: a long history of a large floor stays a few hundred
  // steps.
  undo_->setUndoLimit(kUndoSteps);
  QMenu* edit = bar->addMenu(QStringLiteral("ويرايش"));
  edit->setObjectName(QStringLiteral("MenuEdit"));
  undo_action_ = undo_->createUndoAction(this, QStringLiteral("واگرد"));
  undo_action_->setObjectName(QStringLiteral("ActionUndo"));
  undo_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_action_ = undo_->createRedoAction(this, QStringLiteral("انجام دوباره"));
  redo_action_->setObjectName(QStringLiteral("ActionRedo"));
  redo_action_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addAction(undo_action_);
  edit->addAction(redo_action_);
  // Wide enough for a step's name beside its shortcut, so the menu keeps its width as the
  // names change.
  edit->setMinimumWidth(280);
  connect(undo_, &QUndoStack::cleanChanged, this, [this] { UpdateStatus(); });
  connect(undo_, &QUndoStack::indexChanged, this, [this] { UpdateStatus(); });

  QMenu* floor = bar->addMenu(QStringLiteral("سقف"));
  floor->setObjectName(QStringLiteral("MenuFloor"));
  connect(AddAction(floor, QStringLiteral("جدول تيرچه هاي سقف..."),
                    QKeySequence(Qt::CTRL | Qt::Key_T), "ActionSchedule"),
          &QAction::triggered, this, [this] { OpenSchedule(); });
  connect(AddAction(floor, QStringLiteral("مشخصات پروژه..."), QKeySequence(), "ActionDetails"),
          &QAction::triggered, this, [this] { EditDetails(); });
  connect(
      AddAction(floor, QStringLiteral("لايه هاي بار مرده..."), QKeySequence(), "ActionDeadLoad"),
      &QAction::triggered, this, [this] { EditDeadLoad(); });
  types_menu_ = floor->addMenu(QStringLiteral("تيرچه در پنجره اصلي"));
  types_menu_->setObjectName(QStringLiteral("MenuTypes"));
  connect(types_menu_, &QMenu::aboutToShow, this, [this] { FillTypesMenu(); });
  // Settings kept between runs: the decimal separator of every window.
  QMenu* settings = bar->addMenu(QStringLiteral("تنظيمات"));
  settings->setObjectName(QStringLiteral("MenuSettings"));
  QMenu* decimal = DecimalSeparatorMenu(settings, [this](const NumberFormat& format) {
    format_ = format;
    main_->SetNumberFormat(format);
  });
  settings->addMenu(decimal);
  // Every menu reads right to left, as the bar does.
  auto* menu_style = new MenuGapStyle;
  menu_style->setParent(this);
  for (QMenu* menu : {file, recent_menu_, edit, floor, types_menu_, settings, decimal}) {
    menu->setLayoutDirection(Qt::RightToLeft);
    menu->setFont(forms::MakeFont(kMenuFont));
    menu->setStyle(menu_style);
  }
}

// The status line: the project's name, the joist type shown and whether there are unsaved
// changes.
void ProjectWindow::BuildStatusLine() {
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("ProjectStatus"));
  status_->setLayoutDirection(Qt::RightToLeft);
  status_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  status_->setFont(forms::MakeFont(kMenuFont));
  status_->setTextFormat(Qt::PlainText);
  status_->setContentsMargins(6, 2, 6, 2);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(status_, 1);
}

// The boxes and lists the user changes in the main window are the selected joist type's, and
// its calculation sheet is headed by the project.
void ProjectWindow::FollowMainWindow() {
  // The boxes and lists the user changes are the selected joist type's.
  for (const BoxEntry<JoistFields>& input : JoistInputBoxes()) {
    if (auto* box = forms::Find<QLineEdit>(main_, input.name)) {
      connect(box, &QLineEdit::textEdited, this, [this, box] { BoxesEdited(box->objectName()); });
      PassUndoKeysWhenIdle(box);
    }
  }
  for (const char* name : {"List1", "List2"}) {
    if (auto* list = forms::Find<QListWidget>(main_, name)) {
      connect(list, &QListWidget::itemSelectionChanged, this, [this] { ListsChosen(); });
    }
  }

  // The calculation sheet is headed by the project and the joist type shown.
  main_->SetSheetHeadingSource([this] {
    SheetHeading heading{Utf8(project_.details.name),
                         Utf8(project_.details.engineer),
                         {},
                         Utf8(project_.details.licence),
                         Utf8(project_.details.revision)};
    if (selected_ < project_.joists.size()) {
      const JoistType& type = project_.joists[selected_];
      heading.mark = Utf8(type.mark);
      // The sheet shows the type's build-up of its DL, as the floor report's sheet does.
      heading.dl_layers = EffectiveDeadLoadLayers(project_, type);
      // Its boxes hold one joist's halved loads where the type is doubled.
      heading.doubled = type.doubled;
    }
    heading.detailing = project_.detailing;
    heading.rule = project_.pair_rule;
    return heading;
  });
}

// The history goes first: its steps refer to this window, and clearing it tells of the change.
ProjectWindow::~ProjectWindow() {
  undo_->disconnect(this);
  delete undo_;
  undo_ = nullptr;
}

void ProjectWindow::SetReporter(desktop::Reporter reporter) {
  reporter_ = reporter;
  main_->SetReporter(std::move(reporter));
}
void ProjectWindow::SetAsker(Asker asker) { asker_ = std::move(asker); }
void ProjectWindow::SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
void ProjectWindow::SetLayerEditor(LayerEditing editor) { layer_editor_ = std::move(editor); }

void ProjectWindow::Report(const QString& message) {
  desktop::Tell(reporter_, this, message.toStdString());
}

QString ProjectWindow::StatusLineText() const {
  // Layers an edit let go first, where they are read before anything else.
  QString text = notice_.isEmpty() ? QString() : notice_ + QStringLiteral("   |   ");
  text += QStringLiteral("پروژه: «%1»").arg(ProjectName(project_));
  if (selected_ < project_.joists.size()) {
    text += QStringLiteral("   |   تيرچه %1 (%2 از %3)")
                .arg(Utf8(project_.joists[selected_].mark))
                .arg(selected_ + 1)
                .arg(project_.joists.size());
  }
  if (isModified()) text += QStringLiteral("   |   ● تغييرات ذخيره نشده");
  // The step Ctrl+Z undoes, so that a deletion or a mistyped figure is seen to be undoable.
  if (undo_->canUndo()) {
    text += QStringLiteral("   |   واگرد با Ctrl+Z: %1").arg(undo_->undoText());
  }
  // The file last: a long path is what the line's end cuts.
  if (!path_.isEmpty()) text += QStringLiteral("   |   ") + desktop::LeftToRight(path_);
  return text;
}

bool ProjectWindow::isModified() const { return !undo_->isClean(); }

void ProjectWindow::UpdateStatus() {
  if (status_ != nullptr && undo_ != nullptr) status_->setText(StatusLineText());
  // The main window's caption, then the project's name (its file's where it has none), and
  // the mark of unsaved changes.
  QString name = Utf8(project_.details.name);
  if (name.isEmpty()) {
    name = path_.isEmpty() ? ProjectName(project_) : QFileInfo(path_).completeBaseName();
  }
  name.replace(QStringLiteral("[*]"), QStringLiteral("[ * ]"));
  setWindowTitle(main_->windowTitle() + QStringLiteral(" — ") + name + QStringLiteral("[*]"));
  if (undo_ != nullptr) setWindowModified(isModified());
  desktop::SetProjectForDialogs(path_, Utf8(project_.details.name));
}

void ProjectWindow::Record(const Project& before, std::size_t type_before, const QString& name,
                           const QString& merge, const QString& notice) {
  if (before == project_) return;
  // An edit that would make a file too large to open again is undone as it is made, and
  // said, instead of a save that fails later.
  if (const std::string too_large = ProjectSizeProblem(project_); !too_large.empty()) {
    ApplyState(before, type_before);
    notice_ = Utf8(too_large);
    UpdateStatus();
    return;
  }
  const int steps = undo_->index();
  // A notice is said until the next step; a figure typed on key by key is the same step.
  const bool same_step = !merge.isEmpty() && merge == last_merge_;
  if (!same_step || !notice.isEmpty()) notice_ = notice;
  last_merge_ = merge;
  undo_->push(new ProjectEditCommand(this, before, type_before, project_, selected_, name, merge));
  // A figure typed back to the one before its step (by the box's own Ctrl+Z too) undid the
  // step: the boxes a failed check of a run emptied meanwhile show their figures again, as
  // they did before it.
  if (undo_->index() < steps) ShowEmptiedInputs();
  UpdateStatus();
}

void ProjectWindow::ShowEmptiedInputs() {
  if (selected_ >= project_.joists.size()) return;
  const FloorInputs inputs = EffectiveInputs(project_, project_.joists[selected_]);
  const auto boxes = JoistInputBoxes();
  showing_ = true;
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    auto* box = forms::Find<QLineEdit>(main_, boxes[i].name);
    if (box != nullptr && box->text().trimmed().isEmpty()) {
      box->setText(Utf8(FormatSingle(inputs[i], format_)));
    }
  }
  showing_ = false;
}

void ProjectWindow::ApplyState(const Project& project, std::size_t type) {
  project_ = project;
  notice_.clear();
  last_merge_.clear();
  if (schedule_) schedule_->ShowProject(project_, static_cast<int>(type));
  if (project_.joists.empty()) {
    UpdateStatus();
    return;
  }
  SelectType(std::min(type, project_.joists.size() - 1));
}

void ProjectWindow::SelectType(std::size_t index) {
  if (index >= project_.joists.size()) return;
  selected_ = index;
  const JoistType& type = project_.joists[index];
  JoistFields fields = FieldsFor(project_, type, format_);
  if (type.bars.lightest_passing) {
    // The lists show the pair the schedule designs with; where no pair passes, the pair its
    // As was computed with, so the window shows the same As as the schedule and the print.
    const JoistDesign design = DesignJoistType(project_, type, format_);
    fields.List1 = design.fields.List1;
    fields.List2 = design.fields.List2;
  }
  showing_ = true;
  main_->ShowFields(fields);
  showing_ = false;
  UpdateStatus();
}

void ProjectWindow::ReplaceProject(Project project, bool modified) {
  project_ = std::move(project);
  notice_.clear();
  last_merge_.clear();
  undo_->clear();
  // A history that was never saved: no step of it is the saved state.
  if (modified) undo_->resetClean();
  if (project_.joists.empty()) project_.joists.push_back(JoistType{});
  SelectType(std::min(selected_, project_.joists.size() - 1));
}

// A figure typed into a box becomes the joist type's once it reads as a number; a box being
// typed into, or emptied by a failed check, leaves the project's figure as it was. Only the
// box typed into is taken: the others show what the type holds already.
void ProjectWindow::BoxesEdited(const QString& box_name) {
  if (showing_ || selected_ >= project_.joists.size()) return;
  const Project before_edit = project_;
  JoistType& type = project_.joists[selected_];
  const auto boxes = JoistInputBoxes();
  std::size_t input = 0;
  while (input < kFloorInputCount && box_name != QLatin1String(boxes[input].name)) ++input;
  const auto* box =
      input < kFloorInputCount ? forms::Find<QLineEdit>(main_, boxes[input].name) : nullptr;
  if (box == nullptr) return;
  // A figure the project may not hold (a span of 0, a negative load) is left to the run to
  // refuse, as a text that does not read is.
  const FigureRead read =
      ReadFigure(ProjectFigure::kInput, box->text().toStdString(), format_, input);
  if (!read.ok()) return;
  // A doubled type's boxes hold one joist's halved loads: the type keeps the rib's, twice
  // what was typed, which its next design halves back.
  const bool load = input == kDeadLoadInput || input == JoistInputIndex(&JoistFields::Text2);
  const float figure = type.doubled && load ? read.value * kJoistsInDoubledRib : read.value;
  QString notice;
  if (input == kSpanInput) {
    type.span = figure;
  } else if (input == kDeadLoadInput) {
    // The type's own layers stay where the figure is their sum, the floor's DL too; another
    // figure lets them go, and the status line says so.
    const bool own_sum = !type.dl_layers.empty() && figure == DeadLoadSum(type.dl_layers);
    const DeadLoadEdit edit = SetTypeDeadLoad(type, own_sum || figure != project_.floor[input]
                                                        ? std::optional<float>(figure)
                                                        : std::nullopt);
    if (edit.layers_let_go) {
      notice = Utf8(LayersLetGoMessage("تيرچه " + type.mark, figure, edit.sum, format_));
    }
  } else if (figure == project_.floor[input]) {
    type.overrides[input].reset();
  } else {
    type.overrides[input] = figure;
  }
  // A figure typed key by key into one box is one step.
  Record(before_edit, selected_, QStringLiteral("ويرايش تيرچه %1").arg(Utf8(type.mark)),
         QStringLiteral("%1 %2").arg(selected_).arg(box_name), notice);
  UpdateStatus();
}

LayerEditing ProjectWindow::LayerEditor() const {
  return layer_editor_ ? layer_editor_ : LayerEditing(EditDeadLoadLayers);
}

void ProjectWindow::EditDeadLoad() {
  const std::optional<DeadLoadLayers> layers =
      LayerEditor()(this, QStringLiteral("لايه هاي بار مرده سقف"), project_.dl_layers, format_);
  if (!layers) return;
  const Project before = project_;
  SetFloorLayers(project_, *layers);
  Record(before, selected_, QStringLiteral("لايه هاي بار مرده سقف"));
  // The sum in the DL box of a type that takes the floor's.
  SelectType(selected_);
}

void ProjectWindow::ListsChosen() {
  if (showing_ || selected_ >= project_.joists.size()) return;
  const JoistFields fields = main_->Fields();
  JoistType& type = project_.joists[selected_];
  const BarChoice chosen = {false, DiameterFromIndex(BarList::kList1, fields.List1),
                            DiameterFromIndex(BarList::kList2, fields.List2)};
  // The pair the lists show for "lightest passing" is not a choice of the user's.
  if (type.bars.lightest_passing) {
    const JoistDesign design = DesignJoistType(project_, type, format_);
    if (design.fields.List1 == fields.List1 && design.fields.List2 == fields.List2) {
      return;
    }
  }
  if (type.bars == chosen) return;
  const Project before = project_;
  type.bars = chosen;
  // The main bar and the reinforcing bar chosen one after the other are one step.
  Record(before, selected_, QStringLiteral("انتخاب ميلگردهاي تيرچه %1").arg(Utf8(type.mark)),
         QStringLiteral("%1 bars").arg(selected_));
}

bool ProjectWindow::KeepOrDropChanges() {
  if (!isModified()) return true;
  const QString question =
      QStringLiteral("تغييرات پروژه «%1» ذخيره نشده است. پيش از ادامه ذخيره شود؟")
          .arg(ProjectName(project_));
  const UnsavedChoice choice = asker_ ? asker_(this, question) : AskUnsaved(this, question);
  switch (choice) {
    case UnsavedChoice::kSave:
      return Save();
    case UnsavedChoice::kDiscard:
      return true;
    case UnsavedChoice::kCancel:
      break;
  }
  return false;
}

bool ProjectWindow::NewProject() {
  if (!KeepOrDropChanges()) return false;
  path_.clear();
  selected_ = 0;
  ReplaceProject(zelvar::NewProject(), false);
  return true;
}

bool ProjectWindow::Open() {
  if (!KeepOrDropChanges()) return false;
  const QString path =
      chooser_ ? chooser_(this, FileKind::kOpenProject) : ChooseFile(this, FileKind::kOpenProject);
  if (path.isEmpty()) return false;
  return OpenFile(path);
}

// Read into a new project and swapped in only when the whole file was read: a file that
// cannot be read leaves the open project as it was.
bool ProjectWindow::OpenFile(const QString& path) {
  const ProjectReadResult read = LoadProjectFile(path.toStdString());
  if (!read.project) {
    Report(Utf8(read.error));
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  selected_ = 0;
  ReplaceProject(*read.project, false);
  RememberRecent(path_);
  return true;
}

bool ProjectWindow::Save() {
  if (path_.isEmpty()) return SaveAs();
  return SaveTo(path_);
}

bool ProjectWindow::SaveAs() {
  const QString typed =
      chooser_ ? chooser_(this, FileKind::kSaveProject) : ChooseFile(this, FileKind::kSaveProject);
  if (typed.isEmpty()) return false;
  return SaveTo(Utf8(PathWithExtension(typed.toStdString(), kProjectExtension)));
}

bool ProjectWindow::SaveTo(const QString& path) {
  // A project the file could not give back is not saved: the save says why and the work
  // stays unsaved, instead of a file that then does not open.
  const ProjectWriteResult written = WriteProject(project_);
  if (!written.text) {
    Report(QStringLiteral("پروژه ذخيره نشد: ") + Utf8(written.error));
    return false;
  }
  const std::string& text = *written.text;
  const desktop::SaveOutcome saved = desktop::SaveFile(path, [&](QIODevice& file) {
    return file.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
  });
  if (!saved) {
    Report(saved.message);
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  undo_->setClean();
  RememberRecent(path_);
  UpdateStatus();
  return true;
}

bool ProjectWindow::SaveReportPdf() {
  const QString typed = chooser_ ? chooser_(this, FileKind::kSaveReportPdf)
                                 : ChooseFile(this, FileKind::kSaveReportPdf);
  if (typed.isEmpty()) return false;
  return SaveReportPdfTo(Utf8(PathWithExtension(typed.toStdString(), ".pdf")));
}

bool ProjectWindow::SaveReportPdfTo(const QString& path) {
  // A report of many joist types takes seconds: it shows its progress and can be stopped,
  // which leaves an earlier file as it was.
  desktop::WorkProgress progress(this, QStringLiteral("ذخيره گزارش سقف"));
  const desktop::SaveOutcome saved =
      SaveFloorReportPdf(project_, format_, path, QDate::currentDate(),
                         [&](double done) { return progress.Step(done); });
  if (saved) {
    Notify(desktop::SavedMessage(path));
  } else if (!progress.cancelled()) {
    Report(saved.message);
  }
  return saved.saved();
}

#if ZELVAR_DXF
bool ProjectWindow::SaveDxf() {
  const QString typed =
      chooser_ ? chooser_(this, FileKind::kSaveDxf) : ChooseFile(this, FileKind::kSaveDxf);
  if (typed.isEmpty()) return false;
  return SaveDxfTo(Utf8(PathWithExtension(typed.toStdString(), ".dxf")));
}

bool ProjectWindow::SaveDxfTo(const QString& path) {
  const std::vector<ScheduleRow> rows = FloorSchedule(project_, format_);
  QString why;
  const output_parts::Parts* parts = output_parts::LoadParts(&why);
  if (parts == nullptr || parts->dxf_text == nullptr) {
    Report(why);
    return false;
  }
  drawing::DrawingSet set = drawing::FloorDrawing(project_, rows, drawing::TodayText(), format_);
  if (dxf_outlines_ != nullptr && dxf_outlines_->isChecked()) {
    drawing::OutlineTexts(set, TextOutline);
  }
  const std::string text = parts->dxf_text(set);
  const QByteArray bytes = QByteArray::fromStdString(text);
  const desktop::SaveOutcome saved =
      desktop::SaveFile(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
  if (saved) {
    Notify(desktop::SavedMessage(path));
  } else {
    Report(saved.message);
  }
  return saved.saved();
}
#endif

void ProjectWindow::Notify(const QString& notice) {
  notice_ = notice;
  last_merge_.clear();
  UpdateStatus();
}

void ProjectWindow::PrintReport() {
  PrintFloorReport(this, QStringLiteral("چاپ گزارش سقف"), project_, format_);
}

void ProjectWindow::PreviewReport() {
  PreviewFloorReport(this, QStringLiteral("پيش نمايش چاپ"), project_, format_);
}

void ProjectWindow::OpenSchedule() {
  const Project at_open = project_;
  ScheduleWindow window(project_, format_, this);
  window.SetReporter(reporter_);
  // Each edit in the schedule is a step of the history as it is made, and an undo or redo
  // while the schedule is open shows there.
  window.SetEditHook([this, &window](const Project& before, int row_before, int row_after,
                                     const QString& name, const QString& merge) {
    project_ = window.project();
    notice_.clear();
    last_merge_.clear();
    const auto type = [](int row) {
      return row < 0 ? std::size_t{0} : static_cast<std::size_t>(row);
    };
    undo_->push(new ProjectEditCommand(this, before, type(row_before), project_, type(row_after),
                                       name, merge.isEmpty() ? QString() : "schedule " + merge));
    UpdateStatus();
  });
  window.AddUndoActions(undo_action_, redo_action_);
  window.SetLayerEditor(LayerEditor());
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) PassUndoKeysWhenIdle(box);
  schedule_ = &window;
  window.exec();
  schedule_ = nullptr;
  if (window.project() != project_) {
    // Every edit there is told as it is made; this keeps any other change as one step.
    const Project before = project_;
    project_ = window.project();
    Record(before, selected_, QStringLiteral("ويرايش جدول تيرچه ها"));
  }
  const bool changed = project_ != at_open;
  const std::optional<std::size_t> opened = window.openedType();
  if (project_.joists.empty()) {
    // The main window always shows a type: a floor whose every type was removed gets a new one.
    const Project before = project_;
    project_.joists.push_back(JoistType{});
    project_.joists.back().span = project_.floor[kSpanInput];
    selected_ = 0;
    Record(before, 0, QStringLiteral("افزودن تيرچه %1").arg(Utf8(project_.joists.back().mark)));
  }
  if (opened || changed)
    SelectType(std::min(opened.value_or(selected_), project_.joists.size() - 1));
  UpdateStatus();
}

void ProjectWindow::EditDetails() {
  const std::optional<ProjectDetails> details = AskProjectDetails(this, project_.details);
  if (!details.has_value() || *details == project_.details) return;
  const Project before = project_;
  project_.details = *details;
  Record(before, selected_, QStringLiteral("ويرايش مشخصات پروژه"));
}

void ProjectWindow::FillRecentMenu() {
  recent_menu_->clear();
  const QStringList recent =
      ProgramSettings()->value(QString::fromLatin1(kRecentKey)).toStringList();
  if (recent.isEmpty()) {
    recent_menu_->addAction(QStringLiteral("(خالي)"))->setEnabled(false);
    return;
  }
  for (const QString& path : recent) {
    QAction* action = recent_menu_->addAction(desktop::LeftToRight(path));
    connect(action, &QAction::triggered, this, [this, path] {
      if (KeepOrDropChanges()) OpenFile(path);
    });
  }
}

void ProjectWindow::RememberRecent(const QString& path) {
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  QStringList recent = settings->value(QString::fromLatin1(kRecentKey)).toStringList();
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > kMaxRecent) recent.removeLast();
  settings->setValue(QString::fromLatin1(kRecentKey), recent);
}

void ProjectWindow::FillTypesMenu() {
  types_menu_->clear();
  for (std::size_t i = 0; i < project_.joists.size(); ++i) {
    QAction* action = types_menu_->addAction(Utf8(project_.joists[i].mark));
    action->setCheckable(true);
    action->setChecked(i == selected_);
    connect(action, &QAction::triggered, this, [this, i] { SelectType(i); });
  }
}

void ProjectWindow::closeEvent(QCloseEvent* event) {
  if (KeepOrDropChanges()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace zelvar
