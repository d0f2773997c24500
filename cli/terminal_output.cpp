#include "cli/terminal_output.h"

#include <cerrno>
#include <cstring>

#include "calc/utf8.h"
#include "cli/exit_status.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace zelvar::cli {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendHex(std::string& out, std::string_view prefix, unsigned value, int digits) {
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

bool IsReorderingControl(char32_t cp) {
  return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string EscapeForTerminal(std::string_view text) {
  return utf8::Rewritten(text, [](std::string& out, char32_t cp, std::string_view bytes) {
    if (cp == utf8::kInvalid) {
      AppendHex(out, "\\x", static_cast<unsigned char>(bytes.front()), 2);
    } else if ((cp < 0x20 && cp != '\t' && cp != '\n') || cp == 0x7F) {
      AppendHex(out, "\\x", cp, 2);
    } else if ((cp >= 0x80 && cp <= 0x9F) || IsReorderingControl(cp)) {
      AppendHex(out, "\\u", cp, 4);
    } else {
      out.append(bytes);
    }
  });
}

std::string ForTerminal(std::string_view message) {
  // The next reordering control at or after `from`, 0 when there is none; `after` is the
  // byte after it (the message's end when there is none).
  const auto next_control = [&](std::size_t from, std::size_t& after) -> char32_t {
    for (after = from; after < message.size();) {
      const char32_t cp = utf8::NextCodePoint(message, after);
      if (IsReorderingControl(cp)) return cp;
    }
    return 0;
  };
  constexpr std::size_t kEndBytes = 3;  // U+2069 in UTF-8
  std::string out;
  std::size_t copied = 0;  // the bytes of `message` before this are in `out`
  for (std::size_t pos = 0; pos < message.size();) {
    const std::size_t isolate = pos;
    if (utf8::NextCodePoint(message, pos) != 0x2066) continue;
    // The isolate's own end, unless another reordering control comes first.
    std::size_t end = 0;
    const char32_t closing = next_control(pos, end);
    if (closing == 0) break;  // an isolate that never ends is shown, with all after it
    if (closing != 0x2069) {
      // A typed control inside: the isolate is shown, and the search goes on after that
      // control, so that a typed isolate is never taken for the program's.
      pos = end;
      continue;
    }
    // A second end before another isolate begins: one of the two was typed, and which one is
    // the program's cannot be told, so both stay in sight.
    std::size_t after_next = 0;
    if (next_control(end, after_next) == 0x2069) {
      pos = after_next;
      continue;
    }
    // The left-to-right marks a window's path keeps inside the pair at each end are the
    // program's own too.
    constexpr std::string_view kMark = "\u200E";
    std::size_t content = pos;
    std::size_t content_end = end - kEndBytes;
    if (message.substr(content, content_end - content).starts_with(kMark)) {
      content += kMark.size();
    }
    if (message.substr(content, content_end - content).ends_with(kMark)) {
      content_end -= kMark.size();
    }
    out += EscapeForTerminal(message.substr(copied, isolate - copied));
    out += EscapeForTerminal(message.substr(content, content_end - content));
    copied = pos = end;
  }
  return out + EscapeForTerminal(message.substr(copied));
}

std::string WriteAndClose(std::FILE* stream, std::string_view text) {
  if (text.empty()) {
    return std::fflush(stream) == 0 ? std::string() : std::string(std::strerror(errno));
  }
  errno = 0;
  const std::size_t written = std::fwrite(text.data(), 1, text.size(), stream);
  int error = written == text.size() ? 0 : errno;
  if (std::fflush(stream) != 0 && error == 0) error = errno;
  if (std::ferror(stream) && error == 0) error = errno != 0 ? errno : EIO;
  // Closing is the last chance for the system to report a write it had deferred.
  if (std::fclose(stream) != 0 && error == 0) error = errno;
  return error == 0 ? std::string() : std::string(std::strerror(error));
}

int FinishOutput(std::string_view program, int status, std::string_view out, std::string err) {
#ifdef _WIN32
  // The bytes written are Linux's (no CR before each LF) and a console shows them as UTF-8,
  // the code page the programs' manifest gives their arguments too.
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  const std::string failure = WriteAndClose(stdout, out);
  if (!failure.empty()) {
    err += std::string(program) + ": standard output could not be written: " + failure + "\n";
    status = kExitOutputFailed;
  }
  // Standard error is where a failure is told; if it cannot be written either, the exit
  // status is all that is left. It stays open for whatever the runtime reports at exit.
  const bool told =
      std::fwrite(err.data(), 1, err.size(), stderr) == err.size() && std::fflush(stderr) == 0;
  if (!told && status == kExitCompleted) status = kExitOutputFailed;
  return status;
}

}  // namespace zelvar::cli
