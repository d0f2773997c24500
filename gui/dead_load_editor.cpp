/*
 * Runs the dialog in which the layers of a dead load are typed, and stores the user's materials in
 * the program settings. The table holds the only copy of the layers: AddRow writes a layer into it
 * as text, and ReadRow parses that text back whenever it is needed. An edited cell leads through
 * itemChanged to ShowSum, which refills the computed column and then shows either the sum or the
 * reason Layers gives for refusing. OK goes through the same Layers check, and EditDeadLoadLayers
 * reads the table once more after the dialog has closed.
 */
#include "gui/dead_load_editor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/application.h"
#include "project/floor_schedule.h"
#include "project/project_rules.h"

namespace zelvar {
namespace {

constexpr char kMaterialsKey[] = "dead-load/materials";

// The layer's name and figures as typed, then its load as the sum takes it, never typed.
enum Column { kName, kThickness, kUnitWeight, kLoad, kLayerLoad, kColumns };

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// A missing item and a cell of blanks both read as the empty string, so callers need no null test
// and stray spaces never count as input.
QString Cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item != nullptr ? item->text().trimmed() : QString();
}

}  // namespace

// Entries that do not parse are skipped silently, so the result can be shorter than the stored
// list.
QList<Material> KeptMaterials() {
  QList<Material> materials;
  const QStringList kept =
      ProgramSettings()->value(QString::fromLatin1(kMaterialsKey)).toStringList();
  for (const QString& entry : kept) {
    // The last tab separates name from weight, so a name may contain tabs itself: "a\tb\t2400"
    // gives the name "a\tb" and 2400. An entry without a tab (-1) or with nothing before it (0) is
    // dropped.
    const qsizetype tab = entry.lastIndexOf('\t');
    if (tab <= 0) continue;
    // Read with the default NumberFormat, the one KeepMaterials writes with, and not with the
    // window's. The stored text therefore stays readable after the user picks another decimal
    // separator.
    const ParsedSingle weight = ParseSingle(entry.mid(tab + 1).toStdString(), NumberFormat{});
    // Written as !(value > 0) so that a NaN is refused along with zero and negative weights.
    if (!weight.ok() || !(weight.value > 0)) continue;
    materials.push_back({entry.left(tab), weight.value});
  }
  return materials;
}

// Replaces the whole stored list; to add one material, pass the kept ones with the new one
// appended.
void KeepMaterials(const QList<Material>& materials) {
  QStringList kept;
  for (const Material& material : materials) {
    kept << material.name + '\t' + Utf8(FormatSingle(material.unit_weight, NumberFormat{}));
  }
  ProgramSettings()->setValue(QString::fromLatin1(kMaterialsKey), kept);
}

