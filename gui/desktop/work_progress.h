#pragma once

// The progress of a long piece of work done on the window's own thread in steps (a floor
// report of hundreds of joist types, an import): between its steps the work calls Step, which
// keeps the windows painting and answering, and once the work has gone on for half a second
// shows a window-modal QProgressDialog over `parent` with the label and a cancel button
// ("انصراف"). The user's cancel is the answer of the next Step. Work that ends sooner never
// shows the dialog.
//
//   desktop::WorkProgress progress(this, "نوشتن گزارش سقف");
//   for (std::size_t i = 0; i < n; ++i) {
//     if (!progress.Step(double(i) / n)) return;  // cancelled
//     ...
//   }

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace zelvar::desktop {

class WorkProgress {
 public:
  // The dialog's object name is "WorkProgress", for tests and tools.
  WorkProgress(QWidget* parent, const QString& label);
  ~WorkProgress();
  WorkProgress(const WorkProgress&) = delete;
  WorkProgress& operator=(const WorkProgress&) = delete;

  // `done` is the share of the work done, 0 to 1. Returns false once the user has cancelled.
  // Lets the event loop run at most every 20 ms, so a step may come as often as it likes.
  bool Step(double done);

  bool cancelled() const { return cancelled_; }

  // How long the work waits before it shows the dialog.
  static constexpr int kShowAfterMs = 500;

 private:
  QWidget* parent_;
  QString label_;
  QElapsedTimer started_;
  qint64 last_events_ms_ = 0;
  QPointer<QProgressDialog> dialog_;
  bool cancelled_ = false;
};

}  // namespace zelvar::desktop
