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
#include "scratch_folder.h"
#include "workbook/floor_workbook.h"

namespace zelvar {
namespace {

namespace fs = std::filesystem;

class WorkbookSave : public testing::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    TableCell figure;
    figure.text = "2.763";
    figure.full = "2.7632";
    figure.kind = CellKind::kFigure;
    table_.columns = {{"As (cm2)", "As_cm2"}};
    table_.rows.push_back({{figure}, false, {}});
  }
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
