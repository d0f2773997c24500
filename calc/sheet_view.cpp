#include "sheet_view.h"

#include "bar_lengths.h"
#include "captions.h"
#include "check_terms.h"
#include "design_factors.h"
#include "joist_design.h"
#include "joist_fields.h"
#include "joist_steps.h"

namespace zelvar {
namespace {

using namespace factors;

constexpr std::string_view kAccepted = "طرح قابل قبول است";
constexpr std::string_view kNotAccepted = "طرح قابل قبول نيست";
constexpr std::string_view kNoBars = "—";

// The bars of the run whose steps the basis quotes: T10 main bars, T8 reinforcing bars.
constexpr Whole kBasisMainBar = 2;
constexpr Whole kBasisReinforcingBar = 1;

}  // namespace

DesignSummary SummarizeDesign(const DesignView& view) {
  DesignSummary summary;
  summary.arrangement = view.completed ? view.bars.arrangement : std::string(kNoBars);
  bool failed = !view.completed;
  for (const CheckRow& check : view.checks) {
    if (check.verdict != Verdict::kFails) continue;
    failed = true;
    // What mends it, as the program found it; the messages of the boxes where it found none.
    std::string change = check.remedy;
    for (const CheckMessage& message : check.messages) {
      if (!check.remedy.empty()) break;
      if (!change.empty()) change += ' ';
      change += OneBlankBetweenWords(message.text);
    }
    summary.failures.push_back({check.id, check.name, std::move(change)});
  }
  summary.accepted = !failed;
  summary.verdict = failed ? kNotAccepted : kAccepted;
  return summary;
}

std::string_view NotAcceptedStamp() { return "قابل قبول نيست"; }

SummaryCaptions SummaryWords() {
  return {"خلاصه طراحي", "نتيجه کلي", "کنترل هاي رد شده و اصلاح لازم", "ميلگرد کششي کف تيرچه"};
}

std::string_view DesignBasisHeading() { return "مبناي طراحي"; }

SignOffCaptions SignOffWords() {
  return {"امضا و مهر",  "تاريخ صدور", "شماره بازنگري",       "مهندس طراح", "مهندس کنترل کننده",
          "تاييد کننده", "نام",        "شماره پروانه اشتغال", "امضا و مهر"};
}

std::vector<BasisLine> DesignBasis(const NumberFormat& format) {
  const auto k = [&format](double factor) { return FormatDouble(factor, format); };
  // The formulas are the steps' own, as a run of the window's starting joist (T10 and T8)
  // describes them; its figures are not shown.
  JoistFields fields;
  ResetDefaults(fields, format);
  fields.List1 = kBasisMainBar;
  fields.List2 = kBasisReinforcingBar;
  DesignRecord record;
  DesignRun(fields, format, &record);
  const DesignDescription description = DescribeDesign(record, format);
  const auto formula = [&](DesignStep step, std::size_t line) {
    const std::span<const FormulaLine> lines = description.Lines(step);
    return line < lines.size() ? lines[line].Symbols() : std::string();
  };
  const auto two = [&](DesignStep step, std::size_t line, DesignStep other,
                       std::size_t other_line) {
    return formula(step, line) + " ; " + formula(other, other_line);
  };
  // The words are Persian alone, and every symbol stands in the formula: a formula inside a
  // right-to-left sentence would be read out of order.
  return {
      {"آيين نامه", std::string(captions::kJoistHeading), ""},
      {"تکيه گاه", "تيرچه يک دهانه با دو تکيه گاه ساده؛ لنگر طراحي در وسط دهانه است.",
       formula(DesignStep::kJoistMoment, 1)},
      {"ترکيب بار",
       "بار ضريب دار سقف از بار مرده و بار زنده:", formula(DesignStep::kFactoredLoad, 0)},
      {"حداقل ارتفاع", "ارتفاع کل سقف از حداقلي که دهانه و تنش تسليم ميلگرد مي خواهند بيشتر باشد.",
       formula(DesignStep::kLeastDepth, 0)},
      {"جان تيرچه",
       "عرض جان تيرچه " + k(kWebWidth) +
           " سانتيمتر است: دال فاصله آزاد بين دو جان را مي پوشاند، و جان برش و حد آرماتور را "
           "تعيين مي کند.",
       formula(DesignStep::kSlabStress, 0)},
      {"تنش مجاز دال",
       "دال بين دو تيرچه در نواري به عرض يک متر خم مي شود؛ تنش آن از تنش مجاز خمشي بتن ساده "
       "بيشتر نباشد.",
       two(DesignStep::kSlabStress, 1, DesignStep::kSlabStress, 4)},
      {"عمق موثر", "پوشش " + k(kCover) + " سانتيمتر و نصف قطر ميلگرد اصلي از ارتفاع کل کم مي شود.",
       formula(DesignStep::kEffectiveDepth, 0)},
      {"بلوک فشاري بتن",
       "تنش يکنواخت بلوک فشاري بتن؛ بال دال با آن لنگر را تحمل مي کند، و آرماتور لازم و حداکثر "
       "آرماتور نيز با آن ساخته مي شوند.",
       two(DesignStep::kFlangeCapacity, 0, DesignStep::kTensileSteel, 0)},
      {"آرماتور لازم",
       "تنش فولاد ضريبي از تنش تسليم است، و آرماتور حاصل از لنگر ده درصد افزايش مي يابد.",
       formula(DesignStep::kTensileSteel, 1)},
      {"حداکثر آرماتور", "سطح آرماتور از حد نسبت آرماتور متعادل در جان تيرچه کمتر باشد.",
       two(DesignStep::kUpperSteelLimit, 0, DesignStep::kUpperSteelLimit, 1)},
      {"حداقل آرماتور", "سطح آرماتور از حداقل نسبت آرماتور در جان تيرچه کمتر نباشد.",
       two(DesignStep::kLowerSteelLimit, 0, DesignStep::kLowerSteelLimit, 1)},
      {"سطح ميلگرد",
       // The figure of pi stands in the formula alone: in the words, under "/", it would read
       // as a fraction.
       "سطح يک ميلگرد به قطر d ميليمتر، با عدد پي گرد شده چنان که در فرمول آمده است؛ دو ميلگرد "
       "اصلي و حداکثر " +
           k(kMostReinforcingBars) + " ميلگرد تقويتي.",
       BarAreaRule(format)},
      {"برش", "برش در فاصله d از تکيه گاه از برشي که بتن جان تيرچه تحمل مي کند بيشتر نباشد.",
       formula(DesignStep::kShear, 2)},
  };
}

}  // namespace zelvar
