#include "drawing/joist_detail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "drawing/labels.h"

namespace zelvar::drawing {
namespace {

struct Designed {
  JoistFields fields;
  RunOutcome outcome;
  DesignRecord record;
  Drawing drawing;
};

// The window's defaults with the given span and bars (diameters in mm), designed and drawn.
Designed Draw(const char* span, int main_mm, int extra_mm, const NumberFormat& format,
              bool passed = true) {
  Designed d;
  ResetDefaults(d.fields, format);
  d.fields.Text5 = span;
  d.fields.List1 = IndexFromDiameter(BarList::kList1, main_mm);
  d.fields.List2 = IndexFromDiameter(BarList::kList2, extra_mm);
  d.outcome = DesignRun(d.fields, format, &d.record);
  d.drawing =
      JoistDetail({&d.fields, &d.outcome, &d.record, passed}, {"P", "J7", "1405/10/09"}, format);
  return d;
}

// The section's circles on the bars layer that stand in the 100 mm rib at x = -50 .. 50.
std::vector<Circle> RibBars(const Drawing& drawing) {
  std::vector<Circle> bars;
  for (const Circle& c : drawing.circles) {
    if (c.layer == Layer::kBars && std::abs(c.centre.x) < 50) bars.push_back(c);
  }
  return bars;
}

// The figure of a dimension's text in mm: "83 cm" -> 830, "Le = 4.2 m" -> 4200.
double FigureInMm(std::string text, const std::string& separator) {
  if (const auto at = text.find(separator); at != std::string::npos) text.replace(at, 1, ".");
  const std::size_t from = text.find_first_of("0123456789");
  double value = 0;
  const auto [end, error] = std::from_chars(text.data() + from, text.data() + text.size(), value);
  EXPECT_EQ(error, std::errc{}) << text;
  const std::string unit(end);
  return value * (unit == " m" ? 1000 : unit == " cm" ? 10 : 1);
}

// Bottom bars by hand: the main bars' and reinforcing bars' count from As (the run's own
// documented cases), each a circle of its diameter.
struct BarCase {
  const char* name;
  const char* span;
  int main_mm, extra_mm;
  int reinforcing;  // bars shown besides the two main bars
};
const BarCase kBarCases[] = {
    {"worked case 2T12 + 1T8", "4.2", 12, 8, 1},
    {"defaults T10 / T8 show 6 reinforcing bars", "5.8", 10, 8, 6},
    {"2T22 at 3 m: the main bars alone", "3", 22, 8, 0},
};

TEST(JoistDetailTest, BarsAreCirclesOfTheirDiameterInsideTheRibWithCoverAndApart) {
  for (const BarCase& c : kBarCases) {
    SCOPED_TRACE(c.name);
    const Designed d = Draw(c.span, c.main_mm, c.extra_mm, NumberFormat{});
    ASSERT_TRUE(d.outcome.completed());
    std::vector<Circle> bars = RibBars(d.drawing);
    // The top bar C is the highest; the others are the bottom bars.
    std::sort(bars.begin(), bars.end(),
              [](const Circle& a, const Circle& b) { return a.centre.y < b.centre.y; });
    ASSERT_EQ(bars.size(), 2u + c.reinforcing + 1);
    const int mains = static_cast<int>(std::count_if(bars.begin(), bars.end() - 1, [&](auto& b) {
      return b.radius == c.main_mm / 2.0 && std::abs(b.centre.y - (20 + c.main_mm / 2.0)) < 1e-9;
    }));
    EXPECT_GE(mains, 2);
    const int others = static_cast<int>(std::count_if(
        bars.begin(), bars.end() - 1, [&](auto& b) { return b.radius == c.extra_mm / 2.0; }));
    EXPECT_EQ(others, c.main_mm == c.extra_mm ? c.reinforcing + 2 : c.reinforcing);
    // Every bottom bar in one row on the 20 mm cover, as d assumes, inside the side covers;
    // bars that fit the heel's 60 mm never overlap. The defaults' 2T10 + 6T8 take 68 mm:
    // drawn in the row they would need, overlapping, while the heel check fails.
    const bool fits = 2 * c.main_mm + c.reinforcing * c.extra_mm <= 60;
    for (std::size_t i = 0; i + 1 < bars.size(); ++i) {
      const Circle& b = bars[i];
      EXPECT_NEAR(b.centre.y - b.radius, 20, 1e-9) << i;
      EXPECT_GE(b.centre.x - b.radius, -50 + 20 - 1e-9) << i;
      EXPECT_LE(b.centre.x + b.radius, 50 - 20 + 1e-9) << i;
      for (std::size_t k = i + 1; fits && k + 1 < bars.size(); ++k) {
        EXPECT_GE(std::hypot(b.centre.x - bars[k].centre.x, b.centre.y - bars[k].centre.y),
                  b.radius + bars[k].radius - 1e-9)
            << i << " overlaps " << k;
      }
    }
    // Bar C sits on the lattice, hb - t / 2 = 17.5 cm above the main bars' centres.
    EXPECT_NEAR(bars.back().centre.y, 20 + c.main_mm / 2.0 + 175, 1e-9);
  }
}

TEST(JoistDetailTest, EveryDimensionMeasuresTheFigureWrittenOnIt) {
  // Under "." and under the Persian "/": the figures are the run's own texts.
  for (const char* separator : {".", "/"}) {
    SCOPED_TRACE(separator);
    const NumberFormat format{separator};
    const std::string span = std::string("4") + separator + "2";
    const Designed d = Draw(span.c_str(), 12, 8, format);
    ASSERT_FALSE(d.drawing.dimensions.empty());
    std::vector<std::string> texts;
    for (const Dimension& dimension : d.drawing.dimensions) {
      texts.push_back(dimension.text);
      // Le is the Single 4.2 (4.19999980926513671875 m); a length made by the drawing, the
      // reinforcing bars' 2/3 x 440 = 293.3 cm, is written to 4 significant digits.
      EXPECT_NEAR(dimension.Measured(), FigureInMm(dimension.text, separator),
                  std::max(1e-3, dimension.Measured() * 5e-4))
          << dimension.text;
    }
    // Bar E: floor(4.2 x 0.2 x 100) = 83 cm at both ends, its leg 12 cm; the lattice 17.5 cm.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "83 cm"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "12 cm"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("17") + separator + "5 cm"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Le = " + span + " m"), 1);
    // The reinforcing bar: 2/3 of 4.2 x 100 + 2 x 10 = 440 cm; the joist, 440 cm.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "293" + std::string(separator) + "3 cm"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "L = 440 cm"), 1);
    // The zigzag's leg along the bar: a rise of 17.5 cm over half its 20 cm pitch,
    // sqrt(10^2 + 17.5^2) = 20.1556 cm.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "20" + std::string(separator) + "16 cm"), 1);
  }
}

// The joist rests on each support over the floor's bearing: the main bars and bar C are
// drawn over Le + 2 x bearing, as they are cut, the reinforcing bar over 2/3 of that, all
// centred on the span, and bar E's legs stand inside the cover at the joist's ends.
TEST(JoistDetailTest, TheJoistRunsOverItsSpanAndBothBearings) {
  const struct {
    float bearing;
    double joist_mm;  // 4.2 x 1000 + 2 x 10 x bearing
    const char* text;
  } cases[] = {{10, 4400, "L = 440 cm"}, {15, 4500, "L = 450 cm"}, {12.5f, 4450, "L = 445 cm"}};
  Designed d = Draw("4.2", 12, 8, NumberFormat{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const JoistViews views = JoistViewsOf(
        {.fields = &d.fields, .outcome = &d.outcome, .record = &d.record, .bearing = c.bearing}, {},
        {});
    std::vector<Line> bars;
    for (const Line& line : views.elevation.lines) {
      if (line.layer == Layer::kBars) bars.push_back(line);
    }
    ASSERT_EQ(bars.size(), 3u);  // A, the reinforcing bar, C
    std::sort(bars.begin(), bars.end(),
              [](const Line& a, const Line& b) { return a.to.x - a.from.x < b.to.x - b.from.x; });
    const double middle = 4.2f * 1000.0 / 2;
    EXPECT_NEAR(bars[0].to.x - bars[0].from.x, c.joist_mm * 2 / 3, 1e-6);
    for (const Line& bar : bars) EXPECT_NEAR((bar.from.x + bar.to.x) / 2, middle, 1e-6);
    for (const Line& bar : {bars[1], bars[2]}) {
      EXPECT_NEAR(bar.to.x - bar.from.x, c.joist_mm, 1e-6);
    }
    const Dimension* length = nullptr;
    for (const Dimension& dimension : views.elevation.dimensions) {
      if (dimension.text == c.text) length = &dimension;
    }
    ASSERT_NE(length, nullptr);
    EXPECT_NEAR(length->Measured(), c.joist_mm, 1e-6);
    // Bar E: its leg 20 mm in from each end of the joist.
    std::vector<double> legs;
    for (const Polyline& bar : views.elevation.polylines) {
      if (bar.layer == Layer::kBars) legs.push_back(bar.points.back().x);
    }
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_NEAR(legs[0], middle - c.joist_mm / 2 + 20, 1e-6);
    EXPECT_NEAR(legs[1], middle + c.joist_mm / 2 - 20, 1e-6);
  }
}

std::vector<std::string> Texts(const Drawing& drawing) {
  std::vector<std::string> texts;
  for (const Text& t : drawing.texts) texts.push_back(t.text);
  return texts;
}

TEST(JoistDetailTest, TitleBlockSaysWhetherTheDesignIsAccepted) {
  const NumberFormat format;
  const std::vector<std::string> accepted = Texts(Draw("4.2", 12, 8, format, true).drawing);
  const std::vector<std::string> refused = Texts(Draw("4.2", 12, 8, format, false).drawing);
  for (const char* word : {"P", "J7", "1405/10/09", "2T12 + 1T8", "Le = 4.2 m"}) {
    EXPECT_NE(std::find(accepted.begin(), accepted.end(), word), accepted.end()) << word;
  }
  EXPECT_NE(std::find(accepted.begin(), accepted.end(), "ACCEPTED"), accepted.end());
  EXPECT_EQ(std::find(refused.begin(), refused.end(), "ACCEPTED"), refused.end());
  EXPECT_NE(std::find(refused.begin(), refused.end(), "NOT ACCEPTED"), refused.end());
}

// The stand-in run of a type no pair of the lists suits: no table prints its bars, and no
// drawing shows them; bar C and the lattice stay.
TEST(JoistDetailTest, NoBottomBarsWhereNoPairSuits) {
  Designed d = Draw("4.2", 6, 6, NumberFormat{});
  const Drawing drawing =
      JoistDetail({&d.fields, &d.outcome, &d.record, false, /*pair_suits=*/false}, {}, {});
  const std::vector<Circle> bars = RibBars(drawing);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].radius, 5);  // T10 over 4.2 m
  const std::vector<std::string> texts = Texts(drawing);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "-"), texts.end());
}

