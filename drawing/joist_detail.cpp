#include "drawing/joist_detail.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "calc/design_factors.h"
#include "calc/figure_text.h"
#include "calc/shown_bars.h"
#include "calc/version.h"
#include "drawing/labels.h"

namespace zelvar::drawing {
namespace {

using namespace zelvar::factors;

constexpr double kMmPerCmLength = 10;
constexpr double kMmPerMetre = 1000;

// Text heights: the title's are read from a span away; the section's and the elevation's are
// the caller's.
constexpr double kTitleText = 25;
constexpr double kHeadingText = 40;

// A design may show more reinforcing bars than a rib holds (its bar choice then fails); the
// section draws kMostPlacedBars at the most, while the arrangement names them all. The zigzag
// is drawn over a span of at most 1000 m: no joist is longer, and a drawing must stay small.
constexpr double kMostZigzagNodes = 10000;

struct Section {
  double web = kWebWidth * kMmPerCmLength;
  double cover = kCover * kMmPerCmLength;
  double block = 0, slab = 0, depth = 0, spacing = 0;
  double main_radius = 0, main_y = 0, main_x = 0;  // the right main bar; the left at -main_x
  double joist = 0;                                // mm: the joist's length, span and bearings
  double top_radius = 0, top_y = 0;                // bar C
  // False where no pair of the lists suits: no table prints bottom bars, so none is drawn
  // (the lattice keeps their places).
  bool bottom_shown = true;
  std::vector<Circle> reinforcing;
};

// A run completes on any finite figures, a slab of 1E+19 cm among them; a joist beyond a
// kilometre in any direction is no joist to draw to scale, and its figures would reach the
// page and the DXF as numbers neither a PDF reader nor a CAD program takes.
constexpr double kLargestDrawnMm = 1e6;

Section SectionOf(const DesignRecord& record, const ShownBars& bars, float bearing) {
  Section s;
  s.block = record.hb * kMmPerCmLength;
  s.slab = record.t * kMmPerCmLength;
  s.depth = s.block + s.slab;
  s.spacing = record.s * kMmPerCmLength;
  s.main_radius = record.d1 / 2.0;
  s.main_y = s.cover + s.main_radius;
  s.main_x = s.web / 2 - s.cover - s.main_radius;
  s.top_radius = record.xC / 2.0;
  s.top_y = s.main_y + record.hl * kMmPerCmLength;
  s.bottom_shown = bars.shown;
  s.joist = JoistLength(record.Le, bearing) * kMmPerCmLength;

  // Every bottom bar in the one row the design's d assumes, on the cover, evenly spaced
  // across the heel (PlaceInHeel); a row that does not fit is drawn as it would have to lie,
  // its bars overlapping, and its check fails. Beyond kMostPlacedBars reinforcing bars the
  // section shows that many.
  ShownBars drawn = bars;
  drawn.count = std::min(bars.count, kMostPlacedBars);
  const HeelPlacement heel = PlaceInHeel(drawn, 0);
  if (heel.centres.size() < 2) return s;
  s.main_x = heel.centres.back();
  const double r = record.d2 / 2.0;
  for (std::size_t i = 1; i + 1 < heel.centres.size(); ++i) {
    s.reinforcing.push_back({Layer::kBars, {heel.centres[i], s.cover + r}, r});
  }
  return s;
}

bool Drawable(const Section& s) {
  for (const double size : {s.block, s.slab, s.depth, s.spacing, s.joist, s.top_y}) {
    if (!(std::fabs(size) <= kLargestDrawnMm)) return false;
  }
  return true;
}

std::string Cm(std::string figure) { return figure + " cm"; }

// The T6 of the zigzag between two points, drawn as the bar's two edges.
void AddRod(Drawing& d, Point from, Point to, double diameter) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double nx = -dy / length * diameter / 2, ny = dx / length * diameter / 2;
  d.polylines.push_back({Layer::kLattice,
                         {{from.x + nx, from.y + ny},
                          {to.x + nx, to.y + ny},
                          {to.x - nx, to.y - ny},
                          {from.x - nx, from.y - ny}},
                         true});
}

struct Labels {
  std::string bottom;  // "2T12 + 1T8"
  std::string zigzag;  // "T6"
  std::string top;     // "T10"
  std::string end;     // "T10"
};

void DrawSection(Drawing& d, const Section& s, double h, const Labels& labels,
                 const JoistFields& fields, const NumberFormat& format, const DesignRecord& record,
                 const std::string& title, const std::string& doubled_title) {
  const double half = s.spacing / 2;
  // A doubled joist is two joists side by side in one rib, each with its web, lattice and
  // bars; the rib is twice as wide and the blocks keep to either side of it.
  const int joists = doubled_title.empty() ? 1 : kJoistsInDoubledRib;
  const double rib = s.web * joists / 2;
  const double web = s.web / 2;
  // The rib, the topping over the width of one rib, and the blocks on either side.
  for (int j = 0; j < joists; ++j) {
    const double centre = -rib + web + j * s.web;
    d.AddRectangle(Layer::kConcrete, {centre - web, 0}, {centre + web, s.block});
  }
  d.AddRectangle(Layer::kConcrete, {-half, s.block}, {half, s.depth});
  if (half > rib) {
    d.AddRectangle(Layer::kConcrete, {-half, 0}, {-rib, s.block});
    d.AddRectangle(Layer::kConcrete, {rib, 0}, {half, s.block});
  }

  // Each joist's lattice: bar C at its top, the zigzag down to each main bar. The labels
  // point at the joist on the right.
  const double shift = rib - web;
  const Point top{shift, s.top_y};
  const Point right{shift + s.main_x, s.main_y};
  for (int j = 0; j < joists; ++j) {
    const double centre = -rib + web + j * s.web;
    const Point joist_top{centre, s.top_y};
    AddRod(d, {centre - s.main_x, s.main_y}, joist_top, kZigzagDiameter);
    AddRod(d, {centre + s.main_x, s.main_y}, joist_top, kZigzagDiameter);
    if (s.bottom_shown) {
      d.circles.push_back({Layer::kBars, {centre - s.main_x, s.main_y}, s.main_radius});
      d.circles.push_back({Layer::kBars, {centre + s.main_x, s.main_y}, s.main_radius});
    }
    for (Circle bar : s.reinforcing) {
      bar.centre.x += centre;
      d.circles.push_back(bar);
    }
    d.circles.push_back({Layer::kBars, joist_top, s.top_radius});
  }

  // Figures: the block and the slab at the left, the lattice at the right, the web below.
  d.dimensions.push_back({Layer::kDimensions,
                          {-half, 0},
                          {-half, s.block},
                          Direction::kVertical,
                          -half - 4 * h,
                          Cm(FormatSingle(record.hb, format)),
                          h});
  d.dimensions.push_back({Layer::kDimensions,
                          {-half, s.block},
                          {-half, s.depth},
                          Direction::kVertical,
                          -half - 4 * h,
                          Cm(FormatSingle(record.t, format)),
                          h});
  d.dimensions.push_back(
      {Layer::kDimensions, right, top, Direction::kVertical, half + 4 * h, Cm(fields.Text19), h});
  d.dimensions.push_back({Layer::kDimensions,
                          {shift - web, 0},
                          {shift + web, 0},
                          Direction::kHorizontal,
                          -3 * h,
                          Cm(FormatDouble(kWebWidth, format)),
                          h});

  d.texts.push_back({Layer::kTexts, {0, -7 * h}, 1.5 * h, title, Anchor::kCentre});
  if (!doubled_title.empty()) {
    d.texts.push_back({Layer::kTexts, {0, -10 * h}, 1.5 * h, doubled_title, Anchor::kCentre});
  }

  // The marks in a column right of the section, each beside its bar's height, moved up or
  // down where a figure or another mark stands.
  const double x = half + 16 * h;
  const auto along = [](Point a, Point b, double f) {
    return Point{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
  };
  const Point zigzag_top{top.x + kZigzagDiameter / 2, top.y};
  const LabelRequest requests[] = {
      {{{shift + s.top_radius, s.top_y}},
       {{x, s.top_y + 3 * h}},
       {0, 1.5 * h},
       6,
       "C",
       labels.top,
       h},
      {{along(right, zigzag_top, 0.5), along(right, zigzag_top, 0.35),
        along(right, zigzag_top, 0.65)},
       {{x, (right.y + top.y) / 2 + h}},
       {0, 1.5 * h},
       6,
       "B",
       labels.zigzag,
       h},
      {{{right.x + s.main_radius, right.y}},
       {{x, s.main_y + h}},
       {0, 1.5 * h},
       6,
       "A",
       labels.bottom,
       h},
  };
  for (const LabelRequest& request : requests) PlaceLabel(d, request);
}

void DrawElevation(Drawing& d, const Section& s, double ex, double h, const Labels& labels,
                   const JoistFields& fields, const NumberFormat& format,
                   const DesignRecord& record, const std::string& title) {
  const double span = record.Le * kMmPerMetre;
  const double end = ex + span;
  d.AddRectangle(Layer::kConcrete, {ex, 0}, {end, s.depth});
  d.lines.push_back({Layer::kConcrete, {ex, s.block}, {end, s.block}});
  for (const double x : {ex, end}) {
    d.polylines.push_back(
        {Layer::kConcrete, {{x, 0}, {x - 2 * h, -3 * h}, {x + 2 * h, -3 * h}}, true});
  }

  // The joist rests on each support over the bearing: its bars run from end to end of its
  // length, span and bearings, as they are cut.
  const double bearing = (s.joist - span) / 2;
  const double from = ex - bearing, to = end + bearing;

  // The bottom bars, the top bar C, and the zigzag between them. The reinforcing bars lie in
  // the main bars' row over two thirds of the joist, centred on the span.
  if (s.bottom_shown) d.lines.push_back({Layer::kBars, {from, s.main_y}, {to, s.main_y}});
  if (!s.reinforcing.empty()) {
    const double mid = ex + span / 2;
    const double half = s.joist * kReinforcingFraction / 2;
    const double y = s.reinforcing.front().centre.y;
    d.lines.push_back({Layer::kBars, {mid - half, y}, {mid + half, y}});
    d.dimensions.push_back({Layer::kDimensions,
                            {mid - half, y},
                            {mid + half, y},
                            Direction::kHorizontal,
                            -10.5 * h,
                            Cm(FormatFigure(2 * half / kMmPerCmLength, format)),
                            h});
  }
  d.lines.push_back({Layer::kBars, {from, s.top_y}, {to, s.top_y}});
  Polyline zigzag{Layer::kLattice, {}, false};
  const int nodes =
      static_cast<int>(std::min(std::floor(s.joist / (kZigzagPitch / 2)), kMostZigzagNodes));
  for (int i = 0; i <= nodes; ++i) {
    zigzag.points.push_back({from + i * kZigzagPitch / 2, i % 2 == 0 ? s.main_y : s.top_y});
  }
  d.polylines.push_back(zigzag);

  // Bar E over each support: on bar C, Text15 along the joist, its leg bent down at the
  // joist's end inside the cover.
  const double bar_e = record.lE * kMmPerCmLength;
  const double leg = kBarELeg * kMmPerCmLength;
  const double e_y = s.top_y + s.top_radius + record.xE / 2;
  const double left_leg = from + s.cover, right_leg = to - s.cover;
  d.polylines.push_back(
      {Layer::kBars, {{left_leg + bar_e, e_y}, {left_leg, e_y}, {left_leg, e_y - leg}}, false});
  d.polylines.push_back(
      {Layer::kBars, {{right_leg - bar_e, e_y}, {right_leg, e_y}, {right_leg, e_y - leg}}, false});

  // Figures: the span below, bar E and its leg above and beside.
  d.dimensions.push_back({Layer::kDimensions,
                          {ex, 0},
                          {end, 0},
                          Direction::kHorizontal,
                          -8 * h,
                          "Le = " + FormatSingle(record.Le, format) + " m",
                          h});
  d.dimensions.push_back({Layer::kDimensions,
                          {from, 0},
                          {to, 0},
                          Direction::kHorizontal,
                          -14 * h,
                          "L = " + Cm(FormatFigure(s.joist / kMmPerCmLength, format)),
                          h});
  const double e_line = s.depth + 2 * h;
  d.dimensions.push_back({Layer::kDimensions,
                          {left_leg, e_y},
                          {left_leg + bar_e, e_y},
                          Direction::kHorizontal,
                          e_line,
                          fields.Text15,
                          h});
  d.dimensions.push_back({Layer::kDimensions,
                          {right_leg - bar_e, e_y},
                          {right_leg, e_y},
                          Direction::kHorizontal,
                          e_line,
                          fields.Text15,
                          h});
  d.dimensions.push_back({Layer::kDimensions,
                          {left_leg, e_y - leg},
                          {left_leg, e_y},
                          Direction::kVertical,
                          from - 2 * h,
                          Cm(fields.Text16),
                          h});

  // The zigzag's pitch, over two of its nodes three quarters along the span, clear of the
  // marks.
  const int pitch_node = nodes * 3 / 8 * 2;
  if (pitch_node + 2 <= nodes) {
    const double node = from + pitch_node * kZigzagPitch / 2;
    d.dimensions.push_back({Layer::kDimensions,
                            {node, s.main_y},
                            {node + kZigzagPitch, s.main_y},
                            Direction::kHorizontal,
                            -4 * h,
                            Cm(FormatDouble(kZigzagPitch / kMmPerCmLength, format)),
                            h});
    // The leg that rises after it, along the bar: the length each rise and fall of the
    // zigzag's cut length takes.
    if (pitch_node + 3 <= nodes) {
      const double foot = node + kZigzagPitch;
      d.dimensions.push_back({Layer::kDimensions,
                              {foot, s.main_y},
                              {foot + kZigzagPitch / 2, s.top_y},
                              Direction::kAligned,
                              -2 * h,
                              Cm(FormatFigure(ZigzagLeg(AsShownSingle(record.hl)), format)),
                              h});
    }
  }

  const double mid = ex + span / 2;
  // Under the joist's length, the lowest figure.
  d.texts.push_back({Layer::kTexts, {mid, -17 * h}, 1.5 * h, title, Anchor::kCentre});

  // Marks and bars: A and B under the joist, C and E over it, each moved along the joist
  // where a figure, an extension line or another mark stands. Bar B is pointed at halfway up
  // one of its legs, bar E at one of a few points along it, clear of its figure.
  const auto leg_middle = [&](int node) {
    node = std::clamp(node, 0, std::max(0, nodes - 1));
    const Point a = zigzag.points.empty() ? Point{mid, s.main_y} : zigzag.points[node];
    const Point b =
        zigzag.points.size() > static_cast<std::size_t>(node) + 1 ? zigzag.points[node + 1] : a;
    return Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
  };
  const int quarter = static_cast<int>(std::floor((span / 4 + bearing) / (kZigzagPitch / 2)));
  const Point slide{h, 0};
  constexpr int kSlides = 24;
  const double below = -4 * h, above = s.depth + 6 * h;
  std::vector<LabelRequest> requests;
  requests.push_back({{{mid, s.main_y}, {mid + kZigzagPitch / 2, s.main_y}},
                      {{mid - 4 * h, below}},
                      slide,
                      kSlides,
                      "A",
                      labels.bottom,
                      h});
  requests.push_back({{{mid, s.top_y}, {mid + kZigzagPitch / 2, s.top_y}},
                      {{mid + h, above}},
                      slide,
                      kSlides,
                      "C",
                      labels.top,
                      h});
  for (const double side : {1.0, -1.0}) {
    const double leg_x = side > 0 ? left_leg : right_leg;
    std::vector<Point> points;
    for (const double f : {0.25, 0.125, 0.375, 0.0625, 0.75, 0.875}) {
      points.push_back({leg_x + side * bar_e * f, e_y});
    }
    requests.push_back(
        {points, {{points.front().x - 4 * h, above}}, slide, kSlides, "E", labels.end, h});
  }
  // B last: it may take the row above where the row below is full.
  std::vector<Point> legs;
  for (const int node : {0, 1, -1, 2, -2, 3, -3}) legs.push_back(leg_middle(quarter + node));
  requests.push_back(
      {legs,
       {{ex + span / 4 - 4 * h, below}, {ex + span / 4 - 4 * h, above}},
       slide,
       kSlides,
       "B",
       labels.zigzag + " @ " + FormatDouble(kZigzagPitch / kMmPerCmLength, format) + " cm",
       h});
  for (const LabelRequest& request : requests) PlaceLabel(d, request);
}

// The title block under the right end of the elevation: a word and its value on each row.
void DrawTitle(Drawing& d, Point high_right, const DetailRun& run, const TitleFacts& title,
               const Labels& labels, const NumberFormat& format) {
  const double h = kTitleText;
  const double row = 2.4 * h, words = 12 * h, width = 60 * h;
  const struct {
    std::string_view word;
    std::string value;
  } rows[] = {
      {"PROJECT", title.project},
      {"JOIST", title.mark},
      {"SPAN", "Le = " + FormatSingle(run.record->Le, format) + " m"},
      {"BARS", "A " + labels.bottom + ", B " + labels.zigzag + ", C " + labels.top + ", E 2 x " +
                   labels.end},
      {"VERDICT", std::string(VerdictWords(run.passed))},
      {"DATE", title.date},
      {"PROGRAM", kProgramAndVersion},
  };
  const double count = static_cast<double>(std::size(rows));
  const Point low{high_right.x - width, high_right.y - count * row};
  d.AddRectangle(Layer::kTitle, low, high_right);
  d.lines.push_back({Layer::kTitle, {low.x + words, low.y}, {low.x + words, high_right.y}});
  double y = high_right.y;
  for (const auto& [word, value] : rows) {
    y -= row;
    if (y > low.y) d.lines.push_back({Layer::kTitle, {low.x, y}, {high_right.x, y}});
    const double baseline = y + (row - h) / 2;
    d.texts.push_back({Layer::kTitle, {low.x + h / 2, baseline}, h, std::string(word)});
    d.texts.push_back({Layer::kTitle, {low.x + words + h / 2, baseline}, h, value});
  }
}

}  // namespace

std::string SolarHijriDate(int year, unsigned month, unsigned day) {
  // Days since a fixed origin, then whole 33-year cycles of 12053 days, 4-year cycles of
  // 1461 days and years of 365 days; the first six months have 31 days, the next 30.
  static constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const long long y = year;
  const long long march_year = month > 2 ? y + 1 : y;
  long long days = 355666 + 365 * y + (march_year + 3) / 4 - (march_year + 99) / 100 +
                   (march_year + 399) / 400 + day + kDaysBeforeMonth[(month - 1) % 12];
  long long solar_year = -1595 + 33 * (days / 12053);
  days %= 12053;
  solar_year += 4 * (days / 1461);
  days %= 1461;
  if (days > 365) {
    solar_year += (days - 1) / 365;
    days = (days - 1) % 365;
  }
  const long long solar_month = days < 186 ? 1 + days / 31 : 7 + (days - 186) / 30;
  const long long solar_day = days < 186 ? 1 + days % 31 : 1 + (days - 186) % 30;
  const auto two = [](long long value) {
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
  };
  return std::to_string(solar_year) + "/" + two(solar_month) + "/" + two(solar_day);
}

std::string TodayText() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::chrono::year_month_day date{today};
  return SolarHijriDate(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                        static_cast<unsigned>(date.day()));
}

