#include "gui/forms/form_parts.h"

#include <QWidget>

#include "gui/forms/utf8.h"

namespace zelvar::forms::parts {

// Every control keeps the window's left-to-right direction explicitly, so that no widget
// turns itself around because its text is Persian.
void FixDirection(QWidget* widget) { widget->setLayoutDirection(Qt::LeftToRight); }

// A control takes its own font only where it differs from the one it has from its form: an
// equal font set again would still make a line edit lay its text out once more.
void TakeFont(QWidget* control, const QFont& font) {
  if (font != control->font()) control->setFont(font);
}

void SetColours(QWidget* widget, QPalette::ColorRole fore_role, QPalette::ColorRole back_role,
                Rgb fore, Rgb back) {
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, fore_role, ToColor(fore));
    palette.setColor(group, back_role, ToColor(back));
  }
  widget->setPalette(palette);
}

void PlaceControl(QWidget* widget, std::string_view name, const Place& place) {
  widget->setObjectName(Utf8(name));
  widget->setGeometry(PixelRect(place));
  FixDirection(widget);
}

}  // namespace zelvar::forms::parts
