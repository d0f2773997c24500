#include "gui/schedule_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdlib>
#include <optional>
#include <set>

#include "calc/doubled_joist.h"
#include "calc/run_outcome.h"
#include "calc/tie_design.h"
#include "gui/desktop/file_dialog.h"
#include "gui/desktop/save_file.h"
#include "gui/documents/report_html.h"
#include "gui/forms/form.h"
#include "gui/forms/utf8.h"
#include "gui/output_parts/output_parts.h"
#include "gui/project_editing.h"
#include "project/floor_quantities.h"
#include "project/joist_csv.h"
#include "project/project_file.h"
#include "project/project_rules.h"
#include "project/user_file.h"

namespace zelvar {
namespace {

using forms::Utf8;

const forms::FontSpec kFont = {9.75};
// The verdict's colours of the printed pages (report_html.h), so a row reads alike on both.
const QColor kFailRow(html::kFailRowColour);
const QColor kEarlyRow(0xFF, 0xF0, 0xC0);
const QColor kFailText(html::kFailColour);
const QColor kPassText(html::kPassColour);

// A row designed before its inputs changed in an editor.
constexpr std::string_view kOutOfDateHint =
    "از طراحي پيشين: ورودي هاي اين تيرچه پس از آخرين طراحي تغيير کرده اند. طراحي تازه با "
    "پايان ويرايش خانه انجام مي شود.";

// Cells of a row designed before its inputs changed carry this role; they are dimmed even
// while the row is selected, where the selection's colours would hide the dimming.
constexpr int kOutOfDateRole = Qt::UserRole + 1;

QColor Halfway(const QColor& fore, const QColor& back) {
  return QColor((fore.red() + back.red()) / 2, (fore.green() + back.green()) / 2,
                (fore.blue() + back.blue()) / 2);
}

class OutOfDateDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(kOutOfDateRole).toBool()) return;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      option->palette.setColor(group, QPalette::HighlightedText,
                               Halfway(option->palette.color(group, QPalette::HighlightedText),
                                       option->palette.color(group, QPalette::Highlight)));
    }
  }
};

// The figure a box's text gives, when the project may hold it.
std::optional<float> ShownFigure(const QLineEdit* box, const NumberFormat& format,
                                 std::size_t input) {
  const FigureRead read =
      ReadFigure(ProjectFigure::kInput, box->text().toStdString(), format, input);
  if (!read.ok()) return std::nullopt;
  return read.value;
}

// An input as the editors name it: "بار مرده وارده بر سقف DL (kg/m2)".
QString InputLabel(std::size_t input) {
  const InputName name = FloorInputName(input);
  // The symbol and unit as a left-to-right embedding (LRE ... PDF): the closing parenthesis
  // at the end of a right-to-left line would otherwise be mirrored.
  return Utf8(name.words + " \u202A" + name.symbol + " (" + name.unit + ")\u202C");
}

// The table: rows it shows however small the screen, and the widest a column is made at
// opening, in average letters (a longer text is cut, whole in its hint).
constexpr int kLeastTableRows = 5;
constexpr int kWidestColumnLetters = 18;
constexpr int kCellPadding = 4;  // px each side of a cell's text
// The columns whose words advise on the type, shown whole in its editor.
constexpr std::string_view kBarChoiceKey = "bar_choice";
constexpr std::string_view kFailingKey = "failing";

constexpr int kNoBar = 0;         // the first item of both bar boxes: nothing chosen
constexpr int kTieBarColumn = 2;  // the ties' table: mark, area, bar, crosses, note

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

QLineEdit* Box(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  box->setMaximumWidth(110);
  return box;
}

constexpr int kTieMarkColumn = 0;
constexpr int kTieAreaColumn = 1;
constexpr int kTieCrossesColumn = 3;
constexpr int kTieNoteColumn = 4;

// The hint of a tie table's column, with its unit and what it takes: the rules' own words.
QString TieColumnHint(int column, const NumberFormat& format) {
  switch (column) {
    case kTieMarkColumn:
      return Utf8(TextHint(ProjectText::kTieMark));
    case kTieAreaColumn:
      return Utf8(FigureHint(ProjectFigure::kTieArea, format));
    case kTieBarColumn:
      return QStringLiteral("قطر ميلگرد (mm) از فهرست");
    case kTieCrossesColumn:
      return QStringLiteral("علامت تيرچه هايي که کلاف از روي آنها مي گذرد، جدا با ويرگول: J1، J2");
    case kTieNoteColumn:
      return Utf8(TextHint(ProjectText::kTieNote));
  }
  return {};
}

// The tie table's mark and note cells are edited in boxes that refuse, as the user types or
// pastes, what a tie's mark or note may not hold.
class TieCellDelegate : public QStyledItemDelegate {
 public:
  TieCellDelegate(TellRefusal tell, const NumberFormat& format, QObject* parent)
      : QStyledItemDelegate(parent), tell_(std::move(tell)), format_(format) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor != nullptr) editor->setToolTip(TieColumnHint(index.column(), format_));
    auto* box = qobject_cast<QLineEdit*>(editor);
    if (box != nullptr && (index.column() == kTieMarkColumn || index.column() == kTieNoteColumn)) {
      box->setObjectName(index.column() == kTieMarkColumn ? QStringLiteral("EditTieMark")
                                                          : QStringLiteral("EditTieNote"));
      box->setValidator(new ProjectTextValidator(
          index.column() == kTieMarkColumn ? ProjectText::kTieMark : ProjectText::kTieNote, tell_,
          box));
    }
    return editor;
  }

 private:
  TellRefusal tell_;
  NumberFormat format_;
};

