// The buttons of a window: flat, in the window's colours, painted by themselves.

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRect>

#include "gui/forms/fonts.h"
#include "gui/forms/form_parts.h"
#include "gui/forms/form_spec.h"
#include "gui/forms/utf8.h"

namespace zelvar::forms {
namespace {

// A flat button in its window's colours: its face, a 1 px edge a darker shade of the face,
// the caption's colour for the edge under the mouse and 2 px of it with the focus, and a
// darker face while pressed. It paints itself, so no window needs a style sheet (whose
// style the toolkit would build at the start for a handful of buttons).
class FlatButton : public QPushButton {
 public:
  FlatButton(const ButtonSpec& spec, QWidget* parent)
      : QPushButton(Utf8(spec.caption), parent),
        face_(ToColor(spec.back)),
        caption_(ToColor(spec.fore)) {
    setAttribute(Qt::WA_Hover);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, isDown() ? face_.darker(125) : face_);
    const int edge = hasFocus() ? 2 : 1;
    const QColor edge_colour = hasFocus() || underMouse() ? caption_ : face_.darker(160);
    painter.fillRect(QRect(face.left(), face.top(), face.width(), edge), edge_colour);
    painter.fillRect(QRect(face.left(), face.bottom() - edge + 1, face.width(), edge), edge_colour);
    painter.fillRect(QRect(face.left(), face.top(), edge, face.height()), edge_colour);
    painter.fillRect(QRect(face.right() - edge + 1, face.top(), edge, face.height()), edge_colour);
    painter.setPen(caption_);
    painter.setFont(font());
    painter.drawText(face.adjusted(edge, edge, -edge, -edge),
                     Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }

 private:
  QColor face_;
  QColor caption_;
};

}  // namespace

void parts::MakeButton(const ButtonSpec& spec, QWidget* form) {
  auto* button = new FlatButton(spec, form);
  PlaceControl(button, spec.name, spec.place);
  // The caption must fit inside the button's edges.
  TakeFont(button, FitFont(spec.font, button->text().trimmed(), button->width() - 8));
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  if (!spec.hint.empty()) button->setToolTip(Utf8(spec.hint));
}

}  // namespace zelvar::forms
