/*
 * Turns a design run into rows ready for display: inputs, checks with their formulas and verdicts,
 * bars with their cut lengths, and messages. ViewDesign leads: it fills the inputs, stops with the
 * outcome's message when the run did not complete, and otherwise builds a Writer over the record.
 * A check row takes its words and figures from its case in Writer::Row and its table columns from
 * Place. Remedies are matched to the finished rows by check id, and the heel check joins the list
 * last.
 */
#include "design_view.h"

#include <algorithm>
#include <cmath>

#include "captions.h"
#include "design_factors.h"
#include "figure_text.h"
#include "joist_inputs.h"
#include "joist_outputs.h"
#include "joist_steps.h"
#include "remedies.h"
#include "view_words.h"

namespace zelvar {
namespace {

using namespace factors;
using view::kNone;
using view::Str;
using view::WithoutBlanks;

using namespace units;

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
  // Keeps references and raw pointers to the record, the format, the heel and the bars, so all of
  // them must outlive the Writer. The description is made once here; Row and Bars both pick their
  // formula lines from it. Only the heel row reads `heel` and `shown`, and it accepts null for
  // either.
  Writer(const DesignRecord& r, const NumberFormat& format, const HeelPlacement* heel = nullptr,
         const ShownBars* shown = nullptr)
      : r_(r),
        format_(format),
        description_(DescribeDesign(r, format)),
        heel_(heel),
        shown_(shown) {}