// Puts `page` in a scroll area filling `window`: the page scrolls only where the window is
// smaller than the least the page needs, which no edit changes.
void PutInScrollArea(QDialog* window, QWidget* page) {
  auto* scroll = new QScrollArea(window);
  scroll->setObjectName(QStringLiteral("ScheduleScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(page);
  auto* fill = new QVBoxLayout(window);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(scroll);
}

}  // namespace

ScheduleWindow::ScheduleWindow(const Project& project, const NumberFormat& format, QWidget* owner)
    : QDialog(owner), project_(project), format_(format) {
  setObjectName(QStringLiteral("ScheduleWindow"));
  setWindowTitle(QStringLiteral("جدول تيرچه هاي سقف"));
  setLayoutDirection(Qt::RightToLeft);
  setFont(forms::MakeFont(kFont));
  // The window's controls lie on a page that scrolls only where the screen is too small for
  // the least the page needs. Nothing on it changes its size as the user edits: the table
  // takes the height, each line that says something keeps one line's place said or not,
  // and the buttons keep their widths, so that nothing moves under the mouse.
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("SchedulePage"));
  auto* layout = new QVBoxLayout(page);

  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("ScheduleTable"));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setItemDelegate(new OutOfDateDelegate(table_));
  table_->verticalHeader()->setVisible(false);
  // One line to a row: a long text is cut with an ellipsis, the whole of it in the cell's
  // hint and, for the selected type, in its editor.
  table_->setWordWrap(false);
  table_->setTextElideMode(Qt::ElideRight);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 10);
  // Fourteen columns share the window: a heading of several words takes two lines, parted
  // at the blank nearest its middle, so that a column is as wide as its figures need.
  QStringList headings;
  for (const TableColumn& column : ViewFloorSchedule({}, format_).columns) {
    QString title = Utf8(column.title);
    qsizetype part = -1;
    for (qsizetype at = title.indexOf(' '); at >= 0; at = title.indexOf(' ', at + 1)) {
      if (part < 0 || std::abs(title.size() - 2 * at) < std::abs(title.size() - 2 * part)) {
        part = at;
      }
    }
    if (part >= 0) title[part] = '\n';
    headings << title;
  }
  table_->setColumnCount(static_cast<int>(headings.size()));
  table_->setHorizontalHeaderLabels(headings);
  table_->horizontalHeader()->setMinimumSectionSize(40);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setMinimumHeight(kLeastTableRows * table_->verticalHeader()->defaultSectionSize() +
                           2 * table_->fontMetrics().height() + 20);
  layout->addWidget(table_, 1);
  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { FillEditor(); });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { OpenSelected(); });

  // The totals, and the edit just made with how to undo it, share one line.
  auto* lines = new QHBoxLayout;
  totals_ = new forms::StatusLine(this);
  totals_->setObjectName(QStringLiteral("ScheduleTotals"));
  lines->addWidget(totals_, 2);
  done_ = new forms::StatusLine(this);
  done_->setObjectName(QStringLiteral("ScheduleDone"));
  lines->addWidget(done_, 3);
  layout->addLayout(lines);

  auto* buttons = new QHBoxLayout;
  commands_ = buttons;
  struct Action {
    const char* name;
    QString text;
    void (ScheduleWindow::*act)();
  };
  const Action actions[] = {
      {"CommandAdd", QStringLiteral("افزودن تيرچه"), &ScheduleWindow::AddType},
      {"CommandDuplicate", QStringLiteral("تکثير"), &ScheduleWindow::DuplicateType},
      {"CommandRemove", QStringLiteral("حذف"), &ScheduleWindow::RemoveType},
      {"CommandUp", QStringLiteral("بالا"), nullptr},
      {"CommandDown", QStringLiteral("پايين"), nullptr},
      {"CommandOpen", QStringLiteral("نمايش در پنجره اصلي"), &ScheduleWindow::OpenSelected},
  };
  for (const Action& action : actions) {
    QPushButton* button = Button(this, action.name, action.text);
    buttons->addWidget(button);
    if (action.act != nullptr) {
      connect(button, &QPushButton::clicked, this, [this, act = action.act] { (this->*act)(); });
    }
  }
  connect(findChild<QPushButton*>(QStringLiteral("CommandUp")), &QPushButton::clicked, this,
          [this] { MoveType(-1); });
  connect(findChild<QPushButton*>(QStringLiteral("CommandDown")), &QPushButton::clicked, this,
          [this] { MoveType(+1); });
  buttons->addStretch(1);
  QPushButton* import =
      Button(this, "CommandImportCsv", QStringLiteral("ورود تيرچه ها از CSV\u200F..."));
  connect(import, &QPushButton::clicked, this, [this] {
    const QString path = desktop::ChooseFileToOpen(this, QStringLiteral("ورود تيرچه ها از CSV"),
                                                   QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty()) ImportCsv(path);
  });
  buttons->addWidget(import);
  QPushButton* save =
      Button(this, "CommandSaveCsv", QStringLiteral("ذخيره جدول به صورت CSV\u200F..."));
  connect(save, &QPushButton::clicked, this, [this] {
    const QString path = desktop::ChooseFileToSave(this, QStringLiteral("ذخيره جدول تيرچه ها"),
                                                   QStringLiteral("CSV (*.csv)"), "csv");
    if (!path.isEmpty()) SaveCsvTo(Utf8(PathWithExtension(path.toStdString(), ".csv")));
  });
  buttons->addWidget(save);
#if ZELVAR_XLSX
  QPushButton* workbook = Button(this, "CommandSaveXlsx", QStringLiteral("خروجي Excel"));
  connect(workbook, &QPushButton::clicked, this, [this] {
    const QString path = desktop::ChooseFileToSave(this, QStringLiteral("ذخيره جدول تيرچه ها"),
                                                   QStringLiteral("Excel (*.xlsx)"), "xlsx");
    if (!path.isEmpty()) SaveXlsxTo(Utf8(PathWithExtension(path.toStdString(), ".xlsx")));
  });
  buttons->addWidget(workbook);
