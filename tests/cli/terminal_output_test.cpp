// What reaches a terminal: typed texts that would act on it are shown escaped, and output
// that cannot be written in full is reported, never lost without a word.

#include "cli/terminal_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli_runner.h"

namespace zelvar {
namespace {

TEST(EscapeForTerminal, ControlsAreShownNotObeyed) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"clear screen", "\x1b[2J", "\\x1B[2J"},
      {"window title (OSC)", "\x1b]0;owned\x07", "\\x1B]0;owned\\x07"},
      {"carriage return overwrites the line", "5\r8", "5\\x0D8"},
      {"backspace and NUL", std::string("a\b\0b", 4), "a\\x08\\x00b"},
      {"DEL", "5\x7f", "5\\x7F"},
      {"C1 CSI as a character",
       "\xc2\x9b"
       "2J",
       "\\u009B2J"},
      {"C1 NEL", "\xc2\x85", "\\u0085"},
      {"right-to-left override", "abc\u202Edef", "abc\\u202Edef"},
      {"left-to-right embedding and pop", "\u202Ax\u202C", "\\u202Ax\\u202C"},
      {"first strong isolate", "\u2068x\u2069", "\\u2068x\\u2069"},
      {"a lone 8-bit CSI byte",
       "\x9b"
       "2J",
       "\\x9B2J"},
      {"a cut sequence", "\xd9", "\\xD9"},
      {"an overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
      {"tab and newline stay", "a\tb\nc", "a\tb\nc"},
      {"Persian text, momayyez and guillemets stay", "«۵٫۸» طول دهانه تيرچه",
       "«۵٫۸» طول دهانه تيرچه"},
      {"direction marks and joiners stay", "\u200F5\u200E\u061C\u200C\u200D",
       "\u200F5\u200E\u061C\u200C\u200D"},
      {"a backslash stays", "5\\8", "5\\8"},
      {"emoji", "\U0001F600", "\U0001F600"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cli::EscapeForTerminal(c.text), c.shown) << c.name;
  }
}

// The program's own isolates around a path or a key are left out; a direction control of a
// typed text between them, or an isolate without its end, still shows as an escape.
TEST(ForTerminal, TheProgramsOwnIsolatesAreLeftOut) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"a quoted path", "پرونده «\u2066/a/b.zelvar\u2069» باز نمي شود",
       "پرونده «/a/b.zelvar» باز نمي شود"},
      {"two keys", "کليد «\u2066x\u2069» در «\u2066/\u2069»", "کليد «x» در «/»"},
      {"a bare path", "پوشه \u2066/tmp/no\u2069 وجود ندارد", "پوشه /tmp/no وجود ندارد"},
      // A window's path keeps a left-to-right mark inside the isolate at each end.
      {"a path with its marks", "پرونده \u2066\u200E/tmp/a b/\u200E\u2069 ذخيره نشد",
       "پرونده /tmp/a b/ ذخيره نشد"},
      {"a typed mark inside stays", "«\u2066a\u200Eb\u2069»", "«a\u200Eb»"},
      {"an override inside", "«\u2066a\u202Eb\u2069»", "«\\u2066a\\u202Eb\\u2069»"},
      {"an isolate that never ends", "\u2066/a", "\\u2066/a"},
      {"an end alone", "a\u2069", "a\\u2069"},
      {"controls inside are escaped", "\u2066a\x1b[2J\u2069", "a\\x1B[2J"},
      {"nothing to leave out", "status: ok\n", "status: ok\n"},
      // A file named with an isolate of its own: its character stays where it is, in sight,
      // and is never taken for the program's.
      {"a typed isolate inside a quoted path", "«\u2066x\u2066y.zelvar\u2069» باز نمي شود",
       "«\\u2066x\\u2066y.zelvar\\u2069» باز نمي شود"},
      {"a typed isolate's end inside a quoted path", "«\u2066x\u2069y.zelvar\u2069» باز نمي شود",
       "«\\u2066x\\u2069y.zelvar\\u2069» باز نمي شود"},
      {"a typed path with a stray end, then a key", "«\u2066x\u2069y\u2069» در «\u2066k\u2069»",
       "«\\u2066x\\u2069y\\u2069» در «k»"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cli::ForTerminal(c.text), c.shown) << c.name;
  }
}

// The built zelvar-cli with its standard output set up by `prepare` in the child, standard
// error captured, SIGPIPE ignored as a shell script or a service may leave it.
struct Ended {
  int status = -1;
  std::string err;
};

