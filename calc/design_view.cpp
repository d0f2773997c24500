#include "design_view.h"

#include <algorithm>
#include <cmath>

#include "captions.h"
#include "design_factors.h"
#include "figure_text.h"
#include "joist_inputs.h"

namespace zelvar {
namespace {

using namespace factors;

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

// Words of the tables.
constexpr std::string_view kNone = "—";
constexpr std::string_view kNoMessage = "بدون پيام";
constexpr std::string_view kNotNeeded = "لازم نيست";
constexpr std::string_view kListJoin = " ، ";
// A bar change cannot mend a check of the section.
constexpr std::string_view kDeeperSection = "بلوک سقفي بلندتر ويا دال ضخيم تر لازم است";
constexpr std::string_view kSectionAdvice =
    "تغيير قطر ميلگرد اين کنترل ها را اصلاح نمي کند؛ بلوک سقفي بلندتر ويا دال ضخيم تر لازم است.";
static_assert(kSectionAdvice.substr(kSectionAdvice.size() - kDeeperSection.size() - 1,
                                    kDeeperSection.size()) == kDeeperSection);
// The bar choice of the lightest pair that suits: acceptable, or not, when a check of the
// section fails with it as with every other pair.
constexpr std::string_view kLightestPassing = "سبکترين جفت قابل قبول";
constexpr std::string_view kLightestFailing = "سبکترين ترکيب، قابل قبول نيست: رد در ";
constexpr std::string_view kLightestUnfinished = "سبکترين ترکيب، طراحي ناتمام";
constexpr std::string_view kBarsAdvice =
    "با هيچ جفت ميلگردي از دو فهرست تعداد ميلگردهاي تقويتي بين 0 و 2 نمي شود.";
constexpr std::string_view kNoPairSuits = "براي اين داده ها هيچ ترکيبي از دو فهرست مناسب نيست";
constexpr std::string_view kFailingWithEveryPair = "با همه ترکيب ها رد مي شود: ";

std::string Str(std::string_view text) { return std::string(text); }

bool IsSectionCheck(CheckId id) {
  switch (id) {
    case CheckId::kSlabThickness:
    case CheckId::kLeastDepth:
    case CheckId::kSlabStress:
    case CheckId::kFlangeCapacity:
    case CheckId::kUpperSteel:
      return true;
    case CheckId::kLowerSteel:
    case CheckId::kBarChoice:
    case CheckId::kShear:
      return false;
  }
  return false;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out(text);
  std::erase(out, ' ');
  return out;
}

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

TableCell Words(std::string text, CellState state = CellState::kPlain) {
  TableCell cell{text, text, state};
  return cell;
}

TableCell Number(double value, const NumberFormat& format) {
  return {FormatFigure(value, format), FormatDouble(value, format), CellState::kPlain,
          CellKind::kFigure};
}

std::string Join(const std::vector<std::string>& parts, std::string_view between) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += between;
    out += part;
  }
  return out;
}

// The names of `ids`, and what will mend them.
std::string FailingWithEveryPair(const std::vector<CheckId>& ids) {
  std::vector<std::string> names;
  bool section = false;
  for (CheckId id : ids) {
    names.push_back(Str(CheckCaption(id)));
    section = section || IsSectionCheck(id);
  }
  std::string text = Str(kFailingWithEveryPair) + Join(names, kListJoin) + ". ";
  return text + Str(section ? kSectionAdvice : kBarsAdvice);
}

std::string StatusText(const RunOutcome& outcome) {
  std::string text(StatusName(outcome.status));
  if (!outcome.field.empty()) text += " " + Str(outcome.field);
  if (outcome.status == RunStatus::kArithmeticError) {
    text += " step " + std::to_string(outcome.step_number());
  }
  return text;
}

