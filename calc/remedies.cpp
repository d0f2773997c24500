#include "remedies.h"

#include <cmath>
#include <optional>

#include "bar_advice.h"
#include "check_terms.h"
#include "design_factors.h"
#include "figure_text.h"
#include "joist_inputs.h"
#include "view_words.h"

namespace zelvar {
namespace {

using namespace factors;
using view::Str;

// The block height beyond which the design notes advise a doubled joist: blocks taller than
// 25 cm are hard to come by.
constexpr float kTallestCommonBlock = 25;

class Finder {
 public:
  // The alternatives start from the inputs as the run read them: a failed check has
  // emptied its box.
  Finder(const JoistFields& fields, const DesignRecord& record, const NumberFormat& format,
         const PairRule& rule)
      : fields_(fields), r_(record), format_(format), rule_(rule) {
    for (const JoistInput& input : kJoistInputs) {
      fields_.*input.text = FormatSingle(record.*input.figure, format);
    }
  }

  std::string F(double value) const { return FormatFigure(value, format_); }
  std::string S(float value) const { return FormatSingle(value, format_); }

  const BarSuggestions& Pairs() {
    if (!pairs_) pairs_ = SuggestBarPairs(fields_, format_, rule_);
    return *pairs_;
  }

  // The lightest pair that passes, in words, or that none does.
  std::string LightestPair() {
    const BarSuggestions& pairs = Pairs();
    if (const BarSuggestion* lightest = pairs.lightest()) {
      return "سبکترين جفت قابل قبول در همين داده ها " + lightest->shown.arrangement +
             " است (As,provided = " + F(lightest->provided) + " cm2).";
    }
    return WhyNoPair(pairs, format_) + ".";
  }

  std::string BarChoice() {
    const BarSuggestions& pairs = Pairs();
    // No bar change mends a check of the section: the schedule's words, and no bars to try.
    if (NoBarChangeMends(pairs.failing_with_every_pair)) {
      return SectionAdvice(pairs.failing_with_every_pair);
    }
    if (r_.N < 0) {
      const double one_bar = kPi * (static_cast<double>(r_.d2) * r_.d2) / kBarAreaDivisor;
      const double excess = r_.A1 - r_.As;
      return "دو ميلگرد اصلي T" + FormatWhole(r_.d1) + " به تنهايي A1 = " + F(r_.A1) +
             " cm2 مي دهند، " + F(excess) + " cm2 (" + F(excess / one_bar) + " ميلگرد T" +
             FormatWhole(r_.d2) + ") بيش از As = " + F(r_.As) + " cm2. " + LightestPair();
    }
    return LightestPair();
  }

  // The smallest block height of the list at which a pair of the rule passes every check
  // but the shear, and the doubled joist where even the tallest common block does not.
  std::string BlockHeights() {
    for (const float block : kBlockHeights) {
      if (block <= r_.hb) continue;
      JoistFields taller = fields_;
      taller.Text10 = FormatSingle(block, format_);
      const BarSuggestions pairs = SuggestBarPairs(taller, format_, rule_);
      if (pairs.lightest() != nullptr && !NoBarChangeMends(pairs.failing_with_every_pair)) {
        std::string text = "کوچکترين ارتفاع بلوک از " + BlockList() + " که با آن طرح قبول مي شود " +
                           S(block) + " سانتيمتر است (با " + pairs.lightest()->shown.arrangement +
                           ").";
        if (block > kTallestCommonBlock) text += " " + Str(DoubledJoistAdvice());
        return text;
      }
    }
    return "با هيچ يک از ارتفاع هاي بلوک " + BlockList() + " سانتيمتر طرح قبول نمي شود. " +
           Str(DoubledJoistAdvice());
  }

  std::string BlockList() const {
    std::string list;
    for (const float block : kBlockHeights) list += (list.empty() ? "" : "، ") + S(block);
    return list;
  }

  static std::string_view DoubledJoistAdvice() {
    return "ارتفاع بلوک بيش از 25 سانتيمتر لازم است؛ به توصيه يادداشت هاي طراحي از تيرچه دوبل "
           "استفاده کنيد.";
  }

  std::string LeastDepth() {
    return "ارتفاع کل سقف بيش از hmin = " + F(r_.hmin) + " cm لازم است (اکنون h = " + S(r_.h) +
           " cm). " + BlockHeights();
  }

