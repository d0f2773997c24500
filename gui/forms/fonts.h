#pragma once

// The fonts of the windows: the one chain of families, each size and weight made once, and
// the application's font for what no window sets (fonts.cpp).

#include "gui/forms/form_spec.h"

class QFont;
class QWidget;

namespace zelvar::forms {

// The QFont of `spec`: QFont::setFamilies with the chain above, setPointSizeF, setBold. The
// installed families are looked up once, and each size and weight is made once and shared.
QFont MakeFont(const FontSpec& spec);

// Gives the application's font, which tooltips, the standard dialogs and every widget without
// a font of its own use, the families of MakeFont. Call once at start, after the program's
// own fonts are loaded and before the first window. Until UseDesktopSizeAfterFirstPaint's
// window is painted, the application's font is the windows' own (MakeFont({})): a line edit
// lays its text out once in the application's font before it takes its own, and a font no
// window shows would be loaded (and its fallbacks searched) for nothing.
void UseWindowFamilies();

// Once `window` has been painted for the first time, the application's font becomes the
// windows' families at the desktop's size and weight, for the tooltips and standard dialogs.
void UseDesktopSizeAfterFirstPaint(QWidget* window);

// The distance in pixels between the lines of a wrapped label: 1.5 times the font's pixel
// size, or the font's line height when that is less (13 px bold Noto Sans Arabic: 19.5).
double WrappedLinePitch(const QFont& font);

}  // namespace zelvar::forms
