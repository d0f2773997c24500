/*
 * Turns the way a run ended into the Persian sentences a user reads, and into short ASCII names
 * for its status. OutcomeMessage picks the kind of sentence by status. A refused box is named by
 * its caption and then joined to the fault and advice fragments, which other front ends can also
 * fetch on their own. A step that could not be computed is looked up in a table that gives its
 * quantity and the inputs to look at. Nothing is kept between calls, so each text depends on the
 * arguments alone.
 */
#include "run_outcome.h"

#include "captions.h"
#include "joist_inputs.h"

namespace zelvar {
namespace {

// One row of the words for a step that failed. The views point at string literals, so rows cost no
// allocation and stay valid for the whole program.
struct StepText {
  DesignStep step;
  std::string_view quantity;  // what the step computes
  std::string_view inputs;    // the inputs to look at
};

// Searched by step, so the order of rows carries no meaning, but a step may appear only once. A
// step without a row still gets a message, with the general words set in ArithmeticErrorMessage.
constexpr StepText kJoistSteps[] = {
    {DesignStep::kFactoredLoad, "بار نهايي سقف", "بار مرده و بار زنده"},
    {DesignStep::kLeastDepth, "حداقل ارتفاع سقف",
     "تنش تسليم ميلگرد، طول دهانه، ارتفاع بلوک و ضخامت دال"},
    {DesignStep::kSlabStress, "تنش دال بين تيرچه ها", "ضخامت دال، مقاومت بتن و فاصله تيرچه ها"},
    {DesignStep::kJoistMoment, "لنگر تيرچه", "بارها، طول دهانه و فاصله تيرچه ها"},
    {DesignStep::kEffectiveDepth, "ارتفاع موثر تيرچه", "ارتفاع بلوک و ضخامت دال"},
    {DesignStep::kFlangeCapacity, "ظرفيت بال دال", "مقاومت بتن، ضخامت دال و فاصله تيرچه ها"},
    {DesignStep::kTensileSteel, "سطح مقطع آرماتور کششي",
     "تنش تسليم ميلگرد، مقاومت بتن، فاصله تيرچه ها و ارتفاع سقف"},
    {DesignStep::kUpperSteelLimit, "حداکثر آرماتور کششي", "تنش تسليم ميلگرد و مقاومت بتن"},
    {DesignStep::kLowerSteelLimit, "حداقل آرماتور کششي", "تنش تسليم ميلگرد و مقاومت بتن"},
    {DesignStep::kReinforcingCount, "تعداد ميلگردهاي تقويتي", "قطر ميلگردها و مقادير ورودي"},
    {DesignStep::kCountBox, "تعداد ميلگردهاي تقويتي", "قطر ميلگردها و مقادير ورودي"},
    {DesignStep::kShear, "برش تکيه گاه", "مقاومت بتن، طول دهانه و بارها"},
    {DesignStep::kBarE, "قطر ميلگرد E", "مقادير ورودي"},
    {DesignStep::kDetailing, "ارتفاع خرپا", "ارتفاع بلوک و ضخامت دال"},
};

// The input named as its label names it on screen.
std::string CaptionOf(const RunOutcome& outcome) {
  // The run is tested before the field because both windows use the same box names; a tie's
  // message names its area whatever the field holds.
  if (outcome.run == RunKind::kTie) return std::string(captions::kTieArea.label);
  if (const InputCaption* caption = FindInputCaption(outcome.field)) return CaptionPhrase(*caption);
  // A field with no caption is named by its raw box name, so the message still points somewhere.
  return std::string(outcome.field);
}

std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

// The Persian names of the decimal separators a user meets; a glyph alone cannot tell "٫"
// from "," or "/" in every font.
struct SeparatorName {
  std::string_view separator;
  std::string_view name;
};
constexpr SeparatorName kSeparatorNames[] = {
    {".", "نقطه"},           {"/", "خط مورب"},          {",", "ويرگول"},
    {"\u066B", "مميز عربي"}, {"\u060C", "ويرگول عربي"},
};

// The separator by its glyph, its name and its code point: «٫» (مميز عربي، U+066B).
std::string DescribedSeparator(std::string_view separator) {
  // Stays empty for a separator the table does not list; the brackets then hold the code point
  // alone.
  std::string inside;
  for (const SeparatorName& entry : kSeparatorNames) {
    if (entry.separator == separator) inside = std::string(entry.name) + "، ";
  }
  return Quoted(separator) + " (" + inside + CodePointName(separator) + ")";
}

// Builds fault and advice around the quoted caption. An empty box is itself called empty, while
// for the other faults the sentence speaks of the value in the box.
std::string InputErrorMessage(const RunOutcome& outcome, const NumberFormat& format) {
  const std::string box = Quoted(CaptionOf(outcome));
  const std::string fault(FaultWords(outcome.input_error));
  switch (outcome.input_error) {
    case ParseError::kEmpty:
      return "خانه " + box + " " + fault + ". " + std::string(FaultAdvice(outcome.input_error));
    case ParseError::kOverflow:
    case ParseError::kNotAboveZero:
    case ParseError::kBelowZero:
      return "مقدار خانه " + box + " " + fault + ". " +
             std::string(FaultAdvice(outcome.input_error));
    case ParseError::kNotANumber:
    // kNone shares the not-a-number sentence, so an input error always yields a full message.
    case ParseError::kNone:
      break;
  }
  // The words are fetched for kNotANumber explicitly because `fault` is empty when the error is
  // kNone. The sample number is built with the user's own separator: "/" gives 5/8 and "." gives
  // 5.8.
  return "مقدار خانه " + box + " " + std::string(FaultWords(ParseError::kNotANumber)) +
         ". لطفا عددي مانند 5" + format.decimal_separator +
         "8 وارد کنيد (مميز اعشار: " + DescribedSeparator(format.decimal_separator) + ").";
}

std::string ArithmeticErrorMessage(const RunOutcome& outcome) {
  // A tie run has one sentence for every arithmetic error; neither its step nor the kind of error
  // is consulted.
  if (outcome.run == RunKind::kTie) {
    return "سطح مقطع آرماتور کلاف نمي تواند منفي باشد. لطفا عدد مثبتي وارد کنيد.";
  }
  // Must come before the general sentence, which would otherwise report a square root and a list
  // of inputs. Both conditions are needed: a zero divisor in the same step still takes the general
  // wording.
  if (outcome.step == DesignStep::kTensileSteel &&
      outcome.arithmetic_error == ArithmeticError::kNegativeSquareRoot) {
    // The common case: a long span on a shallow section, which the flange check has flagged.
    return "مقطع تيرچه براي اين دهانه و بار کافي نيست و سطح مقطع آرماتور کششي محاسبه نمي شود. "
           "لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف را افزايش دهيد.";
  }
  std::string_view reason;
  switch (outcome.arithmetic_error) {
    case ArithmeticError::kZeroDivisor:
      reason = "تقسيم بر صفر";
      break;
    case ArithmeticError::kNegativeSquareRoot:
      reason = "جذر عدد منفي";
      break;
    case ArithmeticError::kOutOfRange:
    // Grouped with the range error so that the brackets in the message are never left blank.
    case ArithmeticError::kNone:
      reason = "عدد بيش از حد بزرگ";
      break;
  }
  // These defaults, "design" and "input values", remain when no row of the table matches the step.
  std::string_view quantity = "طراحي";
  std::string_view inputs = "مقادير ورودي";
  for (const StepText& entry : kJoistSteps) {
    if (entry.step == outcome.step) {
      quantity = entry.quantity;
      inputs = entry.inputs;
    }
  }
  return "محاسبه " + Quoted(quantity) + " ممکن نيست (" + std::string(reason) + "). لطفا " +
         std::string(inputs) + " را بررسي کنيد.";
}

}  // namespace

// The switch has no default, so a compiler can warn when a new status is added without a message.
// The format matters only for input errors, where the separator is shown.
std::string OutcomeMessage(const RunOutcome& outcome, const NumberFormat& format) {
  switch (outcome.status) {
    case RunStatus::kCompleted:
      return {};
    case RunStatus::kInputError:
      return InputErrorMessage(outcome, format);
    case RunStatus::kMissingDiameter:
      // Only List2 is told apart; any other field gets the request for the main bar.
      if (outcome.field == "List2") {
        return "لطفا ابتدا قطر ميلگرد تقويتي کششي تيرچه را از فهرست انتخاب کنيد.";
      }
      return "لطفا ابتدا قطر ميلگرد اصلي کششي تيرچه را از فهرست انتخاب کنيد.";
    case RunStatus::kArithmeticError:
      return ArithmeticErrorMessage(outcome);
  }
  return {};
}

// Fragments carry no full stop, since the caller closes the sentence. They are literals, so the
// returned view outlives the call.
std::string_view FaultWords(ParseError error) {
  switch (error) {
    case ParseError::kNone:
      return {};
    case ParseError::kEmpty:
      return "خالي است";
    case ParseError::kNotANumber:
      return "عدد نيست";
    case ParseError::kOverflow:
      return "بيش از حد بزرگ است";
    case ParseError::kNotAboveZero:
      return "بايد بيشتر از 0 باشد";
    case ParseError::kBelowZero:
      return "نمي تواند منفي باشد";
  }
  return {};
}

// Unlike the fault words, each advice is a complete sentence with its own full stop, to be
// appended after a blank.
std::string_view FaultAdvice(ParseError error) {
  switch (error) {
    case ParseError::kEmpty:
      return "لطفا مقدار آن را وارد کنيد.";
    case ParseError::kOverflow:
      return "لطفا عدد کوچکتري وارد کنيد.";
    case ParseError::kNotAboveZero:
      return "لطفا عددي بزرگتر از 0 وارد کنيد.";
    case ParseError::kBelowZero:
      return "لطفا 0 يا عددي بزرگتر وارد کنيد.";
    case ParseError::kNotANumber:
    case ParseError::kNone:
      break;
  }
  return {};
}

std::string_view StatusName(RunStatus status) {
  switch (status) {
    case RunStatus::kCompleted:
      return "ok";
    case RunStatus::kInputError:
      return "input-error";
    case RunStatus::kArithmeticError:
      return "arithmetic-error";
    case RunStatus::kMissingDiameter:
      return "missing-diameter";
  }
  return "ok";
}

}  // namespace zelvar
