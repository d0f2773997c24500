/*
 * Names blocks, picks out texts in Arabic script and measures model space for a drawing set.
 * OutlineTexts edits the set in place, while the other functions only read it. The extents build
 * on one another: DetailsExtent measures the inserts and the model drawing, SheetsInModel puts the
 * sheets' row above that, and ModelExtent joins the two.
 */
#include "drawing/drawing_set.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace zelvar::drawing {

std::string BlockName(const std::string& mark) {
  std::string name = "JOIST_";
  for (std::size_t i = 0; i < mark.size();) {
    const auto lead = static_cast<unsigned char>(mark[i]);
    if ((lead >= 'A' && lead <= 'Z') || (lead >= '0' && lead <= '9')) {
      name += static_cast<char>(lead);
      ++i;
      continue;
    }
    // The character's code; a byte that starts no character stands for itself.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > mark.size()) length = 1;
    // Keeps the lead byte's payload bits: for D8 AA the mask is 0x1F, so 0x18 shifted by six and
    // joined with 0x2A gives 0x62A.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      code = (code << 6) | (static_cast<unsigned char>(mark[i + k]) & 0x3F);
    }
    i += length;
    char hex[16];
    const auto [end, error] = std::to_chars(hex, hex + sizeof hex, static_cast<unsigned>(code), 16);
    name += '_';
    for (const char* c = hex; c != end; ++c) {
      name += *c >= 'a' && *c <= 'f' ? static_cast<char>(*c - 'a' + 'A') : *c;
    }
    // The closing "_" ends the code, so that "j1" (_6A_1) stays apart from the single character
    // U+06A1 (_6A1_).
    name += '_';
  }
  return name;
}

bool NeedsShaping(const std::string& text) {
  // Stepping by bytes is enough, since continuation bytes (80 to BF) match none of the leads
  // tested.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    // U+0600 to U+08FF are D8 80 to E0 A3 BF in UTF-8; the presentation forms U+FB50 to
    // U+FDFF and U+FE70 to U+FEFF are EF AD 90 to EF BB BF.
    if (lead >= 0xD8 && lead <= 0xDF) return true;
    if (lead == 0xE0 && next >= 0xA0 && next <= 0xA3) return true;
    if (lead == 0xEF && i + 2 < text.size()) {
      const auto third = static_cast<unsigned char>(text[i + 2]);
      // EF AD 90 gives 0x2D << 6 | 0x10 = 0xB50, the first presentation form.
      const unsigned code = ((next & 0x3Fu) << 6) | (third & 0x3Fu);  // U+F000 + code
      if ((code >= 0xB50 && code <= 0xDFF) || (code >= 0xE70 && code <= 0xEFF)) return true;
    }
  }
  return false;
}

namespace {

void OutlineTextsOf(Drawing& drawing, const TextOutliner& outline) {
  std::vector<Text> kept;
  for (Text& text : drawing.texts) {
    if (NeedsShaping(text.text)) {
      std::vector<Shape> shapes = outline(text);
      if (!shapes.empty()) {
        // The string moves into the fill only once outlines exist; with none, the text must still
        // be whole for `kept`. The DXF writer uses it as the group's description.
        drawing.fills.push_back({text.layer, std::move(shapes), std::move(text.text)});
        continue;
      }
    }
    kept.push_back(std::move(text));
  }
  drawing.texts = std::move(kept);
}

}  // namespace

void OutlineTexts(DrawingSet& set, const TextOutliner& outline) {
  OutlineTextsOf(set.model, outline);
  for (Sheet& sheet : set.sheets) {
    OutlineTextsOf(sheet.paper, outline);
    OutlineTextsOf(sheet.views, outline);
  }
}

namespace {

// The extent of the blocks' inserts and the model drawing.
Bounds DetailsExtent(const DrawingSet& set) {
  // Each block's extent once, moved to each of its inserts.
  std::vector<Bounds> blocks;
  for (const Block& block : set.blocks) {
    Drawing whole;
    whole.Append(block.drawing, {0, 0});
    // Attributes are held apart from the block's drawing, so their texts are added to count in its
    // extent.
    for (const BlockAttribute& attribute : block.attributes) whole.texts.push_back(attribute.text);
    blocks.push_back(whole.Extent());
  }
  Drawing corners = set.model;
  for (const Insert& insert : set.inserts) {
    // WriteModelSpace skips the same inserts, so the extent matches what is written.
    if (insert.block >= blocks.size()) continue;
    const Bounds& b = blocks[insert.block];
    corners.AddRectangle(Layer::kTexts, {b.low.x + insert.at.x, b.low.y + insert.at.y},
                         {b.high.x + insert.at.x, b.high.y + insert.at.y});
  }
  return corners.Extent();
}

}  // namespace

Point SheetsInModel(const DrawingSet& set) {
  // ModelExtent calls this function, so measuring with it here would recurse without end.
  double top = DetailsExtent(set).high.y;
  for (const Sheet& sheet : set.sheets) top = std::max(top, sheet.height);
  // A top of 4500 gives exactly 5000, which leaves just the clearance.
  return {0, std::ceil((top + kSheetsClearance) / 1000) * 1000};
}

Bounds ModelExtent(const DrawingSet& set) {
  const Bounds details = DetailsExtent(set);
  if (set.sheets.empty()) return details;
  Drawing corners;
  corners.AddRectangle(Layer::kTexts, details.low, details.high);
  const Point row = SheetsInModel(set);
  double width = 0, height = 0;
  for (const Sheet& sheet : set.sheets) {
    // Widths add up as WriteModelSpace steps along the row: two 420 x 297 sheets from (0, 1000)
    // reach (840, 1297).
    width += sheet.width;
    height = std::max(height, sheet.height);
  }
  corners.AddRectangle(Layer::kTexts, row, {row.x + width, row.y + height});
  return corners.Extent();
}

}  // namespace zelvar::drawing
