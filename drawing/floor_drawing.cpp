#include "drawing/floor_drawing.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "calc/bar_lengths.h"
#include "calc/design_factors.h"
#include "calc/doubled_joist.h"
#include "calc/figure_text.h"
#include "calc/joist_inputs.h"
#include "calc/number_text.h"
#include "calc/printed_text.h"
#include "calc/shown_bars.h"
#include "calc/tie_design.h"
#include "calc/version.h"

namespace zelvar::drawing {
namespace {

// Letters on paper: 2.5 mm for notes, cells and figures, 3.5 mm for titles.
constexpr double kNoteText = 2.5;   // mm
constexpr double kTitleText = 3.5;  // mm

// An A3 landscape sheet, framed 20 mm from its left edge (where it is bound) and 10 mm from
// the others, with the title block in the frame's lower right corner.
constexpr double kSheetWidth = 420, kSheetHeight = 297;
constexpr Point kFrameLow{20, 10}, kFrameHigh{410, 287};
constexpr double kTitleRow = 8;
constexpr double kTitleColumns[] = {26, 64, 26, 64};
constexpr double kTitleWidth = 180, kTitleHeight = 6 * kTitleRow;

// The rooms of a detail sheet's two views, and the paper left around a view in its viewport.
constexpr Point kElevationLow{26, 166}, kElevationHigh{404, 272};
constexpr Point kSectionLow{24, 22}, kSectionHigh{226, 140};
constexpr double kViewMargin = 3;  // mm of paper
// The room of a tie's section, right of the joist's section above its facts.
constexpr Point kTieLow{232, 96}, kTieHigh{408, 162};

// The table of the types: its columns and rows, from the frame's upper left.
constexpr double kTableRow = 6;
constexpr double kTableTop = kFrameHigh.y - 12;
constexpr double kTableLeft = kFrameLow.x + 5;
struct Column {
  std::string_view title;
  double width;
};
constexpr Column kTableColumns[] = {{"MARK", 34},        {"JOISTS", 18},         {"SPAN (m)", 18},
                                    {"ARRANGEMENT", 36}, {"BARS PER JOIST", 80}, {"VERDICT", 28},
                                    {"SHEET", 16}};
// The rows a sheet's table holds under its heading row, down to just above the title block.
constexpr double kTableBottom = kFrameLow.y + kTitleHeight + 4;
constexpr int kTableRowsPerSheet = static_cast<int>((kTableTop - kTableBottom) / kTableRow) - 1;
constexpr Column kScheduleColumns[] = {
    {"TYPE", 34},      {"MARK", 13},   {"DIA. (mm)", 20}, {"SHAPE", 40},      {"CUT (cm)", 22},
    {"PER JOIST", 20}, {"JOISTS", 18}, {"BARS", 18},      {"LENGTH (m)", 24}, {"WEIGHT (kg)", 24}};
constexpr Column kDiameterColumns[] = {
    {"DIA.", 16}, {"LENGTH (m)", 30}, {"WEIGHT (kg)", 30}, {"ALL FLOORS (kg)", 34}};
constexpr double kNotesLeft = 262;
constexpr std::size_t kNoteCharacters = 58;  // a note's line, within the notes' column

// Between two views in a type's block, and between the blocks in model space, in mm of the
// joist.
constexpr double kBlockGap = 1000;

std::string Figure(long long value) { return std::to_string(value); }

std::string TwoFigures(std::size_t value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// A text on the sheet; an empty one (a box left to fill by hand) is not written.
void Write(Drawing& d, Point at, double height, std::string text, Layer layer = Layer::kTitle,
           Anchor anchor = Anchor::kLeft) {
  if (!text.empty()) d.texts.push_back({layer, at, height, std::move(text), anchor});
}

// The sheet's frame and its title block.
void DrawFrameAndTitle(Drawing& d, const SheetFacts& facts, const std::string& title,
                       std::size_t sheet, std::size_t sheets) {
  d.AddRectangle(Layer::kTitle, {0, 0}, {kSheetWidth, kSheetHeight});
  d.AddRectangle(Layer::kTitle, kFrameLow, kFrameHigh);
  const Point low{kFrameHigh.x - kTitleWidth, kFrameLow.y};
  const Point high{kFrameHigh.x, kFrameLow.y + kTitleHeight};
  d.AddRectangle(Layer::kTitle, low, high);
  const std::string none;
  struct Row {
    std::string_view first;
    const std::string& first_value;
    std::string_view second;  // empty: the first value runs across the row
    std::string second_value;
    double height = kNoteText;
  };
  const std::string number = "JD-" + TwoFigures(sheet);
  const std::string revision = facts.revision.empty() ? "0" : facts.revision;
  const Row rows[] = {
      {"PROJECT", facts.project, "", ""},
      {"TITLE", title, "", "", kTitleText},
      {"DRAWING NO.", number, "SHEET",
       Figure(static_cast<long long>(sheet)) + " OF " + Figure(static_cast<long long>(sheets))},
      {"REVISION", revision, "DATE", facts.date},
      {"DRAWN", none, "CHECKED", ""},
      {"APPROVED", none, "PROGRAM", std::string(kProgramAndVersion)},
  };
  double y = high.y;
  for (const Row& row : rows) {
    y -= kTitleRow;
    if (y > low.y) d.lines.push_back({Layer::kTitle, {low.x, y}, {high.x, y}});
    const double baseline = y + (kTitleRow - row.height) / 2;
    double x = low.x;
    const double cells[] = {x, x + kTitleColumns[0], x + kTitleColumns[0] + kTitleColumns[1],
                            x + kTitleColumns[0] + kTitleColumns[1] + kTitleColumns[2]};
    d.lines.push_back({Layer::kTitle, {cells[1], y}, {cells[1], y + kTitleRow}});
    Write(d, {cells[0] + 1.5, y + (kTitleRow - kNoteText) / 2}, kNoteText, std::string(row.first));
    Write(d, {cells[1] + 1.5, baseline}, row.height, row.first_value);
    if (row.second.empty()) continue;
    d.lines.push_back({Layer::kTitle, {cells[2], y}, {cells[2], y + kTitleRow}});
    d.lines.push_back({Layer::kTitle, {cells[3], y}, {cells[3], y + kTitleRow}});
    Write(d, {cells[2] + 1.5, baseline}, kNoteText, std::string(row.second));
    Write(d, {cells[3] + 1.5, baseline}, kNoteText, row.second_value);
  }
}

// The concrete's class beside its strength where the strength is one of the classes:
// 200 kg/cm2 -> " (C20)".
std::string ConcreteClass(float fc) {
  for (const int strength : {120, 160, 200, 250, 300, 350, 400, 450, 500}) {
    if (fc == static_cast<float>(strength)) return " (C" + Figure(strength / 10) + ")";
  }
  return "";
}

// The grade of the bars beside their yield stress where it is one of the grades:
// 3000 kg/cm2 -> " (AII)".
std::string SteelGrade(float fy) {
  const std::pair<int, std::string_view> grades[] = {
      {2400, "AI"}, {3000, "AII"}, {4000, "AIII"}, {5000, "AIV"}};
  for (const auto& [stress, grade] : grades) {
    if (fy == static_cast<float>(stress)) return " (" + std::string(grade) + ")";
  }
  return "";
}

// The notes every sheet of types carries, one line each.
std::vector<std::string> GeneralNotes(const SheetFacts& facts, const NumberFormat& format) {
  using namespace zelvar::factors;
  const std::string fc = FormatSingle(facts.fc, format), fy = FormatSingle(facts.fy, format);
  return {
      "1. CONCRETE: f'c = " + fc + " kg/cm2" + ConcreteClass(facts.fc) + ".",
      "2. BARS A, C AND E: Fy = " + fy + " kg/cm2" + SteelGrade(facts.fy) + ".",
      "3. COVER TO THE BOTTOM BARS A: " + Figure(static_cast<long long>(kCover * 10)) + " mm.",
      "4. LATTICE: ZIGZAG B T" + Figure(kZigzagDiameter) + " AT A " +
          Figure(static_cast<long long>(kZigzagPitch)) + " mm PITCH FROM BARS A TO BAR C.",
      "5. BEARING: BAR E RUNS Le / 5 FROM EACH SUPPORT AND BENDS " +
          Figure(static_cast<long long>(kBarELeg * 10)) + " mm DOWN INTO IT.",
      "6. LENGTHS IN mm AND SPANS Le IN m UNLESS MARKED.",
  };
}

// A text cut into lines of at most `most` characters at its blanks (a word longer than a
// line stands alone on its own), and at its line breaks.
std::vector<std::string> Lines(const std::string& text, std::size_t most) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    std::string line;
    std::size_t characters = 0;
    std::size_t word_start = 0;
    while (word_start <= paragraph.size()) {
      std::size_t word_end = paragraph.find(' ', word_start);
      if (word_end == std::string::npos) word_end = paragraph.size();
      const std::string word = paragraph.substr(word_start, word_end - word_start);
      const auto length = static_cast<std::size_t>(
          std::count_if(word.begin(), word.end(), [](char c) { return (c & 0xC0) != 0x80; }));
      if (!line.empty() && characters + 1 + length > most) {
        lines.push_back(line);
        line.clear();
        characters = 0;
      }
      if (!line.empty()) {
        line += ' ';
        ++characters;
      }
      line += word;
      characters += length;
      word_start = word_end + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// A table with its heading row at `top`, its upper left corner at `left`: a frame, a line
// under each row, a line between the columns, each cell's text 1.5 mm in from its left.
// Returns the table's bottom.
double DrawTable(Drawing& d, Point top_left, std::span<const Column> columns,
                 const std::vector<std::vector<std::string>>& rows) {
  double width = 0;
  for (const Column& column : columns) width += column.width;
  const double top = top_left.y;
  const double bottom = top - static_cast<double>(rows.size() + 1) * kTableRow;
  d.AddRectangle(Layer::kTitle, {top_left.x, bottom}, {top_left.x + width, top});
  double x = top_left.x;
  for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
    x += columns[c].width;
    d.lines.push_back({Layer::kTitle, {x, bottom}, {x, top}});
  }
  const auto write_row = [&](double row_top, const auto& cells) {
    double left = top_left.x;
    for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
      Write(d, {left + 1.5, row_top - kTableRow + (kTableRow - kNoteText) / 2}, kNoteText,
            std::string(cells[c]));
      left += columns[c].width;
    }
  };
  std::vector<std::string_view> titles;
  for (const Column& column : columns) titles.push_back(column.title);
  write_row(top, titles);
  double row_top = top - kTableRow;
  for (const std::vector<std::string>& row : rows) {
    d.lines.push_back({Layer::kTitle, {top_left.x, row_top}, {top_left.x + width, row_top}});
    write_row(row_top, row);
    row_top -= kTableRow;
  }
  return bottom;
}

// A bar's shape as a small sketch in its cell, from `at` (the cell's left, mid-height), and
// its lengths in words beside it: a straight bar a line; the zigzag B teeth of its lattice
// height; bar E its run along C and its leg bent down.
std::string SketchShape(Drawing& d, Point at, const ScheduleBar& line, const NumberFormat& format) {
  const double length = 16, rise = 2.4;
  switch (line.bar.shape) {
    case BarShape::kStraight:
      d.lines.push_back({Layer::kTitle, {at.x, at.y}, {at.x + length, at.y}});
      return "";
    case BarShape::kZigzag: {
      Polyline teeth{Layer::kTitle, {}, false};
      for (int i = 0; i <= 8; ++i) {
        teeth.points.push_back({at.x + i * length / 8, at.y + (i % 2 == 0 ? -rise : rise) / 2});
      }
      d.polylines.push_back(std::move(teeth));
      return "h " + FormatFigure(line.lattice, format);
    }
    case BarShape::kBent:
      d.polylines.push_back({Layer::kTitle,
                             {{at.x, at.y + rise / 2},
                              {at.x + length, at.y + rise / 2},
                              {at.x + length, at.y - rise / 2}},
                             false});
      return FormatFigure(line.bar.straight, format) + " + " + FormatFigure(line.bar.bend, format);
  }
  return "";
}

struct DetailPlan {
  std::size_t block = 0;
  std::size_t type = 0;
  JoistViews views;
  Point elevation_at;  // the elevation's origin in the block
  int elevation_scale = 25, section_scale = 5;
  Drawing tie;  // the section of the tie the span needs, or nothing
  Point tie_at;
  int tie_scale = 5;
};

// The section of an intermediate tie across the joists, at letters `h` high: a rib as wide
// as a joist's heel (10 cm) and as deep as the floor, the blocks and the topping either side,
// one bar of the need's size at its bottom and one at its top, each inside the 2 cm cover.
Drawing TieSection(const DesignRecord& record, const TieNeed& need, double h,
                   const NumberFormat& format) {
  using namespace zelvar::factors;
  Drawing d;
  const double web = kWebWidth * 10 / 2, block = record.hb * 10.0, depth = block + record.t * 10.0;
  const double half = web + 150, cover = kCover * 10, r = need.bar.diameter / 2.0;
  d.AddRectangle(Layer::kConcrete, {-web, 0}, {web, depth});
  d.AddRectangle(Layer::kConcrete, {-half, 0}, {-web, block});
  d.AddRectangle(Layer::kConcrete, {web, 0}, {half, block});
  d.lines.push_back({Layer::kConcrete, {-half, block}, {-half, depth}});
  d.lines.push_back({Layer::kConcrete, {-half, depth}, {-web, depth}});
  d.lines.push_back({Layer::kConcrete, {web, depth}, {half, depth}});
  d.lines.push_back({Layer::kConcrete, {half, block}, {half, depth}});
  const Point bottom{0, cover + r}, top{0, depth - cover - r};
  d.circles.push_back({Layer::kBars, bottom, r});
  d.circles.push_back({Layer::kBars, top, r});
  d.dimensions.push_back({Layer::kDimensions,
                          {-web, 0},
                          {web, 0},
                          Direction::kHorizontal,
                          -3 * h,
                          FormatDouble(kWebWidth, format) + " cm",
                          h});
  d.dimensions.push_back({Layer::kDimensions,
                          {-half, 0},
                          {-half, depth},
                          Direction::kVertical,
                          -half - 4 * h,
                          FormatSingle(record.h, format) + " cm",
                          h});
  for (const auto& [bar, words] : {std::pair{top, std::string(" TOP")}, {bottom, " BOTTOM"}}) {
    const Point at{half + 2 * h, bar.y - h / 2};
    d.lines.push_back({Layer::kTexts, {bar.x + r, bar.y}, {at.x - h / 2, bar.y}});
    d.texts.push_back({Layer::kTexts, at, h, "1" + need.bar.bar + words, Anchor::kLeft});
  }
  d.texts.push_back({Layer::kTexts, {0, -7 * h}, 1.5 * h, "TIE SECTION", Anchor::kCentre});
  return d;
}

// The views of a type at the scales that fit its rooms, the letters 2.5 mm on paper at
// those scales.
DetailPlan PlanDetail(const SetType& type, const NumberFormat& format) {
  DetailPlan plan;
  const auto room = [](Point low, Point high) {
    return std::pair{high.x - low.x - 2 * kViewMargin, high.y - low.y - 2 * kViewMargin};
  };
  const auto [elevation_width, elevation_height] = room(kElevationLow, kElevationHigh);
  const auto [section_width, section_height] = room(kSectionLow, kSectionHigh);
  // Letters grow with the scale, and a view with larger letters may need a smaller scale:
  // twice is enough from the common scales.
  for (int pass = 0; pass < 3; ++pass) {
    plan.views = JoistViewsOf(type.run, {}, format, kNoteText * plan.elevation_scale,
                              kNoteText * plan.section_scale);
    if (plan.views.section.empty()) return plan;
    const int elevation =
        FittingScale(plan.views.elevation.Extent(), elevation_width, elevation_height);
    const int section = FittingScale(plan.views.section.Extent(), section_width, section_height);
    if (elevation <= plan.elevation_scale && section <= plan.section_scale) break;
    plan.elevation_scale = std::max(plan.elevation_scale, elevation);
    plan.section_scale = std::max(plan.section_scale, section);
  }
  const Bounds section = plan.views.section.Extent();
  const Bounds elevation = plan.views.elevation.Extent();
  // On a whole millimetre, so that the elevation's lengths stay whole after the file rounds
  // its coordinates.
  plan.elevation_at = {std::ceil(section.high.x - elevation.low.x + kBlockGap), 0};
  // The tie's section left of the joist's, at its own scale.
  if (type.ties != nullptr && type.ties->need.count > 0 && type.ties->need.bar.has_bar()) {
    const auto [tie_width, tie_height] = room(kTieLow, kTieHigh);
    for (int pass = 0; pass < 3; ++pass) {
      plan.tie = TieSection(*type.run.record, type.ties->need, kNoteText * plan.tie_scale, format);
      const int scale = FittingScale(plan.tie.Extent(), tie_width, tie_height);
      if (scale <= plan.tie_scale) break;
      plan.tie_scale = scale;
    }
    const Bounds tie = plan.tie.Extent();
    plan.tie_at = {std::floor(section.low.x - tie.high.x - kBlockGap), 0};
  }
  return plan;
}

// A viewport onto `view` (whose origin stands at `origin` in model space) at 1:scale, as
// large as the view on paper and centred in the room between `low` and `high`.
Viewport ViewportOnto(const Drawing& view, Point origin, int scale, Point low, Point high) {
  const Bounds b = view.Extent();
  const double width = std::min(b.Width() / scale + 2 * kViewMargin, high.x - low.x);
  const double height = std::min(b.Height() / scale + 2 * kViewMargin, high.y - low.y);
  return {{(low.x + high.x) / 2, (low.y + high.y) / 2},
          width,
          height,
          {origin.x + (b.low.x + b.high.x) / 2, origin.y + (b.low.y + b.high.y) / 2},
          scale};
}

// The viewport onto `view` on `sheet`, and the view drawn at its scale where the viewport
// stands, as the sheet prints it: a point p of model space stands on paper at
// centre + (p - looks_at) / scale.
void ShowView(Sheet& sheet, const Drawing& view, Point origin, int scale, Point low, Point high) {
  const Viewport viewport = ViewportOnto(view, origin, scale, low, high);
  sheet.views.AppendAtScale(view, scale,
                            {viewport.centre.x + (origin.x - viewport.looks_at.x) / scale,
                             viewport.centre.y + (origin.y - viewport.looks_at.y) / scale});
  sheet.viewports.push_back(viewport);
}

std::string BarsPerJoist(const SetType& type) {
  const JoistFields& fields = *type.run.fields;
  return "A " + type.arrangement + ", B " + fields.Text7 + ", C T" +
         FormatWhole(static_cast<Whole>(type.run.record->xC)) + ", E 2 x " + fields.Text21;
}

bool Designed(const SetType& type) {
  return type.run.fields != nullptr && type.run.outcome != nullptr && type.run.record != nullptr &&
         type.run.outcome->completed();
}

}  // namespace

DrawingSet JoistDrawingSet(const SheetFacts& facts, const std::vector<SetType>& types,
                           const NumberFormat& format, const FloorQuantities* quantities) {
  DrawingSet set;
  // The blocks, one under the other in model space.
  std::vector<DetailPlan> plans;
  double next_y = 0;
  for (std::size_t i = 0; i < types.size(); ++i) {
    const SetType& type = types[i];
    if (!Designed(type)) continue;
    DetailPlan plan = PlanDetail(type, format);
    if (plan.views.section.empty()) continue;
    Block block;
    block.name = BlockName(type.mark);
    block.drawing.Append(plan.views.section, {0, 0});
    block.drawing.Append(plan.views.elevation, plan.elevation_at);
    block.drawing.Append(plan.tie, plan.tie_at);
    const Bounds section = plan.views.section.Extent();
    const double mark_height = kTitleText * plan.section_scale;
    block.attributes.push_back({"MARK",
                                {Layer::kTexts,
                                 {section.low.x, section.high.y + mark_height},
                                 mark_height,
                                 type.mark,
                                 Anchor::kLeft}});
    Drawing whole = block.drawing;
    whole.texts.push_back(block.attributes.back().text);
    const Bounds b = whole.Extent();
    const Point at{0, std::floor(next_y - b.high.y)};
    next_y = at.y + b.low.y - kBlockGap;
    plan.block = set.blocks.size();
    plan.type = i;
    set.blocks.push_back(std::move(block));
    set.inserts.push_back({plan.block, at});
    plans.push_back(std::move(plan));
  }

  const std::size_t table_sheets =
      std::max<std::size_t>(1, (types.size() + kTableRowsPerSheet - 1) / kTableRowsPerSheet);
  const std::size_t schedule_sheets =
      quantities == nullptr
          ? 0
          : std::max<std::size_t>(
                1, (quantities->bars.size() + kTableRowsPerSheet - 1) / kTableRowsPerSheet);
  const std::size_t first_detail = table_sheets + schedule_sheets;
  const std::size_t sheets = first_detail + plans.size();
  // The sheet of each type's detail, for the table.
  std::vector<std::size_t> detail_sheet(types.size(), 0);
  for (std::size_t p = 0; p < plans.size(); ++p) detail_sheet[plans[p].type] = first_detail + p + 1;

  const std::vector<std::string> notes = GeneralNotes(facts, format);
  for (std::size_t s = 0; s < table_sheets; ++s) {
    Sheet sheet;
    sheet.name = "Sheet " + Figure(static_cast<long long>(s + 1));
    Drawing& d = sheet.paper;
    DrawFrameAndTitle(d, facts, "JOIST TYPES AND GENERAL NOTES", s + 1, sheets);
    // The table.
    Write(d, {kTableLeft, kTableTop + 3}, kTitleText, "JOIST TYPES");
    const std::size_t first = s * kTableRowsPerSheet;
    const std::size_t last = std::min(types.size(), first + kTableRowsPerSheet);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = first; i < last; ++i) {
      const SetType& type = types[i];
      const bool designed = Designed(type);
      rows.push_back({type.mark, Figure(type.count), type.span,
                      designed ? type.arrangement : "NOT DESIGNED",
                      designed ? BarsPerJoist(type) : "",
                      designed ? std::string(VerdictWords(type.run.passed)) : "",
                      detail_sheet[i] > 0 ? Figure(static_cast<long long>(detail_sheet[i])) : "-"});
    }
    DrawTable(d, {kTableLeft, kTableTop}, kTableColumns, rows);
    // The general notes beside it.
    double y = kTableTop + 3;
    Write(d, {kNotesLeft, y}, kTitleText, "GENERAL NOTES");
    y -= 2 * kTableRow;
    for (const std::string& note : notes) {
      for (const std::string& line : Lines(note, kNoteCharacters)) {
        Write(d, {kNotesLeft, y}, kNoteText, line);
        y -= kTableRow;
      }
    }
    set.sheets.push_back(std::move(sheet));
  }