#endif
  QPushButton* close = Button(this, "CommandClose", QStringLiteral("بستن"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  // The editors share one place under the table, a tab each, as high as the highest of them.
  editors_ = new QTabWidget(this);
  editors_->setObjectName(QStringLiteral("ScheduleEditors"));
  editors_->addTab(NewTypeEditor(), QStringLiteral("تيرچه انتخاب شده"));
  editors_->addTab(NewFloorEditor(),
                   QStringLiteral("ورودي هاي مشترک سقف (دهانه: دهانه تيرچه تازه)"));
  editors_->addTab(NewTieTable(), QStringLiteral("کلاف هاي مياني"));
  editors_->addTab(NewQuantities(), Utf8(QuantitiesHeading()));
  editors_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  layout->addWidget(editors_);

  Redesign();
  FitColumns();
  FillTies();
  SelectRow(0);
  page_ = page;
  PutInScrollArea(this, page);
  FitWithinScreen(owner);
}

// The selected joist type: its mark, span, count, bars, note and own inputs, each applied to
// the project as its edit ends.
QWidget* ScheduleWindow::NewTypeEditor() {
  auto* editor = new QWidget(this);
  editor->setObjectName(QStringLiteral("JoistEditor"));
  auto* grid = new QGridLayout(editor);
  mark_ = Box(editor, QStringLiteral("EditMark"));
  span_ = Box(editor, QStringLiteral("EditSpan"));
  count_ = new QSpinBox(editor);
  count_->setObjectName(QStringLiteral("EditCount"));
  count_->setRange(1, kMaxJoistCount);
  // A count in the Latin digits of every other figure, not the Persian ones of the locale.
  QLocale latin_digits = QLocale::c();
  latin_digits.setNumberOptions(QLocale::OmitGroupSeparator);
  count_->setLocale(latin_digits);
  main_bar_ = new QComboBox(editor);
  main_bar_->setObjectName(QStringLiteral("EditMainBar"));
  extra_bar_ = new QComboBox(editor);
  extra_bar_->setObjectName(QStringLiteral("EditExtraBar"));
  main_bar_->addItem(QStringLiteral("انتخاب نشده"));
  extra_bar_->addItem(QStringLiteral("انتخاب نشده"));
  for (Whole i = 0; IsListIndex(BarList::kList1, i); ++i) {
    main_bar_->addItem(QStringLiteral("T%1").arg(DiameterFromIndex(BarList::kList1, i)));
  }
  for (Whole i = 0; IsListIndex(BarList::kList2, i); ++i) {
    extra_bar_->addItem(QStringLiteral("T%1").arg(DiameterFromIndex(BarList::kList2, i)));
  }
  main_bar_->addItem(QStringLiteral("سبکترين جفت قابل قبول"));
  note_ = new QLineEdit(editor);
  note_->setObjectName(QStringLiteral("EditNote"));
  int column = 0;
  const auto add = [&](const QString& caption, QWidget* widget, int row) {
    grid->addWidget(new QLabel(caption, editor), row, column);
    grid->addWidget(widget, row, column + 1);
  };
  add(QStringLiteral("علامت"), mark_, 0);
  add(QStringLiteral("دهانه Le (m)"), span_, 1);
  add(QStringLiteral("تعداد"), count_, 2);
  column = 2;
  add(QStringLiteral("ميلگرد اصلي"), main_bar_, 0);
  add(QStringLiteral("ميلگرد تقويتي"), extra_bar_, 1);
  add(QStringLiteral("يادداشت"), note_, 2);
  own_.assign(kFloorInputCount, nullptr);
  int slot = 0;
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    if (i == kSpanInput) continue;
    own_[i] = Box(editor, QStringLiteral("Own_%1").arg(Utf8(FloorInputKey(i))));
    column = 4 + 2 * (slot / 4);
    add(InputLabel(i), own_[i], slot % 4);
    ++slot;
  }
  // Two joists side by side in each rib, each designed for half the loads.
  doubled_ = new QCheckBox(Utf8(DoubledJoistWords()), editor);
  doubled_->setObjectName(QStringLiteral("EditDoubled"));
  doubled_->setToolTip(
      QStringLiteral("دو تيرچه در کنار هم در هر رديف؛ هر تيرچه براي نصف بار مرده و زنده طراحي "
                     "مي شود (براي پارکينگ و دهانه هاي بزرگتر از 6 متر)"));
  // Under the last own input of the first column (f'c, Fy), beside the type's layers.
  grid->addWidget(doubled_, 4, 4, 1, 2);
  connect(doubled_, &QCheckBox::toggled, this, [this] { ApplyEditor(); });
  // The type's own build-up of its DL, after its own inputs.
  type_layers_ = Button(editor, "CommandTypeLayers", QStringLiteral("لايه هاي بار مرده..."));
  grid->addWidget(type_layers_, 3, 6, 1, 2);
  connect(type_layers_, &QPushButton::clicked, this, [this] { EditTypeLayers(); });
  // Under everything, why a field was refused; beside the own inputs, under the type's own
  // fields, what its row advises.
  editor_note_ = new forms::StatusLine(editor);
  editor_note_->setObjectName(QStringLiteral("EditorNote"));
  grid->addWidget(editor_note_, 5, 0, 1, 8);
  // What the selected type's row advises, whole: the table's cells cut it to their width.
  // Read only, two lines high; a longer text scrolls within it and moves nothing.
  advice_ = new QPlainTextEdit(editor);
  advice_->setObjectName(QStringLiteral("EditAdvice"));
  advice_->setReadOnly(true);
  advice_->setFrameShape(QFrame::NoFrame);
  advice_->setBackgroundVisible(false);
  advice_->viewport()->setAutoFillBackground(false);
  advice_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  advice_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  advice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  advice_->setFixedHeight(2 * advice_->fontMetrics().lineSpacing() +
                          2 * static_cast<int>(advice_->document()->documentMargin()) + 2);
  TabLeavesBox(advice_);
  grid->addWidget(advice_, 3, 0, 2, 4);
  const TellRefusal tell_editor = [this](const QString& message) { editor_note_->Say(message); };
  // Every box says what it takes, in the words of the rules that refuse the rest.
  mark_->setToolTip(Utf8(TextHint(ProjectText::kJoistMark)));
  span_->setToolTip(Utf8(FigureHint(ProjectFigure::kInput, format_, kSpanInput)));
  count_->setToolTip(Utf8(FigureHint(ProjectFigure::kCount, format_)));
  main_bar_->setToolTip(QStringLiteral("قطر ميلگرد اصلي (mm) از فهرست، يا سبکترين جفت قابل قبول"));
  extra_bar_->setToolTip(QStringLiteral("قطر ميلگرد تقويتي (mm) از فهرست"));
  note_->setToolTip(Utf8(TextHint(ProjectText::kJoistNote)));
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    if (own_[i] != nullptr) {
      own_[i]->setToolTip(Utf8(FigureHint(ProjectFigure::kInput, format_, i)) +
                          QStringLiteral("؛ خالي: ورودي مشترک سقف"));
    }
  }
  mark_->setValidator(new ProjectTextValidator(ProjectText::kJoistMark, tell_editor, mark_));
  note_->setValidator(new ProjectTextValidator(ProjectText::kJoistNote, tell_editor, note_));
  for (QLineEdit* box : {mark_, span_, note_}) {
    connect(box, &QLineEdit::editingFinished, this, [this] { ApplyEditor(); });
  }
  for (QLineEdit* box : own_) {
    if (box != nullptr) connect(box, &QLineEdit::editingFinished, this, [this] { ApplyEditor(); });
  }
  for (QLineEdit* box : own_) {
    if (box != nullptr) connect(box, &QLineEdit::textEdited, this, [this] { MarkOutOfDateRows(); });
  }
  connect(span_, &QLineEdit::textEdited, this, [this] { MarkOutOfDateRows(); });
  connect(count_, &QSpinBox::valueChanged, this, [this] { ApplyEditor(); });
  connect(main_bar_, &QComboBox::currentIndexChanged, this, [this] { ApplyEditor(); });
  connect(extra_bar_, &QComboBox::currentIndexChanged, this, [this] { ApplyEditor(); });
  return editor;
}

// The floor's shared inputs.
QWidget* ScheduleWindow::NewFloorEditor() {
  auto* floor = new QWidget(this);
  floor->setObjectName(QStringLiteral("FloorEditor"));
  auto* floor_grid = new QGridLayout(floor);
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    QLineEdit* box = Box(floor, QStringLiteral("Floor_%1").arg(Utf8(FloorInputKey(i))));
    box->setText(Utf8(FormatSingle(project_.floor[i], format_)));
    floor_.push_back(box);
    box->setToolTip(Utf8(FigureHint(ProjectFigure::kInput, format_, i)));
    // Three inputs to a column, so that the floor's inputs keep within a laptop's screen.
    const int row = static_cast<int>(i % 3);
    const int col = static_cast<int>(i / 3) * 2;
    floor_grid->addWidget(new QLabel(InputLabel(i), floor), row, col);
    floor_grid->addWidget(box, row, col + 1);
    connect(box, &QLineEdit::editingFinished, this, [this] { ApplyFloor(); });
    connect(box, &QLineEdit::textEdited, this, [this] { MarkOutOfDateRows(); });
  }
  // The pairs "lightest passing" may choose from: each list from its least to its largest
  // bar allowed, and a reinforcing bar no larger than the main bar.
  const auto bar_box = [&](const char* name, BarList list) {
    auto* box = new QComboBox(floor);
    box->setObjectName(QString::fromLatin1(name));
    for (Whole i = 0; IsListIndex(list, i); ++i) {
      box->addItem(QStringLiteral("T%1").arg(DiameterFromIndex(list, i)));
    }
    box->setToolTip(
        QStringLiteral("جفت هاي مجاز: قطر ميلگرد (mm) از فهرست، براي سبکترين جفت "
                       "قابل قبول و جدول بهترين ميلگردها"));
    connect(box, &QComboBox::currentIndexChanged, this, [this] { ApplyPairRule(); });
    return box;
  };
  main_least_ = bar_box("PairMainLeast", BarList::kList1);
  main_most_ = bar_box("PairMainMost", BarList::kList1);
  extra_least_ = bar_box("PairExtraLeast", BarList::kList2);
  extra_most_ = bar_box("PairExtraMost", BarList::kList2);
  extra_at_most_main_ =
      new QCheckBox(QStringLiteral("ميلگرد تقويتي بزرگتر از ميلگرد اصلي نباشد"), floor);
  extra_at_most_main_->setObjectName(QStringLiteral("PairExtraAtMostMain"));
  extra_at_most_main_->setToolTip(
      QStringLiteral("جفت عملي: ميلگرد تقويتي بزرگتر از ميلگردهاي اصلي خرپا انتخاب نمي شود"));
  connect(extra_at_most_main_, &QCheckBox::toggled, this, [this] { ApplyPairRule(); });
  auto* pairs = new QHBoxLayout;
  pairs->addWidget(
      new QLabel(QStringLiteral("جفت هاي مجاز براي سبکترين جفت: ميلگرد اصلي از"), floor));
  pairs->addWidget(main_least_);
  pairs->addWidget(new QLabel(QStringLiteral("تا"), floor));
  pairs->addWidget(main_most_);
  pairs->addWidget(new QLabel(QStringLiteral("، ميلگرد تقويتي از"), floor));
  pairs->addWidget(extra_least_);
  pairs->addWidget(new QLabel(QStringLiteral("تا"), floor));
  pairs->addWidget(extra_most_);
  pairs->addWidget(extra_at_most_main_);
  pairs->addStretch(1);
  floor_grid->addLayout(pairs, 3, 0, 1, 8);
  FillPairRule();
  // What the quantities assume: the bearing, the least clear gap of the bottom bars, and the
  // identical floors the totals are multiplied by.
  auto* assumptions = new QHBoxLayout;
  const auto assumption_box = [&](const char* name, ProjectFigure which) {
    QLineEdit* box = Box(floor, QString::fromLatin1(name));
    box->setToolTip(Utf8(FigureHint(which, format_)));
    assumptions->addWidget(new QLabel(Utf8(FigureCaption(which)), floor));
    assumptions->addWidget(box);
    connect(box, &QLineEdit::editingFinished, this, [this] { ApplyAssumptions(); });
    return box;
  };
  bearing_ = assumption_box("FloorBearing", ProjectFigure::kBearing);
  least_gap_ = assumption_box("FloorLeastBarGap", ProjectFigure::kLeastBarGap);
  identical_floors_ = assumption_box("FloorIdenticalFloors", ProjectFigure::kIdenticalFloors);
  assumptions->addStretch(1);
  floor_grid->addLayout(assumptions, 5, 0, 1, 8);
  FillAssumptions();
  floor_note_ = new forms::StatusLine(floor);
  floor_note_->setObjectName(QStringLiteral("FloorNote"));
  floor_grid->addWidget(floor_note_, 4, 0, 1, 8);
  return floor;
}

