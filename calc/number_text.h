#pragma once

// Conversions between the texts of the boxes and the numbers of the design.
//
// Every value a run uses arrives as the text of an input box and every number it produces
// leaves as text in an output box, so these four conversions are the only place where the
// regional number format matters. They never consult the C locale: the decimal separator is
// passed in as a value (NumberFormat), which the front ends read once at start.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zelvar {

// A 16-bit signed integer: bar diameters taken from the lists and list indices.
using Whole = std::int16_t;

// The regional number format. The decimal separator is one character, held as its UTF-8
// text ("." or "/" or "٫"). The conversions never group digits; the grouping mark is known
// only so that a look-alike of the decimal separator is never read as one when it could be
// the locale's thousands separator ("" when the locale groups with none or is not known).
struct NumberFormat {
  std::string decimal_separator = ".";
  std::string grouping_separator;

  NumberFormat() = default;
  // {"/"} is the slash format with no grouping; {"٫", "٬"} is the format of ps_AF.
  NumberFormat(std::string decimal, std::string grouping = {})
      : decimal_separator(std::move(decimal)), grouping_separator(std::move(grouping)) {}

  // True when `separator` can serve as a decimal separator: exactly one character (one UTF-8
  // code point), not a digit of any of the accepted numeral systems, not a sign, not a blank,
  // not the exponent letter. "." "/" "," and "٫" are valid; "", "..", "5", "-", " " are not.
  static bool IsValidSeparator(std::string_view separator);
};

// The format of a named POSIX locale ("fa_IR.UTF-8", "de_DE", "C"). The locale's own
// numeric data, its decimal point and thousands separator, is asked through the standard
// library; a name that is empty, "C", "POSIX", or names a locale that is not installed gives
// "." with no grouping. Debian's fa_IR.UTF-8 gives "." grouped by ","; ps_AF.UTF-8 gives "٫"
// grouped by "٬" (U+066C).
NumberFormat NumberFormatForLocale(std::string_view locale_name);

// `base` with the decimal separator the user chose over the regional one (a setting of the
// windows, --decimal of the command line). The locale's grouping mark stays known, unless it
// is the chosen separator itself. `separator` must pass IsValidSeparator.
//   {".", ","} with "/" -> {"/", ","} ;  {".", ","} with "," -> {",", ""}
NumberFormat WithDecimalSeparator(NumberFormat base, std::string_view separator);

// The separator as its code point, "U+066B" for "٫", "U+002E" for "."; a text that is not one
// code point gives "".
std::string CodePointName(std::string_view separator);

// The format of the user's regional settings: the first non-empty of the environment
// variables LC_ALL, LC_NUMERIC and LANG names the locale, as for any POSIX program. On
// Windows, the decimal symbol of the user's regional settings (a symbol of more than one
// character, or one that is not a valid separator, gives ".").
// Called once by each front end at start.
NumberFormat SystemNumberFormat();

// Why a box's text cannot be taken as its figure. ParseSingle gives the first four; the last
// two are refusals of a number that reads well but means nothing for its input (a span of 0,
// a negative load), given by the design's input rules (JoistInputRefusal, joist_fields.h).
enum class ParseError {
  kNone,
  kEmpty,         // empty, or only blanks and direction marks
  kNotANumber,    // anything else that is not a decimal number in the regional format
  kOverflow,      // a number whose magnitude is beyond the range of a Single
  kNotAboveZero,  // a number that must be above 0 and is not (a span of 0 or -3 m)
  kBelowZero,     // a number that must be 0 or more and is not (a dead load of -200 kg/m2)
};

struct ParsedSingle {
  float value = 0.0f;  // 0 unless error is kNone
  ParseError error = ParseError::kNone;
  bool ok() const { return error == ParseError::kNone; }
};

