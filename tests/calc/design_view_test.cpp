// The presentation of a run: figures to engineering precision, one arrangement rule, the
// check rows with their formulas, the table rows and the CSV they are written as.

#include "calc/design_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/bar_advice.h"
#include "calc/captions.h"
#include "calc/design_factors.h"
#include "calc/figure_text.h"
#include "calc/joist_inputs.h"
#include "calc/term.h"
#include "tests/calc/expected_texts.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};
const NumberFormat kSlash{"/"};

constexpr Whole kT8 = 1;
constexpr Whole kT10 = 2;

JoistFields Defaults(const NumberFormat& format) {
  JoistFields fields;
  ResetDefaults(fields, format);
  fields.List1 = kT10;
  fields.List2 = kT8;
  return fields;
}

// Figures ------------------------------------------------------------------------------------

TEST(FormatFigureTest, FourSignificantDigitsWholeNumbersWhole) {
  const struct {
    double value;
    const char* point;
    const char* slash;
  } rows[] = {
      {4.54160233277327, "4.542", "4/542"},
      {24.5791, "24.58", "24/58"},
      {0.0046666665, "0.004667", "0/004667"},
      {226018.764865399, "226019", "226019"},
      {510000, "510000", "510000"},
      {9999.7, "10000", "10000"},  // rounds up into five digits
      {9999.4, "9999", "9999"},
      {0.99996, "1", "1"},  // rounds up to the next decade
      {25, "25", "25"},
      {17.5, "17.5", "17/5"},
      {1075, "1075", "1075"},
      {1433.333333, "1433", "1433"},
      {-3.14159, "-3.142", "-3/142"},
      {-0.0, "0", "0"},
      {0, "0", "0"},
      {1.2346e-6, "1.235E-06", "1/235E-06"},  // below 1E-05 as FormatDouble writes it
      {3e20, "3E+20", "3E+20"},
      {123456789012.7, "123456789013", "123456789013"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FormatFigure(row.value, kPoint), row.point) << row.value;
    EXPECT_EQ(FormatFigure(row.value, kSlash), row.slash) << row.value;
  }
}

TEST(FormatFigureTest, RatiosToTwoDecimals) {
  const struct {
    double ratio;
    const char* text;
  } rows[] = {
      {0.98321, "0.98"},
      {1, "1.00"},
      {0.004, "0.00"},
      {1.005001, "1.01"},
      {3.4575, "3.46"},
      {12345.6, "12346"},
      {-0.001, "0.00"},
      // Near 1, as many decimals as tell the ratio from 1: a failure never reads 1.00.
      {1.0026, "1.003"},
      {0.99962, "0.9996"},
      {1.0000004, "1.000000"},
      {1.004, "1.004"},
  };
  for (const auto& row : rows) EXPECT_EQ(FormatRatio(row.ratio, kPoint), row.text) << row.ratio;
  EXPECT_EQ(FormatRatio(0.5, kSlash), "0/50");
}

// Arrangements --------------------------------------------------------------------------------

TEST(ArrangementTest, OneRuleForEveryCount) {
  const struct {
    Whole d1;
    double count;
    Whole d2;
    const char* text;
  } rows[] = {
      {10, 6, 8, "2T10 + 6T8"}, {14, 1, 14, "2T14 + 1T14"},
      {18, 0, 8, "2T18"},    // the main bars alone
      {12, -1, 10, "2T12"},  // N below 0: no reinforcing bar is shown, never "+ -1T10"
      {12, -0.5, 10, "2T12"},   {10, 2.9, 8, "2T10 + 2T8"},  // whole bars: floor(N)
      {10, 0.99, 8, "2T10"},    {10, std::numeric_limits<double>::quiet_NaN(), 8, "2T10"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Arrangement(row.d1, row.count, row.d2), row.text) << row.count;
  }
}

// No arrangement of any pair at any span shows a zero or negative count of bars.
TEST(ArrangementTest, NoTableEverShowsAZeroOrNegativeCount) {
  JoistFields base = Defaults(kPoint);
  for (Whole main = 0; IsListIndex(BarList::kList1, main); ++main) {
    for (Whole extra = 0; IsListIndex(BarList::kList2, extra); ++extra) {
      base.List1 = main;
      base.List2 = extra;
      for (SpanTableMode mode : {SpanTableMode::kChosenBars, SpanTableMode::kBestBars}) {
        if (mode == SpanTableMode::kBestBars && (main > 0 || extra > 0)) continue;
        const TableView table = ViewSpanTable(SpanTable(base, kPoint, 1, 9, 0.5, mode), kPoint);
        const std::string csv = Csv(table, kPoint);
        EXPECT_EQ(csv.find("+ 0T"), std::string::npos) << csv;
        EXPECT_EQ(csv.find("+ -"), std::string::npos) << csv;
      }
    }
  }
}

// Captions ------------------------------------------------------------------------------------

TEST(CaptionsTest, TheWindowLabelsAreTheCaptions) {
  // The main window's labels, byte for byte, in the order of the boxes.
  const auto captions = JoistInputCaptions();
  ASSERT_EQ(captions.size(), std::size(expected::kInputCaptions) + 2);
  for (std::size_t i = 0; i < std::size(expected::kInputCaptions); ++i) {
    EXPECT_EQ(captions[i].field, expected::kInputCaptions[i].box);
    EXPECT_EQ(captions[i].label, expected::kInputCaptions[i].label);
  }
  EXPECT_EQ(FindInputCaption("Text12"), &captions[7]);
  EXPECT_EQ(FindInputCaption("Text9"), nullptr);
}

