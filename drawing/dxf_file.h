#pragma once

// A drawing as a DXF file (AutoCAD 2000, ASCII) for the drawing set, written through dxflib:
// in millimetres ($INSUNITS 4), one layer per kind of content (CONCRETE, BARS, LATTICE,
// DIMENSIONS, TEXTS, TITLE), each thing on its layer and in its layer's colour. Dimensions are
// written as the lines and the figure they are drawn with (DimensionLines), so every reader
// shows them alike. Texts use the TrueType style "ZELVAR" (Arial); a character beyond ASCII
// (a Persian project name) is written as DXF's \U+XXXX, which readers turn back into the
// character. Every figure is written with "." whatever the locale.

#include <string>

#include "drawing/drawing.h"

namespace zelvar::drawing {

// The whole DXF text of `drawing`, lines ending in "\n". An empty drawing still gives a
// complete file with its layers and no entities. Never throws but for a lack of memory.
std::string DxfText(const Drawing& drawing);

// The checked save of DxfText(drawing) at `target` (project/user_file.h: SaveUserFile):
// empty when saved, otherwise one Persian sentence that names the file and says why.
std::string SaveDxf(const std::string& target, const Drawing& drawing);

}  // namespace zelvar::drawing
