// ParseSingle and FormatSingle under every regional separator: arbitrary texts, the bit
// patterns of Singles, and six-digit numbers written in the program's own form.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/number_text.h"
#include "fuzz_support.h"

namespace zelvar::fuzz {
namespace {

bool SameResult(const ParsedSingle& a, const ParsedSingle& b) {
  return a.error == b.error && a.value == b.value && std::signbit(a.value) == std::signbit(b.value);
}

// FormatSingle then ParseSingle moves a finite Single by no more than the rounding to 7
// significant digits plus half a Single spacing from reading the digits back.
void CheckRoundTrip(float x, const NumberFormat& format) {
  if (!std::isfinite(x)) return;
  const std::string text = FormatSingle(x, format);
  ZELVAR_FUZZ_CHECK(!ShowsNonNumber(text), text);
  const ParsedSingle back = ParseSingle(text, format);
  ZELVAR_FUZZ_CHECK(back.ok(), text);
  const double exact = x;
  const double error = std::fabs(static_cast<double>(back.value) - exact);
  const double bound = std::fabs(exact) >= FLT_MIN
                           ? (5e-7 + std::ldexp(1.0, -24)) * std::fabs(exact)
                           : 5e-7 * std::fabs(exact) + std::ldexp(1.0, -150);
  ZELVAR_FUZZ_CHECK(error <= bound, text);
}

// Whatever the text, a failed read gives 0 and a good one a finite Single that survives
// formatting; blanks and marks around it change nothing, and a minus sign before a number
// that starts with a digit negates it.
void CheckArbitraryText(std::string_view text, const NumberFormat& format) {
  const ParsedSingle parsed = ParseSingle(text, format);
  if (!parsed.ok()) {
    ZELVAR_FUZZ_CHECK(parsed.value == 0.0f, text);
  } else {
    ZELVAR_FUZZ_CHECK(std::isfinite(parsed.value), text);
    CheckRoundTrip(parsed.value, format);
  }

  const std::string padded = " \t\u200F" + std::string(text) + "\u00A0 \u200E";
  ZELVAR_FUZZ_CHECK(SameResult(ParseSingle(padded, format), parsed), text);

  if (parsed.ok() && !text.empty() && text.front() >= '0' && text.front() <= '9') {
    const ParsedSingle negated = ParseSingle("-" + std::string(text), format);
    ZELVAR_FUZZ_CHECK(negated.ok(), text);
    ZELVAR_FUZZ_CHECK(negated.value == -parsed.value, text);
    ZELVAR_FUZZ_CHECK(std::signbit(negated.value) != std::signbit(parsed.value), text);
  }
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A text that uses "." and no other separator reads the same under every format once its
// points are replaced by that format's separator. A plain ASCII decimal reads as the standard
// library reads it.
void CheckSeparators(std::string_view text) {
  for (const NumberFormat& format : kFormats) {
    if (format.decimal_separator != "." && Contains(text, format.decimal_separator)) return;
  }
  // Under the Arabic separator an Arabic comma reads as the separator it looks like.
  if (Contains(text, "\u060C")) return;
  const NumberFormat point{"."};
  const ParsedSingle with_point = ParseSingle(text, point);
  for (const NumberFormat& format : kFormats) {
    std::string local;
    for (char c : text) {
      if (c == '.') {
        local += format.decimal_separator;
      } else {
        local += c;
      }
    }
    ZELVAR_FUZZ_CHECK(SameResult(ParseSingle(local, format), with_point), local);
  }

  const bool plain =
      !text.empty() && text.find_first_not_of("0123456789.-") == std::string_view::npos &&
      text.find('-', 1) == std::string_view::npos && text.find('.') == text.rfind('.') &&
      text.find_first_of("0123456789") != std::string_view::npos && text.size() <= 40;
  if (plain && text != "-" && text != "." && text != "-.") {
    float expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    if (error == std::errc() && end == text.data() + text.size()) {
      ZELVAR_FUZZ_CHECK(with_point.ok(), text);
      ZELVAR_FUZZ_CHECK(with_point.value == expected, text);
    }
  }
}

// A number of at most six significant digits, written as FormatSingle writes it: in full for
// decimal exponents from -5 to 6, otherwise as "d.dddddE+XX".
std::string ProgramText(bool negative, const std::string& digits, int exponent,
                        const NumberFormat& format) {
  std::string out = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent >= 0 && exponent < 7) {
    const int integer_digits = exponent + 1;
    if (count <= integer_digits) {
      out += digits;
      out.append(static_cast<std::size_t>(integer_digits - count), '0');
    } else {
      out.append(digits, 0, static_cast<std::size_t>(integer_digits));
      out += format.decimal_separator;
      out.append(digits, static_cast<std::size_t>(integer_digits));
    }
  } else if (exponent < 0 && exponent >= -5) {
    out += "0" + format.decimal_separator;
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    out += digits.front();
    if (count > 1) out += format.decimal_separator + digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += FormatWhole(static_cast<Whole>(magnitude));
  }
  return out;
}

void CheckSixDigitText(FuzzedDataProvider& in) {
  const bool negative = in.ConsumeBool();
  const int count = in.ConsumeIntegralInRange<int>(1, 6);
  std::string digits;
  for (int i = 0; i < count; ++i) {
    const bool end_digit = i == 0 || i == count - 1;  // no leading or trailing zero
    digits += static_cast<char>('0' + in.ConsumeIntegralInRange<int>(end_digit ? 1 : 0, 9));
  }
  const int exponent = in.ConsumeIntegralInRange<int>(-38, 38);

  // Only magnitudes in the normal Single range keep six digits.
  const std::string scientific = digits.substr(0, 1) + "." + digits.substr(1) + "e" +
                                 FormatWhole(static_cast<Whole>(exponent));
  double magnitude = 0;
  std::from_chars(scientific.data(), scientific.data() + scientific.size(), magnitude);
  if (magnitude < FLT_MIN || magnitude > FLT_MAX) return;

  for (const NumberFormat& format : kFormats) {
    const std::string text = ProgramText(negative, digits, exponent, format);
    const ParsedSingle parsed = ParseSingle(text, format);
    ZELVAR_FUZZ_CHECK(parsed.ok(), text);
    ZELVAR_FUZZ_CHECK(FormatSingle(parsed.value, format) == text, text);
  }
}

}  // namespace
}  // namespace zelvar::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvar;
  using namespace zelvar::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const NumberFormat& format : kFormats) CheckArbitraryText(text, format);
  CheckSeparators(text);

  if (size >= sizeof(float)) {
    float bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    for (const NumberFormat& format : kFormats) CheckRoundTrip(bits, format);
  }

  FuzzedDataProvider in(data, size);
  CheckSixDigitText(in);
  return 0;
}
