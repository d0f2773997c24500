#include "design_view.h"

#include <algorithm>
#include <cmath>

#include "captions.h"
#include "design_factors.h"
#include "figure_text.h"
#include "joist_inputs.h"
#include "view_words.h"

namespace zelvar {
namespace {

using namespace factors;
using view::kNone;
using view::Str;
using view::WithoutBlanks;

// Units of the design notes.
constexpr std::string_view kCm = "cm";
constexpr std::string_view kM = "m";
constexpr std::string_view kCm2 = "cm2";
constexpr std::string_view kCm3 = "cm3";
constexpr std::string_view kKgPerM2 = "kg/m2";
constexpr std::string_view kKgPerM = "kg/m";
constexpr std::string_view kKgPerCm = "kg/cm";
constexpr std::string_view kKgPerCm2 = "kg/cm2";
constexpr std::string_view kKgCm = "kg.cm";
constexpr std::string_view kKg = "kg";

// The words of each verdict, in the order of Verdict.
struct VerdictWords {
  std::string_view key;   // for scripts
  std::string_view text;  // for people
};
constexpr VerdictWords kVerdictWords[] = {
    {"passes", "قبول"},
    {"fails", "رد"},
    {"raised", "کمتر از حداقل؛ As = Asmin"},
};

// Bar A: the main and reinforcing bars together.
constexpr std::string_view kBottomBars = "ميلگردهاي کششي کف تيرچه";

// The sheet's word for a message box left empty.
constexpr std::string_view kNoMessage = "بدون پيام";

// The figures and formulas of one run.
class Writer {
 public:
  Writer(const DesignRecord& r, const NumberFormat& format) : r_(r), format_(format) {}

