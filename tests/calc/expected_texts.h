#pragma once

// The texts the program writes and shows, byte for byte, kept apart from calc/ so the tests
// catch a changed letter or blank in the program's own copies.

#include <string_view>

namespace zelvar::expected {

// slab thinner than 5 cm
inline constexpr std::string_view M1 =
    "لطفا ضخامت بتن سقف را طبق آيين نامه به حداقل 5 سانتينتر افزايش دهيد  ";
// total depth too small
inline constexpr std::string_view M2 = "لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد  ";
// slab overstressed between joists
inline constexpr std::string_view M3 = "لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد ";
// slab flange cannot carry the moment
inline constexpr std::string_view M4 = "  لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد  ";
// required steel above the upper limit
inline constexpr std::string_view M5 = " لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد   ";
// choose a smaller main tensile bar
inline constexpr std::string_view M6 = " لطفا قطر اصلي ميلگرد کششي را کوچکتر انتخاب کنيد ";
// choose a larger main or reinforcing bar
inline constexpr std::string_view M7 = " لطفا قطر ميلگرد اصلي و يا تقويتي را بزرگتر انتخاب کنيد";
// shear, first line
inline constexpr std::string_view M8 =
    "مقاومت برشي تامين شده توسط بتن کافي نبوده توصيه ميشود در طول حداقل 1/5 متري ";
// shear, second line
inline constexpr std::string_view M9 =
    "    دوسرتيرچه از ميلگرد زيگزاگي دوبل ويا فاصله ميلگرد زيگزاگي به 10 سانتيمتر تبديل شود ";

// Caption of the steel area in Text24, one blank before and after.
inline constexpr std::string_view kAreaCaption = " سطح مقطع آرماتورکششي = ";
// The tie window: the separator row and the caption of the result line.
inline constexpr std::string_view kTieStars =
    "************************************************************";
inline constexpr std::string_view kTieCaption = "قطر ميلگرد کلاف مياني با لا و پايين ";
// The prompt beside the tie window's area box.
inline constexpr std::string_view kTieAreaPrompt =
    " وارد کنيد  cm2 لطفا با توجه به شروط فوق سطح مقطع آرماتور طولي کلاف را به                    ";

// The words of that prompt that name the area: "the tie's longitudinal steel area".
inline constexpr std::string_view kTieAreaWords = "سطح مقطع آرماتور طولي کلاف";

// The caption labels beside the main window's eight input boxes, as the window shows them.
struct InputCaption {
  std::string_view box;
  std::string_view label;
};
inline constexpr InputCaption kInputCaptions[] = {
    {"Text1", " بار مرده وارده بر سقف   DL (kg/m2 )"},
    {"Text2", " بارزنده وارده بر سقف   LL (kg/m2 )"},
    {"Text3", "      مقاومت نمونه 28 روزه استوانه بتن   F'c (kg/cm2 )                        "},
    {"Text4", "تنش تسليم ميلگرد مورد استفاده درتيرچه  Fy (kg/cm2 )"},
    {"Text5",
     "                                                     طول دهانه تيرچه Le(m )              "},
    {"Text10", "                                      ارتفاع بلوک سقفي  (cm )"},
    {"Text11", "                          فاصله محور تا محور تيرچه ها  (cm )"},
    {"Text12", "                                 ضخامت  دال بتني سقف  (cm )"},
};

}  // namespace zelvar::expected
