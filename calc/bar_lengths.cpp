/*
 * Works out how the bottom bars lie across the heel and how each bar of a joist is cut, and writes
 * out the hand calculation behind some of those figures. The formulas in `steps` are run with
 * PlainArithmetic for numbers and with DescribedArithmetic for text, so both come from one
 * definition. PlaceInHeel and CutLengths each start from the ShownBars of a run and return a
 * result with `shown` false when there is nothing to place or schedule. HeelCheck then turns a
 * placement into a Check.
 */
#include "bar_lengths.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "captions.h"
#include "design_factors.h"
#include "figure_text.h"
#include "joist_steps.h"

namespace zelvar {
namespace {

using namespace factors;

// The reinforcing bars beside the two main bars in the heel: whole, never negative
// (ShowBars); a design may show very many.
double ExtraBars(const ShownBars& bars) { return std::max(0.0, std::floor(bars.count)); }

// The marks a schedule lists, with what each bar is.
struct MarkCaption {
  std::string_view mark;
  std::string_view caption;
};
// The marks must match those CutLengths gives to Bar. The texts are literals, so the views
// BarMarkCaption returns stay valid for the whole run.
constexpr MarkCaption kMarkCaptions[] = {
    {"A1", "ميلگرد اصلي کف تيرچه"}, {"A2", "ميلگرد تقويتي کف تيرچه"}, {"B", "ميلگرد زيگزاگ خرپا"},
    {"C", "ميلگرد بالاي خرپا"},     {"E", "ميلگرد منفي تکيه گاه"},
};

// The cut length is the sum of the two parts, so a caller passes the whole developed length of a
// zigzag as `straight` with a `bend` of 0. `mark` is kept as a view and must outlive the bar; the
// callers pass literals.
CutBar Bar(std::string_view mark, Whole diameter, BarShape shape, double straight, double bend,
           double start, int per_joist) {
  CutBar bar;
  bar.mark = mark;
  bar.diameter = diameter;
  bar.shape = shape;
  bar.straight = straight;
  bar.bend = bend;
  bar.length = straight + bend;
  bar.start = start;
  bar.per_joist = per_joist;
  bar.unit_weight = BarUnitWeight(diameter);
  return bar;
}

}  // namespace

HeelPlacement PlaceInHeel(const ShownBars& bars, float least_gap) {
  HeelPlacement heel;
  heel.least_gap = AsShownSingle(least_gap);
  if (!bars.shown) return heel;
  heel.shown = true;
  const double extra = ExtraBars(bars);
  // Capped before the cast, since converting a double beyond the range of int is undefined. The
  // widths below use the uncapped `extra`.
  heel.bars = static_cast<int>(std::min(extra, 1e6)) + kMainBarCount;
  PlainArithmetic a;
  const auto row =
      steps::HeelRow(a, static_cast<double>(bars.d1), static_cast<double>(bars.d2), extra);
  heel.width = row[0];
  heel.occupied = row[1];
  heel.gap = row[2];
  // One gap fewer than there are bars. For 2T10 + 2T8 with a least gap of 10 there are 2 + 1 = 3
  // gaps, so the row needs 36 + 3 x 10 = 66 mm of the 60.
  const double gaps = extra + (kMainBarCount - 1);
  heel.needed = heel.occupied + gaps * heel.least_gap;
  heel.fits = heel.needed <= heel.width;
  // `needed` and `fits` are already set, so a long row still gets its verdict and lacks only the
  // centres.
  if (extra > kMostPlacedBars) return heel;
  // The main bars at the two ends, the reinforcing ones between, every gap the same.
  double edge = -heel.width / 2;
  // `edge` is the left side of the next bar. For 2T14 + 1T14 it goes -30, -7, 16, which gives
  // centres -23, 0, 23, and the last bar ends at 30. A negative gap makes neighbours overlap, but
  // the row still ends at half the width.
  for (int i = 0; i < heel.bars; ++i) {
    const bool main = i == 0 || i == heel.bars - 1;
    const double diameter = main ? bars.d1 : bars.d2;
    heel.centres.push_back(edge + diameter / 2);
    edge += diameter + heel.gap;
  }
  return heel;
}

Check HeelCheck(const HeelPlacement& heel) {
  Check check{CheckId::kHeelPlacement};
  check.demand = heel.needed;
  check.limit = heel.width;
  // An empty placement has width 0: its ratio is set to 0 instead of dividing by zero, while
  // `passed` stays false.
  check.ratio = heel.width != 0 ? heel.needed / heel.width : 0;
  check.passed = heel.fits;
  return check;
}

std::vector<FormulaLine> DescribeHeel(const ShownBars& bars, const NumberFormat& format) {
  DescribedArithmetic a(format);
  const double extra = ExtraBars(bars);
  // The returned figures are not needed: the call is made for the lines it records in `a`.
  steps::HeelRow(a, SymbolTerm<double>(bars.d1, captions::kList1.symbol, FormatWhole(bars.d1)),
                 SymbolTerm<double>(bars.d2, captions::kList2.symbol, FormatWhole(bars.d2)),
                 SymbolTerm(extra, "n", FormatFigure(extra, format)));
  const std::span<const FormulaLine> lines = a.Lines(DesignStep::kNone);
  // A span owns nothing, so the lines are copied into a vector before `a` is destroyed.
  return {lines.begin(), lines.end()};
}

double JoistLength(float span, float bearing) {
  PlainArithmetic a;
  return steps::JoistLength(a, span, bearing);
}

FormulaLine DescribeJoistLength(float span, float bearing, const NumberFormat& format) {
  DescribedArithmetic a(format);
  return LineOf("L",
                steps::JoistLength(a, SymbolTerm(span, "Le", FormatSingle(span, format)),
                                   SymbolTerm(bearing, "b", FormatSingle(bearing, format))),
                units::kCm, format);
}

std::string BarAreaRule(const NumberFormat& format) {
  DescribedArithmetic a(format);
  // Only the symbols of the term are read, so the 0 given for the diameter does not show in the
  // rule.
  return steps::OneBarArea(a, SymbolTerm(0.0, "d", std::string())).text.symbols;
}

std::string JoistLengthRule(float bearing, const NumberFormat& format) {
  DescribedArithmetic a(format);
  // The span stays the symbol Le, while the bearing goes in as a number, because the rule holds
  // for one bearing and every span.
  const Term<double> length = steps::JoistLength(
      a, SymbolTerm(0.0f, "Le", std::string()), NumberTerm(bearing, FormatSingle(bearing, format)));
  return "L = " + length.text.symbols + " " + std::string(units::kCm);
}

double ZigzagLeg(double lattice) {
  const double half_pitch = kZigzagPitchCm / 2;
  return std::sqrt(half_pitch * half_pitch + lattice * lattice);
}

double ZigzagLength(double length, double lattice) {
  // The pitches are not rounded to whole ones: 600 cm is 30 pitches or 60 legs, and 610 cm counts
  // as 30.5 pitches or 61 legs.
  return length / kZigzagPitchCm * 2 * ZigzagLeg(lattice);
}

double BarUnitWeight(Whole diameter) {
  // Widened to double first, so that the square is not computed in the type Whole.
  const double d = diameter;
  return kSteelKgPerCm2Metre * (kPi * d * d / kBarAreaDivisor);
}

// Also keeps the cast of the count to int within range. CutLengths tests it as a negated <=, so a
// count that is not a number is refused as well.
constexpr double kMostScheduledBars = 10000;

JoistBars CutLengths(const DesignRecord& record, const ShownBars& bars, float bearing) {
  JoistBars joist;
  if (!bars.shown || record.last_step < DesignStep::kDetailing) return joist;
  // No heel holds this many bars: such a count comes only from a failing design with absurd
  // figures, and scheduling it would overflow every total built on it.
  if (!(bars.count <= kMostScheduledBars)) return joist;
  joist.shown = true;
  joist.span = AsShownSingle(record.Le);
  joist.bearing = AsShownSingle(bearing);
  joist.length = JoistLength(record.Le, bearing);
  joist.lattice = AsShownSingle(record.hl);
  const double length = joist.length;
  joist.bars.push_back(Bar("A1", record.d1, BarShape::kStraight, length, 0, 0, kMainBarCount));
  // Without reinforcing bars there is no A2 entry, so the place of B, C and E in the list varies:
  // find a bar by its mark, not its index.
  if (bars.count > 0) {
    const double reinforcing = AsShownDouble(length * kReinforcingFraction);
    joist.bars.push_back(Bar("A2", record.d2, BarShape::kStraight, reinforcing, 0,
                             AsShownDouble((length - reinforcing) / 2),
                             static_cast<int>(bars.count)));
  }
  // The lattice has a zigzag on each side, from each main bar up to bar C.
  joist.bars.push_back(
      Bar("B", kZigzagDiameter, BarShape::kZigzag, ZigzagLength(length, joist.lattice), 0, 0, 2));
  joist.bars.push_back(Bar("C", record.xC, BarShape::kStraight, length, 0, 0, 1));
  joist.bars.push_back(
      Bar("E", static_cast<Whole>(record.xE), BarShape::kBent, record.lE, kBarELeg, 0, 2));
  return joist;
}

std::string ShapeWords(const CutBar& bar, double lattice, const NumberFormat& format) {
  switch (bar.shape) {
    case BarShape::kStraight:
      return "مستقيم";
    case BarShape::kZigzag:
      return "زيگزاگ، گام " + FormatDouble(kZigzagPitchCm, format) + " cm، ارتفاع " +
             FormatFigure(lattice, format) + " cm";
    case BarShape::kBent:
      return "خم دار: مستقيم " + FormatFigure(bar.straight, format) + " cm + خم " +
             FormatFigure(bar.bend, format) + " cm";
  }
  // Reached only by a value outside the enumeration.
  return {};
}

std::string_view BarMarkCaption(std::string_view mark) {
  for (const MarkCaption& row : kMarkCaptions) {
    if (row.mark == mark) return row.caption;
  }
  // An unknown mark gives an empty view, not an error.
  return {};
}

}  // namespace zelvar