TEST(CaptionsTest, PhrasesAndWords) {
  const struct {
    const InputCaption* caption;
    const char* phrase;
    const char* words;
  } rows[] = {
      {&captions::kText1, "بار مرده وارده بر سقف DL", "بار مرده وارده بر سقف"},
      {&captions::kText3, "مقاومت نمونه 28 روزه استوانه بتن F'c",
       "مقاومت نمونه 28 روزه استوانه بتن"},
      {&captions::kText5, "طول دهانه تيرچه Le", "طول دهانه تيرچه"},
      {&captions::kText12, "ضخامت دال بتني سقف", "ضخامت دال بتني سقف"},
      {&captions::kList1, "قطر ميلگرد اصلي کششي تيرچه", "قطر ميلگرد اصلي کششي تيرچه"},
      {&captions::kList2, "قطر ميلگرد تقويتي کششي تيرچه", "قطر ميلگرد تقويتي کششي تيرچه"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CaptionPhrase(*row.caption), row.phrase) << row.caption->field;
    EXPECT_EQ(CaptionWords(*row.caption), row.words) << row.caption->field;
  }
}

// Terms --------------------------------------------------------------------------------------

// Each row is an expression in C++ and the two texts a hand calculation writes for it, with
// a = 2, b = 3, c = 4: parentheses only where the reading would change the value.
TEST(TermTest, TextsReadAsTheValueWasComputed) {
  const Term<double> a = SymbolTerm(2.0, "a", "2");
  const Term<double> b = SymbolTerm(3.0, "b", "3");
  const Term<double> c = SymbolTerm(4.0, "c", "4");
  const auto n = [](double value, const char* text) { return NumberTerm(value, text); };
  const struct {
    const char* name;
    Term<double> term;
    const char* symbols;
    const char* figures;
  } rows[] = {
      {"sum in a product", (a + b) * c, "(a + b) × c", "(2 + 3) × 4"},
      {"product after ×", a * (b / c), "a × b ÷ c", "2 × 3 ÷ 4"},
      {"sum after −", a - (b + c), "a − (b + c)", "2 − (3 + 4)"},
      {"difference first", a - b - c, "a − b − c", "2 − 3 − 4"},
      {"sum after +", a + (b - c), "a + b − c", "2 + 3 − 4"},
      {"product divisor", a / (b * c), "a ÷ (b × c)", "2 ÷ (3 × 4)"},
      {"factor beside a symbol", n(1.5, "1.5") * b, "1.5 b", "1.5 × 3"},
      {"factors beside symbols", n(0.5, "0.5") * b * c, "0.5 b c", "0.5 × 3 × 4"},
      {"factor beside a root", n(1.14, "1.14") * Root(c), "1.14 √c", "1.14 × √4"},
      {"side by side in a divisor", a / (n(0.85, "0.85") * b), "a ÷ (0.85 b)", "2 ÷ (0.85 × 3)"},
      {"side by side after ×", (a - b) * (n(0.51, "0.51") * c), "(a − b) × 0.51 c",
       "(2 − 3) × 0.51 × 4"},
      {"symbol before a factor", b * n(2, "2"), "b × 2", "3 × 2"},
      {"factor before a square", n(3.14, "3.14") * Square(b), "3.14 × b²", "3.14 × 3²"},
      {"square of a quotient", Square(a / b), "(a ÷ b)²", "(2 ÷ 3)²"},
      {"root of a difference", Root(c - a), "√(c − a)", "√(4 − 2)"},
      {"group kept", a * Grouped(b / c * n(100, "100")), "a × (b ÷ c × 100)", "2 × (3 ÷ 4 × 100)"},
      {"a symbol needs no group", Grouped(a) + b, "a + b", "2 + 3"},
      {"functions", Max(a / b, Floor(c + a)), "max(a ÷ b , floor(c + a))",
       "max(2 ÷ 3 , floor(4 + 2))"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.term.text.symbols, row.symbols);
    EXPECT_EQ(row.term.text.figures, row.figures);
  }
  EXPECT_EQ(rows[0].term.value, 20);
  EXPECT_EQ(rows[15].term.value, 150);
}

// A Term keeps the run's types: float with float stays a float, as C++ has it, and Single()
// rounds where the run rounds.
TEST(TermTest, ValuesKeepTheRunsTypes) {
  const Term<float> big = SymbolTerm(16777216.0f, "x", "16777216");
  const Term<float> one = SymbolTerm(1.0f, "y", "1");
  static_assert(std::is_same_v<decltype(big + one), Term<float>>);
  static_assert(std::is_same_v<decltype(big + NumberTerm(1.0, "1")), Term<double>>);
  EXPECT_EQ((big + one).value, 16777216.0f);  // 2^24 + 1 is no float
  EXPECT_EQ((big + NumberTerm(1.0, "1")).value, 16777217.0);
  const Term<float> tenth = Single(SymbolTerm(1.0, "a", "1") / NumberTerm(10.0, "10"));
  EXPECT_EQ(tenth.value, 0.1f);
  EXPECT_NE(static_cast<double>(tenth.value), 0.1);
  EXPECT_EQ(tenth.text.symbols, "a ÷ 10");
}

// The run's checks, over numbers and over terms alike.
TEST(TermTest, ChecksEndTheStepAsTheRunDoes) {
  const Term<double> zero = NumberTerm(0.0, "0");
  const Term<double> huge = NumberTerm(1e300, "1E+300");
  const struct {
    const char* name;
    std::function<void()> step;
    ArithmeticError why;
  } rows[] = {
      {"divisor 0", [&] { Quotient(NumberTerm(1.0, "1"), zero); }, ArithmeticError::kZeroDivisor},
      {"root below 0", [&] { Root(zero - NumberTerm(1.0, "1")); },
       ArithmeticError::kNegativeSquareRoot},
      {"beyond the Double range", [&] { Finite(huge * huge); }, ArithmeticError::kOutOfRange},
      {"beyond the Single range", [&] { Single(huge); }, ArithmeticError::kOutOfRange},
      {"float sum overflows",
       [&] { FiniteSingle(SymbolTerm(FLT_MAX, "x", "") + SymbolTerm(FLT_MAX, "y", "")); },
       ArithmeticError::kOutOfRange},
      {"plain divisor 0", [] { Quotient(1.0, 0.0); }, ArithmeticError::kZeroDivisor},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    try {
      row.step();
      ADD_FAILURE() << "no failure";
    } catch (const ArithmeticFailure& failure) {
      EXPECT_EQ(failure.why, row.why);
    }
  }
}

