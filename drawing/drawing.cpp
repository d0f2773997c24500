/*
 * Works out the geometry that renderers and layout share: how a dimension breaks down into lines
 * and a figure, what box a text takes, whether things collide, and how far a drawing reaches.
 * Extent measures dimensions through DimensionLines and DimensionText, and texts through TextBox,
 * so it covers what those functions place. FittingScale turns such an extent into a scale
 * denominator of the kind AppendAtScale takes, which copies one drawing into another at that
 * scale.
 */
#include "drawing/drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zelvar::drawing {
namespace {

// Layers() hands out a span over this array, which stays valid because the array has static
// storage. A new layer needs an entry here and a case in LayerName.
constexpr std::array kLayers = {Layer::kConcrete,   Layer::kBars,  Layer::kLattice,
                                Layer::kDimensions, Layer::kTexts, Layer::kTitle};

// The characters of a UTF-8 text: every byte that does not continue a character.
double Characters(const std::string& text) {
  return static_cast<double>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The smallest box round the points taken so far. The first point sets both corners; without
// `empty_` the box would start at (0, 0) and wrongly take in the origin. With no point taken, both
// corners stay 0.
class Reach {
 public:
  void Take(Point p) {
    if (empty_) {
      bounds_ = {p, p};
      empty_ = false;
      return;
    }
    bounds_.low = {std::min(bounds_.low.x, p.x), std::min(bounds_.low.y, p.y)};
    bounds_.high = {std::max(bounds_.high.x, p.x), std::max(bounds_.high.y, p.y)};
  }
  void TakeRound(Point centre, double radius) {
    Take({centre.x - radius, centre.y - radius});
    Take({centre.x + radius, centre.y + radius});
  }
  Bounds bounds() const { return bounds_; }

 private:
  Bounds bounds_;
  bool empty_ = true;
};

}  // namespace

std::span<const Layer> Layers() { return kLayers; }

std::string_view LayerName(Layer layer) {
  switch (layer) {
    case Layer::kConcrete:
      return "CONCRETE";
    case Layer::kBars:
      return "BARS";
    case Layer::kLattice:
      return "LATTICE";
    case Layer::kDimensions:
      return "DIMENSIONS";
    case Layer::kTexts:
      return "TEXTS";
    case Layer::kTitle:
      return "TITLE";
  }
  // Reached only by a value outside the enum; "0" is the layer every DXF drawing has.
  return "0";
}

// The distance as it stands in the drawing, with `scale` left out: a line of 176 mm at 1:25 gives
// 176, and stands for 176 x 25 = 4400.
double Dimension::Measured() const {
  switch (direction) {
    case Direction::kHorizontal:
      return std::abs(to.x - from.x);
    case Direction::kVertical:
      return std::abs(to.y - from.y);
    case Direction::kAligned:
      return std::hypot(to.x - from.x, to.y - from.y);
  }
  return 0;
}

namespace {

// Along an aligned dimension from `from` to `to`, and square to it on its left.
struct Axes {
  Point along, across;
};
Axes AxesOf(const Dimension& d) {
  const double length = d.Measured();
  // Two points in the same place give no direction, so the x axis stands in and the division below
  // is never by zero. Written as a negation, the test catches NaN too.
  if (!(length > 0)) return {{1, 0}, {0, 1}};
  const Point along{(d.to.x - d.from.x) / length, (d.to.y - d.from.y) / length};
  return {along, {-along.y, along.x}};
}
Point Step(Point p, Point direction, double by) {
  return {p.x + direction.x * by, p.y + direction.y * by};
}

}  // namespace

std::vector<Line> DimensionLines(const Dimension& d) {
  const double h = d.text_height;
  const Layer layer = d.layer;
  std::vector<Line> lines;
  if (d.direction == Direction::kAligned) {
    const auto [along, across] = AxesOf(d);
    // The side the line lies on, as a sign, so that gaps and overruns point outwards. With line_at
    // -20 and h 4 the extension lines run from -2 to -22 across.
    const double toward = d.line_at >= 0 ? 1 : -1;
    const Point a = Step(d.from, across, d.line_at), b = Step(d.to, across, d.line_at);
    for (const Point& p : {d.from, d.to}) {
      lines.push_back(
          {layer, Step(p, across, toward * h / 2), Step(p, across, d.line_at + toward * h / 2)});
    }
    lines.push_back({layer, Step(a, along, -h / 2), Step(b, along, h / 2)});
    // Half the sum of the two unit axes, so a step of h moves h / 2 along and h / 2 across: the
    // same oblique tick as in the other two directions, turned with the line.
    const Point tick{(along.x + across.x) / 2, (along.y + across.y) / 2};
    for (const Point& p : {a, b}) lines.push_back({layer, Step(p, tick, -h), Step(p, tick, h)});
  } else if (d.direction == Direction::kHorizontal) {
    const double low = std::min(d.from.x, d.to.x), high = std::max(d.from.x, d.to.x);
    for (const Point& p : {d.from, d.to}) {
      // Chosen for each point on its own, since the two may lie at different heights, even on
      // either side of the line. For a point at y 0 with line_at 10 and h 2, the extension line
      // runs from 1 to 11.
      const double toward = d.line_at >= p.y ? 1 : -1;
      lines.push_back({layer, {p.x, p.y + toward * h / 2}, {p.x, d.line_at + toward * h / 2}});
    }
    lines.push_back({layer, {low - h / 2, d.line_at}, {high + h / 2, d.line_at}});
    for (const double x : {low, high}) {
      lines.push_back({layer, {x - h / 2, d.line_at - h / 2}, {x + h / 2, d.line_at + h / 2}});
    }
  } else {
    const double low = std::min(d.from.y, d.to.y), high = std::max(d.from.y, d.to.y);
    for (const Point& p : {d.from, d.to}) {
      const double toward = d.line_at >= p.x ? 1 : -1;
      lines.push_back({layer, {p.x + toward * h / 2, p.y}, {d.line_at + toward * h / 2, p.y}});
    }
    lines.push_back({layer, {d.line_at, low - h / 2}, {d.line_at, high + h / 2}});
    for (const double y : {low, high}) {
      lines.push_back({layer, {d.line_at - h / 2, y - h / 2}, {d.line_at + h / 2, y + h / 2}});
    }
  }
  return lines;
}

Text DimensionText(const Dimension& d) {
  const double h = d.text_height;
  if (d.direction == Direction::kAligned) {
    // Upright, beside the middle of the line on its outer side.
    const auto [along, across] = AxesOf(d);
    const double toward = d.line_at >= 0 ? 1 : -1;
    // A full text height beyond the line, on its outer side; this is where the middle of the
    // letters goes, so the baseline returned below is h / 2 lower.
    const Point middle =
        Step({(d.from.x + d.to.x) / 2, (d.from.y + d.to.y) / 2}, across, d.line_at + toward * h);
    const double side = across.x * toward;
    // The text grows away from the line: where the outer side points left it ends at the point,
    // where right it starts there, and where nearly straight up or down it is centred. A dimension
    // running straight up with a positive line_at has across (-1, 0), so side is -1 and the text
    // is anchored right.
    const Anchor anchor = side < -0.3  ? Anchor::kRight
                          : side > 0.3 ? Anchor::kLeft
                                       : Anchor::kCentre;
    return {d.layer, {middle.x, middle.y - h / 2}, h, d.text, anchor};
  }
  if (d.direction == Direction::kHorizontal) {
    return {d.layer, {(d.from.x + d.to.x) / 2, d.line_at + h / 3}, h, d.text, Anchor::kCentre};
  }
  // Beside the line, on the side away from what is measured.
  const bool outside_left = d.line_at < d.from.x;
  return {d.layer,
          {outside_left ? d.line_at - h / 2 : d.line_at + h / 2, (d.from.y + d.to.y) / 2 - h / 2},
          h,
          d.text,
          outside_left ? Anchor::kRight : Anchor::kLeft};
}

Bounds TextBox(const Text& text) {
  const double width = kLetterWidth * text.height * Characters(text.text);
  const double left = text.anchor == Anchor::kLeft     ? text.at.x
                      : text.anchor == Anchor::kCentre ? text.at.x - width / 2
                                                       : text.at.x - width;
  return {{left, text.at.y}, {left + width, text.at.y + text.height}};
}

bool CrossesBox(Point a, Point b, const Bounds& box) {
  // The part of the segment inside the box's slab on each axis (Liang and Barsky); it passes
  // through the inside when some length of it stays strictly within both.
  double enter = 0, leave = 1;
  const auto clip = [&](double from, double change, double low, double high) {
    // A segment square to this axis never enters or leaves the slab, so it is either strictly
    // inside or misses the box; this also avoids dividing by zero.
    if (change == 0) return from > low && from < high;
    double t0 = (low - from) / change, t1 = (high - from) / change;
    // A segment running towards lower values meets the high edge first.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    return true;
  };
  if (!clip(a.x, b.x - a.x, box.low.x, box.high.x)) return false;
  if (!clip(a.y, b.y - a.y, box.low.y, box.high.y)) return false;
  // From (-5, 5) to (15, 5) through a box from (0, 0) to (10, 10), x leaves 0.25 to 0.75 and y
  // takes nothing away, so 0.5 remains and it crosses. Touching a corner leaves nothing, and the
  // small margin absorbs rounding.
  return leave - enter > 1e-9;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  // Strict comparisons, so boxes that merely share an edge do not overlap.
  return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

// A new kind of item has to be added here, in AppendAtScale and in Extent, or it would be missed
// by them.
bool Drawing::empty() const {
  return lines.empty() && polylines.empty() && arcs.empty() && circles.empty() && texts.empty() &&
         dimensions.empty() && fills.empty();
}

void Drawing::AddRectangle(Layer layer, Point low, Point high) {
  polylines.push_back({layer, {low, {high.x, low.y}, high, {low.x, high.y}}, true});
}

void Drawing::Append(const Drawing& other, Point offset) { AppendAtScale(other, 1, offset); }

// `other` must be a different drawing, since the loops add to this one's lists while walking the
// other's, and `scale` must not be 0. The loops copy each item, so `other` is left as it was. The
// offset is added after scaling, so it is in this drawing's millimetres.
void Drawing::AppendAtScale(const Drawing& other, double scale, Point offset) {
  const double f = 1 / scale;
  const auto place = [&](Point p) { return Point{p.x * f + offset.x, p.y * f + offset.y}; };
  for (Line line : other.lines) {
    line.from = place(line.from);
    line.to = place(line.to);
    lines.push_back(line);
  }
  for (Polyline polyline : other.polylines) {
    for (Point& p : polyline.points) p = place(p);
    polylines.push_back(std::move(polyline));
  }
  for (Arc arc : other.arcs) {
    arc.centre = place(arc.centre);
    arc.radius *= f;
    arcs.push_back(arc);
  }
  for (Circle circle : other.circles) {
    circle.centre = place(circle.centre);
    circle.radius *= f;
    circles.push_back(circle);
  }
  for (Text text : other.texts) {
    text.at = place(text.at);
    text.height *= f;
    texts.push_back(std::move(text));
  }
  for (Dimension dimension : other.dimensions) {
    dimension.from = place(dimension.from);
    dimension.to = place(dimension.to);
    // An aligned dimension's line stands off its points; the others' at a y or an x.
    dimension.line_at =
        dimension.line_at * f + (dimension.direction == Direction::kAligned      ? 0
                                 : dimension.direction == Direction::kHorizontal ? offset.y
                                                                                 : offset.x);
    dimension.text_height *= f;
    // Multiplied, not set, so that nested views add up: a 1:5 view placed at 1:10 stands for 50
    // times what it measures. Measured() shrinks by the same factor, so their product is
    // unchanged.
    dimension.scale *= scale;
    dimensions.push_back(std::move(dimension));
  }
  for (Fill fill : other.fills) {
    for (Shape& shape : fill.shapes) {
      for (Ring& ring : shape) {
        for (Point& p : ring) p = place(p);
      }
    }
    fills.push_back(std::move(fill));
  }
}

int FittingScale(const Bounds& extent, double width, double height) {
  if (!(width > 0) || !(height > 0)) return 1;
  // The tighter of the two directions decides. 1300 x 200 mm into 100 x 100 mm needs 13, which the
  // list below rounds up to 20.
  const double least = std::max(extent.Width() / width, extent.Height() / height);
  // What already fits is not enlarged.
  if (!(least > 1)) return 1;
  for (const int scale : {1, 2, 5, 10, 20, 25, 50, 75, 100, 200, 500, 1000}) {
    if (least <= scale) return scale;
  }
  // The limit keeps the conversion within the range of int.
  return least < 1e9 ? static_cast<int>(std::ceil(least)) : 1000000000;
}

Bounds Drawing::Extent() const {
  Reach extent;
  for (const Line& line : lines) {
    extent.Take(line.from);
    extent.Take(line.to);
  }
  for (const Polyline& polyline : polylines) {
    for (const Point& p : polyline.points) extent.Take(p);
  }
  // An arc counts as its full circle, so the extent may be larger than the part drawn.
  for (const Arc& arc : arcs) extent.TakeRound(arc.centre, arc.radius);
  for (const Circle& circle : circles) extent.TakeRound(circle.centre, circle.radius);
  const auto take_text = [&](const Text& text) {
    const Bounds box = TextBox(text);
    extent.Take(box.low);
    extent.Take(box.high);
  };
  for (const Text& text : texts) take_text(text);
  for (const Dimension& dimension : dimensions) {
    for (const Line& line : DimensionLines(dimension)) {
      extent.Take(line.from);
      extent.Take(line.to);
    }
    // The figure can reach past its own lines, so its box is taken as well.
    take_text(DimensionText(dimension));
  }
  for (const Fill& fill : fills) {
    for (const Shape& shape : fill.shapes) {
      for (const Ring& ring : shape) {
        for (const Point& p : ring) extent.Take(p);
      }
    }
  }
  return extent.bounds();
}

}  // namespace zelvar::drawing
