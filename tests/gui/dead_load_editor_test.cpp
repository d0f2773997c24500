// The editor of the dead load's build-up on the offscreen platform: its sum as the layers
// are typed, the refusals it tells, the user's materials kept between runs, and the project
// window's menu that opens it and puts the sum into the DL box.

#include "gui/dead_load_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "gui/application.h"
#include "gui/project_window.h"
#include "require_control.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};

DeadLoadLayer Layer(std::string name, float thickness, float unit_weight) {
  return {std::move(name), true, thickness, unit_weight, 0};
}

void Type(QTableWidget* table, int row, int column, const QString& text) {
  if (table->item(row, column) == nullptr) table->setItem(row, column, new QTableWidgetItem);
  table->item(row, column)->setText(text);
}

class DeadLoadEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    ProgramSettings()->clear();
  }

  // 5 cm of sand at 2100 is 105 kg/m2; a block layer of 120 makes 225; under "/" the sum
  // reads as the DL box would show it. A row with both a thickness and a load is refused.
  void TheSumFollowsTheLayersAndARowOfBothIsRefused() {
    DeadLoadEditor editor(nullptr, {Layer("ماسه", 5, 2100)}, kPoint);
    auto* table = testing::Require<QTableWidget>(&editor, "LayerTable");
    auto* sum = testing::Require<QLabel>(&editor, "LayerSum");
    QCOMPARE(sum->text(), QStringLiteral("DL = 105 kg/m2"));
    testing::Require<QPushButton>(&editor, "CommandAddLayer")->click();
    Type(table, 1, 0, QStringLiteral("بلوک"));
    Type(table, 1, 3, QStringLiteral("120"));
    QCOMPARE(sum->text(), QStringLiteral("DL = 225 kg/m2"));
    QCOMPARE(editor.Layers()->size(), std::size_t{2});
    Type(table, 1, 1, QStringLiteral("2"));
    QVERIFY(!editor.Layers());
    QVERIFY2(sum->text().contains(QStringLiteral("لايه 2")), qPrintable(sum->text()));

    DeadLoadEditor slash(nullptr, {Layer("گچ", 0.7f, 1300)}, NumberFormat{"/"});
    QCOMPARE(testing::Require<QLabel>(&slash, "LayerSum")->text(),
             QStringLiteral("DL = 9/1 kg/m2"));
  }

  // A material kept from one editor is offered by the next, with its unit weight.
  void MaterialsAreKeptBetweenEditors() {
    {
      DeadLoadEditor editor(nullptr, {Layer("موزاييک", 2, 2300)}, kPoint);
      testing::Require<QTableWidget>(&editor, "LayerTable")->setCurrentCell(0, 0);
      testing::Require<QPushButton>(&editor, "CommandKeepMaterial")->click();
    }
    const QList<Material> kept = KeptMaterials();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept[0].name, QStringLiteral("موزاييک"));
    QCOMPARE(kept[0].unit_weight, 2300.0f);
    DeadLoadEditor next(nullptr, {}, kPoint);
    auto* list = testing::Require<QComboBox>(&next, "MaterialList");
    QCOMPARE(list->count(), 1);
    testing::Require<QPushButton>(&next, "CommandAddMaterialLayer")->click();
    auto* table = testing::Require<QTableWidget>(&next, "LayerTable");
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("موزاييک"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("2300"));
    ProgramSettings()->clear();
  }

  // From the menu: the layers accepted become the type's own, its DL their sum, shown in the
  // DL box; typing another DL by hand lets them go.
  void TheMenuFillsTheDeadLoadBox() {
    ProjectWindow window(kPoint);
    QTimer::singleShot(0, [] {
      auto* editor = dynamic_cast<DeadLoadEditor*>(QApplication::activeModalWidget());
      QVERIFY(editor != nullptr);
      auto* table = testing::Require<QTableWidget>(editor, "LayerTable");
      testing::Require<QPushButton>(editor, "CommandAddLayer")->click();
      Type(table, 0, 0, QStringLiteral("ماسه"));
      Type(table, 0, 1, QStringLiteral("5"));
      Type(table, 0, 2, QStringLiteral("2100"));
      editor->accept();
    });
    window.findChild<QAction*>(QStringLiteral("ActionDeadLoad"))->trigger();
    auto* dl = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    QCOMPARE(dl->text(), QStringLiteral("105"));
    const JoistType& type = window.project().joists[0];
    QCOMPARE(type.dl_layers.size(), std::size_t{1});
    QCOMPARE(type.overrides[0], std::optional<float>(105.0f));
    dl->setText(QStringLiteral("700"));
    emit dl->textEdited(dl->text());
    QVERIFY(window.project().joists[0].dl_layers.empty());
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::DeadLoadEditorTest)
#include "dead_load_editor_test.moc"