// A doubled joist's section: two joists side by side, webs at x = -100 .. 0 and 0 .. 100,
// each with the run's bars (2T12 + 1T8 over 4.2 m: three bottom bars and bar C each), the
// blocks beside the 200 mm rib, and a line under the title that says so.
TEST(JoistDetailTest, ADoubledJoistIsTwoJoistsSideBySide) {
  Designed d = Draw("4.2", 12, 8, NumberFormat{});
  DetailRun run{&d.fields, &d.outcome, &d.record, true};
  const JoistViews single = JoistViewsOf(run, {}, {});
  run.doubled = true;
  const JoistViews doubled = JoistViewsOf(run, {}, {});
  const auto bars_between = [](const Drawing& drawing, double from, double to) {
    int count = 0;
    for (const Circle& c : drawing.circles) {
      count += c.layer == Layer::kBars && c.centre.x > from && c.centre.x < to;
    }
    return count;
  };
  const int one = bars_between(single.section, -50, 50);
  ASSERT_EQ(one, 4);  // 2T12, 1T8 and bar C
  EXPECT_EQ(bars_between(doubled.section, -100, 0), one);
  EXPECT_EQ(bars_between(doubled.section, 0, 100), one);
  EXPECT_EQ(bars_between(doubled.section, -300, 300), 2 * one);
  // The rib widens within the same spacing: the section is as wide as a single one.
  EXPECT_EQ(doubled.section.Extent().Width(), single.section.Extent().Width());
  const std::vector<std::string> texts = Texts(doubled.section);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "DOUBLED JOIST: 2 JOISTS PER RIB"), texts.end());
  EXPECT_EQ(Texts(single.section).size() + 1, texts.size());
  // The elevation is one joist's, the same either way.
  EXPECT_EQ(doubled.elevation.circles.size(), single.elevation.circles.size());
}

