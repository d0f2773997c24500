#include "calc/tie_design.h"

#include <gtest/gtest.h>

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
// except 25 taken up to the next even bar. The areas of the second group sit in the middle
// of each millimetre: A = 1.57 x ((c - 0.5) / 10)^2.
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
      {"10", "10", &kPoint, "26"},
      {"12.5, 29 moved up", "12.5", &kPoint, "30"},
      {"0, a whole value moves up by one", "0", &kPoint, "1"},
      {"minus zero is no negative area", "-0", &kPoint, "1"},
      {"slash separator", "2/5", &kSlash, "14"},
      {"Persian digits", "۲", &kPoint, "12"},
      {"13 moved up", "2.453", &kPoint, "14"},
      {"15 moved up", "3.301", &kPoint, "16"},
      {"17 moved up", "4.274", &kPoint, "18"},
      {"19 moved up", "5.373", &kPoint, "20"},
      {"21 moved up", "6.598", &kPoint, "22"},
      {"23 moved up", "7.948", &kPoint, "24"},
      {"25 stays", "9.424", &kPoint, "25"},
      {"27 moved up", "11.025", &kPoint, "28"},
      {"29 moved up", "12.752", &kPoint, "30"},
      {"7 stays", "0.663", &kPoint, "7"},
      {"9 stays", "1.134", &kPoint, "9"},
      {"11 stays", "1.731", &kPoint, "11"},
      {"31 stays", "14.605", &kPoint, "31"},
      {"12 as it is", "1.99", &kPoint, "12"},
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

// The largest areas a Single holds give a diameter of about 1.47E+20 mm: absurd, but a number.
TEST(TieBarRunTest, HugeAreaGivesAFiniteDiameter) {
  TieFields fields{"3.4e38", "", ""};
  const TieBarResult result = TieBarRun(fields, kPoint);
  EXPECT_TRUE(result.completed());
  EXPECT_EQ(result.bar, "T1.471599E+20");
  // sqrt(2 x 3.4E+38 / 3.14) x 10 = 1.4715994687940015E+20, held as a Single.
  EXPECT_EQ(fields.Text2, ResultLine("1.471599E+20"));
  EXPECT_EQ(fields.Text2.find("inf"), std::string::npos);
  EXPECT_EQ(fields.Text2.find("nan"), std::string::npos);
}

}  // namespace
}  // namespace zelvar