ViewTitles PersianViewTitles() { return {"مقطع", "نما", "تيرچه دوبل: دو تيرچه در هر رديف"}; }

std::string_view VerdictWords(bool passed) { return passed ? "ACCEPTED" : "NOT ACCEPTED"; }

JoistViews JoistViewsOf(const DetailRun& run, const TitleFacts& title, const NumberFormat& format,
                        double elevation_text, double section_text, const ViewTitles& titles) {
  JoistViews views;
  if (run.fields == nullptr || run.outcome == nullptr || run.record == nullptr ||
      !run.outcome->completed()) {
    return views;
  }
  const DesignRecord& record = *run.record;
  const ShownBars bars = ShowBars(record, run.pair_suits);
  const Section s = SectionOf(record, bars, run.bearing);
  if (!Drawable(s)) return views;
  Labels labels;
  labels.bottom = bars.shown ? bars.arrangement : "-";
  labels.zigzag = run.fields->Text7;
  labels.top = "T" + FormatWhole(record.xC);
  labels.end = run.fields->Text21;

  DrawSection(views.section, s, section_text, labels, *run.fields, format, record, titles.section,
              run.doubled ? titles.doubled : std::string());
  DrawElevation(views.elevation, s, 0, elevation_text, labels, *run.fields, format, record,
                titles.elevation);
  DrawTitle(views.title, {0, 0}, run, title, labels, format);
  return views;
}

Drawing JoistDetail(const DetailRun& run, const TitleFacts& title, const NumberFormat& format) {
  const JoistViews views = JoistViewsOf(run, title, format);
  Drawing d;
  if (views.section.empty()) return d;
  // The section at the left, the elevation beside it, the title block under the elevation's
  // right end, and the mark over the section.
  const DesignRecord& record = *run.record;
  const double spacing = record.s * kMmPerCmLength;
  const double depth = (record.hb + record.t) * kMmPerCmLength;
  const double ex = spacing / 2 + 40 * kSectionText;
  d.Append(views.section, {0, 0});
  d.Append(views.elevation, {ex, 0});
  d.Append(views.title, {ex + record.Le * kMmPerMetre, -15 * kElevationText});
  if (!title.mark.empty()) {
    d.texts.push_back({Layer::kTexts,
                       {-spacing / 2, depth + 8 * kElevationText},
                       kHeadingText * 2,
                       title.mark,
                       Anchor::kLeft});
  }
  return d;
}

}  // namespace zelvar::drawing
