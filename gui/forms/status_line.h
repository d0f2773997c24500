#pragma once

// A line of a window that says something now and then (why an edit was refused, the edit just
// made) without moving anything around it: it keeps its place and its one line of height
// whether it says something or nothing, asks the layout for no width of its own, and shows a
// text longer than its width cut with an ellipsis, the whole text in its hint. text() is the
// whole text.

#include <QLabel>
#include <QString>

namespace zelvar::forms {

class StatusLine : public QLabel {
 public:
  explicit StatusLine(QWidget* parent);

  // Shows `text` (empty: nothing), the whole of it in the hint.
  void Say(const QString& text);

  // The text as painted, cut to the line's width: "" when nothing is said.
  QString PaintedText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void KeepOneLineHigh();
};

}  // namespace zelvar::forms
