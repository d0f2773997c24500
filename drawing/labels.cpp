#include "drawing/labels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelvar::drawing {
namespace {

Bounds Grown(Bounds box, double by) {
  box.low = {box.low.x - by, box.low.y - by};
  box.high = {box.high.x + by, box.high.y + by};
  return box;
}

Bounds RoundBox(Point centre, double radius) {
  return {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
}

// Whether two segments cross, each through the other's inside (sharing an end is not).
bool Cross(Point a, Point b, Point c, Point d) {
  const auto side = [](Point p, Point q, Point r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Whether two segments lie on one line and share a length of it: a leader along an
// extension line reads as neither.
bool RunAlong(Point a, Point b, Point c, Point d) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return false;
  const double off_c = ((c.x - a.x) * dy - (c.y - a.y) * dx) / length;
  const double off_d = ((d.x - a.x) * dy - (d.y - a.y) * dx) / length;
  const double near = length * 1e-3;
  if (std::abs(off_c) > near || std::abs(off_d) > near) return false;
  const double tc = ((c.x - a.x) * dx + (c.y - a.y) * dy) / (length * length);
  const double td = ((d.x - a.x) * dx + (d.y - a.y) * dy) / (length * length);
  return std::max(std::min(tc, td), 0.0) < std::min(std::max(tc, td), 1.0) - 1e-6;
}

// What is drawn so far, as a label sees it: the boxes of texts and marks, which neither a
// label nor a leader may enter; the boxes of bars and other rounds, which a label may not
// enter; every straight line, which may not run through a label; and the leaders, which
// another leader may not cross.
struct Obstacles {
  std::vector<Bounds> texts;
  std::vector<Bounds> rounds;
  std::vector<Line> lines;
  std::vector<Line> leaders;

  explicit Obstacles(const Drawing& d) {
    for (const Text& text : d.texts) texts.push_back(TextBox(text));
    for (const Dimension& dimension : d.dimensions) {
      texts.push_back(TextBox(DimensionText(dimension)));
      for (const Line& line : DimensionLines(dimension)) lines.push_back(line);
    }
    for (const Circle& circle : d.circles) {
      (circle.layer == Layer::kTexts ? texts : rounds)
          .push_back(RoundBox(circle.centre, circle.radius));
    }
    for (const Arc& arc : d.arcs) rounds.push_back(RoundBox(arc.centre, arc.radius));
    for (const Line& line : d.lines) {
      (line.layer == Layer::kTexts ? leaders : lines).push_back(line);
    }
    for (const Polyline& polyline : d.polylines) {
      const std::size_t n = polyline.points.size();
      for (std::size_t i = 0; i + 1 < n + (polyline.closed ? 1 : 0); ++i) {
        lines.push_back({polyline.layer, polyline.points[i], polyline.points[(i + 1) % n]});
      }
    }
  }

  // How many things stand in the way of a label in `box` with its leader from `from` to `to`.
  int InTheWay(const Bounds& box, Point from, Point to, double clearance) const {
    const Bounds clear = Grown(box, clearance);
    int count = 0;
    for (const Bounds& text : texts) {
      count += Overlap(clear, text);
      count += CrossesBox(from, to, text);
    }
    for (const Bounds& round : rounds) count += Overlap(clear, round);
    for (const Line& line : lines) {
      count += CrossesBox(line.from, line.to, clear);
      count += RunAlong(from, to, line.from, line.to);
    }
    for (const Line& leader : leaders) {
      count += CrossesBox(leader.from, leader.to, clear);
      count += Cross(from, to, leader.from, leader.to);
    }
    return count;
  }
};

}  // namespace

Bounds LabelBox(Point centre, const std::string& text, double height) {
  const double width = TextBox({Layer::kTexts, {}, height, text}).Width();
  return {{centre.x - height, centre.y - height},
          {centre.x + 2 * height + width, centre.y + height}};
}

void PlaceLabel(Drawing& d, const LabelRequest& request) {
  const double h = request.height;
  const Obstacles obstacles(d);
  if (request.bars.empty() || request.at.empty()) return;
  Point best_centre = request.at.front(), best_from, best_to;
  int fewest = std::numeric_limits<int>::max();
  const int rows = static_cast<int>(request.at.size());
  const int steps = (2 * std::max(0, request.slides) + 1) * rows;
  for (int step = 0; step < steps && fewest > 0; ++step) {
    // Slides 0, +1, -1, +2, -2, ... from each row's place in turn, the nearest first.
    const Point at = request.at[static_cast<std::size_t>(step % rows)];
    const int slide = step / rows;
    const int k = slide % 2 == 1 ? (slide + 1) / 2 : -slide / 2;
    const Point centre{at.x + k * request.slide.x, at.y + k * request.slide.y};
    const Bounds box = LabelBox(centre, request.text, h);
    const Bounds short_of = Grown(box, h / 2);
    for (const Point& bar : request.bars) {
      const Point end{std::clamp(bar.x, short_of.low.x, short_of.high.x),
                      std::clamp(bar.y, short_of.low.y, short_of.high.y)};
      const int in_the_way = obstacles.InTheWay(box, bar, end, h / 3);
      if (in_the_way < fewest) {
        fewest = in_the_way;
        best_centre = centre;
        best_from = bar;
        best_to = end;
        if (fewest == 0) break;
      }
    }
  }
  d.lines.push_back({Layer::kTexts, best_from, best_to});
  d.circles.push_back({Layer::kTexts, best_centre, h});
  d.texts.push_back(
      {Layer::kTexts, {best_centre.x, best_centre.y - h / 2}, h, request.mark, Anchor::kCentre});
  d.texts.push_back({Layer::kTexts,
                     {best_centre.x + 2 * h, best_centre.y - h / 2},
                     h,
                     request.text,
                     Anchor::kLeft});
}

}  // namespace zelvar::drawing