  CheckRow Row(const Check& check) const {
    CheckRow row;
    row.id = check.id;
    row.key = CheckKey(check.id);
    row.name = CheckCaption(check.id);
    row.ratio = check.ratio;
    row.ratio_text = FormatRatio(check.ratio, format_);
    row.verdict = VerdictOf(check);
    row.messages = FailedCheckMessages(check);
    const bool ok = check.passed;
    switch (check.id) {
      case CheckId::kSlabThickness:
        row.rule = "ضخامت دال بتني سقف دست کم " + K(kLeastSlabThickness) + " سانتيمتر باشد.";
        row.comparison =
            "t = " + S(r_.t) + " cm " + (ok ? "≥ " : "< ") + K(kLeastSlabThickness) + " cm";
        Units(row, check, kCm, kCm);
        break;
      case CheckId::kLeastDepth:
        row.rule = "ارتفاع کل سقف (بلوک و دال) از حداقل ارتفاع بيشتر باشد.";
        row.lines = {
            {"hmin",
             "(Fy ÷ " + K(kLeastDepthDivisor) + " + " + K(kLeastDepthTerm) + ") × (Le ÷ " +
                 K(kLeastDepthSpanDivisor) + " × " + K(kCmPerMetre) + ")",
             "(" + S(r_.Fy) + " ÷ " + K(kLeastDepthDivisor) + " + " + K(kLeastDepthTerm) + ") × (" +
                 S(r_.Le) + " ÷ " + K(kLeastDepthSpanDivisor) + " × " + K(kCmPerMetre) + ")",
             Fig(r_.hmin, kCm)},
            {"h", "hb + t", S(r_.hb) + " + " + S(r_.t), Fig(r_.h, kCm)},
        };
        row.comparison =
            "hmin = " + F(r_.hmin) + " cm " + (ok ? "< " : "≥ ") + "h = " + F(r_.h) + " cm";
        Units(row, check, kCm, kCm);
        break;
      case CheckId::kSlabStress:
        row.rule = "تنش خمشي دال در نواري به عرض يک متر بين دو تيرچه از تنش مجاز بيشتر نباشد.";
        row.lines = {
            {"wu", K(kLiveLoadFactor) + " LL + " + K(kDeadLoadFactor) + " DL",
             K(kLiveLoadFactor) + " × " + S(r_.LL) + " + " + K(kDeadLoadFactor) + " × " + S(r_.DL),
             Fig(r_.wu, kKgPerM2)},
            {"ls", "(s − " + K(kWebWidth) + ") ÷ " + K(kCmPerMetre),
             "(" + S(r_.s) + " − " + K(kWebWidth) + ") ÷ " + K(kCmPerMetre), Fig(r_.ls, kM)},
            {"Ms", K(kCmPerMetre) + " × ls² × wu ÷ " + K(kSlabMomentDivisor),
             K(kCmPerMetre) + " × " + F(r_.ls) + "² × " + F(r_.wu) + " ÷ " + K(kSlabMomentDivisor),
             Fig(r_.Ms, kKgCm)},
            {"Sx", "t² × " + K(kCmPerMetre) + " ÷ " + K(kSectionModulusDivisor),
             S(r_.t) + "² × " + K(kCmPerMetre) + " ÷ " + K(kSectionModulusDivisor),
             Fig(r_.Sx, kCm3)},
            {"fs", "Ms ÷ Sx", F(r_.Ms) + " ÷ " + F(r_.Sx), Fig(r_.fs, kKgPerCm2)},
            {"fa", K(kSlabStressFactor) + " √f'c", K(kSlabStressFactor) + " × √" + S(r_.fc),
             Fig(r_.fa, kKgPerCm2)},
        };
        row.comparison =
            "fs = " + F(r_.fs) + " kg/cm2 " + (ok ? "≤ " : "> ") + "fa = " + F(r_.fa) + " kg/cm2";
        Units(row, check, kKgPerCm2, kKgPerCm2);
        break;
      case CheckId::kFlangeCapacity:
        // Flexure: the moment of the simply supported joist, what the flange carries, and
        // the steel the moment needs, before that steel is held to its limits.
        row.rule =
            "خمش: لنگر تيرچه از لنگري که بال دال تحمل مي کند کمتر باشد؛ آرماتور کششي لازم "
            "براي اين لنگر As(Mu) است.";
        row.lines = {
            {"q", "wu × s ÷ " + K(kCmPerMetre), F(r_.wu) + " × " + S(r_.s) + " ÷ " + K(kCmPerMetre),
             Fig(r_.q, kKgPerM)},
            {"Mu", K(kCmPerMetre) + " × Le² × q ÷ " + K(kJoistMomentDivisor),
             K(kCmPerMetre) + " × " + S(r_.Le) + "² × " + F(r_.q) + " ÷ " + K(kJoistMomentDivisor),
             Fig(r_.Mu, kKgCm)},
            {"d", "h − " + K(kCover) + " − d1 ÷ " + K(kRadiusCmPerDiameterMm),
             F(r_.h) + " − " + K(kCover) + " − " + W(r_.d1) + " ÷ " + K(kRadiusCmPerDiameterMm),
             Fig(r_.d, kCm)},
            {"Mc", "(d − t ÷ 2) × " + K(kConcreteBlockFactor) + " f'c t s",
             "(" + F(r_.d) + " − " + S(r_.t) + " ÷ 2) × " + K(kConcreteBlockFactor) + " × " +
                 S(r_.fc) + " × " + S(r_.t) + " × " + S(r_.s),
             Fig(r_.Mc, kKgCm)},
            {"K", "f'c × " + K(kConcreteBlockFactor) + " × s",
             S(r_.fc) + " × " + K(kConcreteBlockFactor) + " × " + S(r_.s), Fig(r_.K, kKgPerCm)},
            {"As(Mu)",
             K(kSteelMargin) + " × (1 − √(1 − 2 Mu ÷ (d² K))) × d K ÷ (" + K(kSteelStressFactor) +
                 " Fy)",
             K(kSteelMargin) + " × (1 − √(1 − 2 × " + F(r_.Mu) + " ÷ (" + F(r_.d) + "² × " +
                 F(r_.K) + "))) × " + F(r_.d) + " × " + F(r_.K) + " ÷ (" + K(kSteelStressFactor) +
                 " × " + S(r_.Fy) + ")",
             Fig(r_.As_required, kCm2)},
        };
        row.comparison =
            "Mu = " + F(r_.Mu) + " kg.cm " + (ok ? "< " : "≥ ") + "Mc = " + F(r_.Mc) + " kg.cm";
        Units(row, check, kKgCm, kKgCm);
        break;
      case CheckId::kLowerSteel:
        row.rule =
            "آرماتور لازم براي لنگر As(Mu) از حداقل آرماتور کمتر نباشد؛ اگر کمتر باشد حداقل به "
            "کار مي رود.";
        row.lines = {
            {"ρmin",
             "max(" + K(kLeastRatioStress) + " ÷ Fy , " + K(kLeastRatioFactor) + " √f'c ÷ Fy)",
             "max(" + K(kLeastRatioStress) + " ÷ " + S(r_.Fy) + " , " + K(kLeastRatioFactor) +
                 " × √" + S(r_.fc) + " ÷ " + S(r_.Fy) + ")",
             Fig(r_.rmin, "")},
            {"Asmin", K(kWebWidth) + " d ρmin", K(kWebWidth) + " × " + F(r_.d) + " × " + F(r_.rmin),
             Fig(r_.Asmin, kCm2)},
            {"As", "max(As(Mu) , Asmin)", "max(" + F(r_.As_required) + " , " + F(r_.Asmin) + ")",
             Fig(r_.As, kCm2)},
        };
        row.comparison = "As(Mu) = " + F(r_.As_required) + " cm2 " + (ok ? "≥ " : "< ") +
                         "Asmin = " + F(r_.Asmin) + " cm2";
        Units(row, check, kCm2, kCm2);
        break;
      case CheckId::kUpperSteel:
        row.rule = "سطح مقطع آرماتور کششي از حداکثر آرماتور کمتر باشد.";
        row.lines = {
            {"ρb",
             K(kBalancedStress) + " ÷ (Fy + " + K(kBalancedStress) + ") × " +
                 K(kConcreteBlockFactor) + " f'c ÷ Fy",
             K(kBalancedStress) + " ÷ (" + S(r_.Fy) + " + " + K(kBalancedStress) + ") × " +
                 K(kConcreteBlockFactor) + " × " + S(r_.fc) + " ÷ " + S(r_.Fy),
             Fig(r_.rb, "")},
            {"Asmax", K(kWebWidth) + " d ρb", K(kWebWidth) + " × " + F(r_.d) + " × " + F(r_.rb),
             Fig(r_.Asmax, kCm2)},
        };
        row.comparison =
            "As = " + F(r_.As) + " cm2 " + (ok ? "< " : "≥ ") + "Asmax = " + F(r_.Asmax) + " cm2";
        Units(row, check, kCm2, kCm2);
        break;
      case CheckId::kBarChoice: {
        // In the terms of the count printed: Nf reinforcing bars are needed, n = floor(Nf + 1)
        // are shown, and the rule N = Nf + 1 between 0 and 2 bounds Nf itself.
        const double most_needed = kMostReinforcingBars - 1;
        row.rule = "ميلگردهاي تقويتي لازم Nf بين منهاي " + K(most_needed) + " و " + K(most_needed) +
                   " باشد: پس از دو ميلگرد اصلي کمبود سطح مقطع بيش از يک ميلگرد تقويتي نباشد و دو "
                   "ميلگرد اصلي به تنهايي بيش از يک ميلگرد تقويتي زياد نباشند. تعداد ميلگرد تقويتي "
                   "نشان داده شده n = floor(Nf + 1) است، حداکثر " +
                   K(kMostReinforcingBars) + ".";
        row.lines = {
            {"A1",
             K(kPi) + " × (d1 ÷ " + K(kRadiusCmPerDiameterMm) + ")² × " + WholeText(kMainBarCount),
             K(kPi) + " × (" + W(r_.d1) + " ÷ " + K(kRadiusCmPerDiameterMm) + ")² × " +
                 WholeText(kMainBarCount),
             Fig(r_.A1, kCm2)},
            {"Nf", "(As − A1) × " + K(kBarAreaDivisor) + " ÷ (" + K(kPi) + " × d2²)",
             "(" + F(r_.As) + " − " + F(r_.A1) + ") × " + K(kBarAreaDivisor) + " ÷ (" + K(kPi) +
                 " × " + W(r_.d2) + "²)",
             Fig(r_.Nf, "")},
            {"n", "floor(Nf + 1)", "floor(" + F(r_.Nf) + " + 1)", Fig(std::floor(r_.N), "")},
        };
        const std::string shown = " , n = " + F(std::floor(r_.N));
        if (ok) {
          row.comparison =
              "−" + K(most_needed) + " ≤ Nf = " + F(r_.Nf) + " ≤ " + K(most_needed) + shown;
        } else if (r_.N < 0) {
          row.comparison = "Nf = " + F(r_.Nf) + " < −" + K(most_needed) + shown;
        } else {
          row.comparison = "Nf = " + F(r_.Nf) + " > " + K(most_needed) + shown;
        }
        // The figures of the row in the same terms: what is needed against the limit above.
        row.demand = Fig(r_.Nf, "");
        row.limit = Fig(most_needed, "");
        row.ratio = r_.Nf / most_needed;
        row.ratio_text = FormatRatio(row.ratio, format_);
        break;
      }
      case CheckId::kShear:
        row.rule = "برش در فاصله d از تکيه گاه از مقاومت برشي بتن جان تيرچه بيشتر نباشد.";
        row.lines = {
            {"Vu", "Le × q ÷ 2", S(r_.Le) + " × " + F(r_.q) + " ÷ 2", Fig(r_.Vu, kKg)},
            {"Vd", "Vu − d ÷ " + K(kCmPerMetre) + " × q",
             F(r_.Vu) + " − " + F(r_.d) + " ÷ " + K(kCmPerMetre) + " × " + F(r_.q),
             Fig(r_.Vd, kKg)},
            {"Vc", K(kWebWidth) + " d × " + K(kShearStressFactor) + " √f'c",
             K(kWebWidth) + " × " + F(r_.d) + " × " + K(kShearStressFactor) + " × √" + S(r_.fc),
             Fig(r_.Vc, kKg)},
        };
        row.comparison =
            "Vd = " + F(r_.Vd) + " kg " + (ok ? "≤ " : "> ") + "Vc = " + F(r_.Vc) + " kg";
        Units(row, check, kKg, kKg);
        break;
    }
    return row;
  }

