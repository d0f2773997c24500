#include "number_text.h"

// Writing a figure as a box's text: FormatSingle, FormatDouble and FormatWhole, and the
// figure a box shows read back.

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace zelvar {
namespace {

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
