#include "drawing/dxf_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "project/user_file.h"

namespace zelvar::drawing {
namespace {

constexpr char kStyle[] = "ZELVAR";
constexpr char kFontFile[] = "arial.ttf";
// The layer of the viewports' frames, which a sheet does not print.
constexpr char kViewportLayer[] = "VIEWPORTS";
// The layer of the sheets as they print in model space (SheetsInModel), frozen in every
// viewport onto the details; each thing on it keeps its own layer's colour.
constexpr char kSheetsLayerName[] = "SHEETS";
// A dimension style's figures stand this high on paper, and its ticks this far out.
constexpr double kDimensionPaperText = 2.5;  // mm

// The handles of the tables and of the dictionaries every file has; the handles of
// everything else are given out from kFirstFreeHandle up.
enum FixedHandle : unsigned {
  kLayerTable = 0x2,
  kLinetypeTable,
  kStyleTable,
  kViewTable,
  kUcsTable,
  kVportTable,
  kAppidTable,
  kDimstyleTable,
  kBlockRecordTable,
  kRootDictionary,
  kGroupDictionary,
  kLayoutDictionary,
  kPlotSettingsDictionary,
  kMlineStyleDictionary,
  kPlotStyleDictionary,
  kPlotStylePlaceholder,
  kMlineStandard,
  kSheetsLayer,
  kFirstFreeHandle = 0x20,
};

// The layers' colours (AutoCAD's index): concrete grey, bars red, the lattice blue,
// dimensions green, texts and the title white (black on paper).
int LayerColour(Layer layer) {
  switch (layer) {
    case Layer::kConcrete:
      return 8;
    case Layer::kBars:
      return 1;
    case Layer::kLattice:
      return 5;
    case Layer::kDimensions:
      return 3;
    case Layer::kTexts:
    case Layer::kTitle:
      return 7;
  }
  return 7;
}

std::string HexText(std::uint32_t value, int least_digits) {
  char figure[16];
  const auto [end, error] = std::to_chars(figure, figure + sizeof figure, value, 16);
  std::string digits(figure, end);
  for (char& c : digits) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  if (static_cast<int>(digits.size()) < least_digits) {
    digits.insert(0, static_cast<std::size_t>(least_digits) - digits.size(), '0');
  }
  return digits;
}

// The code of the UTF-8 character at `text[i]` and its length in bytes; U+FFFD and one byte
// for a byte that starts no character, or a character cut short or written long.
std::pair<char32_t, std::size_t> CharacterAt(const std::string& text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF8   ? 0
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC2 ? 2
                                            : 0;
  if (length == 0 || i + length > text.size()) return {0xFFFD, 1};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
    code = (code << 6) | (next & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return {0xFFFD, 1};
  }
  return {code, length};
}

// The group codes and values of a file, one per line.
class Groups {
 public:
  explicit Groups(std::string& out) : out_(out) {}

  void Str(int code, std::string_view value) {
    Code(code);
    out_ += value;
    out_ += '\n';
  }
  void Int(int code, long long value) {
    Code(code);
    char figure[24];
    const auto [end, error] = std::to_chars(figure, figure + sizeof figure, value);
    out_.append(figure, end);
    out_ += '\n';
  }
  void Hex(int code, unsigned value) { Str(code, HexText(value, 1)); }
  // The shortest text that reads back as the same double, never with an exponent.
  void Real(int code, double value) {
    Code(code);
    char figure[512];
    const auto [end, error] =
        std::to_chars(figure, figure + sizeof figure, std::isfinite(value) ? value + 0.0 : 0.0,
                      std::chars_format::fixed);
    out_.append(figure, error == std::errc{} ? end : figure);
    out_ += '\n';
  }
  // A length or a coordinate, to 0.1 mm: 4929.9998 is written 4930.
  void Length(int code, double value) {
    const double tenths = std::round(value * 10);
    Real(code, std::abs(tenths) < 1e15 ? tenths / 10 : value);
  }
  // A point at `code` (x), code + 10 (y) and code + 20 (z = 0).
  void At(int code, Point p) {
    Length(code, p.x);
    Length(code + 10, p.y);
    Real(code + 20, 0);
  }

 private:
  // A group code right-aligned in three places, as AutoCAD writes it.
  void Code(int code) {
    if (code >= 0 && code < 10) out_ += "  ";
    if (code >= 10 && code < 100) out_ += ' ';
    char figure[16];
    const auto [end, error] = std::to_chars(figure, figure + sizeof figure, code);
    out_.append(figure, end);
    out_ += '\n';
  }

