#pragma once

// The bars of one joist as they are cut and bent, and the bottom bars as they lie across the
// heel: what a bar bending schedule lists and what every drawing of the joist shows.
//
// The design takes d = h - 2 - d1 / 20, so every bottom bar lies in one row 2 cm above the
// underside of the joist. The 10 cm heel holds them inside its 2 cm cover at each side: the two
// main bars at the outer places, where the lattice's zigzag is welded to them, and the
// reinforcing bars evenly between. The joist is as long as its span plus its bearing on each
// support. Lengths here are in cm, widths across the heel in mm, as the drawings and the
// schedule state them. Nothing here throws.

#include <string_view>
#include <vector>

#include "joist_design.h"
#include "number_text.h"
#include "shown_bars.h"

namespace zelvar {

struct FormulaLine;  // term.h

// What a floor assumes of every joist besides the inputs of the run.
inline constexpr float kDefaultBearing = 10;     // cm the joist rests on each support
inline constexpr float kDefaultLeastBarGap = 0;  // mm of clear gap between two bottom bars
inline constexpr int kDefaultIdenticalFloors = 1;

// The floor's assumptions a joist's sheet states beside its run.
struct Detailing {
  float bearing = kDefaultBearing;        // cm
  float least_gap = kDefaultLeastBarGap;  // mm

