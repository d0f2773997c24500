#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <locale>
#include <optional>
#include <system_error>

#include "utf8.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace zelvar {
namespace {

constexpr char32_t kArabicDecimalSeparator = U'\u066B';  // "٫"
// The characters that show as the Arabic decimal separator does in the fonts the boxes use.
constexpr char32_t kArabicSeparatorLookAlikes[] = {U',', U'\u060C'};  // comma, Arabic comma
using utf8::kInvalid;
using utf8::NextCodePoint;

// The blanks and marks of IsBlankOrMark beyond ASCII.
bool IsWideBlankOrMark(char32_t cp) {
  switch (cp) {
    case U'\u00A0':  // no-break space
    case U'\u061C':  // Arabic letter mark
    case U'\u200B':  // zero-width space
    case U'\u200C':  // zero-width non-joiner
    case U'\u200D':  // zero-width joiner
    case U'\u200E':  // left-to-right mark
    case U'\u200F':  // right-to-left mark
    case U'\u202A':  // embeddings and overrides
    case U'\u202B':
    case U'\u202C':
    case U'\u202D':
    case U'\u202E':
    case U'\u2066':  // isolates
    case U'\u2067':
    case U'\u2068':
    case U'\u2069':
    case U'\uFEFF':  // byte order mark
      return true;
    default:
      return false;
  }
}

// Blanks, and the invisible marks that right-to-left text editors and pasted Persian text
// put around numbers: they carry no value, so they are ignored before and after a number.
inline bool IsBlankOrMark(char32_t cp) {
  if (cp < 0x80) return cp == U' ' || cp == U'\t';
  return IsWideBlankOrMark(cp);
}

// The value 0..9 of a digit of the accepted numeral systems, or -1.
int DigitValue(char32_t cp) {
  if (cp >= U'0' && cp <= U'9') return static_cast<int>(cp - U'0');
  if (cp >= U'\u06F0' && cp <= U'\u06F9') return static_cast<int>(cp - U'\u06F0');  // Persian
  if (cp >= U'\u0660' && cp <= U'\u0669') return static_cast<int>(cp - U'\u0660');  // Arabic
  return -1;
}

// The separator as one code point, or kInvalid when it is not exactly one.
char32_t SeparatorCodePoint(std::string_view separator) {
  if (separator.empty()) return kInvalid;
  std::size_t pos = 0;
  const char32_t cp = NextCodePoint(separator, pos);
  return pos == separator.size() ? cp : kInvalid;
}

// Lays out the digits of `value` rounded to `precision` significant digits: in full for
// decimal exponents from -5 to precision - 1, with an exponent otherwise. The text is laid
// out in a buffer and becomes the string once, so a box's text costs one allocation at most.
template <typename Float>
std::string FormatFloat(Float value, int precision, const NumberFormat& format) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";  // also -0: a box never shows "-0"

  // A whole number of at most `precision` digits is exact (below 10^7 < 2^24 for a Single,
  // 10^15 < 2^53 for a Double), and no fewer digits read back as it: its text is the
  // integer's. Most whole figures of a run (bar counts, diameters, lengths) are such.
  const Float whole_limit = precision == 7 ? Float{1e7} : Float{1e15};
  if (std::fabs(value) < whole_limit && std::trunc(value) == value) {
    char whole[24];
    char* const end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(value)).ptr;
    return std::string(whole, end);
  }

  // The shortest digits that read back as `value` when there are no more than `precision`
  // of them, otherwise `value` correctly rounded to `precision` digits. A Single read from a
  // text of 6 digits then shows that text again, where its 7-digit rounding can show another
  // ("9.711E-38" is nearest 9.7109995E-38).
  char digits[24];
  int digit_count = 0;
  bool negative = false;
  int exponent = 0;  // decimal, of the first digit
  // Reads "-d.dddde+XX" as std::to_chars writes it.
  const auto take = [&](std::to_chars_result written, const char* text) {
    const char* c = text;
    negative = *c == '-';
    if (negative) ++c;
    digit_count = 0;
    for (; *c != 'e'; ++c) {
      if (*c != '.') digits[digit_count++] = *c;
    }
    const bool exponent_negative = c[1] == '-';
    int magnitude = 0;
    for (c += 2; c != written.ptr; ++c) magnitude = magnitude * 10 + (*c - '0');
    exponent = exponent_negative ? -magnitude : magnitude;
  };
  char scientific[64];
  take(std::to_chars(scientific, scientific + sizeof scientific, value,
                     std::chars_format::scientific),
       scientific);
  if (digit_count > precision) {
    // No rounding boundary of `precision` digits lies between `value` and its shortest
    // digits, which are the nearest of their length: one nearer would be as short, one
    // shorter would read back too. So the shortest digits round as `value` does, unless
    // they are that boundary themselves ("...5" just past `precision` digits).
    if (digit_count == precision + 1 && digits[precision] == '5') {
      take(std::to_chars(scientific, scientific + sizeof scientific, value,
                         std::chars_format::scientific, precision - 1),
           scientific);
    } else {
      const bool round_up = digits[precision] >= '5';
      digit_count = precision;
      if (round_up) {
        int i = precision - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
          ++digits[i];
        } else {  // 9.99...9 became 10: one digit more before the point
          digits[0] = '1';
          digit_count = 1;
          ++exponent;
        }
      }
    }
  }
  while (digit_count > 1 && digits[digit_count - 1] == '0') --digit_count;

  // The text without the separator, which goes in at `separator_at` when the string is
  // made: at most 21 characters, as "-0" and 4 zeros before 15 digits, or 15 digits and
  // "E-308" after a sign.
  char text[32];
  char* out = text;
  const char* separator_at = nullptr;
  const auto put = [&out](const char* from, int count) {
    std::memcpy(out, from, static_cast<std::size_t>(count));
    out += count;
  };
  const auto put_zeros = [&out](int count) {
    std::memset(out, '0', static_cast<std::size_t>(count));
    out += count;
  };
  if (negative) *out++ = '-';
  if (exponent >= -5 && exponent < precision) {
    if (exponent >= 0) {
      const int integer_digits = exponent + 1;
      if (digit_count <= integer_digits) {
        put(digits, digit_count);
        put_zeros(integer_digits - digit_count);
      } else {
        put(digits, integer_digits);
        separator_at = out;
        put(digits + integer_digits, digit_count - integer_digits);
      }
    } else {
      *out++ = '0';
      separator_at = out;
      put_zeros(-exponent - 1);
      put(digits, digit_count);
    }
  } else {
    *out++ = digits[0];
    if (digit_count > 1) {
      separator_at = out;
      put(digits + 1, digit_count - 1);
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *out++ = '0';
    out = std::to_chars(out, text + sizeof text, magnitude).ptr;
  }
  if (separator_at == nullptr) return std::string(text, out);
  const std::string& separator = format.decimal_separator;
  std::string laid_out;
  laid_out.reserve(static_cast<std::size_t>(out - text) + separator.size());
  laid_out.append(text, static_cast<std::size_t>(separator_at - text))
      .append(separator)
      .append(separator_at, static_cast<std::size_t>(out - separator_at));
  return laid_out;
}

}  // namespace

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

