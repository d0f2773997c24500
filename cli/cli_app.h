#pragma once

// zelvar-cli, the scriptable front end: box texts in, fields out as a readable report or
// JSON. It computes nothing itself; the runs of calc/ do.
//
//   zelvar-cli design [--dl=T] [--ll=T] [--fc=T] [--fy=T] [--span=T] [--block=T]
//                     [--spacing=T] [--slab=T] --main=MM --extra=MM [--decimal=SEP] [--json]
//                     [--checks]
//   zelvar-cli table [--span-from=A] [--span-to=B] [--span-step=C] [design options but --span]
//                    [--csv | --json]
//   zelvar-cli suggest [design options but --main and --extra] [--json]
//   zelvar-cli tie [--area=T] [--decimal=SEP] [--json]
//   zelvar-cli project FILE [--decimal=SEP] [--csv | --json]
//   zelvar-cli --help
//   zelvar-cli --version

#include <span>
#include <string>
#include <vector>

#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "calc/span_table.h"
#include "cli/exit_status.h"

namespace zelvar {

// Parses `args` (the command line without the program name), runs the design or the tie
// sizing, and appends what the program prints to `out` (standard output) and `err`
// (standard error). Returns the exit status. Both texts are ready for a terminal: everything
// but JSON and CSV passes through cli::EscapeForTerminal. Never throws and never ends the process:
// any argument vector, including invalid UTF-8, gives a usage error at worst.
//   {"tie", "--area=2.5", "--decimal=."} -> 0, out holds a report ending in "=T14"
//   {"design", "--main=11"}              -> 2, err holds the reason and the usage
int RunCli(std::span<const std::string> args, std::string& out, std::string& err);

// What zelvar-print is asked to print, read from its command line with zelvar-cli's own
// options and checks: "sheet OUT.pdf" and the options of zelvar-cli design, or "table
// OUT.pdf" and those of zelvar-cli table (--best included, no --csv, --json or --checks).
struct PrintRequest {
  enum class Document {
    kNone,     // nothing to print: --help or --version was answered, or the arguments are wrong
    kSheet,    // the calculation sheet of the design of `fields`
    kTable,    // the span table of `fields`, from span_from to span_to by span_step
    kProject,  // the floor report of the project file `project_file`
  };
  Document document = Document::kNone;
  std::string output;  // the PDF's path, as given
  NumberFormat format;
  JoistFields fields;  // the main window as zelvar-cli design would leave it (the table's base)
  double span_from = kSpanTableFrom, span_to = kSpanTableTo, span_step = kSpanTableStep;
  SpanTableMode mode = SpanTableMode::kChosenBars;
  // kTable with --grid: the selection chart of `fields` at these block heights instead.
  bool grid = false;
  std::vector<std::string> blocks;
  std::string project, engineer, mark;  // the sheet's heading, empty when not given
  std::string licence, revision;        // the sign-off block's, empty when not given
  std::string project_file;             // kProject: the project file (.zelvar), as given
  bool fail_on_reject = false;          // kProject: kExitRejected when the floor fails
  std::string drawing;                  // kProject: where the floor's DXF is saved, or empty
  bool text_outlines = false;           // kProject: the DXF's Persian texts as outlines
  bool doubled = false;  // kSheet, kTable: `fields` hold one joist's halved loads (--doubled)
  PairRule pair_rule = PracticalPairs();  // kTable --best: the pairs to choose from
};

// Parses zelvar-print's arguments (without the program name) into `request`. Returns
// kExitCompleted with request.document set, kExitCompleted with kNone after writing the help
// or the version to `out`, or kExitUsage with the reason and the usage in `err`. Never
// throws. Reads no file and writes none.
//   {"sheet", "s.pdf", "--main=10", "--extra=8", "--decimal=."} -> 0, kSheet, "s.pdf"
//   {"table", "t.pdf", "--span=5"}                              -> 2 (a table sets the span)
int ParsePrintArguments(std::span<const std::string> args, PrintRequest& request, std::string& out,
                        std::string& err);

}  // namespace zelvar
