// The bar suggestions window: its rows against the design of every pair of the two lists,
// their order, the cases with no pair, and choosing a pair from the main window.

#include "gui/suggestions_window.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "calc/joist_design.h"
#include "calc/messages.h"
#include "gui/forms/form.h"
#include "gui/main_window.h"

namespace zelvar {
namespace {

enum Column { kMainBar, kReinforcingBar, kArrangement, kRequired, kProvided, kExcess };

// How a pair is chosen.
constexpr int kDoubleClick = 0, kButton = 1, kReturn = 2, kKeypadEnter = 3;

NumberFormat Format(const char* separator) {
  NumberFormat format;
  format.decimal_separator = separator;
  return format;
}

JoistFields Defaults(const NumberFormat& format) {
  JoistFields fields;
  ResetDefaults(fields, format);
  return fields;
}

QString Cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item != nullptr ? item->text() : QString();
}

QTableWidget* TableOf(const QDialog* window) {
  return forms::Find<QTableWidget>(window, "TableSuggestions");
}

QString Bar(Whole mm) { return "T" + QString::fromStdString(FormatWhole(mm)); }

// Clicks `button` of the main window and, inside the modal window it opens, does `act`. A
// window that `act` leaves open is closed, and the test fails, rather than waiting forever.
void WithModal(QObject* context, QPushButton* button, std::function<void(QDialog*)> act) {
  bool opened = false;
  bool left_open = false;
  QTimer::singleShot(0, context, [&opened, &left_open, act] {
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (window == nullptr) return;
    opened = true;
    act(window);
    if (window->isVisible()) {
      left_open = true;
      window->reject();
    }
  });
  button->click();
  QVERIFY2(opened, "no modal window opened");
  QVERIFY2(!left_open, "the window did not close");
}

}  // namespace

class SuggestionsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void theRowsAreThePairsTheDesignAccepts() {
    // Designed pair by pair, as a user would: the bar choice passes when Text8 stays empty,
    // and the upper limit holds unless Text17 ends with its message.
    const NumberFormat format = Format(".");
    const JoistFields base = Defaults(format);
    std::set<std::pair<QString, QString>> accepted;
    // The main bars alone are one suggestion, whatever List2 holds: the first reinforcing
    // bar that gives them.
    std::set<Whole> alone;
    for (Whole main = 0; main < 9; ++main) {
      for (Whole reinforcing = 0; reinforcing < 7; ++reinforcing) {
        JoistFields single = base;
        single.List1 = main;
        single.List2 = reinforcing;
        QVERIFY(DesignRun(single, format).completed());
        const bool bars_alone = single.Text26 == "0";
        if (single.Text8.empty() && single.Text17 != messages::M5 &&
            !(bars_alone && alone.contains(main))) {
          if (bars_alone) alone.insert(main);
          // Main bars alone need no reinforcing bar, and the row says so.
          accepted.insert({Bar(DiameterFromIndex(BarList::kList1, main)),
                           bars_alone ? QString("لازم نيست")
                                      : Bar(DiameterFromIndex(BarList::kList2, reinforcing))});
        }
      }
    }
    std::unique_ptr<QDialog> window(CreateSuggestionsWindow(nullptr, base, format));
    const QTableWidget* table = TableOf(window.get());
    QVERIFY(table != nullptr);
    std::set<std::pair<QString, QString>> shown;
    for (int row = 0; row < table->rowCount(); ++row) {
      shown.insert({Cell(table, row, kMainBar), Cell(table, row, kReinforcingBar)});
    }
    QCOMPARE(int(shown.size()), table->rowCount());  // no pair twice
    QVERIFY(shown == accepted);
    QVERIFY(!accepted.empty());