void ScheduleWindow::FillAssumptions() {
  const bool was_filling = filling_;
  filling_ = true;
  bearing_->setText(Utf8(FormatSingle(project_.detailing.bearing, format_)));
  least_gap_->setText(Utf8(FormatSingle(project_.detailing.least_gap, format_)));
  identical_floors_->setText(QString::number(project_.identical_floors));
  filling_ = was_filling;
}

void ScheduleWindow::ApplyAssumptions() {
  if (filling_ || floor_note_ == nullptr) return;
  Project edited = project_;
  const struct {
    QLineEdit* box;
    ProjectFigure which;
  } boxes[] = {{bearing_, ProjectFigure::kBearing},
               {least_gap_, ProjectFigure::kLeastBarGap},
               {identical_floors_, ProjectFigure::kIdenticalFloors}};
  for (const auto& [box, which] : boxes) {
    const FigureRead read = ReadFigure(which, box->text().toStdString(), format_);
    if (!read.ok()) {
      // The boxes go back to the project's figures, and say why.
      floor_note_->Say(Utf8(FigureMessage(which, read.fault, format_)));
      FillAssumptions();
      return;
    }
    if (which == ProjectFigure::kBearing) edited.detailing.bearing = read.value;
    if (which == ProjectFigure::kLeastBarGap) edited.detailing.least_gap = read.value;
    if (which == ProjectFigure::kIdenticalFloors) {
      edited.identical_floors = static_cast<int>(read.value);
    }
  }
  floor_note_->Say({});
  FillAssumptions();
  if (edited == project_) return;
  const Project before = project_;
  project_ = std::move(edited);
  FillAssumptions();
  Redesign();
  FillEditor();
  Edited(before, selectedRow(), QStringLiteral("ويرايش فرض هاي مقادير سقف"));
}

// The quantities: their line over the bar bending schedule and, beside it, the steel by
// diameter, read-only; both follow every edit.
QWidget* ScheduleWindow::NewQuantities() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("QuantitiesPage"));
  auto* column = new QVBoxLayout(page);
  quantities_line_ = new forms::StatusLine(page);
  quantities_line_->setObjectName(QStringLiteral("QuantitiesLine"));
  column->addWidget(quantities_line_);
  auto* tables = new QHBoxLayout;
  const auto table = [&](const char* name) {
    auto* view = new QTableWidget(page);
    view->setObjectName(QString::fromLatin1(name));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    view->setMaximumHeight(130);
    return view;
  };
  quantities_ = table("QuantitiesTable");
  by_diameter_ = table("DiameterTable");
  tables->addWidget(quantities_, 3);
  tables->addWidget(by_diameter_, 1);
  column->addLayout(tables, 1);
  return page;
}

void ScheduleWindow::FillQuantities() {
  if (quantities_ == nullptr) return;
  const FloorQuantities quantities = QuantitiesOf(project_, rows_);
  quantities_line_->Say(Utf8(QuantitiesLine(quantities, format_)));
  const auto fill = [](QTableWidget* view, const TableView& cells) {
    QStringList headings;
    for (const TableColumn& column : cells.columns) headings << Utf8(column.title);
    view->setColumnCount(static_cast<int>(headings.size()));
    view->setHorizontalHeaderLabels(headings);
    view->setRowCount(static_cast<int>(cells.rows.size()));
    for (std::size_t r = 0; r < cells.rows.size(); ++r) {
      for (std::size_t c = 0; c < cells.rows[r].cells.size(); ++c) {
        const TableCell& cell = cells.rows[r].cells[c];
        auto* item = new QTableWidgetItem(Utf8(cell.text));
        item->setToolTip(Utf8(cell.full));
        view->setItem(static_cast<int>(r), static_cast<int>(c), item);
      }
    }
    view->resizeColumnsToContents();
  };
  fill(quantities_, ViewBarSchedule(quantities, format_));
  fill(by_diameter_, ViewDiameterTotals(quantities, format_));
}

void ScheduleWindow::FillPairRule() {
  const bool was_filling = filling_;
  filling_ = true;
  const PairRule& rule = project_.pair_rule;
  main_least_->setCurrentIndex(IndexFromDiameter(BarList::kList1, rule.main_least));
  main_most_->setCurrentIndex(IndexFromDiameter(BarList::kList1, rule.main_most));
  extra_least_->setCurrentIndex(IndexFromDiameter(BarList::kList2, rule.extra_least));
  extra_most_->setCurrentIndex(IndexFromDiameter(BarList::kList2, rule.extra_most));
  extra_at_most_main_->setChecked(rule.extra_at_most_main);
  filling_ = was_filling;
}

void ScheduleWindow::ApplyPairRule() {
  // The boxes being filled (or still being built) edit nothing.
  if (filling_ || floor_note_ == nullptr) return;
  PairRule rule;
  rule.main_least =
      DiameterFromIndex(BarList::kList1, static_cast<Whole>(main_least_->currentIndex()));
  rule.main_most =
      DiameterFromIndex(BarList::kList1, static_cast<Whole>(main_most_->currentIndex()));
  rule.extra_least =
      DiameterFromIndex(BarList::kList2, static_cast<Whole>(extra_least_->currentIndex()));
  rule.extra_most =
      DiameterFromIndex(BarList::kList2, static_cast<Whole>(extra_most_->currentIndex()));
  rule.extra_at_most_main = extra_at_most_main_->isChecked();
  if (rule.main_least > rule.main_most || rule.extra_least > rule.extra_most) {
    // The boxes go back to the project's rule, and say why.
    floor_note_->Say(
        QStringLiteral("محدوده جفت ميلگردهاي مجاز بايد از کوچکترين تا بزرگترين قطر باشد."));
    FillPairRule();
    return;
  }
  floor_note_->Say({});
  if (rule == project_.pair_rule) return;
  const Project before = project_;
  project_.pair_rule = rule;
  Redesign();
  FillEditor();
  Edited(before, selectedRow(), QStringLiteral("ويرايش جفت ميلگردهاي مجاز"));
}

