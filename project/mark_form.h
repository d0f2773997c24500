#pragma once

// How a mark reads: two marks a reader cannot tell apart are one mark. A mark's reading form
// is its canonical decomposition (the canonical equivalence of Unicode: "é" is "e" + U+0301,
// so NFC-equal texts have one form), with the letters and digits Persian and Arabic write
// alike made one (PersianLetter): Arabic yeh ي (U+064A) and alef maksura ى (U+0649) are
// Persian yeh ی (U+06CC), Arabic kaf ك (U+0643) is keheh ک (U+06A9), and each Arabic-Indic
// digit (U+0660 to U+0669) is its Persian digit (U+06F0 to U+06F9). Latin digits stay apart from
// both: "J1" and "J۱" read differently.

#include <string>
#include <string_view>

namespace zelvar {

// The reading form of `text`, UTF-8 in and out; a byte that is no UTF-8 is kept as it is.
//   "تيرچه" and "تیرچه" -> one form ; "J١" and "J۱" -> one form ; "é" and "e\u0301" -> one
//   form ; "J1" and "J۱" -> two forms. Never throws.
std::string ReadingForm(std::string_view text);

}  // namespace zelvar
