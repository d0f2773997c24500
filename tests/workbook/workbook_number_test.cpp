// Figure cells as spreadsheet numbers: the value from the full text, the number format from
// the text the screen shows.

#include <gtest/gtest.h>

#include <string>

#include "calc/design_view.h"
#include "project/floor_schedule.h"
#include "workbook/floor_workbook.h"

namespace zelvar {
namespace {

TableCell Cell(std::string text, std::string full, CellKind kind = CellKind::kFigure) {
  TableCell cell;
  cell.text = std::move(text);
  cell.full = std::move(full);
  cell.kind = kind;
  return cell;
}

TEST(WorkbookNumber, FigureCellsBecomeNumbersShownAsOnScreen) {
  struct Case {
    const char* name;
    TableCell cell;
    const char* separator;
    double value;
    const char* number_format;
  };
  const Case cases[] = {
      // J2's provided steel, 2T12 + 1T8: 2 x 1.131 + 0.5012 = 2.7632 cm2, shown "2.763".
      {"provided steel", Cell("2.763", "2.7632"), ".", 2.7632, "0.000"},
      {"slash separator", Cell("2/763", "2/7632"), "/", 2.7632, "0.000"},
      // A full text already written with "." reads the same under any separator.
      {"full with a point under slash", Cell("2/763", "2.7632"), "/", 2.7632, "0.000"},
      {"arabic separator", Cell("2٫763", "2٫7632"), "٫", 2.7632, "0.000"},
      // 1.860 is shown without its trailing zero, "1.86": two decimals, as on screen.
      {"trailing zero dropped", Cell("1.86", "1.86008958791585"), ".", 1.86008958791585, "0.00"},
      {"span box", Cell("4.2", "4.2"), ".", 4.2, "0.0"},
      {"count", Cell("10", "10"), ".", 10, "0"},
      {"five-digit whole", Cell("226019", "226018.764865399"), ".", 226018.764865399, "0"},
      {"negative", Cell("-2.5", "-2.5"), ".", -2.5, "0.0"},
      {"exponent form", Cell("1.235E-06", "1.23456E-06"), ".", 1.23456E-06, "0.000E+00"},
      // The As of a type no pair passes names the bars it was computed with; the words stay
      // beside the number as the format's quoted text.
      {"words after the figure", Cell("2.338 (2T12 + 1T8)", "2.33785278518342"), ".",
       2.33785278518342, "0.000\" (2T12 + 1T8)\""},
  };
  for (const Case& c : cases) {
    const WorkbookNumber number = WorkbookNumberOf(c.cell, NumberFormat(c.separator));
    ASSERT_TRUE(number.number) << c.name;
    EXPECT_EQ(number.value, c.value) << c.name;
    EXPECT_EQ(number.number_format, c.number_format) << c.name;
  }
}

// As in full where a person reads it: the floor's CSV, the workbook's cell and the sheet give
// every digit the run computed, while the box keeps its own 15 digits. Each case is one joist
// of 2T8 + T8 (d1 = 8 mm) at a span of 2 m under the floor's other defaults.
//   Fy 4000, hb 25: h = 30, d = 30 - 2 - 8 / 20 = 27.6 cm. ρmin = 14 / 4000 = 0.0035 rounded to
//     a Single, 0.0035000001080334; Asmin = 0.0035000001080334 x 276 = 0.96600002981722,
//     which Text9 shows; As from the moment is about 0.316, so As = Asmin, whose figure holds
//     a Single's digits: 0.966.
//   f'c 350 as well: 0.79 x √350 / 4000 = 0.0036949 > 0.0035, so ρmin is a Double and
//     Asmin, about 1.01979 cm2, keeps its 15 digits as its box does.
//   Defaults at 5.8 m with T10 / T8: As from the moment, 4.54160233277327, as its box.
TEST(WorkbookNumber, AreaInFullHoldsTheDigitsTheRunComputed) {
  struct Case {
    const char* name;
    float fy, fc, block, span;
    int main;
    const char* box;   // Text9
    const char* full;  // the CSV's field; nullptr: the box's text
    std::size_t digits;
  };
  const Case cases[] = {
      {"raised to 14 / Fy", 4000, 200, 25, 2, 8, "0.966000029817224", "0.966", 3},
      {"raised to the Double ratio", 4000, 350, 25, 2, 8, nullptr, nullptr, 15},
      {"from the moment", 3000, 200, 20, 5.8f, 10, "4.54160233277327", nullptr, 15},
  };
  const NumberFormat point{"."};
  for (const Case& c : cases) {
    Project project = NewProject();
    project.floor[JoistInputIndex(&JoistFields::Text4)] = c.fy;
    project.floor[JoistInputIndex(&JoistFields::Text3)] = c.fc;
    project.floor[JoistInputIndex(&JoistFields::Text10)] = c.block;
    JoistType type;
    type.mark = "J1";
    type.span = c.span;
    type.bars = {false, static_cast<Whole>(c.main), 8};
    project.joists = {type};
    const std::vector<ScheduleRow> rows = FloorSchedule(project, point);
    const JoistDesign& design = rows[0].design;
    ASSERT_TRUE(design.outcome.completed()) << c.name;
    const std::string& box = design.fields.Text9;
    if (c.box != nullptr) {
      EXPECT_EQ(box, c.box) << c.name;
    }
    const std::string full = c.full != nullptr ? c.full : box;
    std::size_t digits = 0;
    for (char ch : full) digits += ch >= '0' && ch <= '9';
    EXPECT_EQ(digits - (full.front() == '0'), c.digits) << c.name << ": " << full;

    const std::string arrangement = rows[0].bars.arrangement;
    const std::string csv = FloorCsv(project, rows, point);
    EXPECT_NE(csv.find("," + arrangement + "," + full + ","), std::string::npos) << c.name << "\n"
                                                                                 << csv;
    const TableView view = ViewFloorSchedule(rows, point);
    std::size_t as = 0;
    while (as < view.columns.size() && view.columns[as].key != "As_cm2") ++as;
    ASSERT_LT(as, view.columns.size());
    const TableCell& cell = view.rows[0].cells[as];
    const WorkbookNumber number = WorkbookNumberOf(cell, point);
    ASSERT_TRUE(number.number) << c.name;
    EXPECT_EQ(number.value, std::stod(full)) << c.name;
    const DesignView sheet = ViewDesign(design.fields, design.outcome, design.record, point);
    EXPECT_EQ(sheet.area_exact, "As = " + full + " cm2") << c.name;
  }
}

TEST(WorkbookNumber, OtherCellsStayText) {
  struct Case {
    const char* name;
    TableCell cell;
  };
  const Case cases[] = {
      {"a mark that looks like a figure", Cell("12", "12", CellKind::kText)},
      {"no figure in a figure column", Cell("—", "—")},
      {"bytes after the figure", Cell("5.2x", "5.2x")},
      {"a comma under a point", Cell("5,2", "5,2")},
      {"empty", Cell("", "")},
      // A quote cannot stand inside a format's quoted text.
      {"quote in the words", Cell("2.5 \"x\"", "2.5")},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(WorkbookNumberOf(c.cell, NumberFormat(".")).number) << c.name;
  }
}

}  // namespace
}  // namespace zelvar
