#include "number_text.h"

// Reading a box's text as its figure: ParseSingle.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "number_characters.h"
#include "utf8.h"

namespace zelvar {
namespace {

using number_characters::DigitValue;
using number_characters::IsBlankOrMark;
using number_characters::SeparatorCodePoint;
using utf8::NextCodePoint;

constexpr char32_t kArabicDecimalSeparator = U'\u066B';  // "٫"
// The characters that show as the Arabic decimal separator does in the fonts the boxes use.
constexpr char32_t kArabicSeparatorLookAlikes[] = {U',', U'\u060C'};  // comma, Arabic comma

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

float BoxFigure(float value) {
  const NumberFormat format;
  const ParsedSingle parsed = ParseSingle(FormatSingle(value, format), format);
  return parsed.ok() ? parsed.value : value;
}

}  // namespace zelvar
