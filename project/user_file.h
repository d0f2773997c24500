#pragma once

// A file the user names (a project to open, a CSV to import, a document to save), told apart
// before anything is read from it or written to it. Only a regular file is read or replaced:
// a named pipe would hold the program until something wrote into it, a device would be read
// without end or, saved over, turned into a plain file; a socket cannot be opened at all.
// Links are followed, so a link to a regular file counts as that file.

#include <cstddef>
#include <string>

namespace zelvar {

enum class FileKind {
  kMissing,  // nothing at the path (or a link that leads nowhere)
  kRegular,  // a regular file, or a link to one
  kFolder,   // a folder, or a link to one
  kOther,    // a device, a named pipe or a socket: never read, never replaced
  kUnknown,  // the path could not be looked at (a folder on the way that may not be entered)
};

// What is at `path` (UTF-8, as typed).   "/etc/hostname" -> kRegular ; "/dev/null" -> kOther ;
// "/" -> kFolder ; "/no/such" -> kMissing. Never throws.
FileKind KindOfFile(const std::string& path);

struct UserFileRead {
  bool read = false;  // the whole file, or its first `max_bytes`, is in `bytes`
  std::string bytes;
  std::string error;  // otherwise one Persian sentence that names the file and says why
};

// Reads the regular file at `path`, at most `max_bytes` of it (a caller that refuses larger
// files asks for one byte more than it accepts, to tell). Anything but a regular file is
// refused before it is opened, so a named pipe never holds the caller:
//   "پرونده «/tmp/fifo» پرونده معمولي نيست (دستگاه، لوله يا سوکت است). چيزي از آن خوانده نشد."
// Never throws.
UserFileRead ReadUserFile(const std::string& path, std::size_t max_bytes);

// The reason `kind` gives for not taking a file, as the end of a Persian sentence that
// begins with the file's name: kFolder -> "يک پوشه است، نه پرونده." Empty for kRegular.
std::string WhyNotAFile(FileKind kind);

}  // namespace zelvar