// Reads a decimal number written in the regional format and rounds it to the nearest Single.
//
// Accepted: blanks (space, tab, no-break space) and invisible direction and joiner marks
// (LRM, RLM, ALM, ZWSP, ZWNJ, ZWJ, BOM, embeddings and isolates) before and after; one
// leading "+" or "-"; digits in ASCII, Persian (U+06F0..U+06F9) or Arabic-Indic
// (U+0660..U+0669), which may be mixed; at most one decimal separator, either the regional
// one or the Arabic decimal separator "٫" (U+066B); an optional exponent "e" or "E" with an
// optional sign and at least one digit. At least one digit must come before the exponent.
//   " 5.8 " -> 5.8f with "." ;  "5/8" -> 5.8f with "/" ;  "۵٫۸" -> 5.8f ;  "+.5" -> 0.5f
// Where the regional separator is "٫", its look-alikes, the comma "," and the Arabic comma
// "،" (U+060C), which show the same on screen, are read as it too, but never one that is the
// locale's grouping mark: "5,8" -> 5.8f with {"٫", "٬"}, kNotANumber with {"٫", ","}. Nor is
// "٫" read where it is the grouping mark.
// Rejected (kNotANumber): "abc", "inf", "nan", "infinity", "0x1p3", "5 8", "1,000", "5..8",
// "--5", "." and a separator other than the regional one or "٫" ("5.8" with "/").
// A magnitude too small for a Single rounds toward zero keeping its sign ("1e-60" -> 0);
// one too large for a Single, after rounding to nearest, is kOverflow ("1e39", "1e400",
// "3.402824E+38"); "3.4028235E+38" still rounds to the largest Single.
ParsedSingle ParseSingle(std::string_view text, const NumberFormat& format);

// The shortest decimal form of `value` with at most 7 significant digits: the fewest digits
// that read back as `value` when 7 or fewer do, otherwise `value` rounded to 7 digits. The
// regional separator, no trailing zeros, no digit grouping; "-" before negative values.
//   17.5f -> "17.5" ; 20.0f -> "20" ; 0.5f -> "0.5" ; -0.0f -> "0" ; 1/3f -> "0.3333333"
// Magnitudes from 1E-05 up to, not including, 1E+07 are written out in full; others take
// an exponent, "1.234568E+07", "1E-06", with a sign and at least two exponent digits. The
// largest Single is written "3.402823E+38".
// Infinities and NaN are never formatted by the runs; they give "inf" / "nan" here.
//
// Round trip: ParseSingle(FormatSingle(x)) is x itself when x needs 7 digits or fewer, and
// otherwise the Single nearest the 7-digit rounding of x: relative error at most
// 5E-07 + 2^-24 for normal Singles, absolute error at most 5E-07 |x| + 2^-150 for subnormal
// ones. A text of the program's own form with at most 6 significant digits and a magnitude
// in the normal Single range comes back unchanged from FormatSingle(ParseSingle); a
// subnormal Single holds fewer digits than that.
std::string FormatSingle(float value, const NumberFormat& format);

// The same rule with at most 15 significant digits (for a Double the fewest digits that read
// back, when 15 or fewer do, are its 15-digit rounding without the trailing zeros); written
// out in full from 1E-05 up to, not including, 1E+15.
//   5.8 -> "5.8" ; 116.0 -> "116" ; 4.54160233277327 -> itself ; 1E+15 -> "1E+15"
std::string FormatDouble(double value, const NumberFormat& format);

// The Double that FormatDouble (FormatSingle) shows for `value`, read back: the number whose
// shortest decimal form is the box's text, for a file that writes numbers as figures.
//   2.7632000000000003 -> 2.7632 ; 5.8f -> 5.8 (not 5.800000190734863) ; 1/3.0 -> 0.333333333333333
// Infinities and NaN come back as they are.
double AsShownDouble(double value);
double AsShownSingle(float value);

// The figure a box shows and the run reads back for `value`: ParseSingle(FormatSingle(value)),
// in the point format. A value that does not read back comes back as it is.
// A project holds only such figures, so a figure saved, opened and typed again is the same.
float BoxFigure(float value);

// The decimal integer, "-" before negative values: 620 -> "620", -1 -> "-1".
std::string FormatWhole(Whole value);

}  // namespace zelvar