  // Sets what all checks share, lets the case add its rule, lines, comparison and figures, then
  // calls Place, which must come last because it copies the demand and limit the case has set.
  // `ok` chooses the printed sign, so each pair of signs has to agree with how that check treats
  // equality.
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
        // No formula lines are added: t is an input held against a constant, so there is no
        // arithmetic to show.
        row.rule = "ضخامت دال بتني سقف دست کم " + K(kLeastSlabThickness) + " سانتيمتر باشد.";
        row.comparison =
            "t = " + S(r_.t) + " cm " + (ok ? "≥ " : "< ") + K(kLeastSlabThickness) + " cm";
        Units(row, check, kCm, kCm);
        break;
      case CheckId::kLeastDepth:
        row.rule = "ارتفاع کل سقف (بلوک و دال) از حداقل ارتفاع بيشتر باشد.";
        Show(row, {DesignStep::kLeastDepth});
        // Equality fails here, hence the pair "<" and "≥": hmin = 25 with h = 25 prints "≥" beside
        // a failed verdict.
        row.comparison =
            "hmin = " + F(r_.hmin) + " cm " + (ok ? "< " : "≥ ") + "h = " + F(r_.h) + " cm";
        Units(row, check, kCm, kCm);
        break;
      case CheckId::kSlabStress:
        row.rule = "تنش خمشي دال در نواري به عرض يک متر بين دو تيرچه از تنش مجاز بيشتر نباشد.";
        // The factored load comes first because wu enters the slab moment Ms = ls^2 wu / 12.
        Show(row, {DesignStep::kFactoredLoad, DesignStep::kSlabStress});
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
        // The tensile steel step is shown here, though the check is Mu against Mc, because the
        // rule's text speaks of As(Mu) and its formula belongs beside the moment.
        Show(row, {DesignStep::kJoistMoment, DesignStep::kEffectiveDepth,
                   DesignStep::kFlangeCapacity, DesignStep::kTensileSteel});
        row.comparison =
            "Mu = " + F(r_.Mu) + " kg.cm " + (ok ? "< " : "≥ ") + "Mc = " + F(r_.Mc) + " kg.cm";
        Units(row, check, kKgCm, kKgCm);
        break;
      case CheckId::kLowerSteel:
        row.rule =
            "آرماتور لازم براي لنگر As(Mu) از حداقل آرماتور کمتر نباشد؛ اگر کمتر باشد حداقل به "
            "کار مي رود.";
        Show(row, {DesignStep::kLowerSteelLimit});
        // Compares As_required, the area before the lower limit. The record's As is already
        // raised, so it would hide the shortfall: As(Mu) = 2 with Asmin = 3 leaves As = 3. The
        // text also names the steel first, while the check holds Asmin as its demand.
        row.comparison = "As(Mu) = " + F(r_.As_required) + " cm2 " + (ok ? "≥ " : "< ") +
                         "Asmin = " + F(r_.Asmin) + " cm2";
        Units(row, check, kCm2, kCm2);
        break;
      case CheckId::kUpperSteel:
        row.rule = "سطح مقطع آرماتور کششي از حداکثر آرماتور کمتر باشد.";
        Show(row, {DesignStep::kUpperSteelLimit});
        // As is the area after the raise to Asmin, so the minimum itself can fail the maximum.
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
        Show(row, {DesignStep::kReinforcingCount, DesignStep::kCountBox});
        // The count printed is the floor of N: Nf = 0.4 gives N = 1.4 and n = 1. For a negative N
        // the floor would be a negative count, so that branch leaves this text out.
        const std::string shown = " , n = " + F(std::floor(r_.N));
        if (ok) {
          row.comparison =
              "−" + K(most_needed) + " ≤ Nf = " + F(r_.Nf) + " ≤ " + K(most_needed) + shown;
        } else if (r_.N < 0) {
          // The main bars alone exceed the need: no count below 0 is shown or printed.
          std::erase_if(row.lines, [](const FormulaLine& line) { return line.quantity == "n"; });
          row.comparison = "A1 = " + F(r_.A1) + " cm2 > As = " + F(r_.As) +
                           " cm2 ; |Nf| = " + F(-r_.Nf) + " > " + K(most_needed);
        } else {
          row.comparison = "Nf = " + F(r_.Nf) + " > " + K(most_needed) + shown;
        }
        // The figures of the row in the same terms: the bars missing or too many, against the
        // one bar the rule allows either way; never a negative ratio.
        row.demand = Fig(std::fabs(r_.Nf), "");
        row.limit = Fig(most_needed, "");
        // Replaces the ratio set above, which is N against 2. With N = -0.5 that one is -0.25 and
        // looks harmless, while Nf = -1.5 gives 1.5 here, above 1 as a failure should be. Text and
        // number must be replaced together.
        row.ratio = std::fabs(r_.Nf) / most_needed;
        row.ratio_text = FormatRatio(row.ratio, format_);
        break;
      }
      case CheckId::kProvidedSteel: {
        // The bars shown, proven with the factors of the steel area's formula. Asmax bounds
        // the area the moment needs (As < Asmax above); what the provided bars need is that
        // their concrete block stays in the slab, which keeps the steel yielding.
        row.rule =
            "ميلگردهاي موجود با همان ضرايب فرمول آرماتور لازم کنترل مي شوند: نيروي کششي T "
            "ميلگردها را بلوک فشاري بتن به عمق a در بال دال به عرض b = s تحمل مي کند؛ a از "
            "ضخامت دال t بيشتر نباشد و لنگر مقاوم Mr از لنگر طراحي Mu کمتر نباشد. حداکثر "
            "آرماتور Asmax حد آرماتور لازم است (کنترل حداکثر آرماتور کششي)؛ براي ميلگردهاي "
            "موجود، بلوک فشاري درون دال نشان مي دهد که ميلگردها جاري مي شوند.";
        // The flange width taken, then the proof's steps.
        row.lines.push_back({"b", "s", "", Fig(r_.s, kCm)});
        // The proof has no step of its own in DesignStep; its lines are filed under kTooFewBars.
        Show(row, {DesignStep::kTooFewBars});
        // Written as the negation of the two failures, a > t and Mr < Mu, so equality passes in
        // both and the signs agree with the verdict.
        const bool block_in_slab = !(r_.a > r_.t);
        const bool carries = !(r_.Mr < r_.Mu);
        // The text gives both conditions, whichever governs. The closing comparison of As,provided
        // with Asmax is information only: it can print "≥" in a row that passes.
        row.comparison =
            "a = " + F(r_.a) + " cm " + (block_in_slab ? "≤ " : "> ") + "t = " + S(r_.t) +
            " cm ; Mr = " + F(r_.Mr) + " kg.cm " + (carries ? "≥ " : "< ") + "Mu = " + F(r_.Mu) +
            " kg.cm ; As,provided = " + F(r_.As_provided) + " cm2 " +
            (r_.As_provided < r_.Asmax ? "< " : "≥ ") + "Asmax = " + F(r_.Asmax) + " cm2";
        // The check carries a against t or Mu against Mr, with no mark saying which. Matching its
        // two numbers to the record's a and t tells them apart and picks cm or kg.cm; it relies on
        // the check holding these values unrounded.
        const bool block_governs = check.limit == static_cast<double>(r_.t) && check.demand == r_.a;
        Units(row, check, block_governs ? kCm : kKgCm, block_governs ? kCm : kKgCm);
        break;
      }
      case CheckId::kShear:
        row.rule = "برش در فاصله d از تکيه گاه از مقاومت برشي بتن جان تيرچه بيشتر نباشد.";
        Show(row, {DesignStep::kShear});
        row.comparison =
            "Vd = " + F(r_.Vd) + " kg " + (ok ? "≤ " : "> ") + "Vc = " + F(r_.Vc) + " kg";
        Units(row, check, kKg, kKg);
        break;
      case CheckId::kHeelPlacement: {
        // The row the design's d assumes: every bottom bar side by side inside the cover.
        const HeelPlacement heel = heel_ != nullptr ? *heel_ : HeelPlacement{};
        row.rule = "همه ميلگردهاي کف تيرچه، چنان که عمق موثر d فرض مي کند، در يک رديف در پاشنه " +
                   K(kWebWidth) + " سانتيمتري و داخل پوشش " + K(kCover) +
                   " سانتيمتري دو طرف آن جا بگيرند و فاصله آزاد هر دو ميلگرد کنار هم دست کم "
                   "gmin باشد.";
        row.lines = shown_ != nullptr ? DescribeHeel(*shown_, format_) : std::vector<FormulaLine>{};
        // The text compares clear gaps, while the figures set below are widths: what the row of
        // bars needs against the 60 mm left of the 10 cm web inside 2 cm of cover on each side.
        // Both are in mm but they are not the same numbers.
        row.comparison = "g = " + F(heel.gap) + " mm " + (ok ? "≥ " : "< ") +
                         "gmin = " + F(heel.least_gap) + " mm";
        Units(row, check, kMm, kMm);
        break;
      }
    }
    Place(row);
    return row;
  }

  // Gathers the bar texts from two sources: the arrangement and area from ShowBars, the other bars
  // from the boxes as the run wrote them. When ShowBars shows no arrangement, the kNone text
  // stands in for it and no formula line is attached.
  BarsView Bars(const JoistFields& fields, bool pair_suits) const {
    BarsView bars;
    bars.shown = ShowBars(r_, pair_suits);
    bars.arrangement = bars.shown.shown ? bars.shown.arrangement : Str(kNone);
    bars.provided = Fig(bars.shown.provided, kCm2);
    // The area shown is the proof's own first line.
    if (bars.shown.shown) {
      const std::span<const FormulaLine> proof = description_.Lines(DesignStep::kTooFewBars);
      if (!proof.empty()) bars.provided_line = proof.front();
    }
    // A field without a caption gives an empty text instead of a null dereference.
    const auto caption = [](std::string_view field) {
      const OutputCaption* found = FindOutputCaption(field);
      return found != nullptr ? found->caption : std::string_view{};
    };
    // The unit is added here to Text16 and Text19 only; the other box texts are used without one.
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

  // `bearing` is the length of joist resting on the support at each end, in cm. It goes into the
  // assumption, the joist length and the cuts alike, so the three agree.
  BarLengthsView Lengths(const ShownBars& shown, float bearing) const {
    BarLengthsView view;
    view.assumption = "فرض: طول نشيمن تيرچه روي تکيه گاه در هر سر b = " + S(bearing) + " cm";
    view.joist_length = DescribeJoistLength(r_.Le, bearing, format_);
    const JoistBars joist = CutLengths(r_, shown, bearing);
    for (const CutBar& bar : joist.bars) {
      BarLengthRow row;
      row.mark = bar.mark;
      row.caption = BarMarkCaption(bar.mark);
      row.bar = "T" + W(bar.diameter);
      row.shape = ShapeWords(bar, joist.lattice, format_);
      row.length = Fig(bar.length, kCm);
      row.per_joist = bar.per_joist;
      // The mark is tested before the shape, so A2 gets its own placement whatever its shape. The
      // words "two thirds" are fixed text while start and length come from CutLengths; a change of
      // that share must be made in both places.
      if (bar.mark == "A2") {
        row.placement = "دو سوم طول تيرچه، در وسط آن: از " + F(bar.start) + " cm تا " +
                        F(bar.start + bar.length) + " cm";
      } else if (bar.shape == BarShape::kBent) {
        row.placement = "يکي در هر سر تيرچه";
      } else {
        row.placement = "سراسر طول تيرچه";
      }
      view.rows.push_back(std::move(row));
    }
    return view;
  }

  // The helpers differ by the type they format. S keeps a Single as a float: 5.6f widened to a
  // double is 5.5999999046, which a text in full would show.
  Figure Fig(double value, std::string_view unit) const { return MakeFigure(value, unit, format_); }
  std::string F(double value) const { return FormatFigure(value, format_); }
  std::string S(float value) const { return FormatSingle(value, format_); }
  std::string K(double factor) const { return FormatDouble(factor, format_); }
  static std::string W(Whole value) { return FormatWhole(value); }
  static std::string WholeText(int value) { return std::to_string(value); }

 private:
  // The lines of `shown`, the steps whose quantities the check needs, in run order.
  void Show(CheckRow& row, std::initializer_list<DesignStep> shown) const {
    for (const DesignStep step : shown) {
      for (const FormulaLine& line : description_.Lines(step)) row.lines.push_back(line);
    }
  }

  // The row's two figures under their columns: what the check holds against what.
  static void Place(CheckRow& row) {
    // Demand and limit change meaning from check to check, so each is sent to a named column. For
    // the lower steel the demand Asmin is a bound and the limit As(Mu) is the required area; for
    // the least depth hmin is the bound and h is provided.
    enum Column { kRequired, kProvided, kBound };
    struct Columns {
      Column demand, limit;
    };
    const Columns columns = [&]() -> Columns {
      switch (row.id) {
        case CheckId::kSlabThickness:  // the least t against t
        case CheckId::kLeastDepth:     // hmin against h
          return {kBound, kProvided};
        case CheckId::kLowerSteel:  // Asmin against As(Mu)
          return {kBound, kRequired};
        case CheckId::kSlabStress:  // fs against fa
        case CheckId::kUpperSteel:  // As against Asmax
        case CheckId::kBarChoice:   // the bars missing or too many against 1
          return {kRequired, kBound};
        case CheckId::kFlangeCapacity:
        case CheckId::kShear:
        case CheckId::kProvidedSteel:
        case CheckId::kHeelPlacement:
          break;
      }
      return {kRequired, kProvided};
    }();
    // Returns a reference, so the assignments below land in the row itself. The column that gets
    // no figure stays empty, and CellText then prints the kNone text.
    const auto slot = [&row](Column column) -> std::optional<Figure>& {
      return column == kRequired ? row.required : column == kProvided ? row.provided : row.bound;
    };
    slot(columns.demand) = row.demand;
    slot(columns.limit) = row.limit;
  }

  void Units(CheckRow& row, const Check& check, std::string_view demand,
             std::string_view limit) const {
    row.demand = Fig(check.demand, demand);
    row.limit = Fig(check.limit, limit);
  }

  const DesignRecord& r_;
  const NumberFormat& format_;
  DesignDescription description_;
  const HeelPlacement* heel_;
  const ShownBars* shown_;  // the bars placed in the heel
};

