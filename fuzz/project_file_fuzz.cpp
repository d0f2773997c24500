// The project file reader on arbitrary bytes: it never crashes, never throws, and a file it
// accepts the writer saves, and it reads back as the same project and the same bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvar;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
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
