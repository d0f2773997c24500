// The engineer's extras of zelvar-cli, run as a process: the checks of a design, the span
// table (as text, CSV and JSON) and the bar suggestions.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/joist_outputs.h"
#include "cli_runner.h"

namespace zelvar {
namespace {

using nlohmann::json;
using testing::ProcessResult;

using testing::Cli;
using testing::CliJson;
using testing::Describe;

// A small CSV reader: comma-separated cells, a cell in quotes may hold commas, quotes
// (doubled) and line breaks; lines end in "\n" or "\r\n". Nothing when the text is not CSV.
std::optional<std::vector<std::vector<std::string>>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string cell;
  bool quoted = false;
  bool cell_started = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      if (cell_started) return std::nullopt;  // a quote inside a bare cell
      quoted = true;
      cell_started = true;
    } else if (c == ',') {
      row.push_back(cell);
      cell.clear();
      cell_started = false;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return std::nullopt;
      if (c == '\r') ++i;
      row.push_back(cell);
      rows.push_back(row);
      row.clear();
      cell.clear();
      cell_started = false;
    } else {
      cell += c;
      cell_started = true;
    }
  }
  if (quoted) return std::nullopt;
  if (cell_started || !row.empty()) {
    row.push_back(cell);
    rows.push_back(row);
  }
  return rows;
}

TEST(CsvReader, ReadsWhatATableMayHold) {
  const auto rows = ReadCsv("a,b\n\"3,25\",\"say \"\"hi\"\"\"\r\n,\"x\ny\"\n");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0], (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ((*rows)[1], (std::vector<std::string>{"3,25", "say \"hi\""}));
  EXPECT_EQ((*rows)[2], (std::vector<std::string>{"", "x\ny"}));
  EXPECT_FALSE(ReadCsv("a\"b\n"));
  EXPECT_FALSE(ReadCsv("\"open\n"));
}

const std::vector<std::string> kWorkedBars = {"--main=10", "--extra=8"};

