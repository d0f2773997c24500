#include "number_text.h"

// The regional number format: which characters may separate the decimals, and the format
// that a locale or the user's regional settings give.

#include <cstdlib>
#include <exception>
#include <locale>
#include <string>

#include "number_characters.h"
#include "utf8.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace zelvar {

using number_characters::DigitValue;
using number_characters::IsBlankOrMark;
using number_characters::SeparatorCodePoint;
using utf8::kInvalid;

bool NumberFormat::IsValidSeparator(std::string_view separator) {
  const char32_t cp = SeparatorCodePoint(separator);
  if (cp == kInvalid) return false;
  if (DigitValue(cp) >= 0 || IsBlankOrMark(cp)) return false;
  if (cp < 0x20 || cp == 0x7F) return false;
  switch (cp) {
    case U'+':
    case U'-':
    case U'e':
    case U'E':
      return false;
    default:
      return true;
  }
}

NumberFormat NumberFormatForLocale(std::string_view locale_name) {
  NumberFormat format;
  if (locale_name.empty() || locale_name == "C" || locale_name == "POSIX") return format;
  try {
    const std::locale locale{std::string(locale_name)};
    const auto& numeric = std::use_facet<std::numpunct<wchar_t>>(locale);
    std::string separator;
    utf8::Append(separator, static_cast<char32_t>(numeric.decimal_point()));
    if (NumberFormat::IsValidSeparator(separator)) format.decimal_separator = separator;
    // A locale that never groups has an empty grouping, whatever its separator says.
    if (!numeric.grouping().empty()) {
      std::string grouping;
      utf8::Append(grouping, static_cast<char32_t>(numeric.thousands_sep()));
      if (SeparatorCodePoint(grouping) != kInvalid && grouping != format.decimal_separator &&
          grouping != std::string(1, '\0')) {
        format.grouping_separator = grouping;
      }
    }
  } catch (const std::exception&) {
    // A locale that is not installed: the conversions keep the plain point.
  }
  return format;
}

NumberFormat SystemNumberFormat() {
#ifdef _WIN32
  // Windows keeps the symbols in the user's regional settings; its C++ library knows no locale
  // but "C". Each answer counts the closing null: 2 for a one-character symbol.
  const auto symbol = [](LCTYPE which) {
    wchar_t text[8] = {};
    std::string utf8;
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, which, text, 8) == 2) {
      zelvar::utf8::Append(utf8, static_cast<char32_t>(text[0]));
    }
    return utf8;
  };
  NumberFormat format;
  const std::string decimal = symbol(LOCALE_SDECIMAL);
  if (NumberFormat::IsValidSeparator(decimal)) format.decimal_separator = decimal;
  // A grouping of "0" never groups, whatever the thousands symbol says.
  const std::string grouping = symbol(LOCALE_SGROUPING);
  const std::string thousands = symbol(LOCALE_STHOUSAND);
  if (grouping != "0" && SeparatorCodePoint(thousands) != kInvalid &&
      thousands != format.decimal_separator) {
    format.grouping_separator = thousands;
  }
  return format;
#else
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return NumberFormatForLocale(value);
  }
  return NumberFormat{};
#endif
}

NumberFormat WithDecimalSeparator(NumberFormat base, std::string_view separator) {
  base.decimal_separator = std::string(separator);
  if (base.grouping_separator == separator) base.grouping_separator.clear();
  return base;
}

std::string CodePointName(std::string_view separator) {
  const char32_t cp = SeparatorCodePoint(separator);
  if (cp == kInvalid) return {};
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (char32_t rest = cp; rest != 0 || digits.size() < 4; rest >>= 4) {
    digits.insert(digits.begin(), kHex[rest & 0xF]);
  }
  return "U+" + digits;
}

}  // namespace zelvar
