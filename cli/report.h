#pragma once

// The readable reports of the command line: every box with its window name, symbol, unit,
// text and Persian caption, one box a line, then how the run ended. UTF-8 text.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "calc/bar_suggestions.h"
#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/run_outcome.h"

namespace zelvar::cli {

// The inputs, the two lists and every output box of `fields` after a design run, then the
// status, and on an early end the outcome's message. The texts of the boxes stand between
// « and » exactly as the run left them. With a `record`, the checks the run made follow the
// boxes: a table of their demand, limit (4 significant digits, with units), ratio and
// verdict, then each check as a hand calculation, formulas and figures.
//   Text9   As     cm2     «4.54160233277327»  سطح مقطع آرماتورکششي
// `notes`, when given, are lines printed under the heading: the doubled joist's halved loads
// (DoubledJoistNote) or the advice to double it (DoubledAdviceText).
std::string DesignReport(const JoistFields& fields, const RunOutcome& outcome,
                         const NumberFormat& format, const DesignRecord* record = nullptr,
                         const std::vector<std::string>& notes = {});

// The same for the tie window: the area, the row of asterisks and the result line.
std::string TieReport(const TieFields& fields, const RunOutcome& outcome,
                      const NumberFormat& format);

// The inputs of `base` and the suggested bar pairs, lightest first, one a line, or why none
// suits; then how the run of the inputs ended: "ok" when they could be designed, the input
// or arithmetic error otherwise (with the message the main window shows).
// A pair outside the pair rule is marked so in its last column.
std::string SuggestReport(const JoistFields& base, const BarSuggestions& found,
                          const NumberFormat& format, const std::vector<std::string>& notes = {});

// The lines of the inputs (and, with `lists`, the two bar lists) of the main window, under
// their heading, leaving out the boxes named in `skip` ("Text5" in a span table).
std::string InputsSection(const JoistFields& fields, bool lists,
                          std::initializer_list<std::string_view> skip = {});

// A cell on one line: each line end (LF, CR, CR LF, U+2028, U+2029) and tab becomes one
// blank, so a note of several lines keeps its table's columns. "a\r\nb\tc" -> "a b c"
std::string OneLine(std::string_view cell);

// Plain columns: each as wide as its widest cell, two blanks between, no blanks at the ends
// of the lines, every cell on one line (OneLine). The first row is the header.
std::string Columns(const std::vector<std::vector<std::string>>& rows);

// The first line of a report: the window's heading, the command and the decimal separator.
std::string Header(std::string_view command, const NumberFormat& format);

// How the run ended: the status line, and the outcome's message on an early end.
std::string OutcomeLines(const RunOutcome& outcome, const NumberFormat& format);

}  // namespace zelvar::cli