template <typename Prepare>
Ended RunWithOutput(const std::vector<std::string>& args, Prepare prepare) {
  Ended ended;
  int err_pipe[2];
  if (pipe(err_pipe) != 0) return ended;
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    dup2(err_pipe[1], STDERR_FILENO);
    close(err_pipe[0]);
    close(err_pipe[1]);
    prepare();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(testing::kCli.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    char env_entry[] = "LC_ALL=C";
    char* envp[] = {env_entry, nullptr};
    execve(testing::kCli.c_str(), argv.data(), envp);
    _exit(127);
  }
  close(err_pipe[1]);
  char buffer[4096];
  for (ssize_t got; (got = read(err_pipe[0], buffer, sizeof buffer)) > 0;) {
    ended.err.append(buffer, static_cast<std::size_t>(got));
  }
  close(err_pipe[0]);
  int wait_status = 0;
  if (waitpid(pid, &wait_status, 0) == pid && WIFEXITED(wait_status)) {
    ended.status = WEXITSTATUS(wait_status);
  }
  return ended;
}

const std::vector<std::string> kDesign = {"design", "--main=10", "--extra=8", "--json"};
// Far more than a stdio buffer: the JSON of a whole span table with its checks.
const std::vector<std::string> kLongTable = {"table", "--main=10", "--extra=8", "--json",
                                             "--checks"};

void ExpectReported(const Ended& ended, const std::string& why) {
  EXPECT_EQ(ended.status, kExitOutputFailed) << ended.err;
  EXPECT_NE(ended.err.find("zelvar-cli: standard output could not be written: " + why),
            std::string::npos)
      << ended.err;
}

TEST(UnwritableOutput, FullDevice) {
  for (const auto& args : {kDesign, kLongTable}) {
    SCOPED_TRACE(testing::Describe(args));
    ExpectReported(RunWithOutput(args,
                                 [] {
                                   const int fd = open("/dev/full", O_WRONLY);
                                   dup2(fd, STDOUT_FILENO);
                                   close(fd);
                                 }),
                   "No space left on device");
  }
}

TEST(UnwritableOutput, ClosedStandardOutput) {
  for (const auto& args : {kDesign, kLongTable}) {
    SCOPED_TRACE(testing::Describe(args));
    ExpectReported(RunWithOutput(args, [] { close(STDOUT_FILENO); }), "Bad file descriptor");
  }
}

TEST(UnwritableOutput, PipeWhoseReaderHasGone) {
  for (const auto& args : {kDesign, kLongTable}) {
    SCOPED_TRACE(testing::Describe(args));
    ExpectReported(RunWithOutput(args,
                                 [] {
                                   int out_pipe[2];
                                   if (pipe(out_pipe) != 0) _exit(126);
                                   dup2(out_pipe[1], STDOUT_FILENO);
                                   close(out_pipe[1]);
                                   close(out_pipe[0]);  // the reader leaves before a byte
                                 }),
                   "Broken pipe");
  }
}

// A disk that fills after 8192 bytes: the file is cut there, and the tool says so.
TEST(UnwritableOutput, DiskFullPartWay) {
  char path[] = "/tmp/zelvar-cut-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  const Ended ended = RunWithOutput(kLongTable, [&] {
    const int file = open(path, O_WRONLY | O_TRUNC);
    dup2(file, STDOUT_FILENO);
    close(file);
    const rlimit limit = {8192, 8192};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  struct stat info {};
  ASSERT_EQ(stat(path, &info), 0);
  unlink(path);
  EXPECT_EQ(info.st_size, 8192);
  ExpectReported(ended, "File too large");
}

// The same runs with room to write exit as they always did, and print nothing on error.
TEST(UnwritableOutput, WritableOutputKeepsTheRunStatus) {
  const std::vector<std::string> early = {"design", "--main=10", "--extra=8", "--span="};
  for (const auto& [args, status] :
       {std::pair{kDesign, kExitCompleted}, std::pair{kLongTable, kExitCompleted},
        std::pair{early, kExitEndedEarly}}) {
    SCOPED_TRACE(testing::Describe(args));
    const Ended ended = RunWithOutput(args, [] {
      const int fd = open("/dev/null", O_WRONLY);
      dup2(fd, STDOUT_FILENO);
      close(fd);
    });
    EXPECT_EQ(ended.status, status);
    EXPECT_EQ(ended.err, "");
  }
  // A usage error prints nothing on standard output: a closed one does not matter then.
  const Ended usage = RunWithOutput({"design", "--bogus"}, [] { close(STDOUT_FILENO); });
  EXPECT_EQ(usage.status, kExitUsage);
  EXPECT_EQ(usage.err.find("could not be written"), std::string::npos) << usage.err;
}

}  // namespace
}  // namespace zelvar
