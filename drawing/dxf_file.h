#pragma once

// A drawing set as a DXF file (AutoCAD 2000, ASCII) for a drawing office: in millimetres
// ($INSUNITS 4), one layer per kind of content (CONCRETE, BARS, LATTICE, DIMENSIONS, TEXTS,
// TITLE) in its layer's colour; each block a BLOCK with its attributes, each insert an INSERT
// in model space; each dimension a DIMENSION entity in the dimension style of its scale
// (text 2.5 mm and ticks on paper at 1:scale), its lines and figure in its own block, so every
// reader shows it as drawn; each sheet a paper-space layout with its viewports, and again in
// model space as it prints (SheetsInModel) on the layer SHEETS, frozen in those viewports,
// with $PINSBASE at its row, so that a reader without paper space (LibreCAD's dxf2pdf with
// its pages tiled one row of a sheet each) prints the sheets one to a page.
//
// Texts use the style "ZELVAR" whose font file is Arial ("arial.ttf", which holds the Arabic
// letters); a character beyond ASCII is written as DXF's \U+XXXX (a character beyond U+FFFF
// as its two UTF-16 halves, as AutoCAD holds it) under $DWGCODEPAGE ANSI_1256. The backslash,
// "%" and "^" and the control characters are written the same way, so that no text the user
// typed is read as a control code ("%%u", "\U+0041", "^J"). Coordinates are rounded to
// 0.1 mm and every figure is written with "." whatever the locale; $HANDSEED stands above
// every handle, and $EXTMIN / $EXTMAX hold the model's extent.

#include <string>

#include "drawing/drawing_set.h"

namespace zelvar::drawing {

// The whole DXF text of `set`, lines ending in "\n". An empty set still gives a complete
// file with its layers, its model space and no sheet. Never throws but for a lack of memory.
std::string DxfText(const DrawingSet& set);

// A text as a DXF 2000 string (above): "J1" -> "J1" ; "س" -> "\U+0633" ;
// "%%u" -> "\U+0025\U+0025u" ; a byte that is not UTF-8 -> "\U+FFFD".
std::string DxfString(const std::string& text);

// The checked save of DxfText(set) at `target` (project/user_file.h: SaveUserFile): empty
// when saved, otherwise one Persian sentence that names the file and says why.
std::string SaveDxf(const std::string& target, const DrawingSet& set);

}  // namespace zelvar::drawing
