#pragma once

// The project file of a floor (.zelvar): UTF-8 JSON, written and read here and nowhere else.
//
//   {
//     "format": "zelvar-project",
//     "version": 1,
//     "project": {"name": "...", "client": "...", "site": "...", "engineer": "...",
//                 "licence": "...", "date": "...", "notes": "..."},
//     "floor": {"dl": 620, "ll": 200, "fc": 200, "fy": 3000, "span": 5.8, "block": 20,
//               "spacing": 50, "slab": 5, "bearing": 10, "least_bar_gap": 0,
//               "identical_floors": 1},
//     "joists": [{"mark": "J1", "span": 5.8, "count": 12, "overrides": {"dl": 700},
//                 "bars": {"main": 10, "extra": 8}, "note": ""},
//                {"mark": "J2", "span": 4.2, "count": 6, "overrides": {},
//                 "bars": "lightest-passing", "note": "", "doubled": true}],
//     "ties": [{"mark": "K1", "area": 2.5, "note": "", "crosses": ["J1"]}]
//   }
//
// Keys that came later are written only when they say something: a joist type's "doubled"
// when it is true, a tie's "crosses" when it crosses a type, and the floor's "pair_rule"
// ({"main": [6, 22], "extra": [6, 18], "extra_at_most_main": true}) when it allows less
// than every pair. A file without them opens with single joists, ties that cross no type and
// every pair allowed, so a floor saved before them keeps its designs.
//
// Figures are JSON numbers, never texts, so a file does not depend on the decimal separator
// of the machine that wrote it. A bar not chosen is null.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "project/floor_project.h"

namespace zelvar {

inline constexpr std::string_view kProjectFormatName = "zelvar-project";
inline constexpr int kProjectFormatVersion = 1;
inline constexpr std::string_view kProjectExtension = ".zelvar";

// What the reader accepts beyond the limits of a project (floor_project.h): a file of at
// most 4 MiB, nested at most 8 deep (the format itself nests 3 deep).
inline constexpr std::size_t kMaxProjectFileBytes = 4 * 1024 * 1024;
inline constexpr int kMaxProjectNesting = 8;

struct ProjectReadResult {
  std::optional<Project> project;  // set when the whole file was read
  std::string error;               // otherwise: what is wrong and where, in Persian
};

// Reads a whole project file. Every figure goes through ParseSingle as a typed one would, and
// is kept as the figure a box shows (BoxFigure); every text and figure is held to the rules
// of project_rules.h, and marks are trimmed. Anything else than a complete, valid file of
// this format gives no project and a message naming the place: a line and column for a text
// that is not JSON (or not UTF-8, or truncated, or nested too deep), for a key given twice in
// one object and for anything after the JSON value (a NUL byte included); a JSON pointer
// such as «/joists/1/span» and the line and column of the value for a value of the wrong
// type or range, or of the very character for a control or direction character in a text;
// a missing or unknown key. A file of a newer format version is refused as a whole. Never
// throws.
//   "{}" -> no project, "... کليد «format» ..." ; *WriteProject(p).text -> p
ProjectReadResult ReadProject(std::string_view text);

// Why the file of `project` would be larger than the reader takes (kMaxProjectFileBytes), in
// Persian with its size; empty when it fits. Every editor asks before it makes its edit, so
// no edit reaches a project the writer refuses: 45 types of 50 layers with names of 1000
// letters would be a file of about 9 MiB.
//   NewProject() -> "" ; such a project -> "پرونده اين پروژه 9124 کيلوبايت مي شود؛ ..."
std::string ProjectSizeProblem(const Project& project);

struct ProjectWriteResult {
  std::optional<std::string> text;  // the whole file, when the project may be saved
  std::string error;                // otherwise: what the reader would refuse, in Persian
};

// The project as a file: keys in a fixed order, two-blank indentation, UTF-8 text (not
// \u escapes), a newline at the end. The same project always gives the same bytes, and
// ReadProject gives it back. A project the reader would refuse or read otherwise (a control
// character in a note, a mark of 17 characters, a span of 0: ProjectProblem, project_rules.h)
// gives no text and the reason, so that no save writes a file that does not open again.
ProjectWriteResult WriteProject(const Project& project);

// Reads the file at `path` (at most kMaxProjectFileBytes + 1 bytes of it) and then as
// ReadProject. Every message names the file: "پرونده «/a/b.zelvar» خوانده نشد: ..." for
// one that cannot be opened or read, or that ReadProject refuses. A folder, a device, a named
// pipe or a socket is refused before it is opened (ReadUserFile), so nothing waits on it.
ProjectReadResult LoadProjectFile(const std::string& path);

// `path` with `extension` (".zelvar", ".pdf", ".csv") added when its file name has no
// extension of its own. A hidden file with no other dot has none, and a trailing dot is
// not doubled.   "floor" -> "floor.zelvar" ; "a/floor.zelvar" -> same ; "floor.v2" -> same ;
// "a.b/floor" -> "a.b/floor.zelvar" ; "floor." -> "floor.zelvar" ; ".x" -> ".x.zelvar"
std::string PathWithExtension(std::string path, std::string_view extension);

}  // namespace zelvar