namespace {

// Both the mantissa and the power of ten are exact Singles (10^10 is 5^10 x 2^10 and
// 5^10 < 2^24), so one correctly rounded division gives the nearest Single.
constexpr std::uint32_t kExactMantissa = 1u << 24;
constexpr float kExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                       1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr int kExactFractionDigits = static_cast<int>(std::size(kExactPowersOfTen)) - 1;

// The nearest Single to `mantissa` / 10^fraction_digits, when both are exact Singles.
std::optional<float> ExactQuotient(std::uint32_t mantissa, int fraction_digits) {
  if (mantissa > kExactMantissa || fraction_digits > kExactFractionDigits) return std::nullopt;
  return static_cast<float>(mantissa) / kExactPowersOfTen[fraction_digits];
}

// The text as most boxes hold it, "620" or "5.8": ASCII digits with at most one separator
// of one ASCII character, and nothing else. Anything else, or too many digits for
// ExactQuotient, is left to the full reading.
std::optional<float> ReadPlainDecimal(std::string_view text, const NumberFormat& format) {
  const std::string& separator = format.decimal_separator;
  const bool ascii_separator =
      separator.size() == 1 && static_cast<unsigned char>(separator[0]) < 0x80;
  std::uint32_t mantissa = 0;
  int digits = 0;
  int fraction_digits = -1;  // -1 until the separator
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      if (++digits > 9) return std::nullopt;
      mantissa = mantissa * 10 + static_cast<std::uint32_t>(c - '0');
      if (fraction_digits >= 0) ++fraction_digits;
    } else if (ascii_separator && c == separator[0] && fraction_digits < 0) {
      fraction_digits = 0;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  return ExactQuotient(mantissa, fraction_digits < 0 ? 0 : fraction_digits);
}

}  // namespace

