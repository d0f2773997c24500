#pragma once

// The words of the report: each box and list named as the window names it, the Persian
// caption beside the box, and the symbol and unit of the design notes.

#include <string_view>

namespace zelvar::cli {

struct BoxCaption {
  std::string_view name;     // the box or list, "Text1"
  std::string_view symbol;   // "DL"
  std::string_view unit;     // "kg/m2"
  std::string_view caption;  // the Persian caption, without its symbol and unit
};

// The eight inputs of the main window, then its two bar lists, then the output boxes in the
// order a run first writes them.
inline constexpr BoxCaption kJoistInputCaptions[] = {
    {"Text1", "DL", "kg/m2", "بار مرده وارده بر سقف"},
    {"Text2", "LL", "kg/m2", "بارزنده وارده بر سقف"},
    {"Text3", "F'c", "kg/cm2", "مقاومت نمونه 28 روزه استوانه بتن"},
    {"Text4", "Fy", "kg/cm2", "تنش تسليم ميلگرد مورد استفاده درتيرچه"},
    {"Text5", "Le", "m", "طول دهانه تيرچه"},
    {"Text10", "hb", "cm", "ارتفاع بلوک سقفي"},
    {"Text11", "s", "cm", "فاصله محور تا محور تيرچه ها"},
    {"Text12", "t", "cm", "ضخامت  دال بتني سقف"},
};
inline constexpr BoxCaption kBarListCaptions[] = {
    {"List1", "d1", "mm", "قطر  ميلگرد اصلي کششي تيرچه"},
    {"List2", "d2", "mm", "قطر  ميلگرد تقويتي کششي تيرچه"},
};
inline constexpr BoxCaption kJoistOutputCaptions[] = {
    {"Text17", "M1-M5", "", "پيام ضخامت دال و ارتفاع سقف"},
    {"Text9", "As", "cm2", "سطح مقطع آرماتورکششي"},
    {"Text20", "", "", "واحد سطح مقطع"},
    {"Text24", "", "", "عنوان سطح مقطع"},
    {"Text25", "A", "", "دو ميلگرد اصلي کششي"},
    {"Text26", "N", "", "تعداد ميلگردهاي تقويتي"},
    {"Text27", "d2", "", "ميلگرد تقويتي کششي"},
    {"Text8", "M6-M7", "", "پيام انتخاب قطر ميلگرد"},
    {"Text22", "A", "", "دو ميلگرد اصلي، روي نماي تيرچه"},
    {"Text23", "N", "", "تعداد ميلگردهاي تقويتي، روي نماي تيرچه"},
    {"Text28", "d2", "", "ميلگرد تقويتي، روي نماي تيرچه"},
    {"Text29", "M8", "", "پيام برش، سطر اول"},
    {"Text30", "M9", "", "پيام برش، سطر دوم"},
    {"Text21", "E", "", "قطر ميلگرد E"},
    {"Text14", "C", "", "قطر ميلگرد C"},
    {"Text15", "E", "", "طول ميلگرد E"},
    {"Text16", "E", "cm", "طول خم ميلگرد E"},
    {"Text7", "B", "", "قطر ميلگرد B"},
    {"Text19", "h", "cm", "ارتفاع خرپا"},
};

// The boxes of the intermediate tie window, in the order the run writes them.
inline constexpr BoxCaption kTieCaptions[] = {
    {"Text1", "A", "cm2", "سطح مقطع آرماتور طولي کلاف"},
    {"Text3", "", "", "خط جداکننده"},
    {"Text2", "", "", "نتيجه"},
};

namespace words {
inline constexpr std::string_view kJoistHeading = "طراحي تيرچه براساس ضوابط نشريه 543";
inline constexpr std::string_view kTieHeading = "طراحي کلاف مياني";
inline constexpr std::string_view kInputs = "ورودي ها";
inline constexpr std::string_view kResults = "نتايج";
inline constexpr std::string_view kStatus = "وضعيت";
inline constexpr std::string_view kMessage = "پيام";
inline constexpr std::string_view kNotSelected = "انتخاب نشده";
inline constexpr std::string_view kChecks = "کنترل ها";
inline constexpr std::string_view kSuggestions = "پيشنهاد ميلگرد";
inline constexpr std::string_view kNoSuggestion = "هيچ جفت ميلگردي با اين ورودي ها مناسب نيست";
inline constexpr std::string_view kSpanTable = "جدول دهانه ها";
}  // namespace words

}  // namespace zelvar::cli