// Builds three rows whether or not anything was written, so the reader sees that a box stayed
// empty. The shear's two boxes share a row, joined by a blank; when both are empty,
// OneBlankBetweenWords removes that blank and the row still counts as unwritten.
std::vector<MessageRow> Messages(const JoistFields& fields) {
  const auto row = [](std::string_view caption, std::string text) {
    // Braces evaluate from left to right, so text.empty() is read before the text is moved away.
    // Reordering the members of MessageRow would break this.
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

std::string CellText(const std::optional<Figure>& figure) {
  return figure.has_value() ? figure->WithUnit() : Str(view::kNone);
}

// A failed lower limit is not a rejection: the run raises As to Asmin and goes on.
Verdict VerdictOf(const Check& check) {
  if (check.passed) return Verdict::kPasses;
  return check.id == CheckId::kLowerSteel ? Verdict::kRaised : Verdict::kFails;
}

// The enumerator is the index, with no bounds test: a verdict added without its entry at the same
// place in kVerdictWords would read the wrong words or run past the table. VerdictKey depends on
// the same order.
std::string_view VerdictText(Verdict verdict) {
  return kVerdictWords[static_cast<std::size_t>(verdict)].text;
}

std::string_view VerdictKey(Verdict verdict) {
  return kVerdictWords[static_cast<std::size_t>(verdict)].key;
}

// Follows the order of JoistInputCaptions and takes each box's text as typed, found by field name.
// The caption named by `skip` gets no row, which moves the later rows up by one.
std::vector<InputRow> ViewInputs(const JoistFields& fields, std::string_view skip) {
  std::vector<InputRow> rows;
  const auto boxes = JoistInputBoxes();
  for (const InputCaption& caption : JoistInputCaptions()) {
    if (caption.field == skip) continue;
    InputRow row{caption.field, CaptionWords(caption), caption.symbol, {}, caption.unit};
    for (const BoxEntry<JoistFields>& box : boxes) {
      if (box.name == caption.field) row.value = fields.*box.text;
    }
    // A list holds an index, not a diameter, so it is converted. An index that IsListIndex refuses
    // leaves the value as it was, and no diameter is made up.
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

// Expects fields, outcome and record of the same run, since it mixes box texts with recorded
// figures. `pair_suits` goes on to ShowBars, `rule` to the remedies, and `detailing` supplies the
// least gap and the bearing.
DesignView ViewDesign(const JoistFields& fields, const RunOutcome& outcome,
                      const DesignRecord& record, const NumberFormat& format, bool pair_suits,
                      const Detailing& detailing, const PairRule& rule) {
  DesignView view;
  view.completed = outcome.completed();
  view.inputs = ViewInputs(fields);
  // Before the inputs are read the record's figures are still 0, so the typed text stays,
  // including the entry that could not be read.
  if (record.last_step >= DesignStep::kReadInputs) {
    // The inputs as the run read them: a Single shows as the box would show it.
    for (std::size_t i = 0; i < kJoistInputCount && i < view.inputs.size(); ++i) {
      // Rows and kJoistInputs are paired by position, not by name: the captions must begin with
      // these inputs in the same order, and no row may have been skipped.
      view.inputs[i].value = FormatSingle(record.*kJoistInputs[i].figure, format);
    }
  }
  if (!view.completed) {
    view.outcome_message = OutcomeMessage(outcome, format);
    // A run that ended early leaves the checks, bars and messages at their defaults, so callers
    // should test `completed` before showing them.
    return view;
  }
  const ShownBars shown = ShowBars(record, pair_suits);
  const HeelPlacement heel = PlaceInHeel(shown, detailing.least_gap);
  const Writer writer(record, format, &heel, &shown);
  view.area = MakeFigure(record.As, kCm2, format);
  view.area_exact = "As = " + AreaInFull(record, format) + " " + fields.Text20;
  for (const Check& check : record.checks) view.checks.push_back(writer.Row(check));
  for (Remedy& remedy : Remedies(fields, record, format, rule)) {
    for (CheckRow& row : view.checks) {
      // The text is moved, which is sound because a run makes each check once at most and so one
      // row matches. A second remedy for the same check would replace the first.
      if (row.id == remedy.id) row.remedy = std::move(remedy.text);
    }
  }
  // Added after the remedies are matched, so the heel row never receives one.
  if (heel.shown) view.checks.push_back(writer.Row(HeelCheck(heel)));
  view.bars = writer.Bars(fields, pair_suits);
  // Must follow the line above, which replaces the whole of view.bars and would wipe lengths or
  // heel set earlier; it also reads the bars that line has just stored.
  view.bars.lengths = writer.Lengths(view.bars.shown, detailing.bearing);
  view.bars.heel = heel;
  view.messages = Messages(fields);
  return view;
}

}  // namespace zelvar
