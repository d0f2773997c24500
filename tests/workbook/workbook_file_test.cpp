// Workbooks as a spreadsheet finds them: saved by the library and by zelvar-cli project --xlsx,
// then read back by an independent reader (read_workbook.py: Python's zipfile and the sheets'
// XML, nothing of libxlsxwriter), and the checked save's refusals.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../cli/process.h"
#include "calc/design_view.h"
#include "scratch_folder.h"
#include "workbook/floor_workbook.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class WorkbookFiles : public testing::ScratchFolder {
 protected:
  // The workbook at `path` as the reader finds it; null when it is no workbook.
  static json Read(const fs::path& path) {
    const testing::ProcessResult read =
        testing::RunProcess(ZELVAR_PYTHON3, {ZELVAR_READ_WORKBOOK, path.string()});
    if (read.status != 0) {
      ADD_FAILURE() << path << ": " << read.err;
      return nullptr;
    }
    return json::parse(read.out);
  }
};

// The cell in `sheet` at the row whose first cell is `mark`, under the title `title`.
json CellOf(const json& sheet, const std::string& mark, const std::string& title) {
  const json& rows = sheet["rows"];
  std::size_t column = 0;
  for (; column < rows[0].size(); ++column) {
    if (rows[0][column]["value"] == title) break;
  }
  for (const json& row : rows) {
    if (!row.empty() && row[0].is_object() && row[0]["value"] == mark) {
      return column < row.size() ? row[column] : json();
    }
  }
  return json();
}

TableCell Text(std::string text) {
  TableCell cell;
  cell.text = cell.full = std::move(text);
  return cell;
}

TableCell Figure(std::string text, std::string full) {
  TableCell cell;
  cell.text = std::move(text);
  cell.full = std::move(full);
  cell.kind = CellKind::kFigure;
  return cell;
}

// A small table: a mark, a note that reads like a formula and a figure.
TableView SmallTable(const std::string& separator) {
  TableView table;
  table.columns = {{"علامت", "mark"}, {"يادداشت", "note"}, {"As (cm2)", "As_cm2"}};
  table.rows.push_back(
      {{Text("J1"), Text("=1+2"), Figure("2" + separator + "763", "2" + separator + "7632")},
       false,
       {}});
  return table;
}

TEST_F(WorkbookFiles, SheetsAreRightToLeftWithNumbersAndTexts) {
  const TableView joists = SmallTable("/");
  const TableView ties;
  const fs::path path = folder_ / "floor.xlsx";
  ASSERT_EQ(SaveWorkbook(path.string(), {{"تيرچه ها", &joists}, {"کلاف هاي مياني", &ties}},
                         NumberFormat("/")),
            "");
  const json book = Read(path);
  ASSERT_TRUE(book.is_object());
  ASSERT_EQ(book["sheets"].size(), 2u);
  const json& sheet = book["sheets"][0];
  EXPECT_EQ(sheet["name"], "تيرچه ها");
  EXPECT_EQ(book["sheets"][1]["name"], "کلاف هاي مياني");
  EXPECT_TRUE(sheet["right_to_left"]);
  EXPECT_TRUE(book["sheets"][1]["right_to_left"]);
  EXPECT_EQ(sheet["rows"][0][2], (json{{"type", "text"}, {"value", "As (cm2)"}}));
  EXPECT_EQ(CellOf(sheet, "J1", "As (cm2)"),
            (json{{"type", "number"}, {"value", 2.7632}, {"format", "0.000"}}));
  // Text, never a formula.
  EXPECT_EQ(CellOf(sheet, "J1", "يادداشت"), (json{{"type", "text"}, {"value", "=1+2"}}));
  EXPECT_EQ(Names(), std::vector<std::string>{"floor.xlsx"});
}

// A row's own colours fill its cells, each its own; a cell without one keeps the sheet's.
TEST_F(WorkbookFiles, CellsTakeTheirRowsFills) {
  TableView table = SmallTable(".");
  table.rows[0].fills = {std::nullopt, 0xBFE3FF, 0xD9D9D9};
  table.rows.push_back(table.rows[0]);
  table.rows[1].cells[0] = Text("J2");
  table.rows[1].fills.clear();
  const fs::path path = folder_ / "chart.xlsx";
  ASSERT_EQ(SaveWorkbook(path.string(), {{"جدول", &table}}, NumberFormat(".")), "");
  const json book = Read(path);
  ASSERT_TRUE(book.is_object());
  const json& sheet = book["sheets"][0];
  EXPECT_FALSE(CellOf(sheet, "J1", "علامت").contains("fill"));
  EXPECT_EQ(CellOf(sheet, "J1", "يادداشت"),
            (json{{"type", "text"}, {"value", "=1+2"}, {"fill", "BFE3FF"}}));
  EXPECT_EQ(CellOf(sheet, "J1", "As (cm2)"),
            (json{{"type", "number"}, {"value", 2.7632}, {"format", "0.000"}, {"fill", "D9D9D9"}}));
  EXPECT_FALSE(CellOf(sheet, "J2", "يادداشت").contains("fill"));
  EXPECT_FALSE(CellOf(sheet, "J2", "As (cm2)").contains("fill"));
}

