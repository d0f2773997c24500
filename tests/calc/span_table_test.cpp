// The span table: one design per span, each the same as a single run of that span.

#include "calc/span_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calc/check_terms.h"
#include "calc/messages.h"
#include "calc/selection_chart.h"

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

// ---------------------------------------------------------------------------------------
// The selection chart and the largest spans of standard joists.

TEST(StandardJoist, ReadsBarsAsPeopleWriteThem) {
  struct Case {
    const char* text;
    std::optional<int> main_mm;  // none: refused
    int bars = 0;
    int extra_mm = 6;
  };
  const Case cases[] = {
      {"2T10 + 1T8", 10, 1, 8},
      {"2T10+1T8", 10, 1, 8},
      {"  2t12 +  2T10 ", 12, 2, 10},
      {"2T22 + 1T18", 22, 1, 18},
      // The main bars alone take the first reinforcing bar, as the suggestions do.
      {"2T18", 18, 0, 6},
      {"2T11", std::nullopt},
      {"3T10 + 1T8", std::nullopt},
      {"2T10 + 3T8", std::nullopt},
      {"2T10 + 0T8", std::nullopt},
      {"2T10 + 1T22", std::nullopt},
      {"2T10 +", std::nullopt},
      {"2T10 1T8", std::nullopt},
      {"2T10 + 1T8 x", std::nullopt},
      {"2X10", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<StandardJoist> joist = ReadStandardJoist(c.text);
    ASSERT_EQ(joist.has_value(), c.main_mm.has_value());
    if (!joist) continue;
    EXPECT_EQ(DiameterFromIndex(BarList::kList1, joist->list1), *c.main_mm);
    EXPECT_EQ(DiameterFromIndex(BarList::kList2, joist->list2), c.extra_mm);
    EXPECT_EQ(joist->bars, c.bars);
  }
  EXPECT_EQ(ReadStandardJoist("2t12 + 2T10")->arrangement(), "2T12 + 2T10");
  EXPECT_EQ(ReadStandardJoist("2T18")->arrangement(), "2T18");
}

// A list of joists: each at every block, the blocks of one joist together; the first part that
// is not a joist is named, an empty one too.
TEST(StandardJoistList, EachJoistAtEveryBlockOrTheFirstPartThatIsNone) {
  const std::vector<std::string> blocks = {"20", "25"};
  const StandardJoistsRead two = ReadStandardJoists(" 2T10 + 1T8 ,2T18", blocks);
  ASSERT_TRUE(two.read);
  ASSERT_EQ(two.joists.size(), 4u);
  const std::pair<const char*, const char*> expected[] = {
      {"2T10 + 1T8", "20"}, {"2T10 + 1T8", "25"}, {"2T18", "20"}, {"2T18", "25"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(two.joists[i].arrangement(), expected[i].first);
    EXPECT_EQ(two.joists[i].block, expected[i].second);
  }
  const std::pair<const char*, const char*> refused[] = {
      {"2T10 + 1T8, 2T10 + 3T8, 2T11", "2T10 + 3T8"}, {"2T10 + 1T8,,2T18", ""}, {"", ""}};
  for (const auto& [list, part] : refused) {
    SCOPED_TRACE(list);
    const StandardJoistsRead read = ReadStandardJoists(list, blocks);
    EXPECT_FALSE(read.read);
    EXPECT_EQ(read.part, part);
    EXPECT_TRUE(read.joists.empty());
  }
}

// Defaults (DL 620, LL 200, fc 200, Fy 3000, s 50, t 5) at hb 20: h = 25, d = 22.5 for T10,
// wu = 1075, q = 537.5, K = 5100, A1 = 2 x 3.14 x 0.5^2 = 1.57, one T8 0.5024 cm2.
//   3.75 m: Mu = 94482.4, As = 1.1 x 1.6780 = 1.8458, Nf = 0.549, N = 1.549: 2T10 + 1T8
//   4 m:    Mu = 107500,  As = 2.1058, Nf = 1.066, N = 2.066 above 2: the bar choice fails
// and at 3 m N is between 0 and 1: the main bars alone, which the joist covers.
TEST(LargestSpan, LastPassingSpanBeforeTheNextStepFails) {
  const NumberFormat point = Format(".");
  JoistFields base;
  ResetDefaults(base, point);
  StandardJoist joist = *ReadStandardJoist("2T10 + 1T8");
  joist.block = "20";
  const LargestSpan found = FindLargestSpan(base, point, joist, 3, 0.25);
  ASSERT_TRUE(found.span);
  EXPECT_EQ(*found.span, 3.75);
  EXPECT_EQ(found.passing.fields.Text5, "3.75");
  EXPECT_EQ(found.passing.fields.Text10, "20");
  EXPECT_EQ(ShowBars(found.passing.record).arrangement, "2T10 + 1T8");
  ASSERT_TRUE(found.next);
  EXPECT_EQ(found.next->span, 4);
  EXPECT_FALSE(found.next_needs_more_bars);
  EXPECT_EQ(FailedChecks(found.next->record), std::vector<CheckId>{CheckId::kBarChoice});
  // The main bars alone end where they stop sufficing: 3.25 m needs As = 1.38, below A1;
  // 3.5 m needs 1.604, above it, so one bar (with T6, N = 1 + 0.034 / 0.2826 = 1.12).
  StandardJoist alone = *ReadStandardJoist("2T10");
  alone.block = "20";
  const LargestSpan bare = FindLargestSpan(base, point, alone, 3, 0.25);
  ASSERT_TRUE(bare.span);
  EXPECT_EQ(*bare.span, 3.25);
  EXPECT_TRUE(bare.next_needs_more_bars);
  const std::vector<LargestSpanRowView> rows = ViewLargestSpans({found, bare}, point);
  EXPECT_EQ(rows[0].span_text, "3.75");
  EXPECT_EQ(rows[0].next_fails, CheckCaption(CheckId::kBarChoice));
  EXPECT_EQ(rows[1].next_fails, "ميلگرد تقويتي لازم است");
}

// A walk that never passes ends at the first span whose least depth fails, not after a
// thousand spans: 2T18 at hb 20 has A1 = 5.0868, and the bar choice refuses the main bars
// (N below 0) while As is below A1 - 0.2826 = 4.8042, which holds up to 5.75 m (As about 4.6);
// from 5.9 m hmin = 0.84776 x Le x 5 is above h = 25.
TEST(LargestSpan, NoSpanWhenNonePasses) {
  const NumberFormat point = Format(".");
  JoistFields base;
  ResetDefaults(base, point);
  StandardJoist joist = *ReadStandardJoist("2T18");
  joist.block = "20";
  const LargestSpan found = FindLargestSpan(base, point, joist, 3, 0.25);
  EXPECT_FALSE(found.span);
  EXPECT_FALSE(found.next);
  EXPECT_EQ(ViewLargestSpans({found}, point)[0].span_text, "—");
  // A block that does not read, and a step that cannot make a table, give no span either.
  joist.block = "abc";
  EXPECT_FALSE(FindLargestSpan(base, point, joist, 3, 0.25).span);
  joist.block = "20";
  EXPECT_FALSE(FindLargestSpan(base, point, joist, 3, 0).span);
}

// The default joists: one reinforcing bar per pair the rule allows, every block of a pair
// together.
TEST(LargestSpan, DefaultJoistsArePairsTheRuleAllows) {
  const std::vector<std::string> blocks = {"20", "25"};
  const std::vector<StandardJoist> joists = StandardJoists(blocks, PracticalPairs());
  // d2 no larger than d1: 1 + 2 + 3 + 4 + 5 + 6 + 7 + 7 + 7 pairs over List1's 9 bars.
  ASSERT_EQ(joists.size(), 42u * 2);
  EXPECT_EQ(joists[0].arrangement(), "2T6 + 1T6");
  EXPECT_EQ(joists[0].block, "20");
  EXPECT_EQ(joists[1].block, "25");
  EXPECT_EQ(joists.back().arrangement(), "2T22 + 1T18");
  EXPECT_EQ(StandardJoists(blocks, EveryPair()).size(), 9u * 7 * 2);
}

// Defaults, 5.75 and 6 m, at hb 20 and 30. At 6 m and hb 20 hmin = 0.84776 x 30 = 25.43 cm
// is above h = 25 with every pair: "—" and least depth. At 5.75 m and hb 20 the shear fails
// whichever pair: Vd = 5.75 x 537.5 / 2 - d / 100 x 537.5 is at least 1423 kg and Vc =
// d x 14.142 x 4.158 at most 1335 kg (d at most 22.7): the pair is shown, with its mark.
TEST(SelectionChart, CellsAndBarSets) {
  const NumberFormat point = Format(".");
  JoistFields base;
  ResetDefaults(base, point);
  const std::vector<std::string> blocks = {"20", "30", "20"};
  const SelectionChart chart = MakeSelectionChart(base, point, 5.75, 6, 0.25, blocks);
  ASSERT_EQ(chart.columns.size(), 3u);
  ASSERT_EQ(chart.span_count(), 2u);
  EXPECT_EQ(chart.columns[1][0].fields.Text10, "30");
  const SelectionChartView view = ViewSelectionChart(chart, point);
  EXPECT_EQ(view.block_titles[1], "hb = 30 cm");
  ASSERT_EQ(view.rows.size(), 2u);
  const ChartCellView& sheared = view.rows[0].cells[0];
  EXPECT_TRUE(sheared.suits);
  // One tie from 4 m under LL 200; the span is not above 6 m.
  EXPECT_EQ(sheared.ties, 1);
  EXPECT_FALSE(sheared.doubled_advised);
  EXPECT_EQ(sheared.marks, "1K ، رد در " + std::string(CheckCaption(CheckId::kShear)));
  const ChartCellView& shallow = view.rows[1].cells[0];
  EXPECT_FALSE(shallow.suits);
  EXPECT_EQ(shallow.text, "—");
  EXPECT_EQ(shallow.detail, CheckCaption(CheckId::kLeastDepth));
  EXPECT_NE(shallow.hint.find("بلوک سقفي بلندتر"), std::string::npos) << shallow.hint;
  EXPECT_EQ(shallow.bar_set, -1);
  EXPECT_EQ(BarSetColour(shallow.bar_set), kUnsuitedCellColour);
  // The same bars in two columns are one set, in one colour; another set has its own.
  EXPECT_EQ(view.rows[0].cells[2].bar_set, sheared.bar_set);
  EXPECT_EQ(view.rows[0].cells[2].text, sheared.text);
  for (const ChartRowView& row : view.rows) {
    for (const ChartCellView& cell : row.cells) {
      if (!cell.suits) continue;
      ASSERT_GE(cell.bar_set, 0);
      EXPECT_EQ(view.bar_sets[static_cast<std::size_t>(cell.bar_set)], cell.arrangement);
      EXPECT_NE(BarSetColour(cell.bar_set), kUnsuitedCellColour);
    }
  }
  EXPECT_NE(view.rows[0].cells[1].bar_set, sheared.bar_set);
}

// The marks of a cell: ties by the tie window's rules, and the doubled joist the design notes
// advise above 6 m, from LL 500, and where a 25 cm block still fails the least depth
// (7.25 m at hb 25: hmin = 0.84776 x 36.25 = 30.73 cm against h = 30).
TEST(SelectionChart, TieAndDoubledJoistMarks) {
  const NumberFormat point = Format(".");
  JoistFields floor;
  ResetDefaults(floor, point);
  JoistFields parking = floor;
  parking.Text2 = "500";
  struct Case {
    const char* name;
    const JoistFields* base;
    double span;
    const char* block;
    bool suits;
    int ties;
    bool doubled;
  };
  const Case cases[] = {
      {"3.5 m, LL 200: no tie", &floor, 3.5, "20", true, 0, false},
      {"4 m, LL 200: one tie", &floor, 4, "20", true, 1, false},
      {"6 m is not above 6 m", &floor, 6, "30", true, 1, false},
      {"6.25 m", &floor, 6.25, "30", true, 1, true},
      {"7.25 m, hb 25 fails the least depth", &floor, 7.25, "25", false, 0, true},
      {"6 m, hb 20 fails the least depth, below a 25 cm block", &floor, 6, "20", false, 0, false},
      {"parking, 3.5 m: one tie", &parking, 3.5, "30", true, 1, true},
      {"parking, 4 m: two ties", &parking, 4, "30", true, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> blocks = {c.block};
    const SelectionChartView view =
        ViewSelectionChart(MakeSelectionChart(*c.base, point, c.span, c.span, 1, blocks), point);
    const ChartCellView& cell = view.rows.at(0).cells.at(0);
    EXPECT_EQ(cell.suits, c.suits);
    EXPECT_EQ(cell.ties, c.ties);
    EXPECT_EQ(cell.doubled_advised, c.doubled);
    EXPECT_EQ(cell.marks.find(std::to_string(c.ties) + "K") != std::string::npos, c.ties > 0)
        << cell.marks;
    EXPECT_EQ(cell.marks.find("دوبل") != std::string::npos, c.doubled) << cell.marks;
  }
  // A chart of a doubled rib's joists advises no doubled joist.
  const std::vector<std::string> blocks = {"30"};
  SelectionChart doubled = MakeSelectionChart(parking, point, 6.25, 6.25, 1, blocks);
  doubled.doubled = true;
  const SelectionChartView view = ViewSelectionChart(doubled, point);
  const ChartCellView& cell = view.rows.at(0).cells.at(0);
  EXPECT_FALSE(cell.doubled_advised);
  EXPECT_EQ(cell.marks.find("دوبل"), std::string::npos) << cell.marks;
}

// Under the practical rule no cell's pair has a reinforcing bar larger than its main bar; at
// 3.5 m and hb 20 the lightest of every pair, 2T6 + 1T12, is outside it.
TEST(SelectionChart, KeepsToThePairRule) {
  const NumberFormat point = Format(".");
  JoistFields base;
  ResetDefaults(base, point);
  const std::vector<std::string> blocks = {"15", "20", "25", "30"};
  const SelectionChart any = MakeSelectionChart(base, point, 3.5, 3.5, 1, blocks);
  EXPECT_EQ(ShowBars(any.columns[1][0].record).arrangement, "2T6 + 1T12");
  const SelectionChart practical =
      MakeSelectionChart(base, point, 3, 7.5, 0.25, blocks, PracticalPairs());
  for (const std::vector<SpanRow>& column : practical.columns) {
    for (const SpanRow& run : column) {
      if (!CellSuits(run)) continue;
      const ShownBars shown = ShowBars(run.record);
      EXPECT_TRUE(shown.count == 0 || shown.d2 <= shown.d1)
          << run.fields.Text10 << " " << run.span << " " << shown.arrangement;
    }
  }
  EXPECT_NE(ShowBars(practical.columns[1][2].record).arrangement, "2T6 + 1T12");
}

// A slab of 4 cm fails with every pair while the bars of the lightest suit: the best-bars
// table shows that pair, but the chart shows no pair, only the check. An unreadable block
// ends its column's runs with the input error of Text10.
TEST(SelectionChart, CellsThatShowNoPair) {
  const NumberFormat point = Format(".");
  JoistFields thin;
  ResetDefaults(thin, point);
  thin.Text12 = "4";
  const std::vector<std::string> blocks = {"30", "x"};
  const SelectionChart chart = MakeSelectionChart(thin, point, 4, 4, 1, blocks);
  const SpanRow& run = chart.columns[0][0];
  EXPECT_EQ(run.suggestion, SuggestionStatus::kSuits);
  EXPECT_FALSE(CellSuits(run));
  const SelectionChartView view = ViewSelectionChart(chart, point);
  EXPECT_EQ(view.rows[0].cells[0].text, "—");
  EXPECT_EQ(view.rows[0].cells[0].detail, CheckCaption(CheckId::kSlabThickness));
  EXPECT_EQ(chart.columns[1][0].outcome.status, RunStatus::kInputError);
  EXPECT_EQ(chart.columns[1][0].outcome.field, "Text10");
  EXPECT_FALSE(view.rows[0].cells[1].suits);
  EXPECT_FALSE(view.rows[0].cells[1].detail.empty());
  // The CSV: the span, then arrangement, weight and reason per block; no weight without a pair.
  const std::string csv = SelectionChartCsv(view, point);
  const std::string header = csv.substr(0, csv.find("\r\n"));
  EXPECT_EQ(std::count(header.begin(), header.end(), ','), 6);
  const std::string first = "4,—,,";
  EXPECT_EQ(csv.substr(csv.find("\r\n") + 2, first.size()), first);
  // As a sheet: a block's three cells in the grey of a cell that suits no pair; the span plain.
  const TableView table = SelectionChartTable(view, point);
  const std::optional<std::uint32_t> grey = 0xD9D9D9;
  EXPECT_EQ(table.rows[0].fills, (std::vector<std::optional<std::uint32_t>>{
                                     std::nullopt, grey, grey, grey, grey, grey, grey}));
}

// A sheet of the chart fills each block's cells with the colour of its bar set, the first set
// the first tint, a set met again the same tint.
TEST(SelectionChart, SheetCellsTakeTheirBarSetsColour) {
  const NumberFormat point;
  JoistFields base;
  ResetDefaults(base, point);
  const std::vector<std::string> blocks = {"20", "25"};
  const SelectionChartView view =
      ViewSelectionChart(MakeSelectionChart(base, point, 3, 3.25, 0.25, blocks), point);
  const TableView table = SelectionChartTable(view, point);
  ASSERT_EQ(table.rows.size(), 2u);
  for (std::size_t r = 0; r < 2; ++r) {
    ASSERT_EQ(table.rows[r].fills.size(), 7u);
    EXPECT_EQ(table.rows[r].fills[0], std::nullopt);
    for (std::size_t b = 0; b < 2; ++b) {
      const ChartCellView& cell = view.rows[r].cells[b];
      ASSERT_TRUE(cell.suits);
      for (std::size_t c = 1 + 3 * b; c < 4 + 3 * b; ++c) {
        EXPECT_EQ(table.rows[r].fills[c], BarSetColour(cell.bar_set));
      }
    }
  }
  EXPECT_EQ(table.rows[0].fills[1], 0xBFE3FFu);
}

}  // namespace
}  // namespace zelvar
