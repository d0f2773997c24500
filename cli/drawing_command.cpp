/*
 * Turns joist designs into saved DXF drawings and reports the result as text and an exit status.
 * WriteJoistDxf designs the joist, judges its checks, gathers the title block's facts, and only
 * then draws and saves, so a run that does not complete touches no output file. SaveFloorDxf gets
 * a floor already scheduled and goes straight to drawing and saving. Messages are appended to the
 * caller's strings; nothing is printed here.
 */
#include "cli/drawing_command.h"

#include <algorithm>

#include "calc/joist_design.h"
#include "calc/run_outcome.h"
#include "calc/shown_bars.h"
#include "cli/exit_status.h"
#include "drawing/dxf_file.h"
#include "drawing/floor_drawing.h"
#include "drawing/joist_detail.h"

namespace zelvar::cli {

// The extern declaration in the header gives this constant external linkage; without that include
// it would be local to this file and its users elsewhere would not link.
const std::string_view kDxfHelp =
    "\ndxf: designs the joist as design does and draws its detail to scale as a DXF drawing\n"
    "set (millimetres; layers CONCRETE, BARS, LATTICE, DIMENSIONS, TEXTS, TITLE): the\n"
    "joist's block (the section with its bars, the elevation with bars A, B, C and E, and\n"
    "their dimensions) inserted in model space, and three A3 sheets with title blocks: the\n"
    "type with the general notes, the bar bending schedule of the joist, and the elevation,\n"
    "the section and the section of the tie its span needs in viewports at 1:25 and 1:5\n"
    "(or the scales that fit), a design failing a check marked NOT ACCEPTED; model space\n"
    "also holds the sheets as they print, for `librecad dxf2pdf -z 3x1`, a sheet a page.\n"
    "Written to a temporary file beside OUT.dxf and renamed over it when complete; a\n"
    "device, pipe, socket, folder or read-only file at OUT is refused and left as it is\n"
    "(status 3). A run that ends early draws nothing (status 1).\n"
    "  --project=TEXT --mark=TEXT   the title block's project and joist mark (default J1)\n";

int WriteJoistDxf(const std::string& output, JoistFields& fields, const NumberFormat& format,
                  const std::string& project, const std::string& mark, bool doubled,
                  std::string& out, std::string& err) {
  DesignRecord record;
  const RunOutcome outcome = DesignRun(fields, format, &record);
  // Only a run that ended early stops here. A completed run with failed checks goes on and is
  // drawn with its verdict.
  if (!outcome.completed()) {
    err += "zelvar-cli: " + OutcomeMessage(outcome, format) + "\n";
    return kExitEndedEarly;
  }
  // As the floor schedule judges a type: the lower steel limit only raises As.
  const bool passed = std::all_of(record.checks.begin(), record.checks.end(), [](const Check& c) {
    // With the lower steel check alone failed, `passed` stays true; with the shear failed as well
    // it is false.
    return c.passed || c.id == CheckId::kLowerSteel;
  });
  drawing::SheetFacts facts;
  facts.project = project;
  facts.date = drawing::TodayText();
  facts.fc = record.fc;
  facts.fy = record.Fy;
  const std::string arrangement = ShowBars(record).arrangement;
  // The pointers lead to the caller's fields, after the run has worked on them, and to locals that
  // live until the save is done.
  const drawing::DrawingSet detail = drawing::JoistAloneDrawing(facts, mark,
                                                                {.fields = &fields,
                                                                 .outcome = &outcome,
                                                                 .record = &record,
                                                                 .passed = passed,
                                                                 .doubled = doubled},
                                                                format);
  const std::string why = drawing::SaveDxf(output, detail);
  if (!why.empty()) {
    err += "zelvar-cli: " + why + "\n";
    return kExitOutputFailed;
  }
  out += output + ": " + mark + ", Le = " + FormatSingle(record.Le, format) + " m, " + arrangement +
         ", " + std::string(drawing::VerdictWords(passed)) + "\n";
  // A design that fails a check also returns this status; the verdict in the line above tells the
  // two apart.
  return kExitCompleted;
}

std::string SaveFloorDxf(const std::string& output, const Project& project,
                         const std::vector<ScheduleRow>& rows, const NumberFormat& format) {
  return drawing::SaveDxf(output,
                          drawing::FloorDrawing(project, rows, drawing::TodayText(), format));
}

}  // namespace zelvar::cli
