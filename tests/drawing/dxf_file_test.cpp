#include "drawing/dxf_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace zelvar::drawing {
namespace {

TEST(DxfFileTest, FiguresKeepTheirPointUnderEveryLocale) {
  Drawing d;
  d.lines.push_back({Layer::kBars, {0.5, -2.25}, {4199.999809265137, 0}});
  // Pashto writes "٫" for its decimal point, German ","; the file must say "0.5" all the same.
  for (const char* locale : {"ps_AF.UTF-8", "de_DE.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    if (std::setlocale(LC_NUMERIC, locale) == nullptr) continue;
    const std::string text = DxfText(d);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(text.find("\n0.5\n"), std::string::npos);
    EXPECT_NE(text.find("\n-2.25\n"), std::string::npos);
    EXPECT_NE(text.find("\n4199.999809265137\n"), std::string::npos);
    EXPECT_EQ(text.find("٫"), std::string::npos);
    EXPECT_EQ(text.find("0,5"), std::string::npos);
  }
}

TEST(DxfFileTest, TextsBeyondAsciiAreEscapedAndControlsLeftOut) {
  Drawing d;
  // "سقف" (U+0633 U+0642 U+0641), a line break and an escape typed into a project's name.
  d.texts.push_back(
      {Layer::kTitle, {0, 0}, 10, "\xD8\xB3\xD9\x82\xD9\x81 1\n\x1B[2", Anchor::kLeft});
  const std::string text = DxfText(d);
  EXPECT_NE(text.find("\n\\U+0633\\U+0642\\U+0641 1[2\n"), std::string::npos);
}

TEST(DxfFileTest, HeaderSaysMillimetresAndEveryLayerIsDeclared) {
  const std::string text = DxfText(Drawing{});
  EXPECT_NE(text.find("$INSUNITS\n 70\n4\n"), std::string::npos);
  for (const Layer layer : Layers()) {
    EXPECT_NE(text.find("\n  2\n" + std::string(LayerName(layer)) + "\n"), std::string::npos)
        << LayerName(layer);
  }
  EXPECT_TRUE(text.ends_with("  0\nEOF\n"));
}

}  // namespace
}  // namespace zelvar::drawing
