// Bar suggestions: the pairs of the two lists that the design accepts, lightest first.

#include "calc/bar_suggestions.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "calc/bar_advice.h"
#include "calc/design_view.h"
#include "calc/joist_design.h"
#include "calc/messages.h"

namespace zelvar {
namespace {

NumberFormat Format(const char* separator) {
  NumberFormat format;
  format.decimal_separator = separator;
  return format;
}

JoistFields Defaults(const NumberFormat& format) {
  JoistFields fields;
  ResetDefaults(fields, format);
  return fields;
}

struct Pair {
  int d1;
  int d2;
  double bars;
};

// By hand, for the defaults (wu = 1075, q = 537.5, Mu = 226018.75): d = 23 - d1 / 20, As from
// the moment with its 10 % margin, N = (As - A1) x 400 / (3.14 d2^2) + 1, kept when 0 <= N <= 2
// and As < Asmax = d x 10 x rb. Provided areas: 2T14 + 1T14 = 3.0772 + 1.5386 = 4.6158;
// 2T12 + 1T18 = 2T16 + 1T10 = 4.8042; 2T18 = 2T14 + 1T16 = 5.0868; 2T16 + 1T12 = 5.1496;
// 2T16 + 1T14 = 5.5578; 2T14 + 1T18 = 5.6206; 2T16 + 1T16 = 6.0288; 2T20 = 6.28;
// 2T16 + 1T18 = 6.5626.
// The main bars alone are one arrangement whatever List2 holds: 2T18 (passing with T8 to
// T18) and 2T20 (with T16 and T18) are suggested once, with the first reinforcing bar.
const Pair kDefaultSuggestions[] = {
    {14, 14, 1}, {12, 18, 1}, {16, 10, 1}, {18, 8, 0},  {14, 16, 1}, {16, 12, 1},
    {16, 14, 1}, {14, 18, 1}, {16, 16, 1}, {20, 16, 0}, {16, 18, 1},
};

TEST(SuggestBars, DefaultsByHand) {
  for (const char* separator : {".", "/"}) {
    SCOPED_TRACE(separator);
    const NumberFormat format = Format(separator);
    const std::vector<BarSuggestion> suggestions = SuggestBars(Defaults(format), format);
    ASSERT_EQ(suggestions.size(), std::size(kDefaultSuggestions));
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
      SCOPED_TRACE(i);
      const BarSuggestion& s = suggestions[i];
      EXPECT_EQ(s.d1, kDefaultSuggestions[i].d1);
      EXPECT_EQ(s.d2, kDefaultSuggestions[i].d2);
      EXPECT_EQ(s.bars, kDefaultSuggestions[i].bars);
      EXPECT_EQ(s.list1, IndexFromDiameter(BarList::kList1, s.d1));
      EXPECT_EQ(s.list2, IndexFromDiameter(BarList::kList2, s.d2));
      EXPECT_NEAR(s.provided, 3.14 * s.d1 * s.d1 / 200 + s.bars * 3.14 * s.d2 * s.d2 / 400, 1e-12);
      EXPECT_NEAR(s.excess, s.provided - s.required, 1e-12);
      EXPECT_NEAR(s.weight, 0.785 * s.provided, 1e-12);
    }
    // The lightest: 2T14 + 1T14 against As = 4.5865 (d = 22.3), 3.62 kg/m.
    EXPECT_NEAR(suggestions[0].provided, 4.6158, 1e-9);
    EXPECT_NEAR(suggestions[0].required, 4.58651, 1e-5);
    EXPECT_NEAR(suggestions[0].excess, 0.02929, 1e-5);
    EXPECT_NEAR(suggestions[0].weight, 3.623403, 1e-6);
  }
}

// What the main window would show for each pair: a suggested pair leaves the bar choice
// message empty; every other pair shows M6 or M7, or its steel passes the upper limit (M5).
TEST(SuggestBars, AgreeWithSingleRuns) {
  const NumberFormat format = Format(".");
  const JoistFields base = Defaults(format);
  std::set<std::pair<int, int>> suggested;
  std::set<int> alone;  // main bars suggested without a reinforcing bar
  for (const BarSuggestion& s : SuggestBars(base, format)) {
    suggested.insert({s.list1, s.list2});
    if (!s.reinforcing_needed()) alone.insert(s.list1);
  }

  for (Whole main = 0; IsListIndex(BarList::kList1, main); ++main) {
    for (Whole extra = 0; IsListIndex(BarList::kList2, extra); ++extra) {
      SCOPED_TRACE(testing::Message() << "List1 " << main << ", List2 " << extra);
      JoistFields fields = base;
      fields.List1 = main;
      fields.List2 = extra;
      ASSERT_TRUE(DesignRun(fields, format).completed());
      const bool bar_message = fields.Text8 == messages::M6 || fields.Text8 == messages::M7;
      const bool too_much_steel = fields.Text17 == messages::M5;
      if (suggested.contains({main, extra})) {
        EXPECT_EQ(fields.Text8, "");
        EXPECT_FALSE(too_much_steel);
      } else if (alone.contains(main) && fields.Text26 == "0") {
        // The same two main bars as a suggestion already made.
        EXPECT_EQ(fields.Text8, "");
      } else {
        EXPECT_TRUE(bar_message || too_much_steel) << fields.Text8;
      }
    }
  }
}

TEST(SuggestBars, IgnoreTheBaseSelections) {
  const NumberFormat format = Format(".");
  JoistFields chosen = Defaults(format);
  chosen.List1 = 0;
  chosen.List2 = 6;
  const std::vector<BarSuggestion> a = SuggestBars(chosen, format);
  const std::vector<BarSuggestion> b = SuggestBars(Defaults(format), format);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].list1, b[i].list1);
    EXPECT_EQ(a[i].list2, b[i].list2);
  }
}

