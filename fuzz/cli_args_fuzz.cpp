// The command line of zelvar-cli: arbitrary argument vectors, the arguments separated by NUL
// bytes in the fuzz input.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_app.h"
#include "fuzz_support.h"

namespace zelvar::fuzz {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "inf" or "nan" standing as a word, as a number printed by the C library would; the words
// of the help text ("reinforcing") hold the letters too.
bool PrintsNonNumber(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const std::string_view word : {"inf", "nan"}) {
    for (std::size_t at = lower.find(word); at != std::string::npos;
         at = lower.find(word, at + 1)) {
      const bool starts = at == 0 || !IsLetter(lower[at - 1]);
      const bool ends = at + word.size() == lower.size() || !IsLetter(lower[at + word.size()]);
      if (starts && ends) return true;
    }
  }
  return false;
}

}  // namespace
}  // namespace zelvar::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvar;
  using namespace zelvar::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (args.size() > 64) return 0;

  std::string shown = "args:";
  bool asks_non_number = false;
  bool asks_json = false;
  for (const std::string& arg : args) {
    shown += " [" + arg + "]";
    // An argument is echoed in the report and, escaped, in the JSON: a typed newline before
    // "an" comes out as "\nan", which is the user's text, not a number the program made.
    const std::string escaped =
        nlohmann::json(arg).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    asks_non_number = asks_non_number || ShowsNonNumber(arg) || ShowsNonNumber(escaped);
    asks_json = asks_json || arg == "--json";
  }

  std::string out;
  std::string err;
  const int status = RunCli(args, out, err);
  ZELVAR_FUZZ_CHECK(status == kExitCompleted || status == kExitEndedEarly || status == kExitUsage,
                    shown);
  // The last guard of RunCli, "zelvar-cli: internal error", is never reached.
  ZELVAR_FUZZ_CHECK(!err.starts_with("zelvar-cli: internal error"), shown + "\n" + err);
  if (status == kExitUsage) ZELVAR_FUZZ_CHECK(!err.empty(), shown);
  if (status != kExitUsage) ZELVAR_FUZZ_CHECK(!out.empty() && err.empty(), shown);
  if (!asks_non_number) {
    ZELVAR_FUZZ_CHECK(!PrintsNonNumber(out), shown + "\n" + out);
    ZELVAR_FUZZ_CHECK(!PrintsNonNumber(err), shown + "\n" + err);
  }
  if (status != kExitUsage && asks_json && out.front() == '{') {
    ZELVAR_FUZZ_CHECK(nlohmann::json::accept(out), shown + "\n" + out);
  }

  // The same arguments print the same again: no state survives a run.
  std::string out_again;
  std::string err_again;
  ZELVAR_FUZZ_CHECK(RunCli(args, out_again, err_again) == status, shown);
  ZELVAR_FUZZ_CHECK(out_again == out && err_again == err, shown);
  return 0;
}
