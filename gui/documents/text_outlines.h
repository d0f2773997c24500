#pragma once

// The letters of a drawing's text as Qt shapes them (joined Persian letters, right to left),
// as filled outlines for the DXF writer: readers that do not shape Arabic (LibreCAD among
// them) then show a Persian name as it reads.

#include <vector>

#include "drawing/drawing.h"

namespace zelvar {

// The outlines of `text` in the windows' fonts (MakeFont's families), its capital letters
// `text.height` high, laid out from `text.at` as its anchor says, in the drawing's
// millimetres with y upwards (drawing::TextOutliner): a shape for each letter drawn. Empty for
// a text of blanks only.
//   {at (10, 20), height 2.5, "سقف", kLeft} -> a shape for each of the three joined letters,
//   about 2.5 mm high, starting at x = 10 on the baseline y = 20
std::vector<drawing::Shape> TextOutline(const drawing::Text& text);

}  // namespace zelvar