std::vector<std::string> Args(std::vector<std::string> head, std::vector<std::string> tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The checks of the worked case, by hand: h = 25 against hmin = 24.585; Mu = 226019 against
// Mc = 510000; As = 4.5416 against Asmax = 5.1 and Asmin about 1.05; N = (4.5416 - 1.57) x
// 400 / 200.96 + 1 = 6.9148 above 2 (M7); Vd about 1437.8 above Vc about 1323.1 (M8, M9).
TEST(CliChecks, JsonOfTheWorkedCase) {
  const json object = CliJson(Args({"design", "--decimal=.", "--checks"}, kWorkedBars), 0);
  const json& checks = object["checks"];
  struct Expected {
    const char* id;
    double demand;
    double limit;
    double tolerance;
    bool passed;
  };
  const Expected expected[] = {
      {"slab-thickness", 5, 5, 0, true},
      {"least-depth", 24.585, 25, 0.001, true},
      {"slab-stress", 3.44, 16.122, 0.001, true},
      {"flange-capacity", 226019, 510000, 1, true},
      {"lower-steel", 1.05, 4.5416, 0.0001, true},
      {"upper-steel", 4.5416, 5.1, 0.0001, true},
      {"bar-choice", 6.9148, 2, 0.0001, false},
      // 2T10 + 6T8 provide 4.5844 cm2: T = 4.5844 x 0.85 x 3000 = 11690.22 kg, a = T / (0.51 x
      // 200 x 50) = 2.2922 cm (0.46 of t), Mr = T x (22.5 - 1.1461) = 249631.8 kg.cm: the
      // moment is the nearer limit.
      {"provided-steel", 226019, 249631.8, 1, true},
      {"shear", 1437.8, 1323.1, 0.1, false},
      // The eight bars side by side take 2 x 10 + 6 x 8 = 68 mm of the (10 - 2 x 2) x 10 = 60
      // mm inside the cover: the row does not fit, as the sheet says.
      {"heel-placement", 68, 60, 0, false},
  };
  ASSERT_EQ(checks.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(checks[i]["id"], expected[i].id);
    EXPECT_NEAR(checks[i]["demand"].get<double>(), expected[i].demand, expected[i].tolerance);
    EXPECT_NEAR(checks[i]["limit"].get<double>(), expected[i].limit, expected[i].tolerance);
    EXPECT_NEAR(checks[i]["ratio"].get<double>(), expected[i].demand / expected[i].limit, 0.001);
    EXPECT_EQ(checks[i]["passed"], expected[i].passed);
    EXPECT_EQ(checks[i]["verdict"], expected[i].passed ? "passes" : "fails");
  }
  // Each check also as its hand calculation, the figures in full.
  const json& depth = checks[1]["lines"][0];
  EXPECT_EQ(depth["quantity"], "hmin");
  EXPECT_EQ(depth["formula"], "(Fy ÷ 6700 + 0.4) × (Le ÷ 20 × 100)");
  EXPECT_EQ(depth["figures"], "(3000 ÷ 6700 + 0.4) × (5.8 ÷ 20 × 100)");
  EXPECT_NEAR(depth["value"].get<double>(), 24.585075, 1e-6);
  EXPECT_EQ(depth["unit"], "cm");
  EXPECT_EQ(checks[6]["comparison"], "Nf = 5.915 > 1 , n = 6");
  // The gap between adjacent bars: (60 - 68) / 7 = -1.142857 mm against the least gap of 0.
  EXPECT_EQ(checks[9]["name"], "جاي گيري ميلگردها در پاشنه");
  EXPECT_EQ(checks[9]["lines"][1]["figures"], "2 × 10 + 6 × 8");
  EXPECT_NEAR(checks[9]["lines"][2]["value"].get<double>(), -8.0 / 7, 1e-12);
  EXPECT_EQ(checks[9]["comparison"], "g = -1.143 mm < gmin = 0 mm");
  const json& quantities = object["quantities"];
  EXPECT_EQ(quantities["wu"], 1075);
  EXPECT_EQ(quantities["h"], 25);
  EXPECT_EQ(quantities["d"], 22.5);
  EXPECT_NEAR(quantities["Nf"].get<double>(), 5.91, 0.01);
  // Each figure as its box shows it, without the noise of its binary form: Le the Single 5.8,
  // not 5.800000190734863; Asmax 5.1, not 5.1000000000000005; A1 = 3.14 x 0.5^2 x 2 = 1.57.
  EXPECT_EQ(quantities["Le"].dump(), "5.8");
  EXPECT_EQ(quantities["Asmax"].dump(), "5.1");
  EXPECT_EQ(quantities["A1"].dump(), "1.57");
  EXPECT_EQ(quantities["last_step"], 22);
  // Two T22: A1 = 3.14 x 1.1^2 x 2 = 7.5988, not 7.5988000000000016.
  const json t22 = CliJson({"design", "--decimal=.", "--main=22", "--extra=8", "--checks"}, 0);
  EXPECT_EQ(t22["quantities"]["A1"].dump(), "7.5988");
  // Every quantity of the record, the box figures among them: bar C is T12 beyond 5.6 m,
  // bar E runs floor(5.8 x 0.2 x 100) = 116 cm, the lattice 20 - 5 / 2 = 17.5 cm high.
  EXPECT_EQ(quantities["xC"], 12);
  EXPECT_EQ(quantities["lE"], 116);
  EXPECT_EQ(quantities["hl"], 17.5);
  EXPECT_EQ(quantities["xE"], 10);
  for (const DesignQuantity& quantity : DesignQuantities()) {
    EXPECT_TRUE(quantities.contains(std::string(quantity.name))) << quantity.name;
  }
  // The boxes are the same as without --checks.
  const json plain = CliJson(Args({"design", "--decimal=."}, kWorkedBars), 0);
  EXPECT_EQ(object["fields"], plain["fields"]);
  EXPECT_FALSE(plain.contains("checks"));
  EXPECT_FALSE(plain.contains("quantities"));
}

// The figures of each check under the table's columns, in full, and null under a column the
// check has no figure for: never the provided figure under the limit.
TEST(CliChecks, JsonColumnsHoldEachFigureUnderItsHeading) {
  const json object = CliJson(Args({"design", "--decimal=.", "--checks"}, kWorkedBars), 0);
  const json& checks = object["checks"];
  constexpr double kNoFigure = -1;
  struct Expected {
    const char* id;
    double required, provided, limit;
  };
  // By hand as above; the bar choice as the table prints it: Nf = 5.9148 bars beyond the
  // main two against the one the rule allows.
  // clang-format off
  const Expected expected[] = {
      {"slab-thickness",  kNoFigure, 5,         5},
      {"least-depth",     kNoFigure, 25,        24.585},
      {"slab-stress",     3.44,      kNoFigure, 16.122},
      {"flange-capacity", 226019,    510000,    kNoFigure},
      {"lower-steel",     4.5416,    kNoFigure, 1.05},
      {"upper-steel",     4.5416,    kNoFigure, 5.1},
      {"bar-choice",      5.9148,    kNoFigure, 1},
      {"provided-steel",  226019,    249631.8,  kNoFigure},
      {"shear",           1437.8,    1323.1,    kNoFigure},
      {"heel-placement",  68,        60,        kNoFigure},
  };
  // clang-format on
  ASSERT_EQ(checks.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(checks[i]["id"], expected[i].id);
    const json& columns = checks[i]["columns"];
    const std::pair<const char*, double> cells[] = {{"required", expected[i].required},
                                                    {"provided", expected[i].provided},
                                                    {"limit", expected[i].limit}};
    for (const auto& [key, value] : cells) {
      SCOPED_TRACE(key);
      ASSERT_TRUE(columns.contains(key));
      if (value == kNoFigure) {
        EXPECT_TRUE(columns[key].is_null());
      } else {
        EXPECT_NEAR(columns[key].get<double>(), value, std::max(0.001, value * 1e-4));
      }
    }
  }
}

// At 2 m the moment needs far less steel than the least area: wu = 1075, q = 537.5 kg/m,
// Mu = 2^2 x 537.5 / 8 x 100 = 26875 kg.cm, As about 0.55 cm2 against Asmin = 22.5 x 10 x
// 14 / 3000 = 1.05 cm2. As is raised to Asmin: the check is met, "raised", never "fails".
TEST(CliChecks, ARaisedLowerLimitPasses) {
  const json object =
      CliJson(Args({"design", "--decimal=.", "--checks", "--span=2"}, kWorkedBars), 0);
  bool found = false;
  for (const json& check : object["checks"]) {
    if (check["id"] != "lower-steel") continue;
    found = true;
    EXPECT_EQ(check["verdict"], "raised");
    EXPECT_EQ(check["passed"], true);
    EXPECT_NEAR(check["demand"].get<double>(), 1.05, 1e-6);
    EXPECT_LT(check["limit"].get<double>(), 1.05);
  }
  EXPECT_TRUE(found);
}

TEST(CliChecks, AnEarlyEndKeepsTheChecksMade) {
  // Fy = 0 ends the run in the steel area, after the four depth and slab checks.
  const json object =
      CliJson(Args({"design", "--decimal=.", "--checks", "--fy=0"}, kWorkedBars), 1);
  EXPECT_EQ(object["step"], 9);
  ASSERT_EQ(object["checks"].size(), 4u);
  EXPECT_EQ(object["checks"][3]["id"], "flange-capacity");
  EXPECT_EQ(object["quantities"]["last_step"], 8);
  EXPECT_EQ(object["quantities"]["As"], 0);

  const json unread = CliJson(Args({"design", "--decimal=.", "--checks", "--dl="}, kWorkedBars), 1);
  EXPECT_TRUE(unread["checks"].empty());
}

TEST(CliChecks, ReadableReport) {
  const ProcessResult result = Cli(Args({"design", "--decimal=.", "--checks"}, kWorkedBars));
  ASSERT_EQ(result.status, 0) << result.err;
  // Figures to 4 significant digits with their units, then each check as a hand calculation.
  for (const char* key :
       {"least-depth", "24.59 cm", "226019 kg.cm", "510000 kg.cm", "M8 M9", "fails", "passes",
        "حداقل ارتفاع سقف", "hmin = (3000 ÷ 6700 + 0.4) × (5.8 ÷ 20 × 100) = 24.59 cm",
        "Mc = (22.5 − 5 ÷ 2) × 0.51 × 200 × 5 × 50 = 510000 kg.cm",
        "Nf = 5.915 > 1 , n = 6 -> رد (fails)"}) {
    EXPECT_NE(result.out.find(key), std::string::npos) << key << "\n" << result.out;
  }
}

// The table's column titles, as the span table window heads them.
const std::vector<std::string> kHeader = {"دهانه Le (m)",     "As (cm2)", "آرايش ميلگرد",
                                          "کنترل هاي رد شده", "برش",      "ميلگرد C",
                                          "ميلگرد E",         "وضعيت"};

// The window's default spans, 3 to 7.5 m by 0.25, with T10 and T8.
#if ZELVAR_DXF
// zelvar-cli dxf: one line naming what was drawn, or nothing written at all.
TEST(CliDxf, WritesTheDrawingOrNothing) {
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelvar-cli-dxf-" + std::to_string(tick));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string out = (folder / "j.dxf").string();
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {"no file named", {"dxf", "--main=12", "--extra=8"}, 2},
      {"a bar not on the list", {"dxf", out, "--main=13", "--extra=8"}, 2},
      {"a mark with a line break", {"dxf", out, "--main=12", "--extra=8", "--mark=J\n1"}, 2},
      {"a mark of 17 characters",
       {"dxf", out, "--main=12", "--extra=8", "--mark=J1234567890123456"},
       2},
      {"a run that ends early", {"dxf", out, "--main=12", "--extra=8", "--fy=0"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult result = Cli(c.args);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err, "");
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  // Span 4.2 with T12 / T8 passes every check: by hand, Vd = 1008 kg against Vc = 1317 kg.
  const ProcessResult drawn =
      Cli({"dxf", out, "--main=12", "--extra=8", "--span=4.2", "--decimal=.", "--mark=J2"});
  EXPECT_EQ(drawn.status, 0) << drawn.err;
  EXPECT_EQ(drawn.out, out + ": J2, Le = 4.2 m, 2T12 + 1T8, ACCEPTED\n");
  EXPECT_GT(std::filesystem::file_size(out), 1000u);
  std::filesystem::remove_all(folder);
}
#endif

TEST(CliTable, CsvOfTheDefaultSpans) {
  const ProcessResult result = Cli(Args({"table", "--decimal=.", "--csv"}, kWorkedBars));
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = ReadCsv(result.out);
  ASSERT_TRUE(rows) << result.out;
  ASSERT_EQ(rows->size(), 20u);
  EXPECT_EQ((*rows)[0], kHeader);
  for (const std::vector<std::string>& row : *rows) ASSERT_EQ(row.size(), kHeader.size());
  EXPECT_EQ((*rows)[1][0], "3");
  EXPECT_EQ((*rows)[2][0], "3.25");
  EXPECT_EQ((*rows)[19][0], "7.5");

  // 3 m by hand: As = 1.17321714435700 (above Asmin 1.05); N = (1.1732 - 1.57) x 400 /
  // 200.96 + 1 = 0.21, no reinforcing bar and no message; Vd = 806.25 - 0.225 x 537.5 =
  // 685.3 below Vc; the top bar of a span under 4 m is T 8. The two main bars alone are
  // "2T10", never "2T10 + 0T8".
  EXPECT_EQ((*rows)[1], (std::vector<std::string>{"3", "1.173217144357", "2T10", "—", "قبول", "T8",
                                                  "T10", "ok"}));
  // 7.5 m: the depth fails (M2), As about 7.87 passes Asmax 5.1 (M5), N about 13.5 (M7) and
  // the shear fails (M8, M9); the flange holds (Mu 377930 < Mc 510000).
  const std::vector<std::string>& last = (*rows)[19];
  EXPECT_TRUE(last[1].starts_with("7.87")) << last[1];
  EXPECT_EQ(last[2], "2T10 + 13T8");
  EXPECT_EQ(last[3], "حداقل ارتفاع سقف ، حداکثر آرماتور کششي ، انتخاب ميلگرد ، برش");
  EXPECT_EQ(last[4], "رد");
  EXPECT_EQ(last[5], "T12");
  EXPECT_EQ(last[6], "T10");
  // A span of exactly 4 takes a T 10 top bar.
  EXPECT_EQ((*rows)[5][0], "4");
  EXPECT_EQ((*rows)[5][5], "T10");
}

// Under a comma the screen shows "5,75", but the CSV is data: its figures take a point and
// need no quotes, while the words keep theirs.
TEST(CliTable, CsvFiguresTakeAPointUnderACommaSeparator) {
  const ProcessResult result = Cli(
      Args({"table", "--decimal=,", "--csv", "--span-from=5,5", "--span-to=6", "--span-step=0,25"},
           kWorkedBars));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.find('"'), std::string::npos) << result.out;
  const auto rows = ReadCsv(result.out);
  ASSERT_TRUE(rows) << result.out;
  ASSERT_EQ(rows->size(), 4u);
  EXPECT_EQ((*rows)[1][0], "5.5");
  EXPECT_EQ((*rows)[2][0], "5.75");
  EXPECT_EQ((*rows)[3][0], "6");
  EXPECT_NE((*rows)[2][1].find('.'), std::string::npos);
  EXPECT_EQ((*rows)[2][1].find(','), std::string::npos);
  for (const std::vector<std::string>& row : *rows) EXPECT_EQ(row.size(), kHeader.size());
}

// Every row of the JSON table is the design of its span on its own.
TEST(CliTable, JsonRowsEqualSingleDesigns) {
  const json table = CliJson(Args({"table", "--decimal=/", "--span-from=5", "--span-to=6/5",
                                   "--span-step=0/5", "--block=25"},
                                  kWorkedBars),
                             0);
  EXPECT_EQ(table["span_from"], 5);
  EXPECT_EQ(table["span_to"], 6.5);
  EXPECT_EQ(table["span_step"], 0.5);
  const json& rows = table["rows"];
  ASSERT_EQ(rows.size(), 4u);
  const char* spans[] = {"5", "5/5", "6", "6/5"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(spans[i]);
    EXPECT_EQ(rows[i]["span"], 5 + 0.5 * static_cast<double>(i));
    EXPECT_EQ(rows[i]["fields"]["Text5"], spans[i]);
    const json single =
        CliJson(Args({"design", "--decimal=/", "--block=25", std::string("--span=") + spans[i]},
                     kWorkedBars),
                0);
    EXPECT_EQ(rows[i]["fields"], single["fields"]);
    EXPECT_EQ(rows[i]["status"], single["status"]);
    EXPECT_FALSE(rows[i].contains("checks"));
  }
}

TEST(CliTable, EndedRowsGiveExitOne) {
  const ProcessResult result =
      Cli(Args({"table", "--decimal=.", "--csv", "--span-to=4", "--fy=0"}, kWorkedBars));
  EXPECT_EQ(result.status, 1);
  const auto rows = ReadCsv(result.out);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 6u);
  for (std::size_t i = 1; i < rows->size(); ++i) {
    EXPECT_EQ((*rows)[i][7], "arithmetic-error step 9");
    EXPECT_EQ((*rows)[i][1], "");  // the area is written after the step that failed
  }
  const ProcessResult missing = Cli({"table", "--decimal=.", "--main=10"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("missing-diameter List2"), std::string::npos) << missing.out;
}

TEST(CliTable, ReadableTable) {
  const ProcessResult result = Cli(Args({"table", "--decimal=."}, kWorkedBars));
  ASSERT_EQ(result.status, 0) << result.err;
  for (const char* key :
       {"دهانه Le (m)", "کنترل هاي رد شده", "2T10 + 13T8", "7.872", "«620»", "(status): ok"}) {
    EXPECT_NE(result.out.find(key), std::string::npos) << key << "\n" << result.out;
  }
  EXPECT_EQ(result.out.find("+ 0T"), std::string::npos) << result.out;
  // The base span is not shown: the table replaces it.
  EXPECT_EQ(result.out.find("Text5"), std::string::npos);
}

TEST(CliTable, UsageErrors) {
  const std::vector<std::string> cases[] = {
      {"--span-step=0"},
      {"--span-step=-0.25"},
      {"--span-from=8"},
      {"--span-step=0.001"},  // 4501 spans
      {"--span-from=abc"},
      {"--span-to="},
      {"--csv", "--json"},
      {"--span=5"},
      {"--span-from=5/5", "--decimal=."},
  };
  for (const std::vector<std::string>& extra : cases) {
    const std::vector<std::string> args = Args(Args({"table"}, kWorkedBars), extra);
    SCOPED_TRACE(Describe(args));
    const ProcessResult result = Cli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("zelvar-cli: ")) << result.err;
  }
}

