// Files the user names: only a regular file is read, and anything else is refused before it
// is opened, so a named pipe never holds the program.

#include "project/user_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "project/project_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelvar {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// A fresh folder of the test's own, with a small regular file and a folder in it.
class Scratch {
 public:
  Scratch() : path_(fs::temp_directory_path() / ("zelvar-user-file-" + Unique())) {
    fs::create_directories(path_ / "folder");
    std::ofstream(path_ / "floor.zelvar", std::ios::binary) << "abc";
    std::ofstream(path_ / fs::path(u8"سقف ۲.zelvar"), std::ios::binary) << "abc";
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // The UTF-8 name of `name` (UTF-8) inside the folder, as the program is given names.
  std::string operator/(const std::string& name) const {
    const std::u8string joined = (path_ / std::u8string(name.begin(), name.end())).u8string();
    return std::string(joined.begin(), joined.end());
  }

 private:
  // Each test runs in a process of its own, several at once: the name must differ between
  // processes, not only within one.
  static std::string Unique() {
    static const std::string process = std::to_string(std::random_device{}());
    static int counter = 0;
    return process + "-" + std::to_string(counter++);
  }
  fs::path path_;
};

#ifndef _WIN32
// Ends the test program when a read holds it: a named pipe opened for reading waits for a
// writer that never comes.
class HangGuard {
 public:
  HangGuard() { ::alarm(10); }
  ~HangGuard() { ::alarm(0); }
};
#endif

TEST(UserFile, KindOfWhatIsAtThePath) {
  const Scratch scratch;
  struct Case {
    std::string name;
    std::string path;
    FileKind kind;
  };
  std::vector<Case> cases = {
      {"a regular file", scratch / "floor.zelvar", FileKind::kRegular},
      {"a Persian name", scratch / "سقف ۲.zelvar", FileKind::kRegular},
      {"a folder", scratch / "folder", FileKind::kFolder},
      {"nothing", scratch / "none.zelvar", FileKind::kMissing},
      {"no name", "", FileKind::kMissing},
  };
#ifndef _WIN32
  ASSERT_EQ(::mkfifo((scratch / "pipe").c_str(), 0600), 0);
  fs::create_symlink(scratch / "floor.zelvar", scratch / "link");
  fs::create_symlink(scratch / "pipe", scratch / "link-to-pipe");
  fs::create_symlink(scratch / "gone", scratch / "broken");
  cases.push_back({"a named pipe", scratch / "pipe", FileKind::kOther});
  cases.push_back({"a character device", "/dev/null", FileKind::kOther});
  cases.push_back({"a link to a regular file", scratch / "link", FileKind::kRegular});
  cases.push_back({"a link to a named pipe", scratch / "link-to-pipe", FileKind::kOther});
  cases.push_back({"a link that leads nowhere", scratch / "broken", FileKind::kMissing});
#endif
  for (const Case& c : cases) EXPECT_EQ(KindOfFile(c.path), c.kind) << c.name;
}

TEST(UserFile, ReadsARegularFileUpToTheLimit) {
  const Scratch scratch;
  const UserFileRead whole = ReadUserFile(scratch / "floor.zelvar", 10);
  ASSERT_TRUE(whole.read) << whole.error;
  EXPECT_EQ(whole.bytes, "abc");
  const UserFileRead first = ReadUserFile(scratch / "floor.zelvar", 2);
  ASSERT_TRUE(first.read) << first.error;
  EXPECT_EQ(first.bytes, "ab");
  // The name as typed, in UTF-8, on every system.
  const UserFileRead persian = ReadUserFile(scratch / "سقف ۲.zelvar", 10);
  ASSERT_TRUE(persian.read) << persian.error;
  EXPECT_EQ(persian.bytes, "abc");
}

TEST(UserFile, RefusesWhatIsNotARegularFileWithItsName) {
  const Scratch scratch;
  struct Case {
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases = {
      {scratch / "folder", "يک پوشه است، نه پرونده."},
      {scratch / "none.zelvar", "وجود ندارد."},
  };
#ifndef _WIN32
  const HangGuard guard;
  ASSERT_EQ(::mkfifo((scratch / "pipe").c_str(), 0600), 0);
  cases.push_back({scratch / "pipe", "پرونده معمولي نيست (دستگاه، لوله يا سوکت است)."});
  // A device that never ends: read, it would give 4 MiB of zero bytes.
  cases.push_back({"/dev/zero", "پرونده معمولي نيست"});
#endif
  for (const Case& c : cases) {
    const UserFileRead read = ReadUserFile(c.path, 100);
    EXPECT_FALSE(read.read) << c.path;
    EXPECT_EQ(read.bytes, "") << c.path;
    EXPECT_THAT(read.error, HasSubstr(c.path));
    EXPECT_THAT(read.error, HasSubstr(c.reason));
  }
}

#ifndef _WIN32
// A project "file" that is a named pipe is refused at once, not waited on.
TEST(UserFile, ProjectFromANamedPipeIsRefusedAtOnce) {
  const Scratch scratch;
  const HangGuard guard;
  ASSERT_EQ(::mkfifo((scratch / "pipe.zelvar").c_str(), 0600), 0);
  const ProjectReadResult read = LoadProjectFile(scratch / "pipe.zelvar");
  EXPECT_FALSE(read.project);
  EXPECT_THAT(read.error, HasSubstr("پرونده معمولي نيست"));
}
#endif

}  // namespace
}  // namespace zelvar
