// The editor of the dead load's build-up on the offscreen platform: its sum as the layers
// are typed, each row's load, the refusals it tells, the user's materials kept between runs,
// and the floor menu that opens it for the floor's layers and DL.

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
#include "project/project_file.h"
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

  // «لايه تازه» puts the cursor in the new row's name; the row, empty, is no layer and no
  // fault; each row shows its load as the sum takes it (5 cm at 2100: 105; 0.7 cm at 1300:
  // 9.1), and a row that does not read shows none.
  void ANewRowWaitsAndEachRowShowsItsLoad() {
    DeadLoadEditor editor(nullptr, {Layer("ماسه", 5, 2100), Layer("گچ", 0.7f, 1300)}, kPoint);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto* table = testing::Require<QTableWidget>(&editor, "LayerTable");
    auto* sum = testing::Require<QLabel>(&editor, "LayerSum");
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("105"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("9.1"));
    QVERIFY(!(table->item(0, 4)->flags() & Qt::ItemIsEditable));
    testing::Require<QPushButton>(&editor, "CommandAddLayer")->click();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->currentRow(), 2);
    QCOMPARE(table->currentColumn(), 0);
    QVERIFY(table->findChild<QLineEdit*>() != nullptr);  // its name being typed
    QCOMPARE(sum->text(), QStringLiteral("DL = 114.1 kg/m2"));
    QCOMPARE(editor.Layers()->size(), std::size_t{2});
    Type(table, 2, 0, QStringLiteral("بلوک"));
    QVERIFY2(sum->text().contains(QStringLiteral("لايه 3")), qPrintable(sum->text()));
    QCOMPARE(table->item(2, 4)->text(), QString());
    Type(table, 2, 3, QStringLiteral("120"));
    QCOMPARE(table->item(2, 4)->text(), QStringLiteral("120"));
    QCOMPARE(sum->text(), QStringLiteral("DL = 234.1 kg/m2"));
  }

  // The floor menu edits the floor's layers: the floor's DL is their sum, and so is the DL
  // of every type that takes the floor's, a type imported later too; a type with a DL of its
  // own keeps it. Typing another DL for J1 gives J1 its own and leaves the floor's layers.
  void TheFloorMenuEditsTheFloorsLayers() {
    ProjectWindow window(kPoint);
    Project project = window.project();
    JoistType own = project.joists[0];
    own.mark = "J2";
    own.overrides[0] = 700.0f;
    project.joists.push_back(own);
    window.ReplaceProject(project, false);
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
    QCOMPARE(window.project().floor[0], 105.0f);
    QCOMPARE(window.project().dl_layers.size(), std::size_t{1});
    const JoistType& first = window.project().joists[0];
    QVERIFY(first.dl_layers.empty() && !first.overrides[0]);
    QCOMPARE(window.project().joists[1].overrides[0], std::optional<float>(700.0f));
    QCOMPARE(EffectiveInputs(window.project(), window.project().joists[0])[0], 105.0f);

    dl->setText(QStringLiteral("700"));
    emit dl->textEdited(dl->text());
    QCOMPARE(window.project().joists[0].overrides[0], std::optional<float>(700.0f));
    QCOMPARE(window.project().dl_layers.size(), std::size_t{1});
    QVERIFY(WriteProject(window.project()).text.has_value());
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::DeadLoadEditorTest)
#include "dead_load_editor_test.moc"
