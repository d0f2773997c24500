#include "drawing/dxf_file.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "project/user_file.h"

namespace zelvar::drawing {
namespace {

// dxflib's writer, but into memory and with locale-free figures: its own ASCII writer formats
// with printf in the C locale of the moment, which a Qt program takes from the session (a
// decimal comma, or Pashto's "٫"), and it never tells whether a write to the disk failed. The
// text is made here whole, and the checked save writes it.
class DxfInMemory : public DL_WriterA {
 public:
  explicit DxfInMemory(std::string& text) : DL_WriterA("", DL_Codes::AC1015), text_(text) {}

  void dxfReal(int gc, double value) const override {
    Code(gc);
    // The shortest text that reads back as the same double, never with an exponent (the
    // largest double has 309 digits).
    char figure[512];
    const auto [end, error] =
        std::to_chars(figure, figure + sizeof figure, std::isfinite(value) ? value + 0.0 : 0.0,
                      std::chars_format::fixed);
    text_.append(figure, error == std::errc{} ? end : figure);
    text_ += '\n';
  }
  void dxfInt(int gc, int value) const override {
    Code(gc);
    char figure[16];
    const auto [end, error] = std::to_chars(figure, figure + sizeof figure, value);
    text_.append(figure, end);
    text_ += '\n';
  }
  void dxfHex(int gc, int value) const override {
    Code(gc);
    char figure[16];
    const auto [end, error] =
        std::to_chars(figure, figure + sizeof figure, static_cast<unsigned>(value), 16);
    for (char* c = figure; c != end; ++c) {
      if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
    }
    text_.append(figure, end);
    text_ += '\n';
  }
  void dxfString(int gc, const char* value) const override {
    Code(gc);
    text_ += value;
    text_ += '\n';
  }
  void dxfString(int gc, const std::string& value) const override { dxfString(gc, value.c_str()); }

 private:
  // A group code right-aligned in three places, as AutoCAD writes it.
  void Code(int gc) const {
    if (gc >= 0 && gc < 10) text_ += "  ";
    if (gc >= 10 && gc < 100) text_ += ' ';
    char figure[16];
    const auto [end, error] = std::to_chars(figure, figure + sizeof figure, gc);
    text_.append(figure, end);
    text_ += '\n';
  }

