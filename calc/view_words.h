#pragma once

// What the formula writer of a design (design_view.cpp), the tables of runs (table_view.cpp)
// and the advice on bars (bar_advice.cpp) write alike.

#include <string>
#include <string_view>
#include <vector>

namespace zelvar::view {

// The mark of a cell or figure that has nothing to show.
inline constexpr std::string_view kNone = "—";

// Between the items of a list in a sentence.
inline constexpr std::string_view kListJoin = " ، ";

inline std::string Str(std::string_view text) { return std::string(text); }

// `text` with its blanks taken out.
inline std::string WithoutBlanks(std::string_view text) {
  std::string out(text);
  std::erase(out, ' ');
  return out;
}

// `parts` one after the other, `between` between each two.
inline std::string Join(const std::vector<std::string>& parts, std::string_view between) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += between;
    out += part;
  }
  return out;
}

}  // namespace zelvar::view
