#include "gui/notes_window.h"

#include <QDialog>
#include <array>
#include <string_view>

#include "calc/joist_inputs.h"
#include "gui/forms/form.h"

namespace zelvar {
namespace {

using forms::Align;
using forms::FontSpec;
using forms::LabelSpec;
using forms::Rgb;

constexpr Rgb kDarkGreen = 0x004000;
constexpr Rgb kLightGrey = 0xC0C0C0;
constexpr Rgb kCyan = 0x00FFFF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kLightRed = 0xFF8080;
constexpr Rgb kWhite = forms::kWhite;

// The separator between groups of texts: a row of 147 hyphens.
constexpr std::string_view HyphenRow() { return forms::HyphenRow<147>(); }

constexpr FontSpec kNote{9.75};
constexpr FontSpec kLargeNote{14.25};
// The advice on the regional settings is set apart from the design notes by a plain weight.
constexpr FontSpec kSettingsNote{9.75, false};

// A centred note on the window's green, which shows through.
constexpr LabelSpec Note(std::string_view name, forms::Place place, std::string_view text,
                         Rgb colour, FontSpec font = kNote, bool wrap = false) {
  return {name, place, text, colour, kDarkGreen, font, Align::kCentre, true, wrap};
}

// Notes (a) and (c) name the dead and live loads the main window starts with, in the
// window's own words: a changed starting figure must change them too.
static_assert(kJoistInputs[JoistInputIndex(&JoistFields::Text1)].start == 620);
static_assert(kJoistInputs[JoistInputIndex(&JoistFields::Text2)].start == 200);

// Top to bottom: the heading, the advice on doubled joists, the loads and grades behind the
// defaults, the recommendation for parking floors and long spans, and the regional settings
// that make the Persian texts and numbers show correctly.
constexpr LabelSpec kLabels[] = {
    Note("Label7(2)", {1680, 120, 9015, 1095},
         "براي استفاده از نرم افزار به نکات زير حتما توجه شود", kLightGrey, kLargeNote, true),
    Note("Label7(18)", {1080, 720, 9015, 615},
         "نکته مهم : در صورتي که با انتخاب بلوک 25 سانتيمتري بازهم برنامه تقاضاي افزايش ارتفاع "
         "بلوک را کرد توصيه ميشود بدليل عدم دسترسي آسان به بلوکهاي مذکور از تيرچه دوبل استفاده شود",
         kCyan, kNote, true),
    Note("Label7(0)", {2040, 1560, 9015, 735},
         "الف : بلوکهاي سفالي بارمرده حدود 620کيلوگرم برمترمربع ميباشد ---- دفالت برنامه", kYellow),
    Note("Label7(1)", {2160, 2040, 9015, 735},
         "ب: براي بلوکهاي پلاستوفوم بارمرده سقف 520 کيلوگرم برمتر مربع در نظر بگيريد", kYellow),
    Note("Label7(3)", {2040, 2520, 9015, 735},
         "ج: براي بار زنده مسکوني 200 کيلوگرم بر مترمربع در نظر بگيريد --- دفالت برنامه", kYellow),
    Note("Label7(4)", {2760, 3000, 9015, 735},
         "د: براي پارکينگ بار زنده را 500 کيلوگرم برمتر مربع در نظربگيريد", kYellow),
    Note("Label7(5)", {480, 3480, 9855, 735},
         "ه : براي ساير کاربري هاي سقف به مبحث ششم مقررات ملي ايران - بارهاي وارده بر ساختمان "
         "مراجعه شود",
         kYellow),
    Note("Label7(7)", {-120, 3960, 10575, 735},
         " درنشريه 543  معاونت برنامه ريزي و نظارت راهبردي رئيس جمهور ميباشد  C20  معادل  fc=200 "
         "kg/cm2     : و  ",
         kYellow),
    Note("Label7(13)", {2160, 4440, 9015, 495},
         "ز : طول ميلگرد تقويتي درجهت اطمينان 2/3 طول کل تيرچه در نظر گرفته شود", kYellow),
    Note("Label7(6)", {120, 5160, 10815, 375},
         "توصيه ميشود براي سقف پارکينگ و نيز براي دهانه هاي بزرگتر از 6 متر", kLightRed,
         kLargeNote),
    Note("Label7(15)", {120, 5640, 10815, 375},
         "حتما از تيرچه دوبل استفاده شود بدين منظور لازم است بار مرده و زنده", kLightRed,
         kLargeNote),
    Note("Label7(16)", {0, 6120, 10815, 375},
         "نصف شده و به برنامه معرفي گردد تيرچه هاي طراحي شده بصورت", kLightRed, kLargeNote),
    Note("Label7(17)", {120, 6600, 10815, 375},
         "دوبل مصرف شوند و اين مهم در نقشه هاي اجرايي حتما توجه شود", kLightRed, kLargeNote),
    Note("Label7(10)", {840, 7080, 9135, 375}, HyphenRow(), kCyan, kSettingsNote),
    Note("Label7(9)", {1080, 7440, 9135, 615},
         "درصورتي که فونت برنامه مشکل دارد اصلاحات زير را در زبان فارسي ويندور انجام دهيد", kWhite,
         kSettingsNote),
    Note("Label7(14)", {1080, 7920, 9135, 495},
         "اصلاحات زير را انجام دهيد  Region and Language وارد   Control Panel  ازطريق", kWhite,
         kSettingsNote),
    Note("Label7(12)", {1440, 8400, 9135, 615},
         "      .   واردکنيد   persian کلمه  format  در پنجره", kWhite, kSettingsNote),
    Note("Label7(8)", {1440, 8760, 9135, 615}, "      .   واردکنيد   iran کلمه location  در پنجره",
         kWhite, kSettingsNote),
    Note("Label7(11)", {960, 9120, 9135, 615},
         "       .  را واردکنيد persian را بازکنيد و کلمه   change system locate....    پنجره "
         "Adminstrative  در پنجره",
         kWhite, kSettingsNote),
};

constexpr forms::FormSpec kForm = {
    .window = {.caption = " اطلاعات ضروري براي طراحي",
               .border = forms::Border::kFixedSingle,
               .start = forms::StartPosition::kScreenCentre,
               .client_width = 11175,
               .client_height = 9810,
               .background = kDarkGreen,
               .font = {}},
    .panels = {},
    .sketches = {},
    .labels = kLabels,
    .boxes = {},
    .lists = {},
    .buttons = {},
};

}  // namespace

QDialog* CreateNotesWindow(QWidget* owner) {
  auto* window = new QDialog;
  forms::BuildForm(window, kForm, owner);
  return window;
}

}  // namespace zelvar
