#pragma once

// The characters of a number's text beyond the digits 0-9: blanks and direction marks, the
// Persian and Arabic-Indic digits, a separator as one code point. The reading of box texts
// and the regional format's rule for a valid separator share them.

#include <cstddef>
#include <string_view>

#include "utf8.h"

namespace zelvar::number_characters {

// True for the blanks and marks of IsBlankOrMark beyond ASCII.
bool IsWideBlankOrMark(char32_t cp);

// Blanks, and the invisible marks that right-to-left text editors and pasted Persian text
// put around numbers: they carry no value, so they are ignored before and after a number.
inline bool IsBlankOrMark(char32_t cp) {
  if (cp < 0x80) return cp == U' ' || cp == U'\t';
  return IsWideBlankOrMark(cp);
}

// The value 0..9 of a digit of the accepted numeral systems, or -1.
inline int DigitValue(char32_t cp) {
  if (cp >= U'0' && cp <= U'9') return static_cast<int>(cp - U'0');
  if (cp >= U'\u06F0' && cp <= U'\u06F9') return static_cast<int>(cp - U'\u06F0');  // Persian
  if (cp >= U'\u0660' && cp <= U'\u0669') return static_cast<int>(cp - U'\u0660');  // Arabic
  return -1;
}

// The separator as one code point, or utf8::kInvalid when it is not exactly one.
inline char32_t SeparatorCodePoint(std::string_view separator) {
  if (separator.empty()) return utf8::kInvalid;
  std::size_t pos = 0;
  const char32_t cp = utf8::NextCodePoint(separator, pos);
  return pos == separator.size() ? cp : utf8::kInvalid;
}

}  // namespace zelvar::number_characters
