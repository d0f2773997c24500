// The build-up of the dead load: its sum, its place in the project file and its table.

#include "project/dead_load.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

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
  // The editor's words for the same arithmetic.
  EXPECT_EQ(LayerLoadRule(NumberFormat{}), "ضخامت ÷ 100 × وزن مخصوص");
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
      // Each figure of a layer by its own name, never as the floor's DL.
      {"no thickness", {Layer("ماسه", 0, 2100)}, 0, "ضخامت لايه (cm) بايد بزرگتر از صفر"},
      {"a negative thickness",
       {Layer("ماسه", -5, 2100)},
       -105,
       "ضخامت لايه (cm) بايد بزرگتر از صفر"},
      {"no unit weight", {Layer("ماسه", 5, 0)}, 0, "وزن مخصوص لايه (kg/m3) بايد بزرگتر از صفر"},
      {"negative load", {Load("بلوک", -1)}, -1, "بار لايه (kg/m2) نبايد منفي باشد"},
      {"two lines", {Layer("ماسه\nدو", 5, 2100)}, 105, "نام لايه"},
      {"no name", {Layer("", 5, 2100)}, 105, "لايه 1 بار مرده: نام لايه بار مرده خالي است"},
      {"a name of blanks",
       {Load("بلوک", 20), Load(" \u00A0", 100)},
       120,
       "لايه 2 بار مرده: نام لايه بار مرده خالي است"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string problem = DeadLoadProblem(row.layers, row.dl);
    EXPECT_NE(problem.find(row.says), std::string::npos) << problem;
    EXPECT_EQ(problem.find("بار مرده وارده"), std::string::npos) << problem;
  }
  EXPECT_EQ(DeadLoadProblem({Layer("ماسه", 5, 2100)}, 620),
            "بار مرده DL = 620 kg/m2 با جمع لايه هاي آن (105 kg/m2) برابر نيست.");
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
      {"a negative thickness", "\"thickness\": 2,", "\"thickness\": -2,",
       "/floor/dl_layers/0/thickness"},
      {"a layer without a name", "\"name\": \"ملات\"", "\"name\": \"\"", "/floor/dl_layers"},
      {"a type's layers without its DL", "\"overrides\": {\n        \"dl\": 105\n      }",
       "\"overrides\": {}", "/joists/1/dl_layers"},
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(row.name);
    const ProjectReadResult result = edited(row.from, row.to);
    EXPECT_FALSE(result.project);
    EXPECT_NE(result.error.find(row.where), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find("بار مرده وارده"), std::string::npos) << result.error;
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

