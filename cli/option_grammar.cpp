#include "cli/option_grammar.h"

#include <algorithm>

#include "cli/cli_app.h"

namespace zelvar::cli {
namespace {

// In the form of GNU programs, which help2man turns into the manual page's synopsis: one line
// per command, each continuation beginning with "or:". The input options follow, from the
// table of inputs.
constexpr std::string_view kCommandsUsage =
    "Usage: zelvar-cli design [INPUT]... --main=MM --extra=MM [--json] [--checks]\n"
    "  or:  zelvar-cli table [INPUT]... --main=MM --extra=MM [RANGE]... [--csv | --json]"
    " [--checks]\n"
    "  or:  zelvar-cli table --best [INPUT]... [RANGE]... [--csv | --json] [--checks]\n"
    "  or:  zelvar-cli table --grid [INPUT]... [RANGE]... [--blocks=15,20,25,30]"
    " [--largest] [--joists=LIST] [--csv | --json]\n"
    "  or:  zelvar-cli suggest [INPUT]... [--json]\n"
    "  or:  zelvar-cli tie [--area=T] [--decimal=SEP] [--json]\n"
    "  or:  zelvar-cli project FILE [--decimal=SEP] [--csv | --json] [--fail-on-reject]\n"
#if ZELVAR_DXF
    "  or:  zelvar-cli dxf OUT.dxf [INPUT]... --main=MM --extra=MM [--project=TEXT]"
    " [--mark=TEXT]\n"
#endif
    "  or:  zelvar-cli --help | --version\n";

// The options that take a value, besides the inputs of the main window.
constexpr std::string_view kOtherValueOptions[] = {
    "--main",      "--extra",   "--decimal",  "--area",  "--span-from", "--span-to",
    "--span-step", "--project", "--engineer", "--mark",  "--xlsx",      "--licence",
    "--revision",  "--dxf",     "--blocks",   "--joists"};
constexpr std::string_view kFlagOptions[] = {
    "--json", "--csv", "--checks", "--best", "--grid", "--largest", "--help", "-h", "--version"};

bool IsInputOption(std::string_view name) {
  return std::any_of(std::begin(kJoistInputs), std::end(kJoistInputs),
                     [&](const JoistInput& input) { return input.option == name; });
}

bool IsValueOption(std::string_view name) {
  return IsInputOption(name) ||
         std::find(std::begin(kOtherValueOptions), std::end(kOtherValueOptions), name) !=
             std::end(kOtherValueOptions);
}

// An argument that is one of the tool's own options, written alone or with its value.
bool IsOption(std::string_view arg) {
  const std::string_view name = arg.substr(0, arg.find('='));
  return IsValueOption(name) || std::find(std::begin(kFlagOptions), std::end(kFlagOptions), name) !=
                                    std::end(kFlagOptions);
}

}  // namespace

// "INPUT: --dl=T ... --decimal=SEP": each input of the main window is an option that sets
// the text of its box.
const std::string& Usage() {
  static const std::string usage = [] {
    std::string text(kCommandsUsage);
    text += "INPUT:";
    for (const JoistInput& input : kJoistInputs) text += " " + std::string(input.option) + "=T";
    text +=
        " --decimal=SEP\n"
        "(a table sets the span itself); RANGE: --span-from=A --span-to=B --span-step=C.\n";
    return text;
  }();
  return usage;
}

std::string Diameters(BarList list) {
  std::string text;
  for (Whole index = 0; IsListIndex(list, index); ++index) {
    if (!text.empty()) text += " ";
    text += FormatWhole(DiameterFromIndex(list, index));
  }
  return text;
}

int UsageError(std::string_view reason, std::string& err, std::string_view program,
               std::string_view usage) {
  // One line, whatever the arguments quoted in it hold.
  std::string line(reason);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  err += std::string(program) + ": " + line + "\n";
  err += usage;
  return kExitUsage;
}

// CLI11 takes "--span=" as "--span" with no value and then eats the next argument; split it
// so the empty text reaches the option as its value. Returns the arguments reversed, as
// CLI11 wants them.
std::vector<std::string> ArgumentsForParser(std::span<const std::string> args) {
  std::vector<std::string> reversed;
  reversed.reserve(args.size() + 1);
  for (auto it = args.rbegin(); it != args.rend(); ++it) {
    const std::string& arg = *it;
    const std::size_t equals = arg.find('=');
    if (arg.size() > 3 && arg.starts_with("--") && equals == arg.size() - 1) {
      reversed.emplace_back();
      reversed.push_back(arg.substr(0, equals));
    } else {
      reversed.push_back(arg);
    }
  }
  return reversed;
}

// "--span --json" would take "--json" as the span text, and "--main --extra=8" the other
// bar: an option written without "=" whose next argument is missing or is itself an option
// has no value. Any other next argument is the value, "-5" included.
void RequireValues(std::span<const std::string> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") return;  // what follows is not options
    if (!IsValueOption(args[i])) continue;
    if (i + 1 < args.size() && !IsOption(args[i + 1])) {
      ++i;
      continue;
    }
    std::string reason = args[i] + " needs a value";
    if (IsInputOption(args[i])) reason += "; " + args[i] + "= is an empty box";
    if (i + 1 < args.size()) reason += " (\"" + args[i + 1] + "\" is an option)";
    throw BadArgument{reason};
  }
}