// A span of 0 or below and a negative load mean nothing: every command refuses them as the
// main window does, naming the box and saying what to type, and designs nothing.
TEST(CliInputs, MeaninglessSpansAndLoadsAreRefused) {
  const struct {
    std::vector<std::string> args;
    const char* field;
    const char* advice;
  } rows[] = {
      {Args({"design", "--span=-3"}, kWorkedBars), "Text5", "بايد بيشتر از 0 باشد"},
      {Args({"design", "--span=0"}, kWorkedBars), "Text5", "بايد بيشتر از 0 باشد"},
      {Args({"design", "--ll=-200"}, kWorkedBars), "Text2", "نمي تواند منفي باشد"},
      // The dead load comes first in reading order, before the unreadable slab.
      {Args({"design", "--dl=-1", "--slab=abc"}, kWorkedBars), "Text1", "نمي تواند منفي باشد"},
      {{"suggest", "--span=-5.8"}, "Text5", "بايد بيشتر از 0 باشد"},
  };
  for (const auto& row : rows) {
    const std::vector<std::string> args = Args(row.args, {"--decimal=."});
    SCOPED_TRACE(Describe(args));
    const json object = CliJson(args, 1);
    EXPECT_EQ(object["status"], "input-error");
    EXPECT_EQ(object["field"], row.field);
    EXPECT_NE(object["message"].get<std::string>().find(row.advice), std::string::npos)
        << object["message"];
  }
  // Nothing was designed: the area box stays empty.
  const json design = CliJson(Args({"design", "--decimal=.", "--span=-3"}, kWorkedBars), 1);
  EXPECT_EQ(design["fields"]["Text9"], "");
  EXPECT_EQ(design["fields"]["Text21"], "");
  // A table of loads below 0 ends every row early.
  const ProcessResult table =
      Cli(Args({"table", "--decimal=.", "--csv", "--span-to=4", "--dl=-1"}, kWorkedBars));
  EXPECT_EQ(table.status, 1);
  const auto csv = ReadCsv(table.out);
  ASSERT_TRUE(csv);
  ASSERT_EQ(csv->size(), 6u);
  for (std::size_t i = 1; i < csv->size(); ++i) EXPECT_EQ((*csv)[i][7], "input-error Text1");
}