// The rows of a run ---------------------------------------------------------------------------

class DesignViewTest : public ::testing::Test {
 protected:
  DesignView View(const NumberFormat& format = kPoint) {
    fields_ = Defaults(format);
    for (const auto& [box, text] : changes_) fields_.*box = text;
    outcome_ = DesignRun(fields_, format, &record_);
    return ViewDesign(fields_, outcome_, record_, format);
  }

  static const CheckRow& Find(const DesignView& view, CheckId id) {
    for (const CheckRow& row : view.checks) {
      if (row.id == id) return row;
    }
    ADD_FAILURE() << "no row for " << CheckKey(id);
    return view.checks.front();
  }

  std::vector<std::pair<std::string JoistFields::*, std::string>> changes_;
  JoistFields fields_;
  RunOutcome outcome_;
  DesignRecord record_;
};

// By hand for the defaults with T10 / T8: hmin = (3000 / 6700 + 0.4) x (5.8 / 20 x 100)
// = 24.585 cm; wu = 1.5 x 200 + 1.25 x 620 = 1075; q = 537.5; Mu = 100 x 5.8^2 x 537.5 / 8
// = 226019 kg.cm; d = 25 - 2 - 0.5 = 22.5; Mc = 20 x 0.51 x 200 x 5 x 50 = 510000 kg.cm;
// Nf = (4.5416 - 1.57) x 400 / (3.14 x 64) = 5.915 bars needed, floor(6.915) = 6 shown;
// provided 1.57 + 6 x 0.5024 = 4.5844.
TEST_F(DesignViewTest, DefaultsReadAsAHandCalculation) {
  const DesignView view = View();
  ASSERT_TRUE(view.completed);
  EXPECT_EQ(view.area_exact, "As = 4.54160233277327 cm2");
  EXPECT_EQ(view.area.WithUnit(), "4.542 cm2");
  EXPECT_EQ(view.area.full, "4.54160233277327");
  // The run's nine checks, then the heel: 2T10 + 6T8 take 2 x 10 + 6 x 8 = 68 mm of the
  // 100 - 2 x 20 = 60 mm inside the cover, a gap of (60 - 68) / 7 = -1.143 mm.
  ASSERT_EQ(view.checks.size(), 10u);
  const CheckRow& heel = view.checks.back();
  EXPECT_EQ(heel.id, CheckId::kHeelPlacement);
  EXPECT_EQ(heel.name, "جاي گيري ميلگردها در پاشنه");
  ASSERT_EQ(heel.lines.size(), 3u);
  EXPECT_EQ(heel.lines[0].Substituted(), "b = 60 mm");
  EXPECT_EQ(heel.lines[1].Substituted(), "w = 2 × 10 + 6 × 8 = 68 mm");
  EXPECT_EQ(heel.lines[2].Substituted(), "g = (60 − 68) ÷ (6 + 1) = -1.143 mm");
  EXPECT_EQ(heel.lines[0].Worked(), "b = (10 − 2 × 2) × 10 = 60 mm");
  EXPECT_EQ(heel.lines[1].Symbols(), "w = 2 d1 + n × d2");
  EXPECT_EQ(heel.lines[2].Symbols(), "g = (b − w) ÷ (n + 1)");
  // The joist's length over the 5.8 m span with the default 10 cm bearings.
  EXPECT_EQ(view.bars.lengths.joist_length.Worked(),
            "L = Le × 100 + 2 b = 5.8 × 100 + 2 × 10 = 600 cm");
  EXPECT_EQ(heel.comparison, "g = -1.143 mm < gmin = 0 mm");
  EXPECT_EQ(heel.verdict, Verdict::kFails);

  const CheckRow& depth = Find(view, CheckId::kLeastDepth);
  ASSERT_EQ(depth.lines.size(), 2u);
  EXPECT_EQ(depth.lines[0].Symbols(), "hmin = (Fy ÷ 6700 + 0.4) × (Le ÷ 20 × 100)");
  EXPECT_EQ(depth.lines[0].Substituted(),
            "hmin = (3000 ÷ 6700 + 0.4) × (5.8 ÷ 20 × 100) = 24.59 cm");
  EXPECT_EQ(depth.lines[1].Substituted(), "h = 20 + 5 = 25 cm");
  EXPECT_EQ(depth.comparison, "hmin = 24.59 cm < h = 25 cm");
  EXPECT_EQ(depth.verdict, Verdict::kPasses);
  EXPECT_EQ(depth.ratio_text, "0.98");

  const CheckRow& flange = Find(view, CheckId::kFlangeCapacity);
  // Flexure is one block: the moment, what the flange carries and the steel the moment needs.
  ASSERT_EQ(flange.lines.size(), 6u);
  EXPECT_EQ(flange.lines[1].Substituted(), "Mu = 100 × 5.8² × 537.5 ÷ 8 = 226019 kg.cm");
  EXPECT_EQ(flange.lines[3].Substituted(),
            "Mc = (22.5 − 5 ÷ 2) × 0.51 × 200 × 5 × 50 = 510000 kg.cm");
  EXPECT_EQ(flange.demand.WithUnit(), "226019 kg.cm");
  EXPECT_EQ(flange.demand.full, "226018.764865399");
  EXPECT_EQ(flange.lines[5].quantity, "As(Mu)");
  EXPECT_EQ(flange.lines[5].result.WithUnit(), "4.542 cm2");

  const CheckRow& bars = Find(view, CheckId::kBarChoice);
  EXPECT_EQ(bars.verdict, Verdict::kFails);
  // The rule in the terms of the count printed: Nf needed, n shown, the limit on Nf.
  EXPECT_EQ(bars.comparison, "Nf = 5.915 > 1 , n = 6");
  EXPECT_EQ(bars.lines[1].Substituted(), "Nf = (4.542 − 1.57) × 400 ÷ (3.14 × 8²) = 5.915");
  EXPECT_EQ(bars.lines[2].Substituted(), "n = floor(5.915 + 1) = 6");
  EXPECT_EQ(bars.demand.text, "5.915");
  EXPECT_EQ(bars.limit.text, "1");
  ASSERT_EQ(bars.messages.size(), 1u);
  EXPECT_EQ(bars.messages[0].id, "M7");

  EXPECT_EQ(Find(view, CheckId::kShear).verdict, Verdict::kFails);
  EXPECT_EQ(view.bars.arrangement, "2T10 + 6T8");
  EXPECT_EQ(view.bars.provided_line.Substituted(),
            "As,provided = 1.57 + 6 × 3.14 × 8² ÷ 400 = 4.584 cm2");
  ASSERT_EQ(view.messages.size(), 3u);
  EXPECT_FALSE(view.messages[0].written);
  EXPECT_EQ(view.messages[1].text, std::string(expected::M7.substr(1)));
}

