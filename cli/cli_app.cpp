#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <array>
#include <charconv>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/tie_design.h"
#include "cli/json_report.h"
#include "cli/report.h"

namespace zelvar {
namespace {

constexpr std::string_view kUsage =
    "usage:\n"
    "  zelvar-cli design [--dl=T] [--ll=T] [--fc=T] [--fy=T] [--span=T] [--block=T]"
    " [--spacing=T] [--slab=T]\n"
    "                    --main=MM --extra=MM [--decimal=SEP] [--json]\n"
    "  zelvar-cli tie [--area=T] [--decimal=SEP] [--json]\n"
    "  zelvar-cli --help\n";

// The eight inputs of the main window, each an option that sets the text of its box.
struct InputOption {
  std::string_view flag;
  std::string JoistFields::*box;
  std::string_view what;
};

constexpr InputOption kInputOptions[] = {
    {"--dl", &JoistFields::Text1, "dead load on the floor DL, kg/m2"},
    {"--ll", &JoistFields::Text2, "live load on the floor LL, kg/m2"},
    {"--fc", &JoistFields::Text3, "28-day cylinder strength of the concrete F'c, kg/cm2"},
    {"--fy", &JoistFields::Text4, "yield stress of the joist bars Fy, kg/cm2"},
    {"--span", &JoistFields::Text5, "span of the joist Le, m"},
    {"--block", &JoistFields::Text10, "height of the floor blocks hb, cm"},
    {"--spacing", &JoistFields::Text11, "joist spacing, axis to axis s, cm"},
    {"--slab", &JoistFields::Text12, "thickness of the concrete slab t, cm"},
};

// The box each input option writes, by its window name, for the help text.
std::string_view BoxName(std::string JoistFields::*box) {
  for (const BoxEntry<JoistFields>& entry : JoistInputBoxes()) {
    if (entry.text == box) return entry.name;
  }
  return {};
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

  std::string text =
      "zelvar-cli: the joist design and the intermediate tie bar sizing of Zelvar.\n\n";
  text += kUsage;
  text +=
      "\ndesign: each T is a text read as if typed into its box of the main window; an option\n"
      "left out keeps the window's default text, and an empty value (--span=) is an empty box.\n";
  for (const InputOption& option : kInputOptions) {
    text += "  " + Padded(std::string(option.flag) + "=T", 14) + std::string(option.what) + " (" +
            std::string(BoxName(option.box)) + ", default \"" + defaults.*option.box + "\")\n";
  }
  text += "  " + Padded("--main=MM", 14) +
          "diameter of the two main bars d1, mm: " + Diameters(BarList::kList1) + " (List1)\n";
  text += "  " + Padded("--extra=MM", 14) +
          "diameter of the reinforcing bars d2, mm: " + Diameters(BarList::kList2) + " (List2)\n";
  text += "\ntie:\n  " + Padded("--area=T", 14) +
          "required longitudinal steel area of the tie, cm2 (Text1, default \"" +
          tie_defaults.Text1 + "\")\n";
  text +=
      "\ncommon:\n"
      "  --decimal=SEP decimal separator of the texts, such as . or / (default: the locale\n"
      "                named by LC_ALL, LC_NUMERIC or LANG)\n"
      "  --json        one JSON object instead of the report\n"
      "\nEvery --opt=VALUE may also be written --opt VALUE.\n"
      "\nexit status: 0 the run completed (design messages are results), 1 the run ended\n"
      "early (input error, arithmetic error, missing diameter), 2 usage error.\n";
  return text;
}

int UsageError(std::string_view reason, std::string& err) {
  err += "zelvar-cli: " + std::string(reason) + "\n";
  err += kUsage;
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

  void AddTo(CLI::App& command) {
    decimal_option = command.add_option("--decimal", decimal, "decimal separator");
    command.add_flag("--json", json, "print JSON");
  }

  NumberFormat Format() const {
    if (decimal_option->count() == 0) return SystemNumberFormat();
    if (!NumberFormat::IsValidSeparator(decimal)) {
      throw BadArgument{"--decimal: \"" + decimal +
                        "\" cannot be a decimal separator (one character, not a digit, sign "
                        "or blank)"};
    }
    NumberFormat format;
    format.decimal_separator = decimal;
    return format;
  }
};

// The inputs and bar choices of a design, as given on the command line.
struct DesignOptions {
  std::array<std::string, std::size(kInputOptions)> texts;
  std::array<CLI::Option*, std::size(kInputOptions)> given{};
  std::string main_bar;
  std::string extra_bar;
  CLI::Option* main_option = nullptr;
  CLI::Option* extra_option = nullptr;