// A table's range is refused with the reason: a first span of 0 or below, a bound too large
// for a box, a bound that is not a number.
TEST(CliTable, RangeRefusalsSayWhy) {
  const struct {
    std::vector<std::string> range;
    const char* reason;
  } rows[] = {
      {{"--span-from=0"}, "zelvar-cli: --span-from must be above 0"},
      {{"--span-from=-3", "--span-to=1"}, "zelvar-cli: --span-from must be above 0"},
      {{"--span-from=-0"}, "zelvar-cli: --span-from must be above 0"},
      {{"--span-from=1e39"}, "zelvar-cli: --span-from: \"1e39\" is too large a number"},
      {{"--span-to=-1e39"}, "zelvar-cli: --span-to: \"-1e39\" is too large a number"},
      {{"--span-from=abc"}, "zelvar-cli: --span-from: \"abc\" is not a span in m"},
  };
  for (const auto& row : rows) {
    const std::vector<std::string> args =
        Args(Args({"table", "--decimal=."}, kWorkedBars), row.range);
    SCOPED_TRACE(Describe(args));
    const ProcessResult result = Cli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with(row.reason)) << result.err;
  }
  // A first span just above 0 is a table.
  EXPECT_EQ(
      Cli(Args({"table", "--decimal=.", "--span-from=0.25", "--span-to=1"}, kWorkedBars)).status,
      0);
}

