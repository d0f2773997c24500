// Cases the fuzz targets found, each kept with the fault it showed.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "tests/calc/expected_texts.h"

namespace zelvar {
namespace {

bool ShowsNonNumber(const std::string& text) {
  return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

// A Single read from a six-digit text sits nearer another seven-digit decimal than that
// text: rounding it to seven digits showed "9.710999E-38" for "9.711E-38". The text itself
// reads back as the same Single, so it is the shortest form and the one shown.
TEST(FuzzRegressions, SixDigitTextsComeBackUnchanged) {
  struct Row {
    std::string_view point;
    std::string_view slash;
  };
  const Row rows[] = {
      {"9.711E-38", "9/711E-38"},       {"9.40397E-38", "9/40397E-38"},
      {"8.88179E-16", "8/88179E-16"},   {"9.53692E-07", "9/53692E-07"},
      {"0.000976565", "0/000976565"},   {"9.00729E+15", "9/00729E+15"},
      {"-8.50737E+37", "-8/50737E+37"},
  };
  const NumberFormat point{"."};
  const NumberFormat slash{"/"};
  for (const Row& row : rows) {
    const ParsedSingle with_point = ParseSingle(row.point, point);
    ASSERT_TRUE(with_point.ok()) << row.point;
    EXPECT_EQ(FormatSingle(with_point.value, point), row.point);
    const ParsedSingle with_slash = ParseSingle(row.slash, slash);
    ASSERT_TRUE(with_slash.ok()) << row.slash;
    EXPECT_EQ(FormatSingle(with_slash.value, slash), row.slash);
  }
}

// A block height near the largest Single with a slab as far below zero, on a floor with no
// load: every step up to the detailing computes (h = 0, no moment, As = 0), and the lattice
// height hb - t / 2 = 1.5 x the largest Single is beyond the Single range. The run must end
// at that step, not write "inf" into Text19.
TEST(FuzzRegressions, LatticeHeightBeyondTheSingleRangeEndsTheRun) {
  for (const NumberFormat& format : {NumberFormat{"."}, NumberFormat{"/"}}) {
    JoistFields fields;
    ResetDefaults(fields, format);
    fields.Text1 = "0";
    fields.Text2 = "0";
    fields.Text10 = format.decimal_separator == "." ? "3.402823E+38" : "3/402823E+38";
    fields.Text12 = format.decimal_separator == "." ? "-3.402823E+38" : "-3/402823E+38";
    fields.List1 = 2;  // T10
    fields.List2 = 1;  // T8

    const RunOutcome outcome = DesignRun(fields, format);
    EXPECT_EQ(outcome.status, RunStatus::kArithmeticError);
    EXPECT_EQ(outcome.step, DesignStep::kDetailing);
    EXPECT_EQ(outcome.arithmetic_error, ArithmeticError::kOutOfRange);
    EXPECT_EQ(fields.Text19, "");
    // The steps before it wrote their boxes: the shear check failed (Vd = 0 against a Vc
    // below 0, since h = 0 and d = 0 - 2 - 0.5 = -2.5 cm) and bar E is T10 (As = 0).
    EXPECT_EQ(fields.Text29, expected::M8);
    EXPECT_EQ(fields.Text30, expected::M9);
    EXPECT_EQ(fields.Text21, "T10");
    for (const auto& entry : JoistBoxes()) {
      EXPECT_FALSE(ShowsNonNumber(fields.*entry.text)) << entry.name;
    }
  }
}

}  // namespace
}  // namespace zelvar
