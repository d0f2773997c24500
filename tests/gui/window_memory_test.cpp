// The tool windows keep nothing once closed: opening and closing each of them 200 times
// leaves the program's heap about where it was after the first few openings.

#include <malloc.h>

#include <QApplication>
#include <QDialog>
#include <QtTest>
#include <functional>
#include <memory>

#include "calc/joist_design.h"
#include "gui/main_window.h"
#include "gui/sheet_window.h"
#include "gui/span_table_window.h"
#include "gui/suggestions_window.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZELVAR_HEAP_IS_MEASURABLE 0  // the sanitizer's own allocator keeps freed blocks
#else
#define ZELVAR_HEAP_IS_MEASURABLE 1
#endif

namespace zelvar {
namespace {

// Bytes the program holds in its heap now.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Opens a window, lets it paint, closes and deletes it.
void OpenAndClose(const std::function<QDialog*()>& open) {
  std::unique_ptr<QDialog> window(open());
  window->show();
  QApplication::processEvents();
  window->hide();
  window.reset();
  QApplication::processEvents();
}

class WindowMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void OpeningsKeepNothing_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("span table") << 0;
    QTest::newRow("calculation sheet") << 1;
    QTest::newRow("bar suggestions") << 2;
  }
  void OpeningsKeepNothing() {
    if (!ZELVAR_HEAP_IS_MEASURABLE) QSKIP("the heap cannot be measured under the sanitizer");
    QFETCH(int, window);
    NumberFormat format;
    format.decimal_separator = ".";
    MainWindow owner(format);
    JoistFields fields = owner.Fields();
    fields.List1 = 1;
    fields.List2 = 1;
    JoistFields designed = fields;
    DesignRecord record;
    const RunOutcome outcome = DesignRun(designed, format, &record);
    const std::optional<DesignSnapshot> run = DesignSnapshot{designed, outcome, record};
    const std::function<QDialog*()> open = [&]() -> QDialog* {
      switch (window) {
        case 0:
          return CreateSpanTableWindow(&owner, fields, format);
        case 1:
          return CreateSheetWindow(&owner, run, format);
        default:
          return CreateSuggestionsWindow(&owner, fields, format);
      }
    };
    // The first openings load fonts and glyphs that every later one shares.
    for (int i = 0; i < 20; ++i) OpenAndClose(open);
    malloc_trim(0);
    const std::size_t before = HeapInUse();
    for (int i = 0; i < 200; ++i) OpenAndClose(open);
    malloc_trim(0);
    const std::size_t after = HeapInUse();
    const double grown_kb = (static_cast<double>(after) - static_cast<double>(before)) / 1024;
    qInfo("the heap grew by %.0f KB over 200 openings", grown_kb);
    // Each opening used to keep 1 to 50 KB; 200 openings may leave a few glyphs behind.
    QVERIFY2(grown_kb < 256, qPrintable(QString("the heap grew by %1 KB").arg(grown_kb)));
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::WindowMemoryTest)
#include "window_memory_test.moc"