// Suggestions for the defaults, by hand: 2T14 + 1T14 gives 3.0772 + 1.5386 = 4.6158 cm2 for
// As = 4.5865 (d = 22.3); then 2T12 + 1T18 and 2T16 + 1T10, both 4.8042.
TEST(CliSuggest, DefaultsLightestFirst) {
  const json object = CliJson({"suggest", "--decimal=."}, 0);
  EXPECT_EQ(object["status"], "ok");
  EXPECT_EQ(object["inputs"]["Text5"], "5.8");
  const json& list = object["suggestions"];
  // 17 pairs pass; 2T18 (with any of six reinforcing bars unused) and 2T20 (two) are one
  // suggestion each.
  ASSERT_EQ(list.size(), 11u);
  EXPECT_EQ(list[0]["arrangement"], "2T14 + 1T14");
  EXPECT_EQ(list[0]["List1"], 4);
  EXPECT_EQ(list[0]["List2"], 4);
  EXPECT_NEAR(list[0]["provided"].get<double>(), 4.6158, 1e-9);
  EXPECT_NEAR(list[0]["required"].get<double>(), 4.5865, 1e-4);
  EXPECT_NEAR(list[0]["weight"].get<double>(), 0.785 * 4.6158, 1e-9);
  EXPECT_EQ(list[1]["arrangement"], "2T12 + 1T18");
  EXPECT_EQ(list[2]["arrangement"], "2T16 + 1T10");

  // Each suggested pair, designed on its own, has no bar choice message and no M5.
  for (const json& pair : list) {
    const json single =
        CliJson({"design", "--decimal=.", "--main=" + std::to_string(pair["main"].get<int>()),
                 "--extra=" + std::to_string(pair["extra"].get<int>())},
                0);
    EXPECT_EQ(single["fields"]["Text8"], "") << pair["arrangement"];
    EXPECT_EQ(single["fields"]["Text17"], "") << pair["arrangement"];
  }
}

TEST(CliSuggest, InputsThatCannotBeRead) {
  const json object = CliJson({"suggest", "--decimal=.", "--span="}, 1);
  EXPECT_EQ(object["status"], "input-error");
  EXPECT_EQ(object["field"], "Text5");
  EXPECT_TRUE(object["suggestions"].empty());
  // At 7.5 m no pair keeps the steel below its limit: a result, not an error.
  const json none = CliJson({"suggest", "--decimal=.", "--span=7.5"}, 0);
  EXPECT_TRUE(none["suggestions"].empty());
  const ProcessResult text = Cli({"suggest", "--decimal=.", "--span=7.5"});
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("(none)"), std::string::npos) << text.out;
}