  bool operator==(const Detailing&) const = default;
};

// The lattice's zigzag rises and falls once every 20 cm along the joist.
inline constexpr double kZigzagPitchCm = 20;

// The reinforcing bars run over two thirds of the joist, centred on it.
inline constexpr double kReinforcingFraction = 2.0 / 3.0;

// ---------------------------------------------------------------------------------------
// The bottom bars across the heel.

struct HeelPlacement {
  bool shown = false;    // false: no bottom bars are shown (ShownBars::shown), none placed
  int bars = 0;          // 2 main bars plus the reinforcing ones
  double width = 0;      // mm inside the cover: 10 cm web less 2 x 2 cm = 60
  double occupied = 0;   // mm the bars take side by side: 2 d1 + n d2
  double gap = 0;        // mm of clear gap between adjacent bars: (width - occupied) / (bars - 1)
  double least_gap = 0;  // mm the floor asks for
  double needed = 0;     // mm the row needs with that gap: occupied + (bars - 1) x least_gap
  bool fits = false;     // needed <= width: the row lies in the heel
  // mm from the rib's centre line, left to right, one per bar; empty beyond kMostPlacedBars
  // reinforcing bars (the row then fails by far, and no drawing shows them all).
  std::vector<double> centres;
};
inline constexpr double kMostPlacedBars = 24;

// The row of `bars` in the heel with the floor's least clear gap `least_gap` (mm).
//   2T14 + 1T14, gap 0 -> width 60, occupied 42, gap 9, fits; centres -23, 0, 23
//   2T10, gap 0        -> occupied 20, gap 40, fits; centres -25, 25
//   2T22 + 2T18, gap 0 -> occupied 80, gap -6.667, does not fit
//   2T10 + 2T8, gap 10 -> occupied 36, gap 8, needed 66: does not fit
// Bars not shown give an empty placement (shown false, fits false).
HeelPlacement PlaceInHeel(const ShownBars& bars, float least_gap);

// The hand calculation of the row, as PlaceInHeel computes it: the lines of b, w and g.
//   2T10 + 6T8 -> "b = (10 − 2 × 2) × 10 = 60 mm", "w = 2 d1 + n × d2 = 2 × 10 + 6 × 8 =
//   68 mm", "g = (b − w) ÷ (n + 1) = (60 − 68) ÷ (6 + 1) = -1.143 mm"
std::vector<FormulaLine> DescribeHeel(const ShownBars& bars, const NumberFormat& format);

// The placement as a check of the run's kind: demand `needed`, limit `width`, passed `fits`,
// so a sheet and a schedule count it with the others.
Check HeelCheck(const HeelPlacement& heel);

// ---------------------------------------------------------------------------------------
// Cut lengths.

enum class BarShape {
  kStraight,  // A1, A2, C
  kZigzag,    // B, bent to the lattice
  kBent,      // E: a straight part and a leg bent down into the support
};

// One bar of a joist as it is cut.
struct CutBar {
  std::string_view mark;  // "A1" main, "A2" reinforcing, "B", "C", "E"
  Whole diameter = 0;     // mm
  BarShape shape = BarShape::kStraight;
  double length = 0;       // cm: the cut (developed) length
  double straight = 0;     // cm: the straight part (all of a straight bar; E's run along C)
  double bend = 0;         // cm: E's leg; 0 for the others
  double start = 0;        // cm from the joist's end to where the bar begins (A2's offset)
  int per_joist = 0;       // bars of this mark in one joist
  double unit_weight = 0;  // kg/m: kSteelKgPerCm2Metre x 3.14 d^2 / 400
};

struct JoistBars {
  bool shown = false;        // false: the run drew no bottom bars, so nothing is scheduled
  double span = 0;           // Le, m, as its box shows it
  double bearing = 0;        // cm at each end, as its box shows it
  double length = 0;         // cm: Le x 100 + 2 x bearing
  double lattice = 0;        // cm: the lattice height hl as its box shows it
  std::vector<CutBar> bars;  // A1, A2 (when there are reinforcing bars), B, C, E
};

// The joist length of a span `span` (m) resting `bearing` cm on each support, in cm, from the
// figures as their boxes show them.   (5.8, 10) -> 600 ; (4.2, 12.5) -> 445
double JoistLength(float span, float bearing);

// Its line on the sheet:   (5.8, 10) -> "L = Le × 100 + 2 b = 5.8 × 100 + 2 × 10 = 600 cm"
FormulaLine DescribeJoistLength(float span, float bearing, const NumberFormat& format);

// The area of a bar of diameter d mm, in cm2, as the provided area adds it up:
//   "3.14 × d² ÷ 400"
std::string BarAreaRule(const NumberFormat& format);

// The rule for a floor of bearing `bearing`:   10 -> "L = Le × 100 + 2 × 10 cm"
std::string JoistLengthRule(float bearing, const NumberFormat& format);

// One leg of the zigzag, a rise or a fall over half its 20 cm pitch, of a lattice `lattice` cm
// high, in cm: sqrt(10^2 + lattice^2).   17.5 -> 20.155644...
double ZigzagLeg(double lattice);

// The developed length of one zigzag web bar over `length` cm of joist whose lattice is
// `lattice` cm high: a rise and a fall in every 20 cm, each ZigzagLeg(lattice) long.
//   (600, 17.5) -> 600 / 20 x 2 x sqrt(100 + 306.25) = 1209.338662...
double ZigzagLength(double length, double lattice);

// The weight of a metre of bar of `diameter` mm: 0.785 x 3.14 x d^2 / 400 kg/m.
//   10 -> 0.616225 ; 6 -> 0.221841
double BarUnitWeight(Whole diameter);

// The bars of one joist of a completed run, as shown (ShowBars): two main bars A1 and, where
// there are any, the reinforcing bars A2 over two thirds of the joist, centred; two zigzag bars
// B; one top bar C; and two bars E, one at each support, each Text15 along bar C with its 12 cm
// leg. A run that did not complete, or shows no bottom bars, gives no bars.
//   defaults, T10 / T8, bearing 10 -> length 600; A1 2 x T10 600; A2 6 x T8 400 from 100;
//   B 2 x T6 1209.34; C 1 x T12 600; E 2 x T10 116 + 12 = 128
JoistBars CutLengths(const DesignRecord& record, const ShownBars& bars, float bearing);

// The words of a bar's shape for a schedule, with E's two parts:
//   straight -> "مستقيم" ; zigzag -> "زيگزاگ، گام 20 cm، ارتفاع 17.5 cm" ;
//   bent -> "خم دار: مستقيم 116 cm + خم 12 cm"
std::string ShapeWords(const CutBar& bar, double lattice, const NumberFormat& format);

// The caption of a mark: "ميلگرد اصلي کف"، "ميلگرد تقويتي کف"، ...
std::string_view BarMarkCaption(std::string_view mark);

}  // namespace zelvar
