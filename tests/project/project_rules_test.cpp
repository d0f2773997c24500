/*
 * Holds the text, figure and whole-project rules to fixed cases: what is taken, which fault is
 * given for the rest, and the Persian wording the user sees. The larger tests run a table of rows
 * through one function and put the row's name into a failure, so a further case is usually one
 * more row. The result of CheckText feeds TextMessage, while ReadFigure both reads a typed figure
 * in a regional format and holds it to its range. The later tests change a Project from NewProject
 * by hand before ProjectProblem, ReadTieCrosses or the calls that update a tie's crossed marks see
 * it. The tests share just two number formats and a text builder, and none depends on another's
 * outcome.
 */
#include "project/project_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace zelvar {
namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// The decimal separator decides how a typed figure reads: 5/8 is 5.8 under kSlash, while 5.8 is
// not a number there. Rows of the figure table refer to these two objects instead of copying them,
// so they must outlive it.
const NumberFormat kPoint{"."};
const NumberFormat kSlash{"/"};

// Counts pieces, not bytes or characters: a Persian letter is two bytes in UTF-8, and a piece may
// hold more than one character. The notes row repeats a letter and a line end 10000 times, which
// makes 20000 characters in 30000 bytes, so it passes only if the limit counts characters.
std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Each text as the field it belongs to: the characters that do not show for what they are,
// the lengths in characters, the kinds of text (mark, one line, several lines).
TEST(ProjectRulesTest, TextsHoldWhatShowsForWhatItIs) {
  struct Case {
    std::string_view name;
    ProjectText which;
    std::string text;
    TextFault fault;
    std::size_t at;  // the byte of the refused character
  };
  // Literals are split after a hex escape because the escape would otherwise swallow the digit
  // that follows: "\x1B" and "1" written together would be one escape. The NUL row passes its
  // length, 3, since a plain literal would end at the NUL. Offsets are in bytes, so a refused
  // character after one Persian letter is at 2, not 1. The limit of a mark applies to what is left
  // after trimming: 16 characters with two blanks on each side are 20 typed, and still taken.
  const Case cases[] = {
      {"plain mark", ProjectText::kJoistMark, "J1", TextFault::kNone, 0},
      {"Persian mark with ZWNJ", ProjectText::kJoistMark, "تير\u200Cچه۱", TextFault::kNone, 0},
      {"mark with blanks at its ends", ProjectText::kJoistMark, " J1\u00A0", TextFault::kNone, 0},
      {"ESC in a mark", ProjectText::kJoistMark,
       "J\x1B"
       "1",
       TextFault::kControlCharacter, 1},
      {"DEL in a mark", ProjectText::kTieMark, "K\x7F", TextFault::kControlCharacter, 1},
      {"C1 NEL in a mark", ProjectText::kJoistMark,
       "J\xC2\x85"
       "1",
       TextFault::kControlCharacter, 1},
      {"NUL in a mark", ProjectText::kJoistMark,
       std::string("J\0"
                   "1",
                   3),
       TextFault::kControlCharacter, 1},
      {"RLO before 1J", ProjectText::kJoistMark, "\u202E1J", TextFault::kDirectionCharacter, 0},
      {"LRI after a Persian letter", ProjectText::kTieMark, "ک\u2066",
       TextFault::kDirectionCharacter, 2},
      {"RLM in a mark", ProjectText::kJoistMark,
       "ت\u200F"
       "1",
       TextFault::kInvisibleCharacter, 2},
      {"zero-width space in a mark", ProjectText::kJoistMark,
       "J\u200B"
       "1",
       TextFault::kInvisibleCharacter, 1},
      {"RLM in a note", ProjectText::kJoistNote,
       "ت\u200F"
       "1",
       TextFault::kNone, 0},
      {"RLE in a note", ProjectText::kTieNote, "a\u202Bb", TextFault::kDirectionCharacter, 1},
      {"line end in a mark", ProjectText::kJoistMark, "J1\n", TextFault::kLineBreak, 2},
      {"line end in the project's name", ProjectText::kName, "a\r\nb", TextFault::kLineBreak, 1},
      {"line separator in the date", ProjectText::kDate, "1405\u2028", TextFault::kLineBreak, 4},
      {"tab in the engineer", ProjectText::kEngineer, "a\tb", TextFault::kControlCharacter, 1},
      {"lines and tabs in the notes", ProjectText::kNotes, "a\n\tb\r\nc", TextFault::kNone, 0},
      {"lines in a note", ProjectText::kJoistNote, "زير\nديوار", TextFault::kNone, 0},
      {"ESC in the notes", ProjectText::kNotes, "a\n\x1B", TextFault::kControlCharacter, 2},
      {"C1 CSI in the site", ProjectText::kSite,
       "\xC2\x9B"
       "2J",
       TextFault::kControlCharacter, 0},
      {"not UTF-8", ProjectText::kClient, "a\xFF", TextFault::kNotUtf8, 1},
      {"16 Persian letters", ProjectText::kJoistMark, Repeated("ت", 16), TextFault::kNone, 0},
      {"17 letters", ProjectText::kJoistMark, "J2345678901234567", TextFault::kTooLong, 0},
      {"16 letters and blanks", ProjectText::kTieMark, "  K234567890123456  ", TextFault::kNone, 0},
      {"64 letters, as the tie table took", ProjectText::kTieMark, Repeated("K", 64),
       TextFault::kTooLong, 0},
      {"blank mark", ProjectText::kJoistMark, " \u3000 ", TextFault::kEmpty, 0},
      {"empty mark", ProjectText::kTieMark, "", TextFault::kEmpty, 0},
      {"empty detail", ProjectText::kName, "", TextFault::kNone, 0},
      {"1000 characters of a note", ProjectText::kTieNote, Repeated("ي", 1000), TextFault::kNone,
       0},
      {"1001 characters of a note", ProjectText::kJoistNote, Repeated("a", 1001),
       TextFault::kTooLong, 0},
      {"1001 characters of a detail", ProjectText::kLicence, Repeated("1", 1001),
       TextFault::kTooLong, 0},
      {"20000 characters of notes", ProjectText::kNotes, Repeated("ب\n", 10000), TextFault::kNone,
       0},
      {"20001 characters of notes", ProjectText::kNotes, Repeated("ب", 20001), TextFault::kTooLong,
       0},
  };
  for (const Case& c : cases) {
    const TextCheck check = CheckText(c.which, c.text);
    EXPECT_EQ(check.fault, c.fault) << c.name;
    // Too long and empty are faults of the whole text, not of one character, so the 0 in those
    // rows stands for no position and is not compared.
    if (c.fault != TextFault::kNone && c.fault != TextFault::kTooLong &&
        c.fault != TextFault::kEmpty) {
      EXPECT_EQ(check.at, c.at) << c.name;
    }
  }
}

