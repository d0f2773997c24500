#pragma once

// The calculation sheet (برگه محاسبات): everything behind one joist design, for an engineer
// who submits the calculation for approval. The program, its version, the date and the rules
// followed; the inputs with their units; one row per check with the rule in words, the
// figures put into it, demand, limit, ratio and a plain pass or fail; the bars chosen; the
// messages of the run; and the two joist sketches with their figures.
//
// The sheet is a right-to-left rich-text document, so it prints and saves as PDF with its
// Persian text shaped and kept as text (selectable, searchable). Every number on it is
// written by calc's FormatDouble / FormatSingle / FormatWhole in the user's number format.

#include <QDate>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "calc/run_outcome.h"

class QDialog;
class QTextDocument;
class QWidget;

namespace zelvar {

// What one press of the joist design button left behind: the boxes as the run wrote them,
// how the run ended, every quantity it computed, and (optionally) the two joist sketches as
// the main window showed them after the run, with their figures.
struct DesignSnapshot {
  JoistFields fields;
  RunOutcome outcome;
  DesignRecord record;
  QImage section_sketch;    // the cross-section; a null image leaves it out
  QImage elevation_sketch;  // the elevation; a null image leaves it out
};

// The sheet as a document, ready to show, print or save. `last` is the last design run, or
// nullopt before any run. Before any run, and after a run that ended early (an input that
// could not be read, a bar not chosen, a step that could not be computed), the sheet says so
// and why, and shows no figures at all: the numbers of an earlier run would be stale.
// `date` is printed in the Solar Hijri calendar with the Gregorian date beside it.
std::unique_ptr<QTextDocument> BuildSheetDocument(const std::optional<DesignSnapshot>& last,
                                                  const NumberFormat& format,
                                                  const QDate& date = QDate::currentDate());

// Writes the sheet as an A4 PDF to `path` without asking anything. Returns false when the
// file cannot be written (no such folder, no permission); a sheet that says there is no run
// is still a valid one-page PDF.
bool WriteSheetPdf(const std::optional<DesignSnapshot>& last, const NumberFormat& format,
                   const QString& path, const QDate& date = QDate::currentDate());

// The sheet window: the document in a read-only view ("SheetView"), and the buttons
// "CommandPrint" (the print dialog), "CommandPdf" (asks for a file name, then WriteSheetPdf)
// and "CommandClose". A new, not yet shown, window centred on `owner`; the caller shows it
// modal (exec()) and deletes it when it closes.
QDialog* CreateSheetWindow(QWidget* owner, const std::optional<DesignSnapshot>& last,
                           const NumberFormat& format);

}  // namespace zelvar