// A program that took its C locale from the session (as every Qt program does) must not
// write the locale's decimal sign into the sheet: "2٫7632" is no number to a spreadsheet.
TEST_F(WorkbookFiles, NumbersIgnoreTheCLocale) {
  const std::string earlier = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "ps_AF.UTF-8") == nullptr) {
    GTEST_SKIP() << "no ps_AF.UTF-8 locale (scripts/setup makes it)";
  }
  const TableView joists = SmallTable(".");
  const fs::path path = folder_ / "floor.xlsx";
  const std::string why = SaveWorkbook(path.string(), {{"J", &joists}}, NumberFormat("."));
  std::setlocale(LC_NUMERIC, earlier.c_str());
  ASSERT_EQ(why, "");
  const json book = Read(path);
  ASSERT_TRUE(book.is_object());
  EXPECT_EQ(CellOf(book["sheets"][0], "J1", "As (cm2)")["value"], 2.7632);
}

TEST_F(WorkbookFiles, ReplacingKeepsALinkAndThePermissions) {
  const fs::path file = folder_ / "real.xlsx";
  const fs::path link = folder_ / "link.xlsx";
  std::ofstream(file) << "earlier";
  fs::permissions(file, fs::perms(0640));
  fs::create_symlink(file, link);
  const TableView joists = SmallTable(".");
  ASSERT_EQ(SaveWorkbook(link.string(), {{"J", &joists}}, NumberFormat(".")), "");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(Bytes(file).substr(0, 2), "PK");  // a zip archive
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0640));
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.xlsx", "real.xlsx"}));
}

TEST_F(WorkbookFiles, OnlyARegularFileOrANewNameIsSaved) {
  const fs::path pipe = folder_ / "pipe.xlsx";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path sub = folder_ / "folder.xlsx";
  fs::create_directory(sub);
  const TableView joists = SmallTable(".");
  struct Case {
    const char* name;
    fs::path target;
    const char* because;
  };
  const Case cases[] = {
      {"named pipe", pipe, "پرونده معمولي نيست"},
      {"folder", sub, "يک پوشه است"},
      {"folder that is not there", folder_ / "none" / "f.xlsx", "ساخته نمي شود"},
  };
  for (const Case& c : cases) {
    const std::string why = SaveWorkbook(c.target.string(), {{"J", &joists}}, NumberFormat("."));
    EXPECT_NE(why.find(c.because), std::string::npos) << c.name << ": " << why;
  }
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_empty(sub));
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder.xlsx", "pipe.xlsx"}));
}

// zelvar-cli project --xlsx: the sample floor's hand-checked figures as numbers, under either
// separator. J2, 2T12 + 1T8: provided 2 x 1.131 + 0.5012 = 2.7632 cm2, and 0.785 kg per cm2
// and metre makes 2.7632 x 0.785 = 2.169112 kg/m; span 4.2 m, 10 joists; tie K1 of 2.3 cm2.
TEST_F(WorkbookFiles, CliWritesTheSampleFloor) {
  for (const char* separator : {".", "/"}) {
    const fs::path path = folder_ / "f.xlsx";
    const testing::ProcessResult run = testing::RunProcess(
        ZELVAR_CLI_PATH, {"project", ZELVAR_SAMPLE_PROJECT, "--xlsx", path.string(),
                          std::string("--decimal=") + separator});
    ASSERT_EQ(run.status, 0) << separator << run.err;
    const json book = Read(path);
    ASSERT_TRUE(book.is_object()) << separator;
    const json& joists = book["sheets"][0];
    const json& ties = book["sheets"][1];
    EXPECT_TRUE(joists["right_to_left"]);
    EXPECT_EQ(CellOf(joists, "J2", "فولاد تامين شده (cm2)"),
              (json{{"type", "number"}, {"value", 2.7632}, {"format", "0.000"}}))
        << separator;
    EXPECT_EQ(CellOf(joists, "J2", "وزن ميلگرد پايين (kg/m)"),
              (json{{"type", "number"}, {"value", 2.169112}, {"format", "0.000"}}))
        << separator;
    EXPECT_EQ(CellOf(joists, "J2", "دهانه Le (m)"),
              (json{{"type", "number"}, {"value", 4.2}, {"format", "0.0"}}))
        << separator;
    EXPECT_EQ(CellOf(joists, "J2", "تعداد"),
              (json{{"type", "number"}, {"value", 10}, {"format", "0"}}))
        << separator;
    EXPECT_EQ(CellOf(joists, "J2", "علامت"), (json{{"type", "text"}, {"value", "J2"}}));
    EXPECT_EQ(CellOf(ties, "K1", "سطح مقطع آرماتور طولي (cm2)"),
              (json{{"type", "number"}, {"value", 2.3}, {"format", "0.0"}}))
        << separator;
    EXPECT_EQ(CellOf(ties, "K1", "قطر ميلگرد بالا و پايين"),
              (json{{"type", "text"}, {"value", "T14"}}));
    // The third sheet: the bar schedule, J1's main bars first (2 x 18 bars of 600 cm = 216 m),
    // then the steel by diameter, then the floor's totals, the floor 83.7 m2 in its last rows.
    ASSERT_EQ(book["sheets"].size(), 3u);
    const json& quantities = book["sheets"][2];
    EXPECT_EQ(quantities["name"], "مقادير");
    EXPECT_TRUE(quantities["right_to_left"]);
    const json& first = quantities["rows"][1];
    EXPECT_EQ(first[0], (json{{"type", "text"}, {"value", "J1"}}));
    EXPECT_EQ(first[1], (json{{"type", "text"}, {"value", "A1"}}));
    EXPECT_EQ(first[8]["value"], 216) << separator;
    bool area = false;
    for (const json& row : quantities["rows"]) {
      area = area || (row.size() > 2 && row[2]["type"] == "number" && row[2]["value"] == 83.7);
    }
    EXPECT_TRUE(area) << separator;
  }
}