  std::string& out_;
};

// Where entities are written: the text they go into, the block record that owns them, and
// whether they stand on paper.
struct Space {
  std::string* out;
  unsigned owner;
  bool paper;
  bool grouped = false;  // a text's outlines go into a group of their own (not in a block)
  bool printed = false;  // a sheet as it prints in model space: on the layer SHEETS
};

// A dimension's style is the one of its scale: a figure 2.5 mm high on paper.
int DimensionScale(const Dimension& dimension) {
  const double scale = std::round(dimension.text_height / kDimensionPaperText);
  return scale >= 1 && scale < 1e9 ? static_cast<int>(scale) : 1;
}

// A dimension of a view drawn at 1:n on a sheet as it prints says n times what it measures.
int LengthFactor(const Dimension& dimension) {
  const double factor = std::round(dimension.scale);
  return factor >= 1 && factor < 1e9 ? static_cast<int>(factor) : 1;
}

struct StyleKey {
  int scale = 1;          // DIMSCALE: the figures 2.5 mm on paper at 1:scale
  int length_factor = 1;  // DIMLFAC
  auto operator<=>(const StyleKey&) const = default;
};

StyleKey DimensionStyle(const Dimension& dimension) {
  return {DimensionScale(dimension), LengthFactor(dimension)};
}

// "ZELVAR_1-25" for the details at 1:1 seen at 1:25; "ZELVAR_SHEET_1-25" for a view drawn at
// 1:25 on a sheet as it prints.
std::string DimensionStyleName(StyleKey key) {
  if (key.length_factor == 1) return "ZELVAR_1-" + std::to_string(key.scale);
  return "ZELVAR_SHEET_1-" + std::to_string(key.length_factor);
}

class DxfWriter {
 public:
  explicit DxfWriter(const DrawingSet& set) : set_(set) {}

  std::string Text() {
    PlanRecords();
    CollectDimensionStyles();
    WriteUserBlocks();
    WriteModelSpace();
    WriteSheets();

    std::string file;
    Groups g(file);
    WriteHeader(g);
    g.Str(0, "SECTION");
    g.Str(2, "CLASSES");
    // The objects of the file that are not of AutoCAD 2000's built-in kinds.
    for (const auto& [name, class_name] :
         {std::pair{"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault"},
          {"ACDBPLACEHOLDER", "AcDbPlaceHolder"},
          {"LAYOUT", "AcDbLayout"}}) {
      g.Str(0, "CLASS");
      g.Str(1, name);
      g.Str(2, class_name);
      g.Str(3, "ObjectDBX Classes");
      g.Int(90, 0);
      g.Int(280, 0);
      g.Int(281, 0);
    }
    g.Str(0, "ENDSEC");
    WriteTables(g);
    g.Str(0, "SECTION");
    g.Str(2, "BLOCKS");
    WriteEmptyBlock(g, records_[kModelRecord]);
    WriteEmptyBlock(g, records_[kFirstPaperRecord]);
    file += blocks_;
    file += dimension_blocks_;
    g.Str(0, "ENDSEC");
    g.Str(0, "SECTION");
    g.Str(2, "ENTITIES");
    file += entities_;
    g.Str(0, "ENDSEC");
    WriteObjects(g);
    g.Str(0, "EOF");
    // The header's handle seed, known only now, in the place kept for it.
    const std::size_t seed = file.find(kSeedPlaceholder);
    file.replace(seed, std::string_view(kSeedPlaceholder).size(), HexText(next_handle_, 1));
    return file;
  }

 private:
  static constexpr char kSeedPlaceholder[] = "HANDSEED-PLACEHOLDER";
  static constexpr std::size_t kModelRecord = 0;
  static constexpr std::size_t kFirstPaperRecord = 1;

  struct Record {
    std::string name;
    unsigned handle = 0;
    unsigned layout = 0;  // the layout a space's record belongs to; 0 for a block
  };
  struct Group {
    std::string name;
    std::string description;  // the text, as a DXF string
    unsigned handle = 0;
    std::vector<unsigned> members;  // the HATCH of each letter
  };
  struct Layout {
    std::string name;
    unsigned handle = 0;
    std::size_t record = 0;
    Bounds extent;
    double width = 420, height = 297;
  };

  unsigned NewHandle() { return next_handle_++; }

  // The model space, each sheet's paper space and each block, with their handles.
  void PlanRecords() {
    records_.push_back({"*Model_Space", NewHandle(), NewHandle()});
    layouts_.push_back({"Model", records_.back().layout, 0, ModelExtent(set_), 420, 297});
    const std::size_t sheets = std::max<std::size_t>(set_.sheets.size(), 1);
    for (std::size_t i = 0; i < sheets; ++i) {
      const std::string name =
          i == 0 ? std::string("*Paper_Space") : "*Paper_Space" + std::to_string(i - 1);
      records_.push_back({name, NewHandle(), NewHandle()});
      Layout layout{"Layout1", records_.back().layout, records_.size() - 1, {}, 420, 297};
      if (i < set_.sheets.size()) {
        const Sheet& sheet = set_.sheets[i];
        layout.name = sheet.name;
        layout.width = sheet.width;
        layout.height = sheet.height;
        layout.extent = sheet.paper.Extent();
      }
      layouts_.push_back(layout);
    }
    for (const Block& block : set_.blocks) {
      block_records_.push_back(records_.size());
      records_.push_back({block.name, NewHandle(), 0});
    }
  }