TEST_F(DesignViewTest, FiguresTakeTheUsersSeparator) {
  const DesignView view = View(kSlash);
  EXPECT_EQ(view.area_exact, "As = 4/54160233277327 cm2");
  EXPECT_EQ(view.area.text, "4/542");
  EXPECT_EQ(Find(view, CheckId::kLeastDepth).lines[0].Substituted(),
            "hmin = (3000 ÷ 6700 + 0/4) × (5/8 ÷ 20 × 100) = 24/59 cm");
  EXPECT_EQ(view.inputs[4].value, "5/8");
}

// The bar choice reads in the terms of the count printed beside it: Nf needed, n shown, and
// the limit on Nf. By hand, T10 / T8 (A1 = 1.57 cm2, one T8 0.5024 cm2):
//   3 m:   As = 1.1732, Nf = (1.1732 - 1.57) / 0.5024 = -0.7898, n = floor(0.2102) = 0
//   4 m:   Mu = 107500, As = 1.1 x 0.042541 x 45 = 2.1058, Nf = 1.066 fails, yet n = 2
//   5.8 m: As = 4.5416, Nf = 5.915, n = 6
TEST_F(DesignViewTest, TheBarChoiceSpeaksOfTheCountPrinted) {
  const struct {
    const char* span;
    Verdict verdict;
    const char* comparison;
    const char* arrangement;
  } rows[] = {
      {"3", Verdict::kPasses, "−1 ≤ Nf = -0.7898 ≤ 1 , n = 0", "2T10"},
      {"4", Verdict::kFails, "Nf = 1.066 > 1 , n = 2", "2T10 + 2T8"},
      {"5.8", Verdict::kFails, "Nf = 5.915 > 1 , n = 6", "2T10 + 6T8"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.span);
    changes_ = {{&JoistFields::Text5, row.span}};
    const DesignView view = View();
    const CheckRow& bars = Find(view, CheckId::kBarChoice);
    EXPECT_EQ(bars.verdict, row.verdict);
    EXPECT_EQ(bars.comparison, row.comparison);
    EXPECT_EQ(view.bars.arrangement, row.arrangement);
    EXPECT_NE(bars.rule.find("n = floor(Nf + 1)"), std::string::npos) << bars.rule;
  }
}

// The factor in the text is the factor of the arithmetic: each constant of design_factors.h
// appears in its formula as FormatDouble writes it, and the run's figure is that formula.
TEST_F(DesignViewTest, FormulaFactorsAreTheArithmeticsConstants) {
  const DesignView view = View();
  const auto text = [](double factor) { return FormatDouble(factor, kPoint); };
  const struct {
    CheckId check;
    std::size_t line;
    double factor;
  } rows[] = {
      {CheckId::kLeastDepth, 0, factors::kLeastDepthDivisor},
      {CheckId::kLeastDepth, 0, factors::kLeastDepthTerm},
      {CheckId::kSlabStress, 0, factors::kLiveLoadFactor},
      {CheckId::kSlabStress, 0, factors::kDeadLoadFactor},
      {CheckId::kSlabStress, 1, factors::kWebWidth},
      {CheckId::kSlabStress, 5, factors::kSlabStressFactor},
      {CheckId::kFlangeCapacity, 2, factors::kCover},
      {CheckId::kFlangeCapacity, 3, factors::kConcreteBlockFactor},
      {CheckId::kFlangeCapacity, 5, factors::kSteelMargin},
      {CheckId::kFlangeCapacity, 5, factors::kSteelStressFactor},
      {CheckId::kLowerSteel, 0, factors::kLeastRatioFactor},
      {CheckId::kUpperSteel, 0, factors::kBalancedStress},
      {CheckId::kBarChoice, 0, factors::kPi},
      {CheckId::kBarChoice, 1, factors::kBarAreaDivisor},
      {CheckId::kShear, 2, factors::kShearStressFactor},
  };
  for (const auto& row : rows) {
    const CheckRow& check = Find(view, row.check);
    ASSERT_LT(row.line, check.lines.size());
    const std::string& formula = check.lines[row.line].formula;
    EXPECT_NE(formula.find(text(row.factor)), std::string::npos)
        << CheckKey(row.check) << ": " << formula << " lacks " << text(row.factor);
  }
  // The least depth the run computed is the formula the sheet prints, with these constants.
  const double hmin = (record_.Fy / factors::kLeastDepthDivisor + factors::kLeastDepthTerm) *
                      (record_.Le / factors::kLeastDepthSpanDivisor * factors::kCmPerMetre);
  EXPECT_EQ(record_.hmin, hmin);
  EXPECT_EQ(factors::kLeastDepthDivisor, 6700);
}

TEST_F(DesignViewTest, ARunThatEndedEarlyDocumentsNoDesign) {
  changes_ = {{&JoistFields::Text4, "0"}};
  const DesignView view = View();
  EXPECT_FALSE(view.completed);
  EXPECT_TRUE(view.checks.empty());
  EXPECT_TRUE(view.bars.arrangement.empty());
  EXPECT_EQ(view.outcome_message, OutcomeMessage(outcome_, kPoint));
  EXPECT_FALSE(view.outcome_message.empty());
  EXPECT_EQ(view.inputs[3].value, "0");
}