// Blanks here include the no-break space and the em space (U+2003), not just the ASCII one. Only
// the ends are trimmed: a blank inside a mark is part of it, so "J 1" and "J1" are different
// marks.
TEST(ProjectRulesTest, MarksAreTrimmedOfBlanksOnly) {
  EXPECT_EQ(TrimmedMark(" J1 "), "J1");
  EXPECT_EQ(TrimmedMark("\u00A0ت۱\u2003"), "ت۱");
  EXPECT_EQ(TrimmedMark("J 1"), "J 1");
  EXPECT_EQ(TrimmedMark("   "), "");
  // A tab is no blank of a mark: it stays, and the mark is refused for it.
  EXPECT_EQ(TrimmedMark("\tJ1"), "\tJ1");
}

TEST(ProjectRulesTest, MarksAreComparedTrimmed) {
  Project project = NewProject();  // J1
  JoistType second;
  second.mark = "J2";
  project.joists.push_back(second);
  // The fields of a tie are given in order: mark, area, note, crossed marks. K1 is there to show
  // that the same mark may be free for a joist type and taken for a tie.
  project.ties = {{"K1", 2.0f, "", {}}};
  EXPECT_TRUE(MarkTaken(project, ProjectText::kJoistMark, "J1 "));
  EXPECT_TRUE(MarkTaken(project, ProjectText::kJoistMark, "\u00A0J2"));
  EXPECT_FALSE(MarkTaken(project, ProjectText::kJoistMark, "J3"));
  // A type keeps its own mark; the ties' marks are apart from the joists'.
  EXPECT_FALSE(MarkTaken(project, ProjectText::kJoistMark, " J2", 1));
  // The last argument is the index of the type being edited, which is left out of the comparison.
  // J2 sits at index 1, so it is free for type 1 and taken for type 0.
  EXPECT_TRUE(MarkTaken(project, ProjectText::kJoistMark, " J2", 0));
  EXPECT_FALSE(MarkTaken(project, ProjectText::kJoistMark, "K1"));
  EXPECT_TRUE(MarkTaken(project, ProjectText::kTieMark, "K1 "));
}

