#include "drawing/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drawing/floor_drawing.h"
#include "project/floor_project.h"
#include "project/floor_schedule.h"

namespace zelvar::drawing {
namespace {

// The (code, value) pairs of a DXF text.
std::vector<std::pair<int, std::string>> Pairs(const std::string& text) {
  std::vector<std::pair<int, std::string>> pairs;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t code_end = text.find('\n', at);
    const std::size_t value_end = text.find('\n', code_end + 1);
    if (code_end == std::string::npos || value_end == std::string::npos) break;
    std::string code = text.substr(at, code_end - at);
    code.erase(0, code.find_first_not_of(' '));
    pairs.emplace_back(std::stoi(code), text.substr(code_end + 1, value_end - code_end - 1));
    at = value_end + 1;
  }
  return pairs;
}

DrawingSet SetOf(Drawing model) {
  DrawingSet set;
  set.model = std::move(model);
  return set;
}

TEST(DxfFileTest, FiguresKeepTheirPointUnderEveryLocaleAndLieOnTenthsOfAMillimetre) {
  Drawing d;
  d.lines.push_back({Layer::kBars, {0.5, -2.25}, {4929.9998, 0.04}});
  // Pashto writes "٫" for its decimal point, German ","; the file must say "0.5" all the same.
  for (const char* locale : {"ps_AF.UTF-8", "de_DE.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    if (std::setlocale(LC_NUMERIC, locale) == nullptr) continue;
    const std::string text = DxfText(SetOf(d));
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(text.find("\n 10\n0.5\n"), std::string::npos);
    // -2.25 mm is -22.5 tenths, which rounds away from zero.
    EXPECT_NE(text.find("\n 20\n-2.3\n"), std::string::npos);
    EXPECT_NE(text.find("\n 11\n4930\n 21\n0\n"), std::string::npos);
    EXPECT_EQ(text.find("٫"), std::string::npos);
    EXPECT_EQ(text.find("0,5"), std::string::npos);
  }
}

TEST(DxfFileTest, UserTextIsWrittenSoThatNoReaderTakesItForACode) {
  const struct {
    const char* name;
    std::string typed;
    std::string written;
  } cases[] = {
      {"plain Latin", "J1 + 2T12", "J1 + 2T12"},
      {"Persian", "\xD8\xB3\xD9\x82\xD9\x81", "\\U+0633\\U+0642\\U+0641"},
      {"a typed escape", "\\U+004A1", "\\U+005CU+004A1"},
      {"percent codes", "%%u%%c%%d", "\\U+0025\\U+0025u\\U+0025\\U+0025c\\U+0025\\U+0025d"},
      {"caret notation", "A^J", "A\\U+005EJ"},
      {"control characters", "1\n\x1B[2\t", "1\\U+000A\\U+001B[2\\U+0009"},
      {"a direction override", "\xE2\x80\xAE", "\\U+202E"},
      {"four bytes: U+1F600", "\xF0\x9F\x98\x80", "\\U+D83D\\U+DE00"},
      {"four bytes: U+10FFFF", "\xF4\x8F\xBF\xBF", "\\U+DBFF\\U+DFFF"},
      {"a lone continuation byte", "a\x80z", "a\\U+FFFDz"},
      {"a character cut short", "\xD8", "\\U+FFFD"},
      {"an overlong slash", "\xC0\xAF", "\\U+FFFD\\U+FFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DxfString(c.typed), c.written);
  }
}

// A set with something of every kind: a block with an attribute and a dimension, inserted
// twice, and a sheet with a viewport.
DrawingSet EveryKind() {
  DrawingSet set;
  Block block;
  block.name = "JOIST_J1";
  block.drawing.AddRectangle(Layer::kConcrete, {-50, 0}, {50, 200});
  block.drawing.dimensions.push_back(
      {Layer::kDimensions, {-50, 0}, {50, 0}, Direction::kHorizontal, -40, "10 cm", 12.5});
  block.attributes.push_back({"MARK", {Layer::kTexts, {-50, 250}, 17.5, "J1", Anchor::kLeft}});
  set.blocks.push_back(block);
  set.inserts.push_back({0, {0, 0}});
  set.inserts.push_back({0, {1000, -2000}});
  Sheet sheet;
  sheet.name = "Sheet 1";
  sheet.paper.AddRectangle(Layer::kTitle, {0, 0}, {420, 297});
  sheet.viewports.push_back({{100, 100}, 50, 60, {0, 100}, 5});
  set.sheets.push_back(sheet);
  return set;
}

TEST(DxfFileTest, HandleSeedStandsAboveEveryHandleAndNoHandleIsGivenTwice) {
  const auto pairs = Pairs(DxfText(EveryKind()));
  std::set<unsigned long> handles;
  unsigned long seed = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto& [code, value] = pairs[i];
    if (code == 9 && value == "$HANDSEED") {
      seed = std::stoul(pairs[i + 1].second, nullptr, 16);
      continue;
    }
    if ((code == 5 || code == 105) && (i == 0 || pairs[i - 1].second != "$HANDSEED")) {
      EXPECT_TRUE(handles.insert(std::stoul(value, nullptr, 16)).second) << value;
    }
  }
  ASSERT_FALSE(handles.empty());
  EXPECT_GT(seed, *handles.rbegin());
}

TEST(DxfFileTest, HeaderSaysMillimetresTheCodePageAndTheModelsExtent) {
  const std::string text = DxfText(EveryKind());
  EXPECT_NE(text.find("$INSUNITS\n 70\n4\n"), std::string::npos);
  EXPECT_NE(text.find("$DWGCODEPAGE\n  3\nANSI_1256\n"), std::string::npos);
  // The block at (0, 0) and at (1000, -2000): its dimension line (12.5 mm figures) runs
  // 6.25 mm past the rectangle's sides, -56.25 .. 56.25, its ticks reach 6.25 below the line
  // at -40; its mark, 17.5 mm high from 250, reaches 267.5. Rounded to tenths, away from 0.
  // Above it all, the sheet as it prints: 420 x 297 from (0, 1000), the first whole metre
  // 500 mm above the block's 267.5 and the sheet's own 297; a printer starts there.
  EXPECT_NE(text.find("$EXTMIN\n 10\n-56.3\n 20\n-2046.3\n"), std::string::npos);
  EXPECT_NE(text.find("$EXTMAX\n 10\n1056.3\n 20\n1297\n"), std::string::npos);
  EXPECT_NE(text.find("$PINSBASE\n 10\n0\n 20\n-1000\n"), std::string::npos);
  for (const Layer layer : Layers()) {
    EXPECT_NE(text.find("\n  2\n" + std::string(LayerName(layer)) + "\n"), std::string::npos)
        << LayerName(layer);
  }
  EXPECT_NE(text.find("\n  3\narial.ttf\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("  0\nEOF\n"));
}

TEST(DxfFileTest, AnEmptySetIsACompleteFile) {
  const std::string text = DxfText(DrawingSet{});
  EXPECT_NE(text.find("\n  2\n*Model_Space\n"), std::string::npos);
  EXPECT_NE(text.find("\n  2\n*Paper_Space\n"), std::string::npos);
  EXPECT_EQ(text.find("\nINSERT\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("  0\nEOF\n"));
}

// The largest floor a project holds: 500 types, one of them 100000 joists. Its file has
// well over 0xFFFF handles; each is given once, the seed above them all, and the count is
// written in full.
// The floor's drawing draws every type's joist over its span and the floor's bearing: with
// 15 cm, a 4.2 m type's joist is 420 + 2 x 15 = 450 cm long.
TEST(DxfFileTest, TheFloorsBearingSetsEveryJoistsLength) {
  Project project = NewProject();
  project.detailing.bearing = 15;
  project.joists.front().span = BoxFigure(4.2f);
  project.joists.front().bars = {false, 12, 8};
  const NumberFormat format;
  const DrawingSet set =
      FloorDrawing(project, FloorSchedule(project, format), "1405/10/14", format);
  int found = 0;
  for (const Block& block : set.blocks) {
    for (const Dimension& dimension : block.drawing.dimensions) {
      if (dimension.text != "L = 450 cm") continue;
      ++found;
      EXPECT_NEAR(dimension.Measured(), 4500, 1e-6);
    }
  }
  EXPECT_EQ(found, 1);
}

// The floor of one type, the worked case: 4.2 m with T12 and T8.
DrawingSet WorkedCaseFloor() {
  Project project = NewProject();
  project.joists.front().span = BoxFigure(4.2f);
  project.joists.front().bars = {false, 12, 8};
  const NumberFormat format;
  return FloorDrawing(project, FloorSchedule(project, format), "1405/10/14", format);
}

// A detail sheet as it prints: each view at its viewport's scale where the viewport stands,
// its dimensions saying the lengths of the joist. The worked case's 4.2 m span at 1:25 is
// 168 mm of paper, in a style whose length factor is 25.
TEST(DxfFileTest, EachSheetAlsoStandsInModelSpaceAsItPrints) {
  const DrawingSet set = WorkedCaseFloor();
  ASSERT_EQ(set.sheets.size(), 3u);
  const Sheet& detail = set.sheets.back();
  ASSERT_EQ(detail.viewports.size(), 3u);  // the elevation, the section, the tie
  int spans = 0;
  for (const Dimension& dimension : detail.views.dimensions) {
    if (dimension.text != "Le = 4.2 m") continue;
    ++spans;
    EXPECT_EQ(dimension.scale, 25);
    // 4.2 as a Single is 4.19999981 m.
    EXPECT_NEAR(dimension.Measured(), 168, 1e-5);
    EXPECT_NEAR(dimension.text_height, 2.5, 1e-12);
    // Inside the elevation's viewport.
    const Viewport& elevation = detail.viewports.front();
    EXPECT_LE(std::abs(dimension.from.x - elevation.centre.x), elevation.width / 2);
  }
  EXPECT_EQ(spans, 1);
  // The three sheets in a row above the blocks, which stand below y = 0.
  const Point row = SheetsInModel(set);
  EXPECT_EQ(row.x, 0);
  EXPECT_EQ(row.y, 1000);
  const Bounds model = ModelExtent(set);
  EXPECT_GE(model.high.x, 3 * 420);
  EXPECT_EQ(model.high.y, 1000 + 297);
  const std::string text = DxfText(set);
  EXPECT_NE(text.find("\n  2\nZELVAR_SHEET_1-25\n"), std::string::npos);
  EXPECT_NE(text.find("\n  2\nSHEETS\n"), std::string::npos);
}

// A type's detail sheet names its views in Persian as the printed sheets do, each name over
// the view's scale and under its Latin title; in the file, as codes a CAD reader joins.
TEST(DxfFileTest, DetailSheetsNameTheirViewsInPersian) {
  const DrawingSet set = WorkedCaseFloor();
  ASSERT_FALSE(set.sheets.empty());
  const Sheet& detail = set.sheets.back();
  for (const char* name : {"نما", "مقطع"}) {
    SCOPED_TRACE(name);
    const Text* title = nullptr;
    for (const Text& text : detail.paper.texts) {
      if (text.text == name) title = &text;
    }
    ASSERT_NE(title, nullptr);
    const auto scale =
        std::find_if(detail.paper.texts.begin(), detail.paper.texts.end(), [&](const Text& text) {
          return text.text.starts_with("SCALE 1:") && text.at.x == title->at.x &&
                 text.at.y < title->at.y;
        });
    EXPECT_NE(scale, detail.paper.texts.end());
  }
  const std::string text = DxfText(set);
  EXPECT_NE(text.find("\\U+0646\\U+0645\\U+0627"), std::string::npos);  // نما
}

TEST(DxfFileTest, TheLargestFloorKeepsItsHandlesAndCountsWhole) {
  Project project = NewProject();
  project.joists.clear();
  for (int i = 1; i <= 500; ++i) {
    JoistType type;
    type.mark = "T" + std::to_string(i);
    type.span = BoxFigure(2.5f + static_cast<float>(i % 40) / 10);
    type.count = i == 1 ? kMaxJoistCount : i;
    type.bars = {false, 12, 8};
    project.joists.push_back(type);
  }
  const NumberFormat format;
  const DrawingSet set =
      FloorDrawing(project, FloorSchedule(project, format), "1405/10/14", format);
  ASSERT_EQ(set.blocks.size(), 500u);
  // 34 rows to a sheet's table, above the title block: the types on 15 sheets, the bar
  // schedule's rows on as many as they need, then a sheet for each type.
  const std::size_t bars = QuantitiesOf(project, FloorSchedule(project, format)).bars.size();
  const std::size_t sheets = 15 + (bars + 33) / 34 + 500;
  EXPECT_EQ(set.sheets.size(), sheets);
  const std::string text = DxfText(set);
  const auto pairs = Pairs(text);
  std::set<unsigned long> handles;
  unsigned long seed = 0;
  for (std::size_t i = 1; i < pairs.size(); ++i) {
    const auto& [code, value] = pairs[i];
    if (pairs[i - 1].second == "$HANDSEED") {
      seed = std::stoul(value, nullptr, 16);
    } else if (code == 5 || code == 105) {
      EXPECT_TRUE(handles.insert(std::stoul(value, nullptr, 16)).second) << value;
    }
  }
  EXPECT_GT(*handles.rbegin(), 0xFFFFul);
  EXPECT_GT(seed, *handles.rbegin());
  EXPECT_NE(text.find("\n  1\n100000\n"), std::string::npos);
  const std::string last = std::to_string(sheets) + " OF " + std::to_string(sheets);
  EXPECT_NE(text.find("\n  1\n" + last + "\n"), std::string::npos);
}

}  // namespace
}  // namespace zelvar::drawing
