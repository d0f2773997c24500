// The project file reader on arbitrary bytes: it never crashes, never throws, and a file it
// accepts the writer saves, and it reads back as the same project and the same bytes. The
// same bytes typed into every text of a project: what the rules take saves and reads back.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "project/project_file.h"
#include "project/project_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvar;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The bytes as a text an editor was given: taken when the rules take it, then saved.
  constexpr ProjectText kTexts[] = {ProjectText::kJoistMark, ProjectText::kTieMark,
                                    ProjectText::kJoistNote, ProjectText::kTieNote,
                                    ProjectText::kName,      ProjectText::kNotes};
  for (const ProjectText which : kTexts) {
    if (!CheckText(which, text).ok()) continue;
    Project typed = NewProject();
    typed.ties = {Tie{}};
    const std::string kept = IsMark(which) ? TrimmedMark(text) : std::string(text);
    switch (which) {
      case ProjectText::kJoistMark:
        typed.joists[0].mark = kept;
        break;
      case ProjectText::kTieMark:
        typed.ties[0].mark = kept;
        break;
      case ProjectText::kJoistNote:
        typed.joists[0].note = kept;
        break;
      case ProjectText::kTieNote:
        typed.ties[0].note = kept;
        break;
      case ProjectText::kName:
        typed.details.name = kept;
        break;
      default:
        typed.details.notes = kept;
        break;
    }
    const ProjectWriteResult written = WriteProject(typed);
    ZELVAR_FUZZ_CHECK(written.text.has_value(), written.error);
    const ProjectReadResult read = ReadProject(*written.text);
    ZELVAR_FUZZ_CHECK(read.project && *read.project == typed, read.error + "\n" + *written.text);
  }

  const ProjectReadResult read = ReadProject(text);
  ZELVAR_FUZZ_CHECK(read.project.has_value() == read.error.empty(), text);
  if (!read.project) return 0;

  // Whatever the reader accepts, the writer writes (the rules are the same on both sides),
  // and it reads back the same.
  const ProjectWriteResult written = WriteProject(*read.project);
  ZELVAR_FUZZ_CHECK(written.text.has_value(), written.error);
  const std::string& saved = *written.text;
  const ProjectReadResult again = ReadProject(saved);
  ZELVAR_FUZZ_CHECK(again.project.has_value(), again.error + "\n" + saved);
  ZELVAR_FUZZ_CHECK(*again.project == *read.project, saved);
  const ProjectWriteResult rewritten = WriteProject(*again.project);
  ZELVAR_FUZZ_CHECK(rewritten.text && *rewritten.text == saved, saved);
  return 0;
}