  std::string SlabStress() {
    // fs = Ms / (t^2 x 100 / 6) <= fa: t >= sqrt(6 Ms / (100 fa)).
    const double needed = std::sqrt(kSectionModulusDivisor * r_.Ms / (kCmPerMetre * r_.fa));
    return "دال بين تيرچه ها ضخامت دست کم " + F(needed) + " cm مي خواهد (اکنون t = " + S(r_.t) +
           " cm).";
  }

  // Mc = (d − t ÷ 2) × 0.51 f'c t s, where d = hb + t − 2 − d1 ÷ 20 grows with t as well:
  // with e = hb − 2 − d1 ÷ 20, Mc = 0.51 f'c s (t² ÷ 2 + e t), which exceeds Mu once
  // t > √(e² + 2 Mu ÷ (0.51 f'c s)) − e.
  std::string FlangeSlab() const {
    const double block = kConcreteBlockFactor * r_.fc * r_.s;
    const double e = (r_.hb - kCover) - r_.d1 / kRadiusCmPerDiameterMm;
    const double needed = std::sqrt(e * e + 2 * r_.Mu / block) - e;
    return "بال دال لنگر Mu = " + F(r_.Mu) + " kg.cm را با ضخامت دال t > " + F(needed) +
           " cm تحمل مي کند (اکنون t = " + S(r_.t) + " cm).";
  }

  std::string Shear() const {
    // The shear falls linearly from Vu at the support to 0 at mid-span: it exceeds Vc over
    // Le / 2 - Vc / q from each support (q in kg/m).
    const double length = r_.Le / 2.0 - r_.Vc / r_.q;
    return "برش Vd = " + F(r_.Vd) + " kg از Vc = " + F(r_.Vc) + " kg بيشتر است و در طول " +
           F(length) + " m از هر تکيه گاه از Vc بيشتر مي ماند. در طول دست کم " +
           FormatDouble(1.5, format_) +
           " متر از دو سر تيرچه ميلگرد زيگزاگي دوبل ويا فاصله ميلگرد زيگزاگي " +
           FormatDouble(10, format_) + " سانتيمتر به کار رود.";
  }

  std::string ProvidedSteel() {
    // Where no bar change mends the section, the bar choice says so; no pair to name here.
    const std::string pair =
        NoBarChangeMends(Pairs().failing_with_every_pair) ? "" : " " + LightestPair();
    if (r_.a > r_.t) {
      return "عمق بلوک فشاري a = " + F(r_.a) + " cm از ضخامت دال t = " + S(r_.t) +
             " cm بيشتر است: دال به ضخامت t ≥ a = " + F(r_.a) + " cm ويا ميلگرد کمتري لازم است." +
             pair;
    }
    return "لنگر مقاوم Mr = " + F(r_.Mr) + " kg.cm کمتر از Mu = " + F(r_.Mu) + " kg.cm است." + pair;
  }

 private:
  JoistFields fields_;
  const DesignRecord& r_;
  const NumberFormat& format_;
  const PairRule& rule_;
  std::optional<BarSuggestions> pairs_;
};

}  // namespace

std::vector<Remedy> Remedies(const JoistFields& fields, const DesignRecord& record,
                             const NumberFormat& format, const PairRule& rule) {
  std::vector<Remedy> remedies;
  Finder finder(fields, record, format, rule);
  bool depth_told = false;
  for (const Check& check : record.checks) {
    if (check.passed) continue;
    std::string text;
    switch (check.id) {
      case CheckId::kSlabThickness:
        text = "ضخامت دال دست کم " + FormatDouble(kLeastSlabThickness, format) + " cm لازم است.";
        break;
      case CheckId::kLeastDepth:
        text = finder.LeastDepth();
        depth_told = true;
        break;
      case CheckId::kSlabStress:
        text = finder.SlabStress();
        break;
      case CheckId::kFlangeCapacity:
        // A thicker slab mends the flange; a deeper section mends it and the upper steel
        // limit, and the block heights are told once.
        text = finder.FlangeSlab();
        if (!depth_told) text += " " + finder.BlockHeights();
        depth_told = true;
        break;
      case CheckId::kUpperSteel:
        if (!depth_told) text = finder.BlockHeights();
        depth_told = true;
        break;
      case CheckId::kLowerSteel:
        break;
      case CheckId::kBarChoice:
        text = finder.BarChoice();
        break;
      case CheckId::kProvidedSteel:
        text = finder.ProvidedSteel();
        break;
      case CheckId::kShear:
        text = finder.Shear();
        break;
      case CheckId::kHeelPlacement:
        // Not a check of the run: its block tells the gap it needs.
        break;
    }
    if (!text.empty()) remedies.push_back({check.id, std::move(text)});
  }
  return remedies;
}

}  // namespace zelvar
