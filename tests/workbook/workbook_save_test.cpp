// The checked save of a workbook on every platform: an earlier file replaced whole, or left
// as it was when the workbook could not be made, and never a temporary file left behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/design_view.h"
#include "workbook/floor_workbook.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;

class WorkbookSave : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    folder_ = fs::temp_directory_path() /
              ("zelvar-workbook-save-" + std::to_string(tick) + "-" + info->name());
    fs::create_directories(folder_);
    TableCell figure;
    figure.text = "2.763";
    figure.full = "2.7632";
    figure.kind = CellKind::kFigure;
    table_.columns = {{"As (cm2)", "As_cm2"}};
    table_.rows.push_back({{figure}});
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
  TableView table_;
};

TEST_F(WorkbookSave, ReplacesAnEarlierFileWhole) {
  const fs::path path = folder_ / "floor.xlsx";
  std::ofstream(path, std::ios::binary) << "earlier";
  ASSERT_EQ(SaveWorkbook(path.string(), {{"J", &table_}}, NumberFormat(".")), "");
  const std::string bytes = Bytes(path);
  EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));  // a zip archive
  EXPECT_EQ(Names(), std::vector<std::string>{"floor.xlsx"});
}

TEST_F(WorkbookSave, AFailedSaveLeavesTheEarlierFileAndNoTemporaryFile) {
  const fs::path path = folder_ / "floor.xlsx";
  std::ofstream(path, std::ios::binary) << "earlier";
  // A tab name with a "/" is refused by the workbook half way through.
  const std::string why = SaveWorkbook(path.string(), {{"a/b", &table_}}, NumberFormat("."));
  EXPECT_NE(why.find("ذخيره نشد"), std::string::npos) << why;
  EXPECT_NE(why.find("پرونده پيشين دست نخورده مانده است."), std::string::npos) << why;
  EXPECT_EQ(Bytes(path), "earlier");
  EXPECT_EQ(Names(), std::vector<std::string>{"floor.xlsx"});
}

TEST_F(WorkbookSave, AFolderIsNotReplaced) {
  const fs::path sub = folder_ / "folder.xlsx";
  fs::create_directory(sub);
  const std::string why = SaveWorkbook(sub.string(), {{"J", &table_}}, NumberFormat("."));
  EXPECT_NE(why.find("يک پوشه است"), std::string::npos) << why;
  EXPECT_TRUE(fs::is_directory(sub));
  EXPECT_TRUE(fs::is_empty(sub));
  EXPECT_EQ(Names(), std::vector<std::string>{"folder.xlsx"});
}

}  // namespace
}  // namespace zelvar