  if (quantities != nullptr) {
    const TableView schedule = ViewBarSchedule(*quantities, format);
    const TableView diameters = ViewDiameterTotals(*quantities, format);
    for (std::size_t s = 0; s < schedule_sheets; ++s) {
      Sheet sheet;
      sheet.name = "Sheet " + Figure(static_cast<long long>(table_sheets + s + 1));
      Drawing& d = sheet.paper;
      DrawFrameAndTitle(d, facts, "BAR BENDING SCHEDULE", table_sheets + s + 1, sheets);
      Write(d, {kTableLeft, kTableTop + 3}, kTitleText, "BAR BENDING SCHEDULE (ONE FLOOR)");
      const std::size_t first = s * kTableRowsPerSheet;
      const std::size_t last = std::min(quantities->bars.size(), first + kTableRowsPerSheet);
      std::vector<std::vector<std::string>> rows;
      double shape_left = kTableLeft;
      for (std::size_t c = 0; c < kScheduleShapeColumn; ++c)
        shape_left += kScheduleColumns[c].width;
      double row_middle = kTableTop - 1.5 * kTableRow;
      for (std::size_t i = first; i < last; ++i) {
        const std::vector<TableCell>& cells = schedule.rows[i].cells;
        std::vector<std::string> row;
        for (const TableCell& cell : cells) row.push_back(cell.text);
        // The sketch in place of the shape's Persian words, and its lengths in Latin.
        row[kScheduleShapeColumn] = "";
        const std::string words =
            SketchShape(d, {shape_left + 2, row_middle}, quantities->bars[i], format);
        if (!words.empty())
          Write(d, {shape_left + 20, row_middle - kNoteText / 2}, kNoteText, words);
        rows.push_back(std::move(row));
        row_middle -= kTableRow;
      }
      DrawTable(d, {kTableLeft, kTableTop}, kScheduleColumns, rows);
      if (s + 1 < schedule_sheets) {
        set.sheets.push_back(std::move(sheet));
        continue;
      }
      // The steel by diameter, and the floor's total, beside the last part of the schedule.
      const double left = kFrameHigh.x - 5 - 110;
      Write(d, {left, kTableTop + 3}, kTitleText, "STEEL BY DIAMETER");
      std::vector<std::vector<std::string>> totals;
      for (std::size_t r = 0; r < diameters.rows.size(); ++r) {
        const std::vector<TableCell>& cells = diameters.rows[r].cells;
        const bool total = r + 1 == diameters.rows.size();
        totals.push_back({total ? "TOTAL" : cells[0].text, total ? "" : cells[1].text,
                          cells[2].text, cells[4].text});
      }
      double y = DrawTable(d, {left, kTableTop}, kDiameterColumns, totals) - 2 * kTableRow;
      const std::string bearing = FormatSingle(quantities->detailing.bearing, format);
      for (const std::string& line : {"JOIST LENGTH = Le + 2 x " + bearing + " cm OF BEARING.",
                                      "IDENTICAL FLOORS: " + Figure(quantities->floors) + ".",
                                      std::string("WEIGHTS AT 0.785 kg PER m AND cm2 OF BAR.")}) {
        Write(d, {left, y}, kNoteText, line);
        y -= kTableRow;
      }
      set.sheets.push_back(std::move(sheet));
    }
  }