  void CollectDimensionStyles() {
    const auto take = [&](const Drawing& d) {
      for (const Dimension& dimension : d.dimensions) styles_[DimensionStyle(dimension)] = 0;
    };
    for (const Block& block : set_.blocks) take(block.drawing);
    take(set_.model);
    for (const Sheet& sheet : set_.sheets) {
      take(sheet.paper);
      take(sheet.views);
    }
    if (styles_.empty()) styles_[StyleKey{}] = 0;
    for (auto& [scale, handle] : styles_) handle = NewHandle();
  }

  void WriteUserBlocks() {
    Groups g(blocks_);
    for (std::size_t b = 0; b < set_.blocks.size(); ++b) {
      const Block& block = set_.blocks[b];
      // A copy: the block's own dimensions add records while it is written.
      const Record record = records_[block_records_[b]];
      const Space space{&blocks_, record.handle, false};
      BlockBegin(g, record, block.attributes.empty() ? 0 : 2);
      WriteDrawing(space, block.drawing);
      for (const BlockAttribute& attribute : block.attributes) {
        Entity(g, space, "ATTDEF", attribute.text.layer);
        TextBody(g, attribute.text);
        g.Str(100, "AcDbAttributeDefinition");
        g.Str(3, attribute.tag);
        g.Str(2, attribute.tag);
        g.Int(70, 0);
      }
      BlockEnd(g, record);
    }
  }

  void WriteModelSpace() {
    Groups g(entities_);
    const Space space{&entities_, records_[kModelRecord].handle, false, true};
    for (const Insert& insert : set_.inserts) {
      if (insert.block >= set_.blocks.size()) continue;
      const Block& block = set_.blocks[insert.block];
      const unsigned handle = Entity(g, space, "INSERT", Layer::kTexts);
      g.Str(100, "AcDbBlockReference");
      if (!block.attributes.empty()) g.Int(66, 1);
      g.Str(2, block.name);
      g.At(10, insert.at);
      if (block.attributes.empty()) continue;
      const Space attributes{&entities_, handle, false};
      for (const BlockAttribute& attribute : block.attributes) {
        Entity(g, attributes, "ATTRIB", attribute.text.layer);
        drawing::Text placed = attribute.text;
        placed.at = {placed.at.x + insert.at.x, placed.at.y + insert.at.y};
        TextBody(g, placed);
        g.Str(100, "AcDbAttribute");
        g.Str(2, attribute.tag);
        g.Int(70, 0);
      }
      Entity(g, attributes, "SEQEND", Layer::kTexts);
    }
    WriteDrawing(space, set_.model);
    // Each sheet as it prints, for the readers without paper space, in a row from the left.
    const Space printed{&entities_, records_[kModelRecord].handle, false, false, true};
    Point at = SheetsInModel(set_);
    for (const Sheet& sheet : set_.sheets) {
      Drawing print;
      print.Append(sheet.paper, at);
      print.Append(sheet.views, at);
      WriteDrawing(printed, print);
      at.x += sheet.width;
    }
  }

  void WriteSheets() {
    for (std::size_t i = 0; i < set_.sheets.size(); ++i) {
      const Sheet& sheet = set_.sheets[i];
      // A copy: dimensions on the sheet would add records while it is written.
      const Record record = records_[kFirstPaperRecord + i];
      std::string& out = i == 0 ? entities_ : blocks_;
      Groups g(out);
      if (i > 0) BlockBegin(g, record, 0);
      const Space space{&out, record.handle, true, true};
      // The sheet's own viewport first, as every layout's, then those onto the details.
      WriteViewport(g, space,
                    {{sheet.width / 2, sheet.height / 2},
                     sheet.width,
                     sheet.height,
                     {sheet.width / 2, sheet.height / 2},
                     1},
                    1);
      for (std::size_t v = 0; v < sheet.viewports.size(); ++v) {
        WriteViewport(g, space, sheet.viewports[v], static_cast<int>(v) + 2);
      }
      WriteDrawing(space, sheet.paper);
      if (i > 0) BlockEnd(g, record);
    }
  }

  void WriteViewport(Groups& g, const Space& space, const Viewport& viewport, int id) {
    Entity(g, space, "VIEWPORT", kViewportLayer);
    g.Str(100, "AcDbViewport");
    g.At(10, viewport.centre);
    g.Length(40, viewport.width);
    g.Length(41, viewport.height);
    g.Int(68, id);
    g.Int(69, id);
    g.Length(12, viewport.looks_at.x);
    g.Length(22, viewport.looks_at.y);
    g.Real(13, 0);
    g.Real(23, 0);
    g.Real(14, 10);
    g.Real(24, 10);
    g.Real(15, 10);
    g.Real(25, 10);
    g.Real(16, 0);
    g.Real(26, 0);
    g.Real(36, 1);
    g.Real(17, 0);
    g.Real(27, 0);
    g.Real(37, 0);
    g.Real(42, 50);
    g.Real(43, 0);
    g.Real(44, 0);
    g.Length(45, viewport.height * viewport.scale);
    g.Real(50, 0);
    g.Real(51, 0);
    g.Int(72, 100);
    // The sheets as they print never show through a viewport onto the details.
    if (id >= 2) g.Hex(331, kSheetsLayer);
    g.Int(90, 0);
    g.Str(1, "");
    g.Int(281, 0);
    g.Int(71, 0);
    g.Int(74, 0);
    g.Real(110, 0);
    g.Real(120, 0);
    g.Real(130, 0);
    g.Real(111, 1);
    g.Real(121, 0);
    g.Real(131, 0);
    g.Real(112, 0);
    g.Real(122, 1);
    g.Real(132, 0);
    g.Int(79, 0);
    g.Real(146, 0);
  }

