#include "project/user_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "project/utf8_text.h"

namespace zelvar {
namespace {

std::string Named(const std::string& path) { return "پرونده " + QuotedLeftToRight(path); }

// The path of a UTF-8 name. Built from char8_t, so Windows gets its UTF-16 name from the
// UTF-8 itself; a plain char string would go through the C locale there and lose every
// Persian letter.
std::filesystem::path Utf8Path(const std::string& path) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

}  // namespace

FileKind KindOfFile(const std::string& path) {
  if (path.empty()) return FileKind::kMissing;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(Utf8Path(path), error);
  switch (status.type()) {
    case std::filesystem::file_type::not_found:
      return FileKind::kMissing;
    case std::filesystem::file_type::regular:
      return FileKind::kRegular;
    case std::filesystem::file_type::directory:
      return FileKind::kFolder;
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::unknown:
      return FileKind::kUnknown;
    default:
      // Character and block devices, named pipes, sockets, and anything the system adds.
      return FileKind::kOther;
  }
}

std::string WhyNotAFile(FileKind kind) {
  switch (kind) {
    case FileKind::kRegular:
      return {};
    case FileKind::kMissing:
      return "وجود ندارد.";
    case FileKind::kFolder:
      return "يک پوشه است، نه پرونده.";
    case FileKind::kOther:
      return "پرونده معمولي نيست (دستگاه، لوله يا سوکت است).";
    case FileKind::kUnknown:
      return "ديده نمي شود (اجازه ورود به پوشه آن نيست).";
  }
  return {};
}

UserFileRead ReadUserFile(const std::string& path, std::size_t max_bytes) {
  UserFileRead result;
  const FileKind kind = KindOfFile(path);
  // A path that cannot be looked at is tried all the same: opening it says what it is.
  if (kind != FileKind::kRegular && kind != FileKind::kUnknown) {
    result.error = Named(path) + " " + WhyNotAFile(kind);
    if (kind == FileKind::kOther) result.error += " چيزي از آن خوانده نشد.";
    return result;
  }
  std::ifstream file(Utf8Path(path), std::ios::binary);
  if (!file) {
    result.error = Named(path) + " باز نمي شود (وجود ندارد يا اجازه خواندن آن نيست).";
    return result;
  }
  result.bytes.assign(max_bytes, '\0');
  file.read(result.bytes.data(), static_cast<std::streamsize>(max_bytes));
  if (file.bad()) {
    result.bytes.clear();
    result.error = Named(path) + " خوانده نمي شود.";
    return result;
  }
  result.bytes.resize(static_cast<std::size_t>(file.gcount()));
  result.read = true;
  return result;
}

}  // namespace zelvar
