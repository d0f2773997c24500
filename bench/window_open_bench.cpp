// How long the user waits for the main window's three tools: from the press of the
// calculation sheet, span table or bar suggestions button to the end of the first paint of
// the window it opens (the window is then closed, and the next press opens a new one), on
// the default joist with T10 main bars and T8 reinforcing bars, designed once. For
// comparison, BM_MainWindowShow builds, shows and first paints a main window in the same
// process, and bench/startup times the program's own start as a whole process.
//
//   QT_QPA_PLATFORM=offscreen build/bench/window_open_bench   (offscreen is the default here)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number_text.h"
#include "gui/forms/form.h"
#include "gui/main_window.h"

namespace zelvar {
namespace {

using Clock = std::chrono::steady_clock;

// Watches every window of the application. After the first paint of a window of the kind
// looked for has ended (the paint and the flush to the screen run first, then the queued
// call), notes the time and closes that window.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch() { qApp->installEventFilter(this); }
  ~FirstPaintWatch() override { qApp->removeEventFilter(this); }

  // Arms the watch for the next window for which `is_wanted` holds.
  void Arm(bool (*is_wanted)(QObject*)) {
    is_wanted_ = is_wanted;
    armed_ = true;
    painted_.reset();
  }
  std::optional<Clock::time_point> painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (armed_ && event->type() == QEvent::Paint && is_wanted_(watched)) {
      armed_ = false;
      auto* window = static_cast<QWidget*>(watched);
      QMetaObject::invokeMethod(
          this,
          [this, window] {
            painted_ = Clock::now();
            if (auto* dialog = qobject_cast<QDialog*>(window)) {
              dialog->reject();
            } else {
              window->close();
            }
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool (*is_wanted_)(QObject*) = nullptr;
  bool armed_ = false;
  std::optional<Clock::time_point> painted_;
};

bool IsDialogWindow(QObject* object) {
  auto* dialog = qobject_cast<QDialog*>(object);
  return dialog != nullptr && dialog->isWindow();
}

bool IsMainWindow(QObject* object) { return qobject_cast<MainWindow*>(object) != nullptr; }

// A main window as the user has it once the default joist with T10 / T8 has been designed.
std::unique_ptr<MainWindow> DesignedMainWindow(FirstPaintWatch& watch) {
  auto window = std::make_unique<MainWindow>(SystemNumberFormat());
  window->SetReporter([](QWidget*, const std::string&) {});
  forms::Find<QListWidget>(window.get(), "List1")->setCurrentRow(2);
  forms::Find<QListWidget>(window.get(), "List2")->setCurrentRow(1);
  window->RunDesign();
  // Shown and painted once, as the user sees it before pressing a button.
  // The watch closes it after that paint; it opens again, as it was, without a new first paint
  // being waited for.
  watch.Arm(IsMainWindow);
  window->show();
  while (!watch.painted().has_value()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  window->show();
  QApplication::processEvents();
  return window;
}

// Each iteration presses `button` and times until the first paint of the window it opens.
void PressAndTime(benchmark::State& state, std::string_view button) {
  FirstPaintWatch watch;
  std::unique_ptr<MainWindow> main = DesignedMainWindow(watch);
  auto* press = forms::Find<QPushButton>(main.get(), button);
  for (auto _ : state) {
    watch.Arm(IsDialogWindow);
    const Clock::time_point pressed = Clock::now();
    press->click();  // returns once the window has been closed again
    if (!watch.painted().has_value()) {
      state.SkipWithError("the window was not painted");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*watch.painted() - pressed).count());
  }
}

void BM_OpenSheet(benchmark::State& state) { PressAndTime(state, "CommandSheet"); }
void BM_OpenSpanTable(benchmark::State& state) { PressAndTime(state, "CommandSpanTable"); }
void BM_OpenSuggestions(benchmark::State& state) { PressAndTime(state, "CommandSuggest"); }

// The main window's own start within a running program: built with its Load, shown, first
// painted (fonts and styles are already loaded by then, unlike at the program's start).
void BM_MainWindowShow(benchmark::State& state) {
  FirstPaintWatch watch;
  const NumberFormat format = SystemNumberFormat();
  for (auto _ : state) {
    watch.Arm(IsMainWindow);
    const Clock::time_point start = Clock::now();
    MainWindow window(format);
    window.show();
    while (!watch.painted().has_value()) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.SetIterationTime(std::chrono::duration<double>(*watch.painted() - start).count());
  }
}

BENCHMARK(BM_OpenSheet)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSpanTable)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSuggestions)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowShow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvar

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
