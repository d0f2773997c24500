// zelvar-cli project, run as a process on the sample floor in docs/ and on small projects
// written here: the schedule agrees with single designs, and the exit status tells whether
// every joist type completed.

#include <gtest/gtest.h>
#include <unistd.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace zelvar {
namespace {

using nlohmann::json;
using testing::Cli;
using testing::CliJson;
using testing::Describe;
using testing::ProcessResult;

const std::string kSample = ZELVAR_SAMPLE_PROJECT;

// A project file in a folder of the test's own.
class ProjectFile {
 public:
  explicit ProjectFile(const std::string& text)
      : path_(std::filesystem::temp_directory_path() /
              ("zelvar-cli-project-" + std::to_string(::getpid()) + "-" +
               std::to_string(counter_++) + ".zelvar")) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~ProjectFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

std::string Project(const std::string& joists) {
  return R"({"format": "zelvar-project", "version": 1,
  "floor": {"dl": 620, "ll": 200, "fc": 200, "fy": 3000, "span": 5.8, "block": 20,
            "spacing": 50, "slab": 5},
  "joists": [)" +
         joists + "]}";
}

// Each row of the schedule is the design the design command makes of the same inputs.
TEST(CliProject, SampleScheduleAgreesWithSingleDesigns) {
  const json schedule = CliJson({"project", kSample, "--decimal=."}, 0);
  ASSERT_EQ(schedule["joists"].size(), 3u);
  EXPECT_EQ(schedule["status"], "ok");
  EXPECT_EQ(schedule["total_count"], 18 + 10 + 6);

  struct Single {
    std::vector<std::string> args;  // the sample's J1, J2 and J3 as design options
  };
  const Single singles[] = {
      {{"--span=5.8", "--main=14", "--extra=14"}},  // lightest passing on the defaults
      {{"--span=4.2", "--main=12", "--extra=8"}},
      {{"--span=3.5", "--ll=500", "--block=25", "--main=10", "--extra=8"}},
  };
  for (std::size_t i = 0; i < std::size(singles); ++i) {
    std::vector<std::string> args = {"design", "--decimal=.", "--checks"};
    args.insert(args.end(), singles[i].args.begin(), singles[i].args.end());
    const json single = CliJson(args, 0);
    const json& row = schedule["joists"][i];
    // Text9 holds As to 15 significant digits.
    const double as = std::stod(single["fields"]["Text9"].get<std::string>());
    EXPECT_NEAR(row["As"].get<double>(), as, as * 1e-14) << Describe(args);
    EXPECT_EQ(row["bars"]["main"], std::stoi(singles[i].args[singles[i].args.size() - 2].substr(7)))
        << Describe(args);
  }
  // 2T14 + 1T14: 3.14 x (0.7^2 x 2) + 3.14 x 14^2 / 400 = 3.0772 + 1.5386 cm2.
  EXPECT_NEAR(schedule["joists"][0]["provided"].get<double>(), 4.6158, 1e-9);
  EXPECT_NEAR(schedule["joists"][0]["weight_per_metre"].get<double>(), 4.6158 * 0.785, 1e-9);
}

TEST(CliProject, TextAndCsvShowEveryJoistType) {
  const ProcessResult text = Cli({"project", kSample, "--decimal=/"});
  EXPECT_EQ(text.status, 0) << text.err;
  for (const char* mark : {"J1", "J2", "J3"}) EXPECT_NE(text.out.find(mark), std::string::npos);
  EXPECT_NE(text.out.find("5/8"), std::string::npos);  // J1's span in the separator asked for
  EXPECT_NE(text.out.find("34"), std::string::npos);   // joists on the floor

  const ProcessResult csv = Cli({"project", kSample, "--csv", "--decimal=."});
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out.substr(0, csv.out.find(",")), "علامت");
  // The schedule's header and three types, an empty line, then the ties' header and K1.
  const std::size_t gap = csv.out.find("\r\n\r\n");
  ASSERT_NE(gap, std::string::npos) << csv.out;
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = csv.out.find("\r\n", at)) < gap; at += 2) ++lines;
  EXPECT_EQ(lines, 3u);  // the fourth line ends at the gap
  const std::string ties = csv.out.substr(gap + 4);
  EXPECT_EQ(ties.substr(0, ties.find(",")), "علامت");
  // 2.3 cm2: sqrt(4.6 / 3.14) x 10 = 12.10 mm, + 1 and down to 13, not rolled: T14.
  EXPECT_NE(ties.find("\r\nK1,2.3,T14,"), std::string::npos) << ties;
}

