// The summary and the basis of a calculation sheet: what a reviewer reads first.

#include "calc/sheet_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "calc/design_factors.h"
#include "calc/printed_text.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};
const NumberFormat kSlash{"/"};

DesignView ViewOfRun(const std::string& span, Whole main, Whole extra) {
  JoistFields fields;
  ResetDefaults(fields, kPoint);
  fields.Text5 = span;
  fields.List1 = main;
  fields.List2 = extra;
  DesignRecord record;
  const RunOutcome outcome = DesignRun(fields, kPoint, &record);
  return ViewDesign(fields, outcome, record, kPoint);
}

// The worked case, T10 / T8 at 5.8 m, fails the bar choice (Nf = 5.915 above 1: M7) and the
// shear (Vd 1438 kg above Vc 1323 kg: M8 and M9), and its eight bars do not fit the heel; at 3.5 m
// with T10 / T6 everything passes (Vd = 940.6 - 0.225 x 537.5 = 820 kg below Vc = 1323 kg; As = 1.1
// x 0.0324 x 45 = 1.604, Nf = (1.604 - 1.57) x 400 / 113.04 = 0.12 within 1). An input that cannot
// be read designs nothing.
TEST(SummarizeDesign, SaysTheVerdictWhatFailsAndWhatToChange) {
  const DesignSummary worked = SummarizeDesign(ViewOfRun("5.8", 2, 1));
  EXPECT_FALSE(worked.accepted);
  EXPECT_EQ(worked.verdict, "طرح قابل قبول نيست");
  // 2T10 + 6T8 need 68 mm of the heel's 60: they cannot lie in one row either.
  ASSERT_EQ(worked.failures.size(), 3u);
  EXPECT_EQ(worked.failures[2].id, CheckId::kHeelPlacement);
  EXPECT_EQ(worked.failures[2].change, "");
  EXPECT_EQ(worked.failures[0].id, CheckId::kBarChoice);
  EXPECT_EQ(worked.failures[0].name, "انتخاب ميلگرد");
  // What mends each, as the program found it: the lightest pair that passes at these inputs
  // (2T14 + 1T14: 3.077 + 1.539 = 4.616 cm2), and the shear over Le / 2 - Vc / q = 2.9 -
  // 1323.1 / 537.5 = 0.4385 m from each support, the figures in the user's separator.
  EXPECT_EQ(worked.failures[0].change,
            "سبکترين جفت قابل قبول در همين داده ها 2T14 + 1T14 است (As,provided = 4.616 cm2).");
  EXPECT_EQ(worked.failures[1].id, CheckId::kShear);
  EXPECT_EQ(worked.failures[1].name, "برش");
  EXPECT_EQ(worked.failures[1].change,
            "برش Vd = 1438 kg از Vc = 1323 kg بيشتر است و در طول 0.4385 m از هر تکيه گاه از Vc "
            "بيشتر مي ماند. در طول دست کم 1.5 متر از دو سر تيرچه ميلگرد زيگزاگي دوبل ويا فاصله "
            "ميلگرد زيگزاگي 10 سانتيمتر به کار رود.");
  EXPECT_EQ(worked.arrangement, "2T10 + 6T8");

  const DesignSummary short_span = SummarizeDesign(ViewOfRun("3.5", 2, 0));
  EXPECT_TRUE(short_span.accepted);
  EXPECT_EQ(short_span.verdict, "طرح قابل قبول است");
  EXPECT_TRUE(short_span.failures.empty());

  JoistFields unread;
  ResetDefaults(unread, kPoint);
  unread.Text1 = "abc";
  DesignRecord record;
  const RunOutcome outcome = DesignRun(unread, kPoint, &record);
  const DesignSummary none = SummarizeDesign(ViewDesign(unread, outcome, record, kPoint));
  EXPECT_FALSE(none.accepted);
  EXPECT_TRUE(none.failures.empty());
  EXPECT_EQ(none.arrangement, "—");
}

