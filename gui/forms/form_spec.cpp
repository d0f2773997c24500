/*
 * Converts the places, colours and alignments of a window's description into Qt's own types, as
 * the controls and the sketches need them.
 */
#include "gui/forms/form_spec.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QRect>

namespace zelvar::forms {

QRect PixelRect(const Place& place) {
  const int left = Px(place.left);
  const int top = Px(place.top);
  // Left 8 and width 8 give edges 1 and 1, so a width of 0, where Px(8) alone would give 1.
  return QRect(left, top, Px(place.left + place.width) - left, Px(place.top + place.height) - top);
}

QColor ToColor(Rgb rgb) {
  // Both roles are tested before the mask below, which would turn 0x01000000 into black.
  if (rgb == kSystemHighlight) return QGuiApplication::palette().color(QPalette::Highlight);
  if (rgb == kSystemHighlightText) {
    return QGuiApplication::palette().color(QPalette::HighlightedText);
  }
  return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFFu) | 0xFF000000u);
}

int ToQtAlignment(Align align) {
  switch (align) {
    case Align::kLeft:
      return Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
    case Align::kCentre:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::kRight:
      return Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
  }
  return Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
}

}  // namespace zelvar::forms