DeadLoadEditor::DeadLoadEditor(QWidget* parent, const DeadLoadLayers& layers,
                               const NumberFormat& format)
    : QDialog(parent), format_(format) {
  setObjectName(QStringLiteral("DeadLoadEditor"));
  setWindowTitle(QStringLiteral("لايه هاي بار مرده"));
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  const QString rule = QString::fromStdString(LayerLoadRule(format_));
  auto* note = new QLabel(
      QStringLiteral("هر لايه: ضخامت (cm) و وزن مخصوص (kg/m3)، يا بار آن (kg/m2). بار مرده DL "
                     "جمع لايه هاست: ") +
          rule + QStringLiteral("، به علاوه بارها."),
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  table_ = new QTableWidget(0, kColumns, this);
  table_->setObjectName(QStringLiteral("LayerTable"));
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("لايه"), QStringLiteral("ضخامت (cm)"), QStringLiteral("وزن مخصوص (kg/m3)"),
       QStringLiteral("بار (kg/m2)"), QStringLiteral("بار لايه (kg/m2)")});
  table_->horizontalHeaderItem(kLoad)->setToolTip(
      QStringLiteral("براي لايه اي که بار آن داده شده است، به جاي ضخامت و وزن مخصوص"));
  table_->horizontalHeaderItem(kLayerLoad)
      ->setToolTip(QStringLiteral("بار هر لايه چنان که در جمع مي آيد: ") + rule +
                   QStringLiteral("، يا بار آن"));
  table_->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
  for (int column : {kThickness, kUnitWeight, kLoad, kLayerLoad}) {
    table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  table_->setMinimumSize(560, 220);
  layout->addWidget(table_);

  auto* row_buttons = new QHBoxLayout;
  materials_ = new QComboBox(this);
  materials_->setObjectName(QStringLiteral("MaterialList"));
  for (const Material& material : KeptMaterials()) {
    materials_->addItem(
        material.name + " (" + Utf8(FormatSingle(material.unit_weight, format_)) + " kg/m3)",
        QVariant::fromValue(material.unit_weight));
  }
  const auto button = [this, row_buttons](const char* name, const QString& text) {
    auto* pushed = new QPushButton(text, this);
    pushed->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of these row commands.
    pushed->setAutoDefault(false);
    row_buttons->addWidget(pushed);
    return pushed;
  };
  row_buttons->addWidget(materials_, 1);
  QPushButton* from_material = button("CommandAddMaterialLayer", QStringLiteral("لايه از مصالح"));
  QPushButton* add = button("CommandAddLayer", QStringLiteral("لايه تازه"));
  QPushButton* remove = button("CommandRemoveLayer", QStringLiteral("حذف لايه"));
  QPushButton* keep = button("CommandKeepMaterial", QStringLiteral("افزودن به فهرست مصالح"));
  layout->addLayout(row_buttons);
  sum_ = new QLabel(this);
  sum_->setObjectName(QStringLiteral("LayerSum"));
  sum_->setWordWrap(true);
  layout->addWidget(sum_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("تاييد"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("انصراف"));
  layout->addWidget(buttons);

  // The rows go in before itemChanged is connected, so the first sum has to be asked for
  // explicitly.
  for (const DeadLoadLayer& layer : layers) AddRow(layer);
  ShowSum();
  connect(table_, &QTableWidget::itemChanged, this, [this] { ShowSum(); });
  connect(from_material, &QPushButton::clicked, this, [this] {
    if (materials_->currentIndex() < 0) return;
    // The combo's caption runs name and weight together, so the material is found by its position
    // in the freshly read list. The range check below covers a list that is now shorter than the
    // combo.
    const QList<Material> kept = KeptMaterials();
    if (materials_->currentIndex() >= kept.size()) return;
    const Material& material = kept[materials_->currentIndex()];
    AddRow({material.name.toStdString(), true, 0, material.unit_weight, 0});
    // AddRow has written the placeholder thickness 0 as a figure; it is cleared so that the user
    // types the real one.
    table_->item(table_->rowCount() - 1, kThickness)->setText(QString());
    ShowSum();
  });
  connect(add, &QPushButton::clicked, this, [this] {
    // A new row, empty, with the cursor in its name: it is no layer, and no fault, until
    // something is typed into it.
    AddRow({});
    const int row = table_->rowCount() - 1;
    {
      // AddRow's own blocker ended when it returned, so signals are held again here; otherwise
      // each cleared cell would run ShowSum before the single call below.
      const QSignalBlocker quiet(table_);
      for (int column : {kThickness, kUnitWeight}) table_->item(row, column)->setText(QString());
    }
    ShowSum();
    table_->setFocus();
    table_->setCurrentCell(row, kName);
    table_->editItem(table_->item(row, kName));
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    // currentRow() is -1 when no cell is current. Removing a row does not emit itemChanged, hence
    // the explicit ShowSum.
    if (table_->currentRow() >= 0) table_->removeRow(table_->currentRow());
    ShowSum();
  });
  connect(keep, &QPushButton::clicked, this, [this] {
    const int row = table_->currentRow();
    if (row < 0) return;
    const FigureRead weight = ReadFigure(ProjectFigure::kLayerUnitWeight,
                                         Cell(table_, row, kUnitWeight).toStdString(), format_);
    // Without a name and a unit weight that reads, the click does nothing.
    if (!weight.ok() || Cell(table_, row, kName).isEmpty()) return;
    QList<Material> kept = KeptMaterials();
    kept.push_back({Cell(table_, row, kName), weight.value});
    // Stored at once, so cancelling the dialog afterwards does not take the material back.
    KeepMaterials(kept);
    materials_->addItem(
        Cell(table_, row, kName) + " (" + Utf8(FormatSingle(weight.value, format_)) + " kg/m3)",
        QVariant::fromValue(weight.value));
  });
  // The dialog closes only when the layers pass; otherwise it stays open with the reason in place
  // of the sum.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    QString why;
    if (Layers(&why))
      accept();
    else
      sum_->setText(why);
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Appends a row and fills either the thickness and unit weight or the load, leaving the other side
// blank. ReadRow relies on that blank to tell the two kinds of layer apart.
void DeadLoadEditor::AddRow(const DeadLoadLayer& layer) {
  const int row = table_->rowCount();
  table_->insertRow(row);
  // Keeps itemChanged from running ShowSum on a half-filled row; whoever calls AddRow runs ShowSum
  // afterwards.
  const QSignalBlocker quiet(table_);
  const auto set = [&](int column, const QString& text) {
    table_->setItem(row, column, new QTableWidgetItem(text));
  };
  set(kName, Utf8(layer.name));
  set(kThickness, layer.by_thickness ? Utf8(FormatSingle(layer.thickness, format_)) : QString());
  set(kUnitWeight, layer.by_thickness ? Utf8(FormatSingle(layer.unit_weight, format_)) : QString());
  set(kLoad, layer.by_thickness ? QString() : Utf8(FormatSingle(layer.load, format_)));
  set(kLayerLoad, QString());
  // Leaving out Qt::ItemIsEditable makes the computed cell read-only while it can still be
  // selected.
  table_->item(row, kLayerLoad)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

// Looks only at the cells the user types into; a name alone is enough to make the row count as a
// layer.
bool DeadLoadEditor::RowIsEmpty(int row) const {
  for (int column : {kName, kThickness, kUnitWeight, kLoad}) {
    if (!Cell(table_, row, column).isEmpty()) return false;
  }
  return true;
}

// The load cell decides how the row is read. When it is blank, thickness and unit weight must both
// read; when it is filled, both of them must be blank, so a layer never carries two competing
// loads. The first failure ends the reading.
std::optional<DeadLoadLayer> DeadLoadEditor::ReadRow(int row, QString* why) const {
  const auto refuse = [&](const QString& reason) -> std::optional<DeadLoadLayer> {
    // Rows are numbered from 1 as the user sees them, empty ones included: index 2 is reported as
    // 3.
    if (why != nullptr) *why = QStringLiteral("لايه %1: ").arg(row + 1) + reason;
    return std::nullopt;
  };
  // `into` is assigned even when the text does not read, so the result must be checked before the
  // layer is used.
  const auto figure = [&](int column, float& into) {
    const ProjectFigure which = column == kThickness    ? ProjectFigure::kLayerThickness
                                : column == kUnitWeight ? ProjectFigure::kLayerUnitWeight
                                                        : ProjectFigure::kLayerLoad;
    const FigureRead read = ReadFigure(which, Cell(table_, row, column).toStdString(), format_);
    into = read.value;
    return read.ok();
  };
  DeadLoadLayer layer;
  layer.name = Cell(table_, row, kName).toStdString();
  layer.by_thickness = Cell(table_, row, kLoad).isEmpty();
  if (layer.by_thickness) {
    if (!figure(kThickness, layer.thickness)) return refuse("ضخامت (cm) خوانده نمي شود.");
    if (!figure(kUnitWeight, layer.unit_weight)) {
      return refuse("وزن مخصوص (kg/m3) خوانده نمي شود.");
    }
  } else if (!Cell(table_, row, kThickness).isEmpty() ||
             !Cell(table_, row, kUnitWeight).isEmpty()) {
    return refuse("يا ضخامت و وزن مخصوص، يا بار؛ نه هر دو.");
  } else if (!figure(kLoad, layer.load)) {
    return refuse("بار (kg/m2) خوانده نمي شود.");
  }
  return layer;
}

// Stops at the first row that fails, so `why` names one problem at a time.
std::optional<DeadLoadLayers> DeadLoadEditor::Layers(QString* why) const {
  DeadLoadLayers layers;
  for (int row = 0; row < table_->rowCount(); ++row) {
    // A row left empty is no layer.
    if (RowIsEmpty(row)) continue;
    const std::optional<DeadLoadLayer> layer = ReadRow(row, why);
    if (!layer) return std::nullopt;
    layers.push_back(*layer);
  }
  // Rows that read one by one may still be refused as a whole, so the list is judged last together
  // with its sum; an empty string means no objection.
  const std::string problem = DeadLoadProblem(layers, DeadLoadSum(layers));
  if (!problem.empty()) {
    if (why != nullptr) *why = Utf8(problem);
    return std::nullopt;
  }
  return layers;
}

void DeadLoadEditor::ShowSum() {
  {
    // Each row's load as the sum takes it, where the row reads.
    const QSignalBlocker quiet(table_);
    for (int row = 0; row < table_->rowCount(); ++row) {
      QTableWidgetItem* shown = table_->item(row, kLayerLoad);
      // A row has no items between insertRow and the setItem calls of AddRow.
      if (shown == nullptr) continue;
      const std::optional<DeadLoadLayer> layer =
          RowIsEmpty(row) ? std::nullopt : ReadRow(row, nullptr);
      // Each layer is passed as a list of one, so its figure comes out formatted as ViewDeadLoad
      // shows it. A row that does not read gets a blank while the others keep their loads.
      shown->setText(
          layer ? Utf8(ViewDeadLoad({*layer}, format_).rows.front().cells[kLayerLoadColumn].text)
                : QString());
    }
  }
  QString why;
  const std::optional<DeadLoadLayers> layers = Layers(&why);
  if (!layers) {
    sum_->setText(why);
    return;
  }
  sum_->setText("DL = " + Utf8(FormatSingle(DeadLoadSum(*layers), format_)) + " kg/m2");
}

std::optional<DeadLoadLayers> EditDeadLoadLayers(QWidget* parent, const QString& title,
                                                 const DeadLoadLayers& layers,
                                                 const NumberFormat& format) {
  DeadLoadEditor editor(parent, layers, format);
  editor.setWindowTitle(title);
  // The editor outlives exec(), so after OK its table still holds the text that has just passed
  // the check.
  if (editor.exec() != QDialog::Accepted) return std::nullopt;
  return editor.Layers();
}

}  // namespace zelvar
