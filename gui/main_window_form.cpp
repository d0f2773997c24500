#include "gui/main_window_form.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <string_view>

#include "calc/captions.h"
#include "calc/joist_inputs.h"
#include "calc/joist_outputs.h"
#include "gui/forms/form.h"
#include "gui/forms/utf8.h"

namespace zelvar {
namespace {

using forms::Align;
using forms::BoxSpec;
using forms::ButtonSpec;
using forms::Dash;
using forms::FontSpec;
using forms::LabelSpec;
using forms::ListSpec;
using forms::PanelShape;
using forms::PanelSpec;
using forms::Rgb;
using forms::Sketch;
using forms::SketchCircle;
using forms::SketchLetter;
using forms::SketchLine;
using forms::SketchRect;

// Colours of the window.
constexpr Rgb kTeal = 0x004040;       // the window
constexpr Rgb kPanelTeal = 0x003434;  // inside the framed panels
constexpr Rgb kPanelEdge = 0x80B0B0;  // edge of the framed panels
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kDarkGreen = 0x004000;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kLightRed = 0xFF8080;
constexpr Rgb kLightYellow = 0xFFFFC0;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kLightGrey = 0xE0E0E0;
constexpr Rgb kCaptionGrey = 0xD0D0D0;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kLightCyan = 0x80FFFF;
constexpr Rgb kPink = 0xFFC0C0;
constexpr Rgb kSketchViolet = 0x8080FF;  // the two sketch panels and the boxes on them
constexpr Rgb kSketchEdge = 0x303080;
constexpr Rgb kConcrete = 0xB0B0B0;  // the joist heel
constexpr Rgb kBar = 0x000000;
constexpr Rgb kBarE = 0xE00000;  // bar E and the marks of the bars
constexpr Rgb kLeader = 0xFF0000;

constexpr FontSpec kFont{9.75};
constexpr FontSpec kSmallCaptionFont{9};
constexpr FontSpec kBoxFont{11.25};
constexpr FontSpec kListFont{12};
constexpr FontSpec kSketchFont{8.25};

// The captions of the inputs sit just left of their boxes, so they hug the box.
constexpr Align kCaptionAlign = Align::kRight;

constexpr forms::WindowSpec kWindow = {
    .caption = " Zelvar-1392-CODE543 (II)",
    .border = forms::Border::kFixedSingle,
    .taskbar_entry = true,
    .start = forms::StartPosition::kScreenCentre,
    .client_width = 13905,
    .client_height = 9315,
    .background = kTeal,
    .font = kFont,
};

constexpr PanelSpec kPanels[] = {
    {"Frame1", {480, 240, 6495, 4455}, PanelShape::kFramed, kPanelTeal, kPanelEdge},     // inputs
    {"Frame2", {7560, 240, 5775, 975}, PanelShape::kFramed, kDarkGreen, kPanelEdge},     // heading
    {"Frame3", {7560, 1320, 5775, 1335}, PanelShape::kFramed, kPanelTeal, kPanelEdge},   // List1
    {"Frame4", {7560, 2760, 5775, 1335}, PanelShape::kFramed, kPanelTeal, kPanelEdge},   // List2
    {"Frame5", {10680, 6360, 3015, 1695}, PanelShape::kFramed, kPanelTeal, kPanelEdge},  // buttons
    // The two joist sketches.
    {"Shape1", {240, 5880, 2895, 2775}, PanelShape::kRounded, kSketchViolet, kSketchEdge, 2},
    {"Shape2", {3240, 6240, 7335, 1935}, PanelShape::kRounded, kSketchViolet, kSketchEdge, 2},
};

// A bar seen end on: a dot of 150 twips whose box has its top-left corner at left, top.
constexpr SketchCircle BarDot(int left, int top, Rgb colour) {
  return {left + 75, top + 75, 75, colour, colour, true};
}

// Cross-section of the joist: the concrete heel with the three bottom bars A, the two
// sloping web bars B rising to the top bar C, bar E beside C, and the heights of the heel
// and of the lattice on a dimension line at the right.
constexpr SketchRect kSectionRects[] = {
    {{960, 7800, 1095, 375}, kBlack, kConcrete},
};
constexpr SketchLine kSectionLines[] = {
    {1155, 7995, 1515, 6555, kBar, 2},  // web bars B
    {1875, 7995, 1515, 6555, kBar, 2},
    {960, 6000 + 150, 1470, 6520, kLeader},   // C to the top bar
    {1980, 6000 + 150, 1660, 6410, kLeader},  // E to bar E
    {720, 6990, 1290, 7300, kLeader},         // B to the web bar
    {720, 8100, 1100, 8010, kLeader},         // A to the bottom bars
    {2280, 6480, 2280, 8160, kBlack},         // heights: lattice over heel
    {2190, 6480, 2370, 6480, kBlack},
    {2190, 7800, 2370, 7800, kBlack},
    {2190, 8160, 2370, 8160, kBlack},
    {960, 8250, 2055, 8250, kBlack},  // width of the heel
    {960, 8190, 960, 8310, kBlack},
    {2055, 8190, 2055, 8310, kBlack},
};
constexpr SketchCircle kSectionCircles[] = {
    BarDot(1080, 7920, kBar),  BarDot(1440, 7920, kBar), BarDot(1800, 7920, kBar),  // A
    BarDot(1440, 6480, kBar),                                                       // C
    BarDot(1560, 6360, kBarE),                                                      // E
};
constexpr SketchLetter kSectionLetters[] = {
    {840, 6000, "C", kBlack, kFont},           {1920, 6000, "E", kBlack, kFont},
    {600, 6840, "B", kBlack, kFont},           {600, 8040, "A", kBlack, kFont},
    {2280, 7800, " 5cm", kBlack, kSketchFont}, {1320, 8280, "10cm", kBlack, kSketchFont},
};

// Elevation of the joist end: the top bar C, the heel with the bottom bars A, the zigzag web
// bar B, and bar E laid along the top and bent down at the support.
constexpr SketchRect kElevationRects[] = {
    {{4200, 7560, 5655, 255}, kConcrete, kConcrete},
};
constexpr SketchLine kElevationLines[] = {
    {4080, 6840, 9960, 6840, kBar, 2},  // top bar C
    {4080, 7680, 9960, 7680, kBar, 3},  // bottom bars A
    // Web bar B: six bends at the top bar, one pitch of 20 cm dimensioned at the last two.
    {4380, 7560, 4800, 6840, kBar, 1, Dash::kDash},
    {4800, 6840, 5220, 7560, kBar, 1, Dash::kDash},
    {5220, 7560, 5640, 6840, kBar, 1, Dash::kDash},
    {5640, 6840, 6120, 7560, kBar, 1, Dash::kDash},
    {6120, 7560, 6600, 6840, kBar, 1, Dash::kDash},
    {6600, 6840, 7020, 7560, kBar, 1, Dash::kDash},
    {7020, 7560, 7440, 6840, kBar, 1, Dash::kDash},
    {7440, 6840, 7800, 7560, kBar, 1, Dash::kDash},
    {7800, 7560, 8160, 6840, kBar, 1, Dash::kDash},
    {8160, 6840, 8640, 7560, kBar, 1, Dash::kDash},
    {8640, 7560, 9120, 6840, kBar, 1, Dash::kDash},
    {9120, 6840, 9600, 7560, kBar, 1, Dash::kDash},
    {8160, 6780, 9120, 6780, kBlack},  // the 20 cm pitch
    {8160, 6720, 8160, 6840, kBlack},
    {9120, 6720, 9120, 6840, kBlack},
    // Bar E along the top, bent down at the support.
    {3960, 6720, 6120, 6720, kBarE, 3},
    {3960, 6720, 3960, 7080, kBarE, 3},
    // Dimension of bar E's length, carrying its figure.
    {3960, 6495, 6120, 6495, kBlack},
    {3960, 6420, 3960, 6570, kBlack},
    {6120, 6420, 6120, 6570, kBlack},
    {7380, 6600, 7290, 6760, kLeader},  // C to the top bar
    {6090, 7110, 6180, 7330, kLeader},  // B to the web bar
};
constexpr SketchCircle kElevationCircles[] = {
    BarDot(7200, 6720, kBarE),  // C
    BarDot(6120, 7320, kBarE),  // B
};
constexpr SketchLetter kElevationLetters[] = {
    {7320, 6480, "C", kBlack, kFont},           {6000, 6960, "B", kBlack, kFont},
    {3960, 6960, "E", kBlack, kFont},           {3600, 7440, "A", kBlack, kFont},
    {8400, 6480, " 20cm", kBlack, kSketchFont},
};

constexpr Sketch kSketches[] = {
    {kSectionRects, kSectionLines, kSectionCircles, kSectionLetters},
    {kElevationRects, kElevationLines, kElevationCircles, kElevationLetters},
};

// clang-format off
constexpr LabelSpec kLabels[] = {
    // Headings.
    {"Label17(0)", {7680, 360, 5535, 375},
     captions::kJoistHeading,
     kGreen, kDarkGreen, kFont, Align::kCentre},
    {"Label17(1)", {7680, 720, 5535, 375},
     "Precast lattice joist design - Publication 543",
     kGreen, kDarkGreen, kFont, Align::kCentre},
    {"Label1(1)", {600, 360, 6255, 375},
     "   Please  Enter Design  Data     لطفا اطلاعات طراحي را وارد کنيد",
     kWhite, kRed, kFont, Align::kCentre},
    // Captions of the inputs.
    {captions::kText1.label_name, {600, 840, 5535, 375},
     captions::kText1.label,
     kWhite, kBlack, kFont, kCaptionAlign},
    {captions::kText2.label_name, {600, 1320, 5535, 375},
     captions::kText2.label,
     kWhite, kBlack, kFont, kCaptionAlign},
    {captions::kText3.label_name, {600, 1800, 5535, 375},
     captions::kText3.label,
     kCaptionGrey, kBlack, kFont, kCaptionAlign},
    {captions::kText4.label_name, {600, 2280, 5535, 375},
     captions::kText4.label,
     kWhite, kBlack, kFont, kCaptionAlign},
    {captions::kText5.label_name, {600, 2760, 5535, 375},
     captions::kText5.label,
     kCaptionGrey, kBlack, kSmallCaptionFont, kCaptionAlign},
    {captions::kText10.label_name, {600, 3240, 5535, 375},
     captions::kText10.label,
     kCaptionGrey, kBlack, kFont, kCaptionAlign},
    {captions::kText11.label_name, {600, 3720, 5535, 375},
     captions::kText11.label,
     kCaptionGrey, kBlack, kFont, kCaptionAlign},
    {captions::kText12.label_name, {600, 4200, 5535, 375},
     captions::kText12.label,
     kCaptionGrey, kBlack, kFont, kCaptionAlign},
    // Captions of the lists.
    {captions::kList1.label_name, {7680, 1440, 5535, 375},
     captions::kList1.label,
     kWhite, kBlack, kFont, Align::kCentre},
    {captions::kList2.label_name, {7680, 2880, 5535, 375},
     captions::kList2.label,
     kWhite, kBlack, kFont, Align::kCentre},
};
// clang-format on

constexpr std::string_view kFy = "AIII Fy=4000 , AII  Fy=3000  kg/cm2";
constexpr std::string_view kRun = "اجراء  برنامه   ";

// An input box: light grey, bold 11.25, 735 wide, at the right end of its caption.
constexpr BoxSpec Input(std::string_view name, int top, int height = 345,
                        std::string_view hint = {}) {
  return {name, {6120, top, 735, height}, kBlack, kLightGrey, kBoxFont, Align::kCentre, true, hint};
}

// An output box: no border, in the window's colours unless given; Tab passes it by.
constexpr BoxSpec Output(std::string_view name, forms::Place place, Align align = Align::kLeft,
                         FontSpec font = kFont, Rgb fore = kWhite, Rgb back = kTeal) {
  return {name, place, fore, back, font, align, false, {}, false};
}

// Inputs in Tab order, then the outputs.
constexpr BoxSpec kBoxes[] = {
    Input("Text1", 840, 420),
    Input("Text2", 1320),
    Input("Text3", 1800),
    Input("Text4", 2280, 345, kFy),
    Input("Text5", 2760),
    Input("Text10", 3240),
    Input("Text11", 3720),
    Input("Text12", 4200),
    // The steel area and the bar arrangement.
    Output("Text24", {7440, 4440, 3015, 420}, Align::kRight, kBoxFont),
    Output("Text9", {10440, 4440, 735, 435}, Align::kCentre, kBoxFont),
    Output("Text20", {11400, 4440, 615, 420}, Align::kLeft, kBoxFont),
    Output("Text25", {7920, 4920, 855, 420}, Align::kRight, kBoxFont),
    Output("Text26", {8880, 4920, 495, 420}, Align::kCentre, kBoxFont),
    Output("Text27", {9600, 4920, 495, 420}, Align::kLeft, kBoxFont),
    // Messages.
    Output("Text29", {3480, 5400, 7935, 420}, Align::kLeft, kFont, kYellow),
    Output("Text30", {3360, 5760, 7815, 420}, Align::kLeft, kFont, kYellow),
    Output("Text8", {3360, 8280, 10215, 495}, Align::kRight),
    Output("Text17", {240, 8760, 13335, 555}, Align::kRight),
    // Figures on the elevation sketch.
    Output("Text21", {3360, 6360, 495, 270}, Align::kCentre, kFont, kBlack, kSketchViolet),
    Output("Text15", {4440, 6360, 855, 270}, Align::kCentre, kFont, kBlack, kSketchViolet),
    Output("Text14", {6240, 6360, 735, 270}, Align::kCentre, kFont, kBlack, kSketchViolet),
    Output("Text16", {3360, 6720, 495, 375}, Align::kCentre, kFont, kBlack, kSketchViolet),
    Output("Text7", {4440, 7080, 1215, 270}, Align::kLeft, kFont, kBlack, kSketchViolet),
    Output("Text22", {5160, 7560, 855, 270}, Align::kRight, kFont, kBlack, kConcrete),
    Output("Text23", {6000, 7560, 255, 270}, Align::kCentre, kFont, kBlack, kConcrete),
    Output("Text28", {6480, 7560, 495, 270}, Align::kLeft, kFont, kBlack, kConcrete),
    // Figure on the cross-section sketch.
    Output("Text19", {1800, 7080, 1095, 375}, Align::kCentre, kFont, kBlack, kSketchViolet),
};

// The window has a box for every input of calc's table of inputs and every output of its
// table of outputs, once each, and no other.
static_assert([] {
  std::size_t found = 0;
  for (const JoistInput& input : kJoistInputs) {
    for (const BoxSpec& box : kBoxes) found += box.name == input.box() && box.tab_stop;
  }
  for (const JoistOutput& output : kJoistOutputs) {
    for (const BoxSpec& box : kBoxes) found += box.name == output.box() && !box.tab_stop;
  }
  return found == std::size(kBoxes) && found == kJoistInputCount + kJoistOutputCount;
}());

// The bar lists hold calc's items, so the window and the run agree on every index.
const ListSpec kLists[] = {
    {"List1",
     {7680, 1800, 5535, 690},
     BarListItems(BarList::kList1),
     kBlack,
     kLightCyan,
     kListFont},
    {"List2", {7680, 3240, 5535, 690}, BarListItems(BarList::kList2), kBlack, kPink, kListFont},
};

constexpr ButtonSpec kButtons[] = {
    {"Command1", {10800, 6480, 2775, 495}, "طراحي تيرچه ", kGreen, kBlack, kFont, kRun},
    {"Command4", {10800, 6960, 2775, 495}, "طراحي کلاف مياني ", kWhite, kBlack, kFont, kRun},
    {"Command3", {10800, 7440, 2775, 495}, "اطلاعات ضروي در خصوص برنامه", kRed, kWhite, kFont},
    {"Command2", {480, 4800, 1455, 375}, "طراح برنامه", kLightRed, kBlack, kFont},
    // Tools beside the designer's button: the calculation sheet of the last run, a table of
    // designs over a range of spans, and the bar pairs that pass.
    {"CommandSheet",
     {2040, 4800, 1455, 375},
     "برگه محاسبات",
     kLightYellow,
     kBlack,
     kFont,
     "برگه محاسبات آخرين طراحي، براي چاپ و ذخيره PDF"},
    {"CommandSpanTable",
     {3600, 4800, 1455, 375},
     "جدول دهانه ها",
     kLightYellow,
     kBlack,
     kFont,
     "طراحي همين تيرچه براي دهانه هاي مختلف"},
    {"CommandSuggest",
     {5160, 4800, 1455, 375},
     "پيشنهاد ميلگرد",
     kLightYellow,
     kBlack,
     kFont,
     "ترکيب هاي مناسب ميلگرد اصلي و تقويتي براي همين داده ها"},
};

const forms::FormSpec kForm = {
    .window = kWindow,
    .panels = kPanels,
    .sketches = kSketches,
    .labels = kLabels,
    .boxes = kBoxes,
    .lists = kLists,
    .buttons = kButtons,
};

// The panels of the two sketches, by their place in kPanels.
constexpr std::size_t kSectionPanel = 5;
constexpr std::size_t kElevationPanel = 6;

}  // namespace

const forms::FormSpec& MainWindowForm() { return kForm; }

forms::Place SectionSketchPlace() { return kPanels[kSectionPanel].place; }
forms::Place ElevationSketchPlace() { return kPanels[kElevationPanel].place; }

void WriteJoistBoxes(QWidget* form, const JoistFields& fields) {
  for (const BoxEntry<JoistFields>& entry : JoistBoxes()) {
    auto* box = forms::Find<QLineEdit>(form, entry.name);
    if (box == nullptr) continue;
    const QString text = forms::Utf8(fields.*entry.text);
    // A box whose text did not change keeps its cursor and selection.
    if (box->text() != text) {
      box->setText(text);
      box->setCursorPosition(0);
    }
  }
}

}  // namespace zelvar
