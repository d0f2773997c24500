// The span table: one design per span, each the same as a single run of that span.

#include "calc/span_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calc/messages.h"

namespace zelvar {
namespace {

NumberFormat Format(const char* separator) {
  NumberFormat format;
  format.decimal_separator = separator;
  return format;
}

// The main window after start with the two bars chosen.
JoistFields Window(const NumberFormat& format, int main_mm, int extra_mm) {
  JoistFields fields;
  ResetDefaults(fields, format);
  fields.List1 = IndexFromDiameter(BarList::kList1, main_mm);
  fields.List2 = IndexFromDiameter(BarList::kList2, extra_mm);
  return fields;
}

TEST(SpanRowCount, Bounds) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double from, to, step;
    std::optional<std::size_t> count;
  };
  const Case cases[] = {
      {"the window's default spans, 7.5 included", 3, 7.5, 0.25, 19},
      {"3 x 0.1 is a rounding error above 0.3 and still counts", 0, 0.3, 0.1, 4},
      {"7 x 0.1 likewise", 0, 0.7, 0.1, 8},
      {"one span", 5.8, 5.8, 1, 1},
      {"a step longer than the range", 3, 4, 10, 1},
      {"the last span is not passed", 3, 3.9, 0.5, 2},
      {"to below from", 7.5, 3, 0.25, 0},
      {"exactly the largest table", 0, 999, 1, 1000},
      {"one span too many", 0, 1000, 1, std::nullopt},
      {"far too many", 0, 1e300, 1e-300, std::nullopt},
      {"a step lost in the rounding of the span never ends", 1e30, 1e30, 1e-30, std::nullopt},
      {"zero step", 3, 7.5, 0, std::nullopt},
      {"negative step", 3, 7.5, -0.25, std::nullopt},
      {"not a number", kNaN, 7.5, 0.25, std::nullopt},
      {"infinite bound", 3, kInf, 0.25, std::nullopt},
      {"infinite step", 3, 7.5, kInf, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpanRowCount(c.from, c.to, c.step), c.count) << c.name;
  }
}

TEST(SpanTable, SpansAreComputedNotSummed) {
  const NumberFormat point = Format(".");
  const std::vector<SpanRow> rows = SpanTable(Window(point, 10, 8), point, 0, 1, 0.1);
  ASSERT_EQ(rows.size(), 11u);
  // Ten additions of 0.1 give 0.9999999999999999; 0 + 10 x 0.1 is exactly 1.
  EXPECT_EQ(rows[10].span, 1.0);
  EXPECT_EQ(rows[10].fields.Text5, "1");
  EXPECT_EQ(rows[3].fields.Text5, "0.3");
}

TEST(SpanTable, SpanTextsFollowTheFormat) {
  struct Case {
    const char* separator;
    const char* second;
    const char* last;
    const char* first_area;
  };
  // At 3 m: Mu = 100 x 9 x 537.5 / 8 = 60468.75, d = 22.5, K = 5100, so
  // As = 1.1 x (1 - sqrt(1 - 2 Mu / (d^2 K))) x d K / (0.85 Fy) = 1.17321714435700.
  const Case cases[] = {{".", "3.25", "7.5", "1.173217144357"},
                        {"/", "3/25", "7/5", "1/173217144357"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.separator);
    const NumberFormat format = Format(c.separator);
    const std::vector<SpanRow> rows = SpanTable(Window(format, 10, 8), format, 3, 7.5, 0.25);
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0].fields.Text5, "3");
    EXPECT_EQ(rows[1].fields.Text5, c.second);
    EXPECT_EQ(rows[18].fields.Text5, c.last);
    EXPECT_EQ(rows[18].span, 7.5);
    EXPECT_EQ(rows[0].fields.Text9, c.first_area);
  }
}

// Each row is exactly what the main window shows after typing the span and pressing the
// design button.
TEST(SpanTable, RowsEqualSingleRuns) {
  for (const char* separator : {".", "/"}) {
    const NumberFormat format = Format(separator);
    for (const auto& [main, extra] : {std::pair{10, 8}, std::pair{12, 10}, std::pair{8, 6}}) {
      const JoistFields base = Window(format, main, extra);
      const std::vector<SpanRow> rows = SpanTable(base, format, 3, 7.5, 0.25);
      ASSERT_EQ(rows.size(), 19u);
      for (const SpanRow& row : rows) {
        SCOPED_TRACE(row.fields.Text5);
        JoistFields single = base;
        single.Text5 = FormatDouble(row.span, format);
        DesignRecord record;
        const RunOutcome outcome = DesignRun(single, format, &record);
        EXPECT_EQ(row.fields, single);
        EXPECT_EQ(row.outcome.status, outcome.status);
        EXPECT_EQ(row.outcome.step, outcome.step);
        EXPECT_EQ(row.record.As, record.As);
        EXPECT_EQ(row.record.checks.size(), record.checks.size());
      }
    }
  }
}

