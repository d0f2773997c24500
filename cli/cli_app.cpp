#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/bar_suggestions.h"
#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/joist_inputs.h"
#include "calc/span_table.h"
#include "calc/tie_design.h"
#include "calc/version.h"
#include "cli/json_report.h"
#include "cli/project_report.h"
#include "cli/report.h"
#include "cli/table_report.h"
#include "cli/terminal_output.h"
#include "project/floor_schedule.h"
#include "project/project_file.h"
#include "project/project_rules.h"
#if ZELVAR_XLSX
#include "workbook/floor_workbook.h"
#endif

namespace zelvar {
namespace {

// In the form of GNU programs, which help2man turns into the manual page's synopsis: one line
// per command, each continuation beginning with "or:". The input options follow, from the
// table of inputs.
constexpr std::string_view kCommandsUsage =
    "Usage: zelvar-cli design [INPUT]... --main=MM --extra=MM [--json] [--checks]\n"
    "  or:  zelvar-cli table [INPUT]... --main=MM --extra=MM [RANGE]... [--csv | --json]"
    " [--checks]\n"
    "  or:  zelvar-cli table --best [INPUT]... [RANGE]... [--csv | --json] [--checks]\n"
    "  or:  zelvar-cli suggest [INPUT]... [--json]\n"
    "  or:  zelvar-cli tie [--area=T] [--decimal=SEP] [--json]\n"
    "  or:  zelvar-cli project FILE [--decimal=SEP] [--csv | --json] [--fail-on-reject]\n"
    "  or:  zelvar-cli --help | --version\n";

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

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string HelpText() {
  JoistFields defaults;
  ResetDefaults(defaults, NumberFormat{});
  TieFields tie_defaults;
  ResetTieDefaults(tie_defaults);

  std::string text(Usage());
  text += "\nThe joist design and the intermediate tie bar sizing of Zelvar, for scripts.\n";
  text +=
      "\ndesign: each T is a text read as if typed into its box of the main window; an option\n"
      "left out keeps the window's default text, and an empty value (--span=) is an empty box.\n";
  for (const JoistInput& input : kJoistInputs) {
    text += "  " + Padded(std::string(input.option) + "=T", 14) + std::string(input.description) +
            " (" + std::string(input.box()) + ", default \"" + defaults.*input.text + "\")\n";
  }
  text += "  " + Padded("--main=MM", 14) +
          "diameter of the two main bars d1, mm: " + Diameters(BarList::kList1) + " (List1)\n";
  text += "  " + Padded("--extra=MM", 14) +
          "diameter of the reinforcing bars d2, mm: " + Diameters(BarList::kList2) + " (List2)\n";
  text +=
      "  --checks      also the checks of the run: demand, limit, ratio, passed; with --json\n"
      "                also every quantity of the run\n"
      "\ntable: one design per span, from A to B by C (m, defaults 3, 7.5 and 0.25, at most\n"
      "1000 spans), everything else as for design:\n"
      "  --best        at each span the lightest pair of List1 x List2 that suits it (as\n"
      "                suggest ranks them; --main and --extra are not needed), or the checks\n"
      "                that fail with every pair\n"
      "  --csv         UTF-8 CSV (RFC 4180, CRLF) with one header row: span, As, arrangement,\n"
      "                failing checks, shear, bar C, bar E, status; every figure in full\n"
      "  --checks      with --json, the checks and quantities of every span\n"
      "\nsuggest: every pair of main and reinforcing bar, keeping those whose bar choice\n"
      "passes and whose steel stays below the upper limit, the least steel first; the main\n"
      "bars alone (\"2T18\") are one suggestion. Inputs that cannot be read or designed end\n"
      "it early (exit status 1), as for design.\n";
  text += "\ntie:\n  " + Padded("--area=T", 14) +
          "required longitudinal steel area of the tie, cm2 (Text1, default \"" +
          tie_defaults.Text1 + "\")\n";
  text +=
      "\nproject: designs every joist type of the project file FILE (.zelvar) as the main\n"
      "window does and prints the floor schedule: mark, span, count, own inputs, bars, As,\n"
      "provided steel, weight per metre of the bottom bars, verdict and failing checks.\n"
      "  --csv         UTF-8 CSV with one header row of column keys\n"
      "  --json        with \"all_passed\": true only when every type passed every check\n"
      "                and every tie got its bar\n"
      "  --fail-on-reject  exit status 4 when the floor does not pass (the schedule is\n"
      "                still printed in full)\n"
#if ZELVAR_XLSX
      "  --xlsx=OUT    also save the schedule and the ties as a workbook (.xlsx) whose\n"
      "                figures are numbers; written to a temporary file beside OUT and\n"
      "                renamed over it when complete; a device, pipe, socket, folder or\n"
      "                read-only file at OUT is refused and left as it is (status 3)\n"
#endif
      "  exit status 0 when every type completed (with --fail-on-reject: and passed), 1 when\n"
      "  any ended early, 2 when the file cannot be read (the reason is printed) or is not a\n"
      "  regular file (a named pipe or a device is refused before it is opened), 3 standard\n"
      "  output or the --xlsx workbook could not be written in full, 4 with --fail-on-reject\n"
      "  when every type completed but a type fails a check or a tie has no bar\n";
  text +=
      "\ncommon:\n"
#ifdef _WIN32
      // The Windows build reads the user's regional settings, never the POSIX variables.
      "  --decimal=SEP decimal separator of the texts, such as . or / (default: the decimal\n"
      "                symbol of the Windows regional settings: Control Panel > Region >\n"
      "                Additional settings > Decimal symbol)\n"
#else
      "  --decimal=SEP decimal separator of the texts, such as . or / (default: the locale\n"
      "                named by LC_ALL, LC_NUMERIC or LANG)\n"
#endif
      "  --json        one JSON object instead of the report\n"
      "\nEvery --opt=VALUE may also be written --opt VALUE, unless VALUE is itself one of the\n"
      "options (--span --json is an error: --span= is an empty box). Control characters in\n"
      "the report and the messages are shown escaped (\\x1B, \\u202E).\n"
      "\nexit status: 0 the run completed (design messages are results), 1 the run ended\n"
      "early (input error, arithmetic error, missing diameter; for a table, in any span),\n"
      "2 usage error, 3 standard output could not be written in full (full disk, closed\n"
      "output or pipe), 4 project --fail-on-reject: the floor does not pass.\n";
  return text;
}

int UsageError(std::string_view reason, std::string& err, std::string_view program = "zelvar-cli",
               std::string_view usage = Usage()) {
  // One line, whatever the arguments quoted in it hold.
  std::string line(reason);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  err += std::string(program) + ": " + line + "\n";
  err += usage;
  return kExitUsage;
}

// A problem with the arguments found after CLI11 accepted them.
struct BadArgument {
  std::string reason;
};

// The options every command shares.
struct CommonOptions {
  std::string decimal;
  CLI::Option* decimal_option = nullptr;
  bool json = false;