TEST_F(DesignViewTest, RaisedSteelIsANoteNotAFailure) {
  // A short span needs less than the least steel: As is raised to Asmin.
  changes_ = {{&JoistFields::Text5, "1"}};
  const DesignView view = View();
  ASSERT_TRUE(view.completed);
  const CheckRow& lower = Find(view, CheckId::kLowerSteel);
  EXPECT_EQ(lower.verdict, Verdict::kRaised);
  EXPECT_TRUE(lower.messages.empty());
}

// The sheet prints what the run computed: every line's figure is the record's own quantity,
// to the last bit, for joists that pass, fail, have their steel raised, and under "/".
// The bars provided, proven. By hand for J2 (4.2 m, 2T12 + 1T8, d = 22.4): As,provided =
// 3.14 x 0.36 x 2 + 3.14 x 64 / 400 = 2.7632 cm2, T = 2.7632 x 0.85 x 3000 = 7046.16 kg,
// a = T / (0.51 x 200 x 50) = 1.3816 cm, Mr = T x (22.4 - 0.6908) = 152966.5 kg.cm against
// Mu = 100 x 4.2^2 x 537.5 / 8 = 118518.75. At s = 20, 8 m, hb 30 the two T16 alone,
// 4.0192 cm2, need a = 10248.96 / (0.51 x 200 x 20) = 5.024 cm of a 5 cm slab: the proof
// fails with its own words. The worked cases of the design notes keep their verdicts: their
// provided bars prove.
TEST_F(DesignViewTest, TheProvidedBarsAreProven) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string JoistFields::*, std::string>> changes;
    int main, extra;
    bool proven;
    double a, Mr;  // 0: not checked by hand
    std::vector<CheckId> failing;
  } cases[] = {
      {"J2", {{&JoistFields::Text5, "4.2"}}, 12, 8, true, 1.3816, 152966.5, {}},
      {"a narrow flange",
       {{&JoistFields::Text11, "20"}, {&JoistFields::Text5, "8"}, {&JoistFields::Text10, "30"}},
       16,
       12,
       false,
       5.024,
       0,
       {CheckId::kBarChoice, CheckId::kProvidedSteel}},
      {"defaults", {}, 10, 8, true, 0, 0, {CheckId::kBarChoice, CheckId::kShear}},
      {"span 7.5",
       {{&JoistFields::Text5, "7.5"}},
       10,
       8,
       true,
       0,
       0,
       {CheckId::kLeastDepth, CheckId::kUpperSteel, CheckId::kBarChoice, CheckId::kShear}},
      {"t 4 on a 25 cm block",
       {{&JoistFields::Text12, "4"}, {&JoistFields::Text10, "25"}},
       10,
       8,
       true,
       0,
       0,
       // d = 26.5: Vc = 26.5 x 0.4158 x 14.142 x 10 = 1558 above Vd = 1558.75 - 0.265 x 537.5
       {CheckId::kSlabThickness, CheckId::kBarChoice}},
      {"span 3.5, T8 / T6",
       {{&JoistFields::Text5, "3.5"}},
       8,
       6,
       true,
       0,
       0,
       {CheckId::kBarChoice}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fields_ = Defaults(kPoint);
    for (const auto& [box, text] : c.changes) fields_.*box = text;
    fields_.List1 = IndexFromDiameter(BarList::kList1, c.main);
    fields_.List2 = IndexFromDiameter(BarList::kList2, c.extra);
    outcome_ = DesignRun(fields_, kPoint, &record_);
    const DesignView view = ViewDesign(fields_, outcome_, record_, kPoint);
    ASSERT_TRUE(view.completed);
    const CheckRow& proof = Find(view, CheckId::kProvidedSteel);
    EXPECT_EQ(proof.verdict == Verdict::kPasses, c.proven);
    if (c.a > 0) {
      EXPECT_NEAR(record_.a, c.a, 5e-5);
    }
    if (c.Mr > 0) {
      EXPECT_NEAR(record_.Mr, c.Mr, 0.1);
    }
    std::vector<CheckId> failing;
    for (const CheckRow& row : view.checks) {
      // The run's own checks; the heel's placement follows them and is not the proof's.
      if (row.verdict == Verdict::kFails && row.id != CheckId::kHeelPlacement) {
        failing.push_back(row.id);
      }
    }
    EXPECT_EQ(failing, c.failing);
    // The block shows the flange, a against t, Mr against Mu and the area against Asmax.
    ASSERT_FALSE(proof.lines.empty());
    EXPECT_EQ(proof.lines[0].Worked(), "b = s = " + fields_.Text11 + " cm");
    for (const char* quantity : {"As,provided", "T", "a", "Mr"}) {
      EXPECT_TRUE(std::any_of(proof.lines.begin(), proof.lines.end(), [&](const FormulaLine& line) {
        return line.quantity == quantity;
      })) << quantity;
    }
    EXPECT_NE(proof.comparison.find("Asmax"), std::string::npos);
    EXPECT_EQ(proof.messages.empty(), c.proven);
    // The bars' provided line is the proof's, to the letter.
    EXPECT_EQ(proof.lines[1].Worked(), view.bars.provided_line.Worked());
    EXPECT_EQ(view.bars.provided_line.result.value, record_.ProvidedArea());
  }
}