TEST(JoistDetailTest, RunThatEndedEarlyDrawsNothing) {
  Designed d;
  ResetDefaults(d.fields, NumberFormat{});
  d.fields.Text4 = "0";  // Fy = 0 cannot be designed with
  d.fields.List1 = 3;
  d.fields.List2 = 1;
  d.outcome = DesignRun(d.fields, NumberFormat{}, &d.record);
  ASSERT_FALSE(d.outcome.completed());
  EXPECT_TRUE(JoistDetail({&d.fields, &d.outcome, &d.record, false}, {}, NumberFormat{}).empty());
}

// Absurd figures still design (they stay finite): a joist within a kilometre is drawn
// bounded, every coordinate finite and the reinforcing bars few however many the run counts;
// one beyond is not drawn at all, for its coordinates would reach the page and the DXF as
// numbers no PDF reader or CAD program takes (a slab of 1e19 cm made a broken PDF).
TEST(JoistDetailTest, AbsurdFiguresDrawABoundedDetailOrNone) {
  const struct {
    const char* name;
    const char* block;
    const char* slab;
    bool drawn;
  } rows[] = {
      {"a block of 90 m", "9000", "5", true},
      {"a block of 1e30 cm, about 1e29 bars", "1e30", "1e29", false},
      {"a slab of 1e19 cm", "20", "1e19", false},
      {"a block of 3e38 cm", "3e38", "5", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Designed d;
    ResetDefaults(d.fields, NumberFormat{});
    d.fields.Text10 = row.block;
    d.fields.Text12 = row.slab;
    d.fields.List1 = IndexFromDiameter(BarList::kList1, 12);
    d.fields.List2 = IndexFromDiameter(BarList::kList2, 8);
    d.outcome = DesignRun(d.fields, NumberFormat{}, &d.record);
    ASSERT_TRUE(d.outcome.completed());
    const Drawing drawing = JoistDetail({&d.fields, &d.outcome, &d.record, false}, {}, {});
    EXPECT_EQ(!drawing.empty(), row.drawn);
    if (!row.drawn) continue;
    EXPECT_LE(RibBars(drawing).size(), 2u + 24 + 1);
    const Bounds b = drawing.Extent();
    EXPECT_TRUE(std::isfinite(b.low.y) && std::isfinite(b.high.y));
    EXPECT_LT(drawing.polylines.size() + drawing.lines.size(), 200u);
  }
}

// An aligned dimension of a 3-4-5 triangle's hypotenuse, (0, 0) to (30, 40), its line 10 mm to
// the left: along (0.6, 0.8), across (-0.8, 0.6). Drawn at 1:2 and moved, everything halves
// but the 50 mm it stands for.
TEST(DrawingTest, AnAlignedDimensionRunsParallelToWhatItMeasures) {
  Drawing part;
  part.dimensions.push_back(
      {Layer::kDimensions, {0, 0}, {30, 40}, Direction::kAligned, 10, "5 cm", 2});
  const auto near = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9; };
  const std::vector<Line> lines = DimensionLines(part.dimensions[0]);
  ASSERT_EQ(lines.size(), 5u);
  // The extension line from (0, 0), 1 mm clear of it, to 1 mm past the line at (-8, 6).
  EXPECT_TRUE(near(lines[0].from, {-0.8, 0.6}));
  EXPECT_TRUE(near(lines[0].to, {-8.8, 6.6}));
  // The dimension line from (-8, 6) to (22, 46), 1 mm past each end.
  EXPECT_TRUE(near(lines[2].from, {-8.6, 5.2}));
  EXPECT_TRUE(near(lines[2].to, {22.6, 46.8}));
  EXPECT_EQ(part.dimensions[0].Measured(), 50);
  Drawing half;
  half.AppendAtScale(part, 2, {100, 0});
  const Dimension& drawn = half.dimensions[0];
  EXPECT_TRUE(near(drawn.to, {115, 20}));
  EXPECT_EQ(drawn.line_at, 5);  // an offset from its points, not a place
  EXPECT_EQ(drawn.Measured() * drawn.scale, 50);
  EXPECT_TRUE(near(DimensionLines(drawn)[2].from, {95.7, 2.6}));
}