TEST(SuggestBars, NothingSuits) {
  const NumberFormat format = Format(".");
  JoistFields unreadable = Defaults(format);
  unreadable.Text5 = "";
  EXPECT_TRUE(SuggestBars(unreadable, format).empty());

  // At 7.5 m no bar keeps the steel below the upper limit (As about 7.87 against 5.1).
  JoistFields long_span = Defaults(format);
  long_span.Text5 = "7.5";
  EXPECT_TRUE(SuggestBars(long_span, format).empty());
}

}  // namespace
}  // namespace zelvar

namespace zelvar {
namespace {

// The checks that fail with every pair are told whether or not a pair suits. At 6 m
// hmin = (3000 / 6700 + 0.4) x (6 / 20 x 100) = 0.84776 x 30 = 25.43 cm against h = 25 cm
// for every pair, while a pair still passes its bars (2T18); at 5.8 m hmin = 24.59 cm passes.
TEST(SuggestBars, ChecksFailingWithEveryPairAreToldWhenAPairSuits) {
  const NumberFormat format = Format(".");
  const struct {
    const char* span;
    SuggestionStatus status;
    std::vector<CheckId> failing;
    // Vd against Vc: at 5.8 m 1558.75 - 0.225 x 537.5 = 1438 kg above Vc = 1323 kg with T10
    // (d = 22.5), and a larger main bar only lowers d and Vc; at 3.5 m Vd = 940.6 - 120.9 =
    // 820 kg below it.
    bool shear_fails_with_every_pair;
  } rows[] = {
      {"6", SuggestionStatus::kSuits, {CheckId::kLeastDepth}, true},
      {"5.8", SuggestionStatus::kSuits, {}, true},
      {"3.5", SuggestionStatus::kSuits, {}, false},
      {"7.5", SuggestionStatus::kNoPairSuits, {CheckId::kLeastDepth, CheckId::kUpperSteel}, false},
  };
  for (const auto& row : rows) {
    JoistFields fields = Defaults(format);
    fields.Text5 = row.span;
    const BarSuggestions found = SuggestBarPairs(fields, format);
    EXPECT_EQ(found.status, row.status) << row.span;
    EXPECT_EQ(found.failing_with_every_pair, row.failing) << row.span;
    EXPECT_EQ(found.shear_fails_with_every_pair, row.shear_fails_with_every_pair) << row.span;
    // Where it fails with every pair, the reason says so.
    EXPECT_EQ(SuggestionsReason(found, format).find("«برش»") != std::string::npos,
              row.shear_fails_with_every_pair)
        << row.span;
  }
}

}  // namespace
}  // namespace zelvar
