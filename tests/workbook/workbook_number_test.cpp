// Figure cells as spreadsheet numbers: the value from the full text, the number format from
// the text the screen shows.

#include <gtest/gtest.h>

#include <string>

#include "calc/design_view.h"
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
