// zelvar-cli's commands (design, table, suggest, tie, project), their help, and RunCli.

#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <string_view>
#include <vector>

#include "calc/bar_suggestions.h"
#include "calc/doubled_joist.h"
#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/joist_inputs.h"
#include "calc/selection_chart.h"
#include "calc/span_table.h"
#include "calc/tie_design.h"
#include "calc/version.h"
#include "cli/json_report.h"
#include "cli/option_grammar.h"
#include "cli/project_report.h"
#include "cli/report.h"
#include "cli/table_report.h"
#include "cli/terminal_output.h"
#include "project/floor_schedule.h"
#include "project/project_file.h"
#include "project/project_rules.h"
#include "project/user_file.h"
#if ZELVAR_XLSX
#include "workbook/floor_workbook.h"
#endif
#if ZELVAR_DXF
#include "cli/drawing_command.h"
#endif

namespace zelvar {
namespace cli {

// Builds either the selection chart or the plain span table, appends the whole of it to `out`, and
// only then looks through the rows for the exit status. A span that ended early therefore still
// appears in the output, and the rows after it are not cut off.
int TableCommand::Run(std::string& out) const {
  const NumberFormat format = common.Format();
  const auto [from, to, step] = ReadSpans(format);
  const JoistFields base = inputs.Fields(format);
  if (Chart()) {
    const std::vector<std::string> blocks = Blocks(format);
    SelectionChart chart = MakeSelectionChart(base, format, from, to, step, blocks, Rule());
    // The chart is already computed from `base` at this point, so the flag changes no figure in
    // it; it is carried along for the writers below.
    chart.doubled = inputs.doubled;
    // Giving --joists is enough to ask for the largest spans, without --largest. The pointer is
    // tested first because the option may not have been registered.
    const bool with_largest = largest || (joists_option != nullptr && joists_option->count() > 0);
    std::vector<LargestSpan> spans;
    // The search is given `from` and `step` but not `to`, since a joist may still pass beyond the
    // last row of the chart.
    if (with_largest) spans = FindLargestSpans(base, format, Joists(blocks), from, step);
    if (csv) {
      out += cli::SelectionChartCsvText(chart, format);
    } else if (common.json) {
      // A null pointer means the largest spans were not asked for, which the writer can tell apart
      // from a list that was asked for and came out empty.
      out += cli::SelectionChartJson(base, chart, from, to, step, with_largest ? &spans : nullptr,
                                     format);
    } else {
      out += cli::SelectionChartText(base, chart, with_largest ? &spans : nullptr, format);
    }
    // One cell that did not complete makes the whole chart kExitEndedEarly: with 3 block heights
    // and 10 spans, a single such row among the 30 is enough. A completed cell in which no pair
    // suits is a result and does not count here.
    for (const std::vector<SpanRow>& column : chart.columns) {
      for (const SpanRow& row : column) {
        if (!row.outcome.completed()) return kExitEndedEarly;
      }
    }
    return kExitCompleted;
  }
  const SpanTableMode mode = Mode();
  const std::vector<SpanRow> rows = SpanTable(base, format, from, to, step, mode, Rule());
  if (csv) {
    out += cli::SpanTableCsv(rows, format);
  } else if (common.json) {
    out += cli::SpanTableJson(rows, from, to, step, format, checks, mode, inputs.doubled);
  } else {
    out += cli::SpanTableText(base, rows, format, mode, inputs.doubled);
  }
  // Same rule as for the chart: the first row that did not complete decides the status, after
  // every row has been written.
  for (const SpanRow& row : rows) {
    if (!row.outcome.completed()) return kExitEndedEarly;
  }
  return kExitCompleted;
}

}  // namespace cli

namespace {

using cli::ArgumentsForParser;
using cli::BadArgument;
using cli::CommonOptions;
using cli::DesignOptions;
using cli::Diameters;
using cli::RequireValues;
using cli::TableCommand;
using cli::Usage;
using cli::UsageError;

// Fills `text` with blanks up to `width`, counted in bytes, so columns line up for ASCII text
// only. "--extra=MM" is 10 bytes and gets 4 blanks at width 14. A text of 14 bytes or more comes
// back unchanged, with no blank before the description that follows, so a longer option name needs
// a larger width.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Assembles the help from the same tables and constants the commands run on, so a changed default,
// bar size or limit shows up here by itself. Only the prose in the literals has to be kept in step
// by hand. Figures are written with a default NumberFormat, so the user's locale and --decimal
// have no effect on them.
std::string HelpText() {
  // Fresh fields are reset just to read the default texts back out of them; no design is run.
  JoistFields defaults;
  ResetDefaults(defaults, NumberFormat{});
  TieFields tie_defaults;
  ResetTieDefaults(tie_defaults);
  // The tie paragraph below quotes front() and back() as the smallest and largest size, so the
  // list must be non-empty and ascending for its sentence to hold.
  const std::span<const float> tie_sizes = MadeTieBarSizes();
  const auto figure = [](double value) { return FormatDouble(value, NumberFormat{}); };
  const std::vector<std::string> default_blocks(std::begin(kChartBlocks), std::end(kChartBlocks));

  std::string text(Usage());
  text += "\nThe joist design and the intermediate tie bar sizing of Zelvar, for scripts.\n";
  text +=
      "\ndesign: each T is a text read as if typed into its box of the main window; an option\n"
      "left out keeps the window's default text, and an empty value (--span=) is an empty box.\n";
  // `input.text` is a pointer to a member of JoistFields, so `defaults.*input.text` picks the
  // default text of the very box this option fills. A new entry in kJoistInputs gets its help line
  // without a change here.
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
      "  --doubled     one joist of a doubled rib: designed for half DL and LL (also for\n"
      "                table, suggest and dxf)\n";
  text += "\ntable: one design per span, from A to B by C (m, defaults " + figure(kSpanTableFrom) +
          ", " + figure(kSpanTableTo) + " and " + figure(kSpanTableStep) + ", at most\n" +
          std::to_string(kMaxSpanRows) + " spans), everything else as for design:\n";
  text +=
      "  --best        at each span the lightest pair of List1 x List2 that suits it (as\n"
      "                suggest ranks them; --main and --extra are not needed), or the checks\n"
      "                that fail with every pair\n"
      "  --pair-rule=R practical (default: no reinforcing bar larger than the main bar) or\n"
      "                any: the pairs --best, --grid and suggest choose from\n"
      "  --csv         UTF-8 CSV (RFC 4180, CRLF) with one header row: span, As, arrangement,\n"
      "                failing checks, shear, bar C, bar E, status; every figure in full\n"
      "  --grid        the selection chart: a row per span, a column per block height (with\n"
      "                the floor's slab), in each cell the lightest pair that suits and its\n"
      "                weight per metre, as --best gives it at that block, or \"—\" with the\n"
      "                checks that fail with every pair\n"
      "  --blocks=LIST the chart's block heights, cm (default " +
      ChartBlocksText(default_blocks, NumberFormat{}) + "; at most " +
      std::to_string(kMaxChartBlocks) +
      "; between\n"
      "                semicolons where the decimal separator is the comma)\n"
      "  --largest     with the chart, the largest span on the step (from --span-from, past\n"
      "                --span-to if need be) at which each standard joist passes every check\n"
      "                with no more reinforcing bars than it has, and why the next step fails\n"
      "  --joists=LIST the standard joists of --largest, as \"2T10 + 1T8,2T12 + 2T10,2T18\",\n"
      "                each at every block height (default: every pair --pair-rule allows,\n"
      "                with one reinforcing bar)\n"
      "  --checks      with --json, the checks and quantities of every span\n"
      "\nsuggest: every pair of main and reinforcing bar, keeping those whose bar choice\n"
      "passes and whose steel stays below the upper limit, the least steel first; the main\n"
      "bars alone (\"2T18\") are one suggestion. Inputs that cannot be read or designed end\n"
      "it early (exit status 1), as for design. Pairs outside --pair-rule are listed,\n"
      "marked.\n";
  text += "\ntie:\n  " + Padded("--area=T", 14) +
          "required longitudinal steel area of the tie, cm2 (Text1, default \"" +
          tie_defaults.Text1 + "\")\n" + "  the bar is a size that is made (" +
          figure(tie_sizes.front()) + " to " + figure(tie_sizes.back()) + " mm); beyond one " +
          figure(tie_sizes.back()) +
          " mm bar at the top and\n"
          "  one at the bottom the result says more than one bar is needed\n";
  // The conditional blocks below work because adjacent string literals are joined into one.
  // Everything up to the semicolon must stay a plain literal: a + or a call between them would
  // break some of the builds.
  text +=
      "\nproject: designs every joist type of the project file FILE (.zelvar) as the main\n"
      "window does and prints the floor schedule: mark, span, count, own inputs, bars, As,\n"
      "provided steel, weight per metre of the bottom bars, verdict and failing checks.\n"
      "  --csv         UTF-8 CSV with one header row of column keys\n"
      "  --json        with \"all_passed\": true only when every type passed every check,\n"
      "                its ties were covered and every tie got its bar\n"
      "  --fail-on-reject  exit status 4 when the floor does not pass (the schedule is\n"
      "                still printed in full)\n"
#if ZELVAR_XLSX
      "  --xlsx=OUT    also save the schedule and the ties as a workbook (.xlsx) whose\n"
      "                figures are numbers; written to a temporary file beside OUT and\n"
      "                renamed over it when complete; a device, pipe, socket, folder or\n"
      "                read-only file at OUT is refused and left as it is (status 3)\n"
#endif
#if ZELVAR_DXF
      "  --dxf=OUT     also save the floor's drawing set as a DXF drawing: each type's detail\n"
      "                a block inserted in model space, and A3 sheets (the types table and\n"
      "                general notes, then a sheet per type at 1:25 and 1:5 or the scales\n"
      "                that fit) with title blocks; saved as --xlsx is\n"
#endif
      "  exit status 0 when every type completed (with --fail-on-reject: and passed), 1 when\n"
      "  any ended early, 2 when the file cannot be read (the reason is printed) or is not a\n"
      "  regular file (a named pipe or a device is refused before it is opened), 3 standard\n"
      "  output or the --xlsx workbook could not be written in full, 4 with --fail-on-reject\n"
      "  when every type completed but a type fails a check or a tie has no bar\n";
#if ZELVAR_DXF
  text += cli::kDxfHelp;
#endif
  // The #ifdef picks one of two descriptions in the middle of a single literal, so both branches
  // have to end with a complete line and neither may hold the semicolon.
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
      "\nEvery --opt=VALUE may also be written --opt VALUE, unless VALUE begins with -- and a\n"
      "letter, as an option does (--span --json is an error: --span= is an empty box; such a\n"
      "VALUE is written --opt=VALUE). Control characters in\n"
      "the report and the messages are shown escaped (\\x1B, \\u202E).\n"
      "\nexit status: 0 the run completed (design messages are results), 1 the run ended\n"
      "early (input error, arithmetic error, missing diameter; for a table, in any span),\n"
      "2 usage error, 3 standard output could not be written in full (full disk, closed\n"
      "output or pipe), 4 project --fail-on-reject: the floor does not pass.\n";
  return text;
}

// Maps a single run to its status, for design and tie. Only completion counts: a joist that fails
// its checks but was computed to the end gives kExitCompleted. The commands with many rows do
// their own scan instead.
int ExitStatus(const RunOutcome& outcome) {
  return outcome.completed() ? kExitCompleted : kExitEndedEarly;
}

// Holds the values of its options as well as the command. AddTo binds the parser to these members
// by reference, so the object must stay at its address, uncopied, from AddTo until Run has read
// them. The other command structs work the same way.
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
    // Not const, because DesignRun writes the output boxes into the same fields that hold the
    // inputs; the report then prints both from here.
    JoistFields fields = inputs.Fields(format);
    DesignRecord record;
    const RunOutcome outcome = DesignRun(fields, format, &record);
    // The record is always filled, since the doubling advice and note are drawn from it. Without
    // --checks a null pointer goes to the writers, which leaves the checks out.
    const DesignRecord* shown = checks ? &record : nullptr;
    // A doubled joist says so with its halved loads; a single one that the design notes
    // would double says that.
    const bool read =
        outcome.status != RunStatus::kInputError && outcome.status != RunStatus::kMissingDiameter;
    // Empty with --doubled, so a joist that is already one of a pair is not advised to be doubled.
    // This also means `notes` never holds both the doubled note and the advice.
    const std::string advice =
        inputs.doubled ? std::string() : DoubledAdviceText(AdviseDoubledJoist(record));
    std::vector<std::string> notes;
    if (inputs.doubled) {
      // The note with loads needs a record of inputs that were read. After kInputError or
      // kMissingDiameter the plain words are used, which need no figures.
      notes.push_back(read ? DoubledJoistNote(record, format) : std::string(DoubledJoistWords()));
    }
    if (!advice.empty()) notes.push_back(advice);
    // The notes are sentences for the readable report; JSON takes the flag and the advice
    // separately.
    out += common.json ? cli::DesignJson(fields, outcome, format, shown, inputs.doubled, advice)
                       : cli::DesignReport(fields, outcome, format, shown, notes);
    return ExitStatus(outcome);
  }
};