// The messages name the text and what is wrong with it: a control character is called one,
// not a mark of the wrong length.
TEST(ProjectRulesTest, MessagesNameTheTextAndTheReason) {
  struct Case {
    std::string_view name;
    ProjectText which;
    std::string text;
    std::string_view says;
    // A piece of wording that belongs to another fault. It catches a message that names the right
    // character but also gives a wrong reason, such as the length range for an ESC.
    std::string_view not_says;
  };
  // The U+2066 and U+2069 around a quoted mark isolate its direction, so a Latin mark does not
  // reorder the Persian sentence around it. They come from the message, not from the typed text,
  // where the same characters are refused. The long note is not quoted at all, which the missing «
  // checks.
  const Case cases[] = {
      {"ESC", ProjectText::kJoistMark,
       "J\x1B"
       "1",
       "نويسه کنترلي (U+001B)", "1 تا 16"},
      {"DEL", ProjectText::kTieMark, "K\x7F", "علامت کلاف نويسه کنترلي (U+007F)", "حرف دارد"},
      {"RLO", ProjectText::kJoistMark, "\u202E1J", "نويسه کنترل جهت متن (U+202E)", "کنترلي ("},
      {"RLM", ProjectText::kJoistMark, "J1\u200F", "نويسه نامرئي (U+200F)", "کنترلي"},
      {"line end", ProjectText::kName, "a\nb", "نام پروژه بايد يک سطر باشد", "کنترلي"},
      {"too long", ProjectText::kJoistMark, "J2345678901234567",
       "علامت تيرچه «\u2066J2345678901234567\u2069» 17 حرف دارد؛ حداکثر 16", "کنترلي"},
      {"empty", ProjectText::kTieMark, " ", "علامت کلاف خالي است", "کنترلي"},
      {"long note", ProjectText::kTieNote, Repeated("a", 1001),
       "يادداشت کلاف 1001 حرف دارد؛ حداکثر 1000", "«"},
  };
  for (const Case& c : cases) {
    const std::string message = TextMessage(c.which, CheckText(c.which, c.text), c.text);
    EXPECT_THAT(message, HasSubstr(std::string(c.says))) << c.name;
    EXPECT_THAT(message, Not(HasSubstr(std::string(c.not_says)))) << c.name;
  }
  // CheckText gets one text and no project, so it cannot find a duplicate; the fault is built by
  // hand here. The text is given with a blank at its end, and the message must quote it trimmed.
  EXPECT_THAT(TextMessage(ProjectText::kJoistMark, {TextFault::kTaken}, "J1 "),
              HasSubstr("علامت تيرچه «\u2066J1\u2069» تکراري است"));
}