ParsedSingle ParseSingle(std::string_view text, const NumberFormat& format) {
  if (const std::optional<float> plain = ReadPlainDecimal(text, format)) return {*plain};

  const char32_t separator = SeparatorCodePoint(format.decimal_separator);
  const char32_t grouping = SeparatorCodePoint(format.grouping_separator);
  // Whether a character other than the regional separator is read as the decimal separator.
  const auto reads_as_separator = [&](char32_t cp) {
    if (cp == grouping) return false;
    if (cp == kArabicDecimalSeparator) return true;
    if (separator != kArabicDecimalSeparator) return false;
    for (char32_t look_alike : kArabicSeparatorLookAlikes) {
      if (cp == look_alike) return true;
    }
    return false;
  };

  // Trim blanks and marks from both ends.
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t next = begin;
    if (!IsBlankOrMark(NextCodePoint(text, next))) break;
    begin = next;
  }
  std::size_t end = begin;  // one past the last code point that is not a blank
  for (std::size_t pos = begin; pos < text.size();) {
    if (!IsBlankOrMark(NextCodePoint(text, pos))) end = pos;
  }
  if (begin == end) return {0.0f, ParseError::kEmpty};

  // Rewrite the number in the plain form std::from_chars reads: [-]digits[.digits][e[-]digits]
  // Each code point gives at most one character: a box's text fits on the stack.
  char short_plain[32];
  std::string long_plain;
  if (end - begin > sizeof short_plain) long_plain.resize(end - begin);
  char* const plain = long_plain.empty() ? short_plain : long_plain.data();
  std::size_t plain_size = 0;
  const auto put = [&](char c) { plain[plain_size++] = c; };
  bool negative = false;
  bool seen_separator = false;
  bool in_exponent = false;
  int mantissa_digits = 0;
  int exponent_digits = 0;
  // The decimal exponent of the first significant digit, before the written exponent:
  // enough to tell a number too large for a Single from one too small.
  long long leading_position = 0;
  bool seen_significant = false;
  long long integer_digits_after_significant = 0;
  long long zeros_after_separator = 0;
  long long written_exponent = 0;
  bool exponent_negative = false;
  // The digits of the mantissa as one integer while it is at most 2^24, and how many of them
  // follow the separator, for ExactQuotient.
  std::uint32_t mantissa_value = 0;
  int fraction_digits = 0;

  std::size_t pos = begin;
  bool at_start = true;
  while (pos < end) {
    const char32_t cp = NextCodePoint(text, pos);
    const bool first = at_start;
    at_start = false;
    if (first && (cp == U'+' || cp == U'-')) {
      negative = cp == U'-';
      if (negative) put('-');
      continue;
    }
    const int digit = DigitValue(cp);
    if (digit >= 0) {
      put(static_cast<char>('0' + digit));
      if (in_exponent) {
        ++exponent_digits;
        if (written_exponent < 1'000'000'000) written_exponent = written_exponent * 10 + digit;
      } else {
        ++mantissa_digits;
        if (mantissa_value <= kExactMantissa) {
          mantissa_value = mantissa_value * 10 + static_cast<std::uint32_t>(digit);
        }
        if (seen_separator) ++fraction_digits;
        if (!seen_significant && digit != 0) {
          seen_significant = true;
          integer_digits_after_significant = seen_separator ? 0 : 1;
        } else if (seen_significant && !seen_separator) {
          ++integer_digits_after_significant;
        } else if (!seen_significant && seen_separator) {
          ++zeros_after_separator;
        }
      }
      continue;
    }
    if ((cp == separator || reads_as_separator(cp)) && !seen_separator && !in_exponent) {
      seen_separator = true;
      put('.');
      continue;
    }
    if ((cp == U'e' || cp == U'E') && !in_exponent && mantissa_digits > 0) {
      in_exponent = true;
      put('e');
      if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        exponent_negative = text[pos] == '-';
        put(text[pos]);
        ++pos;
      }
      continue;
    }
    return {0.0f, ParseError::kNotANumber};
  }
  if (mantissa_digits == 0 || (in_exponent && exponent_digits == 0)) {
    return {0.0f, ParseError::kNotANumber};
  }
  if (!seen_significant) return {negative ? -0.0f : 0.0f, ParseError::kNone};

  if (!in_exponent) {
    if (const std::optional<float> magnitude = ExactQuotient(mantissa_value, fraction_digits)) {
      return {negative ? -*magnitude : *magnitude, ParseError::kNone};
    }
  }

  float value = 0.0f;
  const char* first = plain;
  const char* last = plain + plain_size;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    leading_position = seen_separator && integer_digits_after_significant == 0
                           ? -(zeros_after_separator + 1)
                           : integer_digits_after_significant - 1;
    const long long magnitude =
        leading_position + (exponent_negative ? -written_exponent : written_exponent);
    if (magnitude <= 0) return {negative ? -0.0f : 0.0f, ParseError::kNone};  // toward zero
    // FormatSingle writes the largest Single as "3.402823E+38", which reads back without
    // overflow; a text that rounds beyond it ("3.402824E+38") is beyond the Single range.
    return {0.0f, ParseError::kOverflow};
  }
  if (ec != std::errc() || ptr != last) return {0.0f, ParseError::kNotANumber};
  if (std::isinf(value)) return {0.0f, ParseError::kOverflow};
  return {value, ParseError::kNone};
}

std::string FormatSingle(float value, const NumberFormat& format) {
  return FormatFloat(value, 7, format);
}

std::string FormatDouble(double value, const NumberFormat& format) {
  return FormatFloat(value, 15, format);
}

std::string FormatWhole(Whole value) { return std::to_string(value); }

namespace {

double ReadBack(const std::string& text, double value) {
  double shown = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
  return error == std::errc{} && end == text.data() + text.size() ? shown : value;
}

}  // namespace

double AsShownDouble(double value) {
  if (!std::isfinite(value)) return value;
  return ReadBack(FormatDouble(value, NumberFormat{}), value);
}

double AsShownSingle(float value) {
  if (!std::isfinite(value)) return value;
  return ReadBack(FormatSingle(value, NumberFormat{}), value);
}

}  // namespace zelvar
