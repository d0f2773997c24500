#include "cli/option_grammar.h"

#include <algorithm>
#include <functional>
#include <set>

#include "cli/exit_status.h"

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
    "  or:  zelvar-cli project FILE [--decimal=SEP] [--csv | --json] [--fail-on-reject]"
#if ZELVAR_XLSX
    " [--xlsx=OUT]"
#endif
#if ZELVAR_DXF
    " [--dxf=OUT]"
#endif
    "\n"
#if ZELVAR_DXF
    "  or:  zelvar-cli dxf OUT.dxf [INPUT]... --main=MM --extra=MM [--project=TEXT]"
    " [--mark=TEXT]\n"
#endif
    "  or:  zelvar-cli --help | --version\n";

bool IsInputOption(std::string_view name) {
  return std::any_of(std::begin(kJoistInputs), std::end(kJoistInputs),
                     [&](const JoistInput& input) { return input.option == name; });
}

// The names the tool's commands answer to, read from the commands themselves, so an option or
// flag added to a command is known here at once: "--span" takes a value, "--json" does not.
struct OptionNames {
  std::set<std::string, std::less<>> values;
  std::set<std::string, std::less<>> flags;

  void Add(const CLI::App& command) {
    for (const CLI::Option* option : command.get_options()) {
      if (!option->nonpositional()) continue;
      auto& names = option->get_items_expected_min() > 0 ? values : flags;
      for (const std::string& name : option->get_lnames()) names.insert("--" + name);
      for (const std::string& name : option->get_snames()) names.insert("-" + name);
    }
    for (const CLI::App* sub : command.get_subcommands(
             std::function<bool(const CLI::App*)>([](const CLI::App*) { return true; }))) {
      Add(*sub);
    }
  }

  bool TakesValue(std::string_view name) const { return values.contains(name); }

  // An argument that is one of the tool's own options, written alone or with its value.
  bool IsOption(std::string_view arg) const {
    const std::string_view name = arg.substr(0, arg.find('='));
    return values.contains(name) || flags.contains(name);
  }
};

// "--fail-on-rejct" or the other tool's "--json": a long option's form, which a value for
// the option before is unlikely to have. "-5" and "-" are values.
bool LooksLikeAnOption(std::string_view arg) {
  return arg.size() > 2 && arg.starts_with("--") &&
         ((arg[2] >= 'a' && arg[2] <= 'z') || (arg[2] >= 'A' && arg[2] <= 'Z'));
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
// bar: an option written without "=" whose next argument is missing, is itself an option or
// has a long option's form has no value. Any other next argument is the value, "-5" included.
void RequireValues(const CLI::App& app, std::span<const std::string> args) {
  OptionNames names;
  names.Add(app);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") return;  // what follows is not options
    if (!names.TakesValue(args[i])) continue;
    const bool last = i + 1 == args.size();
    const bool option_next = !last && names.IsOption(args[i + 1]);
    if (!last && !option_next && !LooksLikeAnOption(args[i + 1])) {
      ++i;
      continue;
    }
    std::string reason = args[i] + " needs a value";
    if (IsInputOption(args[i])) reason += "; " + args[i] + "= is an empty box";
    if (option_next) {
      reason += " (\"" + args[i + 1] + "\" is an option)";
    } else if (!last) {
      reason += " (\"" + args[i + 1] + "\" is written as an option is; a value of that form is " +
                "written " + args[i] + "=" + args[i + 1] + ")";
    }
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
  const ChartBlocksRead read = ReadChartBlocks(blocks_text, format);
  switch (read.fault) {
    case ChartBlocksRead::Fault::kNone:
      break;
    case ChartBlocksRead::Fault::kTooMany:
      throw BadArgument{"--blocks: at most " + std::to_string(kMaxChartBlocks) + " block heights"};
    case ChartBlocksRead::Fault::kNotAHeight:
      throw BadArgument{"--blocks: \"" + read.part + "\" is not a block height in cm above 0 (" +
                        "heights between \"" + ChartBlockSeparator(format) +
                        "\", decimal separator \"" + format.decimal_separator + "\")"};
  }
  const std::vector<std::string>& blocks = read.blocks;
  return blocks;
}

std::vector<StandardJoist> TableCommand::Joists(std::span<const std::string> blocks) const {
  if (joists_option == nullptr || joists_option->count() == 0) {
    return StandardJoists(blocks, Rule());
  }
  const StandardJoistsRead read = ReadStandardJoists(joists_text, blocks);
  if (!read.read) {
    throw BadArgument{"--joists: \"" + read.part +
                      "\" is not a joist's bars such as \"2T10 + 1T8\" " +
                      "or \"2T18\" (main bars " + Diameters(BarList::kList1) +
                      ", reinforcing bars 1 or 2 of " + Diameters(BarList::kList2) + " mm)"};
  }
  return read.joists;
}

}  // namespace zelvar::cli