  BarsView Bars(const JoistFields& fields, bool pair_suits) const {
    BarsView bars;
    bars.shown = ShowBars(r_, pair_suits);
    bars.arrangement = bars.shown.shown ? bars.shown.arrangement : Str(kNone);
    const double count = bars.shown.count;
    bars.provided = Fig(bars.shown.provided, kCm2);
    if (!bars.shown.shown) {
      bars.provided_line = {};
    } else if (count > 0) {
      bars.provided_line = {"As,provided", "A1 + n × " + K(kPi) + " × d2² ÷ " + K(kBarAreaDivisor),
                            F(r_.A1) + " + " + F(count) + " × " + K(kPi) + " × " + W(r_.d2) +
                                "² ÷ " + K(kBarAreaDivisor),
                            bars.provided};
    } else {
      bars.provided_line = {"As,provided", "A1", "", bars.provided};
    }
    const auto caption = [](std::string_view field) {
      const OutputCaption* found = FindOutputCaption(field);
      return found != nullptr ? found->caption : std::string_view{};
    };
    bars.bars = {
        {"A", kBottomBars, bars.arrangement},
        {"B", caption("Text7"), fields.Text7},
        {"C", caption("Text14"), WithoutBlanks(fields.Text14)},
        {"E", caption("Text21"), fields.Text21},
        {"E", caption("Text15"), fields.Text15},
        {"E", caption("Text16"), fields.Text16 + " cm"},
        {"", caption("Text19"), fields.Text19 + " cm"},
    };
    return bars;
  }

