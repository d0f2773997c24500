#pragma once

// Joist types from a spreadsheet: a CSV of mark, span and count, one joist type a line, as
// engineers keep their floor's joists.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "project/floor_project.h"

namespace zelvar {

// A CSV file of joist types is read up to this size.
inline constexpr std::size_t kMaxJoistCsvBytes = 1024 * 1024;

struct JoistCsvImport {
  std::vector<JoistType> types;     // empty whenever `errors` is not
  std::vector<std::string> errors;  // one Persian line per bad line: "سطر 3: ..."
};

// Reads `text`: UTF-8 (a byte order mark is skipped), lines ending in "\n" or "\r\n", blank
// lines skipped; cells separated by commas, or by semicolons or tabs when the first line has
// them; a cell in double quotes may hold the separator and doubled quotes. A first line none
// of whose cells reads as a figure is a header and is skipped ("mark,span,count"; not
// "J7,abc,6", which is a joist type with a bad span). Every other line holds exactly a mark
// (as project_rules.h allows it, trimmed, not used in `project` nor on an earlier line), a
// span read as a typed one (ParseSingle in `format`, or with the point) and above 0, and a
// count (a whole number from 1 to kMaxJoistCount). Each type gets the floor's inputs and "lightest
// passing" bars. Any bad line gives its message and no types at all, so nothing is half imported.
//   "mark,span,count\nJ7,4.2,6\n" -> one type J7, 4.2 m, 6 joists
//   "J7,4.2,six\n"                -> "سطر 1: تعداد «six» ..." and no types
JoistCsvImport ImportJoistTypesCsv(std::string_view text, const Project& project,
                                   const NumberFormat& format);

}  // namespace zelvar
