/*
 * Checks UTF-8 text and wraps it in invisible direction marks; the quoted forms build on the
 * unquoted ones, so both share the same marks.
 */
#include "project/utf8_text.h"

#include "calc/utf8.h"

namespace zelvar {

std::size_t FirstNonUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    // NextCodePoint moves pos, so the offset to report is kept first.
    const std::size_t start = pos;
    if (utf8::NextCodePoint(text, pos) == utf8::kInvalid) return start;
  }
  return std::string_view::npos;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  // Continuation bytes have the form 10xxxxxx and add nothing: "ت" is D8 AA, so D8 counts and AA
  // does not.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::string LeftToRight(std::string_view text) { return "\u2066" + std::string(text) + "\u2069"; }

std::string QuotedLeftToRight(std::string_view text) { return "«" + LeftToRight(text) + "»"; }

std::string PathInSentence(std::string_view path) {
  return "\u2066\u200E" + std::string(path) + "\u200E\u2069";
}

std::string QuotedPath(std::string_view path) { return "«" + PathInSentence(path) + "»"; }

}  // namespace zelvar
