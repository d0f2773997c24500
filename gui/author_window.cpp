#include "gui/author_window.h"

#include <QDialog>
#include <string_view>

#include "calc/version.h"
#include "gui/forms/form.h"

namespace zelvar {
namespace {

using forms::Align;
using forms::FontSpec;
using forms::LabelSpec;
using forms::PanelShape;
using forms::Rgb;

constexpr Rgb kDarkRed = 0x400000;
// The colours of the joist sketches of the main window.
constexpr Rgb kSketchViolet = 0x8080FF;
constexpr Rgb kSketchEdge = 0x303080;
constexpr Rgb kConcrete = 0xB0B0B0;
constexpr Rgb kBar = 0x000000;

// The frame of the picture; the emblem and the five lines lie on it.
constexpr forms::PanelSpec kPanels[] = {
    {"Picture1", {240, 120, 4515, 6930}, PanelShape::kFramed, kSketchViolet, kSketchEdge, 2},
};

// The program's emblem in the upper part of the picture: the cross-section of the joist as
// the main window draws it, at twice its size. Two web bars rise from the outer bottom bars,
// inside the concrete heel, to the top bar.
constexpr forms::SketchRect kEmblemRects[] = {
    {{1387, 3250, 2190, 750}, kBar, kConcrete, true, 2},
};
constexpr forms::SketchLine kEmblemLines[] = {
    {1777, 3640, 2497, 760, kBar, 4},
    {3217, 3640, 2497, 760, kBar, 4},
};
constexpr forms::SketchCircle kEmblemCircles[] = {
    {2497, 760, 150, kBar, kBar, true},   // the top bar
    {1777, 3640, 150, kBar, kBar, true},  // the three bottom bars
    {2497, 3640, 150, kBar, kBar, true},
    {3217, 3640, 150, kBar, kBar, true},
};
constexpr forms::Sketch kSketches[] = {
    {.rects = kEmblemRects, .lines = kEmblemLines, .circles = kEmblemCircles, .letters = {}},
};

constexpr FontSpec kNameFont{9.75};
constexpr FontSpec kLineFont{9.75, false};

// A centred line on the lower part of the picture, which shows through.
constexpr LabelSpec Line(std::string_view name, int top, int height, std::string_view text,
                         FontSpec font = kLineFont, bool wrap = false) {
  const forms::Place place{360, top, 4275, height};
  return {name, place, text, forms::kBlack, kSketchViolet, font, Align::kCentre, true, wrap};
}

// The program and its version; what it designs and by which rules, in Persian and in English;
// its licence; where to report problems. Every label is laid out as a left-to-right paragraph,
// so the line that mixes Persian with English words is isolated right to left to keep its
// Persian reading order.
constexpr LabelSpec kLabels[] = {
    Line("Label1(0)", 4140, 435, kProgramAndVersion, kNameFont),
    Line("Label1(1)", 4575, 870,
         "طراحي آرماتور تيرچه هاي خرپايي پيش ساخته و کلاف مياني براساس ضوابط نشريه 543", kLineFont,
         true),
    Line("Label1(2)", 5445, 435, "Precast lattice joist design - Publication 543"),
    Line("Label1(3)", 5940, 435, "Licence: MIT"),
    Line("Label1(4)", 6435, 435,
         "\u2067"
         "اشکالات را در issue tracker پروژه گزارش کنيد"
         "\u2069"),
};

constexpr forms::FormSpec kForm = {
    .window = forms::DialogWindow("بيوگرافي طراح برنامه", 5295, 7590, kDarkRed),
    .panels = kPanels,
    .sketches = kSketches,
    .labels = kLabels,
    .boxes = {},
    .lists = {},
    .buttons = {},
};

}  // namespace

QDialog* CreateAuthorWindow(QWidget* owner) {
  auto* window = new QDialog;
  forms::BuildForm(window, kForm, owner);
  return window;
}

}  // namespace zelvar
