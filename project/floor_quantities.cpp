/*
 * Turns a project and its schedule rows into bar, area and concrete quantities, then lays those
 * figures out as tables, notes and a one-line summary. QuantitiesOf does the arithmetic in one
 * pass over the rows: floor area and concrete are summed as it goes, while metres of bar gather
 * per diameter in a map that yields the steel afterwards. The View functions, QuantityNotes and
 * QuantitiesLine only read the resulting FloorQuantities, so QuantitiesOf has to run first. The
 * stored figures are for one floor; AllFloors multiplies them at the moment they are shown.
 */
#include "project/floor_quantities.h"

#include <map>

#include "calc/design_factors.h"
#include "calc/doubled_joist.h"
#include "calc/figure_text.h"
#include "calc/run_outcome.h"

namespace zelvar {
namespace {

using factors::kCmPerMetre;
using factors::kWebWidth;

// Brings a cross-section in cm2 to m2, so that its product with a span in metres is in m3.
constexpr double kCm2PerM2 = 1e4;
constexpr std::string_view kNoFigure = "—";

// A formula inside a Persian sentence keeps its left-to-right order between a first-strong
// isolate and its end: "L = Le × 100 + 2 × 10 cm" is not read backwards.
std::string Isolated(const std::string& formula) { return "\u2068" + formula + "\u2069"; }

// The entries stand in the order of BarScheduleColumn, because ViewBarSchedule fills its cells by
// that enum; moving one here without the other puts figures under the wrong heading.
constexpr TableColumn kScheduleColumns[kBarScheduleColumns] = {
    {"تيرچه", "type"},
    {"علامت ميلگرد", "mark"},
    {"قطر (mm)", "diameter_mm"},
    {"شکل", "shape"},
    {"طول برش (cm)", "cut_length_cm"},
    {"تعداد در هر تيرچه", "per_joist"},
    {"تعداد تيرچه", "joists"},
    {"تعداد کل ميلگرد", "total_bars"},
    {"طول کل (m)", "total_length_m"},
    {"وزن (kg)", "weight_kg"},
};

constexpr TableColumn kDiameterColumns[] = {
    {"قطر", "diameter"},
    {"طول در يک سقف (m)", "length_m"},
    {"وزن در يک سقف (kg)", "weight_kg"},
    {"طول در همه سقف ها (m)", "all_floors_length_m"},
    {"وزن در همه سقف ها (kg)", "all_floors_weight_kg"},
};

constexpr TableColumn kTotalColumns[] = {
    {"مقدار", "quantity"},
    {"واحد", "unit"},
    {"يک سقف", "one_floor"},
    {"همه سقف ها", "all_floors"},
};

TableCell Words(std::string text) {
  TableCell cell;
  // Copied before `text` is moved from on the next line; the other way round `full` could come out
  // empty.
  cell.full = text;
  cell.text = std::move(text);
  return cell;
}

TableCell Count(long long value) {
  TableCell cell = Words(std::to_string(value));
  cell.kind = CellKind::kFigure;
  return cell;
}

TableView Table(std::span<const TableColumn> columns) {
  TableView table;
  table.columns.assign(columns.begin(), columns.end());
  return table;
}

// Meant for a row whose bars are not shown. An early end is tested first, so the last sentence is
// reached only by a completed run and can blame the bar lists.
std::string WhyNotScheduled(const ScheduleRow& row, const NumberFormat& format) {
  if (!row.design.outcome.completed()) {
    return "طراحي ناتمام است: " + OutcomeMessage(row.design.outcome, format);
  }
  return "هيچ جفت ميلگردي از فهرست ها قابل قبول نيست.";
}

}  // namespace

int JoistsPerRib(const JoistType& type) { return type.doubled ? kJoistsInDoubledRib : 1; }

// `rows` must come from this same `project`, since the inputs, bearing and floor count are read
// from it again here. A type without shown bars still adds its area and concrete; only its steel
// is left out.
FloorQuantities QuantitiesOf(const Project& project, const std::vector<ScheduleRow>& rows) {
  FloorQuantities q;
  q.detailing = project.detailing;
  q.floors = project.identical_floors;
  // The map's ascending keys are what put by_diameter in order, smallest first, without a sort.
  std::map<Whole, double> lengths;  // m of bar by diameter
  for (const ScheduleRow& row : rows) {
    const JoistType& type = row.type;
    const FloorInputs inputs = EffectiveInputs(project, type);
    const auto shown = [&](std::string JoistFields::*box) {
      return AsShownSingle(inputs[JoistInputIndex(box)]);
    };
    const double span = AsShownSingle(type.span);
    const double spacing = shown(&JoistFields::Text11);
    const double slab = shown(&JoistFields::Text12);
    const double block = shown(&JoistFields::Text10);
    const int per_rib = JoistsPerRib(type);

    TypeQuantities t;
    t.mark = type.mark;
    // The cast comes before the product, so the multiplication is done in long long. A type of 9
    // doubled ribs gives 9 x 2 = 18 joists.
    t.joists = static_cast<long long>(type.count) * per_rib;
    t.joist_length = JoistLength(type.span, project.detailing.bearing);
    // Uses type.count, not t.joists: a rib covers its spacing once, doubled or not. For 18 ribs at
    // 50 cm over 5.8 m: 18 x 0.5 x 5.8 = 52.2 m2.
    t.area = type.count * (spacing / kCmPerMetre) * span;
    // Slab strip plus webs, in cm2, then to m2 and along the span. With a 5 cm slab, 50 cm
    // spacing, 25 cm blocks and one 10 cm web: 250 + 250 = 500 cm2, or 0.05 m2; 18 ribs of 5.8 m
    // take 5.22 m3. A doubled rib adds a second web but no second slab.
    t.concrete = type.count * ((slab * spacing + per_rib * kWebWidth * block) / kCm2PerM2) * span;
    q.area += t.area;
    q.concrete += t.concrete;

    // CutLengths is given the record of a completed run only; a run that ended early gets a
    // default JoistBars in its place.
    const JoistBars joist = row.design.outcome.completed()
                                ? CutLengths(row.design.record, row.bars, project.detailing.bearing)
                                : JoistBars{};
    t.scheduled = joist.shown;
    // There is no caller's format here, so the words are made with the default one and
    // QuantityNotes later prints them unchanged.
    if (!t.scheduled) t.why_not = WhyNotScheduled(row, NumberFormat{});
    for (const CutBar& bar : joist.bars) {
      ScheduleBar line;
      line.type_mark = type.mark;
      line.bar = bar;
      line.lattice = joist.lattice;
      line.joists = t.joists;
      line.total_bars = static_cast<long long>(bar.per_joist) * t.joists;
      // From cm to m: 2 bars in each of 18 joists are 36 bars, and at 600 cm they make 36 x 600 /
      // 100 = 216 m.
      line.total_length = static_cast<double>(line.total_bars) * bar.length / kCmPerMetre;
      line.weight = line.total_length * bar.unit_weight;
      // Bars of one diameter share an entry whatever their type or mark; operator[] starts a new
      // diameter at 0.
      lengths[bar.diameter] += line.total_length;
      q.bars.push_back(std::move(line));
    }
    q.types.push_back(std::move(t));
  }
  for (const auto& [diameter, length] : lengths) {
    const double weight = length * BarUnitWeight(diameter);
    q.by_diameter.push_back({diameter, length, weight});
    // The floor's steel is summed from the diameter weights, not from the schedule lines, so it
    // agrees with the diameter table.
    q.steel += weight;
  }
  return q;
}

TableView ViewBarSchedule(const FloorQuantities& quantities, const NumberFormat& format) {
  TableView table = Table(kScheduleColumns);
  for (const ScheduleBar& line : quantities.bars) {
    TableRow row;
    row.cells.resize(kBarScheduleColumns);
    row.cells[kScheduleTypeColumn] = Words(line.type_mark);
    row.cells[kScheduleMarkColumn] = Words(std::string(line.bar.mark));
    row.cells[kScheduleDiameterColumn] = Count(line.bar.diameter);
    row.cells[kScheduleShapeColumn] = Words(ShapeWords(line.bar, line.lattice, format));
    row.cells[kScheduleCutLengthColumn] = FigureCell(line.bar.length, format);
    row.cells[kSchedulePerJoistColumn] = Count(line.bar.per_joist);
    row.cells[kScheduleJoistsColumn] = Count(line.joists);
    row.cells[kScheduleTotalBarsColumn] = Count(line.total_bars);
    row.cells[kScheduleTotalLengthColumn] = FigureCell(line.total_length, format);
    row.cells[kScheduleWeightColumn] = FigureCell(line.weight, format);
    table.rows.push_back(std::move(row));
  }
  return table;
}

TableView ViewDiameterTotals(const FloorQuantities& quantities, const NumberFormat& format) {
  TableView table = Table(kDiameterColumns);
  for (const DiameterTotal& total : quantities.by_diameter) {
    TableRow row;
    row.cells = {Words("T" + FormatWhole(total.diameter)), FigureCell(total.length, format),
                 FigureCell(total.weight, format),
                 FigureCell(quantities.AllFloors(total.length), format),
                 FigureCell(quantities.AllFloors(total.weight), format)};
    table.rows.push_back(std::move(row));
  }
  // The sum row is added even when there are no diameters, with a weight of 0.
  TableRow sum;
  sum.cells = {Words("جمع"), Words(std::string(kNoFigure)), FigureCell(quantities.steel, format),
               Words(std::string(kNoFigure)),
               FigureCell(quantities.AllFloors(quantities.steel), format)};
  table.rows.push_back(std::move(sum));
  return table;
}

TableView ViewQuantityTotals(const FloorQuantities& quantities, const NumberFormat& format) {
  TableView table = Table(kTotalColumns);
  // Words, unit and value stay together here, so a further total needs one more entry and no
  // change to the loop.
  const struct {
    std::string_view words;
    std::string_view unit;
    double value;
  } rows[] = {
      {"وزن کل ميلگرد", "kg", quantities.steel},
      {"مساحت سقف: \u2068Σ n × s × Le\u2069", "m2", quantities.area},
      {"حجم بتن: دال t روي s و جان 10 سانتيمتري به ارتفاع بلوک، در طول دهانه", "m3",
       quantities.concrete},
  };
  for (const auto& [words, unit, value] : rows) {
    TableRow row;
    row.cells = {Words(std::string(words)), Words(std::string(unit)), FigureCell(value, format),
                 FigureCell(quantities.AllFloors(value), format)};
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::vector<std::string> QuantityNotes(const FloorQuantities& quantities,
                                       const NumberFormat& format) {
  const std::string bearing = FormatSingle(quantities.detailing.bearing, format);
  // Bearing, pitch, leg and steel weight are formatted from their values, but the two-thirds
  // length of A2 is spelled out in the sentence and has to be edited by hand if that rule changes.
  std::vector<std::string> notes = {
      "فرض: طول نشيمن تيرچه روي تکيه گاه در هر سر " + Isolated(bearing + " cm") + "؛ طول تيرچه " +
          Isolated(JoistLengthRule(quantities.detailing.bearing, format)),
      "ميلگرد تقويتي A2 به طول دو سوم طول تيرچه، در وسط آن؛ زيگزاگ B طول گسترده با گام " +
          FormatDouble(kZigzagPitchCm, format) +
          " سانتيمتر و ارتفاع خرپا؛ ميلگرد E در هر سر تيرچه با طول مستقيم و خم " +
          FormatWhole(factors::kBarELeg) + " سانتيمتري",
      "وزن ميلگرد: " + Isolated(FormatDouble(kSteelKgPerCm2Metre, format) + " kg/m") + " براي هر " +
          Isolated("cm2") + " سطح مقطع، " + Isolated(BarAreaRule(format)),
      "تعداد سقف هاي مشابه: " + std::to_string(quantities.floors),
  };
  for (const TypeQuantities& type : quantities.types) {
    if (!type.scheduled)
      notes.push_back("تيرچه " + type.mark + " در جدول نيامده است: " + type.why_not);
  }
  return notes;
}

std::string QuantitiesLine(const FloorQuantities& quantities, const NumberFormat& format) {
  const auto line = [&](double steel, double area, double concrete) {
    return "فولاد: " + FormatFigure(steel, format) +
           " kg ، مساحت سقف: " + FormatFigure(area, format) +
           " m2 ، بتن: " + FormatFigure(concrete, format) + " m3";
  };
  std::string text = line(quantities.steel, quantities.area, quantities.concrete);
  // A single floor gets no second part, which would repeat the first. With 4 floors, 812.4 kg is
  // followed by the same line made from 3249.6 kg.
  if (quantities.floors > 1) {
    text += " ؛ × " + std::to_string(quantities.floors) + " سقف: " +
            line(quantities.AllFloors(quantities.steel), quantities.AllFloors(quantities.area),
                 quantities.AllFloors(quantities.concrete));
  }
  return text;
}

std::string_view QuantitiesHeading() { return "مقادير: ميلگرد و بتن"; }

}  // namespace zelvar