  void BlockBegin(Groups& g, const Record& record, int flags) {
    g.Str(0, "BLOCK");
    g.Hex(5, NewHandle());
    g.Hex(330, record.handle);
    g.Str(100, "AcDbEntity");
    g.Str(8, "0");
    g.Str(100, "AcDbBlockBegin");
    g.Str(2, record.name);
    g.Int(70, flags);
    g.At(10, {0, 0});
    g.Str(3, record.name);
    g.Str(1, "");
  }
  void BlockEnd(Groups& g, const Record& record) {
    g.Str(0, "ENDBLK");
    g.Hex(5, NewHandle());
    g.Hex(330, record.handle);
    g.Str(100, "AcDbEntity");
    g.Str(8, "0");
    g.Str(100, "AcDbBlockEnd");
  }
  void WriteEmptyBlock(Groups& g, const Record& record) {
    BlockBegin(g, record, 0);
    BlockEnd(g, record);
  }

  // An entity's common groups; its handle.
  unsigned Entity(Groups& g, const Space& space, std::string_view type, std::string_view layer,
                  unsigned group = 0) {
    const unsigned handle = NewHandle();
    g.Str(0, type);
    g.Hex(5, handle);
    if (group != 0) {
      g.Str(102, "{ACAD_REACTORS");
      g.Hex(330, group);
      g.Str(102, "}");
    }
    g.Hex(330, space.owner);
    g.Str(100, "AcDbEntity");
    if (space.paper) g.Int(67, 1);
    g.Str(8, layer);
    return handle;
  }
  unsigned Entity(Groups& g, const Space& space, std::string_view type, Layer layer,
                  unsigned group = 0) {
    if (!space.printed) return Entity(g, space, type, LayerName(layer), group);
    const unsigned handle = Entity(g, space, type, kSheetsLayerName, group);
    g.Int(62, LayerColour(layer));
    return handle;
  }

  // A text's outlines: a solid HATCH for each letter, odd parity, so that the holes of the
  // letters stay open; outside a block, the letters in a group named TEXT_OUTLINE_n whose
  // description is the text, so a drafter finds them by the group's name or its text.
  void WriteFill(const Space& space, const Fill& fill) {
    Groups g(*space.out);
    Group group;
    if (space.grouped) {
      group = {"TEXT_OUTLINE_" + std::to_string(groups_.size() + 1),
               DxfString(fill.text),
               NewHandle(),
               {}};
    }
    for (const Shape& shape : fill.shapes) {
      const unsigned handle = Entity(g, space, "HATCH", fill.layer, group.handle);
      if (group.handle != 0) group.members.push_back(handle);
      g.Str(100, "AcDbHatch");
      g.At(10, {0, 0});
      g.Real(210, 0);
      g.Real(220, 0);
      g.Real(230, 1);
      g.Str(2, "SOLID");
      g.Int(70, 1);
      g.Int(71, 0);
      g.Int(91, static_cast<long long>(shape.size()));
      for (const Ring& ring : shape) {
        g.Int(92, 2);  // a polyline
        g.Int(72, 0);
        g.Int(73, 1);
        g.Int(93, static_cast<long long>(ring.size()));
        for (const Point& p : ring) {
          g.Length(10, p.x);
          g.Length(20, p.y);
        }
        g.Int(97, 0);
      }
      g.Int(75, 0);
      g.Int(76, 1);
      g.Int(98, 0);
    }
    if (group.handle != 0) groups_.push_back(std::move(group));
  }

  static void TextBody(Groups& g, const drawing::Text& text) {
    g.Str(100, "AcDbText");
    g.At(10, text.at);
    g.Length(40, text.height);
    g.Str(1, DxfString(text.text));
    g.Str(7, kStyle);
    const int justify = text.anchor == Anchor::kLeft ? 0 : text.anchor == Anchor::kCentre ? 1 : 2;
    if (justify != 0) {
      g.Int(72, justify);
      g.At(11, text.at);
    }
  }

  void WriteText(const Space& space, const drawing::Text& text) {
    Groups g(*space.out);
    Entity(g, space, "TEXT", text.layer);
    TextBody(g, text);
    g.Str(100, "AcDbText");
  }