// The intermediate ties: their table, edited in place, and the buttons that add and remove
// one.
QWidget* ScheduleWindow::NewTieTable() {
  auto* ties = new QWidget(this);
  ties->setObjectName(QStringLiteral("TieEditor"));
  auto* ties_layout = new QHBoxLayout(ties);
  ties_ = new QTableWidget(ties);
  ties_->setObjectName(QStringLiteral("TieTable"));
  QStringList tie_headings;
  for (const TableColumn& column : ViewTies({}, format_).columns) {
    tie_headings << Utf8(column.title);
  }
  ties_->setColumnCount(static_cast<int>(tie_headings.size()));
  ties_->setHorizontalHeaderLabels(tie_headings);
  for (int column = 0; column < ties_->columnCount(); ++column) {
    ties_->horizontalHeaderItem(column)->setToolTip(TieColumnHint(column, format_));
  }
  ties_->horizontalHeader()->setStretchLastSection(true);
  ties_->verticalHeader()->setVisible(false);
  ties_->setMaximumHeight(130);
  auto* tie_column = new QVBoxLayout;
  tie_column->addWidget(ties_, 1);
  tie_note_ = new forms::StatusLine(ties);
  tie_note_->setObjectName(QStringLiteral("TieNote"));
  tie_column->addWidget(tie_note_);
  ties_layout->addLayout(tie_column, 1);
  ties_->setItemDelegate(new TieCellDelegate(
      [this](const QString& message) { tie_note_->Say(message); }, format_, ties_));
  auto* tie_buttons = new QVBoxLayout;
  QPushButton* add_tie = Button(ties, "CommandAddTie", QStringLiteral("افزودن کلاف"));
  QPushButton* remove_tie = Button(ties, "CommandRemoveTie", QStringLiteral("حذف کلاف"));
  tie_buttons->addWidget(add_tie);
  tie_buttons->addWidget(remove_tie);
  tie_buttons->addStretch(1);
  ties_layout->addLayout(tie_buttons);
  connect(add_tie, &QPushButton::clicked, this, [this] { AddTie(); });
  connect(remove_tie, &QPushButton::clicked, this, [this] { RemoveTie(); });
  connect(ties_, &QTableWidget::cellChanged, this,
          [this](int row, int column) { ApplyTie(row, column); });
  return ties;
}

// As wide as the table's columns and as high as its rows, where the available area of the
// screen (the owner's, or the primary one) holds it with the window's frame around it;
// otherwise that area less the frame; never less than the least the page needs.
void ScheduleWindow::FitWithinScreen(const QWidget* owner) {
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  int columns_width = 0;
  for (int column = 0; column < table_->columnCount(); ++column) {
    columns_width += table_->columnWidth(column);
  }
  const QMargins margins = page_->layout()->contentsMargins();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
  const int more_rows = std::max(0, table_->rowCount() + 1 - kLeastTableRows);
  // The least as the page is now, buttons added since included.
  page_->layout()->invalidate();
  const QSize least = page_->minimumSizeHint();
  const QSize wanted(
      columns_width + bar + 2 * table_->frameWidth() + margins.left() + margins.right(),
      least.height() + more_rows * table_->verticalHeader()->defaultSectionSize());
  // The frame the window system draws: known once the window has a native window; before
  // that, a title bar and thin edges.
  winId();
  QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) frame = QMargins(8, 32, 8, 8);
  const QSize room = screen->availableGeometry().size().shrunkBy(frame);
  resize(wanted.expandedTo(least).boundedTo(room));
}

void ScheduleWindow::SetReporter(desktop::Reporter reporter) { reporter_ = std::move(reporter); }

void ScheduleWindow::SetEditHook(EditHook hook) { edited_ = std::move(hook); }

void ScheduleWindow::AddUndoActions(QAction* undo, QAction* redo) {
  int at = 0;
  for (QAction* action : {undo, redo}) {
    // The shortcuts work while this window is the active one.
    addAction(action);
    // A caption of its own that never changes, and a width to hold it: the action's text
    // names the step ("واگرد حذف تيرچه J2"), which goes into the hint, where it moves nothing.
    auto* button = Button(this, action == undo ? "CommandUndo" : "CommandRedo",
                          action == undo ? QStringLiteral("واگرد") : QStringLiteral("از نو"));
    button->setFixedWidth(button->sizeHint().width() + button->fontMetrics().averageCharWidth());
    const auto follow = [button, action] {
      button->setEnabled(action->isEnabled());
      button->setToolTip(action->text());
    };
    follow();
    connect(action, &QAction::changed, button, follow);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    commands_->insertWidget(at++, button);
  }
  // The row of buttons is wider by two.
  FitWithinScreen(parentWidget());
}

void ScheduleWindow::Edited(const Project& before, int row_before, const QString& name,
                            const QString& merge, const QString& notice) {
  if (before == project_) return;
  // An edit that would make a file too large to open again is refused here, as it is made,
  // not at the next save.
  if (const std::string too_large = ProjectSizeProblem(project_); !too_large.empty()) {
    ShowProject(before, row_before);
    done_->Say(Utf8(too_large));
    return;
  }
  if (edited_) {
    edited_(before, row_before, selectedRow(), name, merge);
    QString done = QStringLiteral("انجام شد: %1؛ واگرد با Ctrl+Z").arg(name);
    if (!notice.isEmpty()) done += QStringLiteral(" ") + notice;
    done_->Say(done);
  } else if (!notice.isEmpty()) {
    done_->Say(notice);
  }
}

void ScheduleWindow::SetLayerEditor(LayerEditing editor) { layer_editor_ = std::move(editor); }

void ScheduleWindow::EditTypeLayers() {
  const int row = selectedRow();
  if (row < 0) return;
  JoistType type = project_.joists[static_cast<std::size_t>(row)];
  const LayerEditing edit = layer_editor_ ? layer_editor_ : LayerEditing(EditDeadLoadLayers);
  const std::optional<DeadLoadLayers> layers =
      edit(this, QStringLiteral("لايه هاي بار مرده تيرچه %1").arg(Utf8(type.mark)), type.dl_layers,
           format_);
  if (!layers) return;
  SetTypeLayers(type, *layers);
  if (type == project_.joists[static_cast<std::size_t>(row)]) return;
  const Project before = project_;
  project_.joists[static_cast<std::size_t>(row)] = type;
  rows_[static_cast<std::size_t>(row)] = ScheduleRowFor(project_, type, format_);
  filling_ = true;
  FillRow(row);
  filling_ = false;
  FillEditor();
  UpdateTotals();
  Edited(before, row, QStringLiteral("لايه هاي بار مرده تيرچه %1").arg(Utf8(type.mark)));
}

void ScheduleWindow::ShowProject(const Project& project, int row) {
  project_ = project;
  filling_ = true;
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    floor_[i]->setText(Utf8(FormatSingle(project_.floor[i], format_)));
  }
  filling_ = false;
  FillPairRule();
  FillAssumptions();
  floor_note_->Say({});
  tie_note_->Say({});
  done_->Say({});
  Redesign();
  FillTies();
  SelectRow(std::min(row, static_cast<int>(project_.joists.size()) - 1));
}

void ScheduleWindow::Report(const QString& message) {
  desktop::Tell(reporter_, this, message.toStdString());
}

int ScheduleWindow::selectedRow() const {
  const QItemSelectionModel* selection = table_->selectionModel();
  if (selection == nullptr || !selection->hasSelection()) return -1;
  return table_->currentRow();
}

