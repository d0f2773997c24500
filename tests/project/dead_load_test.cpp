// The build-up of the dead load: its sum, its place in the project file and its table.

#include "project/dead_load.h"

#include <gtest/gtest.h>

#include <string>

#include "project/floor_project.h"
#include "project/floor_schedule.h"
#include "project/project_file.h"
#include "project/project_rules.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};

DeadLoadLayer Layer(std::string name, float thickness, float unit_weight) {
  return {std::move(name), true, thickness, unit_weight, 0};
}
DeadLoadLayer Load(std::string name, float load) { return {std::move(name), false, 0, 0, load}; }

// By hand: 5 cm of sand at 2100 kg/m3 is 0.05 x 2100 = 105 kg/m2; 2 cm of tiles at 2300 is
// 46; 3 cm of mortar at 2100 is 63; a block layer given as 120. 105 + 46 + 63 + 120 = 334.
TEST(DeadLoadTest, TheSumIsEachThicknessTimesItsUnitWeightPlusTheLoads) {
  const struct {
    const char* name;
    DeadLoadLayers layers;
    float sum;
  } rows[] = {
      {"none", {}, 0},
      {"sand", {Layer("ماسه", 5, 2100)}, 105},
      {"a floor",
       {Layer("سراميک", 2, 2300), Layer("ملات", 3, 2100), Layer("ماسه", 5, 2100),
        Load("بلوک", 120)},
       334},
      // 0.7 cm of plaster at 1300: 9.1 kg/m2, a Single as the box shows it.
      {"a fraction", {Layer("گچ", 0.7f, 1300)}, 9.1f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DeadLoadSum(row.layers), row.sum);
    EXPECT_EQ(DeadLoadProblem(row.layers, row.sum), "");
  }
  EXPECT_EQ(LayerLoad(Layer("ماسه", 5, 2100)), 105);
}

// The rules of the layers: a sum unlike the DL beside it, a thickness or unit weight not
// above zero, a negative load, a name of two lines.
TEST(DeadLoadTest, LayersThatMayNotStandAreTold) {
  const struct {
    const char* name;
    DeadLoadLayers layers;
    float dl;
    const char* says;
  } rows[] = {
      {"sum unlike DL", {Layer("ماسه", 5, 2100)}, 620, "105"},
      {"no thickness", {Layer("ماسه", 0, 2100)}, 0, "ضخامت"},
      {"no unit weight", {Layer("ماسه", 5, 0)}, 0, "وزن مخصوص"},
      {"negative load", {Load("بلوک", -1)}, -1, "بار"},
      {"two lines", {Layer("ماسه\nدو", 5, 2100)}, 105, "نام لايه"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string problem = DeadLoadProblem(row.layers, row.dl);
    EXPECT_NE(problem.find(row.says), std::string::npos) << problem;
  }
}

Project WithLayers() {
  Project project = NewProject();
  project.dl_layers = {Layer("سراميک", 2, 2300), Layer("ملات", 3, 2100), Layer("ماسه", 5, 2100),
                       Load("بلوک", 120)};
  project.floor[0] = 334;
  JoistType own = project.joists[0];
  own.mark = "J2";
  own.overrides[0] = 105.0f;
  own.dl_layers = {Layer("ماسه", 5, 2100)};
  project.joists.push_back(own);
  return project;
}

// Layers save and open again as they were, the floor's and a type's; an older file without
// them still opens; a file whose DL differs from its layers is refused, saying where.
TEST(DeadLoadTest, TheProjectFileKeepsTheLayersAndRefusesADifferentSum) {
  const Project project = WithLayers();
  const ProjectWriteResult written = WriteProject(project);
  ASSERT_TRUE(written.text) << written.error;
  EXPECT_NE(written.text->find("\"dl_layers\""), std::string::npos);
  EXPECT_NE(written.text->find("\"unit_weight\": 2100"), std::string::npos) << *written.text;
  EXPECT_NE(written.text->find("\"load\": 120"), std::string::npos) << *written.text;
  const ProjectReadResult read = ReadProject(*written.text);
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(*read.project, project);

  // Without layers the file has no "dl_layers" at all, as files written before them.
  const ProjectWriteResult plain = WriteProject(NewProject());
  ASSERT_TRUE(plain.text);
  EXPECT_EQ(plain.text->find("dl_layers"), std::string::npos);
  ASSERT_TRUE(ReadProject(*plain.text).project);

  const auto edited = [&](std::string_view from, std::string_view to) {
    std::string text = *written.text;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return ReadProject(text);
  };
  const struct {
    const char* name;
    const char* from;
    const char* to;
    const char* where;
  } refused[] = {
      {"floor DL unlike its layers", "\"dl\": 334", "\"dl\": 335", "/floor/dl_layers"},
      {"a type's DL unlike its layers", "\"dl\": 105", "\"dl\": 106", "/joists/1/dl_layers"},
      {"both a thickness and a load", "\"load\": 120", "\"load\": 120, \"thickness\": 1",
       "/floor/dl_layers/3"},
      {"an unknown key", "\"load\": 120", "\"load\": 120, \"colour\": 1", "colour"},
      {"a type's layers without its DL", "\"overrides\": {\n        \"dl\": 105\n      }",
       "\"overrides\": {}", "/joists/1/dl_layers"},
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(row.name);
    const ProjectReadResult result = edited(row.from, row.to);
    EXPECT_FALSE(result.project);
    EXPECT_NE(result.error.find(row.where), std::string::npos) << result.error;
  }
  // The writer refuses what the reader would.
  Project unlike = project;
  unlike.floor[0] = 620;
  EXPECT_FALSE(WriteProject(unlike).error.empty());
  EXPECT_FALSE(ProjectProblem(unlike).empty());
}

// Each type's sheet takes its own layers, else the floor's where its DL is the floor's; the
// table gives each layer's load and the sum last.
TEST(DeadLoadTest, EachTypeTakesItsLayersAndTheTableEndsInTheSum) {
  Project project = WithLayers();
  JoistType typed = project.joists[0];
  typed.mark = "J3";
  typed.overrides[0] = 700.0f;
  project.joists.push_back(typed);
  EXPECT_EQ(EffectiveDeadLoadLayers(project, project.joists[0]), project.dl_layers);
  EXPECT_EQ(EffectiveDeadLoadLayers(project, project.joists[1]), project.joists[1].dl_layers);
  EXPECT_TRUE(EffectiveDeadLoadLayers(project, project.joists[2]).empty());

  const TableView view = ViewDeadLoad(project.dl_layers, kPoint);
  ASSERT_EQ(view.rows.size(), 5u);
  EXPECT_EQ(view.rows[2].cells[kLayerNameColumn].text, "ماسه");
  EXPECT_EQ(view.rows[2].cells[kLayerThicknessColumn].text, "5");
  EXPECT_EQ(view.rows[2].cells[kLayerUnitWeightColumn].text, "2100");
  EXPECT_EQ(view.rows[2].cells[kLayerLoadColumn].text, "105");
  EXPECT_EQ(view.rows[3].cells[kLayerThicknessColumn].text, "—");
  EXPECT_EQ(view.rows[4].cells[kLayerLoadColumn].text, "334");
}

}  // namespace
}  // namespace zelvar