  // A document to print has no JSON.
  void AddTo(CLI::App& command, bool with_json = true) {
    decimal_option = command.add_option("--decimal", decimal, "decimal separator");
    if (with_json) command.add_flag("--json", json, "print JSON");
  }

  NumberFormat Format() const {
    if (decimal_option->count() == 0) return SystemNumberFormat();
    if (!NumberFormat::IsValidSeparator(decimal)) {
      throw BadArgument{"--decimal: \"" + decimal +
                        "\" cannot be a decimal separator (one character, not a digit, sign "
                        "or blank)"};
    }
    return WithDecimalSeparator(SystemNumberFormat(), decimal);
  }
};

// The inputs and bar choices of a design, as given on the command line.
struct DesignOptions {
  std::array<std::string, kJoistInputCount> texts;
  std::array<CLI::Option*, kJoistInputCount> given{};
  std::string main_bar;
  std::string extra_bar;
  CLI::Option* main_option = nullptr;
  CLI::Option* extra_option = nullptr;

  // A table sets the span itself, and a suggestion tries every bar.
  enum class Leave { kNothing, kSpan, kBars };

  void AddTo(CLI::App& command, Leave leave = Leave::kNothing) {
    for (std::size_t i = 0; i < kJoistInputCount; ++i) {
      if (leave == Leave::kSpan && kJoistInputs[i].text == &JoistFields::Text5) continue;
      given[i] = command.add_option(std::string(kJoistInputs[i].option), texts[i],
                                    std::string(kJoistInputs[i].description));
    }
    if (leave == Leave::kBars) return;
    main_option = command.add_option("--main", main_bar, "main bar diameter, mm");
    extra_option = command.add_option("--extra", extra_bar, "reinforcing bar diameter, mm");
  }