TEST(DrawingTest, AppendMovesEveryItemAndExtentHoldsThem) {
  Drawing part;
  part.lines.push_back({Layer::kBars, {0, 0}, {10, 0}});
  part.circles.push_back({Layer::kBars, {5, 5}, 2});
  part.dimensions.push_back(
      {Layer::kDimensions, {0, 0}, {10, 0}, Direction::kHorizontal, -4, "1 cm", 1});
  Drawing whole;
  whole.Append(part, {100, 200});
  EXPECT_EQ(whole.lines[0].to, (Point{110, 200}));
  EXPECT_EQ(whole.circles[0].centre, (Point{105, 205}));
  EXPECT_EQ(whole.dimensions[0].line_at, 196);
  EXPECT_EQ(whole.dimensions[0].Measured(), 10);
  const Bounds b = whole.Extent();
  EXPECT_EQ(b.low.x, 99.5);  // the dimension line runs half its figure's height past its ends
  EXPECT_EQ(b.high.y, 207);  // the circle's top
  EXPECT_LE(b.low.y, 196);   // the dimension line below
}

TEST(JoistDetailTest, DatesAreSolarHijri) {
  const struct {
    int year;
    unsigned month, day;
    const char* solar;
  } cases[] = {
      {2026, 12, 30, "1405/10/09"},  // the sample floor's date
      {2025, 3, 20, "1403/12/30"},   // the last day of the leap year 1403
      {2025, 3, 21, "1404/01/01"},   // Nowruz
      {2024, 3, 20, "1403/01/01"},   // Nowruz, a day earlier after the leap day of 2024
      {2025, 9, 22, "1404/06/31"},   // the last day of the 31-day months
      {2025, 9, 23, "1404/07/01"},  {2000, 1, 1, "1378/10/11"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SolarHijriDate(c.year, c.month, c.day), c.solar)
        << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_EQ(TodayText().size(), 10u);
}

TEST(DrawingTest, FittingScaleIsTheLargestStandardScaleThatFits) {
  const struct {
    double width, height;  // of the view, mm
    double room_width, room_height;
    int scale;
  } cases[] = {
      {900, 400, 180, 100, 5},     // 1:5 gives 180 x 80
      {901, 400, 180, 100, 10},    // a millimetre more needs 1:10
      {500, 500, 180, 100, 5},     // the height decides: 1:5 gives 100
      {6500, 300, 180, 100, 50},   // 1:25 would be 260 mm long
      {100, 50, 180, 100, 1},      // smaller than the room: full size
      {3e6, 10, 180, 100, 16667},  // beyond 1:1000: 3e6 / 180 rounded up
      {900, 400, 0, 100, 1},       // no room
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FittingScale({{0, 0}, {c.width, c.height}}, c.room_width, c.room_height), c.scale)
        << c.width << " x " << c.height;
  }
}

