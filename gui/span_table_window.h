#pragma once

// The span table (جدول دهانه ها): for an engineer laying out a whole floor, one full joist
// design per span, from a first to a last span by a step, with everything else (loads,
// materials, block, spacing, slab and the two bars) as the main window holds it. It answers
// "which bars at this span": a switch shows, instead of the chosen bars, the lightest pair of
// the two lists that suits each span (as the bar suggestions rank them), or where none does,
// the checks that fail with every pair.
//
// Controls, by name: "TextFrom", "TextTo", "TextStep" (the spans, m; 3, 7.5 and 0.25 at
// opening, in the user's number format), "CommandCompute", "CheckBestBars" (the switch),
// the table "TableSpans", the chart "ChartSpans", "LabelBase" (the inputs the table was made
// with), "LabelStatus" (what is wrong with the three span boxes), "CommandCsv",
// "CommandPdf" and "CommandClose".
//
// A second tab, "جدول انتخاب تيرچه", holds the selection chart of the same spans: "TextBlocks"
// (the block heights of its columns, "15,20,25,30" at opening; ";" between them where the
// comma is the decimal separator) and the grid "TableChart", a row per span and a column per
// block height, each cell the lightest pair that suits with its weight per metre in its bar
// set's colour, or "—" in grey with the checks that fail with every pair. The tabs are
// "TabsSpanTable". A third tab, "بزرگترين دهانه", holds "TableLargest": for each practical
// pair of the lists with one reinforcing bar (a row, "2T10 + 1T8") at each block height of the
// chart (a column), the largest span on the step from the first span at which it passes every
// check, and in its hint why the next step fails. CommandCsv and CommandPdf save the tab shown,
// CommandXlsx both as the two sheets of a workbook.
//
// The rows, their words and figures, and their CSV are calc's (SpanTable, ViewSpanTable,
// Csv); the window lays them out. Rows that fail are tinted red; a cell's colour follows its
// state.

#include <QString>
#include <vector>

#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "calc/selection_chart.h"
#include "calc/span_table.h"
#include "gui/desktop/save_file.h"

class QDialog;
class QWidget;

namespace zelvar {

// A new, not yet shown, window centred on `owner`, with the table already computed for the
// default spans. `base` is the main window's field set at the moment of opening (its span
// box is replaced row by row; the field set itself is copied). The caller shows it modal
// (exec()) and deletes it when it closes.
QDialog* CreateSpanTableWindow(QWidget* owner, const JoistFields& base, const NumberFormat& format);

// The rows `window` shows now (one made by CreateSpanTableWindow), empty for another window.
std::vector<SpanRow> SpanTableRowsOf(const QDialog* window);

// The selection chart `window` shows now, and its CSV and landscape PDF, saved through
// SaveFile; an empty chart for another window.
SelectionChart SelectionChartOf(const QDialog* window);
desktop::SaveOutcome WriteSelectionChartCsv(const QDialog* window, const QString& path);
desktop::SaveOutcome WriteSelectionChartPdf(const QDialog* window, const QString& path);

// The span table and the selection chart of `window` as the two sheets of a workbook
// (.xlsx), "جدول دهانه ها" and "جدول انتخاب تيرچه", figures as numbers, saved through
// SaveFile; refused with the reason where the program has no workbook writer.
desktop::SaveOutcome WriteSpanTableWorkbook(const QDialog* window, const QString& path);

// The table of `window` as CSV (calc's Csv of its rows), saved through SaveFile.
desktop::SaveOutcome WriteSpanTableCsv(const QDialog* window, const QString& path);

// The table of `window` as a landscape A4 PDF, with its title, the inputs, the chart and
// the rows, saved through SaveFile.
desktop::SaveOutcome WriteSpanTablePdf(const QDialog* window, const QString& path);

}  // namespace zelvar
