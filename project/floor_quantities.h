#pragma once

// The quantities of a floor: the bar bending schedule of every joist type (calc's cut lengths
// times the joists of the type), the steel by diameter, the floor area and the concrete, for
// one floor and for all the identical floors it stands for. As figures and as tables of cells
// (calc's TableView) that every front end renders as they are: the floor report's quantities
// page, the schedule window, zelvar-cli project --json, the workbook and the DXF.
//
// Weights are 0.785 kg per metre and cm2 of bar area (kSteelKgPerCm2Metre), the bar area
// 3.14 d^2 / 400 as the design takes it. A diameter's weight is its total length times its
// weight per metre, so it is the sum of its bars' lengths x 0.785 x area.

#include <string>
#include <string_view>
#include <vector>

#include "calc/bar_lengths.h"
#include "calc/design_view.h"
#include "project/floor_project.h"
#include "project/floor_schedule.h"

namespace zelvar {

// The joists that stand in one rib of a type. The single place where a doubled type counts
// its two joists: every bar of the type is then ordered twice and the rib holds two webs.
int JoistsPerRib(const JoistType& type);

// One line of the schedule: a bar of a joist type on one floor.
struct ScheduleBar {
  std::string type_mark;     // "J1"
  CutBar bar;                // calc's cut bar: mark, diameter, shape, lengths, bars per joist
  double lattice = 0;        // cm, the lattice height, for the zigzag's shape words
  long long joists = 0;      // joists of the type on a floor: count x JoistsPerRib
  long long total_bars = 0;  // bar.per_joist x joists
  double total_length = 0;   // m: total_bars x bar.length / 100
  double weight = 0;         // kg: total_length x bar.unit_weight
};

// The quantities of one joist type on one floor.
struct TypeQuantities {
  std::string mark;
  long long joists = 0;     // count x JoistsPerRib
  bool scheduled = false;   // false: its run shows no bars (it ended early, or no pair
                            // passes), so none of its bars is in the schedule
  std::string why_not;      // for a type not scheduled: the words that say why
  double joist_length = 0;  // cm: Le x 100 + 2 x bearing
  double area = 0;          // m2 of floor: count x s / 100 x Le
  double concrete = 0;      // m3: count x (t s + JoistsPerRib x 10 hb) / 10^4 x Le
};

// The steel of one diameter.
struct DiameterTotal {
  Whole diameter = 0;  // mm
  double length = 0;   // m
  double weight = 0;   // kg: length x BarUnitWeight(diameter)
};

struct FloorQuantities {
  Detailing detailing;                     // the floor's assumptions the lengths were made with
  int floors = 1;                          // identical floors
  std::vector<TypeQuantities> types;       // in the project's order
  std::vector<ScheduleBar> bars;           // the schedule, type by type, A1, A2, B, C, E
  std::vector<DiameterTotal> by_diameter;  // one floor, smallest diameter first
  double steel = 0;                        // kg on one floor: the sum of the diameters' weights
  double area = 0;                         // m2 of one floor
  double concrete = 0;                     // m3 of one floor
  // What all the identical floors take: each of the above times `floors`.
  double AllFloors(double one_floor) const { return one_floor * floors; }
};

// The quantities of `project`, from its schedule rows (FloorSchedule).
//   sample floor: J1 18 joists, 600 cm long ; by diameter T6, T8, T10, T12, T14 ; area
//   18 x 0.5 x 5.8 + 10 x 0.5 x 4.2 + 6 x 0.5 x 3.5 = 83.7 m2
FloorQuantities QuantitiesOf(const Project& project, const std::vector<ScheduleRow>& rows);

// The schedule's columns, in reading order:
//   joist type, bar mark, diameter (mm), shape, cut length (cm), bars per joist, joists, total
//   bars, total length (m), weight (kg)
// One row per ScheduleBar; the shape is calc's ShapeWords ("خم دار: مستقيم 116 cm + خم 12 cm").
enum BarScheduleColumn : std::size_t {
  kScheduleTypeColumn,
  kScheduleMarkColumn,
  kScheduleDiameterColumn,
  kScheduleShapeColumn,
  kScheduleCutLengthColumn,
  kSchedulePerJoistColumn,
  kScheduleJoistsColumn,
  kScheduleTotalBarsColumn,
  kScheduleTotalLengthColumn,
  kScheduleWeightColumn,
  kBarScheduleColumns,
};
TableView ViewBarSchedule(const FloorQuantities& quantities, const NumberFormat& format);

// The steel by diameter: diameter ("T10"), length (m) and weight (kg) on one floor, then on
// all floors; a last row "جمع" with the floor's totals (its length cells "—").
TableView ViewDiameterTotals(const FloorQuantities& quantities, const NumberFormat& format);

// The floor's totals: one row each for the steel (kg), the floor area (m2) and the concrete
// (m3), with the figure for one floor and for all the identical floors.
TableView ViewQuantityTotals(const FloorQuantities& quantities, const NumberFormat& format);

// The assumptions the quantities rest on, as lines for a page:
//   "طول نشيمن تيرچه روي تکيه گاه در هر سر: 10 cm؛ طول تيرچه = Le + 2 × 10 cm"
//   "تعداد سقف هاي مشابه: 1"
//   the types left out of the schedule, each with why
std::vector<std::string> QuantityNotes(const FloorQuantities& quantities,
                                       const NumberFormat& format);

// One line for the schedule window: "فولاد: 812.4 kg ، مساحت سقف: 83.7 m2 ، بتن: 8.09 m3"
// for one floor, and, with identical floors, "× 4 سقف: ..." after it.
std::string QuantitiesLine(const FloorQuantities& quantities, const NumberFormat& format);

// The heading of the quantities: "مقادير: ميلگرد و بتن".
std::string_view QuantitiesHeading();

}  // namespace zelvar