  void AddTo(CLI::App& command) {
    for (std::size_t i = 0; i < std::size(kInputOptions); ++i) {
      given[i] = command.add_option(std::string(kInputOptions[i].flag), texts[i],
                                    std::string(kInputOptions[i].what));
    }
    main_option = command.add_option("--main", main_bar, "main bar diameter, mm");
    extra_option = command.add_option("--extra", extra_bar, "reinforcing bar diameter, mm");
  }

  // The main window as the user would leave it: the defaults, the texts given typed over
  // them, and the bars chosen.
  JoistFields Fields(const NumberFormat& format) const {
    JoistFields fields;
    ResetDefaults(fields, format);
    for (std::size_t i = 0; i < std::size(kInputOptions); ++i) {
      if (given[i]->count() > 0) fields.*kInputOptions[i].box = texts[i];
    }
    fields.List1 = ListIndex(BarList::kList1, main_option, main_bar);
    fields.List2 = ListIndex(BarList::kList2, extra_option, extra_bar);
    return fields;
  }

 private:
  static Whole ListIndex(BarList list, const CLI::Option* option, const std::string& text) {
    if (option->count() == 0) return -1;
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

int ExitStatus(const RunOutcome& outcome) {
  return outcome.completed() ? kExitCompleted : kExitEndedEarly;
}

int Run(std::span<const std::string> args, std::string& out, std::string& err) {
  CLI::App app{"Zelvar joist design", "zelvar-cli"};
  app.set_help_flag("-h,--help", "print the usage");
  app.require_subcommand(1, 1);

  CLI::App* design = app.add_subcommand("design", "design a joist");
  DesignOptions design_options;
  CommonOptions design_common;
  design_options.AddTo(*design);
  design_common.AddTo(*design);

  CLI::App* tie = app.add_subcommand("tie", "size the bars of an intermediate tie");
  std::string area;
  CLI::Option* area_option = tie->add_option("--area", area, "required steel area, cm2");
  CommonOptions tie_common;
  tie_common.AddTo(*tie);

  try {
    app.parse(ArgumentsForParser(args));
  } catch (const CLI::Success&) {
    out += HelpText();
    return kExitCompleted;
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what(), err);
  }

  try {
    if (design->parsed()) {
      const NumberFormat format = design_common.Format();
      JoistFields fields = design_options.Fields(format);
      const RunOutcome outcome = DesignRun(fields, format);
      out += design_common.json ? cli::DesignJson(fields, outcome, format)
                                : cli::DesignReport(fields, outcome, format);
      return ExitStatus(outcome);
    }
    const NumberFormat format = tie_common.Format();
    TieFields fields;
    ResetTieDefaults(fields);
    if (area_option->count() > 0) fields.Text1 = area;
    const RunOutcome outcome = TieBarRun(fields, format);
    out += tie_common.json ? cli::TieJson(fields, outcome, format)
                           : cli::TieReport(fields, outcome, format);
    return ExitStatus(outcome);
  } catch (const BadArgument& bad) {
    return UsageError(bad.reason, err);
  }
}

}  // namespace

int RunCli(std::span<const std::string> args, std::string& out, std::string& err) {
  try {
    return Run(args, out, err);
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
