#pragma once

// The editor of a dead load's build-up, opened from the project window's menu: a table of
// layers (a name, and a thickness with its unit weight or a load given as it is), their sum
// as the DL box will hold it, and the user's own list of materials with their unit weights,
// kept in the program's settings. The program knows no unit weight of its own.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "calc/number_text.h"
#include "project/dead_load.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace zelvar {

// One material of the user's list: its name and its unit weight, kg/m3.
struct Material {
  QString name;
  float unit_weight = 0;
};

// The user's materials as the settings keep them (key "dead-load/materials"), in their order.
QList<Material> KeptMaterials();
void KeepMaterials(const QList<Material>& materials);

// The editor ("DeadLoadEditor"): the table "LayerTable" with columns name, thickness (cm),
// unit weight (kg/m3) and load (kg/m2), then each layer's load as the sum takes it (shown,
// never typed); a row left empty is no layer; "MaterialList" with "CommandAddMaterialLayer" (a
// row of the chosen material), "CommandAddLayer", "CommandRemoveLayer" and
// "CommandKeepMaterial" (the selected row's name and unit weight into the list); the sum in
// "LayerSum" ("DL = 486 kg/m2"), or why a cell does not read; OK takes only layers that may
// stand in a project.
class DeadLoadEditor : public QDialog {
 public:
  DeadLoadEditor(QWidget* parent, const DeadLoadLayers& layers, const NumberFormat& format);

  // The layers as the table holds them, when every cell reads; otherwise nullopt and `why`
  // (when given) says which cell and why.
  std::optional<DeadLoadLayers> Layers(QString* why = nullptr) const;

 private:
  void AddRow(const DeadLoadLayer& layer);
  bool RowIsEmpty(int row) const;
  // The layer row `row` holds, or nullopt and `why` (when given) says which cell and why.
  std::optional<DeadLoadLayer> ReadRow(int row, QString* why) const;
  void ShowSum();

  NumberFormat format_;
  QTableWidget* table_ = nullptr;
  QComboBox* materials_ = nullptr;
  QLabel* sum_ = nullptr;
};

// Opens the editor modal over `parent`, titled `title`, and returns the layers accepted, or
// nullopt when the user cancelled.
std::optional<DeadLoadLayers> EditDeadLoadLayers(QWidget* parent, const QString& title,
                                                 const DeadLoadLayers& layers,
                                                 const NumberFormat& format);

// How a window asks for layers: EditDeadLoadLayers, or a test's stand-in that clicks nothing.
using LayerEditing = std::function<std::optional<DeadLoadLayers>(
    QWidget* parent, const QString& title, const DeadLoadLayers& layers,
    const NumberFormat& format)>;

}  // namespace zelvar
