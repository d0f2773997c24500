#pragma once

// zelvar-cli's option grammar, which zelvar-print's parser shares: the options every command
// takes, the inputs and bars of a design, the spans of a table, and the checks CLI11 leaves to
// the program ("--span=" is an empty box, "--span --json" has no value). A problem found is a
// BadArgument, which the caller turns into a usage error.

#include <CLI/CLI.hpp>
#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/bar_suggestions.h"
#include "calc/doubled_joist.h"
#include "calc/joist_fields.h"
#include "calc/joist_inputs.h"
#include "calc/number_text.h"
#include "calc/selection_chart.h"
#include "calc/span_table.h"

namespace zelvar::cli {

// The usage of zelvar-cli, in the form of GNU programs: one line per command, then the input
// options from the table of inputs and the span range.
const std::string& Usage();

// The diameters of a bar list in mm, each after a blank but the first.
std::string Diameters(BarList list);

// Appends "PROGRAM: REASON" (on one line) and `usage` to `err`; returns kExitUsage.
int UsageError(std::string_view reason, std::string& err, std::string_view program = "zelvar-cli",
               std::string_view usage = Usage());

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
  // A doubled joist: each of the two joists of a rib is designed for half DL and LL.
  bool doubled = false;
  // The pairs a choice of the lightest may take: "practical" (no reinforcing bar larger
  // than the main bar) unless "any" is asked for. Only where pairs are chosen.
  std::string pair_rule_text;
  CLI::Option* pair_rule_option = nullptr;

  // A table sets the span itself, and a suggestion tries every bar.
  enum class Leave { kNothing, kSpan, kBars };

  void AddTo(CLI::App& command, Leave leave = Leave::kNothing) {
    for (std::size_t i = 0; i < kJoistInputCount; ++i) {
      if (leave == Leave::kSpan && kJoistInputs[i].text == &JoistFields::Text5) continue;
      given[i] = command.add_option(std::string(kJoistInputs[i].option), texts[i],
                                    std::string(kJoistInputs[i].description));
    }
    command.add_flag("--doubled", doubled, "a doubled joist: each designed for half DL and LL");
    if (leave != Leave::kNothing) {
      pair_rule_option = command.add_option("--pair-rule", pair_rule_text,
                                            "practical (default) or any: the pairs to choose from");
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
    if (doubled) HalveLoadsForDoubledJoist(fields, format);
    return fields;
  }

  // The pair rule asked for: practical when none is.
  PairRule Rule() const {
    if (pair_rule_option == nullptr || pair_rule_option->count() == 0) return PracticalPairs();
    if (pair_rule_text == "practical") return PracticalPairs();
    if (pair_rule_text == "any") return EveryPair();
    throw BadArgument{"--pair-rule: \"" + pair_rule_text + "\" is neither practical nor any"};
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
std::vector<std::string> ArgumentsForParser(std::span<const std::string> args);

// Throws a BadArgument for the first option of `app` (or of any of its commands) that takes a
// value but was given none: "--xlsx --fail-on-reject" has no workbook name. The options and
// flags are those the commands were built with, once every command is added.
void RequireValues(const CLI::App& app, std::span<const std::string> args);

// A span bound or step typed on the command line, read as a box would read it. The Single
// goes back to a Double through its shortest text, so "0.1" is 0.1 and not 0.100000001490116.
double SpanValue(const CLI::Option* option, const std::string& text, double fallback,
                 const NumberFormat& format);

struct TableCommand {
  CLI::App* command = nullptr;
  DesignOptions inputs;
  CommonOptions common;
  bool checks = false;
  bool csv = false;
  bool best = false;
  bool grid = false;     // the selection chart: block heights across, spans down
  bool largest = false;  // with the chart, the largest span of each standard joist
  std::string blocks_text, joists_text;
  CLI::Option* blocks_option = nullptr;
  CLI::Option* joists_option = nullptr;
  std::string from_text, to_text, step_text;
  CLI::Option* from_option = nullptr;
  CLI::Option* to_option = nullptr;
  CLI::Option* step_option = nullptr;

  // The spans of the window's span table.
  static constexpr double kFrom = kSpanTableFrom, kTo = kSpanTableTo, kStep = kSpanTableStep;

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
    command->add_flag("--grid", grid, "the selection chart: block heights across, spans down");
    blocks_option = command->add_option("--blocks", blocks_text, "block heights of the chart, cm");
    if (output != nullptr) return;
    command->add_flag("--largest", largest, "the largest span of each standard joist");
    joists_option = command->add_option("--joists", joists_text, "standard joists, 2T10 + 1T8");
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

  // Whether the chart is asked for: --grid, or what only a chart has.
  bool Chart() const {
    return grid || largest || (blocks_option != nullptr && blocks_option->count() > 0) ||
           (joists_option != nullptr && joists_option->count() > 0);
  }

  // The chart's block heights, each read as the block box reads it: --blocks, or 15, 20, 25
  // and 30. Refuses --block beside them, a block that does not read or is not above 0, an
  // empty list and more than kMaxChartBlocks.
  std::vector<std::string> Blocks(const NumberFormat& format) const;

  // The standard joists of --largest at each of `blocks`: those of --joists, or every pair of
  // the lists.
  std::vector<StandardJoist> Joists(std::span<const std::string> blocks) const;

  // The pairs the best bars, the chart and the default standard joists keep to: --pair-rule,
  // practical unless any is asked for.
  PairRule Rule() const { return inputs.Rule(); }

  SpanTableMode Mode() const {
    return best ? SpanTableMode::kBestBars : SpanTableMode::kChosenBars;
  }

  int Run(std::string& out) const;
};

}  // namespace zelvar::cli
