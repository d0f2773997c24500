/*
 * Measures text in terminal columns and pads it to a width. DisplayWidth decodes the UTF-8 itself
 * and asks IsZeroWidth about each decoded character; PadRight relies on that count rather than on
 * the byte count.
 */
#include "cli/text_layout.h"

namespace zelvar::cli {
namespace {

// Characters that a terminal draws with no width of their own.
bool IsZeroWidth(char32_t c) {
  return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06ED) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF || c == 0x061C;
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      c = lead & 0x07;
    }
    bool valid = i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
      } else {
        // Each continuation byte adds six bits: D9 8E gives 0x19, then 0x640 | 0x0E = U+064E, a
        // vowel mark that takes no column.
        c = (c << 6) | (next & 0x3F);
      }
    }
    if (!valid) {
      // A stray byte: one column, and go on with the next byte.
      ++width;
      // Moving on by one byte, not by `length`, keeps a good character after a cut-off one from
      // being swallowed.
      ++i;
      continue;
    }
    if (!IsZeroWidth(c)) ++width;
    i += length;
  }
  return width;
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string padded(text);
  const std::size_t used = DisplayWidth(text);
  // The test also keeps the unsigned subtraction from wrapping round when the text is wider than
  // the column.
  if (used < width) padded.append(width - used, ' ');
  return padded;
}

std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

}  // namespace zelvar::cli