  void WriteLine(const Space& space, const Line& line) {
    Groups g(*space.out);
    Entity(g, space, "LINE", line.layer);
    g.Str(100, "AcDbLine");
    g.At(10, line.from);
    g.At(11, line.to);
  }

  // A dimension: its lines and figure in a block of its own, and the entity that names it.
  void WriteDimension(const Space& space, const Dimension& dimension) {
    const Record record{"*D" + std::to_string(++dimension_blocks_count_), NewHandle(), 0};
    records_.push_back(record);
    {
      Groups b(dimension_blocks_);
      BlockBegin(b, record, 1);
      const Space inside{&dimension_blocks_, record.handle, false, false, space.printed};
      for (const Line& line : DimensionLines(dimension)) WriteLine(inside, line);
      WriteText(inside, DimensionText(dimension));
      BlockEnd(b, record);
    }
    Groups g(*space.out);
    Entity(g, space, "DIMENSION", dimension.layer);
    const bool aligned = dimension.direction == Direction::kAligned;
    const bool across = dimension.direction == Direction::kHorizontal;
    // The dimension line's point square to the second point measured.
    Point on_line = across ? Point{dimension.to.x, dimension.line_at}
                           : Point{dimension.line_at, dimension.to.y};
    if (aligned) {
      const double length = dimension.Measured();
      const double ux = length > 0 ? (dimension.to.x - dimension.from.x) / length : 1;
      const double uy = length > 0 ? (dimension.to.y - dimension.from.y) / length : 0;
      on_line = {dimension.to.x - uy * dimension.line_at, dimension.to.y + ux * dimension.line_at};
    }
    g.Str(100, "AcDbDimension");
    g.Str(2, record.name);
    g.At(10, on_line);
    g.At(11, DimensionText(dimension).at);
    // Rotated (linear) or aligned, its block its own, its figure placed by us.
    g.Int(70, (aligned ? 1 : 0) + 32 + 128);
    g.Int(71, 5);
    g.Str(1, DxfString(dimension.text));
    g.Real(42, dimension.Measured() * LengthFactor(dimension));
    g.Str(3, DimensionStyleName(DimensionStyle(dimension)));
    g.Str(100, "AcDbAlignedDimension");
    g.At(13, dimension.from);
    g.At(14, dimension.to);
    if (aligned) {
      // The angle the line measures along, as readers that measure along group 50 take it.
      g.Real(50, std::atan2(dimension.to.y - dimension.from.y, dimension.to.x - dimension.from.x) *
                     180 / std::numbers::pi);
      return;
    }
    g.Real(50, across ? 0 : 90);
    g.Str(100, "AcDbRotatedDimension");
  }

  void WriteDrawing(const Space& space, const Drawing& d) {
    Groups g(*space.out);
    for (const Line& line : d.lines) WriteLine(space, line);
    for (const Polyline& polyline : d.polylines) {
      Entity(g, space, "LWPOLYLINE", polyline.layer);
      g.Str(100, "AcDbPolyline");
      g.Int(90, static_cast<long long>(polyline.points.size()));
      g.Int(70, polyline.closed ? 1 : 0);
      g.Real(43, 0);
      for (const Point& p : polyline.points) {
        g.Length(10, p.x);
        g.Length(20, p.y);
      }
    }
    for (const Arc& arc : d.arcs) {
      Entity(g, space, "ARC", arc.layer);
      g.Str(100, "AcDbCircle");
      g.At(10, arc.centre);
      g.Length(40, arc.radius);
      g.Str(100, "AcDbArc");
      g.Real(50, arc.from_degrees);
      g.Real(51, arc.to_degrees);
    }
    for (const Circle& circle : d.circles) {
      Entity(g, space, "CIRCLE", circle.layer);
      g.Str(100, "AcDbCircle");
      g.At(10, circle.centre);
      g.Length(40, circle.radius);
    }
    for (const drawing::Text& text : d.texts) WriteText(space, text);
    for (const Dimension& dimension : d.dimensions) WriteDimension(space, dimension);
    for (const Fill& fill : d.fills) WriteFill(space, fill);
  }

