#pragma once

// A drawing as geometry only: lines, polylines, arcs, circles, texts and dimensions, each on a
// named layer, in millimetres with y upwards. It knows nothing of files or screens: the DXF
// writer and the page painter both render the same drawing, so a bar can never stand in one
// place on paper and in another in the CAD file.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvar::drawing {

// What a thing drawn is, which is also the layer it goes on in a CAD file.
enum class Layer {
  kConcrete,    // the rib, the topping slab, the blocks, the supports
  kBars,        // the bottom bars A, the top bar C, the end bars E
  kLattice,     // the zigzag web bar B
  kDimensions,  // dimension lines, their ticks and figures
  kTexts,       // marks and labels
  kTitle,       // the title block and the frame of the types' table
};

// Every layer, in the order above.
std::span<const Layer> Layers();

// The layer's name in a CAD file: "CONCRETE", "BARS", "LATTICE", "DIMENSIONS", "TEXTS",
// "TITLE".
std::string_view LayerName(Layer layer);

struct Point {
  double x = 0;  // mm
  double y = 0;  // mm
  bool operator==(const Point&) const = default;
};

// The lower left and the upper right corner of what is drawn, or of a text's box; both 0 for an
// empty drawing.
struct Bounds {
  Point low, high;
  double Width() const { return high.x - low.x; }
  double Height() const { return high.y - low.y; }
};

struct Line {
  Layer layer;
  Point from, to;
};

struct Polyline {
  Layer layer;
  std::vector<Point> points;
  bool closed = false;
};

// Counter-clockwise from `from_degrees` to `to_degrees`, 0 along +x.
struct Arc {
  Layer layer;
  Point centre;
  double radius = 0;
  double from_degrees = 0, to_degrees = 0;
};

struct Circle {
  Layer layer;
  Point centre;
  double radius = 0;
};

enum class Anchor { kLeft, kCentre, kRight };

// A line of text whose baseline starts (kLeft), is centred (kCentre) or ends (kRight) at `at`.
// Texts are written in Latin letters and figures; a text the user typed (a project's name)
// is kept as typed, in UTF-8.
struct Text {
  Layer layer;
  Point at;
  double height = 0;  // mm, of a capital letter
  std::string text;
  Anchor anchor = Anchor::kLeft;
};

// Filled shapes: the outlines of a text's letters as a shaping engine joins them, for the
// readers that do not join Arabic letters themselves. Each letter is a shape of closed rings
// filled by the even-odd rule (the hole of a letter is a ring inside another); the letters
// are filled each on its own, so that where two joined letters overlap no hole opens.
using Ring = std::vector<Point>;
using Shape = std::vector<Ring>;
struct Fill {
  Layer layer;
  std::vector<Shape> shapes;
  std::string text;  // the text it shows, as typed
};

// The box a text's letters take: as wide as kLetterWidth x height for each character, from
// its baseline to a capital's height; a renderer whose letters would run wider narrows them
// to the box, so that what is placed clear of a text stays clear of it on paper and in CAD.
//   "2T12 + 1T8" at 10 mm, kLeft at (0, 0) -> (0, 0) .. (90, 10)
inline constexpr double kLetterWidth = 0.9;
Bounds TextBox(const Text& text);

// Whether the segment from `a` to `b` passes through the inside of `box` (touching its edge
// is not passing through).
bool CrossesBox(Point a, Point b, const Bounds& box);

// Whether two boxes share any inside.
bool Overlap(const Bounds& a, const Bounds& b);

// A linear dimension between two points, measured along x (kHorizontal) or y (kVertical),
// with its dimension line at `line_at` (a y for a horizontal one, an x for a vertical one),
// or an aligned one (kAligned) measured along the line from `from` to `to`, its dimension line
// parallel to it `line_at` away (to the left of from -> to where positive); and its figure as
// text. The figure is the run's own text ("116 cm"), never worked out
// from the geometry: the geometry is drawn from the same figure, and a test holds the two
// together.
enum class Direction { kHorizontal, kVertical, kAligned };
struct Dimension {
  Layer layer;
  Point from, to;
  Direction direction = Direction::kHorizontal;
  double line_at = 0;
  std::string text;
  double text_height = 0;
  // Drawn at 1:scale (a view as a sheet prints it): it stands for scale x what it measures.
  double scale = 1;

  // The distance measured: |to.x - from.x|, |to.y - from.y|, or from `from` to `to`.
  double Measured() const;
};

// How a dimension is drawn, the same by every renderer: its extension lines from each point
// to just past the dimension line, the dimension line itself running a little past both, and
// an oblique tick at each end, as structural drawings mark them; then its figure, centred
// over a horizontal line, or beside a vertical or an inclined one on its outer side, upright.
std::vector<Line> DimensionLines(const Dimension& dimension);
Text DimensionText(const Dimension& dimension);

struct Drawing {
  std::vector<Line> lines;
  std::vector<Polyline> polylines;
  std::vector<Arc> arcs;
  std::vector<Circle> circles;
  std::vector<Text> texts;
  std::vector<Dimension> dimensions;
  std::vector<Fill> fills;

  bool empty() const;

  // A rectangle as a closed polyline, corners `low` and `high`.
  void AddRectangle(Layer layer, Point low, Point high);

  // Everything of `other`, moved by `offset`.
  void Append(const Drawing& other, Point offset);
  // Everything of `other` drawn at 1:`scale` and then moved by `offset`: every length and
  // every letter 1 / scale as large, and each dimension saying it stands for `scale` times
  // what it measures.   a 4400 mm line at 1:25 -> 176 mm
  void AppendAtScale(const Drawing& other, double scale, Point offset);

  // The extent of every point of every item (a circle's and an arc's full circle; a text's
  // box; a dimension's lines and its figure as a text).
  Bounds Extent() const;
};

// The scale at which a view of `extent` (mm) is printed into a room of `width` x `height` mm
// of paper: the denominator of the largest of the drawing office's scales 1:1, 1:2, 1:5,
// 1:10, 1:20, 1:25, 1:50, 1:75, 1:100, 1:200, 1:500, 1:1000 at which it fits, and beyond those
// the whole number that fits. A view with no extent, or no room, is drawn at 1:1.
//   a 900 x 400 mm section into 180 x 100 mm -> 5 ; a 6500 mm elevation into 180 mm -> 50
int FittingScale(const Bounds& extent, double width, double height);

}  // namespace zelvar::drawing
