// The project file reader on arbitrary bytes: it never crashes, never throws, and a file it
// accepts saves and reads back as the same project and the same bytes.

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

  const std::string saved = WriteProject(*read.project);
  const ProjectReadResult again = ReadProject(saved);
  ZELVAR_FUZZ_CHECK(again.project.has_value(), again.error + "\n" + saved);
  ZELVAR_FUZZ_CHECK(*again.project == *read.project, saved);
  ZELVAR_FUZZ_CHECK(WriteProject(*again.project) == saved, saved);
  return 0;
}