// A named pipe as OUT is refused with status 3 and left a pipe; `timeout` ends a command that
// would wait for a reader, so a regression fails here instead of holding the run.
TEST_F(WorkbookFiles, CliRefusesANamedPipe) {
  const fs::path pipe = folder_ / "out.xlsx";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const testing::ProcessResult run = testing::RunProcess(
      "/usr/bin/timeout", {"10", ZELVAR_CLI_PATH, "project", ZELVAR_SAMPLE_PROJECT, "--xlsx",
                           pipe.string(), "--decimal=."});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("out.xlsx"), std::string::npos) << run.err;
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  EXPECT_EQ(Names(), std::vector<std::string>{"out.xlsx"});
}

// The targets zelvar-cli project refuses before it writes anything: a flag where the name is
// due, an empty name, the project itself, one name for both files. The project beside them
// stays byte for byte and no other file appears.
TEST_F(WorkbookFiles, CliRefusesTargetsThatWouldLoseWork) {
  const fs::path project = folder_ / "mine.zelvar";
  fs::copy_file(ZELVAR_SAMPLE_PROJECT, project);
  const std::string before = Bytes(project);
  const std::string p = project.string(), out = (folder_ / "out").string();
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* because;
  };
  const Case cases[] = {
      {"a flag for the workbook", {"--xlsx", "--fail-on-reject"}, "--xlsx needs a value"},
      {"a flag for the drawing", {"--dxf", "--fail-on-reject"}, "--dxf needs a value"},
      {"an empty workbook name", {"--xlsx="}, "--xlsx needs a file name"},
      {"an empty drawing name", {"--dxf="}, "--dxf needs a file name"},
      {"the drawing over the project", {"--dxf", p}, "is the project file read"},
      {"the workbook over the project",
       {"--xlsx=" + (folder_ / "." / "mine.zelvar").string()},
       "is the project file read"},
      {"one name for both", {"--xlsx", out, "--dxf", out}, "name one file"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"project", p};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const testing::ProcessResult run = testing::RunProcess(ZELVAR_CLI_PATH, args);
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_NE(run.err.find(c.because), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(Bytes(project), before) << c.name;
    EXPECT_EQ(Names(), std::vector<std::string>{"mine.zelvar"}) << c.name;
  }
}

// What is said when a save is refused: only the program's own line (libxlsxwriter's English
// "[ERROR]" lines kept off standard error), the earlier file named untouched only when there
// was one, and a file no one may write refused even for the administrator.
TEST_F(WorkbookFiles, CliTellsARefusedSaveInItsOwnWords) {
  const fs::path read_only = folder_ / "kept.xlsx";
  std::ofstream(read_only) << "earlier";
  fs::permissions(read_only, fs::perms(0444));
  struct Case {
    const char* name;
    fs::path target;
    const char* because;
    bool earlier;
  };
  const Case cases[] = {
      {"a folder that is not there", folder_ / "none" / "f.xlsx", "ساخته نمي شود", false},
      {"a read-only file", read_only, "فقط خواندني", true},
  };
  for (const Case& c : cases) {
    const testing::ProcessResult run = testing::RunProcess(
        ZELVAR_CLI_PATH, {"project", ZELVAR_SAMPLE_PROJECT, "--xlsx", c.target.string()});
    EXPECT_EQ(run.status, 3) << c.name;
    EXPECT_TRUE(run.err.starts_with("zelvar-cli: ")) << c.name << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.because), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.err.find("دست نخورده") != std::string::npos, c.earlier) << c.name;
  }
  EXPECT_EQ(Bytes(read_only), "earlier");
  EXPECT_EQ(Names(), std::vector<std::string>{"kept.xlsx"});
}

}  // namespace
}  // namespace zelvar
