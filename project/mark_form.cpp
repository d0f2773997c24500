/*
 * Turns a text into a key for comparison, so that texts that read alike give equal bytes. The text
 * is decoded one code point at a time, each is split into its canonical parts, runs of combining
 * marks are put in class order, and only then are letters and digits folded and encoded again.
 * Folding comes last because decomposition can itself bring out a letter to fold: U+0626 gives
 * U+064A + U+0654, and the U+064A must still become U+06CC. Bytes that do not decode travel
 * through the same list under a flag bit above the Unicode range, so they cannot collide with a
 * character.
 */
#include "project/mark_form.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "calc/printed_text.h"
#include "calc/utf8.h"
#include "project/canonical_decomposition_table.h"

namespace zelvar {
namespace {

// The Hangul syllables decompose by formula, not by table.
constexpr char32_t kHangulFirst = 0xAC00, kLeadFirst = 0x1100, kVowelFirst = 0x1161,
                   kTrailFirst = 0x11A7;
constexpr char32_t kVowelCount = 21, kTrailCount = 28, kSyllableCount = 19 * 21 * 28;

// A byte that is no UTF-8, kept through the form as itself.
constexpr char32_t kRawByte = 0x80000000;

int CombiningClass(char32_t c) {
  using unicode_tables::kCombiningClasses;
  // Finds the first range that starts after `c`, so the one before it is the only range that can
  // hold `c`; the table must be sorted, without overlaps.
  const auto* row =
      std::upper_bound(std::begin(kCombiningClasses), std::end(kCombiningClasses), c,
                       [](char32_t value, const unicode_tables::CombiningClass& range) {
                         return value < range.first;
                       });
  // Every range starts after `c`; stepping back would leave the table.
  if (row == std::begin(kCombiningClasses)) return 0;
  --row;
  return c <= row->last ? row->value : 0;
}

void Decompose(char32_t c, std::vector<char32_t>& out) {
  if (c >= kHangulFirst && c < kHangulFirst + kSyllableCount) {
    const char32_t index = c - kHangulFirst;
    out.push_back(kLeadFirst + index / (kVowelCount * kTrailCount));
    out.push_back(kVowelFirst + index % (kVowelCount * kTrailCount) / kTrailCount);
    // kTrailFirst is one below the first trailing consonant, as remainder 0 means none: U+AC01 has
    // index 1 and gives U+1100, U+1161, U+11A8.
    if (index % kTrailCount != 0) out.push_back(kTrailFirst + index % kTrailCount);
    return;
  }
  using unicode_tables::kDecompositions;
  const auto* row = std::lower_bound(std::begin(kDecompositions), std::end(kDecompositions), c,
                                     [](const unicode_tables::Decomposition& entry,
                                        char32_t value) { return entry.character < value; });
  if (row == std::end(kDecompositions) || row->character != c) {
    out.push_back(c);
    return;
  }
  // The slice is copied without being decomposed again, so the table must hold full
  // decompositions.
  out.insert(out.end(), unicode_tables::kDecomposed + row->first,
             unicode_tables::kDecomposed + row->first + row->count);
}

// The letters and digits Persian and Arabic write alike, as one.
char32_t Folded(char32_t c) {
  if (c >= 0x0660 && c <= 0x0669) return c - 0x0660 + 0x06F0;  // ١ -> ۱
  return PersianLetter(c);                                     // ي -> ی, ك -> ک
}

}  // namespace

std::string ReadingForm(std::string_view text) {
  std::vector<char32_t> decomposed;
  decomposed.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = utf8::NextCodePoint(text, pos);
    if (c == utf8::kInvalid) {
      decomposed.push_back(kRawByte | static_cast<unsigned char>(text[start]));
    } else {
      Decompose(c, decomposed);
    }
  }
  // The canonical order: each run of combining marks sorted by class, stable, so "a" + U+0323
  // + U+0307 and "a" + U+0307 + U+0323 are one.
  for (std::size_t i = 0; i < decomposed.size();) {
    if ((decomposed[i] & kRawByte) != 0 || CombiningClass(decomposed[i]) == 0) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < decomposed.size() && (decomposed[end] & kRawByte) == 0 &&
           CombiningClass(decomposed[end]) != 0) {
      ++end;
    }
    // Stability matters: marks of equal class keep their written order, which is a difference in
    // the text.
    std::stable_sort(decomposed.begin() + static_cast<std::ptrdiff_t>(i),
                     decomposed.begin() + static_cast<std::ptrdiff_t>(end),
                     [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
    i = end;
  }
  std::string form;
  form.reserve(text.size());
  for (const char32_t c : decomposed) {
    if ((c & kRawByte) != 0) {
      form.push_back(static_cast<char>(c & 0xFF));
    } else {
      utf8::Append(form, Folded(c));
    }
  }
  return form;
}

}  // namespace zelvar
