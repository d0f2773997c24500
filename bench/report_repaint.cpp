// How long the project window waits for a repaint while it saves the floor report: the
// window opens PROJECT, asks to be repainted every 10 ms while SaveReportPdfTo writes OUT.pdf,
// and prints the longest time between two of its paints, the paints counted, and the save's
// time. The goal: a repaint within 100 ms.
//
//   report_repaint PROJECT.zelvar OUT.pdf

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>

#include "gui/project_window.h"

namespace {

class PaintClock : public QObject {
 public:
  explicit PaintClock(QWidget* window) {
    window->installEventFilter(this);
    clock_.start();
  }
  qint64 longest_gap() const { return longest_; }
  int paints() const { return paints_; }
  std::string gaps_;
  void Start() {
    counting_ = true;
    last_ = clock_.elapsed();
  }
  void Stop() { counting_ = false; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && counting_) {
      const qint64 now = clock_.elapsed();
      longest_ = std::max(longest_, now - last_);
      if (now - last_ > 60)
        gaps_ += std::to_string(now - last_) + " ms at " + std::to_string(now) + " ms; ";
      last_ = now;
      ++paints_;
    }
    return false;
  }

 private:
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
  int paints_ = 0;
  bool counting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fputs("usage: report_repaint PROJECT.zelvar OUT.pdf\n", stderr);
    return 2;
  }
  zelvar::ProjectWindow window(zelvar::NumberFormat("."));
  window.SetReporter(
      [](QWidget*, const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); });
  if (!window.OpenFile(QString::fromLocal8Bit(argv[1]))) return 1;
  window.show();
  QApplication::processEvents();
  PaintClock clock(&window);
  QTimer asking;
  QObject::connect(&asking, &QTimer::timeout, &window, [&window] { window.update(); });
  asking.start(10);
  QElapsedTimer save;
  save.start();
  clock.Start();
  const bool saved = window.SaveReportPdfTo(QString::fromLocal8Bit(argv[2]));
  clock.Stop();
  const qint64 took = save.elapsed();
  std::fputs(("saved " + std::string(saved ? "yes" : "no") + ", " + std::to_string(took) +
              " ms; paints " + std::to_string(clock.paints()) + ", longest between two " +
              std::to_string(clock.longest_gap()) + " ms\n" + clock.gaps_ + "\n")
                 .c_str(),
             stdout);
  return saved ? 0 : 1;
}
