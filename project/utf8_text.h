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

// `text` between a left-to-right isolate (U+2066) and its end (U+2069), for a JSON pointer, a
// mark or a typed cell inside a Persian sentence: "J1" keeps its order.
std::string LeftToRight(std::string_view text);

// `text` between « and » and held left to right, as LeftToRight holds it.
std::string QuotedLeftToRight(std::string_view text);

// A path or file name inside a Persian sentence, for every front end: held left to right as
// LeftToRight holds it, with a left-to-right mark (U+200E) inside the isolate at each end,
// since Qt 6.4 lays out a slash that opens or ends an isolated path with the Persian text
// around it ("tmp/a b.pdf/" for "/tmp/a b.pdf"). A terminal shows it without the marks.
//   "/tmp/a b.pdf" -> "\u2066\u200E/tmp/a b.pdf\u200E\u2069"
std::string PathInSentence(std::string_view path);

// The same between « and »: "پرونده «/a/b.zelvar» خوانده نشد".
std::string QuotedPath(std::string_view path);

}  // namespace zelvar