struct SuggestCommand {
  CLI::App* command = nullptr;
  DesignOptions inputs;
  CommonOptions common;

  void AddTo(CLI::App& app) {
    command = app.add_subcommand("suggest", "bar pairs that suit the joist");
    // Leaves the two bar options out, as the bars are what this command looks for.
    inputs.AddTo(*command, DesignOptions::Leave::kBars);
    common.AddTo(*command);
  }

  int Run(std::string& out) const {
    const NumberFormat format = common.Format();
    const JoistFields base = inputs.Fields(format);
    const BarSuggestions found = SuggestBarPairs(base, format, inputs.Rule());
    std::vector<std::string> notes;
    // Only the general words, without halved loads: there is no DesignRecord of a single run here
    // to take them from.
    if (inputs.doubled) notes.emplace_back(DoubledJoistWords());
    out += common.json ? cli::SuggestJson(base, found, format, inputs.doubled)
                       : cli::SuggestReport(base, found, format, notes);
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
  // Kept so that Run can tell an option given with an empty value from one left out.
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
    // Counts occurrences instead of testing `area` for emptiness: --area= must reach the run as an
    // empty box, whereas leaving the option out keeps the default text set just above.
    if (area_option->count() > 0) fields.Text1 = area;
    const TieBarResult result = TieBarRun(fields, format);
    out += common.json ? cli::TieJson(fields, result, format)
                       : cli::TieReport(fields, result.outcome, format);
    return ExitStatus(result.outcome);
  }
};

