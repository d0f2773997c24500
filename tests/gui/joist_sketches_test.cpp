// The joist sketches a sheet prints without a main window (zelvar-print, the floor report)
// are the ones the main window shows after the same run, figure for figure.

#include "gui/documents/joist_sketches.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <string>

#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "gui/forms/form.h"
#include "gui/main_window.h"

namespace zelvar {
namespace {

struct SketchCase {
  const char* name;
  int main_bar;  // mm
  int extra_bar;
  const char* span;  // Text5, m
};

// Runs that write other figures on the sketches: the bars' marks and bar E's length follow
// the bars and the span.
constexpr SketchCase kCases[] = {
    {"T10 and T8 at 5.8 m", 10, 8, "5.8"},
    {"T12 and T10 at 4.2 m", 12, 10, "4.2"},
    {"T8 and T6 at 3 m", 8, 6, "3"},
};

// The main window after `c` was designed, with its sketches as it grabs them for the sheet.
DesignSnapshot InTheWindow(const SketchCase& c, MainWindow& window) {
  window.SetReporter([](QWidget*, const std::string&) {});
  forms::Find<QLineEdit>(&window, "Text5")->setText(c.span);
  forms::Find<QListWidget>(&window, "List1")
      ->setCurrentRow(IndexFromDiameter(BarList::kList1, c.main_bar));
  forms::Find<QListWidget>(&window, "List2")
      ->setCurrentRow(IndexFromDiameter(BarList::kList2, c.extra_bar));
  DesignSnapshot run;
  run.outcome = window.RunDesign();
  run.fields = window.Fields();
  GrabJoistSketches(window, run);
  return run;
}

}  // namespace

class JoistSketchesTest : public QObject {
  Q_OBJECT

 private slots:
  void drawnWithoutAWindowAsTheWindowShowsThem_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
      QTest::newRow(kCases[i].name) << i;
    }
  }

  void drawnWithoutAWindowAsTheWindowShowsThem() {
    QFETCH(int, index);
    MainWindow window(NumberFormat{"."});
    const DesignSnapshot shown = InTheWindow(kCases[index], window);
    QVERIFY(shown.outcome.completed());
    DesignSnapshot drawn;
    drawn.fields = shown.fields;
    DrawJoistSketches(drawn);
    // Shape1 {240, 5880, 2895, 2775} and Shape2 {3240, 6240, 7335, 1935} in twips, at 15 a
    // pixel with the edges rounded: 16..209 x 392..577 and 216..705 x 416..545.
    QCOMPARE(drawn.section_sketch.size(), QSize(193, 185));
    QCOMPARE(drawn.elevation_sketch.size(), QSize(489, 129));
    QVERIFY(drawn.section_sketch == shown.section_sketch);
    QVERIFY(drawn.elevation_sketch == shown.elevation_sketch);
  }

  // The sketches carry each run's own figures: another run draws another elevation, so the
  // likeness above is not that of two empty drawings.
  void eachRunDrawsItsOwnFigures() {
    DesignSnapshot first;
    DesignSnapshot second;
    {
      MainWindow window(NumberFormat{"."});
      first.fields = InTheWindow(kCases[0], window).fields;
    }
    {
      MainWindow window(NumberFormat{"."});
      second.fields = InTheWindow(kCases[1], window).fields;
    }
    QVERIFY(first.fields.Text15 != second.fields.Text15);  // bar E's length
    DrawJoistSketches(first);
    DrawJoistSketches(second);
    QVERIFY(first.elevation_sketch != second.elevation_sketch);
  }
};

}  // namespace zelvar

QTEST_MAIN(zelvar::JoistSketchesTest)
#include "joist_sketches_test.moc"
