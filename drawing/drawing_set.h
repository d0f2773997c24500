#pragma once

// A drawing set as a CAD file holds it: the joist types as blocks, one insert of each in
// model space, and sheets of paper that show the details through viewports at a drawing
// office's scale beside the tables, the notes and a title block. Geometry only, in
// millimetres with y upwards: the DXF writer turns it into a file.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "drawing/drawing.h"

namespace zelvar::drawing {

// A text the block carries as an attribute, so a drafter's schedule extraction and a
// reader's search find it: the joist type's mark under the tag "MARK".
struct BlockAttribute {
  std::string tag;  // "MARK": capital Latin letters
  Text text;        // its place, height and the value every insert starts with
};

// A joist type's detail as one object: a drafter copies it into a plan whole.
struct Block {
  std::string name;  // BlockName(mark)
  Drawing drawing;   // in the block's own coordinates, its base point at (0, 0)
  std::vector<BlockAttribute> attributes;
};

// A block placed in model space, its base point at `at`.
struct Insert {
  std::size_t block = 0;  // into DrawingSet::blocks
  Point at;
};

// A window on a sheet onto model space: `width` x `height` mm of paper centred at `centre`,
// showing the model around `looks_at` at 1:`scale`.
struct Viewport {
  Point centre;  // on the sheet, mm of paper
  double width = 0, height = 0;
  Point looks_at;  // in model space, mm
  int scale = 1;
};

// One sheet of paper (a paper-space layout): what is drawn on it in mm of paper, with its
// lower left corner at (0, 0), and its viewports.
struct Sheet {
  std::string name;  // the layout's tab: "Sheet 1"
  double width = 420, height = 297;
  Drawing paper;
  std::vector<Viewport> viewports;
  // What its viewports show, drawn at their scales in mm of paper where they stand on the
  // sheet: the sheet as it prints, for the readers that have no paper space.
  Drawing views;
};

struct DrawingSet {
  std::vector<Block> blocks;
  std::vector<Insert> inserts;
  Drawing model;  // drawn in model space besides the inserts
  std::vector<Sheet> sheets;
};

// A block's name made of a mark, in the letters every CAD program accepts in a name: capital
// Latin letters and figures stay as they are, and every other character (a small letter too,
// since a CAD program does not tell "j1" from "J1") becomes "_", its code in hexadecimal and
// "_", so two marks never give one name.
//   "J1" -> "JOIST_J1" ; "J-1" -> "JOIST_J_2D_1" ; "j1" -> "JOIST__6A_1" ; "ت1" -> "JOIST__62A_1"
std::string BlockName(const std::string& mark);

// Whether `text` holds a letter of the Arabic script (Persian), which a reader shows right
// only if it joins the letters and lays them right to left.
//   "J1" -> false ; "سقف" -> true ; "J1 تير" -> true
bool NeedsShaping(const std::string& text);

// The outlines of a text's letters as a shaping engine lays them out, at the text's place and
// height in the drawing's millimetres: a Shape for each letter (Fill). Empty when there is
// nothing to draw.
using TextOutliner = std::function<std::vector<Shape>(const Text& text)>;

// Every text of model space and of the sheets that NeedsShaping, replaced by the Fill of its
// outlines (a text whose outlines are empty stays a text). The blocks' texts and attributes
// stay texts: a drafter's extraction reads them.
void OutlineTexts(DrawingSet& set, const TextOutliner& outline);

// Model space also holds each sheet as it prints (its paper and its views), in mm of paper,
// side by side in one row from the left, for the readers that have no paper space: a printer
// that tiles the row into pages of a sheet's size prints one sheet a page. The row stands
// above everything else of model space (and above a sheet's paper at (0, 0), where such a
// reader puts the paper space), its lower left corner on the first whole metre at least
// kSheetsClearance above both.
//   the sample floor, its blocks below y = 0 and its sheets 297 mm high -> (0, 1000) ;
//   a model up to y = 4321 -> (0, 5000) ; one up to y = 4600 -> (0, 6000)
inline constexpr double kSheetsClearance = 500;  // mm
Point SheetsInModel(const DrawingSet& set);

// The extent of everything in model space: every insert's block moved to its place, the
// model drawing, and the sheets as they print (SheetsInModel). Both corners 0 for an empty
// model.
Bounds ModelExtent(const DrawingSet& set);

}  // namespace zelvar::drawing
