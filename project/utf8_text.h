#pragma once

// The checks the project's readers make of texts from files: UTF-8 as the standard defines
// it, and lengths in characters as the engineer counts them.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvar {

// The offset of the first byte that does not start a well-formed UTF-8 sequence (calc's
// decoder: overlong forms, surrogates, code points above U+10FFFF and cut sequences are not),
// or npos when the whole text is UTF-8.   "ab\xC0\xAF" -> 2
std::size_t FirstNonUtf8(std::string_view text);

// The characters (code points) of a UTF-8 text: "J1" -> 2 ; "ت۱" -> 2.
std::size_t CharacterCount(std::string_view text);

// `text` between « and » and held left to right: a path, a pointer or a typed cell inside a
// Persian sentence.
std::string QuotedLeftToRight(std::string_view text);

}  // namespace zelvar
