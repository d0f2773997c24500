#pragma once

// Persian as a printed document writes it. The windows keep their texts letter for letter as
// the program has always shown them, with the Arabic yeh and kaf and some words run together
// ("راافزايش"); a document an engineer hands in is typeset: Persian yeh and keheh (U+06CC,
// U+06A9), a blank between words that were run together, and a zero-width non-joiner where
// Persian joins the parts of one word without joining their letters ("می‌شود",
// "کنترل‌ها").
//
// Only Persian words change: Latin text, figures, markup and every other character pass as
// they are, so a text of HTML may be given whole.

#include <string>
#include <string_view>

namespace zelvar {

// The Persian letter an Arabic one is written as: yeh and alef maksura as Persian yeh (U+06CC),
// kaf as keheh (U+06A9); every other character as it is. The printed documents write these,
// and marks are compared through them, since a reader cannot tell the two apart.
//   U+064A -> U+06CC ; U+0649 -> U+06CC ; U+0643 -> U+06A9 ; 'J' -> 'J'
char32_t PersianLetter(char32_t cp);

// `text` (UTF-8) in printed orthography. Malformed bytes pass unchanged.
//   "لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد"
//     -> "لطفا ارتفاع بلوک سقفی و یا ضخامت دال سقف را افزایش دهید"
//   "کنترل هاي رد شده" -> "کنترل‌های رد شده"
//   "مي شود" -> "می‌شود"
//   "As = 4.5" -> "As = 4.5"
std::string PrintedOrthography(std::string_view text);

}  // namespace zelvar