// The remedies are found by designing the alternatives. At 7.5 m on a 16 cm block (T12 /
// T10) the depth fails: hmin = (3000 / 6700 + 0.4) x 37.5 = 31.79 cm against h = 21; a 25 cm
// block gives 30 cm, still short, a 30 cm block 35 cm: 30 cm, with the doubled joist of the
// design notes, and the bar choice says no bar change mends it (no M7). At 3 m with T22 / T18
// (N below 0) the two T22 give A1 = 3.14 x 1.21 x 2 = 7.599 cm2 against As = 1.206: 6.393
// cm2 too much, 2.513 bars of T18 (2.5434 cm2 each); 2T8 + 1T6 (1.005 + 0.2826 = 1.287 cm2)
// suits. The slab a check needs, in the user's separator: at 8 m on a 16 cm block (T12)
// Mu = 100 x 64 x 537.5 / 8 = 430000 against Mc = (18.4 - 2.5) x 25500 = 405450; with
// e = 16 - 2 - 0.6 = 13.4 the flange carries Mu once 5100 t (t / 2 + 13.4) > 430000, t >
// sqrt(13.4^2 + 2 x 430000 / 5100) - 13.4 = 5.26 cm. At 9 m with T22 / T18 the shown
// 2T22 + 2T18 give 7.5988 + 2 x 2.5434 = 12.6856 cm2, a = 12.6856 x 2550 / 5100 = 6.343 cm
// above t = 5.
TEST(Remedies, NameWhatWorks) {
  const struct {
    const char* name;
    std::string span, block;
    Whole main, extra;
    CheckId check;
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
    const NumberFormat& format = kPoint;
  } cases[] = {
      {"depth, bar choice",
       "7.5",
       "16",
       4,
       3,
       CheckId::kLeastDepth,
       {"hmin = 31.79 cm", "30 سانتيمتر", "تيرچه دوبل"},
       {}},
      {"no bar change mends it",
       "7.5",
       "16",
       4,
       3,
       CheckId::kBarChoice,
       {"تغيير قطر ميلگرد اين کنترل ها را اصلاح نمي کند"},
       {"بزرگتر انتخاب"}},
      {"main bars alone too many",
       "3",
       "20",
       8,
       6,
       CheckId::kBarChoice,
       {"A1 = 7.599 cm2", "6.393 cm2", "2.513 ميلگرد T18", "As = 1.206 cm2", "2T8 + 1T6"},
       {"-"}},
      // The depth fails first and tells the block heights; the flange adds its slab.
      {"flange, its slab",
       "8",
       "16",
       3,
       2,
       CheckId::kFlangeCapacity,
       {"t > 5/26 cm", "t = 5 cm"},
       {"سانتيمتر است (با"},
       kSlash},
      {"block below the slab",
       "9",
       "20",
       8,
       6,
       CheckId::kProvidedSteel,
       {"t ≥ a = 6/343 cm"},
       {},
       kSlash},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JoistFields fields;
    ResetDefaults(fields, c.format);
    fields.Text5 = c.span;
    fields.Text10 = c.block;
    fields.List1 = c.main;
    fields.List2 = c.extra;
    DesignRecord record;
    const RunOutcome outcome = DesignRun(fields, c.format, &record);
    const DesignView view = ViewDesign(fields, outcome, record, c.format);
    const auto row = std::find_if(view.checks.begin(), view.checks.end(),
                                  [&](const CheckRow& r) { return r.id == c.check; });
    ASSERT_NE(row, view.checks.end());
    for (const std::string& words : c.said) {
      EXPECT_NE(row->remedy.find(words), std::string::npos) << words << "\n" << row->remedy;
    }
    for (const std::string& words : c.unsaid) {
      EXPECT_EQ(row->remedy.find(words), std::string::npos) << words << "\n" << row->remedy;
    }
  }
}

// The basis states the support and the load combination on lines of their own, and every
// factor the arithmetic uses appears in its line as the run's constant, in the separator
// asked for.
TEST(DesignBasis, StatesTheSupportTheLoadsAndEachFactor) {
  const std::vector<BasisLine> basis = DesignBasis(kPoint);
  const auto line = [&](std::string_view topic) -> const BasisLine& {
    for (const BasisLine& found : basis) {
      if (found.topic == topic) return found;
    }
    ADD_FAILURE() << topic;
    return basis.front();
  };
  EXPECT_EQ(line("آيين نامه").words, "طراحي تيرچه براساس ضوابط نشريه 543");
  EXPECT_NE(line("تکيه گاه").words.find("ساده"), std::string::npos);
  EXPECT_EQ(line("تکيه گاه").formula, "Mu = 100 × Le² × q ÷ 8");
  EXPECT_EQ(line("ترکيب بار").formula, "wu = 1.5 LL + 1.25 DL");

  std::string formulas;
  for (const BasisLine& found : basis) formulas += found.formula + "\n";
  for (const char* factor : {"6700", "1.14", "0.51", "0.85", "1.1 ×", "6000", "0.79", "14 ÷",
                             "0.4158", "3.14", "400", "(s − 10)", "h − 2 − d1 ÷ 20"}) {
    EXPECT_NE(formulas.find(factor), std::string::npos) << factor << "\n" << formulas;
  }
  // Under "/" a factor takes the separator of every other figure.
  std::string slash;
  for (const BasisLine& found : DesignBasis(NumberFormat{"/"})) slash += found.formula;
  EXPECT_NE(slash.find("0/4158"), std::string::npos) << slash;
  EXPECT_EQ(slash.find("0.4158"), std::string::npos) << slash;
  // The words hold no figure with a decimal: "3/14" beside Persian words reads as a fraction.
  for (const BasisLine& found : DesignBasis(NumberFormat{"/"})) {
    for (std::size_t at = found.words.find('/'); at != std::string::npos;
         at = found.words.find('/', at + 1)) {
      const bool between_digits = at > 0 && at + 1 < found.words.size() &&
                                  std::isdigit(static_cast<unsigned char>(found.words[at - 1])) &&
                                  std::isdigit(static_cast<unsigned char>(found.words[at + 1]));
      EXPECT_FALSE(between_digits) << found.words;
    }
  }
}