TableRow SpanTableRow(const SpanRow& run, const NumberFormat& format) {
  constexpr std::size_t kSpan = kSpanColumn, kArea = kAreaColumn, kArrangement = kArrangementColumn,
                        kFailures = kFailuresColumn, kShear = kShearColumn, kBarC = kBarCColumn,
                        kBarE = kBarEColumn, kStatus = kStatusColumn;
  TableRow row;
  row.cells.resize(kSpanTableColumns);
  const DesignRecord& r = run.record;
  row.cells[kSpan] = {FormatFigure(run.span, format), run.fields.Text5, CellState::kPlain,
                      CellKind::kFigure};
  row.cells[kStatus] = Words(StatusText(run.outcome));
  const bool no_pair =
      run.mode == SpanTableMode::kBestBars && run.suggestion != SuggestionStatus::kSuits;
  if (!run.outcome.completed()) {
    row.failing = true;
    row.hint = OutcomeMessage(run.outcome, format);
    row.cells[kFailures] = Words(row.hint, CellState::kFails);
    row.cells[kArrangement] = Words(Str(kNone));
    return row;
  }
  const ShownBars shown = ShowBars(r, !no_pair);
  row.cells[kArea] = {AreaText(FormatFigure(r.As, format), shown), run.fields.Text9,
                      CellState::kPlain, CellKind::kFigure};
  // The best bars already tried every pair: the checks that failed with all of them are told
  // once, in the words that say what will mend the section.
  const std::string advice = run.mode == SpanTableMode::kBestBars && !no_pair
                                 ? SectionAdvice(run.failing_with_every_pair)
                                 : std::string();
  const auto told_in_advice = [&](CheckId id) {
    return !advice.empty() &&
           std::find(run.failing_with_every_pair.begin(), run.failing_with_every_pair.end(), id) !=
               run.failing_with_every_pair.end();
  };
  std::vector<std::string> failed, hints;
  bool section = false;
  for (const Check& check : r.checks) {
    // A lower limit that raises As is not a failure. Shear has a column of its own, and is
    // named among the failing checks too, so the row says everything that fails.
    if (check.passed || check.id == CheckId::kLowerSteel) continue;
    row.failing = true;
    if (!told_in_advice(check.id)) failed.push_back(Str(CheckCaption(check.id)));
    std::string message;
    for (const CheckMessage& written : FailedCheckMessages(check)) message += written.text;
    hints.push_back(Str(CheckCaption(check.id)) + ": " + OneBlankBetweenWords(message));
    section = section || IsSectionCheck(check.id);
  }
  if (no_pair) {
    row.failing = true;
    row.cells[kArrangement] = Words(Str(kNone), CellState::kFails);
    row.cells[kFailures] =
        Words(FailingWithEveryPair(run.failing_with_every_pair), CellState::kFails);
  } else {
    row.cells[kArrangement] = Words(shown.arrangement);
    std::string names = Join(failed, kListJoin);
    if (!advice.empty()) names += (names.empty() ? "" : ". ") + advice;
    row.cells[kFailures] =
        names.empty() ? Words(Str(kNone)) : Words(std::move(names), CellState::kFails);
  }
  if (section) hints.push_back(Str(kSectionAdvice));
  row.hint = no_pair ? row.cells[kFailures].text : Join(hints, "\n");
  if (const Check* shear = r.find(CheckId::kShear)) {
    const Verdict verdict = VerdictOf(*shear);
    row.cells[kShear] = Words(Str(VerdictText(verdict)),
                              verdict == Verdict::kPasses ? CellState::kPasses : CellState::kFails);
  }
  row.cells[kBarC] = Words(WithoutBlanks(run.fields.Text14));
  row.cells[kBarE] = Words(run.fields.Text21);
  return row;
}

constexpr TableColumn kSpanColumnTitles[] = {
    {"دهانه Le (m)", "span_m"},
    {"As (cm2)", "As_cm2"},
    {"آرايش ميلگرد", "arrangement"},
    {"کنترل هاي رد شده", "failing_checks"},
    {"برش", "shear"},
    {"ميلگرد C", "bar_C"},
    {"ميلگرد E", "bar_E"},
    {"وضعيت", "status"},
};

constexpr TableColumn kSuggestionColumnTitles[] = {
    {"ميلگرد اصلي", "main_bar"},         {"ميلگرد تقويتي", "reinforcing_bar"},
    {"آرايش ميلگرد", "arrangement"},     {"As لازم (cm2)", "required_cm2"},
    {"تامين شده (cm2)", "provided_cm2"}, {"اضافه بر As (cm2)", "excess_cm2"},
    {"وزن (kg/m)", "weight_kg_per_m"},
};

// A text a spreadsheet would take for a formula (or, with a tab or CR first, mangle) is
// shown as text: an apostrophe goes before it.
std::string GuardedText(const std::string& text) {
  if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos) {
    return text;
  }
  return "'" + text;
}

// A figure of the display's format with "." for its decimal point: the program writes a
// figure with no grouping and at most one separator, so the separator's one place is known.
std::string PointFigure(std::string figure, const NumberFormat& shown) {
  const std::string& separator = shown.decimal_separator;
  if (separator.empty() || separator == ".") return figure;
  const std::size_t at = figure.find(separator);
  if (at != std::string::npos) figure.replace(at, separator.size(), ".");
  return figure;
}