// Designs a whole floor and can save it to files besides printing it. Run checks the targets,
// loads the project, computes the rows once, saves what was asked for, prints, and derives the
// status last.
struct ProjectCommand {
  CLI::App* command = nullptr;
  CommonOptions common;
  std::string path;
  bool csv = false;
  bool fail_on_reject = false;
  std::string workbook;  // --xlsx: where the workbook is saved
  std::string drawing;   // --dxf: where the floor's drawing is saved
  // Both pointers stay null in a build without the matching feature, so every use has to test them
  // before calling count().
  CLI::Option* workbook_option = nullptr;
  CLI::Option* drawing_option = nullptr;

  void AddTo(CLI::App& app) {
    command = app.add_subcommand("project", "design every joist type of a project file");
    command->add_option("FILE", path, "the project file (.zelvar)")->required();
    common.AddTo(*command);
    CLI::Option* csv_option = command->add_flag("--csv", csv, "print CSV");
    // get_option throws when the name is unknown, so common.AddTo, which registers --json, has to
    // come first. With the exclusion, giving both flags is a parse error and ends as a usage
    // error.
    csv_option->excludes(command->get_option("--json"));
    command->add_flag("--fail-on-reject", fail_on_reject,
                      "exit status 4 when a joist type fails or a tie has no bar");
#if ZELVAR_XLSX
    workbook_option =
        command->add_option("--xlsx", workbook, "also save the schedule as a workbook (.xlsx)");
#endif
#if ZELVAR_DXF
    drawing_option =
        command->add_option("--dxf", drawing, "also save the joist details as a drawing (.dxf)");
#endif
  }