void ScheduleWindow::SelectRow(int row) {
  if (row < 0 || row >= table_->rowCount()) {
    table_->clearSelection();
    FillEditor();
    return;
  }
  table_->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  FillEditor();
}

// Every row designed again: after a change of the floor's inputs, an import, a reorder.
void ScheduleWindow::Redesign() {
  rows_ = FloorSchedule(project_, format_);
  BuildTable();
}

bool ScheduleWindow::rowDimmed(int row) const {
  return row >= 0 && static_cast<std::size_t>(row) < out_of_date_.size() &&
         out_of_date_[static_cast<std::size_t>(row)];
}

bool ScheduleWindow::EditorsDifferFromDesign(int row) const {
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    if (ShownFigure(floor_[i], format_, i) != project_.floor[i]) return true;
  }
  if (row != selectedRow()) return false;
  const JoistType& type = project_.joists[static_cast<std::size_t>(row)];
  if (ShownFigure(span_, format_, kSpanInput) != type.span) return true;
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    if (own_[i] == nullptr) continue;
    const bool blank = own_[i]->text().trimmed().isEmpty();
    if (blank ? type.overrides[i].has_value()
              : ShownFigure(own_[i], format_, i) != type.overrides[i]) {
      return true;
    }
  }
  return false;
}

void ScheduleWindow::MarkOutOfDateRows() {
  const bool was_filling = filling_;
  filling_ = true;
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    if (EditorsDifferFromDesign(row) != rowDimmed(row)) FillRow(row);
  }
  filling_ = was_filling;
}

void ScheduleWindow::BuildTable() {
  const int selected = selectedRow();
  filling_ = true;
  out_of_date_.assign(rows_.size(), false);
  table_->setRowCount(static_cast<int>(rows_.size()));
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) FillRow(row);
  filling_ = false;
  if (selected >= 0 && selected < table_->rowCount()) {
    table_->setCurrentCell(selected, 0,
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  UpdateTotals();
}

void ScheduleWindow::FillRow(int row) {
  const ScheduleRow& schedule_row = rows_[static_cast<std::size_t>(row)];
  const TableView view = ViewFloorSchedule({schedule_row}, format_);
  const TableRow& cells = view.rows.front();
  const bool completed = schedule_row.design.outcome.completed();
  const bool out_of_date = EditorsDifferFromDesign(row);
  if (static_cast<std::size_t>(row) < out_of_date_.size()) {
    out_of_date_[static_cast<std::size_t>(row)] = out_of_date;
  }
  for (int column = 0; column < static_cast<int>(cells.cells.size()); ++column) {
    const TableCell& cell = cells.cells[static_cast<std::size_t>(column)];
    auto* item = new QTableWidgetItem(Utf8(cell.text));
    QColor back = table_->palette().color(QPalette::Base);
    QColor fore = table_->palette().color(QPalette::Text);
    if (!completed) {
      back = kEarlyRow;
    } else if (cells.failing) {
      back = kFailRow;
    }
    if (back != table_->palette().color(QPalette::Base)) item->setBackground(back);
    if (cell.state == CellState::kFails) fore = kFailText;
    if (cell.state == CellState::kPasses) fore = kPassText;
    if (out_of_date) {
      // Halfway to the background, as the main window dims a result it did not write.
      fore = Halfway(fore, back);
      item->setData(kOutOfDateRole, true);
    }
    if (fore != table_->palette().color(QPalette::Text)) item->setForeground(fore);
    QString hint = Utf8(cells.hint);
    if (out_of_date) hint = Utf8(kOutOfDateHint) + (hint.isEmpty() ? QString() : "\n" + hint);
    // A text the column cuts is read whole in the hint.
    const int room = table_->columnWidth(column) - 2 * kCellPadding;
    if (table_->fontMetrics().horizontalAdvance(item->text()) > room && item->text() != hint) {
      hint = item->text() + (hint.isEmpty() ? QString() : "\n" + hint);
    }
    item->setToolTip(hint);
    table_->setItem(row, column, item);
  }
}

void ScheduleWindow::FitColumns() {
  table_->resizeColumnsToContents();
  const int widest = kWidestColumnLetters * table_->fontMetrics().averageCharWidth();
  for (int column = 0; column < table_->columnCount(); ++column) {
    if (table_->columnWidth(column) > widest) table_->setColumnWidth(column, widest);
  }
  // The hints of the cells the widths now cut.
  BuildTable();
}

void ScheduleWindow::ShowAdvice(int row) {
  QStringList advice;
  if (row >= 0 && static_cast<std::size_t>(row) < rows_.size()) {
    const TableView view = ViewFloorSchedule({rows_[static_cast<std::size_t>(row)]}, format_);
    for (std::size_t column = 0; column < view.columns.size(); ++column) {
      const std::string_view key = view.columns[column].key;
      const std::string& text = view.rows.front().cells[column].text;
      if ((key == kBarChoiceKey || key == kFailingKey) && !text.empty()) {
        advice << Utf8(view.columns[column].title) + QStringLiteral(": ") + Utf8(text);
      }
    }
  }
  advice_->setPlainText(advice.join('\n'));
  advice_->setToolTip(advice_->toPlainText());
}

void ScheduleWindow::UpdateTotals() {
  std::size_t failing = 0;
  for (const ScheduleRow& row : rows_) failing += !row.accepted();
  totals_->Say(QStringLiteral("%1 نوع تيرچه، تعداد کل تيرچه ها: %2   |   ناموفق: %3")
                   .arg(rows_.size())
                   .arg(TotalJoistCount(project_))
                   .arg(failing));
  FillQuantities();
}

void ScheduleWindow::FillEditor() {
  const int row = selectedRow();
  const bool any = row >= 0;
  for (QWidget* widget :
       findChild<QWidget*>(QStringLiteral("JoistEditor"))->findChildren<QWidget*>()) {
    widget->setEnabled(any);
  }
  editor_note_->Say({});
  ShowAdvice(row);
  if (!any) {
    MarkOutOfDateRows();
    return;
  }
  const JoistType& type = project_.joists[static_cast<std::size_t>(row)];
  filling_ = true;
  mark_->setText(Utf8(type.mark));
  span_->setText(Utf8(FormatSingle(type.span, format_)));
  count_->setValue(type.count);
  if (type.bars.lightest_passing) {
    main_bar_->setCurrentIndex(main_bar_->count() - 1);
  } else {
    main_bar_->setCurrentIndex(IndexFromDiameter(BarList::kList1, type.bars.main) + 1);
  }
  extra_bar_->setCurrentIndex(type.bars.lightest_passing
                                  ? kNoBar
                                  : IndexFromDiameter(BarList::kList2, type.bars.extra) + 1);
  extra_bar_->setEnabled(!type.bars.lightest_passing);
  note_->setText(Utf8(type.note));
  doubled_->setChecked(type.doubled);
  type_layers_->setToolTip(
      type.dl_layers.empty()
          ? QStringLiteral("لايه هاي بار مرده اين تيرچه: ندارد (بار مرده سقف يا عدد تايپ شده)")
          : QStringLiteral("لايه هاي بار مرده اين تيرچه: %1 لايه، DL = %2 kg/m2")
                .arg(type.dl_layers.size())
                .arg(Utf8(FormatSingle(DeadLoadSum(type.dl_layers), format_))));
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    if (own_[i] == nullptr) continue;
    own_[i]->setText(type.overrides[i] ? Utf8(FormatSingle(*type.overrides[i], format_))
                                       : QString());
    own_[i]->setPlaceholderText(Utf8(FormatSingle(project_.floor[i], format_)));
  }
  filling_ = false;
  // The row selected before shows its own inputs no longer.
  MarkOutOfDateRows();
}

