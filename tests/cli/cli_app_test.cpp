// RunCli called directly with argument vectors no shell would produce: it must answer every
// one with an exit status and never throw.

#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "calc/joist_inputs.h"
#include "cli/text_layout.h"

namespace zelvar {
namespace {

// Drives the argument handling of both command-line tools inside the test process, along with the
// column counting used for text layout. Awkward and random vectors go through Call, and
// ExpectWellFormed then judges each answer by general rules alone, so those cases need no expected
// output of their own. The later tests state an exact status, text or field instead, and call
// RunCli or ParsePrintArguments with strings they own. No test changes state that another one
// reads, so they can run in any order.
struct Answer {
  // Outside the 0 to 2 that ExpectWellFormed accepts, so a status that was never set cannot pass
  // for an exit status.
  int status = -1;
  std::string out;
  std::string err;
};

// The strings start empty, so whatever they hold afterwards was written by this one run; RunCli
// appends to them rather than replacing their text.
Answer Call(const std::vector<std::string>& args) {
  Answer answer;
  answer.status = RunCli(args, answer.out, answer.err);
  return answer;
}

// The quotes keep empty arguments and spaces visible in a failure: {"design", ""} reads zelvar-cli
// 'design' ''. Other bytes are copied as they are, without escaping.
std::string Describe(const std::vector<std::string>& args) {
  std::string text = "zelvar-cli";
  for (const std::string& arg : args) text += " '" + arg + "'";
  return text;
}

// What every answer must satisfy: a known exit status; a usage error prints only on standard
// error; a run prints only on standard output, and as JSON when asked.
void ExpectWellFormed(const std::vector<std::string>& args, const Answer& answer) {
  SCOPED_TRACE(Describe(args));
  // A failed ASSERT leaves only this helper, not the test that called it, so a loop over many
  // vectors still goes on to the next one unless it checks for failures itself.
  ASSERT_GE(answer.status, 0);
  ASSERT_LE(answer.status, 2);
  if (answer.status == kExitUsage) {
    EXPECT_EQ(answer.out, "");
    EXPECT_TRUE(answer.err.starts_with("zelvar-cli: ")) << answer.err;
    return;
  }
  EXPECT_EQ(answer.err, "");
  EXPECT_NE(answer.out, "");
  bool json_asked = false;
  bool help_asked = false;
  // Only the exact words count, wherever they stand: "--json=false" does not ask for JSON here,
  // while a "--json" after "--" does. If such a vector is not refused as a usage error, its output
  // has to be JSON.
  for (const std::string& arg : args) {
    json_asked = json_asked || arg == "--json";
    help_asked = help_asked || arg == "--help" || arg == "-h";
  }
  // Help wins over JSON: with both asked for, the output is not required to parse. accept reports
  // malformed text as false instead of throwing, and it also rejects bytes that are not valid
  // UTF-8, which matters for the cases that pass such bytes together with "--json".
  if (json_asked && !help_asked) {
    EXPECT_TRUE(nlohmann::json::accept(answer.out)) << answer.out;
  }
}

TEST(RunCli, AwkwardArgumentVectors) {
  // Several rows probe size rather than grammar: a span from -3e38 to 3e38 by 1 would ask for
  // about 6e38 rows, so it has to be answered without building them, and bounds near 3.4e38 or
  // 1e-45 sit at the ends of what a float can hold.
  const std::vector<std::string> cases[] = {
      {""},
      {"", ""},
      {"--"},
      {"-"},
      {"--="},
      {"-="},
      {"==="},
      {"design", "--"},
      {"design", "--", "--json"},
      {"design", "--span"},
      {"design", "--span="},
      {"design", "--span=", "--span="},
      {"design", "--=5"},
      {"design", "---span=5"},
      {"design", "--span==5", "--json"},
      {"design", "--main=", "--json"},
      {"design", "--main=1e1"},
      {"design", "--main=99999999999999999999"},
      {"design", "--main=-10"},
      {"design", "--main", "--extra", "8"},
      {"design", "--json=", "--main=10"},
      {"design", "--json=false", "--main=10", "--extra=8"},
      {"design", "--decimal=\xff"},
      {"design", "--decimal=\xd9\xab", "--main=10", "--extra=8", "--json"},  // "٫"
      {"design",
       std::string("--dl=5\0"
                   "8",
                   7),
       "--main=10", "--extra=8", "--json"},
      {"design", "--main=10", "--extra=8", "--span=" + std::string(100000, '9'), "--json"},
      {"design", "--main=10", "--extra=8", "--span=\xc3\x28", "--json"},
      {"design", "-abc"},
      {"design", "-h", "--bogus"},
      {"tie", "--area", "-"},
      {"tie", "--area=[1,2]", "--json"},
      {"tie", "--area={}", "--json"},
      {"tie", "@file"},
      {"design", "tie", "design"},
      {"--help", "design"},
      {"/help"},
      {"design", "/main=10"},
      {"table", "--span-from=-3e38", "--span-to=3e38", "--span-step=1"},
      {"table", "--span-from=3e38", "--span-to=3.4e38", "--span-step=1e38", "--json"},
      {"table", "--span-from=1e-40", "--span-to=1e-40", "--span-step=1e-45", "--csv"},
      {"table", "--main=10", "--extra=8", "--span-step=1e-7", "--span-to=3.00001"},
      {"table", "--csv", "--json"},
      {"table", "--span-from", "", "--json"},
      {"table", "--best", "--span-from=-3e38", "--span-to=3e38", "--span-step=1e37", "--csv"},
      {"table", "--best", "--fy=0", "--slab=0", "--json", "--checks"},
      {"table", "--best", "--main=10", "--dl=3e38", "--span-to=4"},
      {"suggest", "--fy=0", "--json"},
      {"suggest", "--dl=1e38", "--ll=1e38", "--json"},
      {"design", "--main=10", "--extra=8", "--checks", "--dl=3e38", "--ll=3e38", "--json"},
      {"design", "--main=22", "--extra=18", "--checks", "--fc=1e-30", "--span=1e30"},
  };
  for (const std::vector<std::string>& args : cases) ExpectWellFormed(args, Call(args));
}

// Vectors drawn from the words a user might mix up, with a fixed seed so a failure repeats.
TEST(RunCli, RandomArgumentVectors) {
  // Options appear bare, with a value and with an empty value, next to loose values, so a draw can
  // pair them rightly ("--main", "10") or wrongly ("--main", "--csv").
  const std::vector<std::string> words = {"design",
                                          "tie",
                                          "--json",
                                          "--help",
                                          "--",
                                          "-",
                                          "",
                                          "=",
                                          "--main",
                                          "--main=10",
                                          "--extra",
                                          "--extra=8",
                                          "10",
                                          "8",
                                          "11",
                                          "--span",
                                          "--span=",
                                          "--span=5/8",
                                          "--dl=-5",
                                          "-5",
                                          "--decimal",
                                          "--decimal=/",
                                          "/",
                                          ".",
                                          "--area",
                                          "--area=2.5",
                                          "--fy=0",
                                          "--slab=0",
                                          "abc",
                                          "\xff",
                                          "«",
                                          "--bogus",
                                          "-x",
                                          "--slab",
                                          "1e39",
                                          "nan",
                                          "--block=",
                                          "--spacing=10",
                                          "--fc=-1",
                                          "--ll",
                                          "table",
                                          "suggest",
                                          "--checks",
                                          "--csv",
                                          "--span-from=5",
                                          "--span-to=5.5",
                                          "--span-step=0",
                                          "--span-step",
                                          "0.25",
                                          "1e30"};
  // The standard fixes the numbers mt19937 yields for a seed, but not how the distributions map
  // them, so a failure repeats with the same standard library and may come from other vectors with
  // another one.
  std::mt19937 random(20261230);
  std::uniform_int_distribution<std::size_t> length(0, 8);
  // Both bounds are inclusive, hence the - 1: without it a draw could index one past the last
  // word. The list must not be empty, or the subtraction would wrap around. In the same way,
  // length yields 0 to 8, so a run with no arguments at all is drawn too.
  std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> args(length(random));
    // Words are drawn with repetition, so the same option or command can occur twice in one
    // vector.
    for (std::string& arg : args) arg = words[pick(random)];
    ExpectWellFormed(args, Call(args));
    // Stops at the first bad vector, so the log shows one trace instead of up to 3000.
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(RunCli, AppendsToTheGivenStrings) {
  std::string out = "before\n";
  std::string err = "earlier\n";
  // No "--area" is given, yet the run succeeds, so the only thing under test is where the text
  // goes: the JSON must begin directly after "before\n", and a successful run must leave the error
  // string as it was.
  EXPECT_EQ(RunCli(std::vector<std::string>{"tie", "--decimal=.", "--json"}, out, err), 0);
  EXPECT_TRUE(out.starts_with("before\n{")) << out;
  EXPECT_EQ(err, "earlier\n");
}

// The sheet's heading takes what a project's name, engineer and joist mark may hold; a
// heading that would not fit a project is a usage error, and a mark is held trimmed.
TEST(ParsePrintArguments, SheetHeadingHoldsWhatAProjectMayHold) {
  struct Row {
    const char* name;
    std::vector<std::string> heading;
    int status;
  };
  // One character over the limit; the row of 1000 shows that the limit itself is still accepted,
  // so the pair pins the boundary from both sides.
  const std::string long_name(1001, 'x');
  const Row rows[] = {
      {"a name of 1000 characters", {"--project=" + std::string(1000, 'x')}, 0},
      {"a name of 1001 characters", {"--project=" + long_name}, 2},
      {"an escape in the mark",
       {"--mark=J\x1B"
        "1"},
       2},
      {"a direction override in the engineer",
       {"--engineer=\u202E"
        "E"},
       2},
      {"a mark of 17 characters", {"--mark=J2345678901234567"}, 2},
      {"no heading at all", {}, 0},
  };
  for (const Row& row : rows) {
    // The base command is complete and valid by itself, as the row without a heading confirms, so
    // a status of 2 can only come from the heading options added to it.
    std::vector<std::string> args = {"sheet", "s.pdf", "--main=10", "--extra=8"};
    args.insert(args.end(), row.heading.begin(), row.heading.end());
    PrintRequest request;
    std::string out, err;
    EXPECT_EQ(ParsePrintArguments(args, request, out, err), row.status) << row.name << err;
  }
  PrintRequest request;
  std::string out, err;
  // Blanks on both sides of the mark, so trimming at only one end would fail the comparison below.
  const std::vector<std::string> args = {"sheet", "s.pdf", "--main=10", "--extra=8", "--mark= J1 "};
  ASSERT_EQ(ParsePrintArguments(args, request, out, err), 0) << err;
  EXPECT_EQ(request.mark, "J1");
}

// Every option that takes a value, written without one and followed by any flag either tool
// knows, is a usage error that names the option: "--xlsx --fail-on-reject" must not save the
// workbook as a file named "--fail-on-reject".
TEST(OptionGrammar, AFlagWhereAValueIsDueIsAUsageError) {
  // The list without "--span" is for the table commands, which take their spans from a range and
  // refuse that option. Both lists are filled from kJoistInputs, so an input added there is tested
  // here without further edits.
  std::vector<std::string> inputs, inputs_but_span;
  for (const JoistInput& input : kJoistInputs) {
    inputs.emplace_back(input.option);
    if (input.option != "--span") inputs_but_span.emplace_back(input.option);
  }
  // Takes its lists by value and returns the joined copy, so inputs and bars stay unchanged and
  // can be reused in every row, also through nested calls.
  const auto with = [](std::vector<std::string> names, std::vector<std::string> more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
  };
  const std::vector<std::string> ranges = {"--span-from", "--span-to", "--span-step"};
  const std::vector<std::string> bars = {"--main", "--extra", "--decimal"};
  struct Command {
    bool print;  // zelvar-print, or zelvar-cli
    std::vector<std::string> start;
    std::vector<std::string> value_options;
  };
  const Command commands[] = {
    {false, {"design"}, with(inputs, bars)},
    {false, {"table"}, with(with(with(inputs_but_span, bars), ranges), {"--blocks", "--joists"})},
    {false, {"suggest"}, with(inputs, {"--decimal"})},
    {false, {"tie"}, {"--area", "--decimal"}},
#if ZELVAR_XLSX && ZELVAR_DXF
    {false, {"project", "f.zelvar"}, {"--decimal", "--xlsx", "--dxf"}},
#endif
#if ZELVAR_DXF
    {false, {"dxf", "o.dxf"}, with(with(inputs, bars), {"--project", "--mark"})},
#endif
    {true,
     {"sheet", "o.pdf"},
     with(with(inputs, bars), {"--project", "--engineer", "--mark", "--licence", "--revision"})},
    {true, {"table", "o.pdf"}, with(with(with(inputs_but_span, bars), ranges), {"--blocks"})},
    {true, {"project", "f.zelvar", "o.pdf"}, {"--decimal"}},
  };
  // Not every command knows each of these flags. The missing value must still be what is reported,
  // not the unknown flag.
  const char* const flags[] = {"--json", "--csv",     "--checks",         "--best",
                               "--grid", "--largest", "--fail-on-reject", "--help",
                               "-h",     "--version"};
  for (const Command& command : commands) {
    for (const std::string& option : command.value_options) {
      for (const char* flag : flags) {
        std::vector<std::string> args = command.start;
        args.push_back(option);
        args.push_back(flag);
        std::string out, err;
        PrintRequest request;
        const int status =
            command.print ? ParsePrintArguments(args, request, out, err) : RunCli(args, out, err);
        // Describe names zelvar-cli for either tool, so the prefix is what marks a failure as
        // coming from the print parser.
        SCOPED_TRACE((command.print ? "zelvar-print " : "") + Describe(args));
        EXPECT_EQ(status, kExitUsage);
        EXPECT_EQ(out, "");
        // The text on both sides anchors the name: a complaint about "--span-from" does not
        // satisfy the search for "--span", because a space must follow the option.
        EXPECT_NE(err.find(": " + option + " needs a value"), std::string::npos) << err;
      }
    }
  }
}

TEST(TextLayout, DisplayWidth) {
  struct Case {
    const char* text;
    std::size_t width;
  };
  // Widths are columns, not bytes: "«5.8»" is 7 bytes but 5 columns, and marks that take no room
  // of their own count 0. Each byte of a broken sequence counts 1, so "\xe0\x80" and "a" give 3.
  // The literals are split because a hex escape would otherwise swallow a following digit or
  // letter such as "5" or "a".
  const Case cases[] = {
      {"", 0},
      {"T10", 3},
      {"«5.8»", 5},
      {"بار مرده", 8},
      {"\xd8\xa8\xd9\x8e", 1},  // a letter with a vowel mark above it
      {"\xe2\x80\x8f"
       "5",
       1},  // right-to-left mark, then a digit
      {"\xff"
       "5",
       2},          // a stray byte takes one column
      {"\xd8", 1},  // a character cut short
      {"\xe0\x80"
       "a",
       3},  // a broken three-byte sequence, then a letter
  };
  for (const Case& c : cases) EXPECT_EQ(cli::DisplayWidth(c.text), c.width) << c.text;
  // "«5»" is 3 columns but 5 bytes: padding by bytes would add nothing, padding by columns adds
  // two spaces.
  EXPECT_EQ(cli::PadRight("«5»", 5), "«5»  ");
  // At 7 columns the text is already wider than the 5 asked for; it comes back whole, neither cut
  // nor padded.
  EXPECT_EQ(cli::PadRight("«12345»", 5), "«12345»");
}

}  // namespace
}  // namespace zelvar