  // A file to save needs a name, and none may be saved over the project read or over the
  // other one saved: "--dxf mine.zelvar" would replace the project with a drawing.
  void CheckTargets() const {
    // Pairs each option with a reference to its target, so one loop applies the same checks to
    // both without copying the paths.
    const struct {
      const CLI::Option* option;
      const std::string& target;
    } saved[] = {{workbook_option, workbook}, {drawing_option, drawing}};
    for (const auto& [option, target] : saved) {
      if (option == nullptr || option->count() == 0) continue;
      // Run takes an empty path to mean that no file was asked for. Without this check, --xlsx=
      // would save nothing and still report success.
      if (target.empty()) throw BadArgument{option->get_name() + " needs a file name"};
      if (SameFile(target, path)) {
        throw BadArgument{option->get_name() + " \"" + target +
                          "\" is the project file read: it would be replaced"};
      }
    }
    // Compared after the loop, when each given target is known to have a name. Both null tests are
    // needed, as either feature can be built out on its own.
    if (workbook_option != nullptr && drawing_option != nullptr && workbook_option->count() > 0 &&
        drawing_option->count() > 0 && SameFile(workbook, drawing)) {
      throw BadArgument{"--xlsx and --dxf name one file \"" + drawing + "\""};
    }
  }

  // The status is settled in this order: 2 for a bad target or an unreadable project, 3 for a file
  // that could not be saved, 1 for a type that ended early, 4 for a rejected floor, otherwise 0.
  // In the cases of 2 and 3 it returns before anything is added to `out`.
  int Run(std::string& out, std::string& err) const {
    const NumberFormat format = common.Format();
    // Comes before any file is read or written; a conflict throws BadArgument, which the caller
    // turns into a usage error.
    CheckTargets();
    const ProjectReadResult read = LoadProjectFile(path);
    // From here on `read.project` is dereferenced freely, so this return must stay ahead of every
    // use of it.
    if (!read.project) {
      err += "zelvar-cli: " + read.error + "\n";
      return kExitUsage;
    }
    // Computed once and handed to the workbook, the drawing and the printed schedule, so that all
    // three show the same design.
    const std::vector<ScheduleRow> rows = FloorSchedule(*read.project, format);
#if ZELVAR_XLSX
    if (!workbook.empty()) {
      const std::string why = SaveFloorWorkbook(workbook, *read.project, rows, format);
      // An empty string means the file was saved; anything else is the reason it was not.
      if (!why.empty()) {
        err += "zelvar-cli: " + why + "\n";
        return kExitOutputFailed;
      }
    }
#endif
#if ZELVAR_DXF
    // Runs after the workbook, so if the drawing cannot be saved, a workbook already written stays
    // on disk although the status is 3.
    if (!drawing.empty()) {
      const std::string why = cli::SaveFloorDxf(drawing, *read.project, rows, format);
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
    // Tested before the rejection: a floor with one type ended early and another failing a check
    // gives 1 even with --fail-on-reject, because a floor that was not fully computed cannot be
    // judged.
    for (const ScheduleRow& row : rows) {
      if (!row.design.outcome.completed()) return kExitEndedEarly;
    }
    if (fail_on_reject && !FloorPassed(*read.project, rows, format)) return kExitRejected;
    return kExitCompleted;
  }
};

#if ZELVAR_DXF
// Draws a single joist from the design options. It differs from design in that its result goes to
// the file OUT, and the title block texts are checked before the fields are read.
struct DxfCommand {
  CLI::App* command = nullptr;
  DesignOptions inputs;
  CommonOptions common;
  std::string output;
  std::string project_name;
  std::string mark;

