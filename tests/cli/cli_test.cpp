// zelvar-cli run as a process: the JSON and the report of the worked cases, the exit
// statuses, and the argument forms a script may use.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "calc/joist_fields.h"
#include "calc/messages.h"
#include "calc/version.h"
#include "cli_runner.h"

namespace zelvar {
namespace {

using nlohmann::json;
using testing::ProcessResult;
namespace m = messages;

using testing::Cli;
using testing::CliJson;
using testing::Describe;
using testing::kCli;

std::vector<std::string> Design(std::vector<std::string> extra) {
  std::vector<std::string> args = {"design", "--decimal=."};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// The worked case: the window's defaults with T10 main bars and T8 reinforcing bars.
TEST(CliDesign, DefaultsWithT10AndT8GiveTheWorkedCase) {
  const json object = CliJson(Design({"--main=10", "--extra=8"}), 0);
  EXPECT_EQ(object["status"], "ok");
  EXPECT_EQ(object["message"], "");
  EXPECT_FALSE(object.contains("field"));
  EXPECT_FALSE(object.contains("step"));

  const json& fields = object["fields"];
  const std::map<std::string, std::string> expected = {
      {"Text1", "620"},
      {"Text2", "200"},
      {"Text3", "200"},
      {"Text4", "3000"},
      {"Text5", "5.8"},
      {"Text10", "20"},
      {"Text11", "50"},
      {"Text12", "5"},
      {"Text17", ""},
      {"Text9", "4.54160233277327"},
      {"Text20", "cm2"},
      {"Text24", std::string(m::kAreaCaption)},
      {"Text25", "2T10  + "},
      {"Text26", "6"},
      {"Text27", "T8"},
      {"Text22", "2T10  + "},
      {"Text23", "6"},
      {"Text28", "T8"},
      {"Text8", std::string(m::M7)},
      {"Text29", std::string(m::M8)},
      {"Text30", std::string(m::M9)},
      {"Text21", "T10"},
      {"Text14", " T 12 "},
      {"Text15", "116 cm"},
      {"Text16", "12"},
      {"Text7", "T6"},
      {"Text19", "17.5"},
  };
  for (const auto& [box, text] : expected) {
    ASSERT_TRUE(fields.contains(box)) << box;
    EXPECT_EQ(fields[box], text) << box;
  }
  EXPECT_EQ(fields["List1"], 2);
  EXPECT_EQ(fields["List2"], 1);
  // Every box of the window and the two lists, and nothing else.
  EXPECT_EQ(fields.size(), JoistBoxes().size() + 2);
  for (const BoxEntry<JoistFields>& box : JoistBoxes()) {
    EXPECT_TRUE(fields[std::string(box.name)].is_string()) << box.name;
  }
}

struct DesignCase {
  const char* name;
  std::vector<std::string> args;
  std::map<std::string, std::string> boxes;  // boxes to compare after the run
};

// Worked cases of the design with other inputs; every run completes (exit 0) whatever the
// design messages say.
TEST(CliDesign, WorkedCases) {
  const DesignCase cases[] = {
      {"span 7.5 fails the least depth and then the upper steel limit",
       {"--main=10", "--extra=8", "--span=7.5"},
       {{"Text17", std::string(m::M5)}, {"Text10", ""}, {"Text5", "7.5"}}},
      {"span 6.5 with T12 and T10",
       {"--main=12", "--extra=10", "--span=6.5"},
       {{"Text17", std::string(m::M5)},
        {"Text10", ""},
        {"Text25", "2T12  + "},
        {"Text27", "T10"},
        {"Text28", "T10"}}},
      {"span 3.5 with T8 and T6 passes the shear check",
       {"--main=8", "--extra=6", "--span=3.5"},
       {{"Text14", " T 8 "}, {"Text15", "70 cm"}, {"Text29", ""}, {"Text30", " "}}},
      {"slab 4 on a 25 cm block shows M1 only",
       {"--main=10", "--extra=8", "--slab=4", "--block=25"},
       {{"Text17", std::string(m::M1)}, {"Text12", ""}, {"Text10", "25"}}},
      {"slab 4 on the default block shows M2 and empties both boxes",
       {"--main=10", "--extra=8", "--slab=4"},
       {{"Text17", std::string(m::M2)}, {"Text12", ""}, {"Text10", ""}}},
      {"a span of exactly 4 takes a T 10 top bar",
       {"--main=10", "--extra=8", "--span=4"},
       {{"Text14", " T 10 "}, {"Text15", "80 cm"}}},
  };
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(c.name);
    const json object = CliJson(Design(c.args), 0);
    EXPECT_EQ(object["status"], "ok");
    for (const auto& [box, text] : c.boxes) EXPECT_EQ(object["fields"][box], text) << box;
  }
}

struct SeparatorCase {
  const char* name;
  std::vector<std::string> args;
  const char* status;
  std::map<std::string, std::string> boxes;
};

// The texts are read and written in the regional format that --decimal names.
TEST(CliDesign, DecimalSeparator) {
  const SeparatorCase cases[] = {
      {"slash reads 5/8 and writes slashes",
       {"--decimal=/", "--span=5/8"},
       "ok",
       {{"Text5", "5/8"}, {"Text9", "4/54160233277327"}, {"Text19", "17/5"}}},
      {"the default span follows the separator",
       {"--decimal=/"},
       "ok",
       {{"Text5", "5/8"}, {"Text9", "4/54160233277327"}}},
      {"a point in a slash format is not a number",
       {"--decimal=/", "--span=5.8"},
       "input-error",
       {{"Text5", "5.8"}, {"Text9", ""}}},
      {"a slash in a point format is not a number",
       {"--decimal=.", "--span=5/8"},
       "input-error",
       {{"Text5", "5/8"}, {"Text9", ""}}},
      {"the Arabic decimal separator is always read",
       {"--decimal=/", "--span=۵٫۸"},
       "ok",
       {{"Text5", "۵٫۸"}, {"Text9", "4/54160233277327"}}},
  };
  for (const SeparatorCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"design", "--main=10", "--extra=8"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const json object = CliJson(args, std::string(c.status) == "ok" ? 0 : 1);
    EXPECT_EQ(object["status"], c.status);
    for (const auto& [box, text] : c.boxes) EXPECT_EQ(object["fields"][box], text) << box;
  }
}

TEST(CliDesign, WithoutDecimalTheLocaleDecides) {
  const ProcessResult result =
      testing::RunProcess(kCli, {"design", "--main=10", "--extra=8", "--json"}, {"LC_ALL=C"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(json::parse(result.out)["fields"]["Text5"], "5.8");
}

// An input box that cannot be read ends the run before any box is written.
TEST(CliDesign, InputErrorNamesTheBoxAndWritesNothing) {
  const std::vector<std::string> forms[] = {
      {"--span="}, {"--span", ""}, {"--span=abc"}, {"--span= "}};
  for (const std::vector<std::string>& form : forms) {
    std::vector<std::string> args = Design({"--main=10", "--extra=8"});
    args.insert(args.end(), form.begin(), form.end());
    SCOPED_TRACE(Describe(args));
    const json object = CliJson(args, 1);
    EXPECT_EQ(object["status"], "input-error");
    EXPECT_EQ(object["field"], "Text5");
    EXPECT_FALSE(object.contains("step"));
    // The message names the span by its caption.
    EXPECT_NE(object["message"].get<std::string>().find("طول دهانه تيرچه"), std::string::npos);
    for (const BoxEntry<JoistFields>& box : JoistOutputBoxes()) {
      EXPECT_EQ(object["fields"][std::string(box.name)], "") << box.name;
    }
  }
}

TEST(CliDesign, MissingDiameterNamesTheList) {
  struct Case {
    std::vector<std::string> args;
    const char* list;
    int list1;
    int list2;
  };
  const Case cases[] = {
      {{"--extra=8"}, "List1", -1, 1},
      {{"--main=22"}, "List2", 8, -1},
      {{}, "List1", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.args));
    const json object = CliJson(Design(c.args), 1);
    EXPECT_EQ(object["status"], "missing-diameter");
    EXPECT_EQ(object["field"], c.list);
    EXPECT_NE(object["message"], "");
    EXPECT_EQ(object["fields"]["List1"], c.list1);
    EXPECT_EQ(object["fields"]["List2"], c.list2);
    EXPECT_EQ(object["fields"]["Text9"], "");
  }
}

// A step that cannot be computed ends the run there; the boxes of earlier steps keep what
// they were given.
TEST(CliDesign, ArithmeticErrorGivesTheStep) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int step;
    std::map<std::string, std::string> boxes;
  };
  const Case cases[] = {
      // Fy = 0 divides the steel area by zero; the depth checks before it pass.
      {"zero yield stress", {"--fy=0"}, 9, {{"Text17", ""}, {"Text9", ""}, {"Text25", ""}}},
      // t = 0 fails the slab thickness (M1, Text12 emptied) and the least depth (M2, Text10
      // emptied) before the slab stress divides by its section modulus.
      {"zero slab",
       {"--slab=0"},
       5,
       {{"Text17", std::string(m::M2)}, {"Text12", ""}, {"Text10", ""}, {"Text9", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = Design({"--main=10", "--extra=8"});
    args.insert(args.end(), c.args.begin(), c.args.end());
    const json object = CliJson(args, 1);
    EXPECT_EQ(object["status"], "arithmetic-error");
    EXPECT_EQ(object["step"], c.step);
    EXPECT_FALSE(object.contains("field"));
    EXPECT_NE(object["message"], "");
    for (const auto& [box, text] : c.boxes) EXPECT_EQ(object["fields"][box], text) << box;
  }
}

// Both spellings of an option, and values that begin with a minus sign.
TEST(CliDesign, OptionValueFormsAgree) {
  struct Case {
    std::vector<std::string> joined;
    std::vector<std::string> separate;
  };
  const Case cases[] = {
      {{"--main=12", "--extra=10", "--span=6.5", "--decimal=/"},
       {"--main", "12", "--extra", "10", "--span", "6.5", "--decimal", "/"}},
      {{"--main=10", "--extra=8", "--dl=-5"}, {"--main", "10", "--extra", "8", "--dl", "-5"}},
      {{"--main=10", "--extra=8", "--span="}, {"--main", "10", "--extra", "8", "--span", ""}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> joined = {"design", "--json"};
    joined.insert(joined.end(), c.joined.begin(), c.joined.end());
    std::vector<std::string> separate = {"design", "--json"};
    separate.insert(separate.end(), c.separate.begin(), c.separate.end());
    SCOPED_TRACE(Describe(separate));
    const ProcessResult a = Cli(joined);
    const ProcessResult b = Cli(separate);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
  }
  // "-5" is the dead load's text, not an option: the run reads it and refuses the figure.
  const json negative = CliJson(Design({"--main=10", "--extra=8", "--dl", "-5"}), 1);
  EXPECT_EQ(negative["fields"]["Text1"], "-5");
  EXPECT_EQ(negative["field"], "Text1");
  // A separator given as its own argument is the value, not the next option.
  const json slash = CliJson({"design", "--main", "10", "--extra", "8", "--decimal", "/"}, 0);
  EXPECT_EQ(slash["fields"]["Text9"], "4/54160233277327");
}

// Texts typed on a command line need not be UTF-8; the JSON stays valid.
TEST(CliDesign, InvalidUtf8InATextKeepsTheJsonValid) {
  const json object = CliJson(Design({"--main=10", "--extra=8", "--dl=\xff\xfe"}), 1);
  EXPECT_EQ(object["status"], "input-error");
  EXPECT_EQ(object["field"], "Text1");
  EXPECT_EQ(object["fields"]["Text1"], "\xEF\xBF\xBD\xEF\xBF\xBD");  // two U+FFFD
}

TEST(CliDesign, ReadableReport) {
  const ProcessResult result = Cli(Design({"--main=10", "--extra=8"}));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string& report = result.out;
  for (const std::string& key :
       {std::string("«620»"), std::string("«4.54160233277327»"), std::string("«2T10  + »"),
        std::string("« T 12 »"), std::string("«116 cm»"), "«" + std::string(m::M7) + "»",
        "«" + std::string(m::M9) + "»", std::string("بار مرده وارده بر سقف"), std::string("DL"),
        std::string("kg/m2"), std::string("Text19"), std::string("«   T10»"),
        std::string("(status): ok")}) {
    EXPECT_NE(report.find(key), std::string::npos) << key << "\n" << report;
  }
  // Completed: no message line.
  EXPECT_EQ(report.find("(message)"), std::string::npos);

  // One box a line; the texts of the short boxes start in one column.
  auto column_of = [&](const std::string& start) {
    const std::size_t line = report.find("\n  " + start + " ");
    EXPECT_NE(line, std::string::npos) << start;
    return report.find("«", line) - line;
  };
  EXPECT_EQ(column_of("Text1"), column_of("Text9"));
  EXPECT_EQ(column_of("Text1"), column_of("Text19"));
}

TEST(CliDesign, ReadableReportOfAnEarlyEndCarriesTheMessage) {
  const ProcessResult result = Cli(Design({"--main=10", "--extra=8", "--span="}));
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("(status): input-error, Text5"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("(message): "), std::string::npos);
  EXPECT_NE(result.out.find("خالي است"), std::string::npos);  // "is empty"

  const ProcessResult step = Cli(Design({"--main=10", "--extra=8", "--fy=0"}));
  EXPECT_EQ(step.status, 1);
  EXPECT_NE(step.out.find("(status): arithmetic-error, step 9"), std::string::npos) << step.out;
}

struct TieCase {
  const char* area;
  const char* diameter;
};

TEST(CliTie, BarForTheArea) {
  // Only sizes that are made: 26 mm goes up to 28, 30 to 32, and no bar is below 6 mm.
  const TieCase cases[] = {
      {"2", "12"},  {"2.5", "14"},  {"0.5", "6"}, {"1", "8"},   {"9.5", "25"},
      {"10", "28"}, {"12.5", "32"}, {"0", "6"},   {"0.6", "8"}, {"8", "25"},
  };
  for (const TieCase& c : cases) {
    SCOPED_TRACE(c.area);
    const json object = CliJson({"tie", "--decimal=.", std::string("--area=") + c.area}, 0);
    EXPECT_EQ(object["status"], "ok");
    EXPECT_EQ(object["fields"]["Text1"], c.area);
    EXPECT_EQ(object["fields"]["Text2"], std::string(m::kTieCaption) + "=T" + c.diameter);
    EXPECT_EQ(object["fields"]["Text3"], std::string(m::kTieStars));
    EXPECT_EQ(object["fields"].size(), 3u);
    EXPECT_EQ(object["bar"], std::string("T") + c.diameter);
    EXPECT_EQ(object["diameter"], std::stoi(c.diameter));
    EXPECT_EQ(object["more_than_one_bar"], false);
  }
  // Beyond one T32 at the top and one at the bottom: a result, with no bar.
  const json more = CliJson({"tie", "--decimal=.", "--area=20"}, 0);
  EXPECT_EQ(more["status"], "ok");
  EXPECT_EQ(more["more_than_one_bar"], true);
  EXPECT_TRUE(more["bar"].is_null());
  EXPECT_TRUE(more["diameter"].is_null());
  EXPECT_EQ(more["fields"]["Text2"], std::string(m::kTieMoreThanOneBar));
}

TEST(CliTie, DefaultAreaAndSlashSeparator) {
  const json object = CliJson({"tie", "--decimal=."}, 0);
  EXPECT_EQ(object["fields"]["Text1"], "2");
  EXPECT_EQ(object["fields"]["Text2"], std::string(m::kTieCaption) + "=T12");
  const json slash = CliJson({"tie", "--decimal=/", "--area", "2/5"}, 0);
  EXPECT_EQ(slash["fields"]["Text2"], std::string(m::kTieCaption) + "=T14");
}

TEST(CliTie, EarlyEnds) {
  const json empty = CliJson({"tie", "--decimal=.", "--area="}, 1);
  EXPECT_EQ(empty["status"], "input-error");
  EXPECT_EQ(empty["field"], "Text1");
  EXPECT_EQ(empty["fields"]["Text2"], "");
  EXPECT_EQ(empty["fields"]["Text3"], std::string(m::kTieStars));  // written before the read

  const json negative = CliJson({"tie", "--decimal=.", "--area=-1"}, 1);
  EXPECT_EQ(negative["status"], "arithmetic-error");
  EXPECT_EQ(negative["step"], 4);
  EXPECT_FALSE(negative.contains("field"));

  const ProcessResult report = Cli({"tie", "--decimal=.", "--area=abc"});
  EXPECT_EQ(report.status, 1);
  EXPECT_NE(report.out.find("(status): input-error, Text1"), std::string::npos) << report.out;
}

TEST(CliTie, ReadableReport) {
  const ProcessResult result = Cli({"tie", "--decimal=.", "--area=2.5"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("«2.5»"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("«" + std::string(m::kTieCaption) + "=T14»"), std::string::npos);
  EXPECT_NE(result.out.find("«" + std::string(m::kTieStars) + "»"), std::string::npos);
}

// A usage error prints nothing on standard output, one line of reason and then the usage on
// standard error, and exits with 2.
TEST(CliUsage, ErrorsExitWithTwo) {
  const std::vector<std::string> cases[] = {
      {},
      {"frobnicate"},
      {"design", "--main=10", "--extra=8", "--bogus"},
      {"design", "--main=11", "--extra=8"},
      {"design", "--main=ten", "--extra=8"},
      {"design", "--main=10", "--extra=20"},  // 20 mm is on List1 only
      {"design", "--main=10", "--extra=8", "--decimal=5"},
      {"design", "--main=10", "--extra=8", "--decimal="},
      {"design", "--main=10", "--extra=8", "--decimal=.."},
      {"design", "--main=10", "--extra=8", "--dl"},
      {"design", "--main=10", "--extra=8", "extra"},
      {"design", "tie"},
      {"tie", "--main=10"},
      {"tie", "--area=2", "--area=3"},
      {"design", "--main=1\n0", "--extra=8"},  // the reason quotes it on one line
      // An option whose value is missing never takes the next option as its value.
      {"design", "--main=10", "--extra=8", "--span", "--json"},
      {"design", "--main", "--extra=8"},
      {"design", "--main=10", "--extra", "--json"},
      {"design", "--main=10", "--extra=8", "--decimal", "--checks"},
      {"design", "--main=10", "--extra=8", "--dl", "-h"},
      {"table", "--main=10", "--extra=8", "--span-from", "--span-to=5"},
      {"tie", "--area", "--json"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(Describe(args));
    const ProcessResult result = Cli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    const std::size_t end_of_reason = result.err.find('\n');
    ASSERT_NE(end_of_reason, std::string::npos) << result.err;
    EXPECT_TRUE(result.err.starts_with("zelvar-cli: ")) << result.err;
    EXPECT_TRUE(result.err.substr(end_of_reason + 1).starts_with("Usage: zelvar-cli design"))
        << result.err;
    EXPECT_NE(result.err.find("zelvar-cli tie [--area=T]"), std::string::npos);
  }
}

TEST(CliUsage, AMissingValueIsNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  const Case cases[] = {
      {{"design", "--span", "--json", "--main=10", "--extra=8"},
       "zelvar-cli: --span needs a value; --span= is an empty box (\"--json\" is an option)\n"},
      {{"design", "--main", "--extra=8"},
       "zelvar-cli: --main needs a value (\"--extra=8\" is an option)\n"},
      {{"tie", "--area"}, "zelvar-cli: --area needs a value\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.args));
    const ProcessResult result = Cli(c.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.err.starts_with(c.reason)) << result.err;
  }
  // A value that only begins with a minus sign is a value, as is an empty argument.
  const json negative = CliJson(Design({"--main", "10", "--extra", "8", "--span", "-5"}), 1);
  EXPECT_EQ(negative["fields"]["Text5"], "-5");
  EXPECT_EQ(negative["field"], "Text5");
  const json dashes = CliJson(Design({"--main=10", "--extra=8", "--span", "--5"}), 1);
  EXPECT_EQ(dashes["field"], "Text5");
}

// Box texts are echoed in the report and in the reasons of usage errors; on a terminal an
// escape sequence among them would act, so they are shown escaped. JSON escapes them itself.
TEST(CliTerminal, TypedControlsAreShownEscaped) {
  const std::string clear = "\x1b[2J";
  const std::string override_mark = "\u202E";
  const ProcessResult report =
      Cli(Design({"--main=10", "--extra=8", "--span=" + clear + "5" + override_mark}));
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(report.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(report.out.find(override_mark), std::string::npos);
  EXPECT_NE(report.out.find("«\\x1B[2J5\\u202E»"), std::string::npos) << report.out;

  const ProcessResult usage = Cli({"design", "--main=1" + clear, "--extra=8"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.err.find('\x1b'), std::string::npos);
  EXPECT_NE(usage.err.find("\"1\\x1B[2J\" is not a bar"), std::string::npos) << usage.err;

  const json object = CliJson(Design({"--main=10", "--extra=8", "--span=" + clear}), 1);
  EXPECT_EQ(object["fields"]["Text5"], clear);
  // Persian captions and messages pass untouched.
  const ProcessResult persian = Cli(Design({"--main=10", "--extra=8"}));
  EXPECT_NE(persian.out.find("«" + std::string(m::M9) + "»"), std::string::npos);
}

TEST(CliUsage, HelpGoesToStandardOutput) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"design", "--help"},
        std::vector<std::string>{"tie", "-h"}}) {
    SCOPED_TRACE(Describe(args));
    const ProcessResult result = Cli(args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out.find("Usage: zelvar-cli design"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("--span=T"), std::string::npos);
    EXPECT_NE(result.out.find("--area=T"), std::string::npos);
    // The table's default spans and the chart's default blocks, each in its place.
    EXPECT_NE(result.out.find("(m, defaults 3, 7.5 and 0.25, at most\n1000 spans)"),
              std::string::npos);
    EXPECT_NE(result.out.find("(default 15,20,25,30; at most 12; between"), std::string::npos);
    EXPECT_NE(result.out.find("(6 to 32 mm); beyond one 32 mm bar"), std::string::npos);
    // The usage lines name every option of project, the files it saves included.
    const std::string usage = result.out.substr(0, result.out.find("\n\n"));
    const std::size_t project = usage.find("zelvar-cli project FILE");
    ASSERT_NE(project, std::string::npos) << usage;
    const std::string project_line = usage.substr(project, usage.find('\n', project) - project);
    EXPECT_NE(project_line.find("[--fail-on-reject]"), std::string::npos) << project_line;
    EXPECT_EQ(project_line.find("[--xlsx=OUT]") != std::string::npos, bool{ZELVAR_XLSX})
        << project_line;
    EXPECT_EQ(project_line.find("[--dxf=OUT]") != std::string::npos, bool{ZELVAR_DXF})
        << project_line;
  }
}

// The help names where the default decimal separator comes from on this system: the POSIX
// locale variables, or on Windows its regional settings (the variables mean nothing there).
TEST(CliUsage, HelpNamesThisSystemsDecimalSetting) {
  const ProcessResult result = Cli({"--help"});
  EXPECT_EQ(result.status, 0);
#ifdef _WIN32
  EXPECT_NE(result.out.find("Control Panel > Region"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("LC_ALL"), std::string::npos) << result.out;
#else
  EXPECT_NE(result.out.find("LC_ALL, LC_NUMERIC or LANG"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("Control Panel"), std::string::npos) << result.out;
#endif
}

// Scripts call the inputs by these options, and help2man copies these lines into the manual
// page: they stay as published, byte for byte.
TEST(CliUsage, HelpListsTheInputOptionsAsPublished) {
  const ProcessResult result = Cli({"--help"});
  ASSERT_EQ(result.status, 0);
  const std::string_view lines[] = {
      "\nINPUT: --dl=T --ll=T --fc=T --fy=T --span=T --block=T --spacing=T --slab=T "
      "--decimal=SEP\n(a table sets the span itself); RANGE: --span-from=A --span-to=B "
      "--span-step=C.\n",
      "\n  --dl=T        dead load on the floor DL, kg/m2 (Text1, default \"620\")\n"
      "  --ll=T        live load on the floor LL, kg/m2 (Text2, default \"200\")\n"
      "  --fc=T        28-day cylinder strength of the concrete F'c, kg/cm2 (Text3, default "
      "\"200\")\n"
      "  --fy=T        yield stress of the joist bars Fy, kg/cm2 (Text4, default \"3000\")\n"
      "  --span=T      span of the joist Le, m (Text5, default \"5.8\")\n"
      "  --block=T     height of the floor blocks hb, cm (Text10, default \"20\")\n"
      "  --spacing=T   joist spacing, axis to axis s, cm (Text11, default \"50\")\n"
      "  --slab=T      thickness of the concrete slab t, cm (Text12, default \"5\")\n"
      "  --main=MM     ",
  };
  for (const std::string_view line : lines) {
    EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
  }
  // A usage error shows the same synopsis.
  const ProcessResult error = Cli({"design", "--slab"});
  EXPECT_EQ(error.status, 2);
  EXPECT_NE(error.err.find(lines[0]), std::string::npos) << error.err;
}

// Each input's option types into its own box and no other. The slab's text does not read, so
// the run writes nothing and the eight texts come back as typed.
TEST(CliDesign, EachInputOptionTypesIntoItsOwnBox) {
  const struct {
    const char* option;
    const char* box;
    const char* text;
  } typed[] = {
      {"--dl", "Text1", "621"},      {"--ll", "Text2", "201"},    {"--fc", "Text3", "202"},
      {"--fy", "Text4", "3001"},     {"--span", "Text5", "5.7"},  {"--block", "Text10", "21"},
      {"--spacing", "Text11", "51"}, {"--slab", "Text12", "6cm"},
  };
  std::vector<std::string> args = Design({"--main=10", "--extra=8"});
  for (const auto& input : typed) args.push_back(std::string(input.option) + "=" + input.text);
  const json object = CliJson(args, 1);
  EXPECT_EQ(object["status"], "input-error");
  EXPECT_EQ(object["field"], "Text12");
  for (const auto& input : typed) EXPECT_EQ(object["fields"][input.box], input.text) << input.box;
}

// The version line is the one help2man and scripts read: name, package, the project's version.
TEST(CliUsage, VersionGoesToStandardOutput) {
  const ProcessResult result = Cli({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out.starts_with(std::string("zelvar-cli (Zelvar) ") + kVersion + "\n"))
      << result.out;
}

}  // namespace
}  // namespace zelvar
