#include "sheet_view.h"

#include "captions.h"
#include "check_terms.h"
#include "design_factors.h"

namespace zelvar {
namespace {

using namespace factors;

constexpr std::string_view kAccepted = "طرح قابل قبول است";
constexpr std::string_view kNotAccepted = "طرح قابل قبول نيست";
constexpr std::string_view kNoBars = "—";

}  // namespace

DesignSummary SummarizeDesign(const DesignView& view) {
  DesignSummary summary;
  summary.arrangement = view.completed ? view.bars.arrangement : std::string(kNoBars);
  bool failed = !view.completed;
  for (const CheckRow& check : view.checks) {
    if (check.verdict != Verdict::kFails) continue;
    failed = true;
    std::string change;
    for (const CheckMessage& message : check.messages) {
      if (!change.empty()) change += ' ';
      change += OneBlankBetweenWords(message.text);
    }
    summary.failures.push_back({check.id, check.name, std::move(change)});
  }
  summary.accepted = !failed;
  summary.verdict = failed ? kNotAccepted : kAccepted;
  return summary;
}

SummaryCaptions SummaryWords() {
  return {"خلاصه طراحي", "نتيجه کلي", "کنترل هاي رد شده و اصلاح لازم", "ميلگرد کششي کف تيرچه"};
}

std::string_view DesignBasisHeading() { return "مبناي طراحي"; }

SignOffCaptions SignOffWords() {
  return {"امضا و مهر مهندس طراح",
          "مهندس طراح",
          "شماره پروانه اشتغال",
          "شماره بازنگري",
          "تاريخ",
          "امضا",
          "مهر"};
}

std::vector<BasisLine> DesignBasis(const NumberFormat& format) {
  const auto k = [&format](double factor) { return FormatDouble(factor, format); };
  const std::string steel =
      k(kSteelMargin) + " × (1 − √(1 − 2 Mu ÷ (d² K))) × d K ÷ (" + k(kSteelStressFactor) + " Fy)";
  // The words are Persian alone, and every symbol stands in the formula: a formula inside a
  // right-to-left sentence would be read out of order.
  return {
      {"آيين نامه", std::string(captions::kJoistHeading), ""},
      {"تکيه گاه", "تيرچه يک دهانه با دو تکيه گاه ساده؛ لنگر طراحي در وسط دهانه است.",
       "Mu = " + k(kCmPerMetre) + " × q Le² ÷ " + k(kJoistMomentDivisor)},
      {"ترکيب بار", "بار ضريب دار سقف از بار مرده و بار زنده:",
       "wu = " + k(kDeadLoadFactor) + " DL + " + k(kLiveLoadFactor) + " LL"},
      {"حداقل ارتفاع", "ارتفاع کل سقف از حداقلي که دهانه و تنش تسليم ميلگرد مي خواهند بيشتر باشد.",
       "hmin = (Fy ÷ " + k(kLeastDepthDivisor) + " + " + k(kLeastDepthTerm) + ") × (Le ÷ " +
           k(kLeastDepthSpanDivisor) + " × " + k(kCmPerMetre) + ")"},
      {"جان تيرچه",
       "عرض جان تيرچه " + k(kWebWidth) +
           " سانتيمتر است: دال فاصله آزاد بين دو جان را مي پوشاند، و جان برش و حد آرماتور را "
           "تعيين مي کند.",
       "ls = (s − " + k(kWebWidth) + ") ÷ " + k(kCmPerMetre)},
      {"تنش مجاز دال",
       "دال بين دو تيرچه در نواري به عرض يک متر خم مي شود؛ تنش آن از تنش مجاز خمشي بتن ساده "
       "بيشتر نباشد.",
       "Ms = " + k(kCmPerMetre) + " × ls² × wu ÷ " + k(kSlabMomentDivisor) +
           " ; fa = " + k(kSlabStressFactor) + " √f'c"},
      {"عمق موثر", "پوشش " + k(kCover) + " سانتيمتر و نصف قطر ميلگرد اصلي از ارتفاع کل کم مي شود.",
       "d = h − " + k(kCover) + " − d1 ÷ " + k(kRadiusCmPerDiameterMm)},
      {"بلوک فشاري بتن",
       "تنش يکنواخت بلوک فشاري بتن؛ بال دال با آن لنگر را تحمل مي کند، و آرماتور لازم و حداکثر "
       "آرماتور نيز با آن ساخته مي شوند.",
       "Mc = (d − t ÷ 2) × " + k(kConcreteBlockFactor) +
           " f'c t s ; K = " + k(kConcreteBlockFactor) + " f'c s"},
      {"آرماتور لازم",
       "تنش فولاد ضريبي از تنش تسليم است، و آرماتور حاصل از لنگر ده درصد افزايش مي يابد.",
       "As(Mu) = " + steel},
      {"حداکثر آرماتور", "سطح آرماتور از حد نسبت آرماتور متعادل در جان تيرچه کمتر باشد.",
       "ρb = " + k(kBalancedStress) + " ÷ (Fy + " + k(kBalancedStress) + ") × " +
           k(kConcreteBlockFactor) + " f'c ÷ Fy ; Asmax = " + k(kWebWidth) + " d ρb"},
      {"حداقل آرماتور", "سطح آرماتور از حداقل نسبت آرماتور در جان تيرچه کمتر نباشد.",
       "ρmin = max(" + k(kLeastRatioStress) + " ÷ Fy , " + k(kLeastRatioFactor) +
           " √f'c ÷ Fy) ; Asmin = " + k(kWebWidth) + " d ρmin"},
      {"سطح ميلگرد",
       "سطح يک ميلگرد به قطر d ميليمتر، با عدد پي " + k(kPi) + "؛ دو ميلگرد اصلي و حداکثر " +
           k(kMostReinforcingBars) + " ميلگرد تقويتي.",
       k(kPi) + " × d² ÷ " + k(kBarAreaDivisor)},
      {"برش", "برش در فاصله d از تکيه گاه از برشي که بتن جان تيرچه تحمل مي کند بيشتر نباشد.",
       "Vc = " + k(kWebWidth) + " d × " + k(kShearStressFactor) + " √f'c"},
  };
}

}  // namespace zelvar