  void WriteHeader(Groups& g) {
    const Bounds model = layouts_[0].extent;
    const Bounds paper = layouts_[1].extent;
    g.Str(0, "SECTION");
    g.Str(2, "HEADER");
    g.Str(9, "$ACADVER");
    g.Str(1, "AC1015");
    g.Str(9, "$DWGCODEPAGE");
    g.Str(3, "ANSI_1256");
    g.Str(9, "$INSBASE");
    g.At(10, {0, 0});
    g.Str(9, "$EXTMIN");
    g.At(10, model.low);
    g.Str(9, "$EXTMAX");
    g.At(10, model.high);
    g.Str(9, "$LIMMIN");
    g.Length(10, model.low.x);
    g.Length(20, model.low.y);
    g.Str(9, "$LIMMAX");
    g.Length(10, model.high.x);
    g.Length(20, model.high.y);
    g.Str(9, "$TEXTSTYLE");
    g.Str(7, kStyle);
    g.Str(9, "$CLAYER");
    g.Str(8, "0");
    g.Str(9, "$DIMSTYLE");
    g.Str(2, DimensionStyleName(styles_.begin()->first));
    g.Str(9, "$LUNITS");
    g.Int(70, 2);
    g.Str(9, "$LUPREC");
    g.Int(70, 1);
    g.Str(9, "$HANDSEED");
    g.Str(5, kSeedPlaceholder);
    g.Str(9, "$TILEMODE");
    g.Int(70, 1);
    g.Str(9, "$PEXTMIN");
    g.At(10, paper.low);
    g.Str(9, "$PEXTMAX");
    g.At(10, paper.high);
    if (!set_.sheets.empty()) {
      // Where a reader without paper space starts its first page: the sheets' row.
      const Point row = SheetsInModel(set_);
      g.Str(9, "$PINSBASE");
      g.At(10, {-row.x, -row.y});
    }
    g.Str(9, "$PLIMMIN");
    g.Length(10, 0);
    g.Length(20, 0);
    g.Str(9, "$PLIMMAX");
    g.Length(10, layouts_[1].width);
    g.Length(20, layouts_[1].height);
    g.Str(9, "$MEASUREMENT");
    g.Int(70, 1);
    g.Str(9, "$INSUNITS");
    g.Int(70, 4);  // millimetres
    g.Str(0, "ENDSEC");
  }

  static void TableBegin(Groups& g, std::string_view name, unsigned handle, std::size_t count) {
    g.Str(0, "TABLE");
    g.Str(2, name);
    g.Hex(5, handle);
    g.Hex(330, 0);
    g.Str(100, "AcDbSymbolTable");
    g.Int(70, static_cast<long long>(count));
  }
  // A table record's common groups.
  void TableRecord(Groups& g, std::string_view type, unsigned table, std::string_view subclass,
                   int handle_code = 5, unsigned handle = 0) {
    g.Str(0, type);
    g.Hex(handle_code, handle != 0 ? handle : NewHandle());
    g.Hex(330, table);
    g.Str(100, "AcDbSymbolTableRecord");
    g.Str(100, subclass);
  }

  void WriteTables(Groups& g) {
    g.Str(0, "SECTION");
    g.Str(2, "TABLES");

    TableBegin(g, "VPORT", kVportTable, 1);
    TableRecord(g, "VPORT", kVportTable, "AcDbViewportTableRecord");
    const Bounds model = layouts_[0].extent;
    g.Str(2, "*Active");
    g.Int(70, 0);
    g.At(10, {0, 0});
    g.Real(11, 1);
    g.Real(21, 1);
    g.Length(12, (model.low.x + model.high.x) / 2);
    g.Length(22, (model.low.y + model.high.y) / 2);
    g.Real(40, std::max({model.Height(), model.Width() / 1.5, 100.0}) * 1.1);
    g.Real(41, 1.5);
    g.Str(0, "ENDTAB");

    TableBegin(g, "LTYPE", kLinetypeTable, 3);
    for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
      TableRecord(g, "LTYPE", kLinetypeTable, "AcDbLinetypeTableRecord");
      g.Str(2, name);
      g.Int(70, 0);
      g.Str(3, std::string_view(name) == "Continuous" ? "Solid line" : "");
      g.Int(72, 65);
      g.Int(73, 0);
      g.Real(40, 0);
    }
    g.Str(0, "ENDTAB");

    TableBegin(g, "LAYER", kLayerTable, Layers().size() + 3);
    const auto layer = [&](std::string_view name, int colour, bool plotted, unsigned handle = 0) {
      TableRecord(g, "LAYER", kLayerTable, "AcDbLayerTableRecord", 5, handle);
      g.Str(2, name);
      g.Int(70, 0);
      g.Int(62, colour);
      g.Str(6, "Continuous");
      if (!plotted) g.Int(290, 0);
      g.Int(370, -3);
      g.Hex(390, kPlotStylePlaceholder);
    };
    layer("0", 7, true);
    for (const Layer l : Layers()) layer(LayerName(l), LayerColour(l), true);
    layer(kViewportLayer, 9, false);
    layer(kSheetsLayerName, 7, true, kSheetsLayer);
    g.Str(0, "ENDTAB");

    TableBegin(g, "STYLE", kStyleTable, 2);
    for (const auto& [name, font] : {std::pair{"Standard", "txt"}, {kStyle, kFontFile}}) {
      const unsigned handle = next_handle_;
      TableRecord(g, "STYLE", kStyleTable, "AcDbTextStyleTableRecord");
      if (std::string_view(name) == kStyle) style_handle_ = handle;
      g.Str(2, name);
      g.Int(70, 0);
      g.Real(40, 0);
      g.Real(41, 1);
      g.Real(50, 0);
      g.Int(71, 0);
      g.Real(42, 2.5);
      g.Str(3, font);
      g.Str(4, "");
    }
    g.Str(0, "ENDTAB");

