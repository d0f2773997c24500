#include "gui/desktop/work_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>

namespace zelvar::desktop {
namespace {

// The bar counts in thousandths of the work.
constexpr int kSteps = 1000;
// The event loop runs this often, in ms: a repaint waits no longer than this and one step.
constexpr qint64 kEventsEveryMs = 20;

}  // namespace

WorkProgress::WorkProgress(QWidget* parent, const QString& label) : parent_(parent), label_(label) {
  started_.start();
}

WorkProgress::~WorkProgress() { delete dialog_.data(); }

bool WorkProgress::Step(double done) {
  if (cancelled_) return false;
  const qint64 now = started_.elapsed();
  if (dialog_.isNull() && now >= kShowAfterMs) {
    dialog_ = new QProgressDialog(label_, QStringLiteral("انصراف"), 0, kSteps, parent_);
    dialog_->setObjectName("WorkProgress");
    dialog_->setWindowTitle(label_);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setLayoutDirection(Qt::RightToLeft);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    // Wide enough for the bar to read at a glance.
    dialog_->setMinimumWidth(360);
    dialog_->show();
  }
  if (!dialog_.isNull()) {
    const int value = static_cast<int>(std::clamp(done, 0.0, 1.0) * kSteps);
    if (value != dialog_->value()) dialog_->setValue(value);
  }
  if (now - last_events_ms_ >= kEventsEveryMs) {
    last_events_ms_ = now;
    QCoreApplication::processEvents();
  }
  if (!dialog_.isNull() && dialog_->wasCanceled()) cancelled_ = true;
  return !cancelled_;
}

}  // namespace zelvar::desktop
