#pragma once

// Laying out report lines in columns on a terminal.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvar::cli {

// The number of terminal columns `text` takes: one per character, none for the Arabic
// vowel marks and the invisible direction and joiner marks. A byte that is not valid UTF-8
// counts as one column, so any text gives an answer.
//   "T10" -> 3 ; "«5.8»" -> 5 ; "بار مرده" -> 8
std::size_t DisplayWidth(std::string_view text);

// `text` followed by blanks up to `width` columns; a wider text is returned as it is.
std::string PadRight(std::string_view text, std::size_t width);

// The text of a box between guillemets, so that blanks at either end show: «2T10  + ».
std::string Quoted(std::string_view text);

}  // namespace zelvar::cli
