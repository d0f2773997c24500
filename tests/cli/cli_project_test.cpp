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
  "joists": [)" + joists + "]}";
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
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = csv.out.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 4u);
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

}  // namespace
}  // namespace zelvar
