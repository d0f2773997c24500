#include "figure_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zelvar {
namespace {

constexpr int kSignificantDigits = 4;
constexpr double kWholeFrom = 1e4;      // five digits and more: the whole number
constexpr double kExponentFrom = 1e15;  // as FormatDouble
constexpr double kExponentBelow = 1e-5;

// The digits of `value` with `decimals` fixed decimals, by to_chars (no locale).
std::string Fixed(double value, int decimals) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

std::string WithoutTrailingZeros(std::string digits) {
  if (digits.find('.') == std::string::npos) return digits;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

std::string Separated(std::string digits, const NumberFormat& format) {
  const std::size_t point = digits.find('.');
  if (point != std::string::npos) digits.replace(point, 1, format.decimal_separator);
  return digits;
}

}  // namespace

std::string FormatFigure(double value, const NumberFormat& format) {
  if (!std::isfinite(value)) return FormatDouble(value, format);
  if (value == 0) return "0";
  const double magnitude = std::fabs(value);
  if (magnitude >= kExponentFrom || magnitude < kExponentBelow) {
    // FormatDouble's exponent form, from the value rounded to 4 digits.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    double rounded = value;
    std::from_chars(buffer, result.ptr, rounded);
    return FormatDouble(rounded, format);
  }
  if (magnitude >= kWholeFrom) return Fixed(value, 0);
  // Decimals for 4 significant digits: 3 for 1 to 9.999, 2 for 10 to 99.99, ...
  const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
  std::string digits = WithoutTrailingZeros(Fixed(value, decimals));
  if (digits == "-0") digits = "0";
  return Separated(std::move(digits), format);
}

std::string FormatRatio(double ratio, const NumberFormat& format) {
  if (!std::isfinite(ratio) || std::fabs(ratio) >= kWholeFrom) return FormatFigure(ratio, format);
  std::string digits = Fixed(ratio, 2);
  if (digits == "-0.00") digits = "0.00";
  // A ratio near 1 that is not 1 keeps the digits that tell on which side of 1 it is: a
  // failing 1.0026 is "1.003", never the "1.00" of a ratio that holds.
  for (int decimals = 3;
       digits == "1.00" + std::string(decimals - 3, '0') && ratio != 1 && decimals <= 6;
       ++decimals) {
    digits = Fixed(ratio, decimals);
  }
  return Separated(std::move(digits), format);
}

}  // namespace zelvar
