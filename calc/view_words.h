#pragma once

// What the formula writer of a design (design_view.cpp) and the tables of runs
// (table_view.cpp) both write.

#include <string>
#include <string_view>

namespace zelvar::view {

// The mark of a cell or figure that has nothing to show.
inline constexpr std::string_view kNone = "—";

inline std::string Str(std::string_view text) { return std::string(text); }

// `text` with its blanks taken out.
inline std::string WithoutBlanks(std::string_view text) {
  std::string out(text);
  std::erase(out, ' ');
  return out;
}

}  // namespace zelvar::view