  // The main window as the user would leave it: the defaults, the texts given typed over
  // them, and the bars chosen.
  JoistFields Fields(const NumberFormat& format) const {
    JoistFields fields;
    ResetDefaults(fields, format);
    for (std::size_t i = 0; i < kJoistInputCount; ++i) {
      if (given[i] != nullptr && given[i]->count() > 0) fields.*kJoistInputs[i].text = texts[i];
    }
    fields.List1 = ListIndex(BarList::kList1, main_option, main_bar);
    fields.List2 = ListIndex(BarList::kList2, extra_option, extra_bar);
    return fields;
  }

 private:
  static Whole ListIndex(BarList list, const CLI::Option* option, const std::string& text) {
    if (option == nullptr || option->count() == 0) return -1;
    int mm = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, mm);
    const Whole index = error == std::errc{} && stop == end ? IndexFromDiameter(list, mm) : -1;
    if (index < 0) {
      throw BadArgument{option->get_name() + ": \"" + text + "\" is not a bar of the list (" +
                        Diameters(list) + " mm)"};
    }
    return index;
  }
};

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

// The options that take a value, besides the inputs of the main window.
constexpr std::string_view kOtherValueOptions[] = {
    "--main",    "--extra",    "--decimal", "--area", "--span-from", "--span-to", "--span-step",
    "--project", "--engineer", "--mark",    "--xlsx", "--licence",   "--revision"};
constexpr std::string_view kFlagOptions[] = {"--json", "--csv", "--checks", "--best",
                                             "--help", "-h",    "--version"};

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

int ExitStatus(const RunOutcome& outcome) {
  return outcome.completed() ? kExitCompleted : kExitEndedEarly;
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

struct DesignCommand {
  CLI::App* command = nullptr;
  DesignOptions inputs;
  CommonOptions common;
  bool checks = false;

  void AddTo(CLI::App& app) {
    command = app.add_subcommand("design", "design a joist");
    inputs.AddTo(*command);
    common.AddTo(*command);
    command->add_flag("--checks", checks, "print the checks");
  }

  int Run(std::string& out) const {
    const NumberFormat format = common.Format();
    JoistFields fields = inputs.Fields(format);
    DesignRecord record;
    const RunOutcome outcome = DesignRun(fields, format, &record);
    const DesignRecord* shown = checks ? &record : nullptr;
    out += common.json ? cli::DesignJson(fields, outcome, format, shown)
                       : cli::DesignReport(fields, outcome, format, shown);
    return ExitStatus(outcome);
  }
};

struct TableCommand {
  CLI::App* command = nullptr;
  DesignOptions inputs;
  CommonOptions common;
  bool checks = false;
  bool csv = false;
  bool best = false;
  std::string from_text, to_text, step_text;
  CLI::Option* from_option = nullptr;
  CLI::Option* to_option = nullptr;
  CLI::Option* step_option = nullptr;

  // The spans of the window's span table.
  static constexpr double kFrom = 3.0, kTo = 7.5, kStep = 0.25;

  // `output` is where zelvar-print writes the PDF, or null for zelvar-cli's report.
  void AddTo(CLI::App& app, std::string* output = nullptr) {
    command = app.add_subcommand("table", "one design per span");
    if (output != nullptr) command->add_option("OUT", *output, "the PDF to write")->required();
    inputs.AddTo(*command, DesignOptions::Leave::kSpan);
    common.AddTo(*command, output == nullptr);
    from_option = command->add_option("--span-from", from_text, "first span, m");
    to_option = command->add_option("--span-to", to_text, "last span, m");
    step_option = command->add_option("--span-step", step_text, "step between spans, m");
    command->add_flag("--best", best, "at each span the lightest bar pair that suits");
    if (output != nullptr) return;
    command->add_flag("--checks", checks, "checks and quantities in the JSON");
    CLI::Option* csv_option = command->add_flag("--csv", csv, "print CSV");
    csv_option->excludes(command->get_option("--json"));
  }

  // The spans asked for, each read as a box reads it, and how many there are.
  struct Spans {
    double from, to, step;
  };
  Spans ReadSpans(const NumberFormat& format) const {
    const Spans spans{SpanValue(from_option, from_text, kFrom, format),
                      SpanValue(to_option, to_text, kTo, format),
                      SpanValue(step_option, step_text, kStep, format)};
    // The first span is the least: a table from 0 or below would design spans the main
    // window refuses.
    if (JoistInputRefusal("Text5", static_cast<float>(spans.from)) != ParseError::kNone) {
      throw BadArgument{"--span-from must be above 0: a joist must span something"};
    }
    const std::optional<std::size_t> count = SpanRowCount(spans.from, spans.to, spans.step);
    if (!count) {
      throw BadArgument{"--span-step must be above 0 and the table at most " +
                        FormatWhole(static_cast<Whole>(kMaxSpanRows)) + " spans"};
    }
    if (*count == 0) throw BadArgument{"--span-to is below --span-from: no span"};
    return spans;
  }

  SpanTableMode Mode() const {
    return best ? SpanTableMode::kBestBars : SpanTableMode::kChosenBars;
  }

  int Run(std::string& out) const {
    const NumberFormat format = common.Format();
    const auto [from, to, step] = ReadSpans(format);
    const JoistFields base = inputs.Fields(format);
    const SpanTableMode mode = Mode();
    const std::vector<SpanRow> rows = SpanTable(base, format, from, to, step, mode);
    if (csv) {
      out += cli::SpanTableCsv(rows, format);
    } else if (common.json) {
      out += cli::SpanTableJson(rows, from, to, step, format, checks, mode);
    } else {
      out += cli::SpanTableText(base, rows, format, mode);
    }
    for (const SpanRow& row : rows) {
      if (!row.outcome.completed()) return kExitEndedEarly;
    }
    return kExitCompleted;
  }
};

struct SuggestCommand {
  CLI::App* command = nullptr;
  DesignOptions inputs;
  CommonOptions common;

  void AddTo(CLI::App& app) {
    command = app.add_subcommand("suggest", "bar pairs that suit the joist");
    inputs.AddTo(*command, DesignOptions::Leave::kBars);
    common.AddTo(*command);
  }

  int Run(std::string& out) const {
    const NumberFormat format = common.Format();
    const JoistFields base = inputs.Fields(format);
    const BarSuggestions found = SuggestBarPairs(base, format);
    out += common.json ? cli::SuggestJson(base, found, format)
                       : cli::SuggestReport(base, found, format);
    // Inputs that cannot be read or designed end the run early, as design says; no pair
    // suiting designable inputs is a result.
    const bool designed =
        found.status == SuggestionStatus::kSuits || found.status == SuggestionStatus::kNoPairSuits;
    return designed ? kExitCompleted : kExitEndedEarly;
  }
};

struct TieCommand {
  CLI::App* command = nullptr;
  CommonOptions common;
  std::string area;
  CLI::Option* area_option = nullptr;

  void AddTo(CLI::App& app) {
    command = app.add_subcommand("tie", "size the bars of an intermediate tie");
    area_option = command->add_option("--area", area, "required steel area, cm2");
    common.AddTo(*command);
  }

  int Run(std::string& out) const {
    const NumberFormat format = common.Format();
    TieFields fields;
    ResetTieDefaults(fields);
    if (area_option->count() > 0) fields.Text1 = area;
    const RunOutcome outcome = TieBarRun(fields, format).outcome;
    out += common.json ? cli::TieJson(fields, outcome, format)
                       : cli::TieReport(fields, outcome, format);
    return ExitStatus(outcome);
  }
};

struct ProjectCommand {
  CLI::App* command = nullptr;
  CommonOptions common;
  std::string path;
  bool csv = false;
  bool fail_on_reject = false;
  std::string workbook;  // --xlsx: where the workbook is saved

  void AddTo(CLI::App& app) {
    command = app.add_subcommand("project", "design every joist type of a project file");
    command->add_option("FILE", path, "the project file (.zelvar)")->required();
    common.AddTo(*command);
    CLI::Option* csv_option = command->add_flag("--csv", csv, "print CSV");
    csv_option->excludes(command->get_option("--json"));
    command->add_flag("--fail-on-reject", fail_on_reject,
                      "exit status 4 when a joist type fails or a tie has no bar");
#if ZELVAR_XLSX
    command->add_option("--xlsx", workbook, "also save the schedule as a workbook (.xlsx)");
#endif
  }

  int Run(std::string& out, std::string& err) const {
    const NumberFormat format = common.Format();
    const ProjectReadResult read = LoadProjectFile(path);
    if (!read.project) {
      err += "zelvar-cli: " + read.error + "\n";
      return kExitUsage;
    }
    const std::vector<ScheduleRow> rows = FloorSchedule(*read.project, format);
#if ZELVAR_XLSX
    if (!workbook.empty()) {
      const std::string why = SaveFloorWorkbook(workbook, *read.project, rows, format);
      if (!why.empty()) {
        err += "zelvar-cli: " + why + "\n";
        return kExitOutputFailed;
      }
    }
#endif
    if (csv) {
      out += cli::ScheduleCsv(*read.project, rows, format);
    } else if (common.json) {
      out += cli::ScheduleJson(*read.project, rows, format);
    } else {
      out += cli::ScheduleText(*read.project, rows, format);
    }
    for (const ScheduleRow& row : rows) {
      if (!row.design.outcome.completed()) return kExitEndedEarly;
    }
    if (fail_on_reject && !FloorPassed(*read.project, rows, format)) return kExitRejected;
    return kExitCompleted;
  }
};

// Runs the command; `machine_output` tells whether `out` is JSON, which escapes every
// control character itself, or CSV, whose records end in CR LF as RFC 4180 has them.
int Run(std::span<const std::string> args, std::string& out, std::string& err,
        bool& machine_output) {
  CLI::App app{"Zelvar joist design", "zelvar-cli"};
  app.set_help_flag("-h,--help", "print the usage");
  app.set_version_flag("--version", std::string(kVersion), "print the version");
  app.require_subcommand(1, 1);
  // Options start with "-" everywhere: on Windows too a "/" is a value (a file, a separator).
  app.allow_windows_style_options(false);
  DesignCommand design;
  design.AddTo(app);
  TableCommand table;
  table.AddTo(app);
  SuggestCommand suggest;
  suggest.AddTo(app);
  TieCommand tie;
  tie.AddTo(app);
  ProjectCommand project;
  project.AddTo(app);

  try {
    RequireValues(args);
    app.parse(ArgumentsForParser(args));
  } catch (const BadArgument& bad) {
    return UsageError(bad.reason, err);
  } catch (const CLI::CallForVersion&) {
    out += std::string("zelvar-cli (Zelvar) ") + kVersion + "\n" + kCopyrightLine + "\n";
    return kExitCompleted;
  } catch (const CLI::Success&) {
    out += HelpText();
    return kExitCompleted;
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what(), err);
  }

  machine_output = (design.command->parsed() && design.common.json) ||
                   (table.command->parsed() && (table.common.json || table.csv)) ||
                   (suggest.command->parsed() && suggest.common.json) ||
                   (tie.command->parsed() && tie.common.json) ||
                   (project.command->parsed() && (project.common.json || project.csv));
  try {
    if (design.command->parsed()) return design.Run(out);
    if (table.command->parsed()) return table.Run(out);
    if (suggest.command->parsed()) return suggest.Run(out);
    if (project.command->parsed()) return project.Run(out, err);
    return tie.Run(out);
  } catch (const BadArgument& bad) {
    return UsageError(bad.reason, err);
  }
}

constexpr std::string_view kPrintUsage =
    "Usage: zelvar-print sheet OUT.pdf [INPUT]... --main=MM --extra=MM [HEADING]...\n"
    "  or:  zelvar-print table OUT.pdf [INPUT]... --main=MM --extra=MM [RANGE]...\n"
    "  or:  zelvar-print table OUT.pdf --best [INPUT]... [RANGE]...\n"
    "  or:  zelvar-print project FILE OUT.pdf [--decimal=SEP] [--fail-on-reject]\n"
    "  or:  zelvar-print --help | --version\n"
    "INPUT and RANGE as for zelvar-cli; HEADING: --project=TEXT --engineer=TEXT --mark=TEXT\n"
    "--licence=TEXT --revision=TEXT.\n";

std::string PrintHelpText() {
  std::string text(kPrintUsage);
  text +=
      "\nWrites the calculation sheet of a joist design, or a span table with its chart, as an\n"
      "A4 PDF, as the windows print them, without opening a window. The options are zelvar-cli's\n"
      "(see zelvar-cli --help): each INPUT is a text read as if typed into its box.\n"
      "\nsheet: the sheet of the design zelvar-cli design would report, with the two sketches;\n"
      "  --project=TEXT --engineer=TEXT --mark=TEXT   the sheet's heading (joist mark: J1);\n"
      "  each holds what a project's name, engineer or mark may hold (1000 characters, a mark\n"
      "  16; no control or direction characters), or it is a usage error;\n"
      "  --licence=TEXT --revision=TEXT   the engineer's licence number and the revision in\n"
      "  the sign-off block (empty: lines to fill by hand)\n"
      "table: the span table zelvar-cli table would report (--best: the lightest suiting\n"
      "  pair at each span), its chart and its rows.\n"
      "project: the floor report of the project file FILE (.zelvar): a cover with the\n"
      "  project's details, the floor schedule, the ties, then the sheet of every joist type;\n"
      "  a file that cannot be read is a usage error, with the reason.\n"
      "  --fail-on-reject  exit status 4 when every type completed but the floor does not\n"
      "                pass (a type fails a check, a tie has no bar); the PDF is still\n"
      "                written in full\n"
      "\nThe PDF is written to a temporary file beside OUT.pdf and renamed over it only when\n"
      "the whole of it was written: a file already there is never left half overwritten.\n"
      "OUT must be a regular file or a new name: a device, a named pipe or a socket there is\n"
      "refused (status 3) and left as it is; so is a read-only file. FILE must be a regular\n"
      "file: anything else is refused before it is opened (status 2).\n"
      "\nexit status: 0 the run completed (design messages are results), 1 the run ended\n"
      "early (the PDF then says why; for project, any type's run), 2 usage error, 3 the PDF\n"
      "or standard output could not be written in full (the reason on standard error), 4 with\n"
      "project --fail-on-reject, the floor does not pass.\n";
  return text;
}

// The sheet's heading holds what a project's name, its engineer and a joist mark may hold, so
// a sheet printed from here reads as one printed from the program's window: a name of 5000
// characters would cover the page's foot, a control character would print as nothing. An
// empty heading text is no heading and is left out.
void CheckHeading(PrintRequest& request) {
  const struct {
    ProjectText which;
    std::string* text;
  } heading[] = {{ProjectText::kName, &request.project},
                 {ProjectText::kEngineer, &request.engineer},
                 {ProjectText::kJoistMark, &request.mark},
                 {ProjectText::kLicence, &request.licence},
                 {ProjectText::kRevision, &request.revision}};
  for (const auto& [which, text] : heading) {
    if (IsMark(which)) *text = TrimmedMark(*text);
    if (text->empty()) continue;
    const TextCheck check = CheckText(which, *text);
    if (!check.ok()) throw BadArgument{TextMessage(which, check, *text)};
  }
}

int ParsePrint(std::span<const std::string> args, PrintRequest& request, std::string& out,
               std::string& err) {
  CLI::App app{"Zelvar printed documents", "zelvar-print"};
  app.set_help_flag("-h,--help", "print the usage");
  app.set_version_flag("--version", std::string(kVersion), "print the version");
  app.require_subcommand(1, 1);
  app.allow_windows_style_options(false);  // as zelvar-cli: a "/" begins a value
  CLI::App* sheet = app.add_subcommand("sheet", "the calculation sheet of a design");
  std::string sheet_output;
  sheet->add_option("OUT", sheet_output, "the PDF to write")->required();
  DesignOptions design;
  design.AddTo(*sheet);
  CommonOptions sheet_common;
  sheet_common.AddTo(*sheet, false);
  sheet->add_option("--project", request.project, "project name for the heading");
  sheet->add_option("--engineer", request.engineer, "engineer for the heading");
  sheet->add_option("--mark", request.mark, "joist mark for the heading");
  sheet->add_option("--licence", request.licence,
                    "the engineer's licence number, for the sign-off");
  sheet->add_option("--revision", request.revision, "the revision, for the sign-off");
  TableCommand table;
  std::string table_output;
  table.AddTo(app, &table_output);
  CLI::App* project = app.add_subcommand("project", "the floor report of a project file");
  std::string project_output;
  project->add_option("FILE", request.project_file, "the project file (.zelvar)")->required();
  project->add_option("OUT", project_output, "the PDF to write")->required();
  CommonOptions project_common;
  project_common.AddTo(*project, false);
  project->add_flag("--fail-on-reject", request.fail_on_reject,
                    "exit status 4 when a joist type fails or a tie has no bar");

  try {
    RequireValues(args);
    app.parse(ArgumentsForParser(args));
    if (project->parsed()) {
      request.document = PrintRequest::Document::kProject;
      request.output = project_output;
      request.format = project_common.Format();
    } else if (sheet->parsed()) {
      request.document = PrintRequest::Document::kSheet;
      request.output = sheet_output;
      request.format = sheet_common.Format();
      request.fields = design.Fields(request.format);
      CheckHeading(request);
    } else {
      request.document = PrintRequest::Document::kTable;
      request.output = table_output;
      request.format = table.common.Format();
      const auto [from, to, step] = table.ReadSpans(request.format);
      request.span_from = from;
      request.span_to = to;
      request.span_step = step;
      request.mode = table.Mode();
      request.fields = table.inputs.Fields(request.format);
    }
  } catch (const BadArgument& bad) {
    return UsageError(bad.reason, err, "zelvar-print", kPrintUsage);
  } catch (const CLI::CallForVersion&) {
    out += std::string("zelvar-print (Zelvar) ") + kVersion + "\n" + kCopyrightLine + "\n";
    return kExitCompleted;
  } catch (const CLI::Success&) {
    out += PrintHelpText();
    return kExitCompleted;
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what(), err, "zelvar-print", kPrintUsage);
  }
  return kExitCompleted;
}

}  // namespace