TEST(SpanTable, WorkedSpans) {
  const NumberFormat point = Format(".");
  const std::vector<SpanRow> worked = SpanTable(Window(point, 10, 8), point, 5.8, 5.8, 1);
  ASSERT_EQ(worked.size(), 1u);
  EXPECT_TRUE(worked[0].outcome.completed());
  EXPECT_EQ(worked[0].fields.Text9, "4.54160233277327");
  EXPECT_EQ(worked[0].fields.Text17, "");
  EXPECT_EQ(worked[0].fields.Text8, messages::M7);
  EXPECT_NEAR(worked[0].record.Mu, 226019, 1);

  // At 7.5 m the depth fails and then the steel goes above its limit: M5, block box emptied.
  const std::vector<SpanRow> long_spans = SpanTable(Window(point, 10, 8), point, 7, 7.5, 0.5);
  ASSERT_EQ(long_spans.size(), 2u);
  EXPECT_EQ(long_spans[1].fields.Text17, messages::M5);
  EXPECT_EQ(long_spans[1].fields.Text10, "");
  EXPECT_NEAR(long_spans[1].record.hmin, 31.79, 0.01);

  // At 2 m the moment asks for 0.518 cm2, below the lower limit: As = Asmin = 22.5 x 10 x r1,
  // with r1 = 14 / 3000 rounded to a Single (0.00466666650...).
  const std::vector<SpanRow> lower = SpanTable(Window(point, 10, 8), point, 2, 2, 1);
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_EQ(lower[0].fields.Text9, "1.04999996256083");
  EXPECT_NEAR(lower[0].record.As_required, 0.51796, 1e-5);

  // Short span with T8 / T6: top bar T 8, a fifth of the span 70 cm, shear passes.
  const std::vector<SpanRow> short_span = SpanTable(Window(point, 8, 6), point, 3.5, 3.5, 0.25);
  ASSERT_EQ(short_span.size(), 1u);
  EXPECT_EQ(short_span[0].fields.Text14, " T 8 ");
  EXPECT_EQ(short_span[0].fields.Text15, "70 cm");
  EXPECT_EQ(short_span[0].fields.Text29, "");
  EXPECT_EQ(short_span[0].fields.Text30, " ");
}

TEST(SpanTable, EarlyEndsAreKeptPerRow) {
  const NumberFormat point = Format(".");
  JoistFields unreadable = Window(point, 10, 8);
  unreadable.Text1 = "abc";
  for (const SpanRow& row : SpanTable(unreadable, point, 3, 4, 0.5)) {
    EXPECT_EQ(row.outcome.status, RunStatus::kInputError);
    EXPECT_EQ(row.outcome.field, "Text1");
    EXPECT_EQ(row.fields.Text9, "");
  }
  JoistFields no_bar = Window(point, 10, 8);
  no_bar.List2 = -1;
  const std::vector<SpanRow> rows = SpanTable(no_bar, point, 3, 4, 0.5);
  ASSERT_EQ(rows.size(), 3u);
  for (const SpanRow& row : rows) EXPECT_EQ(row.outcome.status, RunStatus::kMissingDiameter);
}

TEST(SpanTable, RejectedBoundsGiveNoRowsAndLeaveTheBase) {
  const NumberFormat point = Format(".");
  const JoistFields base = Window(point, 10, 8);
  const JoistFields before = base;
  EXPECT_TRUE(SpanTable(base, point, 3, 7.5, 0).empty());
  EXPECT_TRUE(SpanTable(base, point, 0, 1000, 1).empty());
  EXPECT_TRUE(SpanTable(base, point, 7.5, 3, 0.25).empty());
  EXPECT_EQ(SpanTable(base, point, 3, 7.5, 0.25).size(), 19u);
  EXPECT_EQ(base, before);
}

}  // namespace
}  // namespace zelvar
