#include "calc/tie_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "calc/joist_fields.h"
#include "calc/run_outcome.h"
#include "tests/calc/expected_texts.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};
const NumberFormat kSlash{"/"};

// The result line for a bar diameter text, "12" -> caption "=T12".
std::string ResultLine(std::string_view diameter) {
  return std::string(expected::kTieCaption) + "=T" + std::string(diameter);
}

TEST(TieBarRunTest, DefaultAreaWholeResultLine) {
  TieFields fields;
  ResetTieDefaults(fields);
  const TieBarResult result = TieBarRun(fields, kPoint);
  EXPECT_TRUE(result.completed());
  EXPECT_EQ(result.outcome.run, RunKind::kTie);
  // Byte for byte: the caption ends in one blank, then "=", "T" and the diameter.
  EXPECT_EQ(fields.Text2, std::string(expected::kTieCaption) + "=T12");
  EXPECT_EQ(fields.Text3, expected::kTieStars);
  EXPECT_EQ(fields.Text3, std::string(60, '*'));
  EXPECT_EQ(fields.Text1, "2");
  // The same as figures: sqrt(2 x 2 / 3.14) x 10 = 11.29 mm, + 1 and down: 12.
  EXPECT_EQ(result.area, 2.0f);
  EXPECT_EQ(result.diameter, 12.0f);
  EXPECT_EQ(result.bar, "T12");
  EXPECT_EQ(result.message, "");
}

