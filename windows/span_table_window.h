#pragma once

// The span table (جدول دهانه ها): for an engineer laying out a whole floor, one full joist
// design per span, from a first to a last span by a step, with everything else (loads,
// materials, block, spacing, slab and the two bars) as the main window holds it.
//
// Controls, by name: "TextFrom", "TextTo", "TextStep" (the spans, m; 3, 7.5 and 0.25 at
// opening, in the user's number format), "CommandCompute", the table "TableSpans",
// "LabelBase" (the inputs the table was made with), "LabelStatus" (what is wrong with the
// three span boxes), "CommandCsv", "CommandPdf" and "CommandClose".
//
// Columns, in reading order (right to left on screen): the span, As, the arrangement
// ("2T10 + 6T8"), the checks that fail (their messages in the cell's hint), shear, bar C and
// bar E. A row whose run ends early names why in the checks column. Rows with a failing check
// are tinted red.

#include <QString>

#include "calc/joist_fields.h"
#include "calc/number_text.h"

class QDialog;
class QWidget;

namespace zelvar {

// A new, not yet shown, window centred on `owner`, with the table already computed for the
// default spans. `base` is the main window's field set at the moment of opening (its span
// box is replaced row by row; the field set itself is copied). The caller shows it modal
// (exec()) and deletes it when it closes.
QDialog* CreateSpanTableWindow(QWidget* owner, const JoistFields& base, const NumberFormat& format);

// The table of `window` (one made by CreateSpanTableWindow) as UTF-8 CSV: one header row,
// then one line per span, fields separated by commas and quoted when they hold a comma, a
// quote or a line break (quotes doubled). Numbers are written as the table shows them, with
// the user's decimal separator. False when the file cannot be written.
bool WriteSpanTableCsv(const QDialog* window, const QString& path);

// The table of `window` as a landscape A4 PDF, with its title, date and inputs. False when
// the file cannot be written.
bool WriteSpanTablePdf(const QDialog* window, const QString& path);

}  // namespace zelvar