TEST_F(DesignViewTest, EveryLineIsTheRunsOwnQuantity) {
  const struct {
    const char* name;
    const char* span;
    Whole main_bar;
    Whole extra_bar;
    const NumberFormat* format;
  } rows[] = {
      {"defaults", "5.8", kT10, kT8, &kPoint},
      {"short span, steel raised, slash", "1", kT10, kT8, &kSlash},
      {"long span, checks fail", "7.5", 8, 0, &kPoint},
      {"3 m with T12 / T10", "3", 3, 2, &kPoint},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fields_ = Defaults(*row.format);
    fields_.Text5 = row.span;
    fields_.List1 = row.main_bar;
    fields_.List2 = row.extra_bar;
    outcome_ = DesignRun(fields_, *row.format, &record_);
    const DesignView view = ViewDesign(fields_, outcome_, record_, *row.format);
    ASSERT_TRUE(view.completed);
    const DesignRecord& r = record_;
    const std::pair<const char*, double> quantities[] = {
        {"wu", r.wu},     {"hmin", r.hmin},
        {"h", r.h},       {"ls", r.ls},
        {"Ms", r.Ms},     {"Sx", r.Sx},
        {"fs", r.fs},     {"fa", r.fa},
        {"q", r.q},       {"Mu", r.Mu},
        {"d", r.d},       {"Mc", r.Mc},
        {"K", r.K},       {"As(Mu)", r.As_required},
        {"ρb", r.rb},     {"Asmax", r.Asmax},
        {"ρmin", r.rmin}, {"Asmin", r.Asmin},
        {"As", r.As},     {"A1", r.A1},
        {"Nf", r.Nf},     {"n", std::floor(r.N)},
        {"Vu", r.Vu},     {"Vd", r.Vd},
        {"Vc", r.Vc},     {"As,provided", r.As_provided},
        {"T", r.T},       {"a", r.a},
        {"Mr", r.Mr},     {"b", r.s},
    };
    // The proof takes the area the arrangement shows, to the last bit.
    EXPECT_EQ(r.As_provided, r.ProvidedArea());
    std::size_t lines = 0;
    for (const CheckRow& check : view.checks) {
      // The heel's lines are the bars' widths, not the run's quantities (HeelPlacementTest).
      if (check.id == CheckId::kHeelPlacement) continue;
      for (const FormulaLine& line : check.lines) {
        ++lines;
        const auto found = std::find_if(std::begin(quantities), std::end(quantities),
                                        [&](const auto& q) { return line.quantity == q.first; });
        ASSERT_NE(found, std::end(quantities)) << line.quantity;
        EXPECT_EQ(line.result.value, found->second) << line.quantity;
      }
    }
    // Where the main bars alone exceed the need (N below 0) no count n is printed.
    EXPECT_EQ(lines, std::size(quantities) - (r.N < 0 ? 1 : 0));
  }
}

// CSV ------------------------------------------------------------------------------------------

TEST(CsvTest, Rfc4180) {
  TableView table;
  table.columns = {{"a", "a"}, {"b", "b"}, {"c", "c"}};
  table.rows.push_back({{{"3.5", "3,5"}, {"x", "say \"hi\""}, {"", "two\nlines"}}, false, {}});
  table.rows.push_back({{{"", "plain"}, {"", ""}, {"", "cr\r"}}, false, {}});
  EXPECT_EQ(Csv(table, kPoint),
            "a,b,c\r\n"
            "\"3,5\",\"say \"\"hi\"\"\",\"two\nlines\"\r\n"
            "plain,,\"cr\r\"\r\n");
}

// A text a spreadsheet would run as a formula is guarded by an apostrophe; figures are not.
TEST(CsvTest, TextThatASpreadsheetWouldRunIsGuarded) {
  const struct {
    const char* name;
    const char* full;
    CellKind kind;
    const char* written;
  } rows[] = {
      {"equals", "=1+2", CellKind::kText, "'=1+2"},
      {"plus", "+J2", CellKind::kText, "'+J2"},
      {"minus", "-x", CellKind::kText, "'-x"},
      {"at", "@SUM(A1)", CellKind::kText, "'@SUM(A1)"},
      {"tab", "\tJ1", CellKind::kText, "'\tJ1"},
      {"carriage return", "\rJ1", CellKind::kText, "\"'\rJ1\""},
      {"guarded, then quoted", "=1,2", CellKind::kText, "\"'=1,2\""},
      {"inside only", "J=1", CellKind::kText, "J=1"},
      {"empty", "", CellKind::kText, ""},
      {"negative figure", "-2.5", CellKind::kFigure, "-2.5"},
      {"figure with an exponent sign", "+1E+20", CellKind::kFigure, "+1E+20"},
  };
  for (const auto& row : rows) {
    TableView table;
    table.columns = {{"-title", "t"}};
    TableCell cell;
    cell.full = row.full;
    cell.kind = row.kind;
    table.rows.push_back({{cell}, false, {}});
    EXPECT_EQ(Csv(table, kPoint), std::string("'-title\r\n") + row.written + "\r\n") << row.name;
  }
}

TEST(CsvTest, SpanTableKeepsEveryDigit) {
  const JoistFields base = Defaults(kPoint);
  const TableView table = ViewSpanTable(SpanTable(base, kPoint, 5.8, 5.8, 1), kPoint);
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0].cells[1].text, "4.542");
  EXPECT_EQ(table.rows[0].cells[1].full, "4.54160233277327");
  const std::string csv = Csv(table, kPoint);
  EXPECT_NE(csv.find("\r\n5.8,4.54160233277327,2T10 + 6T8,"), std::string::npos) << csv;
}