// The editor's fields become the selected type's once each reads; a field that does not
// read says so below the editor and leaves the type's figure as it was.
void ScheduleWindow::ApplyEditor() {
  const int row = selectedRow();
  if (filling_ || row < 0) return;
  JoistType type = project_.joists[static_cast<std::size_t>(row)];
  QStringList problems;
  const std::string typed_mark = mark_->text().toStdString();
  const TextCheck mark =
      CheckMark(project_, ProjectText::kJoistMark, typed_mark, static_cast<std::size_t>(row));
  if (mark.ok()) {
    type.mark = TrimmedMark(typed_mark);
  } else {
    problems << Utf8(TextMessage(ProjectText::kJoistMark, mark, typed_mark));
  }
  const FigureRead span =
      ReadFigure(ProjectFigure::kInput, span_->text().toStdString(), format_, kSpanInput);
  if (span.ok()) {
    type.span = span.value;
  } else {
    problems << Utf8(FigureMessage(ProjectFigure::kInput, span.fault, format_, kSpanInput));
  }
  type.count = count_->value();
  DeadLoadEdit dead_load;
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    if (own_[i] == nullptr) continue;
    std::optional<float> own;
    if (!own_[i]->text().trimmed().isEmpty()) {
      const FigureRead figure =
          ReadFigure(ProjectFigure::kInput, own_[i]->text().toStdString(), format_, i);
      if (!figure.ok()) {
        problems << Utf8(FigureMessage(ProjectFigure::kInput, figure.fault, format_, i));
        continue;
      }
      own = figure.value;
    }
    // A DL of its own that is not the sum of the type's layers lets them go.
    if (i == kDeadLoadInput) {
      dead_load = SetTypeDeadLoad(type, own);
    } else {
      type.overrides[i] = own;
    }
  }
  const int main_index = main_bar_->currentIndex();
  type.bars.lightest_passing = main_index == main_bar_->count() - 1;
  if (type.bars.lightest_passing) {
    type.bars.main = type.bars.extra = -1;
  } else {
    type.bars.main = DiameterFromIndex(BarList::kList1, static_cast<Whole>(main_index - 1));
    type.bars.extra =
        DiameterFromIndex(BarList::kList2, static_cast<Whole>(extra_bar_->currentIndex() - 1));
  }
  extra_bar_->setEnabled(!type.bars.lightest_passing);
  const QString note_refused = TextRefusal(ProjectText::kJoistNote, note_->text());
  if (note_refused.isEmpty()) {
    type.note = note_->text().toStdString();
  } else {
    problems << note_refused;
  }
  type.doubled = doubled_->isChecked();
  editor_note_->Say(problems.join(QStringLiteral(" ")));
  const JoistType& was = project_.joists[static_cast<std::size_t>(row)];
  if (type == was) return;
  const Project before = project_;
  // A count stepped by its arrows is one edit however many steps it took.
  JoistType count_only = was;
  count_only.count = type.count;
  const QString merge = count_only == type ? QStringLiteral("count %1").arg(row) : QString();
  const bool renamed = type.mark != was.mark;
  if (renamed) RenameCrossedType(project_, was.mark, type.mark);
  project_.joists[static_cast<std::size_t>(row)] = type;
  rows_[static_cast<std::size_t>(row)] = ScheduleRowFor(project_, type, format_);
  filling_ = true;
  FillRow(row);
  filling_ = false;
  ShowAdvice(row);
  UpdateTotals();
  if (renamed) FillTies();
  const QString notice =
      dead_load.layers_let_go
          ? Utf8(LayersLetGoMessage(
                "تيرچه " + type.mark,
                type.overrides[kDeadLoadInput].value_or(project_.floor[kDeadLoadInput]),
                dead_load.sum, format_))
          : QString();
  Edited(before, row,
         QStringLiteral("ويرايش تيرچه %1")
             .arg(Utf8(before.joists[static_cast<std::size_t>(row)].mark)),
         merge, notice);
}

void ScheduleWindow::ApplyFloor() {
  Project edited = project_;
  FloorInputs& floor = edited.floor;
  DeadLoadEdit dead_load;
  QStringList problems;
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    const FigureRead figure =
        ReadFigure(ProjectFigure::kInput, floor_[i]->text().toStdString(), format_, i);
    if (!figure.ok()) {
      problems << Utf8(FigureMessage(ProjectFigure::kInput, figure.fault, format_, i));
    } else if (i == kDeadLoadInput) {
      // A DL that is not the sum of the floor's layers lets them go.
      dead_load = SetFloorDeadLoad(edited, figure.value);
    } else {
      floor[i] = figure.value;
    }
  }
  floor_note_->Say(problems.join(QStringLiteral(" ")));
  if (edited == project_) return;
  const Project before = project_;
  project_ = std::move(edited);
  Redesign();
  FillEditor();
  Edited(before, selectedRow(), QStringLiteral("ويرايش ورودي هاي مشترک سقف"), {},
         dead_load.layers_let_go ? Utf8(LayersLetGoMessage("سقف", project_.floor[kDeadLoadInput],
                                                           dead_load.sum, format_))
                                 : QString());
}

void ScheduleWindow::AddType() {
  if (project_.joists.size() >= kMaxJoistTypes) return;
  const Project before = project_;
  const int row_before = selectedRow();
  JoistType type;
  type.mark = NextJoistMark(project_);
  type.span = project_.floor[kSpanInput];
  type.bars.lightest_passing = true;
  project_.joists.push_back(type);
  rows_.push_back(ScheduleRowFor(project_, type, format_));
  BuildTable();
  SelectRow(static_cast<int>(rows_.size()) - 1);
  Edited(before, row_before, QStringLiteral("افزودن تيرچه %1").arg(Utf8(type.mark)));
}

void ScheduleWindow::DuplicateType() {
  const int row = selectedRow();
  if (row < 0 || project_.joists.size() >= kMaxJoistTypes) return;
  const Project before = project_;
  JoistType copy = project_.joists[static_cast<std::size_t>(row)];
  copy.mark = NextJoistMark(project_);
  project_.joists.insert(project_.joists.begin() + row + 1, copy);
  rows_.insert(rows_.begin() + row + 1, ScheduleRowFor(project_, copy, format_));
  BuildTable();
  SelectRow(row + 1);
  Edited(before, row,
         QStringLiteral("تکثير تيرچه %1 به %2")
             .arg(Utf8(before.joists[static_cast<std::size_t>(row)].mark), Utf8(copy.mark)));
}

void ScheduleWindow::RemoveType() {
  const int row = selectedRow();
  if (row < 0) return;
  const Project before = project_;
  ForgetCrossedType(project_, project_.joists[static_cast<std::size_t>(row)].mark);
  project_.joists.erase(project_.joists.begin() + row);
  rows_.erase(rows_.begin() + row);
  FillTies();
  RefreshTieNeeds();
  SelectRow(std::min(row, static_cast<int>(rows_.size()) - 1));
  Edited(
      before, row,
      QStringLiteral("حذف تيرچه %1").arg(Utf8(before.joists[static_cast<std::size_t>(row)].mark)));
}

void ScheduleWindow::MoveType(int by) {
  const int row = selectedRow();
  const int to = row + by;
  if (row < 0 || to < 0 || to >= static_cast<int>(rows_.size())) return;
  const Project before = project_;
  std::swap(project_.joists[static_cast<std::size_t>(row)],
            project_.joists[static_cast<std::size_t>(to)]);
  std::swap(rows_[static_cast<std::size_t>(row)], rows_[static_cast<std::size_t>(to)]);
  BuildTable();
  SelectRow(to);
  Edited(before, row,
         QStringLiteral("جابجايي تيرچه %1")
             .arg(Utf8(before.joists[static_cast<std::size_t>(row)].mark)));
}