  for (std::size_t p = 0; p < plans.size(); ++p) {
    const DetailPlan& plan = plans[p];
    const SetType& type = types[plan.type];
    const Point at = set.inserts[p].at;
    Sheet sheet;
    sheet.name = "Sheet " + Figure(static_cast<long long>(first_detail + p + 1));
    Drawing& d = sheet.paper;
    DrawFrameAndTitle(d, facts, "JOIST " + type.mark + " DETAIL", first_detail + p + 1, sheets);
    ShowView(sheet, plan.views.elevation, {at.x + plan.elevation_at.x, at.y + plan.elevation_at.y},
             plan.elevation_scale, kElevationLow, kElevationHigh);
    ShowView(sheet, plan.views.section, at, plan.section_scale, kSectionLow, kSectionHigh);
    Write(d, {kFrameLow.x + 5, kFrameHigh.y - 8}, kTitleText, "JOIST " + type.mark);
    // Under each view's Latin title (the block's, for a drafter's copy) its Persian name, as
    // the printed sheets name it, and its scale.
    const ViewTitles latin, persian = PersianViewTitles();
    const struct {
      const Viewport& viewport;
      const Drawing& view;
      const std::string& latin;
      const std::string& persian;
    } views[] = {{sheet.viewports[0], plan.views.elevation, latin.elevation, persian.elevation},
                 {sheet.viewports[1], plan.views.section, latin.section, persian.section}};
    for (const auto& [viewport, view, latin_title, persian_title] : views) {
      const Bounds b = view.Extent();
      double x = viewport.centre.x;
      for (const Text& text : view.texts) {
        if (text.text == latin_title) x += (text.at.x - (b.low.x + b.high.x) / 2) / viewport.scale;
      }
      const double below = viewport.centre.y - viewport.height / 2;
      Write(d, {x, below - 5}, kTitleText, PrintedOrthography(persian_title), Layer::kTitle,
            Anchor::kCentre);
      Write(d, {x, below - 12}, kNoteText, "SCALE 1:" + Figure(viewport.scale), Layer::kTitle,
            Anchor::kCentre);
    }
    if (!plan.tie.empty()) {
      ShowView(sheet, plan.tie, {at.x + plan.tie_at.x, at.y + plan.tie_at.y}, plan.tie_scale,
               kTieLow, kTieHigh);
      const Viewport& viewport = sheet.viewports.back();
      Write(d, {viewport.centre.x, viewport.centre.y - viewport.height / 2 - 5}, kNoteText,
            "SCALE 1:" + Figure(viewport.scale), Layer::kTitle, Anchor::kCentre);
    }
    // The type's facts above the title block.
    std::vector<std::string> facts_lines = {
        "JOIST " + type.mark + ": " + Figure(type.count) + " ON THE FLOOR, Le = " + type.span +
            " m",
        BarsPerJoist(type),
        std::string(VerdictWords(type.run.passed)),
    };
    if (type.run.doubled) {
      facts_lines.insert(facts_lines.begin() + 1, "DOUBLED: TWO JOISTS SIDE BY SIDE IN EACH RIB");
    }
    if (type.ties != nullptr && type.ties->need.count > 0) {
      const TieNeed& need = type.ties->need;
      std::string line = "TIES: " + Figure(need.count) + " ACROSS THE SPAN, EACH " +
                         FormatFigure(need.area_each, format) + " cm2";
      if (need.bar.has_bar()) line += ", 1" + need.bar.bar + " TOP AND BOTTOM";
      facts_lines.push_back(line);
      if (type.project_ties) {
        std::string covered = "TIE NOT COVERED BY THE PROJECT'S TIES";
        if (type.ties->covered) {
          covered = "COVERED BY";
          for (const std::string& tie : type.ties->covered_by) covered += " " + tie;
        }
        facts_lines.push_back(covered);
      }
    }
    constexpr double kFactsLine = 5;
    double y =
        kFrameLow.y + kTitleHeight + 6 + static_cast<double>(facts_lines.size() - 1) * kFactsLine;
    for (const std::string& line : facts_lines) {
      Write(d, {kFrameHigh.x - kTitleWidth, y}, kNoteText, line);
      y -= kFactsLine;
    }
    set.sheets.push_back(std::move(sheet));
  }
  return set;
}