// A figure typed into an editor: read in the regional format, then held to its range.
TEST(ProjectRulesTest, FiguresAreReadAndHeldToTheirRanges) {
  // Positions among the floor inputs. The range depends on the position: the span must be above
  // zero, the loads may be zero, and f'c may even be negative.
  constexpr std::size_t kDl = 0, kLl = 1, kFc = 2, kSpan = 4;
  struct Case {
    std::string_view name;
    ProjectFigure which;
    std::size_t input;
    std::string_view text;
    const NumberFormat& format;
    FigureFault fault;
    float value;
  };
  // The range is applied to the float, not to the typed digits. 1e-60 rounds to 0 and is refused
  // as a span, while 1e-45 still gives the smallest float above zero and is taken; 1e39 is beyond
  // the largest float, about 3.4e38. A figure is kept to seven significant digits, so 1.2345678
  // becomes 1.234568 and what is stored equals what the box shows.
  const Case cases[] = {
      {"span", ProjectFigure::kInput, kSpan, "5/8", kSlash, FigureFault::kNone, 5.8f},
      {"span 0", ProjectFigure::kInput, kSpan, "0", kPoint, FigureFault::kNotAboveZero, 0},
      {"span -3", ProjectFigure::kInput, kSpan, "-3", kPoint, FigureFault::kNotAboveZero, 0},
      {"span below the Single range reads as 0", ProjectFigure::kInput, kSpan, "1e-60", kPoint,
       FigureFault::kNotAboveZero, 0},
      {"smallest span", ProjectFigure::kInput, kSpan, "1e-45", kPoint, FigureFault::kNone, 1e-45f},
      {"dead load 0", ProjectFigure::kInput, kDl, "0", kPoint, FigureFault::kNone, 0},
      {"dead load -0", ProjectFigure::kInput, kDl, "-0", kPoint, FigureFault::kNone, 0},
      {"dead load -200", ProjectFigure::kInput, kDl, "-200", kPoint, FigureFault::kBelowZero, 0},
      {"live load -0/5", ProjectFigure::kInput, kLl, "-0/5", kSlash, FigureFault::kBelowZero, 0},
      {"f'c -5, left to the run", ProjectFigure::kInput, kFc, "-5", kPoint, FigureFault::kNone,
       -5.0f},
      {"not a number", ProjectFigure::kInput, kSpan, "abc", kPoint, FigureFault::kNotANumber, 0},
      {"point under the slash", ProjectFigure::kInput, kSpan, "5.8", kSlash,
       FigureFault::kNotANumber, 0},
      {"empty", ProjectFigure::kInput, kDl, " ", kPoint, FigureFault::kEmpty, 0},
      {"too large", ProjectFigure::kInput, kDl, "1e39", kPoint, FigureFault::kTooLarge, 0},
      {"eight digits kept as the box shows them", ProjectFigure::kInput, kSpan, "1.2345678", kPoint,
       FigureFault::kNone, 1.234568f},
      {"count", ProjectFigure::kCount, 0, "100000", kPoint, FigureFault::kNone, 100000.0f},
      {"count 0", ProjectFigure::kCount, 0, "0", kPoint, FigureFault::kOutOfRange, 0},
      {"count 100001", ProjectFigure::kCount, 0, "100001", kPoint, FigureFault::kOutOfRange, 0},
      {"count 2.5", ProjectFigure::kCount, 0, "2.5", kPoint, FigureFault::kNotWhole, 0},
      {"tie area", ProjectFigure::kTieArea, 0, "0/1", kSlash, FigureFault::kNone, 0.1f},
      {"tie area 0", ProjectFigure::kTieArea, 0, "0", kPoint, FigureFault::kNotAboveZero, 0},
      {"tie area -2", ProjectFigure::kTieArea, 0, "-2", kPoint, FigureFault::kNotAboveZero, 0},
  };
  for (const Case& c : cases) {
    const FigureRead read = ReadFigure(c.which, c.text, c.format, c.input);
    EXPECT_EQ(read.fault, c.fault) << c.name;
    // The value has a meaning only when the figure was taken. It is compared exactly, with no
    // tolerance, because a stored figure must match the shown one; -0 still passes as 0, since the
    // two compare equal.
    if (c.fault == FigureFault::kNone) {
      EXPECT_EQ(read.value, c.value) << c.name;
    }
  }
  // These values come as floats, with no text to refuse first. The f'c input is used because it
  // has no lower limit, so nothing but the check for a finite number can refuse them.
  EXPECT_EQ(CheckFigure(ProjectFigure::kInput, std::nanf(""), kFc), FigureFault::kNotANumber);
  EXPECT_EQ(CheckFigure(ProjectFigure::kInput, INFINITY, kFc), FigureFault::kTooLarge);
}