// A CSV is data: its figures read the same in any spreadsheet, so they are written with "."
// whatever separator the screen shows, while words keep theirs.
TEST(CsvTest, FiguresAreWrittenWithAPointWhateverTheDisplaySeparator) {
  const struct {
    const char* name;
    NumberFormat shown;
    const char* full;
    CellKind kind;
    const char* written;
  } rows[] = {
      {"slash figure", NumberFormat{"/"}, "2/26578852920558", CellKind::kFigure,
       "2.26578852920558"},
      {"slash negative with exponent", NumberFormat{"/"}, "-1/5E-06", CellKind::kFigure,
       "-1.5E-06"},
      {"comma figure, unquoted", NumberFormat{","}, "5,2", CellKind::kFigure, "5.2"},
      {"Arabic separator, two bytes", NumberFormat{"\u066B", "\u066C"}, "0\u066B785",
       CellKind::kFigure, "0.785"},
      {"whole figure", NumberFormat{"/"}, "620", CellKind::kFigure, "620"},
      {"point figure", kPoint, "4.6158", CellKind::kFigure, "4.6158"},
      {"words keep their separator", NumberFormat{"/"}, "DL = 5/2", CellKind::kText, "DL = 5/2"},
      {"words with a comma are quoted", NumberFormat{","}, "t = 5,5", CellKind::kText,
       "\"t = 5,5\""},
  };
  for (const auto& row : rows) {
    TableView table;
    table.columns = {{"x", "x"}};
    TableCell cell;
    cell.full = row.full;
    cell.kind = row.kind;
    table.rows.push_back({{cell}, false, {}});
    EXPECT_EQ(Csv(table, row.shown), std::string("x\r\n") + row.written + "\r\n") << row.name;
  }
  // A whole span table under "/": the span box "5/8" and the area's every digit.
  const NumberFormat slash{"/"};
  const std::string csv =
      Csv(ViewSpanTable(SpanTable(Defaults(slash), slash, 5.8, 5.8, 1), slash), slash);
  EXPECT_NE(csv.find("\r\n5.8,4.54160233277327,2T10 + 6T8,"), std::string::npos) << csv;
  EXPECT_EQ(csv.find('/'), std::string::npos) << csv;
}

// Span table: the best bars ------------------------------------------------------------------

TEST(SpanTableViewTest, BestBarsAnswerWhichBarsAtThisSpan) {
  const JoistFields base = Defaults(kPoint);
  const std::vector<SpanRow> rows =
      SpanTable(base, kPoint, 5.8, 7.5, 1.7, SpanTableMode::kBestBars);
  ASSERT_EQ(rows.size(), 2u);
  // 5.8 m: the lightest pair, as the suggestions rank them.
  EXPECT_EQ(rows[0].suggestion, SuggestionStatus::kSuits);
  EXPECT_EQ(Arrangement(rows[0].record), "2T14 + 1T14");
  // 7.5 m: hmin = 0.8478 x 37.5 = 31.79 cm > 25 cm and As about 7.87 > Asmax about 5.1 with
  // every pair: no bar change mends them.
  EXPECT_EQ(rows[1].suggestion, SuggestionStatus::kNoPairSuits);
  EXPECT_EQ(rows[1].failing_with_every_pair,
            (std::vector<CheckId>{CheckId::kLeastDepth, CheckId::kUpperSteel}));

  const TableView table = ViewSpanTable(rows, kPoint);
  EXPECT_EQ(table.rows[0].cells[2].text, "2T14 + 1T14");
  EXPECT_TRUE(table.rows[1].failing);
  EXPECT_EQ(table.rows[1].cells[3].state, CellState::kFails);
  const std::string& why = table.rows[1].cells[3].text;
  EXPECT_NE(why.find(CheckCaption(CheckId::kLeastDepth)), std::string::npos) << why;
  EXPECT_NE(why.find(CheckCaption(CheckId::kUpperSteel)), std::string::npos) << why;
  EXPECT_NE(why.find("بلوک سقفي بلندتر"), std::string::npos) << why;
  // No bars are shown at 7.5 m: no arrangement, and the As names the base's bars it was
  // computed with; the CSV keeps the figure alone.
  EXPECT_EQ(table.rows[1].cells[kArrangementColumn].text, "—");
  const std::string& area = table.rows[1].cells[kAreaColumn].text;
  EXPECT_NE(area.find(" (با ميلگرد اصلي T10 و تقويتي T8)"), std::string::npos) << area;
  EXPECT_EQ(table.rows[1].cells[kAreaColumn].full, rows[1].fields.Text9);
  EXPECT_EQ(table.rows[0].cells[kAreaColumn].text.find("("), std::string::npos);
  // Nor a point of provided steel on the chart.
  const SpanChartView chart = ViewSpanChart(rows, kPoint);
  EXPECT_EQ(chart.series[3].spans, (std::vector<double>{5.8}));
}

// The chart: the areas of the spans whose run made them, and the failing spans shaded.
TEST(SpanTableViewTest, ChartHasThePointsTheRunsMade) {
  const JoistFields base = Defaults(kPoint);
  // 5.8 m completes (bar choice and shear fail); 15 m ends at the steel area (Mu above the
  // flange's d^2 K / 2).
  const std::vector<SpanRow> rows = SpanTable(base, kPoint, 5.8, 15, 9.2);
  ASSERT_EQ(rows.size(), 2u);
  const SpanChartView chart = ViewSpanChart(rows, kPoint);
  ASSERT_EQ(chart.series.size(), 4u);
  // Asmin = 22.5 x 10 x 14 / 3000, the ratio held as a Single.
  const double expected[] = {4.54160233277327, 1.05, 5.1, 4.5844};
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    SCOPED_TRACE(chart.series[i].key);
    ASSERT_EQ(chart.series[i].spans.size(), 1u);
    EXPECT_EQ(chart.series[i].spans[0], 5.8);
    EXPECT_NEAR(chart.series[i].values[0], expected[i], 1e-6);
  }
  EXPECT_EQ(chart.failing_spans, (std::vector<double>{5.8, 15}));
}

// Suggestions ----------------------------------------------------------------------------------

TEST(SuggestionsViewTest, TheMainBarsAloneAreOneRow) {
  const BarSuggestions found = SuggestBarPairs(Defaults(kPoint), kPoint);
  const TableView table = ViewSuggestions(found.pairs, kPoint);
  int bars_alone = 0;
  for (const TableRow& row : table.rows) {
    if (row.cells[2].text == "2T18") {
      ++bars_alone;
      EXPECT_EQ(row.cells[1].text, "لازم نيست");
    }
  }
  EXPECT_EQ(bars_alone, 1);
  EXPECT_EQ(table.rows[0].cells[4].text, "4.616");
  EXPECT_EQ(table.rows[0].cells[4].full, "4.6158");
}