  std::string& text_;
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

constexpr char kStyle[] = "ZELVAR";

DL_Attributes On(Layer layer) {
  return DL_Attributes(std::string(LayerName(layer)), 256, -1, "BYLAYER", 1.0);
}

// A UTF-8 text as a DXF 2000 string: ASCII as it is, every other character as \U+XXXX, and
// control characters (which would break the file's lines) left out.
std::string DxfString(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if (lead >= 0x20 && lead != 0x7F) out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::uint32_t code = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    if (length == 1 || code > 0xFFFF) {
      out += '?';
      continue;
    }
    char hex[8];
    const auto [end, error] = std::to_chars(hex, hex + sizeof hex, code, 16);
    std::string digits(hex, end);
    for (char& c : digits) {
      if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    out += "\\U+" + std::string(4 - digits.size(), '0') + digits;
  }
  return out;
}

void WriteText(DL_Dxf& dxf, DxfInMemory& out, const Text& text) {
  const int justify = text.anchor == Anchor::kLeft ? 0 : text.anchor == Anchor::kCentre ? 1 : 2;
  dxf.writeText(out,
                DL_TextData(text.at.x, text.at.y, 0, text.at.x, text.at.y, 0, text.height, 1.0, 0,
                            justify, 0, DxfString(text.text), kStyle, 0),
                On(text.layer));
}

void WriteLine(DL_Dxf& dxf, DxfInMemory& out, const Line& line) {
  dxf.writeLine(out, DL_LineData(line.from.x, line.from.y, 0, line.to.x, line.to.y, 0),
                On(line.layer));
}

void WriteTables(DL_Dxf& dxf, DxfInMemory& out) {
  out.sectionTables();
  dxf.writeVPort(out);

  out.tableLinetypes(3);
  dxf.writeLinetype(out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  out.tableEnd();

  out.tableLayers(static_cast<int>(Layers().size()) + 1);
  dxf.writeLayer(out, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
  for (const Layer layer : Layers()) {
    dxf.writeLayer(out, DL_LayerData(std::string(LayerName(layer)), 0),
                   DL_Attributes("", LayerColour(layer), -1, "CONTINUOUS", 1.0));
  }
  out.tableEnd();

  out.tableStyle(2);
  dxf.writeStyle(out, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dxf.writeStyle(out, DL_StyleData(kStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "arial.ttf", ""));
  out.tableEnd();

  dxf.writeView(out);
  dxf.writeUcs(out);
  out.tableAppid(1);
  dxf.writeAppid(out, "ACAD");
  out.tableEnd();
  dxf.writeDimStyle(out, 2.5, 0.625, 0.625, 0.625, 2.5);
  // The block records of the model and the paper space, as dxflib's writeBlockRecord writes
  // them (same handles), without its second paper space, which no layout would own.
  out.dxfString(0, "TABLE");
  out.dxfString(2, "BLOCK_RECORD");
  out.dxfHex(5, 1);
  out.dxfString(100, "AcDbSymbolTable");
  out.dxfInt(70, 2);
  for (const auto& [name, handle] : {std::pair{"*Model_Space", 0x1F}, {"*Paper_Space", 0x1B}}) {
    out.dxfString(0, "BLOCK_RECORD");
    out.dxfHex(5, handle);
    out.dxfString(100, "AcDbSymbolTableRecord");
    out.dxfString(100, "AcDbBlockTableRecord");
    out.dxfString(2, name);
  }
  out.tableEnd();
  out.sectionEnd();
}

}  // namespace

std::string DxfText(const Drawing& drawing) {
  std::string text;
  DL_Dxf dxf;
  DxfInMemory out(text);

  dxf.writeHeader(out);
  out.dxfString(9, "$INSUNITS");
  out.dxfInt(70, 4);  // millimetres
  out.dxfString(9, "$MEASUREMENT");
  out.dxfInt(70, 1);  // metric
  out.dxfString(9, "$TEXTSTYLE");
  out.dxfString(7, kStyle);
  out.sectionEnd();
  WriteTables(dxf, out);

  out.sectionBlocks();
  dxf.writeBlock(out, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(out, "*Model_Space");
  dxf.writeBlock(out, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
  dxf.writeEndBlock(out, "*Paper_Space");
  out.sectionEnd();

  out.sectionEntities();
  for (const Line& line : drawing.lines) WriteLine(dxf, out, line);
  for (const Polyline& polyline : drawing.polylines) {
    dxf.writePolyline(
        out,
        DL_PolylineData(static_cast<int>(polyline.points.size()), 0, 0, polyline.closed ? 1 : 0),
        On(polyline.layer));
    for (const Point& p : polyline.points) dxf.writeVertex(out, DL_VertexData(p.x, p.y, 0, 0));
    dxf.writePolylineEnd(out);
  }
  for (const Arc& arc : drawing.arcs) {
    dxf.writeArc(
        out,
        DL_ArcData(arc.centre.x, arc.centre.y, 0, arc.radius, arc.from_degrees, arc.to_degrees),
        On(arc.layer));
  }
  for (const Circle& circle : drawing.circles) {
    dxf.writeCircle(out, DL_CircleData(circle.centre.x, circle.centre.y, 0, circle.radius),
                    On(circle.layer));
  }
  for (const Text& t : drawing.texts) WriteText(dxf, out, t);
  for (const Dimension& dimension : drawing.dimensions) {
    for (const Line& line : DimensionLines(dimension)) WriteLine(dxf, out, line);
    WriteText(dxf, out, DimensionText(dimension));
  }
  out.sectionEnd();

  // No OBJECTS section: dxflib's gives its dictionaries owners that are not in the file, and
  // a reader makes the standard ones itself for a file without them.
  out.dxfEOF();
  return text;
}

std::string SaveDxf(const std::string& target, const Drawing& drawing) {
  const std::string text = DxfText(drawing);
  return SaveUserFile(target,
                      [&](const std::string& temporary) { return WriteBytes(temporary, text); });
}

}  // namespace zelvar::drawing