TEST(ProjectRulesTest, FigureMessagesNameTheInputAndWhatToType) {
  // The example in the message follows the user's separator, 5/8 here, so that typing it as shown
  // is taken.
  EXPECT_EQ(FigureMessage(ProjectFigure::kInput, FigureFault::kNotAboveZero, kSlash, 4),
            "طول دهانه تيرچه Le (m) بايد بزرگتر از صفر باشد (مانند 5/8).");
  EXPECT_EQ(FigureMessage(ProjectFigure::kInput, FigureFault::kBelowZero, kPoint, 0),
            "بار مرده وارده بر سقف DL (kg/m2) نبايد منفي باشد؛ صفر يا بيشتر بنويسيد (مانند 620).");
  EXPECT_THAT(FigureMessage(ProjectFigure::kTieArea, FigureFault::kNotAboveZero, kPoint),
              HasSubstr("سطح مقطع آرماتور طولي کلاف"));
  EXPECT_THAT(FigureMessage(ProjectFigure::kCount, FigureFault::kNotWhole, kPoint),
              HasSubstr("1 تا 100000"));
}

// An editor's hint gives the figure's name and unit, then what the rules take, with an
// example in the display's separator.
TEST(ProjectRulesTest, HintsSayTheUnitAndWhatIsTaken) {
  EXPECT_EQ(FigureHint(ProjectFigure::kInput, kSlash, 4),
            "طول دهانه تيرچه Le (m): بزرگتر از صفر، مانند 5/8");
  EXPECT_EQ(FigureHint(ProjectFigure::kInput, kPoint, 0),
            "بار مرده وارده بر سقف DL (kg/m2): صفر يا بيشتر، مانند 620");
  EXPECT_THAT(FigureHint(ProjectFigure::kInput, kPoint, 1), HasSubstr("(kg/m2): صفر يا بيشتر"));
  // No range is promised for f'c, in step with ReadFigure, which takes -5 for it.
  EXPECT_THAT(FigureHint(ProjectFigure::kInput, kPoint, 2), HasSubstr(": هر عدد، مانند "));
  EXPECT_EQ(FigureHint(ProjectFigure::kCount, kPoint), "تعداد تيرچه: عدد صحيح از 1 تا 100000");
  EXPECT_THAT(
      FigureHint(ProjectFigure::kTieArea, kSlash),
      AllOf(HasSubstr("سطح مقطع آرماتور طولي کلاف"), EndsWith("(cm2): بزرگتر از صفر، مانند 2")));
  EXPECT_EQ(TextHint(ProjectText::kJoistMark), "علامت تيرچه: 1 تا 16 نويسه، يکتا");
  EXPECT_EQ(TextHint(ProjectText::kJoistNote), "يادداشت تيرچه: تا 1000 نويسه");
  EXPECT_EQ(TextHint(ProjectText::kNotes), "يادداشت هاي پروژه: تا 20000 نويسه");
}

