#pragma once

// Ends a start-up timing as soon as a window has been painted once: what it measures is the
// time until the user first sees the window. The process ends there, so the closing of the
// windows and the application, which the user never waits for, is not timed; given
// "--teardown" among its arguments, a timing program quits its event loop instead and closes
// everything before it ends, and that is timed too.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace zelvar::bench {

class QuitAtFirstPaint : public QObject {
 public:
  explicit QuitAtFirstPaint(QWidget& window)
      : QuitAtFirstPaint(window,
                         QCoreApplication::arguments().contains(QStringLiteral("--teardown"))) {}
  QuitAtFirstPaint(QWidget& window, bool teardown) : window_(window), teardown_(teardown) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) {
      // Queued: the paint and the flush to the screen end first, then the timing.
      if (teardown_) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
      } else {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
              std::fflush(nullptr);
              std::_Exit(0);
            },
            Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  QWidget& window_;
  bool teardown_;
};

}  // namespace zelvar::bench