DrawingSet JoistAloneDrawing(const SheetFacts& facts, const std::string& mark, const DetailRun& run,
                             const NumberFormat& format) {
  SetType alone{mark, 1, "", run, "-"};
  alone.project_ties = false;
  if (run.fields == nullptr || run.outcome == nullptr || run.record == nullptr ||
      !run.outcome->completed()) {
    return JoistDrawingSet(facts, {alone}, format);
  }
  const DesignRecord& record = *run.record;
  // A floor of the one type, its block, spacing and slab the run's, so that the quantities
  // come from the floor's own rules.
  Project floor;
  floor.floor[JoistInputIndex(&JoistFields::Text10)] = record.hb;
  floor.floor[JoistInputIndex(&JoistFields::Text11)] = record.s;
  floor.floor[JoistInputIndex(&JoistFields::Text12)] = record.t;
  floor.detailing.bearing = run.bearing;
  ScheduleRow row;
  row.type.mark = mark;
  row.type.span = record.Le;
  row.type.count = 1;
  row.type.doubled = run.doubled;
  row.design.fields = *run.fields;
  row.design.outcome = *run.outcome;
  row.design.record = record;
  row.design.no_pair_passes = !run.pair_suits;
  row.bars = ShowBars(record, run.pair_suits);
  // The tie holds the rib together: a doubled rib carries both joists' live load and steel,
  // each joist's run the halves.
  const int joists = run.doubled ? kJoistsInDoubledRib : 1;
  row.ties = TypeTieNeed{
      TiesNeeded(record.Le, record.LL * static_cast<float>(joists), joists * record.As, format),
      false,
      {}};
  floor.joists.push_back(row.type);
  const FloorQuantities quantities = QuantitiesOf(floor, {row});
  alone.span = FormatSingle(record.Le, format);
  alone.arrangement = row.bars.shown ? row.bars.arrangement : "-";
  alone.ties = &*row.ties;
  return JoistDrawingSet(facts, {alone}, format, &quantities);
}