// The sample floor's CSV under "/" is data for a spreadsheet of any regional setting: every
// figure with a point, the bar choice, both diameters, the arrangement and the note each in
// a column of its own. By hand: J1 2T14 + 1T14 = 3.0772 + 1.5386 = 4.6158 cm2, 0.785 x 4.6158
// = 3.623403 kg/m; J2 2T12 + 1T8 = 2.2608 + 0.5024 = 2.7632 cm2, 2.169112 kg/m; J3 2T10 + 1T8
// = 1.57 + 0.5024 = 2.0724 cm2, 1.626834 kg/m; the tie K1 of 2.3 cm2.
TEST(CliProject, CsvUnderASlashWritesPointsAndSeparateBarColumns) {
  const ProcessResult csv = Cli({"project", kSample, "--csv", "--decimal=/"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::string header = csv.out.substr(0, csv.out.find("\r\n"));
  EXPECT_EQ(header,
            "علامت,دهانه Le (m),تعداد,ورودي هاي ويژه,انتخاب ميلگرد,قطر ميلگرد اصلي (mm),"
            "قطر ميلگرد تقويتي (mm),ميلگرد کششي,As (cm2),فولاد تامين شده (cm2),"
            "وزن ميلگرد پايين (kg/m),کلاف مياني لازم,نتيجه,کنترل هاي ناموفق,يادداشت");
  const struct {
    const char* start;  // up to the As, which the run gives in full
    const char* end;    // from the provided steel on, up to the verdict
    const char* note;
  } rows[] = {
      // The lightest pair still fails shear, so it is not called acceptable.
      {"J1,5.8,18,,سبکترين ترکيب، قابل قبول نيست: رد در «برش»,14,14,2T14 + 1T14,",
       ",4.6158,3.623403,", ",دهانه اصلي"},
      {"J2,4.2,10,,انتخاب شده,12,8,2T12 + 1T8,", ",2.7632,2.169112,", ","},
      {"J3,3.5,6,LL = 500 ، hb = 25,انتخاب شده,10,8,2T10 + 1T8,", ",2.0724,1.626834,", ",پارکينگ"},
  };
  for (const auto& row : rows) {
    const std::size_t at = csv.out.find(std::string("\r\n") + row.start);
    ASSERT_NE(at, std::string::npos) << row.start << "\n" << csv.out;
    const std::size_t end = csv.out.find("\r\n", at + 2);
    const std::string line = csv.out.substr(at + 2, end - at - 2);
    EXPECT_NE(line.find(row.end), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(row.note)) << line;
    EXPECT_EQ(line.find('/'), std::string::npos) << line;
  }
  EXPECT_NE(csv.out.find("\r\nK1,2.3,T14,J1,وسط دهانه J1\r\n"), std::string::npos) << csv.out;
}

// A floor of the bars the reference found wrong, and of texts a spreadsheet would run:
//   J1, 2T22 at 3 m: As about 1.21 is below A1 = 3.14 x 1.1^2 x 2 = 7.5988 cm2, so no
//       reinforcing bar is shown and the steel is A1 alone: 7.599 cm2, 0.785 x 7.5988 =
//       5.965058 kg/m (never A1 less bars: N is below 0);
//   J2, lightest passing at 7.5 m: no pair passes; the run with T6 / T6 gives the As;
//   K1 of 2 cm2: sqrt(4 / 3.14) x 10 = 11.29 mm, + 1 and down: T12; K2 of 2.5 cm2:
//       sqrt(5 / 3.14) x 10 = 12.62 mm, + 1 and down to 13, which moves up: T14.
const char kFiguresFloor[] =
    R"({"mark": "J1", "span": 3, "count": 1, "bars": {"main": 22, "extra": 8}},
       {"mark": "J2", "span": 7.5, "count": 2, "bars": "lightest-passing"},
       {"mark": "J3", "span": 4.2, "count": 1, "bars": {"main": 12, "extra": 8}}],
  "ties": [{"mark": "K1", "area": 2, "note": "=1+1"}, {"mark": "K2", "area": 2.5, "note": "-x"})";

TEST(CliProject, JsonFiguresAreTheBarsPrinted) {
  const ProjectFile floor(Project(kFiguresFloor));
  const ProcessResult result = Cli({"project", floor.path(), "--json", "--decimal=."});
  ASSERT_EQ(result.status, 0) << result.err;
  const json schedule = json::parse(result.out);
  const json& j1 = schedule["joists"][0];
  EXPECT_EQ(j1["arrangement"], "2T22");
  EXPECT_EQ(j1["provided"], 7.5988);
  EXPECT_EQ(j1["weight_per_metre"], 5.965058);
  EXPECT_EQ(j1["cells"]["provided_cm2"], "7.599");
  EXPECT_EQ(j1["cells"]["bottom_bars_kg_per_m"], "5.965");
  // The main bars alone: every field says no reinforcing bar is used, not "extra": 8 beside
  // the cell "لازم نيست"; J3's 1T8 is used.
  EXPECT_TRUE(j1["bars"]["extra"].is_null()) << j1["bars"];
  EXPECT_EQ(j1["bars"]["reinforcing_needed"], false);
  EXPECT_EQ(j1["cells"]["extra_mm"], "لازم نيست");
  EXPECT_EQ(schedule["joists"][2]["bars"]["extra"], 8);
  EXPECT_EQ(schedule["joists"][2]["bars"]["reinforcing_needed"], true);

  const json& j2 = schedule["joists"][1];
  EXPECT_EQ(j2["bars"]["no_pair_passes"], true);
  EXPECT_TRUE(j2["arrangement"].is_null());
  EXPECT_TRUE(j2["provided"].is_null());
  EXPECT_TRUE(j2["weight_per_metre"].is_null());
  EXPECT_EQ(j2["bars"]["main"], 6);
  EXPECT_EQ(j2["bars"]["extra"], 6);
  EXPECT_EQ(j2["cells"]["provided_cm2"], "—");
  EXPECT_EQ(j2["cells"]["bottom_bars_kg_per_m"], "—");
  const std::string area = j2["cells"]["As_cm2"];
  EXPECT_NE(area.find(" (با ميلگرد اصلي T6 و تقويتي T6)"), std::string::npos) << area;
  EXPECT_EQ(j2["cells"]["arrangement"].get<std::string>().find("T6"), std::string::npos);
  EXPECT_EQ(j2["cells"]["main_mm"], "—");
  EXPECT_EQ(j1["cells"]["main_mm"], "22");

  // Figures as the boxes show them: 4.2 typed, 2T12 + 1T8 = 2.2608 + 0.5024 = 2.7632 cm2.
  EXPECT_NE(result.out.find("\"span\": 4.2,"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\"span\": 3,"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\"provided\": 2.7632,"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\"weight_per_metre\": 2.169112,"), std::string::npos);

  const json& ties = schedule["ties"];
  ASSERT_EQ(ties.size(), 2u);
  EXPECT_EQ(ties[0]["mark"], "K1");
  EXPECT_EQ(ties[0]["area"], 2);
  EXPECT_EQ(ties[0]["bar"], "T12");
  EXPECT_EQ(ties[0]["status"], "ok");
  EXPECT_EQ(ties[0]["note"], "=1+1");
  EXPECT_EQ(ties[1]["area"], 2.5);
  EXPECT_EQ(ties[1]["bar"], "T14");
  EXPECT_EQ(ties[1]["note"], "-x");
}

// The sample floor's quantities add up: each diameter weighs the sum of its bars' lengths x
// 0.785 x 3.14 d^2 / 400, the reinforcing bars are 2/3 of their joist, the floor is
// 18 x 0.5 x 5.8 + 10 x 0.5 x 4.2 + 6 x 0.5 x 3.5 = 83.7 m2; J1's 2T14 + 1T14 leave two 9 mm
// gaps in the heel. Three identical floors triple every total.
TEST(CliProject, SampleQuantitiesAddUp) {
  const ProcessResult result = Cli({"project", kSample, "--json", "--decimal=."});
  ASSERT_EQ(result.status, 0) << result.err;
  const json floor = json::parse(result.out);
  const json& q = floor["quantities"];
  EXPECT_EQ(q["bearing_cm"], 10);
  EXPECT_EQ(q["identical_floors"], 1);
  EXPECT_DOUBLE_EQ(q["floor"]["area_m2"].get<double>(), 83.7);
  std::map<int, double> lengths;
  std::map<std::string, double> joist_length;
  for (const json& type : q["types"]) {
    joist_length[type["mark"]] = type["joist_length_cm"].get<double>();
  }
  EXPECT_EQ(joist_length["J1"], 600);
  for (const json& bar : q["bars"]) {
    lengths[bar["diameter"].get<int>()] += bar["total_length_m"].get<double>();
    if (bar["mark"] == "A2") {
      EXPECT_NEAR(bar["cut_length_cm"].get<double>(), joist_length[bar["type"]] * 2 / 3, 1e-9);
    }
    if (bar["mark"] == "E") {
      EXPECT_EQ(bar["cut_length_cm"].get<double>(),
                bar["straight_cm"].get<double>() + bar["bend_cm"].get<double>());
    }
  }
  double steel = 0;
  for (const json& total : q["by_diameter"]) {
    const int d = total["diameter"];
    const double weight = total["weight_kg"];
    EXPECT_NEAR(weight, lengths[d] * 0.785 * 3.14 * d * d / 400, 1e-9 * weight) << d;
    steel += weight;
  }
  EXPECT_NEAR(q["floor"]["steel_kg"].get<double>(), steel, 1e-9 * steel);
  const json& j1 = floor["joists"][0];
  EXPECT_EQ(j1["heel"]["gap_mm"], 9);
  EXPECT_EQ(j1["heel"]["fits"], true);

  std::ifstream in(kSample, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t slab = text.find("\"slab\": 5");
  ASSERT_NE(slab, std::string::npos);
  text.insert(slab + 10, ", \"identical_floors\": 3");
  const ProjectFile three(text);
  const ProcessResult tripled = Cli({"project", three.path(), "--json", "--decimal=."});
  ASSERT_EQ(tripled.status, 0) << tripled.err;
  const json parsed = json::parse(tripled.out);
  const json& all = parsed["quantities"]["all_floors"];
  EXPECT_NEAR(all["area_m2"].get<double>(), 3 * 83.7, 1e-9);
  EXPECT_NEAR(all["steel_kg"].get<double>(), 3 * steel, 1e-9 * steel);
}

TEST(CliProject, TextAndCsvHoldTheTiesAndGuardFormulas) {
  const ProjectFile floor(Project(kFiguresFloor));
  const ProcessResult text = Cli({"project", floor.path(), "--decimal=."});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("کلاف هاي مياني"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("T12"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("=1+1"), std::string::npos) << text.out;

  const ProcessResult csv = Cli({"project", floor.path(), "--csv", "--decimal=."});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find("\r\nJ1,3,1,,انتخاب شده,22,لازم نيست,2T22,"), std::string::npos)
      << csv.out;
  EXPECT_NE(csv.out.find(",7.5988,5.965058,"), std::string::npos) << csv.out;
  EXPECT_NE(csv.out.find("\r\nK1,2,T12,هيچ نوع تيرچه اي (تعيين نشده),'=1+1\r\n"), std::string::npos)
      << csv.out;
  EXPECT_NE(csv.out.find("\r\nK2,2.5,T14,هيچ نوع تيرچه اي (تعيين نشده),'-x\r\n"), std::string::npos)
      << csv.out;
  EXPECT_EQ(csv.out.find(",=1+1"), std::string::npos) << csv.out;
  // No pair passes for J2: no provided steel and no weight.
  const std::size_t j2 = csv.out.find("\r\nJ2,7.5,2,");
  ASSERT_NE(j2, std::string::npos) << csv.out;
  const std::string j2_line = csv.out.substr(j2 + 2, csv.out.find("\r\n", j2 + 2) - j2 - 2);
  EXPECT_NE(j2_line.find(",—,—,"), std::string::npos) << j2_line;
  EXPECT_TRUE(
      j2_line.starts_with("J2,7.5,2,,سبکترين ترکيب، قابل قبول نيست: رد در «حداقل ارتفاع سقف»"))
      << j2_line;
  EXPECT_NE(j2_line.find("لازم است,—,—,"), std::string::npos) << j2_line;
}

// A note of several lines keeps the text report's columns: each line end and tab is one
// blank there, while the CSV and the JSON keep the note as it is.
TEST(CliProject, TextReportKeepsEachNoteOnItsLine) {
  const ProjectFile floor(Project(
      R"({"mark": "J1", "span": 4.2, "count": 1, "bars": {"main": 12, "extra": 8}}],
  "ties": [{"mark": "K1", "area": 2, "note": "وسط\ndehane\r\nJ1\tJ2"})"));
  const ProcessResult text = Cli({"project", floor.path(), "--decimal=."});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("وسط dehane J1 J2"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find('\t'), std::string::npos) << text.out;
  const json schedule = CliJson({"project", floor.path(), "--decimal=."}, 0);
  EXPECT_EQ(schedule["ties"][0]["note"], "وسط\ndehane\r\nJ1\tJ2");
}

// A file error names the path as it is: the isolates the program holds it in would show on a
// terminal as escapes.
TEST(CliProject, FileErrorsShowThePathPlainly) {
  const ProcessResult result = Cli({"project", "/nonexistent/floor.zelvar"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("«/nonexistent/floor.zelvar»"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("\\u206"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("\u2066"), std::string::npos) << result.err;
}

TEST(CliProject, ExitStatusTellsWhetherEveryTypeCompleted) {
  // Fy = 0 divides by zero in the least depth: the run ends early.
  const ProjectFile ended(Project(
      R"({"mark": "J1", "span": 4, "count": 2, "bars": {"main": 10, "extra": 8}},
         {"mark": "J2", "span": 4, "count": 2, "overrides": {"fy": 0},
          "bars": {"main": 10, "extra": 8}})"));
  const json schedule = CliJson({"project", ended.path(), "--decimal=."}, 1);
  EXPECT_EQ(schedule["status"], "ended-early");
  EXPECT_EQ(schedule["joists"][0]["status"], "ok");
  EXPECT_EQ(schedule["joists"][1]["status"], "arithmetic-error");
  EXPECT_NE(schedule["joists"][1]["message"], "");

  // Bars not chosen end the run as the window does when a list has no selection.
  const ProjectFile unchosen(
      Project(R"({"mark": "J1", "span": 4, "count": 1, "bars": {"main": null, "extra": 8}})"));
  EXPECT_EQ(CliJson({"project", unchosen.path(), "--decimal=."}, 1)["joists"][0]["status"],
            "missing-diameter");
}

TEST(CliProject, UnreadableFilesAndUsageGiveTwo) {
  const ProjectFile damaged(Project(R"({"mark": "J1", "span": "4"})"));
  const ProjectFile newer(R"({"format": "zelvar-project", "version": 7})");
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::string in_err;
  };
  const Case cases[] = {
      {"no such file", {"project", "/nonexistent/floor.zelvar"}, "floor.zelvar"},
      {"a folder", {"project", "/"}, "/"},
      {"wrong type", {"project", damaged.path()}, "/joists/0/span"},
      {"newer format", {"project", newer.path()}, "7"},
      {"no file named", {"project"}, "FILE"},
      {"csv and json", {"project", kSample, "--csv", "--json"}, "excludes"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = Cli(c.args);
    EXPECT_EQ(result.status, 2) << c.name;
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_NE(result.err.find(c.in_err), std::string::npos) << c.name << "\n" << result.err;
  }
}

#ifndef _WIN32
// A named pipe as the project is refused before it is opened: the command ends at once with
// status 2 instead of waiting for a writer. `timeout` ends a command that waits, so a
// regression fails here (status 124) rather than holding the test run.
TEST(CliProject, NamedPipeIsRefusedAtOnce) {
  const std::filesystem::path pipe = std::filesystem::temp_directory_path() /
                                     ("zelvar-cli-pipe-" + std::to_string(::getpid()) + ".zelvar");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const ProcessResult result =
      testing::RunProcess("/usr/bin/timeout", {"10", testing::kCli, "project", pipe.string()});
  std::filesystem::remove(pipe);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("zelvar-cli-pipe-"), std::string::npos) << result.err;
}
#endif

// A type that no bar change mends: at 6.1 m with Fy 4000 and a block of 25 cm,
//   hmin = (4000 / 6700 + 0.4) x (6.1 / 20 x 100) = 0.99701 x 30.5 = 30.41 cm above
//   h = 25 + 5 = 30 cm, whatever the bars.
// J4 takes the lightest pair that suits its bars, J5 chooses 2T14 + T6; J6 (4.2 m, 12 / 8)
// passes. Every output says so in the same words, and never calls J4 acceptable.
constexpr char kDeeperSectionAdvice[] =
    "با همه ترکيب ها رد مي شود: حداقل ارتفاع سقف. تغيير قطر ميلگرد اين کنترل ها را اصلاح نمي "
    "کند؛ بلوک سقفي بلندتر ويا دال ضخيم تر لازم است.";
constexpr char kNotAcceptableLabel[] =
    "سبکترين ترکيب، قابل قبول نيست: رد در «حداقل ارتفاع سقف»؛ بلوک سقفي بلندتر ويا دال ضخيم تر "
    "لازم است";
constexpr char kShallowFloor[] =
    R"({"mark": "J4", "span": 6.1, "count": 4, "overrides": {"fy": 4000, "block": 25},
        "bars": "lightest-passing"},
       {"mark": "J5", "span": 6.1, "count": 2, "overrides": {"fy": 4000, "block": 25},
        "bars": {"main": 14, "extra": 6}},
       {"mark": "J6", "span": 4.2, "count": 1, "bars": {"main": 12, "extra": 8}}],
  "ties": [{"mark": "K1", "area": 10, "note": "", "crosses": ["J4", "J5", "J6"]})";

TEST(CliProject, NoBarChangeMendsIsToldTheSameEverywhere) {
  const ProjectFile floor(Project(kShallowFloor));
  const json schedule = CliJson({"project", floor.path(), "--decimal=."}, 0);
  EXPECT_EQ(schedule["all_passed"], false);
  const json& j4 = schedule["joists"][0];
  const json& j5 = schedule["joists"][1];
  const json& j6 = schedule["joists"][2];
  for (const json* joist : {&j4, &j5}) {
    SCOPED_TRACE((*joist)["mark"].get<std::string>());
    EXPECT_EQ((*joist)["passed"], false);
    EXPECT_EQ((*joist)["failing"], json::array({"least-depth"}));
    EXPECT_EQ((*joist)["failing_with_every_pair"], json::array({"least-depth"}));
    EXPECT_EQ((*joist)["advice"], kDeeperSectionAdvice);
    // 6.1 m is above 6 m: the design notes' remedy comes first, the section's advice last.
    EXPECT_EQ((*joist)["cells"]["failing"],
              std::string("توصيه: تيرچه دوبل (دهانه بيش از 6 متر). ") + kDeeperSectionAdvice);
    EXPECT_EQ((*joist)["doubled_advice"], "توصيه: تيرچه دوبل (دهانه بيش از 6 متر)");
    EXPECT_EQ((*joist)["cells"]["verdict"], "رد");
  }
  // J4's bar choice says the lightest pair is not acceptable, and why; its arrangement is
  // the JSON's.
  EXPECT_EQ(j4["cells"]["bar_choice"], kNotAcceptableLabel);
  EXPECT_EQ(j4["cells"]["arrangement"], j4["arrangement"]);
  EXPECT_EQ(j5["cells"]["bar_choice"], "انتخاب شده");
  EXPECT_EQ(j6["passed"], true);
  EXPECT_EQ(j6["failing_with_every_pair"], json::array());
  EXPECT_EQ(j6["advice"], "");

  // The suggestions of J4's inputs: the same pair first, and not "suits".
  const json suggested =
      CliJson({"suggest", "--decimal=.", "--span=6.1", "--fy=4000", "--block=25"}, 0);
  EXPECT_EQ(suggested["suggestion"], "section-fails");
  EXPECT_EQ(suggested["failing_with_every_pair"], json::array({"least-depth"}));
  EXPECT_EQ(suggested["reason"], kDeeperSectionAdvice);
  ASSERT_FALSE(suggested["suggestions"].empty());
  EXPECT_EQ(suggested["suggestions"][0]["arrangement"], j4["arrangement"]);
  const ProcessResult suggest_text =
      Cli({"suggest", "--decimal=.", "--span=6.1", "--fy=4000", "--block=25"});
  EXPECT_NE(suggest_text.out.find(kDeeperSectionAdvice), std::string::npos) << suggest_text.out;

  // The readable schedule and the CSV hold the same words.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"project", floor.path(), "--decimal=."},
        std::vector<std::string>{"project", floor.path(), "--decimal=.", "--csv"}}) {
    const ProcessResult result = Cli(args);
    ASSERT_EQ(result.status, 0) << Describe(args) << result.err;
    EXPECT_NE(result.out.find(kNotAcceptableLabel), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(kDeeperSectionAdvice), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("سبکترين جفت قابل قبول"), std::string::npos) << result.out;
  }
}

// The floor's verdict: the sample floor fails (J1 fails shear; no tie crosses J2 or J3,
// which need one each), the sample without J1 fails for the ties alone, and passes once K1
// (2.3 cm2, T14) crosses J2 and J3: J2 needs As / 2 = 1.169 cm2, J3 (LL 500) As = 1.86.
// --fail-on-reject turns a failing floor into exit status 4 and prints the same schedule in
// full; a type that ended early is still 1.
TEST(CliProject, AllPassedAndFailOnReject) {
  std::ifstream sample_stream(kSample, std::ios::binary);
  json sample = json::parse(sample_stream);
  sample["joists"].erase(0);
  const ProjectFile uncovered(sample.dump());
  sample["ties"][0]["crosses"] = json::array({"J2", "J3"});
  const ProjectFile passing(sample.dump());
  const ProjectFile ended(Project(
      R"({"mark": "J1", "span": 4, "count": 2, "overrides": {"fy": 0},
          "bars": {"main": 10, "extra": 8}})"));
  const ProjectFile empty(Project(""));
  const struct {
    const char* name;
    std::string path;
    bool all_passed;
    const char* verdict;    // the JSON's floor_verdict
    const char* last_line;  // of the readable schedule
    int status;             // without --fail-on-reject
    int status_on_reject;   // with it
  } cases[] = {
      {"sample floor", kSample, false, "fails",
       "floor: does not pass (J1: برش; J2: کلاف مياني تامين نشده; J3: کلاف مياني تامين نشده)", 0,
       4},
      {"ties not covered", uncovered.path(), false, "fails",
       "floor: does not pass (J2: کلاف مياني تامين نشده; J3: کلاف مياني تامين نشده)", 0, 4},
      {"passing floor", passing.path(), true, "passes", "floor: passes", 0, 0},
      {"a type ended early", ended.path(), false, "fails", "floor: does not pass (J1: ناتمام، ", 1,
       1},
      // Nothing designed is no floor that passes.
      {"no joist types", empty.path(), false, "no-joist-types",
       "floor: does not pass (no joist types: nothing was designed)", 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const json schedule = CliJson({"project", c.path, "--decimal=."}, c.status);
    EXPECT_EQ(schedule["all_passed"], c.all_passed);
    EXPECT_EQ(schedule["floor_verdict"], c.verdict);
    const std::string text = Cli({"project", c.path, "--decimal=."}).out;
    const std::size_t last = text.rfind('\n', text.size() - 2) + 1;
    EXPECT_TRUE(text.substr(last).starts_with(c.last_line)) << text.substr(last);
    EXPECT_TRUE(text.substr(0, last).ends_with(c.status == 0 ? "status: ok\n" : "ended early\n"))
        << text;
    for (const std::string form : {"--json", "--csv", "--decimal=/"}) {
      const ProcessResult plain = Cli({"project", c.path, form});
      const ProcessResult strict = Cli({"project", c.path, form, "--fail-on-reject"});
      EXPECT_EQ(plain.status, c.status) << form << plain.err;
      EXPECT_EQ(strict.status, c.status_on_reject) << form << strict.err;
      EXPECT_EQ(strict.out, plain.out) << form;
      EXPECT_EQ(strict.err, "") << form;
    }
  }
}

// The floor's DL and the layers it is the sum of, in the text, the JSON and the CSV, so a
// script sees whether DL agrees; a type's own layers in the JSON. By hand: 2 cm x 2400 = 48,
// 3 cm x 2100 = 63, and a load of 223: 48 + 63 + 223 = 334 kg/m2; J2's own 10 cm x 2400 =
// 240 and 180: 420 kg/m2.
TEST(CliProject, FloorDeadLoadAndItsLayersAreShown) {
  const ProjectFile floor(R"({"format": "zelvar-project", "version": 1,
  "floor": {"dl": 334, "ll": 200, "fc": 200, "fy": 3000, "span": 5.8, "block": 20,
            "spacing": 50, "slab": 5,
            "dl_layers": [{"name": "موزاييک", "thickness": 2, "unit_weight": 2400},
                          {"name": "ملات", "thickness": 3, "unit_weight": 2100},
                          {"name": "سقف", "load": 223}]},
  "joists": [{"mark": "J1", "span": 4, "count": 2, "bars": {"main": 10, "extra": 8}},
             {"mark": "J2", "span": 4, "count": 2, "overrides": {"dl": 420},
              "dl_layers": [{"name": "بتن", "thickness": 10, "unit_weight": 2400},
                            {"name": "ديوار", "load": 180}],
              "bars": {"main": 10, "extra": 8}}]})");
  const json schedule = CliJson({"project", floor.path(), "--decimal=."}, 0);
  EXPECT_EQ(schedule["floor"]["dl"], 334);
  EXPECT_EQ(schedule["floor"]["slab"], 5);
  EXPECT_FALSE(schedule["floor"].contains("span"));
  EXPECT_EQ(schedule["floor"]["dl_layers"],
            json::parse(R"([{"name": "موزاييک", "thickness": 2, "unit_weight": 2400, "load": 48},
                            {"name": "ملات", "thickness": 3, "unit_weight": 2100, "load": 63},
                            {"name": "سقف", "thickness": null, "unit_weight": null,
                             "load": 223}])"));
  EXPECT_EQ(schedule["joists"][0]["dl_layers"], json::array());
  EXPECT_EQ(schedule["joists"][1]["own_inputs"]["dl"], 420);
  EXPECT_EQ(schedule["joists"][1]["dl_layers"],
            json::parse(R"([{"name": "بتن", "thickness": 10, "unit_weight": 2400, "load": 240},
                            {"name": "ديوار", "thickness": null, "unit_weight": null,
                             "load": 180}])"));

  const ProcessResult text = Cli({"project", floor.path(), "--decimal=/"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("بار مرده وارده بر سقف: DL = 334 kg/m2\n"), std::string::npos)
      << text.out;
  for (const char* shown : {"موزاييک", "2400", "48", "ملات", "63", "223", "جمع بار مرده DL"}) {
    EXPECT_NE(text.out.find(shown), std::string::npos) << shown;
  }

  const ProcessResult csv = Cli({"project", floor.path(), "--csv", "--decimal=/"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_TRUE(
      csv.out.ends_with("\r\n\r\nلايه,ضخامت (cm),وزن مخصوص (kg/m3),بار (kg/m2)\r\n"
                        "موزاييک,2,2400,48\r\nملات,3,2100,63\r\nسقف,—,—,223\r\n"
                        "جمع بار مرده DL,,,334\r\n"))
      << csv.out;
}

}  // namespace
}  // namespace zelvar