// A span bound or step typed on the command line, read as a box would read it. The Single
// goes back to a Double through its shortest text, so "0.1" is 0.1 and not 0.100000001490116.
double SpanValue(const CLI::Option* option, const std::string& text, double fallback,
                 const NumberFormat& format) {
  if (option->count() == 0) return fallback;
  const ParsedSingle parsed = ParseSingle(text, format);
  double value = 0;
  if (parsed.ok()) {
    const std::string shortest = FormatSingle(parsed.value, NumberFormat{});
    const char* end = shortest.data() + shortest.size();
    const auto [stop, error] = std::from_chars(shortest.data(), end, value);
    if (error == std::errc{} && stop == end) return value;
  }
  if (parsed.error == ParseError::kOverflow) {
    throw BadArgument{option->get_name() + ": \"" + text + "\" is too large a number"};
  }
  throw BadArgument{option->get_name() + ": \"" + text + "\" is not a span in m (decimal " +
                    "separator \"" + format.decimal_separator + "\", " +
                    CodePointName(format.decimal_separator) + ")"};
}

namespace {

// The parts of a list between `separator`s, blanks around each taken off.
std::vector<std::string> ListParts(std::string_view list, char separator) {
  std::vector<std::string> parts;
  while (true) {
    const std::size_t end = list.find(separator);
    std::string_view part = list.substr(0, end);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    parts.emplace_back(part);
    if (end == std::string_view::npos) return parts;
    list.remove_prefix(end + 1);
  }
}

// A list's items stand between commas, or semicolons where the comma is the decimal
// separator.
char ListSeparator(const NumberFormat& format) {
  return format.decimal_separator == "," ? ';' : ',';
}

}  // namespace

std::vector<std::string> TableCommand::Blocks(const NumberFormat& format) const {
  if (blocks_option == nullptr || blocks_option->count() == 0) {
    return std::vector<std::string>(std::begin(kChartBlocks), std::end(kChartBlocks));
  }
  for (std::size_t i = 0; i < kJoistInputCount; ++i) {
    const CLI::Option* given = inputs.given[i];
    if (kJoistInputs[i].text == &JoistFields::Text10 && given != nullptr && given->count() > 0) {
      throw BadArgument{std::string(kJoistInputs[i].option) +
                        " and --blocks: the chart's columns are the block heights of --blocks"};
    }
  }
  const std::vector<std::string> blocks = ListParts(blocks_text, ListSeparator(format));
  if (blocks.size() > kMaxChartBlocks) {
    throw BadArgument{"--blocks: at most " + std::to_string(kMaxChartBlocks) + " block heights"};
  }
  for (const std::string& block : blocks) {
    const ParsedSingle parsed = ParseSingle(block, format);
    if (!parsed.ok() || !(parsed.value > 0)) {
      throw BadArgument{"--blocks: \"" + block + "\" is not a block height in cm above 0 (" +
                        "heights between \"" + ListSeparator(format) + "\", decimal separator \"" +
                        format.decimal_separator + "\")"};
    }
  }
  return blocks;
}

std::vector<StandardJoist> TableCommand::Joists(std::span<const std::string> blocks) const {
  if (joists_option == nullptr || joists_option->count() == 0) {
    return StandardJoists(blocks, [](Whole, Whole) { return true; });
  }
  std::vector<StandardJoist> joists;
  for (const std::string& part : ListParts(joists_text, ',')) {
    const std::optional<StandardJoist> joist = ReadStandardJoist(part);
    if (!joist) {
      throw BadArgument{"--joists: \"" + part + "\" is not a joist's bars such as \"2T10 + 1T8\" " +
                        "or \"2T18\" (main bars " + Diameters(BarList::kList1) +
                        ", reinforcing bars 1 or 2 of " + Diameters(BarList::kList2) + " mm)"};
    }
    for (const std::string& block : blocks) {
      StandardJoist at = *joist;
      at.block = block;
      joists.push_back(std::move(at));
    }
  }
  return joists;
}

}  // namespace zelvar::cli
