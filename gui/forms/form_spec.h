#pragma once

// The description of a fixed-layout window as data: units, colours, fonts, the window and
// its controls (form.h turns a description into widgets), and the conversions of its
// places, colours and alignments into Qt's terms.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

class QColor;
class QRect;

namespace zelvar::forms {

// ---------------------------------------------------------------------------------------------
// Units, colours, fonts.

inline constexpr int kTwipsPerPixel = 15;

// Twips to device-independent pixels, rounded to the nearest pixel: 1440 -> 96, 7 -> 0, 8 -> 1,
// -120 -> -8.
constexpr int Px(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A place in twips: left, top, width, height, relative to the window's client area.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The place in pixels. Edges are rounded, not sizes, so controls that touch in twips touch on
// screen: {7560, 240, 5775, 975} -> QRect(504, 16, 385, 65).
QRect PixelRect(const Place& place);

// A colour as 0xRRGGBB, or one of the roles below.
using Rgb = std::uint32_t;
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;
// The desktop's highlight colour (QPalette::Highlight), for controls that follow it.
inline constexpr Rgb kSystemHighlight = 0x01000000;
// The text colour of the desktop's highlight (QPalette::HighlightedText).
inline constexpr Rgb kSystemHighlightText = 0x02000000;

// The QColor of `rgb`, resolving the system roles from the application palette.
QColor ToColor(Rgb rgb);

// A font of the windows. The family is always the same chain: "Arial Unicode MS", then
// "Noto Sans Arabic", then "Vazirmatn", then the desktop's default; only size and weight vary.
// Families of the chain that are not installed are left out of it.
struct FontSpec {
  double points = 9.75;  // fractions are kept: 9.75, 11.25, 15.75
  bool bold = true;
};

// Horizontal alignment of a text. A label's text starts at the label's top; a box centres
// its line vertically. kRight is Qt::AlignRight | Qt::AlignAbsolute (plain AlignRight would be
// mirrored for a Persian text) and kCentre is Qt::AlignHCenter; kLeft is Qt::AlignLeft |
// Qt::AlignAbsolute.
enum class Align : std::uint8_t { kLeft, kCentre, kRight };

// The Qt alignment flags of `align`, with Qt::AlignVCenter.
int ToQtAlignment(Align align);

// ---------------------------------------------------------------------------------------------
// The window.

enum class Border : std::uint8_t {
  kFixedSingle,  // a top-level window with caption and close button, not resizable
  kFixedDialog,  // a dialog frame with caption and close button, not resizable
};

enum class StartPosition : std::uint8_t {
  kScreenCentre,  // centred on the screen the window opens on
  kOwnerCentre,   // centred on the owner window (on the screen when there is no owner)
};

// Minimize and maximize buttons are never shown; the client area has a fixed size.
struct WindowSpec {
  std::string_view caption;  // UTF-8, byte for byte; may be empty
  Border border = Border::kFixedSingle;
  bool taskbar_entry = true;  // false: a dialog owned by its owner window, no taskbar entry
  StartPosition start = StartPosition::kScreenCentre;
  int client_width = 0;  // twips
  int client_height = 0;
  Rgb background = kBlack;
  FontSpec font;  // the window's default font
};

// A row of `N` hyphens, the separator between groups of fixed texts.
template <std::size_t N>
inline constexpr std::array<char, N> kHyphenRow = [] {
  std::array<char, N> row{};
  row.fill('-');
  return row;
}();
template <std::size_t N>
constexpr std::string_view HyphenRow() {
  return {kHyphenRow<N>.data(), N};
}

// A dialog of a window of the program: of fixed size, owned by that window (no taskbar
// entry) and opened centred on it.
constexpr WindowSpec DialogWindow(std::string_view caption, int client_width, int client_height,
                                  Rgb background, FontSpec font = {}) {
  return {.caption = caption,
          .border = Border::kFixedDialog,
          .taskbar_entry = false,
          .start = StartPosition::kOwnerCentre,
          .client_width = client_width,
          .client_height = client_height,
          .background = background,
          .font = font};
}

// ---------------------------------------------------------------------------------------------
// Controls. Each is created as a child widget, named with `name`, at `place`. Controls are
// stacked in this order, bottom first: panels, the sketch canvas, labels, boxes, lists,
// buttons; within one table, later rows lie over earlier ones.

// A label (QLabel, plain text, no word wrap unless `wrap`). The text runs as a left-to-right
// paragraph, as the fixed texts were written: Persian words keep their right-to-left order,
// leading blanks stay at the left and a Latin tail ("DL (kg/m2 )") at the right. A right-
// aligned text aligns its last word, not its trailing blanks, with the right edge. A one-line
// text wider than its label is drawn in a smaller size, in steps of 0.75 point, until it fits.
struct LabelSpec {
  std::string_view name;  // "Label7(3)"
  Place place;
  std::string_view text;  // byte for byte, blanks included
  Rgb fore = kBlack;
  Rgb back = kWhite;
  FontSpec font;
  Align align = Align::kLeft;
  bool transparent = false;  // true: `back` is ignored and what lies below shows through
  bool wrap = false;         // true: long texts break into lines within the label, from its
                             // top, WrappedLinePitch apart
};

// A single-line text box (QLineEdit). The text is the box's starting text (usually empty: a
// window's Load writes its defaults). Boxes without a border have no frame and no margins, so
// their text lines up with the labels around them.
struct BoxSpec {
  std::string_view name;  // "Text1"
  Place place;
  Rgb fore = kBlack;
  Rgb back = kWhite;
  FontSpec font;
  Align align = Align::kLeft;
  bool border = true;
  std::string_view hint;  // tooltip while the pointer rests on the box; empty for none
  bool tab_stop = true;   // false: reached by click only, Tab passes it by
  std::string_view text;  // starting text
};

// A single-selection list (QListWidget) of fixed items. Nothing is selected at start:
// currentRow() is -1 and the selection is empty. Read the choice with SelectedIndex().
struct ListSpec {
  std::string_view name;  // "List1"
  Place place;
  std::span<const std::string_view> items;
  Rgb fore = kBlack;
  Rgb back = kWhite;
  FontSpec font;
  std::string_view hint;
};

// A flat coloured push button (QPushButton, flat look by style sheet, no default button). A
// caption wider than the button is drawn smaller until it fits, as for labels.
struct ButtonSpec {
  std::string_view name;  // "Command1"
  Place place;
  std::string_view caption;
  Rgb back = 0xC0C0C0;
  Rgb fore = kBlack;
  FontSpec font;
  std::string_view hint;
};

// A panel: a filled rectangle with a border, plain or with rounded corners. Panels lie below
// every other control and below the sketches.
enum class PanelShape : std::uint8_t { kFramed, kRounded };
struct PanelSpec {
  std::string_view name;  // "Frame1", "Shape3"; may be empty
  Place place;
  PanelShape shape = PanelShape::kFramed;
  Rgb fill = kBlack;
  Rgb border = kBlack;
  int border_width = 1;  // pixels
};

// ---------------------------------------------------------------------------------------------
// Sketches: fixed drawings made of lines, circles, rectangles and letters, all in twips in the
// window's client coordinates. They are painted in one paintEvent by a canvas widget that
// covers the client area above the panels and lets the mouse through.

enum class Dash : std::uint8_t { kSolid, kDash, kDot, kDashDot };

struct SketchLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rgb colour = kBlack;
  int width = 1;  // pixels
  Dash dash = Dash::kSolid;
};

// A circle by its centre and radius. `filled` false draws the outline only.
struct SketchCircle {
  int cx = 0, cy = 0;
  int radius = 0;
  Rgb border = kBlack;
  Rgb fill = kBlack;
  bool filled = false;
  int width = 1;  // pixels, of the outline
};

struct SketchRect {
  Place place;
  Rgb border = kBlack;
  Rgb fill = kBlack;
  bool filled = true;
  int width = 1;  // pixels, of the outline
};

// A short text ("C", " 5cm") with its box's top-left corner at x, y; the box is as large as
// the text, and the text is drawn left to right.
struct SketchLetter {
  int x = 0, y = 0;
  std::string_view text;
  Rgb colour = kBlack;
  FontSpec font;
};

// One drawing; its parts are painted in this order: rectangles, lines, circles, letters.
struct Sketch {
  std::span<const SketchRect> rects;
  std::span<const SketchLine> lines;
  std::span<const SketchCircle> circles;
  std::span<const SketchLetter> letters;
};

// ---------------------------------------------------------------------------------------------
// The whole description.

struct FormSpec {
  WindowSpec window;
  std::span<const PanelSpec> panels;
  std::span<const Sketch> sketches;
  std::span<const LabelSpec> labels;
  std::span<const BoxSpec> boxes;
  std::span<const ListSpec> lists;
  std::span<const ButtonSpec> buttons;
};

}  // namespace zelvar::forms
