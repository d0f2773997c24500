#include "drawing/floor_drawing.h"

#include <algorithm>
#include <cmath>

#include "calc/number_text.h"

namespace zelvar::drawing {
namespace {

constexpr int kGridColumns = 2;
constexpr double kCellGap = 1500;  // mm between the details of the grid
constexpr double kTableText = 40;  // mm

// The bars of one joist, in the title block's words: "A 2T12 + 1T8, B T6, C T10, E 2 x T10".
std::string BarsPerJoist(const ScheduleRow& row) {
  const DesignRecord& record = row.design.record;
  return "A " + (row.bars.shown ? row.bars.arrangement : std::string("-")) + ", B " +
         row.design.fields.Text7 + ", C T" + FormatWhole(record.xC) + ", E 2 x " +
         row.design.fields.Text21;
}

// The table of the types with its top left corner at `top_left`; returns its height.
double DrawTypeTable(Drawing& d, Point top_left, const Project& project,
                     const std::vector<ScheduleRow>& rows, const NumberFormat& format) {
  const double h = kTableText;
  const double row_height = 2.2 * h;
  const double widths[] = {8 * h, 8 * h, 10 * h, 16 * h, 32 * h};
  const char* titles[] = {"MARK", "JOISTS", "SPAN (m)", "ARRANGEMENT", "BARS PER JOIST"};
  double width = 0;
  for (const double w : widths) width += w;
  const double count = static_cast<double>(rows.size()) + 1;
  const double bottom = top_left.y - count * row_height;
  d.texts.push_back({Layer::kTitle, {top_left.x, top_left.y + h}, 1.5 * h, "JOIST TYPES"});
  d.AddRectangle(Layer::kTitle, {top_left.x, bottom}, {top_left.x + width, top_left.y});
  double x = top_left.x;
  for (std::size_t c = 0; c + 1 < std::size(widths); ++c) {
    x += widths[c];
    d.lines.push_back({Layer::kTitle, {x, bottom}, {x, top_left.y}});
  }
  auto write_row = [&](double y, const std::vector<std::string>& cells) {
    double left = top_left.x;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      d.texts.push_back({Layer::kTitle, {left + h / 2, y + (row_height - h) / 2}, h, cells[c]});
      left += widths[c];
    }
  };
  double y = top_left.y - row_height;
  write_row(y, {titles, titles + std::size(titles)});
  for (const ScheduleRow& row : rows) {
    d.lines.push_back({Layer::kTitle, {top_left.x, y}, {top_left.x + width, y}});
    y -= row_height;
    const bool designed = row.design.outcome.completed();
    write_row(y, {row.type.mark, FormatWhole(static_cast<Whole>(std::min(row.type.count, 32767))),
                  FormatSingle(row.type.span, format),
                  designed ? (row.bars.shown ? row.bars.arrangement : "-") : "NOT DESIGNED",
                  designed ? BarsPerJoist(row) : ""});
  }
  (void)project;
  return top_left.y - bottom + 2 * h;
}

}  // namespace

Drawing TypeDetail(const Project& project, const ScheduleRow& row, const std::string& today,
                   const NumberFormat& format) {
  const DetailRun run{&row.design.fields, &row.design.outcome, &row.design.record, row.passed,
                      !row.design.no_pair_passes};
  const TitleFacts title{project.details.name, row.type.mark,
                         project.details.date.empty() ? today : project.details.date};
  return JoistDetail(run, title, format);
}

Drawing FloorDrawing(const Project& project, const std::vector<ScheduleRow>& rows,
                     const std::string& today, const NumberFormat& format) {
  Drawing floor;
  std::vector<Drawing> details;
  double cell_width = 0, cell_height = 0;
  for (const ScheduleRow& row : rows) {
    details.push_back(TypeDetail(project, row, today, format));
    if (details.back().empty()) {
      Drawing& missing = details.back();
      missing.texts.push_back({Layer::kTexts, {0, 0}, 80, row.type.mark});
      missing.texts.push_back({Layer::kTexts, {0, -200}, 40, "NOT DESIGNED"});
    }
    const Bounds b = details.back().Extent();
    cell_width = std::max(cell_width, b.Width());
    cell_height = std::max(cell_height, b.Height());
  }
  const double table_height = DrawTypeTable(floor, {0, 0}, project, rows, format);
  const double grid_top = -table_height - kCellGap;
  for (std::size_t i = 0; i < details.size(); ++i) {
    const Bounds b = details[i].Extent();
    const double column = static_cast<double>(i % kGridColumns);
    const double line = static_cast<double>(i / kGridColumns);
    // Each detail's upper left corner at its cell's.
    const Point cell{column * (cell_width + kCellGap), grid_top - line * (cell_height + kCellGap)};
    floor.Append(details[i], {cell.x - b.low.x, cell.y - b.high.y});
  }
  return floor;
}

}  // namespace zelvar::drawing
