#pragma once

// A bar's mark and label, placed where nothing else is drawn: the mark in its circle, the
// label beside it, and a leader from the bar that stops short of the label's box. A label
// never stands over another text, a line or a bar, and its leader crosses no text.

#include <string>
#include <vector>

#include "drawing/drawing.h"

namespace zelvar::drawing {

// A bar to mark: "A" and "2T12 + 1T8" for the bottom bars, pointed at from one of `bars`
// (points on the bar, the most wanted first). The mark's circle stands best at the first of
// `at`; where something is drawn there, it slides by `slide` at a time, to either side, up to
// `slides` times each way, from each of `at` (other rows) in turn: one slide from every row
// before two from any.
struct LabelRequest {
  std::vector<Point> bars;
  std::vector<Point> at;
  Point slide;
  int slides = 0;
  std::string mark;
  std::string text;
  double height = 0;  // of the letters, mm
};

// The box of a mark in its circle of radius `height` centred at `centre`, with its label
// beside it to the right: what nothing else may stand in.
Bounds LabelBox(Point centre, const std::string& text, double height);

// Draws the mark, its label and its leader into `d`, at the first place (nearest `at` first,
// trying every bar point at each place) where the box is clear of every text, line, bar and
// label drawn so far and the leader crosses no text, mark or other leader and runs along no
// line; where none is clear, at the
// place with the fewest of those in its way. The leader ends half a letter's height short of
// the box, on the side it comes from.
void PlaceLabel(Drawing& d, const LabelRequest& request);

}  // namespace zelvar::drawing