std::string CsvField(const std::string& raw, CellKind kind) {
  const std::string text = kind == CellKind::kText ? GuardedText(raw) : raw;
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

template <typename Cells, typename Field>
std::string CsvLine(const Cells& cells, Field field) {
  std::string line;
  bool first = true;
  for (const auto& cell : cells) {
    if (!first) line += ',';
    first = false;
    const auto [text, kind] = field(cell);
    line += CsvField(text, kind);
  }
  return line + "\r\n";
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

std::string Csv(const TableView& table, const NumberFormat& shown) {
  std::string csv = CsvLine(
      table.columns, [](const TableColumn& c) { return std::pair(Str(c.title), CellKind::kText); });
  for (const TableRow& row : table.rows) {
    csv += CsvLine(row.cells, [&shown](const TableCell& cell) {
      if (cell.kind == CellKind::kText) return std::pair(cell.full, cell.kind);
      return std::pair(PointFigure(cell.full, shown), cell.kind);
    });
  }
  return csv;
}

TableView ViewSpanTable(const std::vector<SpanRow>& rows, const NumberFormat& format) {
  TableView table;
  table.columns.assign(std::begin(kSpanColumnTitles), std::end(kSpanColumnTitles));
  for (const SpanRow& row : rows) table.rows.push_back(SpanTableRow(row, format));
  return table;
}

TableView ViewSuggestions(const std::vector<BarSuggestion>& pairs, const NumberFormat& format) {
  TableView table;
  table.columns.assign(std::begin(kSuggestionColumnTitles), std::end(kSuggestionColumnTitles));
  for (const BarSuggestion& pair : pairs) {
    TableRow row;
    row.cells = {
        Words("T" + FormatWhole(pair.d1)),
        pair.reinforcing_needed() ? Words("T" + FormatWhole(pair.d2)) : Words(Str(kNotNeeded)),
        Words(pair.shown.arrangement),
        Number(pair.required, format),
        Number(pair.shown.provided, format),
        Number(pair.excess, format),
        Number(pair.shown.weight, format),
    };
    table.rows.push_back(std::move(row));
  }
  return table;
}

SpanChartView ViewSpanChart(const std::vector<SpanRow>& rows, const NumberFormat& format) {
  SpanChartView chart;
  chart.span_title = kSpanColumnTitles[kSpanColumn].title;
  chart.area_title = "سطح مقطع (cm2)";
  chart.series = {{"As لازم", "required", {}, {}},
                  {"Asmin", "least", {}, {}},
                  {"Asmax", "most", {}, {}},
                  {"As تامين شده", "provided", {}, {}}};
  for (const SpanRow& row : rows) {
    const DesignRecord& r = row.record;
    const auto add = [&](std::size_t series, double value) {
      chart.series[series].spans.push_back(row.span);
      chart.series[series].values.push_back(value);
    };
    if (r.last_step >= DesignStep::kLowerSteelLimit) {
      add(0, r.As);
      add(1, r.Asmin);
      add(2, r.Asmax);
    }
    const bool no_pair =
        row.mode == SpanTableMode::kBestBars && row.suggestion != SuggestionStatus::kSuits;
    const ShownBars shown = ShowBars(r, !no_pair);
    if (shown.shown) add(3, shown.provided);
    if (SpanTableRow(row, format).failing) chart.failing_spans.push_back(row.span);
  }
  return chart;
}

bool NoBarChangeMends(const std::vector<CheckId>& failing_with_every_pair) {
  return std::any_of(failing_with_every_pair.begin(), failing_with_every_pair.end(),
                     IsSectionCheck);
}

std::string SectionAdvice(const std::vector<CheckId>& failing_with_every_pair) {
  std::vector<CheckId> section;
  for (CheckId id : failing_with_every_pair) {
    if (IsSectionCheck(id)) section.push_back(id);
  }
  return section.empty() ? std::string() : FailingWithEveryPair(section);
}

std::string LightestPairLabel(const std::vector<CheckId>& failing, bool completed) {
  if (!completed) return Str(kLightestUnfinished);
  if (failing.empty()) return Str(kLightestPassing);
  std::vector<std::string> names;
  for (CheckId id : failing) names.push_back("«" + Str(CheckCaption(id)) + "»");
  std::string label = Str(kLightestFailing) + Join(names, kListJoin);
  if (NoBarChangeMends(failing)) label += "؛ " + Str(kDeeperSection);
  return label;
}

std::string WhyNoPair(const BarSuggestions& suggestions, const NumberFormat& format) {
  switch (suggestions.status) {
    case SuggestionStatus::kSuits:
      // The bars of a pair suit, yet a check of the section fails whichever is chosen.
      return SectionAdvice(suggestions.failing_with_every_pair);
    case SuggestionStatus::kInputError:
    case SuggestionStatus::kCannotDesign:
      return OutcomeMessage(suggestions.outcome, format);
    case SuggestionStatus::kNoPairSuits:
      break;
  }
  std::string text = Str(kNoPairSuits);
  if (suggestions.failing_with_every_pair.empty()) {
    // Each pair fails one of the two, but no one of them fails with all.
    return text + "؛ هر ترکيب در «" + Str(CheckCaption(CheckId::kUpperSteel)) + "» يا «" +
           Str(CheckCaption(CheckId::kBarChoice)) + "» رد مي شود.";
  }
  return text + "؛ " + FailingWithEveryPair(suggestions.failing_with_every_pair);
}

}  // namespace zelvar
