#pragma once

// What the fuzz targets share: the regional formats they read and write numbers in, the texts
// a hostile user types, and a check that stops the run, with the input kept by libFuzzer,
// when an invariant of the program does not hold.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace zelvar::fuzz {

// The separators of the regional formats the program meets: the plain point, the slash of the
// Persian format, the comma of many European ones and the Arabic decimal separator.
inline const NumberFormat kFormats[] = {{"."}, {"/"}, {","}, {"\u066B"}};

inline const NumberFormat& PickFormat(FuzzedDataProvider& in) {
  return kFormats[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kFormats) - 1)];
}

[[noreturn]] inline void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "invariant failed: %s\n  [%.*s]\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

// Stops the run when `condition` is false; `detail` is a text that shows the case.
#define ZELVAR_FUZZ_CHECK(condition, detail)                    \
  do {                                                          \
    if (!(condition)) ::zelvar::fuzz::Fail(#condition, detail); \
  } while (false)

// True when `text` holds "inf" or "nan" in any case: what a box must never show.
inline bool ShowsNonNumber(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// Texts people type or paste into a number box that the program must read or reject calmly.
inline constexpr std::string_view kHostileTexts[] = {
    "",
    "   ",
    "abc",
    "1e400",
    "-1e400",
    "1e-400",
    "-0",
    "0",
    "--5",
    "5..8",
    "5/8",
    "5.8",
    "5,8",
    "\u06F5\u066B\u06F8",  // Persian digits, Arabic decimal separator
    "\u0665\u066B\u0668",  // Arabic-Indic digits
    "\u200F5.8\u200F",     // right-to-left marks around a number
    "\u200B5/8\u200C",     // zero-width marks
    "\U0001F600",          // an emoji
    "3.402823E+38",        // the largest Single as the program writes it
    "3.402824E+38",
    "-3.402823E+38",
    "1.175494E-38",  // the smallest normal Single
    "1.401298E-45",  // the smallest subnormal Single
    "inf",
    "nan",
    "1E",
    "+.5",
    ".",
    "\xFF\xFE",  // bytes that are not UTF-8
};

// The text of one number box: mostly numbers in the program's own form, so that runs get past
// their first step, and otherwise raw bytes or the hostile texts above.
inline std::string BoxText(FuzzedDataProvider& in, const NumberFormat& format,
                           std::string_view typical) {
  switch (in.ConsumeIntegralInRange<int>(0, 6)) {
    case 0:
      return in.ConsumeRandomLengthString(48);
    case 1:
      return FormatSingle(in.ConsumeFloatingPoint<float>(), format);
    case 2:
      return FormatSingle(in.ConsumeFloatingPointInRange<float>(-100.0f, 10000.0f), format);
    case 3:
      return FormatWhole(in.ConsumeIntegral<Whole>());
    case 4:
      return std::string(
          kHostileTexts[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kHostileTexts) - 1)]);
    default:
      return std::string(typical);
  }
}

}  // namespace zelvar::fuzz