DrawingSet FloorDrawing(const Project& project, const std::vector<ScheduleRow>& rows,
                        const std::string& today, const NumberFormat& format) {
  SheetFacts facts;
  facts.project = project.details.name;
  facts.revision = project.details.revision;
  facts.date = project.details.date.empty() ? today : project.details.date;
  facts.fc = project.floor[JoistInputIndex(&JoistFields::Text3)];
  facts.fy = project.floor[JoistInputIndex(&JoistFields::Text4)];
  std::vector<SetType> types;
  types.reserve(rows.size());
  for (const ScheduleRow& row : rows) {
    types.push_back({row.type.mark,
                     row.type.count,
                     FormatSingle(row.type.span, format),
                     {.fields = &row.design.fields,
                      .outcome = &row.design.outcome,
                      .record = &row.design.record,
                      .passed = row.accepted(),
                      .pair_suits = !row.design.no_pair_passes,
                      .bearing = project.detailing.bearing,
                      .doubled = row.type.doubled},
                     row.bars.shown ? row.bars.arrangement : "-",
                     row.ties ? &*row.ties : nullptr});
  }
  const FloorQuantities quantities = QuantitiesOf(project, rows);
  return JoistDrawingSet(facts, types, format, &quantities);
}

}  // namespace zelvar::drawing