// What the writer refuses beyond the texts and figures the editors check one at a time.
TEST(ProjectRulesTest, AProjectIsRefusedForItsFirstProblem) {
  const Project good = NewProject();
  // The unspoiled project must have no problem, or a row below could match a message that its own
  // change did not cause.
  EXPECT_EQ(ProjectProblem(good), "");
  struct Case {
    std::string_view name;
    void (*spoil)(Project&);
    std::string_view says;
  };
  // Each row breaks one rule and leaves the rest of the project as it was. The float after 5.8 is
  // about 5.8000007: seven digits show it as 5.800001, which reads back as yet another float, so
  // the saved span would not open equal. Bars are given as lightest-passing flag, main, extra: 11
  // is on no list, while 10 is refused only together with the flag. In the last row both 18 and 6
  // are sizes the editors offer, so it is their order that is refused.
  const Case cases[] = {
      {"mark not trimmed", [](Project& p) { p.joists[0].mark = "J1 "; }, "تيرچه «\u2066J1 \u2069»"},
      {"two J1", [](Project& p) { p.joists.push_back(p.joists[0]); }, "تکراري"},
      {"tie mark of 64",
       [](Project& p) {
         p.ties = {{std::string(64, 'K'), 2.0f, "", {}}};
       },
       "64 حرف"},
      {"ESC in the engineer", [](Project& p) { p.details.engineer = "a\x1B"; }, "مهندس طراح"},
      {"span 0", [](Project& p) { p.joists[0].span = 0; }, "بزرگتر از صفر"},
      {"negative floor load", [](Project& p) { p.floor[1] = -1; }, "ورودي هاي مشترک سقف"},
      {"a figure no box shows", [](Project& p) { p.joists[0].span = std::nextafter(5.8f, 6.0f); },
       "5.800001"},
      {"span overridden", [](Project& p) { p.joists[0].overrides[kSpanInput] = 4.0f; }, "دهانه"},
      {"bar off the list",
       [](Project& p) {
         p.joists[0].bars = {false, 11, -1};
       },
       "فهرست"},
      {"lightest pair with a bar",
       [](Project& p) {
         p.joists[0].bars = {true, 10, -1};
       },
       "فهرست"},
      {"count 0", [](Project& p) { p.joists[0].count = 0; }, "تعداد تيرچه"},
      {"tie area 0",
       [](Project& p) {
         p.ties = {{"K1", 0.0f, "", {}}};
       },
       "کلاف «\u2066K1\u2069»"},
      {"501 joist types", [](Project& p) { p.joists.resize(501); }, "501"},
      {"a tie crosses a type twice",
       [](Project& p) {
         p.ties = {{"K1", 2.0f, "", {"J1", "J1"}}};
       },
       "دو بار"},
      {"a tie crosses a mark no type could have",
       [](Project& p) {
         p.ties = {{"K1", 2.0f, "", {"J\x1B"}}};
       },
       "کنترلي"},
      {"a pair rule off the lists", [](Project& p) { p.pair_rule.main_most = 24; }, "جفت ميلگرد"},
      {"a pair rule from large to small",
       [](Project& p) {
         p.pair_rule.extra_least = 18;
         p.pair_rule.extra_most = 6;
       },
       "جفت ميلگرد"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each row, so that one row's damage cannot be the first problem found in the
    // next.
    Project project = good;
    c.spoil(project);
    EXPECT_THAT(ProjectProblem(project), HasSubstr(std::string(c.says))) << c.name;
  }
}

// The types a tie crosses, as typed into its cell: the project's marks, either comma, each
// once; the words that say "none" read as none.
TEST(ProjectRulesTest, TieCrossesAreTheProjectsMarks) {
  Project project = NewProject();
  // The copy brings the mark J1 with it and must be renamed at once, as two types may not share a
  // mark.
  project.joists.push_back(project.joists[0]);
  project.joists[1].mark = "J2";
  const struct {
    const char* typed;
    std::vector<std::string> marks;
    const char* refused;  // in the reason, "" when read
  } rows[] = {
      {"J1، J2", {"J1", "J2"}, ""},
      {" J2 ,J1 ", {"J2", "J1"}, ""},
      {"", {}, ""},
      {"J1,,", {"J1"}, ""},
      {"هيچ نوع تيرچه اي (تعيين نشده)", {}, ""},
      {"J1، J9", {}, "J9"},
      {"J2,J2", {}, "دو بار"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    const CrossesRead read = ReadTieCrosses(project, row.typed);
    EXPECT_EQ(read.ok(), std::string(row.refused).empty()) << read.error;
    EXPECT_THAT(read.error, HasSubstr(row.refused));
    if (read.ok()) {
      EXPECT_EQ(read.marks, row.marks);
    }
  }
  // A renamed type takes its ties along; a removed one leaves them.
  project.ties = {{"K1", 2.0f, "", {"J1", "J2"}}, {"K2", 2.0f, "", {"J2"}}};
  // The new mark takes the place of the old one in each tie, so K1 keeps its order and reads J1,
  // J7.
  RenameCrossedType(project, "J2", "J7");
  EXPECT_EQ(project.ties[0].crosses, (std::vector<std::string>{"J1", "J7"}));
  EXPECT_EQ(project.ties[1].crosses, std::vector<std::string>{"J7"});
  // Forgetting removes just the mark from the lists. K2 crossed nothing else, so it stays in the
  // project with an empty list.
  ForgetCrossedType(project, "J7");
  EXPECT_EQ(project.ties[0].crosses, std::vector<std::string>{"J1"});
  EXPECT_TRUE(project.ties[1].crosses.empty());
}

}  // namespace
}  // namespace zelvar