// The basis quotes the formulas the check rows print: each formula of a basis line is the
// symbols of one line of the sheet, so the two cannot tell the same rule in two ways.
TEST(DesignBasis, QuotesTheChecksOwnFormulas) {
  for (const NumberFormat& format : {NumberFormat{"."}, NumberFormat{"/"}}) {
    JoistFields fields;
    ResetDefaults(fields, format);
    fields.List1 = 2;
    fields.List2 = 1;
    DesignRecord record;
    const RunOutcome outcome = DesignRun(fields, format, &record);
    const DesignView view = ViewDesign(fields, outcome, record, format);
    std::vector<std::string> printed;
    for (const CheckRow& check : view.checks) {
      for (const FormulaLine& line : check.lines) printed.push_back(line.Symbols());
    }
    std::size_t quoted = 0;
    for (const BasisLine& line : DesignBasis(format)) {
      // The rules and the area of one bar are no step of the run.
      if (line.formula.empty() || line.formula.find(" = ") == std::string::npos) continue;
      std::size_t start = 0;
      while (start < line.formula.size()) {
        std::size_t end = line.formula.find(" ; ", start);
        if (end == std::string::npos) end = line.formula.size();
        const std::string formula = line.formula.substr(start, end - start);
        EXPECT_NE(std::find(printed.begin(), printed.end(), formula), printed.end()) << formula;
        ++quoted;
        start = end + 3;
      }
    }
    EXPECT_EQ(quoted, 15u);
    // The area of one bar is the one the provided area adds for each reinforcing bar shown.
    for (const BasisLine& line : DesignBasis(format)) {
      if (line.topic != "سطح ميلگرد") continue;
      std::string for_d2 = line.formula;
      for_d2.replace(for_d2.find("d²"), 1, "d2");
      EXPECT_EQ(view.bars.provided_line.formula, "A1 + n × " + for_d2) << line.formula;
    }
  }
}

// Print writes Persian yeh and keheh, parts the words the windows run together and joins
// the parts of one word with a non-joiner; nothing else changes.
TEST(PrintedOrthography, WritesPersianAsATypesetterWould) {
  const std::string zwnj = "\u200c";
  const struct {
    const char* name;
    std::string written;
    std::string printed;
  } cases[] = {
      {"M2: yeh, and two words run together",
       "لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد  ",
       "لطفا ارتفاع بلوک سقفی و یا ضخامت دال سقف را افزایش دهید  "},
      {"Arabic kaf", "\u0643\u0645\u062a\u0631", "\u06a9\u0645\u062a\u0631"},
      {"a plural joins its noun", "کنترل هاي رد شده", "کنترل" + zwnj + "های رد شده"},
      {"the continuous prefix joins its verb", "مي شود؛ نمي کند",
       "می" + zwnj + "شود؛ نمی" + zwnj + "کند"},
      {"a word that only begins like the prefix stays whole", "ميلگرد مياني", "میلگرد میانی"},
      {"a compound", "تکيه گاه ساده", "تکیه" + zwnj + "گاه ساده"},
      {"M8's figure and its unit", "در طول حداقل 1/5 متري", "در طول حداقل 1/5 متری"},
      {"a plural after a figure is not joined", "10 ها", "10 ها"},
      {"Latin and markup", "<b>As = 4.5 cm2</b>", "<b>As = 4.5 cm2</b>"},
      {"malformed bytes pass", "\xff\u064a", "\xff\u06cc"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintedOrthography(c.written), c.printed) << c.name;
}

}  // namespace
}  // namespace zelvar
