#include "gui/forms/status_line.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace zelvar::forms {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  // The width the layout gives, whatever is said; the height of one line, said or not.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setMinimumWidth(0);
  KeepOneLineHigh();
}

void StatusLine::KeepOneLineHigh() {
  const QMargins margins = contentsMargins();
  setFixedHeight(fontMetrics().height() + 4 + margins.top() + margins.bottom());
}

void StatusLine::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) KeepOneLineHigh();
}

void StatusLine::Say(const QString& text) {
  setText(text);
  setToolTip(text);
}

QString StatusLine::PaintedText() const {
  // A line end would start a second line the height has no room for.
  QString one_line = text();
  one_line.replace('\n', ' ');
  return fontMetrics().elidedText(one_line, Qt::ElideRight, contentsRect().width());
}

void StatusLine::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The sentence runs in the line's direction: a Persian one ends at the left.
  painter.setLayoutDirection(layoutDirection());
  const Qt::Alignment align =
      QStyle::visualAlignment(layoutDirection(), alignment() | Qt::AlignVCenter);
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(align), palette(), isEnabled(),
                        PaintedText(), foregroundRole());
}

}  // namespace zelvar::forms
