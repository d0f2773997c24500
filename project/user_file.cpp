#include "project/user_file.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "project/utf8_text.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zelvar {
namespace {

std::string Named(const std::string& path) { return "پرونده " + QuotedPath(path); }

// The path of a UTF-8 name. Built from char8_t, so Windows gets its UTF-16 name from the
// UTF-8 itself; a plain char string would go through the C locale there and lose every
// Persian letter.
std::filesystem::path Utf8Path(const std::string& path) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
}

namespace fs = std::filesystem;

std::string Utf8Name(const fs::path& path) {
  const std::u8string name = path.u8string();
  return std::string(reinterpret_cast<const char*>(name.data()), name.size());
}

std::string NotSaved(const std::string& path, const std::string& why) {
  return Named(path) + " ذخيره نشد: " + why;
}

// A name beside `target` that nothing holds yet: ".name.dxf.<clock>-<n>.tmp".
fs::path TemporaryBeside(const fs::path& target) {
  const auto tick =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (unsigned attempt = 0;; ++attempt) {
    fs::path name = target;
    name.replace_filename(
        u8"." + target.filename().u8string() + u8"." +
        fs::path(std::to_string(tick) + "-" + std::to_string(attempt)).u8string() + u8".tmp");
    std::error_code error;
    if (!fs::exists(fs::symlink_status(name, error)) || attempt > 1000) return name;
  }
}

// Flushes the file at `path` to the disk, so that the rename never puts an unwritten file in
// the earlier one's place after a power cut.
bool SyncToDisk(const fs::path& path) {
#ifndef _WIN32
  const int file = open(path.c_str(), O_RDONLY);
  if (file < 0) return false;
  const bool synced = fsync(file) == 0;
  return close(file) == 0 && synced;
#else
  (void)path;
  return true;
#endif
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

bool IsReadOnly(const std::string& path) {
  std::error_code error;
  const fs::path place = Utf8Path(path);
  const fs::perms perms = fs::status(place, error).permissions();
  if (error) return false;
  // No write permission for anyone: the administrator, whom the system lets write anything,
  // is refused too, as every other user is.
  constexpr fs::perms kAnyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((perms & kAnyWrite) == fs::perms::none) return true;
#ifndef _WIN32
  return access(place.c_str(), W_OK) != 0;
#else
  return false;
#endif
}

bool SameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  const fs::path a = Utf8Path(first), b = Utf8Path(second);
  if (fs::equivalent(a, b, error) && !error) return true;
  // A new name is the same file as another only when both name the same place.
  const fs::path place_a = fs::weakly_canonical(fs::absolute(a, error), error);
  if (error) return false;
  const fs::path place_b = fs::weakly_canonical(fs::absolute(b, error), error);
  return !error && place_a == place_b;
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

namespace zelvar {

std::string SaveUserFile(const std::string& target, const WriteWholeFile& write) {
  if (target.empty()) return "نام پرونده خالي است؛ چيزي ذخيره نشد.";
  const FileKind kind = KindOfFile(target);
  if (kind == FileKind::kOther) {
    return NotSaved(target, WhyNotAFile(kind) + " چيزي در آن نوشته نشد.");
  }
  if (kind == FileKind::kFolder || kind == FileKind::kUnknown) {
    return NotSaved(target, WhyNotAFile(kind));
  }
  std::error_code error;
  fs::path place = Utf8Path(target);
  // A link to a regular file keeps being a link: its target is the file replaced.
  if (fs::is_symlink(fs::symlink_status(place, error))) {
    place = fs::canonical(place, error);
    if (error) return NotSaved(target, WhyNotAFile(FileKind::kUnknown));
  }
  if (kind == FileKind::kRegular && IsReadOnly(Utf8Name(place))) {
    return NotSaved(target,
                    "پرونده فقط خواندني است (اجازه نوشتن روي آن نيست). پرونده پيشين دست نخورده "
                    "مانده است.");
  }
  const fs::path temporary = TemporaryBeside(place);
  std::string why = write(Utf8Name(temporary));
  if (why.empty() && !SyncToDisk(temporary)) why = kFileNotWrittenInFull;
  if (why.empty() && kind == FileKind::kRegular) {
    // The new file keeps the earlier one's permissions, as a save in place would.
    fs::permissions(temporary, fs::status(place, error).permissions(), error);
    error.clear();
  }
  if (why.empty()) {
    fs::rename(temporary, place, error);
    if (error) why = "پرونده موقت جاي پرونده را نگرفت (اجازه نوشتن در پوشه آن نيست).";
  }
  if (!why.empty()) {
    fs::remove(temporary, error);
    return NotSaved(
        target, why + (kind == FileKind::kRegular ? " پرونده پيشين دست نخورده مانده است." : ""));
  }
  return {};
}

std::string WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream file(Utf8Path(path), std::ios::binary | std::ios::trunc);
  if (!file) return kFileNotMade;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return file.fail() ? kFileNotWrittenInFull : std::string();
}

}  // namespace zelvar