    // Lightest first: the provided areas never fall down the table.
    float previous = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
      const ParsedSingle provided = ParseSingle(Cell(table, row, kProvided).toStdString(), format);
      QVERIFY(provided.ok());
      QVERIFY(provided.value >= previous);
      previous = provided.value;
    }
  }

  void theLightestPairComesFirst() {
    // 2T14 + 1T14: 3.14 x 0.7^2 x 2 + 3.14 x 14^2 / 400 = 3.0772 + 1.5386 = 4.6158 cm2.
    const NumberFormat format = Format("/");
    std::unique_ptr<QDialog> window(CreateSuggestionsWindow(nullptr, Defaults(format), format));
    const QTableWidget* table = TableOf(window.get());
    QCOMPARE(Cell(table, 0, kMainBar), QString("T14"));
    QCOMPARE(Cell(table, 0, kReinforcingBar), QString("T14"));
    QCOMPARE(Cell(table, 0, kArrangement), QString("2T14 + 1T14"));
    // Four significant digits, in the user's separator.
    QCOMPARE(Cell(table, 0, kProvided), QString("4/616"));
    JoistFields single = Defaults(format);
    single.List1 = IndexFromDiameter(BarList::kList1, 14);
    single.List2 = IndexFromDiameter(BarList::kList2, 14);
    QVERIFY(DesignRun(single, format).completed());
    QCOMPARE(Cell(table, 0, kRequired), QString("4/587"));  // As 4.58650...
    const ParsedSingle excess = ParseSingle(Cell(table, 0, kExcess).toStdString(), format);
    const ParsedSingle required = ParseSingle(single.Text9, format);
    QVERIFY(excess.ok() && required.ok());
    QVERIFY(qAbs(excess.value - (4.6158f - required.value)) < 1e-4f);
  }

  void withNoPairTheWindowSaysWhy_data() {
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("told");
    // 9 m on a 25 cm floor: As near 11.9 cm2 against an upper limit near 5.1 for every bar.
    QTest::newRow("section too small") << "9"
                                       << "20"
                                       << "هيچ ترکيبي";
    QTest::newRow("emptied block height") << "5.8"
                                          << ""
                                          << "خالي است";
  }
  void withNoPairTheWindowSaysWhy() {
    QFETCH(QString, span);
    QFETCH(QString, block);
    QFETCH(QString, told);
    const NumberFormat format = Format(".");
    JoistFields base = Defaults(format);
    base.Text5 = span.toStdString();
    base.Text10 = block.toStdString();
    std::unique_ptr<QDialog> window(CreateSuggestionsWindow(nullptr, base, format));
    QCOMPARE(TableOf(window.get())->rowCount(), 0);
    QVERIFY(forms::Find<QLabel>(window.get(), "LabelStatus")->text().contains(told));
    QVERIFY(!forms::Find<QPushButton>(window.get(), "CommandChoose")->isEnabled());
  }

  // 6 m on the defaults: hmin = (3000 / 6700 + 0.4) x (6 / 20 x 100) = 25.43 cm above
  // h = 25 cm with every pair. The pairs that suit their bars are listed, and can be taken,
  // but the line says that no bar change mends the joist, not how many pairs suit.
  void pairsThatSuitOnlyTheBarsAreNotCalledSuitable() {
    const NumberFormat format = Format(".");
    JoistFields base = Defaults(format);
    base.Text5 = "6";
    std::unique_ptr<QDialog> window(CreateSuggestionsWindow(nullptr, base, format));
    QVERIFY(TableOf(window.get())->rowCount() > 0);
    const QLabel* status = forms::Find<QLabel>(window.get(), "LabelStatus");
    const QString told = status->text();
    // The whole of the words is seen: they fit the line, which stays clear of the table.
    QVERIFY(status->wordWrap() ? status->heightForWidth(status->width()) <= status->height()
                               : status->sizeHint().width() <= status->width());
    QVERIFY(status->geometry().bottom() < TableOf(window.get())->geometry().top());
    QVERIFY2(told.contains("با همه ترکيب ها رد مي شود: حداقل ارتفاع سقف"), qPrintable(told));
    QVERIFY2(told.contains("بلوک سقفي بلندتر ويا دال ضخيم تر لازم است"), qPrintable(told));
    QVERIFY2(!told.contains("تعداد ترکيب هاي مناسب"), qPrintable(told));
    QVERIFY(forms::Find<QPushButton>(window.get(), "CommandChoose")->isEnabled());
  }

  // Opened again after the inputs change, the window's reason is that of the pairs it lists
  // now, never the last opening's: at 5.8 m every pair fails the shear (Vd 1438 against Vc
  // 1323 with T10); at 4.2 m the pairs pass it and the line counts them; at 6 m the depth
  // fails with every pair; at 9 m on 20 cm no pair suits. Where pairs are listed the lightest
  // is current, ready for the button.
  void theReasonIsThatOfTheListShown() {
    const NumberFormat format = Format(".");
    MainWindow main(format);
    main.SetReporter([](QWidget*, const std::string&) {});
    auto* button = forms::Find<QPushButton>(&main, "CommandSuggest");
    const QString shear = "در کنترل «برش» رد مي شوند";
    const QString count = "تعداد ترکيب هاي مناسب: ";
    const QString depth = "با همه ترکيب ها رد مي شود: حداقل ارتفاع سقف";
    const struct {
      const char* span;
      QStringList told, untold;
      bool pairs;
    } openings[] = {
        {"5.8", {shear}, {count, depth}, true}, {"4.2", {count}, {shear, depth}, true},
        {"6", {depth, shear}, {count}, true},   {"9", {"هيچ ترکيبي"}, {count, shear}, false},
        {"5.8", {shear}, {count, depth}, true},
    };
    for (const auto& opening : openings) {
      forms::Find<QLineEdit>(&main, "Text5")->setText(opening.span);
      WithModal(this, button, [&](QDialog* window) {
        const QLabel* status = forms::Find<QLabel>(window, "LabelStatus");
        const QTableWidget* table = TableOf(window);
        const QString text = status->text();
        for (const QString& words : opening.told) {
          QVERIFY2(text.contains(words), qPrintable(QString(opening.span) + ": " + text));
        }
        for (const QString& words : opening.untold) {
          QVERIFY2(!text.contains(words), qPrintable(QString(opening.span) + ": " + text));
        }
        QCOMPARE(table->rowCount() > 0, opening.pairs);
        QCOMPARE(table->currentRow(), opening.pairs ? 0 : -1);
        // The whole reason is seen, clear of the table.
        QVERIFY(!status->wordWrap() || status->heightForWidth(status->width()) <= status->height());
        QVERIFY(status->geometry().bottom() < table->geometry().top());
        window->reject();
      });
    }
  }

  void closingChoosesNothing() {
    const NumberFormat format = Format(".");
    std::unique_ptr<QDialog> window(CreateSuggestionsWindow(nullptr, Defaults(format), format));
    // The lightest pair is the current row at opening, ready for the button.
    QCOMPARE(TableOf(window.get())->currentRow(), 0);
    forms::Find<QPushButton>(window.get(), "CommandClose")->click();
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(!ChosenBarsOf(window.get()).has_value());
  }

  void choosingAPairSelectsItAndRunsTheDesign_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("row");
    QTest::newRow("double-click the first row") << kDoubleClick << 0;
    QTest::newRow("click the third row, then the button") << kButton << 2;
    QTest::newRow("arrow down to the second row, then Enter") << kReturn << 1;
    QTest::newRow("arrow down to the third row, then the keypad's Enter") << kKeypadEnter << 2;
  }
  void choosingAPairSelectsItAndRunsTheDesign() {
    QFETCH(int, way);
    QFETCH(int, row);
    const NumberFormat format = Format(".");
    MainWindow main(format);
    main.SetReporter([](QWidget*, const std::string&) {});
    auto* button = forms::Find<QPushButton>(&main, "CommandSuggest");
    QVERIFY(button != nullptr);
    QString main_bar, reinforcing_bar;
    WithModal(this, button, [&](QDialog* window) {
      QTableWidget* table = TableOf(window);
      main_bar = Cell(table, row, kMainBar);
      reinforcing_bar = Cell(table, row, kReinforcingBar);
      if (way == kReturn || way == kKeypadEnter) {
        // The keyboard alone: the lightest pair is current when the window opens.
        for (int down = 0; down < row; ++down) QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentRow(), row);
        if (way == kReturn) {
          QTest::keyClick(table, Qt::Key_Return);
        } else {
          QTest::keyClick(table, Qt::Key_Enter, Qt::KeypadModifier);
        }
        return;
      }
      const QRect cell = table->visualRect(table->model()->index(row, kArrangement));
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
      if (way == kDoubleClick) {
        // A double-click is a click, then a second press that the system reports as double.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
      } else {
        forms::Find<QPushButton>(window, "CommandChoose")->click();
      }
    });
    const JoistFields shown = main.Fields();
    QCOMPARE(Bar(DiameterFromIndex(BarList::kList1, shown.List1)), main_bar);
    QCOMPARE(Bar(DiameterFromIndex(BarList::kList2, shown.List2)), reinforcing_bar);
    // The design ran with them: the boxes are those of a run with these two bars.
    JoistFields single = Defaults(format);
    single.List1 = shown.List1;
    single.List2 = shown.List2;
    QVERIFY(DesignRun(single, format).completed());
    QVERIFY(shown == single);
    QVERIFY(shown.Text8.empty());
  }

  void closingFromTheMainWindowChangesNothing() {
    MainWindow main(Format("."));
    const JoistFields before = main.Fields();
    WithModal(this, forms::Find<QPushButton>(&main, "CommandSuggest"),
              [](QDialog* window) { forms::Find<QPushButton>(window, "CommandClose")->click(); });
    QVERIFY(main.Fields() == before);
  }
};

}  // namespace zelvar

QTEST_MAIN(zelvar::SuggestionsWindowTest)
#include "suggestions_window_test.moc"