    TableBegin(g, "VIEW", kViewTable, 0);
    g.Str(0, "ENDTAB");
    TableBegin(g, "UCS", kUcsTable, 0);
    g.Str(0, "ENDTAB");
    TableBegin(g, "APPID", kAppidTable, 1);
    TableRecord(g, "APPID", kAppidTable, "AcDbRegAppTableRecord");
    g.Str(2, "ACAD");
    g.Int(70, 0);
    g.Str(0, "ENDTAB");

    TableBegin(g, "DIMSTYLE", kDimstyleTable, styles_.size());
    g.Str(100, "AcDbDimStyleTable");
    for (const auto& [key, handle] : styles_) WriteDimensionStyle(g, key, handle);
    g.Str(0, "ENDTAB");

    TableBegin(g, "BLOCK_RECORD", kBlockRecordTable, records_.size());
    for (const Record& record : records_) {
      g.Str(0, "BLOCK_RECORD");
      g.Hex(5, record.handle);
      g.Hex(330, kBlockRecordTable);
      g.Str(100, "AcDbSymbolTableRecord");
      g.Str(100, "AcDbBlockTableRecord");
      g.Str(2, record.name);
      g.Hex(340, record.layout);
    }
    g.Str(0, "ENDTAB");
    g.Str(0, "ENDSEC");
  }

  // The style of the dimensions drawn at 1:scale: figures 2.5 mm high over the line, oblique
  // ticks, extension lines 1.25 mm past the line and 0.625 mm clear of the object, lengths in
  // whole millimetres with ".", all on paper.
  void WriteDimensionStyle(Groups& g, StyleKey key, unsigned handle) {
    g.Str(0, "DIMSTYLE");
    g.Hex(105, handle);
    g.Hex(330, kDimstyleTable);
    g.Str(100, "AcDbSymbolTableRecord");
    g.Str(100, "AcDbDimStyleTableRecord");
    g.Str(2, DimensionStyleName(key));
    g.Int(70, 0);
    g.Real(40, key.scale);                 // DIMSCALE
    g.Real(41, kDimensionPaperText);       // DIMASZ
    g.Real(42, 0.625);                     // DIMEXO
    g.Real(43, 3.75);                      // DIMDLI
    g.Real(44, 1.25);                      // DIMEXE
    g.Real(140, kDimensionPaperText);      // DIMTXT
    g.Real(141, 0);                        // DIMCEN
    g.Real(142, kDimensionPaperText / 2);  // DIMTSZ: ticks, not arrows
    g.Real(144, key.length_factor);        // DIMLFAC
    g.Real(147, 0.625);                    // DIMGAP
    g.Int(73, 0);                          // DIMTIH: figures along the line
    g.Int(74, 0);                          // DIMTOH
    g.Int(77, 1);                          // DIMTAD: over the line
    g.Int(271, 0);                         // DIMDEC
    g.Int(277, 2);                         // DIMLUNIT: decimal
    g.Int(278, '.');                       // DIMDSEP
    g.Hex(340, style_handle_);             // DIMTXSTY
  }

  void WriteObjects(Groups& g) {
    g.Str(0, "SECTION");
    g.Str(2, "OBJECTS");
    const auto dictionary = [&](unsigned handle, unsigned owner,
                                const std::vector<std::pair<std::string, unsigned>>& entries) {
      g.Str(0, "DICTIONARY");
      g.Hex(5, handle);
      g.Hex(330, owner);
      g.Str(100, "AcDbDictionary");
      g.Int(281, 1);
      for (const auto& [name, entry] : entries) {
        g.Str(3, name);
        g.Hex(350, entry);
      }
    };
    dictionary(kRootDictionary, 0,
               {{"ACAD_GROUP", kGroupDictionary},
                {"ACAD_LAYOUT", kLayoutDictionary},
                {"ACAD_MLINESTYLE", kMlineStyleDictionary},
                {"ACAD_PLOTSETTINGS", kPlotSettingsDictionary},
                {"ACAD_PLOTSTYLENAME", kPlotStyleDictionary}});
    std::vector<std::pair<std::string, unsigned>> groups;
    for (const Group& group : groups_) groups.emplace_back(group.name, group.handle);
    dictionary(kGroupDictionary, kRootDictionary, groups);
    for (const Group& group : groups_) {
      g.Str(0, "GROUP");
      g.Hex(5, group.handle);
      g.Str(102, "{ACAD_REACTORS");
      g.Hex(330, kGroupDictionary);
      g.Str(102, "}");
      g.Hex(330, kGroupDictionary);
      g.Str(100, "AcDbGroup");
      g.Str(300, group.description);
      g.Int(70, 0);
      g.Int(71, 1);
      for (const unsigned member : group.members) g.Hex(340, member);
    }
    std::vector<std::pair<std::string, unsigned>> layouts;
    for (const Layout& layout : layouts_) layouts.emplace_back(layout.name, layout.handle);
    dictionary(kLayoutDictionary, kRootDictionary, layouts);
    dictionary(kMlineStyleDictionary, kRootDictionary, {{"Standard", kMlineStandard}});
    dictionary(kPlotSettingsDictionary, kRootDictionary, {});
    g.Str(0, "ACDBDICTIONARYWDFLT");
    g.Hex(5, kPlotStyleDictionary);
    g.Hex(330, kRootDictionary);
    g.Str(100, "AcDbDictionary");
    g.Int(281, 1);
    g.Str(3, "Normal");
    g.Hex(350, kPlotStylePlaceholder);
    g.Str(100, "AcDbDictionaryWithDefault");
    g.Hex(340, kPlotStylePlaceholder);
    g.Str(0, "ACDBPLACEHOLDER");
    g.Hex(5, kPlotStylePlaceholder);
    g.Hex(330, kPlotStyleDictionary);

    g.Str(0, "MLINESTYLE");
    g.Hex(5, kMlineStandard);
    g.Hex(330, kMlineStyleDictionary);
    g.Str(100, "AcDbMlineStyle");
    g.Str(2, "Standard");
    g.Int(70, 0);
    g.Str(3, "");
    g.Int(62, 256);
    g.Real(51, 90);
    g.Real(52, 90);
    g.Int(71, 2);
    for (const double offset : {0.5, -0.5}) {
      g.Real(49, offset);
      g.Int(62, 256);
      g.Str(6, "BYLAYER");
    }

    for (std::size_t i = 0; i < layouts_.size(); ++i) WriteLayout(g, layouts_[i], i);
    g.Str(0, "ENDSEC");
  }