  void AddTo(CLI::App& app) {
    command = app.add_subcommand("dxf", "draw a joist's detail to scale as a DXF drawing");
    command->add_option("OUT", output, "the drawing to write (.dxf)")->required();
    inputs.AddTo(*command);
    common.AddTo(*command, false);
    command->add_option("--project", project_name, "project name for the title block");
    command->add_option("--mark", mark, "joist mark for the title block");
  }

  int Run(std::string& out, std::string& err) const {
    const NumberFormat format = common.Format();
    // Local copies, since Run is const and the mark is trimmed; the check and the drawing below
    // then both see the trimmed mark.
    std::string name = project_name, joist = TrimmedMark(mark);
    for (const auto& [which, text] :
         {std::pair{ProjectText::kName, &name}, std::pair{ProjectText::kJoistMark, &joist}}) {
      const TextCheck check = CheckText(which, *text);
      // Both texts are optional, so an empty one passes whatever CheckText says of it; a non-empty
      // one that fails stops the command before WriteJoistDxf is called.
      if (!text->empty() && !check.ok()) throw BadArgument{TextMessage(which, check, *text)};
    }
    JoistFields fields = inputs.Fields(format);
    return cli::WriteJoistDxf(output, fields, format, name, joist.empty() ? "J1" : joist,
                              inputs.doubled, out, err);
  }
};
#endif

// Runs the command; `machine_output` tells whether `out` is JSON, which escapes every
// control character itself, or CSV, whose records end in CR LF as RFC 4180 has them.
int Run(std::span<const std::string> args, std::string& out, std::string& err,
        bool& machine_output) {
  CLI::App app{"Zelvar joist design", "zelvar-cli"};
  app.set_help_flag("-h,--help", "print the usage");
  app.set_version_flag("--version", std::string(kVersion), "print the version");
  // Exactly one command per call. The dispatch at the end relies on this when it falls through to
  // tie without a test.
  app.require_subcommand(1, 1);
  // Options start with "-" everywhere: on Windows too a "/" is a value (a file, a separator).
  app.allow_windows_style_options(false);
  // Subcommands take over the help flag and the Windows option setting from `app` at the moment
  // they are created, so the settings above must precede every AddTo.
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
#if ZELVAR_DXF
  DxfCommand dxf;
  dxf.AddTo(app);
#endif

  try {
    // Checks the raw arguments against the options registered in `app`, so it must follow every
    // AddTo, and it comes before the parser has stored any value.
    RequireValues(app, args);
    app.parse(ArgumentsForParser(args));
  } catch (const BadArgument& bad) {
    return UsageError(bad.reason, err);
  } catch (const CLI::CallForVersion&) {
    // CallForVersion derives from Success, and Success from ParseError. The handlers must keep
    // this order, or --version would print the help and --help would end as a usage error.
    out += std::string("zelvar-cli (Zelvar) ") + kVersion + "\n" + kCopyrightLine + "\n";
    return kExitCompleted;
  } catch (const CLI::Success&) {
    // Reached for --help, which CLI11 reports by throwing; the text is built here instead of using
    // the one CLI11 generates.
    out += HelpText();
    return kExitCompleted;
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what(), err);
  }

