#pragma once

// Ends the event loop as soon as a window has been painted once: what a start-up timing
// measures is the time until the user first sees the window.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace zelvar::bench {

class QuitAtFirstPaint : public QObject {
 public:
  explicit QuitAtFirstPaint(QWidget& window) : window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) {
      // Queued: the paint and the flush to the screen end first, then the loop stops.
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace zelvar::bench
