// zelvar-print's command line, read with zelvar-cli's option grammar.

#include <CLI/CLI.hpp>
#include <exception>

#include "calc/version.h"
#include "cli/cli_app.h"
#include "cli/option_grammar.h"
#include "cli/terminal_output.h"
#include "project/project_rules.h"
#include "project/user_file.h"

namespace zelvar {
namespace {

using cli::ArgumentsForParser;
using cli::BadArgument;
using cli::CommonOptions;
using cli::DesignOptions;
using cli::RequireValues;
using cli::TableCommand;
using cli::UsageError;

// Help and usage errors both print this text, so a change to a command or option here shows in
// both.
constexpr std::string_view kPrintUsage =
    "Usage: zelvar-print sheet OUT.pdf [INPUT]... --main=MM --extra=MM [HEADING]...\n"
    "  or:  zelvar-print table OUT.pdf [INPUT]... --main=MM --extra=MM [RANGE]...\n"
    "  or:  zelvar-print table OUT.pdf --best [INPUT]... [RANGE]...\n"
    "  or:  zelvar-print table OUT.pdf --grid [INPUT]... [RANGE]... [--blocks=15,20,25,30]\n"
    "  or:  zelvar-print project FILE OUT.pdf [--decimal=SEP] [--fail-on-reject]\n"
    "                    [--dxf=OUT.dxf [--dxf-text=codes|outlines]]\n"
    "  or:  zelvar-print --help | --version\n"
    "INPUT and RANGE as for zelvar-cli; HEADING: --project=TEXT --engineer=TEXT --mark=TEXT\n"
    "--licence=TEXT --revision=TEXT.\n";

std::string PrintHelpText() {
  std::string text(kPrintUsage);
  text +=
      "\nWrites the calculation sheet of a joist design, or a span table with its chart, as an\n"
      "A4 PDF, as the windows print them, without opening a window. The options are zelvar-cli's\n"
      "(see zelvar-cli --help): each INPUT is a text read as if typed into its box.\n"
      "\nsheet: the sheet of the design zelvar-cli design would report, with the joist drawn\n"
      "  to scale (its section and elevation);\n"
      "  --project=TEXT --engineer=TEXT --mark=TEXT   the sheet's heading (joist mark: J1);\n"
      "  each holds what a project's name, engineer or mark may hold (1000 characters, a mark\n"
      "  16; no control or direction characters), or it is a usage error;\n"
      "  --licence=TEXT --revision=TEXT   the engineer's licence number and the revision in\n"
      "  the sign-off block (empty: lines to fill by hand)\n"
      "table: the span table zelvar-cli table would report (--best: the lightest suiting\n"
      "  pair at each span), its chart and its rows; --grid: the selection chart of\n"
      "  zelvar-cli table --grid on a landscape page, block heights (--blocks) across, spans\n"
      "  down, the cells of one bar set in one colour and those that suit none grey.\n"
      "project: the floor report of the project file FILE (.zelvar): a cover with the\n"
      "  project's details, the floor schedule, the ties, then the sheet of every joist type;\n"
      "  a file that cannot be read is a usage error, with the reason.\n"
      "  --fail-on-reject  exit status 4 when every type completed but the floor does not\n"
      "                pass (a type fails a check, a tie has no bar); the PDF is still\n"
      "                written in full\n"
      "  --dxf=OUT.dxf  also save the floor's drawing set as zelvar-cli project --dxf does;\n"
      "                saved as the PDF is\n"
      "  --dxf-text=codes|outlines  the drawing's Persian texts as DXF's \\U+XXXX codes\n"
      "                (codes, the default) or as filled outlines of their letters as Qt\n"
      "                joins them (outlines), which readers that do not join Arabic letters\n"
      "                (LibreCAD) show right; each in a group TEXT_OUTLINE_n that holds the\n"
      "                text as its description\n"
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
  // Each entry pairs the rule a text must keep with a pointer to that text, so a change made
  // through the pointer lands in the request itself.
  const struct {
    ProjectText which;
    std::string* text;
  } heading[] = {{ProjectText::kName, &request.project},
                 {ProjectText::kEngineer, &request.engineer},
                 {ProjectText::kJoistMark, &request.mark},
                 {ProjectText::kLicence, &request.licence},
                 {ProjectText::kRevision, &request.revision}};
  for (const auto& [which, text] : heading) {
    // The mark is trimmed before the empty test, so one that trims to nothing counts as no heading
    // and is skipped instead of refused. The trimmed text is written back and is what gets
    // printed.
    if (IsMark(which)) *text = TrimmedMark(*text);
    if (text->empty()) continue;
    // The first text that breaks its rule ends the check, in the order name, engineer, mark,
    // licence, revision. ParsePrint catches the BadArgument and turns it into a usage error.
    const TextCheck check = CheckText(which, *text);
    if (!check.ok()) throw BadArgument{TextMessage(which, check, *text)};
  }
}

// Builds one CLI11 app with three commands, parses `args`, then fills `request` from the command
// that was used. Some options write straight into `request`, the others into locals that are read
// after the parse. A usage error can therefore leave `request` half filled; the caller deals with
// that. Help and version return kExitCompleted as well, with the document still at its default.
int ParsePrint(std::span<const std::string> args, PrintRequest& request, std::string& out,
               std::string& err) {
  CLI::App app{"Zelvar printed documents", "zelvar-print"};
  // Set before the commands are added, because CLI11 hands the help flag down when a subcommand is
  // created. That is how "sheet --help" is understood too.
  app.set_help_flag("-h,--help", "print the usage");
  app.set_version_flag("--version", std::string(kVersion), "print the version");
  // Exactly one command must be given, which is why the last branch after the parse can take
  // "table" for granted.
  app.require_subcommand(1, 1);
  app.allow_windows_style_options(false);  // as zelvar-cli: a "/" begins a value
  CLI::App* sheet = app.add_subcommand("sheet", "the calculation sheet of a design");
  std::string sheet_output;
  sheet->add_option("OUT", sheet_output, "the PDF to write")->required();
  // CLI11 keeps references to the variables its options fill, so this and the other option holders
  // must stay in place until the parse is done and their values are read.
  DesignOptions design;
  design.AddTo(*sheet);
  CommonOptions sheet_common;
  // False leaves out --json, since a PDF has no JSON form.
  sheet_common.AddTo(*sheet, false);
  sheet->add_option("--project", request.project, "project name for the heading");
  sheet->add_option("--engineer", request.engineer, "engineer for the heading");
  sheet->add_option("--mark", request.mark, "joist mark for the heading");
  sheet->add_option("--licence", request.licence,
                    "the engineer's licence number, for the sign-off");
  sheet->add_option("--revision", request.revision, "the revision, for the sign-off");
  TableCommand table;
  std::string table_output;
  // Passing an output makes AddTo add OUT and stop before --largest, --joists, --checks and --csv.
  // Those flags then stay false and joists_option stays null, which Chart() allows for.
  table.AddTo(app, &table_output);
  CLI::App* project = app.add_subcommand("project", "the floor report of a project file");
  std::string project_output;
  project->add_option("FILE", request.project_file, "the project file (.zelvar)")->required();
  project->add_option("OUT", project_output, "the PDF to write")->required();
  CommonOptions project_common;
  project_common.AddTo(*project, false);
  project->add_flag("--fail-on-reject", request.fail_on_reject,
                    "exit status 4 when a joist type fails or a tie has no bar");
  // CLI11 leaves the variable alone when the option is not given, so this start value is the
  // default.
  std::string dxf_text = "codes";
  project->add_option("--dxf", request.drawing, "also save the floor's drawing set (.dxf)");
  project->add_option("--dxf-text", dxf_text, "the drawing's Persian texts: codes or outlines")
      ->check(CLI::IsMember({"codes", "outlines"}));

  try {
    // Must come after every command and option is added, since it looks through those the app
    // holds, and before the parse, which could take the next option for the missing value.
    RequireValues(app, args);
    // The arguments come back reversed because CLI11 takes them from the end of the vector.
    app.parse(ArgumentsForParser(args));
    if (project->parsed()) {
      request.document = PrintRequest::Document::kProject;
      request.output = project_output;
      // The report saved over the project read would lose the project.
      if (SameFile(project_output, request.project_file)) {
        throw BadArgument{"OUT \"" + project_output +
                          "\" is the project file read: it would be replaced"};
      }
      // Throws a BadArgument for a separator that cannot be one, so the format is settled before
      // anything else is read with it.
      request.format = project_common.Format();
      request.text_outlines = dxf_text == "outlines";
      // An empty drawing name otherwise means that no drawing set was asked for. Without this test
      // "--dxf=" would pass as if the option had been left out.
      if (project->count("--dxf") > 0 && request.drawing.empty()) {
        throw BadArgument{"--dxf names no file"};
      }
      // The drawing must be neither the project file nor the PDF, as saving it would replace one
      // of them.
      for (const std::string& other : {request.project_file, project_output}) {
        if (!request.drawing.empty() && SameFile(request.drawing, other)) {
          throw BadArgument{"--dxf \"" + request.drawing + "\" is also " +
                            (other == project_output ? "OUT" : "the project file read") +
                            ": it would be replaced"};
        }
      }
    } else if (sheet->parsed()) {
      request.document = PrintRequest::Document::kSheet;
      request.output = sheet_output;
      request.format = sheet_common.Format();
      // Needs the format first: Fields writes the defaults in it, lays the given texts over them
      // and, for a doubled joist, halves the loads.
      request.fields = design.Fields(request.format);
      // The fields already hold the halved loads when this is set. The flag goes along to say so,
      // and the loads must not be halved a second time.
      request.doubled = design.doubled;
      CheckHeading(request);
    } else {
      request.document = PrintRequest::Document::kTable;
      request.output = table_output;
      request.format = table.common.Format();
      // Throws when the first span is refused, when there are too many spans or a bad step, or
      // when the range holds no span, so the request gets only a range with rows.
      const auto [from, to, step] = table.ReadSpans(request.format);
      request.span_from = from;
      request.span_to = to;
      request.span_step = step;
      request.mode = table.Mode();
      // The table command has no option for a single span, so that field keeps its default here
      // and the range above gives the spans.
      request.fields = table.inputs.Fields(request.format);
      request.doubled = table.inputs.doubled;
      request.pair_rule = table.inputs.Rule();
      // True for --grid and also for --blocks alone: "--blocks=15,20" asks for the chart without
      // naming it.
      request.grid = table.Chart();
      // Block heights are read, and refused when wrong, only for a chart; a plain table leaves the
      // list as it was.
      if (request.grid) request.blocks = table.Blocks(request.format);
    }
  } catch (const BadArgument& bad) {
    return UsageError(bad.reason, err, "zelvar-print", kPrintUsage);
  } catch (const CLI::CallForVersion&) {
    // In CLI11 CallForVersion is a kind of Success, and Success a kind of ParseError, so the
    // handlers must go from the narrowest to the widest. In another order --version would print
    // the help, or help would end as a usage error.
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
  // Starts from a fresh request, so nothing from an earlier call stays in it.
  request = PrintRequest{};
  try {
    // The texts are gathered apart from `out` and `err`, so only what this call wrote is escaped
    // for the terminal, and an exception on the way leaves no half text behind.
    std::string printed;
    std::string told;
    const int status = ParsePrint(args, request, printed, told);
    // After a usage error the request may be partly filled; kNone tells the caller that there is
    // no document to print.
    if (status != kExitCompleted) request.document = PrintRequest::Document::kNone;
    out += cli::EscapeForTerminal(printed);
    err += cli::ForTerminal(told);
    return status;
  } catch (const std::exception& e) {
    err += "zelvar-print: internal error: " + std::string(e.what()) + "\n";
  } catch (...) {
    err += "zelvar-print: internal error\n";
  }
  // Reached only after an exception was caught. It gives the same result as a usage error: no
  // document, and kExitUsage.
  request.document = PrintRequest::Document::kNone;
  return kExitUsage;
}

}  // namespace zelvar
