#pragma once

// The checks the project's readers make of texts from files: UTF-8 as the standard defines
// it, and lengths in characters as the engineer counts them.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvar {

// The length of the UTF-8 sequence that starts at byte `i` of `text`, or 0 when none does:
// overlong forms, surrogates, code points above U+10FFFF and cut sequences are not UTF-8.
//   ("a", 0) -> 1 ; ("ب", 0) -> 2 ; ("\xC0\xAF", 0) -> 0 ; ("\xED\xA0\x80", 0) -> 0
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// The offset of the first byte that does not start a UTF-8 sequence, or npos when the whole
// text is UTF-8.
std::size_t FirstNonUtf8(std::string_view text);

// The characters (code points) of a UTF-8 text: "J1" -> 2 ; "ت۱" -> 2.
std::size_t CharacterCount(std::string_view text);

// `text` between « and » and held left to right: a path, a pointer or a typed cell inside a
// Persian sentence.
std::string QuotedLeftToRight(std::string_view text);

}  // namespace zelvar