// What a reader must be able to read on a view: each mark in its circle and each bar's label
// (the label boxes), and every figure. The marks' own letters stand inside their circles.
struct Readable {
  std::vector<Bounds> labels;   // marks' circles and the labels beside them
  std::vector<Bounds> figures;  // the dimensions' figures and the titles
  std::vector<Line> leaders;
  std::vector<Line> lines;  // everything else drawn straight
};

Readable ReadableOf(const Drawing& view) {
  Readable r;
  std::vector<Bounds> marks;
  for (const Circle& c : view.circles) {
    if (c.layer != Layer::kTexts) continue;
    marks.push_back({{c.centre.x - c.radius, c.centre.y - c.radius},
                     {c.centre.x + c.radius, c.centre.y + c.radius}});
  }
  r.labels = marks;
  for (const Text& text : view.texts) {
    const Bounds box = TextBox(text);
    const bool in_mark = std::any_of(marks.begin(), marks.end(), [&](const Bounds& m) {
      return box.low.x >= m.low.x && box.high.x <= m.high.x && box.low.y >= m.low.y &&
             box.high.y <= m.high.y;
    });
    if (in_mark) continue;
    // A label beside its mark; a title stands alone.
    const bool beside_mark = std::any_of(marks.begin(), marks.end(), [&](const Bounds& m) {
      return std::abs(box.low.x - (m.high.x + m.Width() / 2)) < 1e-6;
    });
    (beside_mark ? r.labels : r.figures).push_back(box);
  }
  for (const Dimension& dimension : view.dimensions) {
    r.figures.push_back(TextBox(DimensionText(dimension)));
    for (const Line& line : DimensionLines(dimension)) r.lines.push_back(line);
  }
  for (const Line& line : view.lines)
    (line.layer == Layer::kTexts ? r.leaders : r.lines).push_back(line);
  for (const Polyline& p : view.polylines) {
    const std::size_t n = p.points.size();
    for (std::size_t i = 0; i + 1 < n + (p.closed ? 1 : 0); ++i) {
      r.lines.push_back({p.layer, p.points[i], p.points[(i + 1) % n]});
    }
  }
  return r;
}

std::string Describe(const Bounds& b) {
  return "(" + std::to_string(b.low.x) + ", " + std::to_string(b.low.y) + ") .. (" +
         std::to_string(b.high.x) + ", " + std::to_string(b.high.y) + ")";
}

