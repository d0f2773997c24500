#pragma once

// How a design run or a tie run ended.

#include <string>
#include <string_view>

#include "design_step.h"
#include "number_text.h"

namespace zelvar {

enum class RunStatus {
  kCompleted,        // every output box written; design messages such as M2 are results
  kInputError,       // an input box could not be read, or holds a figure its input refuses
                     // (a span of 0); no box was written
  kArithmeticError,  // a step could not be computed; boxes of earlier steps hold new texts
  kMissingDiameter,  // a bar list has nothing selected; no box was written
};

enum class ArithmeticError {
  kNone,
  kZeroDivisor,         // a divisor of the step is zero
  kNegativeSquareRoot,  // the argument of a square root of the step is negative
  kOutOfRange,          // a result of the step is beyond the range of a Double
};

// Which run an outcome comes from: the two windows name their boxes alike ("Text1").
enum class RunKind { kJoist, kTie };

struct RunOutcome {
  RunKind run = RunKind::kJoist;
  RunStatus status = RunStatus::kCompleted;
  // kInputError: the box ("Text5"); kMissingDiameter: the list ("List1"); otherwise empty.
  std::string_view field;
  // kInputError: why the box could not be read or its figure was refused.
  ParseError input_error = ParseError::kNone;
  // The step the run stopped at (kReadInputs for a joist input error or missing diameter,
  // the step that could not be computed for an arithmetic error); kNone when it completed.
  // A joist run sets `step`, a tie run `tie_step`.
  DesignStep step = DesignStep::kNone;
  TieStep tie_step = TieStep::kNone;
  // kArithmeticError: why the step could not be computed.
  ArithmeticError arithmetic_error = ArithmeticError::kNone;

  bool completed() const { return status == RunStatus::kCompleted; }
  // The number of the step of whichever run this is: 9 for kTensileSteel, 4 for a tie's
  // kDiameter; 0 for a completed run.
  int step_number() const { return run == RunKind::kTie ? StepNumber(tie_step) : StepNumber(step); }
};

// The Persian text that tells the user what went wrong and what to do, naming the input by
// its caption. Empty for a completed run. The format names the decimal separator the
// user should type when a box is not a number.
std::string OutcomeMessage(const RunOutcome& outcome, const NumberFormat& format);

// What is wrong with a figure, as the end of a sentence that names the figure first, in the
// words of the run's messages; "" for kNone. Editors and importers that refuse a figure say
// why with it, so that every front end gives one reason for one fault:
//   kEmpty -> "خالي است" ; kNotANumber -> "عدد نيست" ; kOverflow -> "بيش از حد بزرگ است" ;
//   kNotAboveZero -> "بايد بيشتر از 0 باشد" ; kBelowZero -> "نمي تواند منفي باشد"
//   "دهانه " + FaultWords(ParseError::kOverflow) + "." -> "دهانه بيش از حد بزرگ است."
std::string_view FaultWords(ParseError error);

// What the user is asked to do about a figure refused for `error`, a sentence of its own
// after the fault; "" for kNone and kNotANumber, whose advice names the separator:
//   kOverflow -> "لطفا عدد کوچکتري وارد کنيد."
std::string_view FaultAdvice(ParseError error);

// "ok", "input-error", "arithmetic-error", "missing-diameter".
std::string_view StatusName(RunStatus status);

}  // namespace zelvar