int ParsePrintArguments(std::span<const std::string> args, PrintRequest& request, std::string& out,
                        std::string& err) {
  request = PrintRequest{};
  try {
    std::string printed;
    std::string told;
    const int status = ParsePrint(args, request, printed, told);
    if (status != kExitCompleted) request.document = PrintRequest::Document::kNone;
    out += cli::EscapeForTerminal(printed);
    err += cli::ForTerminal(told);
    return status;
  } catch (const std::exception& e) {
    err += "zelvar-print: internal error: " + std::string(e.what()) + "\n";
  } catch (...) {
    err += "zelvar-print: internal error\n";
  }
  request.document = PrintRequest::Document::kNone;
  return kExitUsage;
}

int RunCli(std::span<const std::string> args, std::string& out, std::string& err) {
  try {
    std::string printed;
    std::string told;
    bool machine_output = false;
    const int status = Run(args, printed, told, machine_output);
    // Box texts are echoed as typed: on a terminal, an escape sequence in one would act.
    out += machine_output ? printed : cli::EscapeForTerminal(printed);
    err += cli::ForTerminal(told);
    return status;
  } catch (const std::exception& e) {
    // Nothing above throws for any argument vector; this is the last guard of a front end
    // that must not end the process.
    err += "zelvar-cli: internal error: " + std::string(e.what()) + "\n";
  } catch (...) {
    err += "zelvar-cli: internal error\n";
  }
  return kExitUsage;
}

}  // namespace zelvar
