// The bars as printed: the count shown, the arrangement, its provided area and its weight,
// each worked by hand from 3.14 x d^2 / 400 cm2 per bar and 0.785 kg per cm2 and metre.

#include "calc/shown_bars.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/design_view.h"
#include "calc/joist_design.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};

struct JoistRun {
  JoistFields fields;
  RunOutcome outcome;
  DesignRecord record;
};

JoistRun Design(const char* span, Whole main_mm, Whole extra_mm, const char* fy = "3000") {
  JoistRun run;
  ResetDefaults(run.fields, kPoint);
  run.fields.Text5 = span;
  run.fields.Text4 = fy;
  run.fields.List1 = IndexFromDiameter(BarList::kList1, main_mm);
  run.fields.List2 = IndexFromDiameter(BarList::kList2, extra_mm);
  run.outcome = DesignRun(run.fields, kPoint, &run.record);
  return run;
}

TEST(ShownBarsTest, TheFiguresAreThoseOfTheArrangementPrinted) {
  const struct {
    const char* name;
    const char* span;
    Whole main_mm, extra_mm;
    double count;
    const char* arrangement;
    double provided;  // cm2
    double weight;    // kg/m
  } rows[] = {
      // A1 = 3.14 x 0.5^2 x 2 = 1.57; six T8 of 0.5024: 1.57 + 3.0144 = 4.5844; x 0.785.
      {"defaults, T10 / T8", "5.8", 10, 8, 6, "2T10 + 6T8", 4.5844, 3.598754},
      // As about 1.21 is far below A1 = 3.14 x 1.1^2 x 2 = 7.5988: N is below 0 and no
      // reinforcing bar is shown, nor taken away.
      {"2T22 at 3 m", "3", 22, 8, 0, "2T22", 7.5988, 5.965058},
  };
  for (const auto& row : rows) {
    const JoistRun run = Design(row.span, row.main_mm, row.extra_mm);
    ASSERT_TRUE(run.outcome.completed()) << row.name;
    const ShownBars bars = ShowBars(run.record);
    EXPECT_TRUE(bars.shown) << row.name;
    EXPECT_EQ(bars.count, row.count) << row.name;
    EXPECT_EQ(bars.arrangement, row.arrangement) << row.name;
    EXPECT_NEAR(bars.provided, row.provided, 1e-12) << row.name;
    EXPECT_NEAR(bars.weight, row.weight, 1e-12) << row.name;
    EXPECT_NEAR(run.record.ProvidedArea(), row.provided, 1e-12) << row.name;
    EXPECT_EQ(bars.area_basis, "") << row.name;
  }
}

TEST(ShownBarsTest, TheSheetsProvidedLineAgreesWithItsA1) {
  const JoistRun run = Design("3", 22, 8);
  const DesignView view = ViewDesign(run.fields, run.outcome, run.record, kPoint);
  EXPECT_EQ(view.bars.arrangement, "2T22");
  EXPECT_EQ(view.bars.provided_line.Symbols(), "As,provided = A1");
  EXPECT_EQ(view.bars.provided_line.Substituted(), "As,provided = 7.599 cm2");
  EXPECT_EQ(view.bars.bars.front().text, "2T22");
}

TEST(ShownBarsTest, NoPairSuitsShowsNoBarsAndNamesThoseOfTheArea) {
  const JoistRun run = Design("7.5", 6, 6);
  ASSERT_TRUE(run.outcome.completed());
  const ShownBars bars = ShowBars(run.record, false);
  EXPECT_FALSE(bars.shown);
  EXPECT_EQ(bars.arrangement, "");
  EXPECT_EQ(bars.provided, 0);
  EXPECT_EQ(bars.weight, 0);
  EXPECT_EQ(bars.area_basis, "با ميلگرد اصلي T6 و تقويتي T6");
  EXPECT_EQ(AreaText("7.789", bars), "7.789 (با ميلگرد اصلي T6 و تقويتي T6)");
  EXPECT_EQ(AreaText("7.789", ShowBars(run.record)), "7.789");

  // Its sheet: no arrangement and no provided line.
  const DesignView view = ViewDesign(run.fields, run.outcome, run.record, kPoint, false);
  EXPECT_EQ(view.bars.arrangement, "—");
  EXPECT_EQ(view.bars.bars.front().text, "—");
  EXPECT_FALSE(view.bars.shown.shown);
  EXPECT_EQ(view.bars.provided_line.quantity, "");
}

TEST(ShownBarsTest, ARunThatEndedBeforeTheCountShowsNothing) {
  // Fy 0 ends the run at the tensile steel, before the area box: no As, no bars, no basis.
  const JoistRun run = Design("5.8", 10, 8, "0");
  ASSERT_FALSE(run.outcome.completed());
  for (const bool pair_suits : {true, false}) {
    const ShownBars bars = ShowBars(run.record, pair_suits);
    EXPECT_FALSE(bars.shown);
    EXPECT_EQ(bars.arrangement, "");
    EXPECT_EQ(bars.area_basis, "");
  }
}

}  // namespace
}  // namespace zelvar