// The checking engineer's fault: leaders struck through the marks A, B, C and E and through
// «116 cm». On every worked case, at the DXF's letters and at a printed page's (2 mm at
// 1:50 to 1:100 in the elevation, 1.6 mm at 1:10 in the section), no leader passes through
// a mark, a label or a figure, no label stands over another or over a figure, and no line
// runs through a label.
TEST(JoistDetailTest, LeadersAndLabelsKeepClearOfEveryText) {
  const struct {
    const char* name;
    const char* span;
    int main_mm, extra_mm;
    bool doubled = false, pair_suits = true;
  } cases[] = {
      {"worked case 2T12 + 1T8 at 4.2 m", "4.2", 12, 8},
      {"short span, main bars alone", "3", 22, 18},
      {"defaults at 5.8 m, 6 reinforcing bars", "5.8", 10, 8},
      {"long span", "7.5", 14, 12},
      {"doubled joist", "4.2", 12, 8, true},
      {"failing type: no pair suits", "4.2", 6, 6, false, false},
      {"failing type at 7.5 m", "7.5", 10, 8},
  };
  const struct {
    double elevation, section;
  } letters[] = {{kElevationText, kSectionText}, {100, 16}, {150, 16}, {200, 16}};
  for (const auto& c : cases) {
    Designed d = Draw(c.span, c.main_mm, c.extra_mm, NumberFormat{});
    for (const auto& size : letters) {
      const JoistViews views = JoistViewsOf({.fields = &d.fields,
                                             .outcome = &d.outcome,
                                             .record = &d.record,
                                             .pair_suits = c.pair_suits,
                                             .doubled = c.doubled},
                                            {}, {}, size.elevation, size.section);
      for (const auto& [name, view] :
           {std::pair{"section", &views.section}, {"elevation", &views.elevation}}) {
        SCOPED_TRACE(std::string(c.name) + ", " + name + " at " + std::to_string(size.elevation));
        const Readable r = ReadableOf(*view);
        ASSERT_EQ(r.leaders.size(), std::string_view(name) == "section" ? 3u : 5u);
        ASSERT_EQ(r.labels.size(), 2 * r.leaders.size());
        std::vector<Bounds> texts = r.labels;
        texts.insert(texts.end(), r.figures.begin(), r.figures.end());
        for (const Line& leader : r.leaders) {
          for (const Bounds& box : texts) {
            EXPECT_FALSE(CrossesBox(leader.from, leader.to, box)) << Describe(box);
          }
        }
        for (std::size_t i = 0; i < r.labels.size(); ++i) {
          for (std::size_t j = 0; j < texts.size(); ++j) {
            if (j != i) {
              EXPECT_FALSE(Overlap(r.labels[i], texts[j]))
                  << Describe(r.labels[i]) << " and " << Describe(texts[j]);
            }
          }
          for (const Line& line : r.lines) {
            EXPECT_FALSE(CrossesBox(line.from, line.to, r.labels[i])) << Describe(r.labels[i]);
          }
        }
      }
    }
  }
}

// A label moves off the place it would take where a figure stands there, and its leader
// stops half a letter short of its box; with nothing in the way it keeps its place.
TEST(JoistDetailTest, ALabelSlidesOffAFigureAndItsLeaderStopsShortOfIt) {
  const double h = 10;
  Drawing d;
  LabelRequest request{{{0, 0}}, {{100, 0}}, {0, 15}, 4, "A", "2T12", h};
  PlaceLabel(d, request);
  ASSERT_EQ(d.lines.size(), 1u);
  // Left of the mark's circle, half a letter short: x = 100 - 10 - 5.
  EXPECT_EQ(d.lines[0].to, (Point{85, 0}));
  EXPECT_EQ(d.circles[0].centre, (Point{100, 0}));

  Drawing crowded;
  crowded.texts.push_back({Layer::kDimensions, {95, -5}, h, "116 cm", Anchor::kLeft});
  PlaceLabel(crowded, request);
  ASSERT_EQ(crowded.circles.size(), 1u);
  const Bounds figure = TextBox(crowded.texts[0]);
  const Bounds label = LabelBox(crowded.circles[0].centre, "2T12", h);
  EXPECT_FALSE(Overlap(figure, label));
  EXPECT_NE(crowded.circles[0].centre, (Point{100, 0}));
  EXPECT_FALSE(CrossesBox(crowded.lines[0].from, crowded.lines[0].to, figure));
}

}  // namespace
}  // namespace zelvar::drawing