  Figure Fig(double value, std::string_view unit) const { return MakeFigure(value, unit, format_); }
  std::string F(double value) const { return FormatFigure(value, format_); }
  std::string S(float value) const { return FormatSingle(value, format_); }
  std::string K(double factor) const { return FormatDouble(factor, format_); }
  static std::string W(Whole value) { return FormatWhole(value); }
  static std::string WholeText(int value) { return std::to_string(value); }

 private:
  void Units(CheckRow& row, const Check& check, std::string_view demand,
             std::string_view limit) const {
    row.demand = Fig(check.demand, demand);
    row.limit = Fig(check.limit, limit);
  }

  const DesignRecord& r_;
  const NumberFormat& format_;
};

std::vector<MessageRow> Messages(const JoistFields& fields) {
  const auto row = [](std::string_view caption, std::string text) {
    MessageRow message{caption, !text.empty(), std::move(text)};
    if (!message.written) message.text = Str(kNoMessage);
    return message;
  };
  const auto caption = [](std::string_view field) {
    const OutputCaption* found = FindOutputCaption(field);
    return found != nullptr ? found->caption : std::string_view{};
  };
  return {
      row(caption("Text17"), OneBlankBetweenWords(fields.Text17)),
      row(caption("Text8"), OneBlankBetweenWords(fields.Text8)),
      row(CheckCaption(CheckId::kShear), OneBlankBetweenWords(fields.Text29 + " " + fields.Text30)),
  };
}

}  // namespace

std::string Figure::WithUnit() const {
  if (unit.empty()) return text;
  return text + " " + Str(unit);
}

Figure MakeFigure(double value, std::string_view unit, const NumberFormat& format) {
  return {value, FormatFigure(value, format), FormatDouble(value, format), unit};
}

Verdict VerdictOf(const Check& check) {
  if (check.passed) return Verdict::kPasses;
  return check.id == CheckId::kLowerSteel ? Verdict::kRaised : Verdict::kFails;
}

std::string_view VerdictText(Verdict verdict) {
  return kVerdictWords[static_cast<std::size_t>(verdict)].text;
}

std::string_view VerdictKey(Verdict verdict) {
  return kVerdictWords[static_cast<std::size_t>(verdict)].key;
}

std::string FormulaLine::Symbols() const { return quantity + " = " + formula; }

std::string FormulaLine::Substituted() const {
  if (figures.empty()) return quantity + " = " + result.WithUnit();
  return quantity + " = " + figures + " = " + result.WithUnit();
}

std::vector<InputRow> ViewInputs(const JoistFields& fields, std::string_view skip) {
  std::vector<InputRow> rows;
  const auto boxes = JoistInputBoxes();
  for (const InputCaption& caption : JoistInputCaptions()) {
    if (caption.field == skip) continue;
    InputRow row{caption.field, CaptionWords(caption), caption.symbol, {}, caption.unit};
    for (const BoxEntry<JoistFields>& box : boxes) {
      if (box.name == caption.field) row.value = fields.*box.text;
    }
    if (caption.field == captions::kList1.field && IsListIndex(BarList::kList1, fields.List1)) {
      row.value = FormatWhole(DiameterFromIndex(BarList::kList1, fields.List1));
    }
    if (caption.field == captions::kList2.field && IsListIndex(BarList::kList2, fields.List2)) {
      row.value = FormatWhole(DiameterFromIndex(BarList::kList2, fields.List2));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

DesignView ViewDesign(const JoistFields& fields, const RunOutcome& outcome,
                      const DesignRecord& record, const NumberFormat& format, bool pair_suits) {
  DesignView view;
  view.completed = outcome.completed();
  view.inputs = ViewInputs(fields);
  if (record.last_step >= DesignStep::kReadInputs) {
    // The inputs as the run read them: a Single shows as the box would show it.
    for (std::size_t i = 0; i < kJoistInputCount && i < view.inputs.size(); ++i) {
      view.inputs[i].value = FormatSingle(record.*kJoistInputs[i].figure, format);
    }
  }
  if (!view.completed) {
    view.outcome_message = OutcomeMessage(outcome, format);
    return view;
  }
  const Writer writer(record, format);
  view.area = MakeFigure(record.As, kCm2, format);
  view.area_exact = "As = " + fields.Text9 + " " + fields.Text20;
  for (const Check& check : record.checks) view.checks.push_back(writer.Row(check));
  view.bars = writer.Bars(fields, pair_suits);
  view.messages = Messages(fields);
  return view;
}

}  // namespace zelvar
