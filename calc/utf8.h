#pragma once

// Reading UTF-8 text one code point at a time, as box texts and command-line arguments arrive:
// any bytes give an answer, malformed ones one kInvalid per byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvar::utf8 {

inline constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the code point of two to four bytes at `pos`, advancing `pos`. Bytes that are not
// a well-formed sequence (a stray continuation byte, a cut or overlong sequence, a surrogate,
// beyond U+10FFFF) give kInvalid and advance by one byte.
char32_t DecodeMultiByte(std::string_view text, std::size_t& pos);

// Decodes the code point at `pos` (pos < text.size()), advancing `pos`; as DecodeMultiByte
// for malformed bytes. Most texts are ASCII, which needs no decoding.
//   ("T10", 0) -> 'T', pos 1 ;  ("٫", 0) -> U+066B, pos 2 ;  ("\xff", 0) -> kInvalid, pos 1
inline char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  return DecodeMultiByte(text, pos);
}

// Appends the UTF-8 bytes of the code point `cp` (at most U+10FFFF) to `out`.
//   U'T' -> "T" ;  U'\u066B' -> "\xD9\xAB" ("٫")
void Append(std::string& out, char32_t cp);

// `text` rewritten one code point at a time: `rewrite(out, cp, bytes)` appends to `out` what
// stands for the code point `cp` (kInvalid for a malformed byte) whose bytes are `bytes`.
//   Rewritten("a\xff", [](std::string& out, char32_t cp, std::string_view bytes) {
//     out += cp == kInvalid ? "?" : bytes; })  -> "a?"
template <class Rewrite>
std::string Rewritten(std::string_view text, Rewrite rewrite) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t cp = NextCodePoint(text, pos);
    rewrite(out, cp, text.substr(start, pos - start));
  }
  return out;
}

}  // namespace zelvar::utf8
