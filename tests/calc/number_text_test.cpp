/*
 * Checks the way between numbers and the texts of the boxes, in both directions and under several
 * decimal separators. Tables of rows fix what the parser accepts, which error it gives otherwise,
 * and how Singles, Doubles and whole numbers are written. Round-trip tests then join the two
 * halves: they format a value and parse it again, or parse a text and expect the same text back.
 * The last part covers the format itself: which separators are allowed, how a chosen separator
 * combines with the locale's grouping mark, and what is read from installed locales, with a skip
 * where the machine has none that fit.
 */
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>
#include <string_view>

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};
const NumberFormat kSlash{"/"};

// ParseSingle ------------------------------------------------------------------------------

struct ParseRow {
  // The name goes into SCOPED_TRACE, so a failing row can be told from its neighbours; it takes no
  // part in the check.
  const char* name;
  std::string_view text;
  const NumberFormat* format;
  ParseError error;
  float value;  // only when error is kNone
};

// The rows at the range limit turn on the point halfway between FLT_MAX, about 3.40282347E+38, and
// 2^128, about 3.40282357E+38. The text 3.4028235E+38 lies above FLT_MAX but below that point, so
// it rounds down and is accepted, while 3.4028236E+38 lies beyond it and overflows. Texts too
// small for a Single are no error: they become a zero that keeps the sign. In the tie rows,
// 16777217 lies midway between 16777216 and 16777218 and goes to the one with the even
// significand.
const ParseRow kParseRows[] = {
    // Plain decimals, blanks around.
    {"plain", "5.8", &kPoint, ParseError::kNone, 5.8f},
    {"blanks around", " 5.8 ", &kPoint, ParseError::kNone, 5.8f},
    {"tab and no-break space around", "\t5.8\u00A0", &kPoint, ParseError::kNone, 5.8f},
    {"slash separator", "5/8", &kSlash, ParseError::kNone, 5.8f},
    {"slash separator, blanks around", "  5/8  ", &kSlash, ParseError::kNone, 5.8f},
    {"whole number", "620", &kPoint, ParseError::kNone, 620.0f},
    {"whole number under slash", "3000", &kSlash, ParseError::kNone, 3000.0f},
    {"leading plus", "+5", &kPoint, ParseError::kNone, 5.0f},
    {"leading plus and separator", "+.5", &kPoint, ParseError::kNone, 0.5f},
    {"leading minus", "-5.8", &kPoint, ParseError::kNone, -5.8f},
    {"minus under slash", "-5/8", &kSlash, ParseError::kNone, -5.8f},
    {"no digit before the separator", ".5", &kPoint, ParseError::kNone, 0.5f},

    // Empty boxes never read as zero.
    {"empty", "", &kPoint, ParseError::kEmpty, 0},
    {"all blanks", "    ", &kPoint, ParseError::kEmpty, 0},
    {"only marks", "\u200F\u200E", &kPoint, ParseError::kEmpty, 0},

    // Not numbers.
    {"letters", "abc", &kPoint, ParseError::kNotANumber, 0},
    {"inf", "inf", &kPoint, ParseError::kNotANumber, 0},
    {"INF", "INF", &kPoint, ParseError::kNotANumber, 0},
    {"nan", "nan", &kPoint, ParseError::kNotANumber, 0},
    {"infinity", "infinity", &kPoint, ParseError::kNotANumber, 0},
    {"minus infinity", "-infinity", &kPoint, ParseError::kNotANumber, 0},
    {"hex float", "0x1p3", &kPoint, ParseError::kNotANumber, 0},
    {"hex integer", "0x10", &kPoint, ParseError::kNotANumber, 0},
    {"blank inside", "5 8", &kPoint, ParseError::kNotANumber, 0},
    {"digit grouping", "1,000", &kPoint, ParseError::kNotANumber, 0},
    {"two separators", "5..8", &kPoint, ParseError::kNotANumber, 0},
    {"two separators apart", "5.8.1", &kPoint, ParseError::kNotANumber, 0},
    {"double minus", "--5", &kPoint, ParseError::kNotANumber, 0},
    {"plus minus", "+-5", &kPoint, ParseError::kNotANumber, 0},
    {"sign after digits", "5-", &kPoint, ParseError::kNotANumber, 0},
    {"separator alone", ".", &kPoint, ParseError::kNotANumber, 0},
    {"slash alone under slash", "/", &kSlash, ParseError::kNotANumber, 0},
    {"minus alone", "-", &kPoint, ParseError::kNotANumber, 0},
    {"point under slash", "5.8", &kSlash, ParseError::kNotANumber, 0},
    {"slash under point", "5/8", &kPoint, ParseError::kNotANumber, 0},
    {"unit after number", "5.8m", &kPoint, ParseError::kNotANumber, 0},
    {"exponent without digits", "1e", &kPoint, ParseError::kNotANumber, 0},
    {"exponent sign without digits", "1e+", &kPoint, ParseError::kNotANumber, 0},
    {"exponent without mantissa", "e5", &kPoint, ParseError::kNotANumber, 0},
    {"malformed UTF-8", "5\xFF", &kPoint, ParseError::kNotANumber, 0},

    // Zero and its sign.
    {"zero", "0", &kPoint, ParseError::kNone, 0.0f},
    {"minus zero", "-0", &kPoint, ParseError::kNone, -0.0f},

    // Persian and Arabic-Indic digits and the Arabic decimal separator.
    {"Persian digits", "۶۲۰", &kPoint, ParseError::kNone, 620.0f},
    {"Persian digits, point", "۵.۸", &kPoint, ParseError::kNone, 5.8f},
    {"Persian digits, slash", "۵/۸", &kSlash, ParseError::kNone, 5.8f},
    {"Persian digits 0 to 9", "۰۱۲۳۴۵۶۷۸۹", &kPoint, ParseError::kNone, 123456789.0f},
    {"Arabic-Indic digits", "٦٢٠", &kPoint, ParseError::kNone, 620.0f},
    {"Arabic-Indic digits 0 to 9", "٠١٢٣٤٥٦٧٨٩", &kPoint, ParseError::kNone, 123456789.0f},
    {"mixed numeral systems", "6۲0", &kPoint, ParseError::kNone, 620.0f},
    {"Arabic separator under point", "۵٫۸", &kPoint, ParseError::kNone, 5.8f},
    {"Arabic separator under slash", "۵٫۸", &kSlash, ParseError::kNone, 5.8f},
    {"Arabic separator, ASCII digits", "5٫8", &kSlash, ParseError::kNone, 5.8f},
    {"Arabic separator twice", "5٫8٫1", &kPoint, ParseError::kNotANumber, 0},
    {"Arabic separator and point", "5٫8.1", &kPoint, ParseError::kNotANumber, 0},
    {"Persian minus number", "-۵/۸", &kSlash, ParseError::kNone, -5.8f},

    // Direction and joiner marks around a number, as pasted right-to-left text carries them.
    {"RLM around", "\u200F5.8\u200F", &kPoint, ParseError::kNone, 5.8f},
    {"LRM before", "\u200E5/8", &kSlash, ParseError::kNone, 5.8f},
    {"ZWNJ after", "620\u200C", &kPoint, ParseError::kNone, 620.0f},
    {"BOM before", "\uFEFF620", &kPoint, ParseError::kNone, 620.0f},
    {"marks and blanks mixed", " \u200F ۵٫۸ \u200E ", &kPoint, ParseError::kNone, 5.8f},
    {"RLM inside", "5\u200F.8", &kPoint, ParseError::kNotANumber, 0},
    {"ZWNJ inside digits", "6\u200C20", &kPoint, ParseError::kNotANumber, 0},
    {"LRM between sign and digits", "-\u200E5", &kPoint, ParseError::kNotANumber, 0},

    // Exponent forms.
    {"exponent with plus", "1.5E+07", &kPoint, ParseError::kNone, 15000000.0f},
    {"exponent lower case", "1.5e7", &kPoint, ParseError::kNone, 15000000.0f},
    {"exponent under slash", "1/5E+07", &kSlash, ParseError::kNone, 15000000.0f},
    {"negative exponent", "2.5E-3", &kPoint, ParseError::kNone, 0.0025f},
    {"program's own small form", "1E-06", &kPoint, ParseError::kNone, 1e-6f},

    // Magnitudes at the ends of the Single range.
    {"too small rounds to zero", "1e-60", &kPoint, ParseError::kNone, 0.0f},
    {"too small negative keeps sign", "-1e-60", &kPoint, ParseError::kNone, -0.0f},
    {"far too small", "1e-400", &kPoint, ParseError::kNone, 0.0f},
    {"subnormal", "1e-40", &kPoint, ParseError::kNone, 1e-40f},
    {"smallest subnormal", "1.4e-45", &kPoint, ParseError::kNone, 1.4e-45f},
    {"largest Single", "3.4028234e38", &kPoint, ParseError::kNone, FLT_MAX},
    {"largest Single, negative", "-3.4028234e38", &kPoint, ParseError::kNone, -FLT_MAX},
    {"largest Single written out", "340282346638528859811704183484516925440", &kPoint,
     ParseError::kNone, FLT_MAX},
    {"rounds down to the largest Single", "3.4028235E+38", &kPoint, ParseError::kNone, FLT_MAX},
    {"the largest as the program writes it", "3.402823E+38", &kPoint, ParseError::kNone,
     3.402823e38f},
    {"rounds beyond the largest Single", "3.4028236E+38", &kPoint, ParseError::kOverflow, 0},
    {"seven digits beyond the largest Single", "3.402824E+38", &kPoint, ParseError::kOverflow, 0},
    {"seven digits beyond, negative", "-3.402824E+38", &kPoint, ParseError::kOverflow, 0},
    {"overflow 1e39", "1e39", &kPoint, ParseError::kOverflow, 0},
    {"overflow 1e400", "1e400", &kPoint, ParseError::kOverflow, 0},
    {"overflow 3.5e38", "3.5e38", &kPoint, ParseError::kOverflow, 0},
    {"overflow negative", "-1e39", &kPoint, ParseError::kOverflow, 0},
    {"overflow written out", "1000000000000000000000000000000000000000", &kPoint,
     ParseError::kOverflow, 0},

    // Correct rounding to the nearest Single.
    {"5.8 to nearest", "5.8", &kPoint, ParseError::kNone, 5.8f},
    {"0.1 to nearest", "0.1", &kPoint, ParseError::kNone, 0.1f},
    {"2^24 + 1 ties to even below", "16777217", &kPoint, ParseError::kNone, 16777216.0f},
    {"2^24 + 3 ties to even above", "16777219", &kPoint, ParseError::kNone, 16777220.0f},
    {"just above a tie rounds up", "16777217.000001", &kPoint, ParseError::kNone, 16777218.0f},
};