// Each edit of a DL keeps the layers that sum to it and lets go the ones that do not, saying
// so; the file then always takes the project. WithLayers: the floor's 334 (by hand, above),
// J2's own 105.
TEST(DeadLoadTest, AnEditOfADeadLoadKeepsOrLetsGoItsLayers) {
  const struct {
    const char* name;
    void (*edit)(Project&, DeadLoadEdit&);
    bool let_go;
    float floor_dl;
    std::optional<float> j2_dl;
    std::size_t floor_layers;
    std::size_t j2_layers;
  } rows[] = {
      {"floor DL typed as its sum",
       [](Project& p, DeadLoadEdit& e) { e = SetFloorDeadLoad(p, 334); }, false, 334, 105.0f, 4, 1},
      {"floor DL typed otherwise",
       [](Project& p, DeadLoadEdit& e) { e = SetFloorDeadLoad(p, 400); }, true, 400, 105.0f, 0, 1},
      {"J2's DL typed as its sum",
       [](Project& p, DeadLoadEdit& e) { e = SetTypeDeadLoad(p.joists[1], 105.0f); }, false, 334,
       105.0f, 4, 1},
      {"J2's DL typed otherwise",
       [](Project& p, DeadLoadEdit& e) { e = SetTypeDeadLoad(p.joists[1], 334.0f); }, true, 334,
       334.0f, 4, 0},
      {"J2's DL cleared",
       [](Project& p, DeadLoadEdit& e) { e = SetTypeDeadLoad(p.joists[1], std::nullopt); }, true,
       334, std::nullopt, 4, 0},
      {"J1's DL typed, J1 without layers of its own",
       [](Project& p, DeadLoadEdit& e) { e = SetTypeDeadLoad(p.joists[0], 500.0f); }, false, 334,
       105.0f, 4, 1},
      {"floor layers emptied: DL stays as typed",
       [](Project& p, DeadLoadEdit&) { SetFloorLayers(p, {}); }, false, 334, 105.0f, 0, 1},
      {"floor layers given: DL their sum",
       [](Project& p, DeadLoadEdit&) { SetFloorLayers(p, {Layer("ماسه", 5, 2100)}); }, false, 105,
       105.0f, 1, 1},
      {"J2's layers emptied: it takes the floor's DL",
       [](Project& p, DeadLoadEdit&) { SetTypeLayers(p.joists[1], {}); }, false, 334, std::nullopt,
       4, 0},
      // 2 cm at 2300: 46 kg/m2.
      {"J2's layers given: its DL their sum",
       [](Project& p, DeadLoadEdit&) { SetTypeLayers(p.joists[1], {Layer("سراميک", 2, 2300)}); },
       false, 334, 46.0f, 4, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Project project = WithLayers();
    DeadLoadEdit edit;
    row.edit(project, edit);
    EXPECT_EQ(edit.layers_let_go, row.let_go);
    EXPECT_EQ(project.floor[0], row.floor_dl);
    EXPECT_EQ(project.joists[1].overrides[0], row.j2_dl);
    EXPECT_EQ(project.dl_layers.size(), row.floor_layers);
    EXPECT_EQ(project.joists[1].dl_layers.size(), row.j2_layers);
    EXPECT_EQ(ProjectProblem(project), "");
  }
  const DeadLoadEdit floor = [] {
    Project project = WithLayers();
    return SetFloorDeadLoad(project, 400);
  }();
  EXPECT_EQ(floor.sum, 334.0f);
  EXPECT_EQ(LayersLetGoMessage("سقف", 400, floor.sum, NumberFormat{"/"}),
            "لايه هاي بار مرده سقف کنار گذاشته شد: DL = 400 kg/m2 با جمع آنها (334 kg/m2) برابر "
            "نيست.");
}

// 500 edits at random over the floor's and the types' layers and DL, spans, and undo (back
// to the project before an edit): after every one the project saves and opens again equal.
TEST(DeadLoadTest, ARandomWalkOfEditsAlwaysSavesAndOpensEqual) {
  std::mt19937 random(27);
  const auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
  const auto figure = [&](float most) {
    return BoxFigure(static_cast<float>(below(static_cast<unsigned>(most * 10)) + 1) / 10);
  };
  const auto layers = [&] {
    DeadLoadLayers made;
    for (unsigned i = below(4); i > 0; --i) {
      if (below(3) == 0) {
        made.push_back(Load("بار " + std::to_string(i), figure(200)));
      } else {
        made.push_back(Layer("لايه " + std::to_string(i), figure(10), figure(2500)));
      }
    }
    return made;
  };
  Project project = WithLayers();
  std::vector<Project> history;
  for (int step = 0; step < 500; ++step) {
    SCOPED_TRACE(step);
    JoistType& type = project.joists[below(static_cast<unsigned>(project.joists.size()))];
    const Project before = project;
    bool undone = false;
    // A DL typed as a figure of its own, or as the sum the layers have, or as the floor's.
    const float typed = below(3) == 0   ? DeadLoadSum(type.dl_layers)
                        : below(2) == 0 ? project.floor[0]
                                        : figure(900);
    switch (below(6)) {
      case 0:
        SetFloorLayers(project, layers());
        break;
      case 1:
        SetFloorDeadLoad(project, below(2) == 0 ? DeadLoadSum(project.dl_layers) : typed);
        break;
      case 2:
        SetTypeLayers(type, layers());
        break;
      case 3:
        SetTypeDeadLoad(type, below(4) == 0 ? std::nullopt : std::optional<float>(typed));
        break;
      case 4:
        type.span = figure(8);
        break;
      case 5:
        if (!history.empty()) {
          project = history.back();
          history.pop_back();
        }
        undone = true;
        break;
    }
    if (!undone && project != before) history.push_back(before);
    ASSERT_EQ(ProjectProblem(project), "");
    const ProjectWriteResult written = WriteProject(project);
    ASSERT_TRUE(written.text) << written.error;
    const ProjectReadResult read = ReadProject(*written.text);
    ASSERT_TRUE(read.project) << read.error;
    ASSERT_EQ(*read.project, project);
  }
}

}  // namespace
}  // namespace zelvar