bool ScheduleWindow::ImportCsv(const QString& path) {
  // A named pipe or a device is refused before it is opened, so the window never waits on it.
  const UserFileRead file = ReadUserFile(path.toStdString(), kMaxJoistCsvBytes + 1);
  if (!file.read) {
    Report(Utf8(file.error));
    return false;
  }
  return ImportCsvText(file.bytes);
}

bool ScheduleWindow::ImportCsvText(const std::string& text) {
  // A fresh project's untouched J1 is only there for the main window to show: imported types
  // take its place, so that a CSV of J1... imports into it.
  const bool placeholder = HoldsOnlyThePlaceholder(project_);
  Project into = project_;
  if (placeholder) into.joists.clear();
  const JoistCsvImport imported = ImportJoistTypesCsv(text, into, format_);
  if (!imported.errors.empty()) {
    QString message = QStringLiteral("هيچ تيرچه اي وارد نشد:");
    for (const std::string& error : imported.errors) message += QStringLiteral("\n") + Utf8(error);
    Report(message);
    return false;
  }
  if (imported.types.empty()) return true;
  const Project before = project_;
  const int row_before = selectedRow();
  if (placeholder) {
    project_.joists.clear();
    rows_.clear();
  }
  for (const JoistType& type : imported.types) {
    project_.joists.push_back(type);
    rows_.push_back(ScheduleRowFor(project_, type, format_));
  }
  BuildTable();
  SelectRow(static_cast<int>(rows_.size() - imported.types.size()));
  Edited(before, row_before, QStringLiteral("ورود %1 تيرچه از CSV").arg(imported.types.size()));
  return true;
}

bool ScheduleWindow::SaveCsvTo(const QString& path) {
  const desktop::SaveOutcome saved = desktop::SaveCsvFile(path, FloorCsv(project_, rows_, format_));
  TellSaved(path, saved);
  return saved.saved();
}

void ScheduleWindow::TellSaved(const QString& path, const desktop::SaveOutcome& saved) {
  if (saved) {
    done_->Say(desktop::SavedMessage(path));
  } else {
    Report(saved.message);
  }
}

#if ZELVAR_XLSX
bool ScheduleWindow::SaveXlsxTo(const QString& path) {
  // libxlsxwriter writes to a name of its own: the workbook is made in a private folder and
  // its bytes then go through the same checked save as every other file. The writer lives in
  // the output parts, so that starting the program maps neither it nor its libraries.
  QString unavailable;
  const output_parts::Parts* parts = output_parts::LoadParts(&unavailable);
  if (parts == nullptr) {
    Report(unavailable);
    return false;
  }
  const desktop::SaveOutcome saved = desktop::SaveFile(path, [&](QIODevice& file) {
    QTemporaryDir folder;
    if (!folder.isValid()) return false;
    const QString made = folder.filePath(QStringLiteral("schedule.xlsx"));
    if (parts == nullptr || parts->write_workbook == nullptr) return false;
    const std::string why = parts->write_workbook(made.toStdString(), project_, rows_, format_);
    if (!why.empty()) return false;
    QFile workbook(made);
    if (!workbook.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = workbook.readAll();
    return !bytes.isEmpty() && file.write(bytes) == bytes.size();
  });
  TellSaved(path, saved);
  return saved.saved();
}
#endif

void ScheduleWindow::OpenSelected() {
  const int row = selectedRow();
  if (row < 0) return;
  opened_ = static_cast<std::size_t>(row);
  accept();
}

// Which types the ties cover changes with every tie edit, and with a type's mark: the rows
// keep their designs and take their tie needs again.
void ScheduleWindow::RefreshTieNeeds() {
  for (std::size_t i = 0; i < rows_.size() && i < project_.joists.size(); ++i) {
    ScheduleRow& row = rows_[i];
    if (row.ties) row.ties = TieNeedOf(project_, row.type, row.design.record, format_);
  }
  BuildTable();
}

void ScheduleWindow::FillTies() {
  filling_ = true;
  const TableView view = ViewTies(project_, format_);
  ties_->setRowCount(static_cast<int>(view.rows.size()));
  for (int row = 0; row < static_cast<int>(view.rows.size()); ++row) {
    const TableRow& cells = view.rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < static_cast<int>(cells.cells.size()); ++column) {
      const TableCell& cell = cells.cells[static_cast<std::size_t>(column)];
      auto* item = new QTableWidgetItem(Utf8(cell.text));
      if (cell.state == CellState::kFails) item->setForeground(kFailText);
      // The bar is the run's, never typed.
      if (column == kTieBarColumn) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      ties_->setItem(row, column, item);
    }
  }
  ties_->resizeColumnsToContents();
  filling_ = false;
}

void ScheduleWindow::ApplyTie(int row, int column) {
  if (filling_ || row < 0 || row >= static_cast<int>(project_.ties.size())) return;
  const Project before = project_;
  Tie& tie = project_.ties[static_cast<std::size_t>(row)];
  const std::string text = ties_->item(row, column)->text().toStdString();
  QString refused;
  if (column == kTieMarkColumn) {
    const TextCheck mark =
        CheckMark(project_, ProjectText::kTieMark, text, static_cast<std::size_t>(row));
    if (mark.ok()) {
      tie.mark = TrimmedMark(text);
    } else {
      refused = Utf8(TextMessage(ProjectText::kTieMark, mark, text));
    }
  } else if (column == kTieAreaColumn) {
    const FigureRead area = ReadFigure(ProjectFigure::kTieArea, text, format_);
    if (area.ok()) {
      tie.area = area.value;
    } else {
      refused = Utf8(FigureMessage(ProjectFigure::kTieArea, area.fault, format_));
    }
  } else if (column == kTieCrossesColumn) {
    CrossesRead crosses = ReadTieCrosses(project_, text);
    if (crosses.ok()) {
      tie.crosses = std::move(crosses.marks);
    } else {
      refused = Utf8(crosses.error);
    }
  } else if (column == kTieNoteColumn) {
    refused = TextRefusal(ProjectText::kTieNote, Utf8(text));
    if (refused.isEmpty()) tie.note = text;
  }
  // A refused cell shows the tie's figure again, and why.
  tie_note_->Say(refused);
  FillTies();
  RefreshTieNeeds();
  Edited(
      before, selectedRow(),
      QStringLiteral("ويرايش کلاف %1").arg(Utf8(before.ties[static_cast<std::size_t>(row)].mark)));
}

void ScheduleWindow::AddTie() {
  if (project_.ties.size() >= kMaxTies) return;
  const Project before = project_;
  Tie tie;
  tie.mark = NextTieMark(project_);
  project_.ties.push_back(tie);
  FillTies();
  RefreshTieNeeds();
  Edited(before, selectedRow(), QStringLiteral("افزودن کلاف %1").arg(Utf8(tie.mark)));
}

void ScheduleWindow::RemoveTie() {
  const int row = ties_->currentRow();
  if (row < 0 || row >= static_cast<int>(project_.ties.size())) return;
  const Project before = project_;
  project_.ties.erase(project_.ties.begin() + row);
  FillTies();
  RefreshTieNeeds();
  Edited(before, selectedRow(),
         QStringLiteral("حذف کلاف %1").arg(Utf8(before.ties[static_cast<std::size_t>(row)].mark)));
}

}  // namespace zelvar