  void WriteLayout(Groups& g, const Layout& layout, std::size_t order) {
    g.Str(0, "LAYOUT");
    g.Hex(5, layout.handle);
    g.Hex(330, kLayoutDictionary);
    g.Str(100, "AcDbPlotSettings");
    g.Str(1, "");
    g.Str(2, "none_device");
    g.Str(4, "ISO_A3_(420.00_x_297.00_MM)");
    g.Str(6, "");
    for (const int code : {40, 41, 42, 43}) g.Real(code, 0);
    g.Real(44, layout.width);
    g.Real(45, layout.height);
    for (const int code : {46, 47, 48, 49, 140, 141}) g.Real(code, 0);
    g.Real(142, 1);
    g.Real(143, 1);
    g.Int(70, order == 0 ? 1024 : 0);
    g.Int(72, 1);  // millimetres
    g.Int(73, 0);
    g.Int(74, 5);  // the layout
    g.Str(7, "");
    g.Int(75, 16);  // 1:1
    g.Int(76, 0);
    g.Int(77, 2);
    g.Int(78, 300);
    g.Real(147, 1);
    g.Real(148, 0);
    g.Real(149, 0);
    g.Str(100, "AcDbLayout");
    g.Str(1, layout.name);
    g.Int(70, 1);
    g.Int(71, static_cast<long long>(order));
    g.Length(10, 0);
    g.Length(20, 0);
    g.Length(11, layout.width);
    g.Length(21, layout.height);
    g.At(12, {0, 0});
    g.At(14, layout.extent.low);
    g.At(15, layout.extent.high);
    g.Real(146, 0);
    g.At(13, {0, 0});
    g.Real(16, 1);
    g.Real(26, 0);
    g.Real(36, 0);
    g.Real(17, 0);
    g.Real(27, 1);
    g.Real(37, 0);
    g.Int(76, 0);
    g.Hex(330, records_[layout.record].handle);
  }

  const DrawingSet& set_;
  unsigned next_handle_ = kFirstFreeHandle;
  unsigned style_handle_ = 0;
  std::vector<Record> records_;
  std::vector<std::size_t> block_records_;  // the record of each of set_.blocks
  std::vector<Layout> layouts_;             // the model's first, then each sheet's
  std::vector<Group> groups_;
  std::map<StyleKey, unsigned> styles_;  // the dimension styles and their handles
  int dimension_blocks_count_ = 0;
  std::string blocks_, dimension_blocks_, entities_;
};

}  // namespace

std::string DxfString(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const auto escape = [&](std::uint32_t code) { out += "\\U+" + HexText(code, 4); };
  for (std::size_t i = 0; i < text.size();) {
    const auto [code, length] = CharacterAt(text, i);
    i += length;
    if (code >= 0x20 && code < 0x7F && code != '\\' && code != '%' && code != '^') {
      out += static_cast<char>(code);
    } else if (code > 0xFFFF) {
      const char32_t above = code - 0x10000;
      escape(0xD800 + (above >> 10));
      escape(0xDC00 + (above & 0x3FF));
    } else {
      escape(code);
    }
  }
  return out;
}

std::string DxfText(const DrawingSet& set) { return DxfWriter(set).Text(); }

std::string SaveDxf(const std::string& target, const DrawingSet& set) {
  const std::string text = DxfText(set);
  return SaveUserFile(target,
                      [&](const std::string& temporary) { return WriteBytes(temporary, text); });
}

}  // namespace zelvar::drawing