// Each row is checked on three points: the error, the agreement of ok() with it, and the value.
// The value is compared by bits because == treats 0.0f and -0.0f as equal, and the rows for minus
// zero would then prove nothing about the sign.
TEST(ParseSingleTest, Table) {
  for (const ParseRow& row : kParseRows) {
    SCOPED_TRACE(row.name);
    const ParsedSingle parsed = ParseSingle(row.text, *row.format);
    EXPECT_EQ(parsed.error, row.error);
    EXPECT_EQ(parsed.ok(), row.error == ParseError::kNone);
    if (row.error == ParseError::kNone) {
      // Bit for bit: the nearest Single, and the sign of a zero.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(parsed.value), std::bit_cast<std::uint32_t>(row.value))
          << parsed.value << " against " << row.value;
    } else {
      // An error never leaves a number behind that a caller could mistake for a reading.
      EXPECT_EQ(parsed.value, 0.0f);
    }
  }
}

// Texts of 100,000 characters: the reading must neither hang, nor crash, nor lose the
// rounding in the tail.
TEST(ParseSingleTest, VeryLongTexts) {
  // The text is an owning std::string, unlike the view in ParseRow. These texts are put together
  // at run time, and a view of such a temporary would dangle as soon as the row was built.
  struct Row {
    const char* name;
    std::string text;
    ParseError error;
    float value;
  };
  const std::string many_zeros(100'000, '0');
  // The decisive digit often stands at the very end. "16777217." followed by 100,000 zeros and a 1
  // is just above a tie and must give 16777218; a reader that cut the tail off would see the exact
  // tie and give 16777216. In the same way 9.99... lies closer to 10 than to the next Single below
  // it.
  const Row rows[] = {
      {"one and 100,000 zeros", "1" + many_zeros, ParseError::kOverflow, 0},
      {"5.8 and 100,000 trailing zeros", "5.8" + many_zeros, ParseError::kNone, 5.8f},
      {"100,000 leading zeros", many_zeros + "5.8", ParseError::kNone, 5.8f},
      {"tiny after 100,000 zeros", "0." + many_zeros + "1", ParseError::kNone, 0.0f},
      {"100,000 nines", "9." + std::string(100'000, '9'), ParseError::kNone, 10.0f},
      {"tie broken far in the tail", "16777217." + many_zeros + "1", ParseError::kNone,
       16777218.0f},
      {"100,000 letters", std::string(100'000, 'a'), ParseError::kNotANumber, 0},
      {"100,000 blanks", std::string(100'000, ' '), ParseError::kEmpty, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ParsedSingle parsed = ParseSingle(row.text, kPoint);
    EXPECT_EQ(parsed.error, row.error);
    // The value is compared only after a successful reading, with ==, so the sign of a zero is not
    // checked here.
    if (row.error == ParseError::kNone) {
      EXPECT_EQ(parsed.value, row.value);
    }
  }
}

// FormatSingle, FormatDouble, FormatWhole --------------------------------------------------

struct FormatSingleRow {
  // The text is what FormatSingle must return, character for character, including the case of the
  // E and the width of the exponent.
  const char* name;
  float value;
  const NumberFormat* format;
  std::string_view text;
};

// A Single shows at most seven significant digits without trailing zeros. It is written out from
// 0.00001 up to 9999999 and takes an exponent outside that range, so 12345678 becomes
// 1.234568E+07. FLT_MAX, about 3.4028235E+38, must show as 3.402823E+38: rounding must start from
// the exact value 3.40282346..., because rounding the eight-digit form again would give
// 3.402824E+38, which the parser refuses as an overflow. The smallest subnormal, about 1.4E-45,
// shows as 1E-45, the shortest text that still reads back to it.
const FormatSingleRow kFormatSingleRows[] = {
    {"17.5", 17.5f, &kPoint, "17.5"},
    {"whole value has no separator", 20.0f, &kPoint, "20"},
    {"below one keeps the zero", 0.5f, &kPoint, "0.5"},
    {"zero", 0.0f, &kPoint, "0"},
    {"minus zero shows as zero", -0.0f, &kPoint, "0"},
    {"negative", -17.5f, &kPoint, "-17.5"},
    {"negative whole", -1.0f, &kPoint, "-1"},
    {"seven digits written out", 1234567.0f, &kPoint, "1234567"},
    {"largest written out", 9999999.0f, &kPoint, "9999999"},
    {"eight digits take an exponent", 12345678.0f, &kPoint, "1.234568E+07"},
    {"ten million", 10000000.0f, &kPoint, "1E+07"},
    {"1E-05 written out", 0.00001f, &kPoint, "0.00001"},
    {"small written out", 0.000025f, &kPoint, "0.000025"},
    {"below 1E-05 takes an exponent", 0.000001f, &kPoint, "1E-06"},
    {"negative small", -0.000001f, &kPoint, "-1E-06"},
    {"slash separator", 17.5f, &kSlash, "17/5"},
    {"slash below one", 0.5f, &kSlash, "0/5"},
    {"slash with exponent", 12345678.0f, &kSlash, "1/234568E+07"},
    {"0.1 rounds to seven digits", 0.1f, &kPoint, "0.1"},
    {"5.8 rounds to seven digits", 5.8f, &kPoint, "5.8"},
    {"one third", 1.0f / 3.0f, &kPoint, "0.3333333"},
    {"two thirds", 2.0f / 3.0f, &kPoint, "0.6666667"},
    {"rounding carries into the integer", 4.9999995f, &kPoint, "5"},
    {"shortest digits that read back", 8.74669e-19f, &kPoint, "8.74669E-19"},
    {"largest Single", FLT_MAX, &kPoint, "3.402823E+38"},
    {"smallest normal Single", FLT_MIN, &kPoint, "1.175494E-38"},
    {"smallest subnormal, shortest form", std::numeric_limits<float>::denorm_min(), &kPoint,
     "1E-45"},
    {"exponent keeps two digits", 1e-10f, &kPoint, "1E-10"},
    {"lattice height", 23.0f, &kPoint, "23"},
};

TEST(FormatSingleTest, Table) {
  for (const FormatSingleRow& row : kFormatSingleRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatSingle(row.value, *row.format), row.text);
  }
}

// Same layout as the rows for Singles, but with a double value, so that no row is narrowed before
// it reaches FormatDouble.
struct FormatDoubleRow {
  const char* name;
  double value;
  const NumberFormat* format;
  std::string_view text;
};

// A Double shows at most fifteen significant digits, which hides binary noise: 0.1 + 0.2 is about
// 0.30000000000000004 and shows as 0.3. The upper limit for writing a number out moves with the
// digits, so 999999999999999 is still written in full and 1E+15 is not. The lower limit is the
// same as for Singles, with 0.00001 written out and 0.000001 as 1E-06.
const FormatDoubleRow kFormatDoubleRows[] = {
    {"span", 5.8, &kPoint, "5.8"},
    {"span under slash", 5.8, &kSlash, "5/8"},
    {"whole", 116.0, &kPoint, "116"},
    {"fifteen digits", 4.54160233277327, &kPoint, "4.54160233277327"},
    {"area of the defaults", 4.5416023327732695, &kPoint, "4.54160233277327"},
    {"area under slash", 4.5416023327732695, &kSlash, "4/54160233277327"},
    {"below one keeps the zero", 0.5, &kPoint, "0.5"},
    {"minus zero", -0.0, &kPoint, "0"},
    {"negative count", -10.0, &kPoint, "-10"},
    {"negative", -5.8, &kPoint, "-5.8"},
    {"1E+15 takes an exponent", 1e15, &kPoint, "1E+15"},
    {"fifteen nines written out", 999999999999999.0, &kPoint, "999999999999999"},
    {"sum with binary noise", 0.1 + 0.2, &kPoint, "0.3"},
    {"one third", 1.0 / 3.0, &kPoint, "0.333333333333333"},
    {"two thirds round up", 2.0 / 3.0, &kPoint, "0.666666666666667"},
    {"large with exponent", 123456789012345678.0, &kPoint, "1.23456789012346E+17"},
    {"1E-05 written out", 0.00001, &kPoint, "0.00001"},
    {"below 1E-05 takes an exponent", 0.000001, &kPoint, "1E-06"},
    {"Asmax of the defaults", 5.1000000000000005, &kPoint, "5.1"},
    {"largest Double", DBL_MAX, &kPoint, "1.79769313486232E+308"},
    {"bar E diameter", 10.0, &kPoint, "10"},
};

TEST(FormatDoubleTest, Table) {
  for (const FormatDoubleRow& row : kFormatDoubleRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatDouble(row.value, *row.format), row.text);
  }
}

// What a file writes as a number is what the box shows, read back.
TEST(AsShownTest, TheNumberOfTheBoxText) {
  // Fifteen digits of 2.7632000000000003 are 2.76320000000000, and the result is the Double
  // nearest to that text. The comparison is exact, so leftover noise in the last bit would fail.
  EXPECT_EQ(AsShownDouble(2.7632000000000003), 2.7632);
  EXPECT_EQ(AsShownDouble(1.0 / 3), 0.333333333333333);
  EXPECT_EQ(AsShownDouble(4.54160233277327), 4.54160233277327);
  EXPECT_EQ(AsShownDouble(-0.5), -0.5);
  EXPECT_EQ(AsShownDouble(3e20), 3e20);
  // A Single passes through its seven-digit text and not through plain widening: 5.8f would widen
  // to about 5.80000019, while its text "5.8" gives the Double 5.8.
  EXPECT_EQ(AsShownSingle(5.8f), 5.8);
  EXPECT_EQ(AsShownSingle(2.3f), 2.3);
  EXPECT_EQ(AsShownSingle(1.0f / 3), 0.3333333);
  // An infinity has no digits to read back, so it has to come through as an infinity.
  EXPECT_TRUE(std::isinf(AsShownDouble(std::numeric_limits<double>::infinity())));
}

// Whole numbers have neither separator nor exponent, so FormatWhole takes no format. The rows
// include both ends of the signed 16-bit range, where negating -32768 in 16 bits would not fit.
TEST(FormatWholeTest, Table) {
  const struct {
    Whole value;
    std::string_view text;
  } rows[] = {{620, "620"}, {-1, "-1"}, {-32768, "-32768"}, {32767, "32767"}, {0, "0"}, {8, "8"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatWhole(row.value), row.text);
  }
}

// Round trips -------------------------------------------------------------------------------

// Reading back what the program wrote gives the Single nearest the seven-digit rounding: off
// by at most 5E-07 relatively from the rounding plus half a Single spacing from the reading.
// (5E-07 alone is not enough: 1.000000 against a Single just below 1.0000005 shows it.)
TEST(RoundTripTest, LargestSinglesReadBack) {
  // At the top of the range a seven-digit text that was rounded up would already overflow when
  // read. The neighbour just below FLT_MAX is included because it rounds to the same seven digits
  // from a different value.
  for (float x : {FLT_MAX, -FLT_MAX, std::nextafter(FLT_MAX, 0.0f)}) {
    SCOPED_TRACE(x);
    const ParsedSingle back = ParseSingle(FormatSingle(x, kPoint), kPoint);
    ASSERT_TRUE(back.ok());
    EXPECT_LE(std::fabs(static_cast<double>(back.value) - x), (5e-7 + 0x1p-24) * std::fabs(x));
  }
}

// A sweep over the bit patterns of a Single, run in full for each separator, so that normal and
// subnormal values of both signs are met.
TEST(RoundTripTest, FormatThenParseStaysClose) {
  for (const NumberFormat* format : {&kPoint, &kSlash}) {
    int checked = 0;
    // The step 0x10001 puts the same 16 bits into the upper and lower half, so sign, exponent and
    // the low mantissa bits all vary. It divides 0xFFFFFFFF exactly, which makes 65536 patterns
    // with both ends included. The counter has 64 bits because a 32-bit one could never exceed the
    // limit and the loop would not end.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 0x10001) {
      const float x = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
      // Patterns with all exponent bits set are infinities or NaNs, for which an error bound has
      // no meaning.
      if (!std::isfinite(x)) continue;
      const std::string text = FormatSingle(x, *format);
      const ParsedSingle back = ParseSingle(text, *format);
      ASSERT_TRUE(back.ok()) << "bits 0x" << std::hex << bits << " wrote \"" << text << "\"";
      const double error = std::fabs(static_cast<double>(back.value) - x);
      // For normal values both parts of the error scale with x: 5E-07 from rounding to seven
      // digits and 2^-24 from reading back to the nearest Single. Subnormals have a fixed spacing
      // of 2^-149, so their reading error is an absolute 2^-150, and a relative bound would be too
      // tight for them.
      const double bound = std::fabs(x) >= FLT_MIN ? (5e-7 + 0x1p-24) * std::fabs(x)
                                                   : 5e-7 * std::fabs(x) + 0x1p-150;
      ASSERT_LE(error, bound) << "bits 0x" << std::hex << bits << " wrote \"" << text << "\"";
      ++checked;
    }
    // Guards against a loop that skips nearly everything and passes empty. Of the 65536 patterns,
    // 256 are not finite, which leaves 65280.
    EXPECT_GT(checked, 60000);
  }
}

// Builds a text in the program's own form from up to six significant digits and the decimal
// exponent of the first one: "123456", 2 -> "123.456"; "15", 7 -> "1.5E+07".
std::string OwnForm(std::string digits, int exponent, const NumberFormat& format) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  const int count = static_cast<int>(digits.size());
  // The same limits as in the table for FormatSingle: first digits from 1E-05 up to below 1E+07
  // are written out. The helper builds the text from digits alone, without floating point, so it
  // does not share a rounding mistake with the code under test.
  if (exponent >= -5 && exponent < 7) {
    if (exponent >= 0) {
      // No digit falls behind the separator, so the number is whole and is filled up with zeros:
      // "62" with exponent 2 needs one zero and gives "620".
      if (count <= exponent + 1) {
        out = digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
      } else {
        out = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + format.decimal_separator +
              digits.substr(static_cast<std::size_t>(exponent + 1));
      }
    } else {
      // The first digit stands -exponent places behind the separator, so one zero fewer goes
      // between them: "1" with exponent -5 takes four zeros and gives 0.00001.
      out = "0" + format.decimal_separator +
            std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
  } else {
    out = digits.substr(0, 1);
    // A single digit gets no separator, so "1" with exponent 7 gives "1E+07" and not "1.E+07".
    if (count > 1) out += format.decimal_separator + digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    out += exponent < 0 ? "E-" : "E+";
    // The exponent has at least two digits, so one below ten is padded, as in 1E-06.
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  }
  return out;
}

// A decimal text of up to six significant digits survives the way through a Single in the normal
// range, so the exact text can be demanded here. With seven digits that does not hold everywhere,
// which is why the sweep above allows an error.
TEST(RoundTripTest, SixDigitTextsComeBackUnchanged) {
  const std::string_view fixed[] = {"5.8",   "17.5",        "620",         "0.00001",
                                    "1E-06", "123456",      "1.23456E+07", "9.99999E+37",
                                    "0.5",   "3.40282E+38", "1.1755E-38",  "-4.5"};
  for (std::string_view text : fixed) {
    SCOPED_TRACE(text);
    const ParsedSingle parsed = ParseSingle(text, kPoint);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(FormatSingle(parsed.value, kPoint), text);
  }
  // A sweep of six-digit mantissas across the normal range, in both separators.
  int checked = 0;
  // 903 mantissas with 25 exponents under two separators make 45150 texts. The exponents run from
  // -37 to 35, so the values stay above the subnormals and below the overflow limit. Of these
  // exponents, -4, -1, 2 and 5 are written out, and the others use the E form.
  for (const NumberFormat* format : {&kPoint, &kSlash}) {
    for (int mantissa = 100000; mantissa <= 999999; mantissa += 997) {
      for (int exponent = -37; exponent <= 37; exponent += 3) {
        const std::string text = OwnForm(std::to_string(mantissa), exponent, *format);
        const ParsedSingle parsed = ParseSingle(text, *format);
        ASSERT_TRUE(parsed.ok()) << text;
        ASSERT_EQ(FormatSingle(parsed.value, *format), text);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 40000);
}

// The regional format -----------------------------------------------------------------------

TEST(NumberFormatTest, IsValidSeparator) {
  // A separator is one code point, not one byte: the Arabic one takes two bytes in UTF-8 and is
  // valid, while its first byte alone is not. Digits, signs, blanks, direction marks and the
  // letter E are refused because they already have a meaning in or around a number, and a text
  // using them as separator could not be read in one way.
  const struct {
    const char* name;
    std::string_view separator;
    bool valid;
  } rows[] = {
      {"point", ".", true},
      {"slash", "/", true},
      {"comma", ",", true},
      {"Arabic decimal separator", "٫", true},
      {"empty", "", false},
      {"two characters", "..", false},
      {"ASCII digit", "5", false},
      {"Persian digit", "۵", false},
      {"Arabic-Indic digit", "٥", false},
      {"minus", "-", false},
      {"plus", "+", false},
      {"blank", " ", false},
      {"tab", "\t", false},
      {"no-break space", "\u00A0", false},
      {"right-to-left mark", "\u200F", false},
      {"exponent letter", "e", false},
      {"exponent capital", "E", false},
      {"malformed UTF-8", "\xFF", false},
      {"truncated UTF-8", "\xD9", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NumberFormat::IsValidSeparator(row.separator), row.valid);
  }
}

// Where the regional separator is the Arabic decimal separator "٫", a comma shows the same in
// the box: it is read as the separator, unless the locale groups digits with it.
TEST(ParseSingleTest, LookAlikesOfTheArabicSeparator) {
  // The formats differ in what the comma and the Arabic separator mean: decimal separator by
  // likeness, grouping mark, or neither. The second member is the grouping mark.
  const NumberFormat pashto{"\u066B", "\u066C"};  // ps_AF: "٫", grouped by "٬"
  const NumberFormat arabic_no_grouping{"\u066B"};
  const NumberFormat arabic_comma_grouping{"\u066B", ","};
  const NumberFormat point_comma_grouping{".", ","};  // fa_IR and en_US
  const NumberFormat slash_arabic_grouping{"/", "\u066B"};
  // Grouping marks are refused, not skipped, so a number is never read with its digits run
  // together. Where the comma stands for the separator, "1,000" is therefore 1 with three
  // decimals. The separator may still occur only once, whichever look-alike is used, so a comma
  // followed by the Arabic separator is not a number.
  const ParseRow rows[] = {
      {"comma under momayyez", "5,8", &pashto, ParseError::kNone, 5.8f},
      {"Arabic comma under momayyez", "5\u060C8", &pashto, ParseError::kNone, 5.8f},
      {"momayyez itself", "5\u066B8", &pashto, ParseError::kNone, 5.8f},
      {"Persian digits and comma", "۵,۸", &pashto, ParseError::kNone, 5.8f},
      {"comma, no grouping known", "5,8", &arabic_no_grouping, ParseError::kNone, 5.8f},
      {"a comma reads as the separator, not as grouping", "1,000", &pashto, ParseError::kNone,
       1.0f},
      {"comma with exponent", "1,5e3", &pashto, ParseError::kNone, 1500.0f},
      {"the grouping mark itself", "5\u066C8", &pashto, ParseError::kNotANumber, 0},
      {"comma and momayyez", "5,8\u066B1", &pashto, ParseError::kNotANumber, 0},
      {"two commas", "5,8,1", &pashto, ParseError::kNotANumber, 0},
      {"point is no look-alike", "5.8", &pashto, ParseError::kNotANumber, 0},
      {"comma that may group", "5,8", &arabic_comma_grouping, ParseError::kNotANumber, 0},
      {"Arabic comma still reads", "5\u060C8", &arabic_comma_grouping, ParseError::kNone, 5.8f},
      {"comma is no look-alike of the point", "5,8", &point_comma_grouping, ParseError::kNotANumber,
       0},
      {"momayyez under point with comma grouping", "5\u066B8", &point_comma_grouping,
       ParseError::kNone, 5.8f},
      {"momayyez that is the grouping mark", "5\u066B8", &slash_arabic_grouping,
       ParseError::kNotANumber, 0},
      {"slash beside that grouping", "5/8", &slash_arabic_grouping, ParseError::kNone, 5.8f},
  };
  for (const ParseRow& row : rows) {
    SCOPED_TRACE(row.name);
    const ParsedSingle parsed = ParseSingle(row.text, *row.format);
    EXPECT_EQ(parsed.error, row.error);
    if (row.error == ParseError::kNone) {
      EXPECT_EQ(parsed.value, row.value);
    }
  }
}

// Replacing the decimal separator keeps the grouping mark unless the two would be the same
// character. Choosing "," where "," also groups empties the grouping mark; otherwise one character
// would have two meanings.
TEST(NumberFormatTest, ChosenSeparatorKeepsTheLocaleGrouping) {
  const NumberFormat fa{".", ","};
  const NumberFormat slash = WithDecimalSeparator(fa, "/");
  EXPECT_EQ(slash.decimal_separator, "/");
  EXPECT_EQ(slash.grouping_separator, ",");
  const NumberFormat comma = WithDecimalSeparator(fa, ",");
  EXPECT_EQ(comma.decimal_separator, ",");
  EXPECT_EQ(comma.grouping_separator, "");
  const NumberFormat momayyez = WithDecimalSeparator(fa, "\u066B");
  EXPECT_EQ(ParseSingle("5,8", momayyez).error, ParseError::kNotANumber);  // "," groups here
}

// The name has at least four hexadecimal digits and grows where the code point needs more, as with
// U+1F600. Text that is not exactly one code point gives an empty name.
TEST(NumberFormatTest, CodePointName) {
  EXPECT_EQ(CodePointName("."), "U+002E");
  EXPECT_EQ(CodePointName("/"), "U+002F");
  EXPECT_EQ(CodePointName("\u066B"), "U+066B");
  EXPECT_EQ(CodePointName("\U0001F600"), "U+1F600");
  EXPECT_EQ(CodePointName(".."), "");
  EXPECT_EQ(CodePointName(""), "");
}

// Constructing a std::locale by name throws when the system lacks it, so the attempt itself is the
// test. It must come before NumberFormatForLocale, which falls back to a point for unknown names
// and so cannot tell a missing locale from one that uses the point.
bool Installed(const char* name) {
  try {
    std::locale probe{name};
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The locales Persian and Pashto users meet on Debian (scripts/setup makes both): the format
// and grouping are the locale's own data.
TEST(NumberFormatTest, ForLocaleReadsPersianAndPashto) {
  const struct {
    const char* name;
    const char* decimal;
    const char* grouping;
  } rows[] = {
      {"fa_IR.UTF-8", ".", ","},
      {"ps_AF.UTF-8", "\u066B", "\u066C"},
  };
  // Counts the locales that were really compared, so that a machine with neither of them reports a
  // skip and not an empty pass.
  int checked = 0;
  for (const auto& row : rows) {
    if (!Installed(row.name)) continue;
    SCOPED_TRACE(row.name);
    const NumberFormat format = NumberFormatForLocale(row.name);
    EXPECT_EQ(format.decimal_separator, row.decimal);
    EXPECT_EQ(format.grouping_separator, row.grouping);
    ++checked;
  }
  if (checked == 0) GTEST_SKIP() << "neither fa_IR.UTF-8 nor ps_AF.UTF-8 is installed";
  // Joins locale and parser: the grouping mark of this locale is not the comma, so the comma is
  // free to stand for the separator, and "5,8" reads as 5.8.
  if (Installed("ps_AF.UTF-8")) {
    EXPECT_EQ(ParseSingle("5,8", NumberFormatForLocale("ps_AF.UTF-8")).value, 5.8f);
  }
}

// Empty, unknown and plain C names all end at the point, and no exception may reach the caller.
TEST(NumberFormatTest, ForLocaleFallsBackToPoint) {
  for (std::string_view name : {"", "C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8", "no such"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(NumberFormatForLocale(name).decimal_separator, ".");
  }
}

TEST(NumberFormatTest, ForLocaleReadsComma) {
  // Candidates are tried in order and the first installed one decides the test. Some appear twice
  // because systems differ in how they spell the UTF-8 suffix.
  for (const char* name :
       {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "nl_NL.UTF-8"}) {
    bool installed = true;
    try {
      std::locale probe{name};
    } catch (const std::exception&) {
      installed = false;
    }
    if (!installed) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(NumberFormatForLocale(name).decimal_separator, ",");
    return;
  }
  // Reached only when no candidate could be constructed, since a found locale returns from inside
  // the loop.
  GTEST_SKIP() << "no locale with a decimal comma is installed";
}

}  // namespace
}  // namespace zelvar
