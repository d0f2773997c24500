#include "calc/run_outcome.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/calc/expected_texts.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};
const NumberFormat kSlash{"/"};
const NumberFormat kArabic{"٫"};

// The caption as a sentence would name it: the label's words with runs of blanks made one,
// without the unit in parentheses.   "  ضخامت  دال بتني سقف  (cm )" -> "ضخامت دال بتني سقف"
std::string CaptionWords(std::string_view label) {
  std::string words;
  for (char c : label.substr(0, label.find('('))) {
    if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
    words += c;
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

// Persian texts of the program use Arabic yeh and Persian keheh, never Farsi yeh (U+06CC)
// nor Arabic kaf (U+0643).
void ExpectProgramLetters(const std::string& text) {
  EXPECT_EQ(text.find("\u06CC"), std::string::npos) << text;
  EXPECT_EQ(text.find("\u0643"), std::string::npos) << text;
}

RunOutcome InputError(RunKind run, std::string_view field, ParseError error) {
  RunOutcome outcome;
  outcome.run = run;
  outcome.status = RunStatus::kInputError;
  outcome.field = field;
  outcome.input_error = error;
  if (run == RunKind::kTie) {
    outcome.tie_step = TieStep::kReadArea;
  } else {
    outcome.step = DesignStep::kReadInputs;
  }
  return outcome;
}

RunOutcome Impossible(RunKind run, int step, ArithmeticError why) {
  // The step by its number: the messages must cover every step of either run.
  RunOutcome outcome;
  outcome.run = run;
  outcome.status = RunStatus::kArithmeticError;
  if (run == RunKind::kTie) {
    outcome.tie_step = static_cast<TieStep>(step);
  } else {
    outcome.step = static_cast<DesignStep>(step);
  }
  outcome.arithmetic_error = why;
  return outcome;
}

constexpr ParseError kParseErrors[] = {ParseError::kEmpty, ParseError::kNotANumber,
                                       ParseError::kOverflow};

TEST(OutcomeMessageTest, InputErrorNamesTheBoxByItsCaption) {
  for (const expected::InputCaption& input : expected::kInputCaptions) {
    const std::string caption = CaptionWords(input.label);
    std::set<std::string> messages;
    for (ParseError error : kParseErrors) {
      SCOPED_TRACE(std::string(input.box) + " error " + std::to_string(static_cast<int>(error)));
      const std::string message =
          OutcomeMessage(InputError(RunKind::kJoist, input.box, error), kPoint);
      EXPECT_FALSE(message.empty());
      EXPECT_NE(message.find(caption), std::string::npos) << caption << "\n" << message;
      // The box's window name means nothing to the user.
      EXPECT_EQ(message.find(input.box), std::string::npos) << message;
      ExpectProgramLetters(message);
      messages.insert(message);
    }
    // Empty, not a number and too large each say something of their own.
    EXPECT_EQ(messages.size(), std::size(kParseErrors)) << input.box;
  }
}

// A figure the input refuses is named with what to type instead; the advice names a whole 0,
// the same in every format.
TEST(OutcomeMessageTest, RefusedFigureSaysWhatToType) {
  const struct {
    const char* name;
    std::string_view box;
    ParseError error;
    std::string_view message;
  } rows[] = {
      {"span of 0 or below", "Text5", ParseError::kNotAboveZero,
       "مقدار خانه «طول دهانه تيرچه Le» بايد بيشتر از 0 باشد. لطفا عددي بزرگتر از 0 وارد کنيد."},
      {"negative dead load", "Text1", ParseError::kBelowZero,
       "مقدار خانه «بار مرده وارده بر سقف DL» نمي تواند منفي باشد. لطفا 0 يا عددي بزرگتر وارد "
       "کنيد."},
      {"too large a span", "Text5", ParseError::kOverflow,
       "مقدار خانه «طول دهانه تيرچه Le» بيش از حد بزرگ است. لطفا عدد کوچکتري وارد کنيد."},
      {"empty span", "Text5", ParseError::kEmpty,
       "خانه «طول دهانه تيرچه Le» خالي است. لطفا مقدار آن را وارد کنيد."},
      {"negative live load", "Text2", ParseError::kBelowZero,
       "مقدار خانه «بارزنده وارده بر سقف LL» نمي تواند منفي باشد. لطفا 0 يا عددي بزرگتر وارد "
       "کنيد."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (const NumberFormat* format : {&kPoint, &kSlash}) {
      const std::string message =
          OutcomeMessage(InputError(RunKind::kJoist, row.box, row.error), *format);
      EXPECT_EQ(message, row.message);
      ExpectProgramLetters(message);
    }
  }
}

TEST(OutcomeMessageTest, TieInputErrorNamesTheArea) {
  for (ParseError error : kParseErrors) {
    SCOPED_TRACE(static_cast<int>(error));
    // The tie window's box shares its name with the main window's dead load box.
    const std::string message = OutcomeMessage(InputError(RunKind::kTie, "Text1", error), kPoint);
    EXPECT_NE(message.find(expected::kTieAreaWords), std::string::npos) << message;
    EXPECT_EQ(message.find(CaptionWords(expected::kInputCaptions[0].label)), std::string::npos);
    ExpectProgramLetters(message);
  }
}

TEST(OutcomeMessageTest, NotANumberShowsTheSeparatorToType) {
  const struct {
    const char* name;
    const NumberFormat* format;
    std::string_view example;
    std::string_view other;
  } rows[] = {
      {"point", &kPoint, "5.8", "5/8"},
      {"slash", &kSlash, "5/8", "5.8"},
      {"Arabic separator", &kArabic, "5٫8", "5.8"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (RunKind run : {RunKind::kJoist, RunKind::kTie}) {
      const std::string message =
          OutcomeMessage(InputError(run, "Text1", ParseError::kNotANumber), *row.format);
      EXPECT_NE(message.find(row.example), std::string::npos) << message;
      EXPECT_EQ(message.find(row.other), std::string::npos) << message;
    }
  }
}

// "٫", "," and "/" can look alike on screen: the message names the separator in words and
// by its code point as well as by its glyph.
TEST(OutcomeMessageTest, NamesTheSeparatorUnambiguously) {
  const NumberFormat comma{","};
  const NumberFormat unnamed{"'"};
  const struct {
    const char* name;
    const NumberFormat* format;
    std::string_view described;
  } rows[] = {
      {"point", &kPoint, "«.» (نقطه، U+002E)"},
      {"slash", &kSlash, "«/» (خط مورب، U+002F)"},
      {"Arabic separator", &kArabic, "«٫» (مميز عربي، U+066B)"},
      {"comma", &comma, "«,» (ويرگول، U+002C)"},
      {"no Persian name", &unnamed, "«'» (U+0027)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string message =
        OutcomeMessage(InputError(RunKind::kJoist, "Text5", ParseError::kNotANumber), *row.format);
    EXPECT_NE(message.find(row.described), std::string::npos) << message;
  }
}

TEST(OutcomeMessageTest, EveryFailureSaysSomething) {
  std::vector<RunOutcome> outcomes;
  for (std::string_view list : {"List1", "List2"}) {
    RunOutcome outcome;
    outcome.status = RunStatus::kMissingDiameter;
    outcome.field = list;
    outcome.step = DesignStep::kReadInputs;
    outcomes.push_back(outcome);
  }
  for (int step = StepNumber(DesignStep::kReadInputs); step <= StepNumber(kLastDesignStep);
       ++step) {
    for (ArithmeticError why : {ArithmeticError::kZeroDivisor, ArithmeticError::kNegativeSquareRoot,
                                ArithmeticError::kOutOfRange}) {
      outcomes.push_back(Impossible(RunKind::kJoist, step, why));
    }
  }
  outcomes.push_back(Impossible(RunKind::kTie, StepNumber(TieStep::kDiameter),
                                ArithmeticError::kNegativeSquareRoot));
  for (const RunOutcome& outcome : outcomes) {
    SCOPED_TRACE(std::string(StatusName(outcome.status)) + " step " +
                 std::to_string(outcome.step_number()) + " " + std::string(outcome.field));
    for (const NumberFormat* format : {&kPoint, &kSlash}) {
      const std::string message = OutcomeMessage(outcome, *format);
      EXPECT_FALSE(message.empty());
      ExpectProgramLetters(message);
    }
  }
  // The two lists are told apart.
  EXPECT_NE(OutcomeMessage(outcomes[0], kPoint), OutcomeMessage(outcomes[1], kPoint));
}

TEST(OutcomeMessageTest, CompletedRunSaysNothing) {
  for (RunKind run : {RunKind::kJoist, RunKind::kTie}) {
    RunOutcome outcome;
    outcome.run = run;
    EXPECT_TRUE(outcome.completed());
    EXPECT_EQ(OutcomeMessage(outcome, kPoint), "");
    EXPECT_EQ(OutcomeMessage(outcome, kSlash), "");
  }
}

TEST(StatusNameTest, Names) {
  EXPECT_EQ(StatusName(RunStatus::kCompleted), "ok");
  EXPECT_EQ(StatusName(RunStatus::kInputError), "input-error");
  EXPECT_EQ(StatusName(RunStatus::kArithmeticError), "arithmetic-error");
  EXPECT_EQ(StatusName(RunStatus::kMissingDiameter), "missing-diameter");
}

}  // namespace
}  // namespace zelvar