// Inputs no pair can be designed with are an early end, as for design: the arithmetic error
// with its step and exit 1, never "no bar pair suits".
TEST(CliSuggest, InputsThatCannotBeDesigned) {
  const struct {
    const char* name;
    const char* option;
    const char* message_part;
  } rows[] = {
      // 0.85 Fy divides the steel area.
      {"zero yield stress", "--fy=0", "تقسيم بر صفر"},
      // Mu beyond what d^2 K / 2 allows: the square root of the steel area is negative.
      {"huge span", "--span=1e38", "ارتفاع بلوک سقفي"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const json object = CliJson({"suggest", "--decimal=.", row.option}, 1);
    EXPECT_EQ(object["status"], "arithmetic-error");
    EXPECT_EQ(object["step"], 9);
    EXPECT_EQ(object["suggestion"], "cannot-design");
    EXPECT_TRUE(object["suggestions"].empty());
    EXPECT_NE(object["message"].get<std::string>().find(row.message_part), std::string::npos)
        << object["message"];
    const ProcessResult text = Cli({"suggest", "--decimal=.", row.option});
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("arithmetic-error, step 9"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("(none)"), std::string::npos) << text.out;
  }
}

// The best bars at each span are the lightest pair suggest gives for that span.
TEST(CliTable, BestBarsAreTheLightestSuggestion) {
  const ProcessResult result = Cli(
      {"table", "--best", "--decimal=.", "--csv", "--span-from=3", "--span-to=7", "--span-step=1"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.find("+ 0T"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("+ -"), std::string::npos) << result.out;
  const auto rows = ReadCsv(result.out);
  ASSERT_TRUE(rows) << result.out;
  ASSERT_EQ(rows->size(), 6u);
  for (std::size_t i = 1; i < rows->size(); ++i) {
    const std::string& span = (*rows)[i][0];
    SCOPED_TRACE(span);
    const json suggested = CliJson({"suggest", "--decimal=.", "--span=" + span}, 0);
    if (suggested["suggestions"].empty()) {
      // 7 m: hmin = 0.8478 x 35 = 29.67 cm above 25 cm, and As above Asmax with every pair.
      EXPECT_EQ((*rows)[i][2], "—");
      EXPECT_NE((*rows)[i][3].find("حداقل ارتفاع سقف"), std::string::npos) << (*rows)[i][3];
      EXPECT_NE((*rows)[i][3].find("بلوک سقفي بلندتر"), std::string::npos) << (*rows)[i][3];
    } else {
      // The lightest pair the practical rule allows, both defaulting to it.
      std::string lightest;
      for (const json& pair : suggested["suggestions"]) {
        if (pair["within_rule"]) {
          lightest = pair["arrangement"];
          break;
        }
      }
      EXPECT_EQ((*rows)[i][2], lightest);
    }
  }
  EXPECT_EQ((*rows)[5][0], "7");
  // The best bars need no --main or --extra, and the JSON names the pair of each span.
  const json table = CliJson(
      {"table", "--best", "--decimal=.", "--span-from=5.8", "--span-to=5.8", "--span-step=1"}, 0);
  EXPECT_EQ(table["bars"], "best");
  EXPECT_EQ(table["rows"][0]["arrangement"], "2T14 + 1T14");
  EXPECT_EQ(table["rows"][0]["fields"]["List1"], 4);
  EXPECT_EQ(table["rows"][0]["suggestion"], "suits");
}

// A best-bars row shows the bars printed or none at all, and names the checks that fail with
// every pair on every row. 6 m: hmin = 0.84776 x 30 = 25.43 cm above h = 25 cm with every
// pair, yet 2T18 passes its bars (A1 = 3.14 x 0.9^2 x 2 = 5.0868 cm2, x 0.785 = 3.993138
// kg/m); 7.5 m: no pair suits, and the run with T6 / T6 shows no bars.
TEST(CliTable, BestBarsRowsShowTheBarsPrintedOrNone) {
  const json table = CliJson(
      {"table", "--best", "--decimal=.", "--span-from=6", "--span-to=7.5", "--span-step=1.5"}, 0);
  ASSERT_EQ(table["rows"].size(), 2u);
  const json& suits = table["rows"][0];
  // The bars of 2T18 suit, yet no bar change makes the joist pass.
  EXPECT_EQ(suits["suggestion"], "section-fails");
  EXPECT_EQ(suits["arrangement"], "2T18");
  EXPECT_NEAR(suits["provided"].get<double>(), 5.0868, 1e-12);
  EXPECT_NEAR(suits["weight_per_metre"].get<double>(), 3.993138, 1e-12);
  EXPECT_EQ(suits["failing_with_every_pair"], json::array({"least-depth"}));
  const json& none = table["rows"][1];
  EXPECT_EQ(none["suggestion"], "no-pair-suits");
  EXPECT_TRUE(none["arrangement"].is_null());
  EXPECT_TRUE(none["provided"].is_null());
  EXPECT_TRUE(none["weight_per_metre"].is_null());
  EXPECT_EQ(none["failing_with_every_pair"], json::array({"least-depth", "upper-steel"}));
  // The suggestions of 6 m say the same.
  const json suggested = CliJson({"suggest", "--decimal=.", "--span=6"}, 0);
  EXPECT_EQ(suggested["failing_with_every_pair"], json::array({"least-depth"}));
  EXPECT_EQ(suggested["suggestions"][0]["arrangement"], "2T18");
}

// Every cell of the selection chart is the best-bars table's row at its block and span: the
// same pair where one suits, the same reason where none does; for the defaults, a parking
// floor and a light roof of stronger concrete.
TEST(CliTableGrid, EveryCellIsTheBestBarsAtItsBlock) {
  const std::vector<std::vector<std::string>> loads = {
      {}, {"--dl=650", "--ll=500"}, {"--dl=450", "--ll=150", "--fc=250"}};
  for (const std::vector<std::string>& load : loads) {
    std::vector<std::string> grid = {"table", "--grid", "--decimal=."};
    grid.insert(grid.end(), load.begin(), load.end());
    const json chart = CliJson(grid, 0);
    ASSERT_EQ(chart["blocks"], json::array({15, 20, 25, 30}));
    ASSERT_EQ(chart["rows"].size(), 19u);
    EXPECT_FALSE(chart["inputs"].contains("Text10"));
    EXPECT_FALSE(chart["inputs"].contains("Text5"));
    std::size_t suited = 0, unsuited = 0;
    for (const char* block : {"15", "20", "25", "30"}) {
      std::vector<std::string> best = {"table", "--best", "--decimal=.",
                                       std::string("--block=") + block};
      best.insert(best.end(), load.begin(), load.end());
      const json table = CliJson(best, 0);
      const std::size_t column = static_cast<std::size_t>(std::stoi(block) / 5 - 3);
      for (std::size_t i = 0; i < table["rows"].size(); ++i) {
        const json& row = table["rows"][i];
        const json& cell = chart["rows"][i]["cells"][column];
        SCOPED_TRACE(::testing::Message()
                     << grid.size() << " args, hb " << block << ", " << row["span"]);
        EXPECT_EQ(chart["rows"][i]["span"], row["span"]);
        EXPECT_EQ(cell["block"], std::stoi(block));
        EXPECT_EQ(cell["suggestion"], row["suggestion"]);
        EXPECT_EQ(cell["failing_with_every_pair"], row["failing_with_every_pair"]);
        if (row["suggestion"] == "suits") {
          ++suited;
          EXPECT_EQ(cell["arrangement"], row["arrangement"]);
          EXPECT_EQ(cell["weight_per_metre"], row["weight_per_metre"]);
          EXPECT_EQ(cell["reason"], "");
        } else {
          ++unsuited;
          EXPECT_TRUE(cell["arrangement"].is_null());
          EXPECT_NE(cell["reason"], "");
        }
      }
    }
    // Each load set reaches both kinds of cell, so both branches are compared.
    EXPECT_GT(suited, 0u);
    EXPECT_GT(unsuited, 0u);
  }
}

// 2T10 + 1T8 at hb 20: 3.75 m passes (N = 1.549), 4 m fails the bar choice (N = 2.066).
TEST(CliTableGrid, LargestSpansAndTheirForms) {
  const json chart = CliJson({"table", "--grid", "--decimal=.", "--largest", "--blocks=20",
                              "--joists=2T10 + 1T8", "--span-to=4"},
                             0);
  ASSERT_EQ(chart["largest"].size(), 1u);
  const json& joist = chart["largest"][0];
  EXPECT_EQ(joist["arrangement"], "2T10 + 1T8");
  EXPECT_EQ(joist["block"], 20);
  EXPECT_EQ(joist["span"], 3.75);
  EXPECT_EQ(joist["next_span"], 4);
  EXPECT_EQ(joist["next_failing_checks"], json::array({"bar-choice"}));
  // Without --joists, every pair of the lists at every block.
  const json every = CliJson({"table", "--grid", "--decimal=,", "--largest", "--blocks=20;25"}, 0);
  EXPECT_EQ(every["blocks"], json::array({20, 25}));
  EXPECT_FALSE(every["largest"].empty());
  EXPECT_EQ(every["largest"][0]["arrangement"], "2T6 + 1T6");
  EXPECT_EQ(every["largest"][1]["block"], 25);
  // The text and the CSV.
  const ProcessResult text = Cli({"table", "--grid", "--decimal=/", "--largest", "--blocks=20",
                                  "--joists=2T10 + 1T8", "--span-to=4"});
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* key : {"hb = 20 cm", "2T10 + 1T8", "3/75", "largest spans"}) {
    EXPECT_NE(text.out.find(key), std::string::npos) << key << "\n" << text.out;
  }
  const ProcessResult csv =
      Cli({"table", "--grid", "--decimal=/", "--csv", "--blocks=20,22/5", "--span-to=3"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto rows = ReadCsv(csv.out);
  ASSERT_TRUE(rows) << csv.out;
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].size(), 7u);
  EXPECT_EQ((*rows)[0][4], "hb = 22/5 cm");
  EXPECT_EQ((*rows)[1][0], "3");
  // Arguments a chart cannot take.
  const std::vector<std::string> refused[] = {{"--blocks=20,abc"},
                                              {"--blocks=0"},
                                              {"--blocks="},
                                              {"--blocks=20", "--block=25"},
                                              {"--blocks=1,2,3,4,5,6,7,8,9,10,11,12,13"},
                                              {"--largest", "--joists=2T11"},
                                              {"--joists=2T10 + 1T8,"}};
  for (const std::vector<std::string>& extra : refused) {
    std::vector<std::string> args = {"table", "--grid", "--decimal=."};
    args.insert(args.end(), extra.begin(), extra.end());
    const ProcessResult result = Cli(args);
    EXPECT_EQ(result.status, 2) << extra.front();
    EXPECT_NE(result.err.find("zelvar-cli: --"), std::string::npos) << result.err;
  }
}

TEST(CliSuggest, ReadableReportAndUsage) {
  const ProcessResult result = Cli({"suggest", "--decimal=/"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Areas and weights to 4 significant digits: 4.6158 cm2, 3.6234 kg/m.
  for (const char* key : {"2T14 + 1T14", "4/616", "3/623", "lightest first", "لازم نيست"}) {
    EXPECT_NE(result.out.find(key), std::string::npos) << key << "\n" << result.out;
  }
  // The bars are what a suggestion chooses.
  EXPECT_EQ(Cli({"suggest", "--main=10"}).status, 2);
  EXPECT_EQ(Cli({"suggest", "--extra=8"}).status, 2);
}

// The bars' figures in the table's and the suggestions' JSON are the figures the project's
// JSON gives for the same bars, as their boxes show them, not the binary fraction's long tail:
// 2T22 = 2 x 3.14 x 2.2^2 / 4 = 7.5988 cm2, x 0.785 = 5.965058 kg/m (in full 7.5988000000000016);
// 2T12 + 1T8 = 2.2608 + 0.5024 = 2.7632 cm2, x 0.785 = 2.169112 kg/m (2.7632000000000003).
TEST(CliJsonFigures, BarsFiguresAsTheProjectShowsThem) {
  const json table = CliJson({"table", "--decimal=.", "--main=22", "--extra=8", "--span-from=3",
                              "--span-to=3", "--span-step=1"},
                             0);
  ASSERT_EQ(table["rows"].size(), 1u);
  EXPECT_EQ(table["rows"][0]["arrangement"], "2T22");
  EXPECT_EQ(table["rows"][0]["provided"], 7.5988);
  EXPECT_EQ(table["rows"][0]["weight_per_metre"], 5.965058);

  const json suggested = CliJson({"suggest", "--decimal=.", "--span=4.2"}, 0);
  const json design = CliJson({"design", "--decimal=.", "--span=4.2", "--main=12", "--extra=8"}, 0);
  const double as_box = std::stod(design["fields"]["Text9"].get<std::string>());
  bool found = false;
  for (const json& pair : suggested["suggestions"]) {
    if (pair["arrangement"] != "2T12 + 1T8") continue;
    found = true;
    EXPECT_EQ(pair["provided"], 2.7632);
    EXPECT_EQ(pair["weight"], 2.169112);
    // The As it needs is the As box of the same design, to its last digit.
    EXPECT_EQ(pair["required"].get<double>(), as_box);
  }
  EXPECT_TRUE(found) << suggested.dump();
}

// --doubled designs one joist of a doubled rib: DL and LL halved before the run, so the As
// is the one of the halved loads typed, and the report says so. A single joist the design
// notes would double carries the advice instead.
TEST(CliDoubled, HalvesTheLoadsAndSaysSo) {
  const std::vector<std::string> parking = {"design",     "--decimal=.", "--span=3.5", "--ll=500",
                                            "--block=25", "--main=10",   "--extra=8"};
  std::vector<std::string> doubled = parking;
  doubled.push_back("--doubled");
  std::vector<std::string> halved = {"design",   "--decimal=.", "--span=3.5", "--dl=310",
                                     "--ll=250", "--block=25",  "--main=10",  "--extra=8"};
  const json one = CliJson(doubled, 0);
  const json typed = CliJson(halved, 0);
  EXPECT_EQ(one["doubled"], true);
  EXPECT_EQ(one["fields"]["Text1"], "310");
  EXPECT_EQ(one["fields"]["Text9"], typed["fields"]["Text9"]);
  EXPECT_EQ(one["doubled_advice"], "");
  // LL 500 built single: the advice, not a failure.
  const json single = CliJson(parking, 0);
  EXPECT_EQ(single["doubled"], false);
  EXPECT_EQ(single["doubled_advice"],
            "توصيه: تيرچه دوبل (بار زنده پارکينگ، 500 کيلوگرم بر متر مربع يا بيشتر)");

  const ProcessResult text = Cli(doubled);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("تيرچه دوبل: "), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("LL = 500 ÷ 2 = 250 kg/m2"), std::string::npos) << text.out;
  const ProcessResult span_table = Cli({"table", "--decimal=.", "--doubled", "--best"});
  EXPECT_EQ(span_table.status, 0) << span_table.err;
  EXPECT_NE(span_table.out.find("تيرچه دوبل"), std::string::npos);
  // The table's JSON says it of the same rows, and of a single joist's table nothing.
  const std::vector<std::string> table = {"table",     "--decimal=.",   "--main=10",
                                          "--extra=8", "--span-from=4", "--span-to=4"};
  std::vector<std::string> doubled_table = table;
  doubled_table.push_back("--doubled");
  const json table_json = CliJson(doubled_table, 0);
  EXPECT_EQ(table_json["doubled"], true);
  EXPECT_EQ(table_json["doubled_words"], "تيرچه دوبل");
  EXPECT_EQ(table_json["rows"][0]["fields"]["Text1"], "310");
  EXPECT_EQ(table_json["rows"][0]["fields"]["Text2"], "100");
  const json single_table = CliJson(table, 0);
  EXPECT_EQ(single_table["doubled"], false);
  EXPECT_EQ(single_table["doubled_words"], "");
  const ProcessResult suggest = Cli({"suggest", "--decimal=.", "--doubled"});
  EXPECT_EQ(suggest.status, 0) << suggest.err;
  EXPECT_NE(suggest.out.find("تيرچه دوبل"), std::string::npos);
  EXPECT_NE(suggest.out.find("«310»"), std::string::npos) << suggest.out;
}

// --pair-rule: practical unless any is asked for. At 3 m with a 25 cm block the lightest of
// all is 2T6 + 1T10 (1.3502 cm2), the lightest practical 2T8 + 1T8 (1.5072 cm2); suggest
// lists both and marks the first outside the rule.
TEST(CliPairRule, PracticalUnlessAnyIsAskedFor) {
  const std::vector<std::string> table = {"table",        "--best",        "--decimal=.",
                                          "--block=25",   "--span-from=3", "--span-to=3",
                                          "--span-step=1"};
  const struct {
    const char* name;
    std::vector<std::string> rule;
    const char* arrangement;
  } rows[] = {
      {"default", {}, "2T8 + 1T8"},
      {"practical", {"--pair-rule=practical"}, "2T8 + 1T8"},
      {"any", {"--pair-rule=any"}, "2T6 + 1T10"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> args = table;
    args.insert(args.end(), row.rule.begin(), row.rule.end());
    EXPECT_EQ(CliJson(args, 0)["rows"][0]["arrangement"], row.arrangement);
  }
  const json suggested =
      CliJson({"suggest", "--decimal=.", "--block=25", "--span=3"}, 0)["suggestions"];
  ASSERT_GE(suggested.size(), 2u);
  EXPECT_EQ(suggested[0]["arrangement"], "2T6 + 1T10");
  EXPECT_EQ(suggested[0]["within_rule"], false);
  EXPECT_EQ(suggested[1]["arrangement"], "2T8 + 1T8");
  EXPECT_EQ(suggested[1]["within_rule"], true);
  const ProcessResult text = Cli({"suggest", "--decimal=.", "--block=25", "--span=3"});
  EXPECT_NE(text.out.find("خارج از جفت هاي مجاز"), std::string::npos) << text.out;

  const ProcessResult bad = Cli({"suggest", "--decimal=.", "--pair-rule=loose"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--pair-rule"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace zelvar
