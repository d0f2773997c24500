#pragma once

// A file the user names (a project to open, a CSV to import, a document to save), told apart
// before anything is read from it or written to it. Only a regular file is read or replaced:
// a named pipe would hold the program until something wrote into it, a device would be read
// without end or, saved over, turned into a plain file; a socket cannot be opened at all.
// Links are followed, so a link to a regular file counts as that file.

#include <cstddef>
#include <functional>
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

// Whether the regular file at `path` may not be written: no one has write permission (which
// holds for the administrator too), or the caller has none. False when it cannot be looked at.
bool IsReadOnly(const std::string& path);

// Whether two paths name one file: the same file through links or other spellings, or one new
// name written twice ("a.dxf" and "./a.dxf"). Never throws.
bool SameFile(const std::string& first, const std::string& second);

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

// Writes a whole file at `temporary` (a new name beside the target): empty when all of it was
// written and closed, otherwise one Persian sentence that says why, without the file's name.
using WriteWholeFile = std::function<std::string(const std::string& temporary)>;

// The checked save of a file the user names, for writers that make a file of their own (a
// workbook, a drawing): `target` must be a regular file (or a link to one, whose target is
// replaced and the link kept) or a new name; a device, a named pipe, a socket or a folder
// there is refused and left as it is, and so is a read-only file. `write` makes the file at a
// temporary name beside the target, which is synced to the disk and renamed over the target
// only when all of it was written, so a failed save leaves the earlier file as it was and no
// temporary file behind. Empty when saved, otherwise one Persian sentence that names the file
// and says why:
//   "پرونده «/dev/null» ذخيره نشد: پرونده معمولي نيست (دستگاه، لوله يا سوکت است). چيزي در آن
//   نوشته نشد."
// Never throws, unless `write` throws.
std::string SaveUserFile(const std::string& target, const WriteWholeFile& write);

// Why a writer's file could not be made or written in full, as the end of a save's sentence,
// for WriteBytes and every writer that makes its own file.
inline constexpr char kFileNotMade[] =
    "پرونده ساخته نمي شود (پوشه آن نيست يا اجازه نوشتن در آن نيست).";
inline constexpr char kFileNotWrittenInFull[] =
    "نوشتن پرونده کامل نشد (جاي خالي روي ديسک يا اجازه نوشتن نيست).";

// Writes `bytes` as the whole file at `path` (created or truncated): empty when all of them
// were written and the file closed, otherwise the reason, as WriteWholeFile gives it.
std::string WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace zelvar