  // Set only once parsing has succeeded, so help, version and usage errors keep the caller's false
  // and are escaped as readable text. A new command or flag that prints JSON or CSV must be added
  // here, or its CR LF line ends and bytes would go through the terminal escaping.
  machine_output = (design.command->parsed() && design.common.json) ||
                   (table.command->parsed() && (table.common.json || table.csv)) ||
                   (suggest.command->parsed() && suggest.common.json) ||
                   (tie.command->parsed() && tie.common.json) ||
                   (project.command->parsed() && (project.common.json || project.csv));
  // A second try block, because values that CLI11 accepts as text can still be refused when a
  // command reads them; such a BadArgument ends as a usage error too.
  try {
    if (design.command->parsed()) return design.Run(out);
    if (table.command->parsed()) return table.Run(out);
    if (suggest.command->parsed()) return suggest.Run(out);
    if (project.command->parsed()) return project.Run(out, err);
#if ZELVAR_DXF
    if (dxf.command->parsed()) return dxf.Run(out, err);
#endif
    // No test needed: one command was required, and the others have been ruled out above.
    return tie.Run(out);
  } catch (const BadArgument& bad) {
    return UsageError(bad.reason, err);
  }
}

}  // namespace

// Collects both texts in local strings and appends them only after Run has returned. If something
// throws, the caller gets the internal error line and no half-written report.
int RunCli(std::span<const std::string> args, std::string& out, std::string& err) {
  try {
    std::string printed;
    std::string told;
    // False until a command is known to print JSON or CSV, so escaping is the default.
    bool machine_output = false;
    const int status = Run(args, printed, told, machine_output);
    // Box texts are echoed as typed: on a terminal, an escape sequence in one would act.
    out += machine_output ? printed : cli::EscapeForTerminal(printed);
    // Messages are meant for people even when the output is JSON or CSV, so they are treated for
    // the terminal in either case.
    err += cli::ForTerminal(told);
    return status;
  } catch (const std::exception& e) {
    // Nothing above throws for any argument vector; this is the last guard of a front end
    // that must not end the process.
    err += "zelvar-cli: internal error: " + std::string(e.what()) + "\n";
  } catch (...) {
    err += "zelvar-cli: internal error\n";
  }
  // Reached only from the two handlers above: an internal error shares status 2 with usage errors,
  // and only the text in `err` tells them apart.
  return kExitUsage;
}

}  // namespace zelvar
