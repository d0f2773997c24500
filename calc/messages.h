#pragma once

// The fixed texts that the runs write into the boxes, byte for byte as the program shows
// them. Leading and trailing blanks are part of each text: M2 to M5 share one wording and
// differ only in their blanks, so the user can tell which check failed.

#include <string_view>

namespace zelvar::messages {

// slab thinner than 5 cm: increase the thickness of the floor concrete to at least 5 cm
inline constexpr std::string_view M1 =
    "لطفا ضخامت بتن سقف را طبق آيين نامه به حداقل 5 سانتينتر افزايش دهيد  ";

// total depth too small: increase the block height or the slab thickness
inline constexpr std::string_view M2 = "لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد  ";

// slab overstressed between joists
inline constexpr std::string_view M3 = "لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد ";

// slab flange cannot carry the joist moment
inline constexpr std::string_view M4 = "  لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد  ";

// required steel above the upper limit
inline constexpr std::string_view M5 = " لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد   ";

// choose a smaller main tensile bar
inline constexpr std::string_view M6 = " لطفا قطر اصلي ميلگرد کششي را کوچکتر انتخاب کنيد ";

// choose a larger main or reinforcing bar
inline constexpr std::string_view M7 = " لطفا قطر ميلگرد اصلي و يا تقويتي را بزرگتر انتخاب کنيد";

// shear, first line: the concrete alone does not carry it over at least 1.5 m ...
inline constexpr std::string_view M8 =
    "مقاومت برشي تامين شده توسط بتن کافي نبوده توصيه ميشود در طول حداقل 1/5 متري ";

// shear, second line: ... at both joist ends use doubled zigzag bars or a 10 cm pitch
inline constexpr std::string_view M9 =
    "    دوسرتيرچه از ميلگرد زيگزاگي دوبل ويا فاصله ميلگرد زيگزاگي به 10 سانتيمتر تبديل شود ";

// The caption before the steel area in Text24: "cross-section area of the tensile steel =".
inline constexpr std::string_view kAreaCaption = " سطح مقطع آرماتورکششي = ";
inline constexpr std::string_view kAreaUnit = "cm2";

// The caption of the tie result line: "diameter of the intermediate tie bars, top and bottom".
inline constexpr std::string_view kTieCaption = "قطر ميلگرد کلاف مياني با لا و پايين ";
// The result line when one bar of the largest size made, 32 mm, at the top and one at the
// bottom cannot carry the area: "more than one T32 bar is needed at the top and the bottom".
inline constexpr std::string_view kTieMoreThanOneBar =
    "بيش از يک ميلگرد T32 در بالا و پايين کلاف مياني لازم است";
// The separator line of the tie window: 60 asterisks.
inline constexpr std::string_view kTieStars =
    "************************************************************";

}  // namespace zelvar::messages