TEST(SuggestionsViewTest, NoPairSuitsIsToldFromInputsThatCannotBeDesigned) {
  using S = SuggestionStatus;
  const struct {
    const char* name;
    std::string JoistFields::*box;
    const char* text;
    SuggestionStatus status;
    RunStatus run;
    DesignStep step;
  } rows[] = {
      {"defaults", &JoistFields::Text1, "620", S::kSuits, RunStatus::kCompleted, DesignStep::kNone},
      {"empty span", &JoistFields::Text5, "", S::kInputError, RunStatus::kInputError,
       DesignStep::kReadInputs},
      {"no yield stress", &JoistFields::Text4, "0", S::kCannotDesign, RunStatus::kArithmeticError,
       DesignStep::kTensileSteel},
      {"huge span", &JoistFields::Text5, "1e38", S::kCannotDesign, RunStatus::kArithmeticError,
       DesignStep::kTensileSteel},
      {"long span", &JoistFields::Text5, "7.5", S::kNoPairSuits, RunStatus::kCompleted,
       DesignStep::kNone},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    JoistFields base = Defaults(kPoint);
    base.*row.box = row.text;
    const BarSuggestions found = SuggestBarPairs(base, kPoint);
    EXPECT_EQ(found.status, row.status);
    EXPECT_EQ(found.pairs.empty(), row.status != S::kSuits);
    const std::string why = WhyNoPair(found, kPoint);
    EXPECT_EQ(why.empty(), row.status == S::kSuits);
    if (row.status == S::kInputError || row.status == S::kCannotDesign) {
      EXPECT_EQ(found.outcome.status, row.run);
      EXPECT_EQ(found.outcome.step, row.step);
      EXPECT_EQ(why, OutcomeMessage(found.outcome, kPoint));
    }
  }
}

// The words for a joist no bar change mends name only the section's checks among those
// failing with every pair; the bar choice alone asks for other bars, not a deeper section.
// The lightest pair's label is "acceptable" only when its run fails nothing: it names every
// check still failing (shear too), and asks for a deeper section only for one of the section.
TEST(NoBarChangeMends, WordsNameTheSectionsChecks) {
  constexpr std::string_view kMend =
      ". تغيير قطر ميلگرد اين کنترل ها را اصلاح نمي کند؛ بلوک سقفي بلندتر ويا دال ضخيم تر لازم "
      "است.";
  constexpr std::string_view kLabelEnd = "؛ بلوک سقفي بلندتر ويا دال ضخيم تر لازم است";
  const struct {
    std::vector<CheckId> ids;
    bool mends_not;
    std::string advice;  // "" when a bar change may mend it
    std::string label;
  } rows[] = {
      {{}, false, "", "سبکترين جفت قابل قبول"},
      {{CheckId::kBarChoice}, false, "", "سبکترين ترکيب، قابل قبول نيست: رد در «انتخاب ميلگرد»"},
      {{CheckId::kShear}, false, "", "سبکترين ترکيب، قابل قبول نيست: رد در «برش»"},
      {{CheckId::kLeastDepth},
       true,
       "با همه ترکيب ها رد مي شود: حداقل ارتفاع سقف" + std::string(kMend),
       "سبکترين ترکيب، قابل قبول نيست: رد در «حداقل ارتفاع سقف»" + std::string(kLabelEnd)},
      {{CheckId::kSlabThickness, CheckId::kFlangeCapacity, CheckId::kBarChoice},
       true,
       "با همه ترکيب ها رد مي شود: ضخامت دال ، ظرفيت بال دال" + std::string(kMend),
       "سبکترين ترکيب، قابل قبول نيست: رد در «ضخامت دال» ، «ظرفيت بال دال» ، «انتخاب ميلگرد»" +
           std::string(kLabelEnd)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.advice);
    EXPECT_EQ(NoBarChangeMends(row.ids), row.mends_not);
    EXPECT_EQ(SectionAdvice(row.ids), row.advice);
    EXPECT_EQ(LightestPairLabel(row.ids), row.label);
  }
}

// Where pairs suit but a section check fails with each (6 m on the defaults: hmin =
// 0.84776 x 30 = 25.43 cm above h = 25 cm), the suggestions say why none makes the joist
// pass; at 5.8 m (hmin 24.59 cm) they say nothing.
TEST(NoBarChangeMends, SuggestionsThatSuitTheBarsOnlyTellIt) {
  const NumberFormat point{"."};
  JoistFields base = Defaults(point);
  base.Text5 = "6";
  const BarSuggestions shallow = SuggestBarPairs(base, point);
  ASSERT_EQ(shallow.status, SuggestionStatus::kSuits);
  EXPECT_EQ(WhyNoPair(shallow, point), SectionAdvice({CheckId::kLeastDepth}));
  base.Text5 = "5.8";
  EXPECT_EQ(WhyNoPair(SuggestBarPairs(base, point), point), "");
}

// The best-bars span table tells the same span in the same words, least depth named once.
TEST(NoBarChangeMends, TheBestBarsSpanTableSaysItInTheSameWords) {
  const NumberFormat point{"."};
  const std::vector<SpanRow> rows =
      SpanTable(Defaults(point), point, 6, 6, 1, SpanTableMode::kBestBars);
  ASSERT_EQ(rows.size(), 1u);
  const TableView table = ViewSpanTable(rows, point);
  EXPECT_EQ(table.rows[0].cells[kArrangementColumn].text, "2T18");
  // Shear fails too (its own column says so, and so do the failing checks), then the advice.
  EXPECT_EQ(table.rows[0].cells[kFailuresColumn].text,
            "برش. با همه ترکيب ها رد مي شود: حداقل ارتفاع سقف. تغيير قطر ميلگرد اين کنترل ها را "
            "اصلاح نمي کند؛ بلوک سقفي بلندتر ويا دال ضخيم تر لازم است.");
  EXPECT_EQ(table.rows[0].cells[kFailuresColumn].state, CellState::kFails);
}

}  // namespace
}  // namespace zelvar
