#pragma once

// The calculation sheet (برگه محاسبات): everything behind one joist design, for an engineer
// who submits the calculation for approval. A heading with the project, the engineer and the
// joist mark; the summary and the basis of the design; the inputs with their units; one block
// per check with the rule in words, its formulas, the same with the figures put in, demand,
// limit, ratio and the verdict; the bars chosen with the area they give beside the exact As;
// the joist drawn to scale; the messages of the run; and the sign-off.
//
// Every word and figure comes from calc's presentation rows (ViewDesign), to engineering
// precision in the user's decimal separator; the sheet only lays them out. Its pages are A4
// with margins, a header line (program, version, date) and "صفحه x از y" on each, and no
// check split across two pages (ReportPages).

#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "calc/bar_lengths.h"
#include "calc/bar_suggestions.h"
#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "calc/run_outcome.h"
#include "drawing/joist_detail.h"
#include "gui/desktop/save_file.h"
#include "gui/documents/report_pages.h"
#include "project/dead_load.h"

class QTextDocument;

namespace zelvar {

// What one press of the joist design button left behind: the boxes as the run wrote them,
// how the run ended and every quantity it computed. The sheet draws the joist to scale from
// these, whatever is typed over the boxes later.
struct DesignSnapshot {
  JoistFields fields;
  RunOutcome outcome;
  DesignRecord record;
  // False for the stand-in run of a joist type for which no pair passes: no bars are shown.
  bool pair_suits = true;
  // One joist of a doubled rib, designed for half the loads: the sheet says so, and the
  // section is drawn with two joists side by side.
  bool doubled = false;
  // The pairs a remedy may name (a floor's pair rule).
  PairRule rule = EveryPair();
  // The floor's bearing and least clear gap: the bar lengths and the heel check of the sheet.
  Detailing detailing{};
};

// The joist of a completed run drawn to scale for its sheet: the elevation and the section,
// each at the largest of the drawing office's scales that fits its room on an A4 page, the
// elevation's letters 2 mm high at its scale. The views are empty when there is nothing to
// draw. Where both fit across the page at their scales, they stand side by side, the
// elevation at the right; else the section under the elevation.
struct SheetDrawings {
  drawing::JoistViews views;
  int elevation_scale = 1;
  int section_scale = 1;
  bool side_by_side = false;
};
SheetDrawings SheetDrawingsOf(const DesignSnapshot& run, const NumberFormat& format);
// The heading over the drawings, and the line under them with their scales.
QString SheetDrawingsHeading();
QString SheetDrawingsCaption(const SheetDrawings& drawings);

// Who the sheet is for, as the engineer typed it into the sheet window. Empty texts are left
// out of the heading.
struct SheetHeading {
  QString project;
  QString engineer;
  QString mark;  // the joist mark on the drawings: "J1"
  // For the sign-off block: left as lines to fill by hand when empty.
  QString licence;   // the engineer's licence number
  QString revision;  // the revision of the documents
  // The issue date as the project holds it ("1405/10/14"); empty: the date printed.
  QString issue_date;
  // The build-up of the DL the run read, shown as its table where its sum is that DL (a
  // project's type: EffectiveDeadLoadLayers); empty: no table.
  DeadLoadLayers dl_layers;
  // The floor's bearing and least bar gap, for the sheet of a project's type; none: the
  // defaults a run of the main window alone assumes.
  std::optional<Detailing> detailing = std::nullopt;
  // The pairs a remedy may name (the floor's pair rule), and one joist of a doubled rib, for
  // the sheet of a project's type; none and false: every pair, a single joist.
  std::optional<PairRule> rule = std::nullopt;
  bool doubled = false;
};

// Appends the sheet of `last` to `pages`, on a new page when `pages` holds something
// already. Before any run, and after a run that ended early, the sheet says so and why, and
// shows no figures at all: the numbers of an earlier run would be stale. A floor report
// calls this once for each joist type.
// A sign-off block dated `date` closes every sheet. The heading's `dl_layers`, when given and
// summing to the DL the run read, are printed as a table with their sum after the inputs.
// In a floor report (`in_report`) the basis of the design and the sign-off are the report's,
// printed once for every type, and the sheet leaves them out; so it does the inputs marked in
// `shared_inputs` (by their place in kJoistInputs), the floor's own, which its cover lists.
void AddSheetPages(ReportPages& pages, const std::optional<DesignSnapshot>& last,
                   const SheetHeading& heading, const NumberFormat& format,
                   const QDate& date = QDate::currentDate(), bool in_report = false,
                   const std::vector<bool>& shared_inputs = {});

// The basis of the design as the sheet prints it: its heading, then one block per line.
void AddDesignBasis(ReportPages& pages, const NumberFormat& format);

// Each check's rule in words, once, for a floor report whose sheets leave them out: from `any`
// completed run (the rules hold the design's constants, no figure of a type). Nothing when
// `any` is empty or did not complete.
void AddCheckRules(ReportPages& pages, const std::optional<DesignSnapshot>& any,
                   const NumberFormat& format);

// The build-up of a dead load as a table: each layer with its thickness, unit weight and
// load, then the sum, DL, in bold.
QString DeadLoadBlock(const DeadLoadLayers& layers, const NumberFormat& format);

// The header line of every page of a sheet: program, version, title and date (in the Solar
// Hijri calendar, the Gregorian date beside it).
QString SheetPageHeader(const QDate& date = QDate::currentDate());

// The sheet as one document for the window's view: the header line, then every block.
std::unique_ptr<QTextDocument> BuildSheetDocument(const std::optional<DesignSnapshot>& last,
                                                  const NumberFormat& format,
                                                  const SheetHeading& heading = {},
                                                  const QDate& date = QDate::currentDate());

// Writes the sheet as an A4 PDF to `path` without asking anything, through SaveFile: a file
// already there stays as it was unless the whole PDF was written. A sheet that says there is
// no run is still a valid one-page PDF.
desktop::SaveOutcome WriteSheetPdf(const std::optional<DesignSnapshot>& last,
                                   const NumberFormat& format, const QString& path,
                                   const SheetHeading& heading = {},
                                   const QDate& date = QDate::currentDate());

}  // namespace zelvar
