// The bars as printed: the count shown, the arrangement, its provided area and its weight,
// each worked by hand from 3.14 x d^2 / 400 cm2 per bar and 0.785 kg per cm2 and metre.

#include "calc/shown_bars.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/bar_lengths.h"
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

// The bottom bars across the heel: 100 mm of web less 2 x 20 mm of cover leaves 60 mm; the
// main bars at its edges, the reinforcing bars between, every clear gap the same.
TEST(HeelPlacementTest, EveryBottomBarLiesInOneRowOrTheCheckFails) {
  const struct {
    const char* name;
    Whole d1, d2;
    double count;
    float least_gap;
    double gap;
    bool fits;
    std::vector<double> centres;
  } cases[] = {
      // 28 + 14 = 42 mm, (60 - 42) / 2 = 9 mm; centres -30 + 7, then 7 + 9 + 7 further.
      {"2T14 + 1T14", 14, 14, 1, 0, 9, true, {-23, 0, 23}},
      {"2T10 alone", 10, 8, 0, 0, 40, true, {-25, 25}},
      // 36 + 24 = 60 mm: the bars touch, as a bundle does, and still lie in one row.
      {"2T18 + 2T12 touching", 18, 12, 2, 0, 0, true, {-21, -6, 6, 21}},
      {"touching with a gap asked", 18, 12, 2, 0.5f, 0, false, {-21, -6, 6, 21}},
      // 44 + 36 = 80 mm: no row of them fits, gap (60 - 80) / 3; the second centre at
      // -30 + 22 + g + 9.
      {"2T22 + 2T18", 22, 18, 2, 0, -20.0 / 3, false, {-19, 1 - 20.0 / 3, -1 + 20.0 / 3, 19}},
      // 20 + 16 = 36 mm, gap 8 mm: fits touching, but not with 10 mm between (36 + 30 = 66).
      {"2T10 + 2T8, 10 mm asked", 10, 8, 2, 10, 8, false, {-25, -8, 8, 25}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShownBars bars;
    bars.shown = true;
    bars.d1 = c.d1;
    bars.d2 = c.d2;
    bars.count = c.count;
    const HeelPlacement heel = PlaceInHeel(bars, c.least_gap);
    EXPECT_TRUE(heel.shown);
    EXPECT_DOUBLE_EQ(heel.width, 60);
    EXPECT_NEAR(heel.gap, c.gap, 1e-12);
    EXPECT_EQ(heel.fits, c.fits);
    ASSERT_EQ(heel.centres.size(), c.centres.size());
    for (std::size_t i = 0; i < c.centres.size(); ++i) {
      EXPECT_NEAR(heel.centres[i], c.centres[i], 1e-12) << i;
    }
    const Check check = HeelCheck(heel);
    EXPECT_EQ(check.id, CheckId::kHeelPlacement);
    EXPECT_EQ(check.passed, c.fits);
    EXPECT_EQ(check.ratio > 1, !c.fits);
  }
  // No bars shown: nothing to place, and nothing that passes.
  const HeelPlacement none = PlaceInHeel(ShownBars{}, 0);
  EXPECT_FALSE(none.shown);
  EXPECT_FALSE(none.fits);
  EXPECT_TRUE(none.centres.empty());
}

// By hand for the defaults with T10 / T8 (2T10 + 6T8, T12 on top, E T10 116 cm) resting 10 cm
// on each support: L = 5.8 x 100 + 2 x 10 = 600 cm; the reinforcing bars 2/3 x 600 = 400 cm
// from 100 cm; the zigzag 600 / 20 x 2 x sqrt(10^2 + 17.5^2) = 60 x 20.1556443707464 =
// 1209.33866224478 cm; E 116 + 12 = 128 cm.
TEST(CutLengthsTest, TheBarsOfAJoistAsTheyAreCut) {
  const JoistRun run = Design("5.8", 10, 8);
  const JoistBars joist = CutLengths(run.record, ShowBars(run.record), 10);
  ASSERT_TRUE(joist.shown);
  EXPECT_EQ(joist.length, 600);
  const struct {
    std::string_view mark;
    Whole diameter;
    BarShape shape;
    double length, straight, bend, start;
    int per_joist;
  } expected[] = {
      {"A1", 10, BarShape::kStraight, 600, 600, 0, 0, 2},
      {"A2", 8, BarShape::kStraight, 400, 400, 0, 100, 6},
      {"B", 6, BarShape::kZigzag, 1209.33866224478, 1209.33866224478, 0, 0, 2},
      {"C", 12, BarShape::kStraight, 600, 600, 0, 0, 1},
      {"E", 10, BarShape::kBent, 128, 116, 12, 0, 2},
  };
  ASSERT_EQ(joist.bars.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const CutBar& bar = joist.bars[i];
    SCOPED_TRACE(std::string(expected[i].mark));
    EXPECT_EQ(bar.mark, expected[i].mark);
    EXPECT_EQ(bar.diameter, expected[i].diameter);
    EXPECT_EQ(bar.shape, expected[i].shape);
    EXPECT_NEAR(bar.length, expected[i].length, 1e-9);
    EXPECT_NEAR(bar.straight, expected[i].straight, 1e-9);
    EXPECT_EQ(bar.bend, expected[i].bend);
    EXPECT_EQ(bar.start, expected[i].start);
    EXPECT_EQ(bar.per_joist, expected[i].per_joist);
  }
  // 0.785 x 3.14 x 10^2 / 400 and 0.785 x 3.14 x 6^2 / 400.
  EXPECT_DOUBLE_EQ(joist.bars[0].unit_weight, 0.616225);
  EXPECT_DOUBLE_EQ(joist.bars[2].unit_weight, 0.221841);
  EXPECT_EQ(ShapeWords(joist.bars[4], joist.lattice, kPoint), "خم دار: مستقيم 116 cm + خم 12 cm");
  EXPECT_EQ(ShapeWords(joist.bars[2], joist.lattice, NumberFormat{"/"}),
            "زيگزاگ، گام 20 cm، ارتفاع 17/5 cm");

  // A span the box holds as 4.35 rests 12.5 cm each end: 435 + 25 = 460 cm, not 459.99...;
  // the main bars alone leave no A2 (2T22 at 3 m).
  EXPECT_EQ(JoistLength(4.35f, 12.5f), 460);
  const JoistRun alone = Design("3", 22, 8);
  const JoistBars main_only = CutLengths(alone.record, ShowBars(alone.record), 0);
  ASSERT_TRUE(main_only.shown);
  EXPECT_EQ(main_only.length, 300);
  for (const CutBar& bar : main_only.bars) EXPECT_NE(bar.mark, "A2");
  // No bars shown (no pair suits): nothing is cut.
  EXPECT_FALSE(CutLengths(run.record, ShowBars(run.record, false), 10).shown);
}

}  // namespace
}  // namespace zelvar
