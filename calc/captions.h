#pragma once

// The words that name the boxes, lists and headings of the windows, once for every front
// end: the main window's labels use these texts byte for byte, and the run's messages, the
// calculation sheet, the tables and the command line take their captions from them.

#include <span>
#include <string>
#include <string_view>

namespace zelvar {

// An input of the main window: a box or a bar list, with the label beside it.
struct InputCaption {
  std::string_view field;       // "Text1", "List1"
  std::string_view label_name;  // the label beside it, "Label1(0)"
  std::string_view label;       // the label's text, byte for byte, blanks included
  std::string_view symbol;      // "DL", as the design notes write it
  std::string_view unit;        // "kg/m2"; "mm" for the bar lists
};

namespace captions {

// clang-format off
inline constexpr InputCaption kText1 = {"Text1", "Label1(0)",
    " بار مرده وارده بر سقف   DL (kg/m2 )", "DL", "kg/m2"};
inline constexpr InputCaption kText2 = {"Text2", "Label1(2)",
    " بارزنده وارده بر سقف   LL (kg/m2 )", "LL", "kg/m2"};
inline constexpr InputCaption kText3 = {"Text3", "Label3(0)",
    "      مقاومت نمونه 28 روزه استوانه بتن   F'c (kg/cm2 )                        ", "f'c",
    "kg/cm2"};
inline constexpr InputCaption kText4 = {"Text4", "Label2",
    "تنش تسليم ميلگرد مورد استفاده درتيرچه  Fy (kg/cm2 )", "Fy", "kg/cm2"};
inline constexpr InputCaption kText5 = {"Text5", "Label3(2)",
    "                                                     طول دهانه تيرچه Le(m )              ",
    "Le", "m"};
inline constexpr InputCaption kText10 = {"Text10", "Label7(1)",
    "                                      ارتفاع بلوک سقفي  (cm )", "hb", "cm"};
inline constexpr InputCaption kText11 = {"Text11", "Label7(2)",
    "                          فاصله محور تا محور تيرچه ها  (cm )", "s", "cm"};
inline constexpr InputCaption kText12 = {"Text12", "Label7(3)",
    "                                 ضخامت  دال بتني سقف  (cm )", "t", "cm"};
inline constexpr InputCaption kList1 = {"List1", "Label7(0)",
    " لطفا قطر  ميلگرد اصلي کششي تيرچه را انتخاب کنيد", "d1", "mm"};
inline constexpr InputCaption kList2 = {"List2", "Label7(5)",
    " لطفا قطر  ميلگرد تقويتي کششي تيرچه را انتخاب کنيد", "d2", "mm"};
// clang-format on

// The heading of the main window, which names the rules of the design.
inline constexpr std::string_view kJoistHeading = "طراحي تيرچه براساس ضوابط نشريه 543";
inline constexpr std::string_view kTieHeading = "طراحي کلاف مياني";

// Headings of the documents and reports of a run.
inline constexpr std::string_view kSheetHeading = "برگه محاسبات تيرچه";
inline constexpr std::string_view kInputsHeading = "مشخصات ورودي";
inline constexpr std::string_view kChecksHeading = "کنترل ها";
inline constexpr std::string_view kBarsHeading = "ميلگردهاي انتخاب شده";
inline constexpr std::string_view kMessagesHeading = "پيام هاي برنامه";
inline constexpr std::string_view kSuggestionsHeading = "پيشنهاد ميلگرد";
inline constexpr std::string_view kSpanTableHeading = "جدول دهانه ها";

// The tie window's one input.
inline constexpr InputCaption kTieArea = {"Text1", "", "سطح مقطع آرماتور طولي کلاف", "A", "cm2"};

}  // namespace captions

// The label's words as a sentence names the input: blanks at the ends dropped, runs of
// blanks made one, the unit in parentheses and the request around a list's caption left out;
// the symbol stays where the label has it.
//   kText1  -> "بار مرده وارده بر سقف DL"      kText12 -> "ضخامت دال بتني سقف"
//   kText5  -> "طول دهانه تيرچه Le"            kList1  -> "قطر ميلگرد اصلي کششي تيرچه"
std::string CaptionPhrase(const InputCaption& caption);

// The same without the symbol, for a table that shows the symbol in a column of its own.
//   kText1  -> "بار مرده وارده بر سقف"         kText12 -> "ضخامت دال بتني سقف"
std::string CaptionWords(const InputCaption& caption);

// `text` as a sentence shows it: blanks at the ends dropped, runs of blanks made one.
//   "  ضخامت  دال  " -> "ضخامت دال"
std::string OneBlankBetweenWords(std::string_view text);

// An output box of the main window: what the box holds, for reports that list every box.
struct OutputCaption {
  std::string_view field;    // "Text9"
  std::string_view symbol;   // "As"
  std::string_view unit;     // "cm2"
  std::string_view caption;  // "سطح مقطع آرماتورکششي"
};

// The tie window's boxes, in the order the run writes them: Text1 (the area), Text3 (the row
// of asterisks), Text2 (the result line).
std::span<const OutputCaption> TieCaptions();

}  // namespace zelvar