// The diameter is the whole millimetre above sqrt(2 A / 3.14) x 10, odd sizes from 13 to 29
// except 25 taken up to the next even bar, then the next size that is made (6, 8, ... 22,
// 25, 28, 32). The areas of the second group sit in the middle of each millimetre:
// A = 1.57 x ((c - 0.5) / 10)^2.
TEST(TieBarRunTest, DiameterTable) {
  const struct {
    const char* name;
    std::string_view area;
    const NumberFormat* format;
    std::string_view diameter;
  } rows[] = {
      {"2, the default", "2", &kPoint, "12"},
      {"2.5, 13 moved up", "2.5", &kPoint, "14"},
      {"0.5", "0.5", &kPoint, "6"},
      {"1", "1", &kPoint, "8"},
      {"9.5, 25 stays", "9.5", &kPoint, "25"},
      {"10: 26 is not made", "10", &kPoint, "28"},
      {"12.5, 29 moved up, 30 is not made", "12.5", &kPoint, "32"},
      {"0, the least bar", "0", &kPoint, "6"},
      {"minus zero is no negative area", "-0", &kPoint, "6"},
      {"slash separator", "2/5", &kSlash, "14"},
      {"Persian digits", "۲", &kPoint, "12"},
      {"13 moved up", "2.453", &kPoint, "14"},
      {"15 moved up", "3.301", &kPoint, "16"},
      {"17 moved up", "4.274", &kPoint, "18"},
      {"19 moved up", "5.373", &kPoint, "20"},
      {"21 moved up", "6.598", &kPoint, "22"},
      {"23 moved up, then to 25", "7.948", &kPoint, "25"},
      {"25 stays", "9.424", &kPoint, "25"},
      {"27 moved up", "11.025", &kPoint, "28"},
      {"29 moved up, then to 32", "12.752", &kPoint, "32"},
      {"7 is not made", "0.663", &kPoint, "8"},
      {"9 is not made", "1.134", &kPoint, "10"},
      {"11 is not made", "1.731", &kPoint, "12"},
      {"31 is not made", "14.605", &kPoint, "32"},
      {"12 as it is", "1.99", &kPoint, "12"},
      // The areas a user reported, each given a bar no one sells before.
      {"0.3: 4.37 mm", "0.3", &kPoint, "6"},
      {"0.6: 6.18 mm", "0.6", &kPoint, "8"},
      {"1.12: 8.45 mm", "1.12", &kPoint, "10"},
      {"1.6: 10.10 mm", "1.6", &kPoint, "12"},
      {"8: 22.57 mm", "8", &kPoint, "25"},
      {"0.001: 0.25 mm", "0.001", &kPoint, "6"},
      {"15: 30.91 mm, the largest bar", "15", &kPoint, "32"},
      {"15.2: 31.12 mm", "15.2", &kPoint, "32"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TieFields fields{std::string(row.area), "old result", ""};
    const TieBarResult result = TieBarRun(fields, *row.format);
    EXPECT_TRUE(result.completed());
    EXPECT_EQ(fields.Text2, ResultLine(row.diameter));
    EXPECT_EQ(fields.Text3, expected::kTieStars);
    // The result holds what the line says, as a figure and as the bar alone.
    EXPECT_EQ(result.bar, "T" + std::string(row.diameter));
    EXPECT_EQ(FormatSingle(result.diameter, kPoint), row.diameter);
    EXPECT_EQ(result.message, "");
  }
}

TEST(TieBarRunTest, UnreadableAreaKeepsTheResultLine) {
  const struct {
    const char* name;
    std::string_view area;
    const NumberFormat* format;
    ParseError error;
  } rows[] = {
      {"empty", "", &kPoint, ParseError::kEmpty},
      {"blanks", "  ", &kPoint, ParseError::kEmpty},
      {"letters", "abc", &kPoint, ParseError::kNotANumber},
      {"point under slash", "2.5", &kSlash, ParseError::kNotANumber},
      {"too large", "1e39", &kPoint, ParseError::kOverflow},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TieFields fields{std::string(row.area), "old result", ""};
    const TieBarResult result = TieBarRun(fields, *row.format);
    const RunOutcome& outcome = result.outcome;
    EXPECT_EQ(outcome.status, RunStatus::kInputError);
    EXPECT_EQ(outcome.run, RunKind::kTie);
    EXPECT_EQ(outcome.field, "Text1");
    EXPECT_EQ(outcome.input_error, row.error);
    // The asterisks come before the reading.
    EXPECT_EQ(fields,
              (TieFields{std::string(row.area), "old result", std::string(expected::kTieStars)}));
    // No figures; the message names the area the user must type again.
    EXPECT_EQ(result.area, 0.0f);
    EXPECT_EQ(result.diameter, 0.0f);
    EXPECT_EQ(result.bar, "");
    EXPECT_NE(result.message.find(expected::kTieAreaWords), std::string::npos) << result.message;
  }
}

TEST(TieBarRunTest, NegativeAreaHasNoSquareRoot) {
  const struct {
    std::string_view area;
    float read;
  } rows[] = {{"-1", -1.0f}, {"-0.001", -0.001f}, {"-3e38", -3e38f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.area);
    TieFields fields{std::string(row.area), "old result", ""};
    const TieBarResult result = TieBarRun(fields, kPoint);
    const RunOutcome& outcome = result.outcome;
    EXPECT_EQ(outcome.status, RunStatus::kArithmeticError);
    EXPECT_EQ(outcome.tie_step, TieStep::kDiameter);
    EXPECT_EQ(outcome.arithmetic_error, ArithmeticError::kNegativeSquareRoot);
    EXPECT_EQ(fields.Text2, "old result");
    EXPECT_EQ(fields.Text3, expected::kTieStars);
    // The area was read; no bar shares it, and the message asks for a positive area.
    EXPECT_EQ(result.area, row.read);
    EXPECT_EQ(result.diameter, 0.0f);
    EXPECT_EQ(result.bar, "");
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(result.message, OutcomeMessage(outcome, kPoint));
  }
}

// A table's row of a tie: the area as its box shows it and the bar alone.
// 2 cm2: sqrt(4 / 3.14) x 10 = 11.29 mm, + 1 and down: T12; 2.3: sqrt(4.6 / 3.14) x 10 =
// 12.10, 13 is not rolled: T14.
TEST(TieBarRunTest, TableRowHoldsTheBarAlone) {
  const struct {
    float area;
    const char* shown;
    const char* bar;
    RunStatus status;
  } rows[] = {
      {2.0f, "2", "T12", RunStatus::kCompleted},
      {2.3f, "2.3", "T14", RunStatus::kCompleted},
      {-1.0f, "-1", "", RunStatus::kArithmeticError},
  };
  for (const auto& row : rows) {
    const TieBarRow tie = TieBarFor(row.area, kPoint);
    EXPECT_EQ(tie.fields.Text1, row.shown);
    EXPECT_EQ(tie.result.bar, row.bar) << row.shown;
    EXPECT_EQ(tie.result.outcome.status, row.status) << row.shown;
  }
  EXPECT_EQ(TieBarFor(2.3f, NumberFormat{"/"}).fields.Text1, "2/3");
}

// Beyond one 32 mm bar at the top and one at the bottom the run completes with a line that
// says more than one bar is needed, and no bar: 16.1 cm2 needs 32.02 mm, the largest area a
// Single holds 1.47E+20 mm.
TEST(TieBarRunTest, MoreThanOneLargestBarIsAResultNotABar) {
  for (const std::string_view area : {"16.1", "50", "1e6", "3.4e38"}) {
    SCOPED_TRACE(area);
    TieFields fields{std::string(area), "old result", ""};
    const TieBarResult result = TieBarRun(fields, kPoint);
    EXPECT_TRUE(result.completed());
    EXPECT_TRUE(result.more_than_one_bar);
    EXPECT_FALSE(result.has_bar());
    EXPECT_EQ(result.bar, "");
    EXPECT_EQ(result.diameter, 0.0f);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(fields.Text2, "بيش از يک ميلگرد T32 در بالا و پايين کلاف مياني لازم است");
  }
}

// Every area a tie may need, 0.001 to 50 cm2 by 0.001, gets a size that is made or the
// "more than one bar" result, and never a bar that carries less than the area.
TEST(TieBarRunTest, EveryAreaGetsABarThatIsMade) {
  const float made[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
  for (int thousandths = 1; thousandths <= 50000; ++thousandths) {
    const float area = static_cast<float>(thousandths / 1000.0);
    const TieBarResult result = TieBarFor(area, kPoint).result;
    ASSERT_TRUE(result.completed()) << area;
    if (result.more_than_one_bar) {
      ASSERT_GT(area, 16.0f) << area;
      continue;
    }
    ASSERT_NE(std::find(std::begin(made), std::end(made), result.diameter), std::end(made)) << area;
    // Two bars of the diameter, top and bottom, carry the area: 2 x 3.14 d^2 / 400 >= A.
    ASSERT_GE(2 * 3.14 * result.diameter * result.diameter / 400, area) << area;
  }
}

// The ties a span needs, by the tie window's rules: As / 2 each below LL 350, As each from
// 350; the heavier rule where they meet (Le 4 and 7 m, LL 350).
TEST(TiesNeededTest, CountAndAreaByTheTieWindowsRules) {
  const struct {
    const char* name;
    float span;
    float live_load;
    int count;
    double area_each;
  } rows[] = {
      {"light, short: none", 3.99f, 200, 0, 0},
      {"light, 4 m: one (the heavier of none and one)", 4.0f, 200, 1, 1.5},
      {"light, 4.2 m", 4.2f, 349.9f, 1, 1.5},
      {"light, long: still one", 9.0f, 200, 1, 1.5},
      {"heavy, short: one", 3.5f, 500, 1, 3},
      {"LL 350 is heavy", 3.5f, 350, 1, 3},
      {"heavy, 4 m: two", 4.0f, 500, 2, 3},
      {"heavy, 6.99 m: two", 6.99f, 500, 2, 3},
      {"heavy, 7 m: three", 7.0f, 350, 3, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const TieNeed need = TiesNeeded(row.span, row.live_load, 3.0, kPoint);
    EXPECT_EQ(need.count, row.count);
    EXPECT_EQ(need.area_each, row.area_each);
    // The bar is the tie window's own: 1.5 cm2 needs 9.77 mm, T10; 3 cm2 13.8 mm, T14.
    EXPECT_EQ(need.bar.bar, row.count == 0 ? "" : row.area_each == 1.5 ? "T10" : "T14");
  }
}

}  // namespace
}  // namespace zelvar
