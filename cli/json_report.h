#pragma once

// The JSON forms of the runs, for scripts: one object with the outcome and every box.
//
//   {"status": "input-error", "message": "...", "field": "Text5", "fields": {"Text1": "620",
//    ..., "List1": 2, "List2": 1}}
//
// "status" is the outcome's StatusName, "message" its OutcomeMessage (empty when the run
// completed), "field" the box of an input error or the list of a missing diameter, "step" the
// step at which an arithmetic error ended the run; the last two only when they apply. Box
// texts are JSON strings exactly as the run left them; bytes that are not UTF-8 (possible
// only in texts typed on the command line) become U+FFFD. Every text ends with a newline.

#include <string>
#include <vector>

#include "calc/bar_suggestions.h"
#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/run_outcome.h"
#include "calc/selection_chart.h"
#include "calc/span_table.h"
#include "calc/tie_design.h"

namespace zelvar::cli {

// Every box of JoistFields by name, then "List1" and "List2" as their selected indices.
// With a `record`, also "checks": [{"id": "least-depth", "demand": 24.58, "limit": 25,
// "ratio": 0.98, "passed": true, "verdict": "passes"}, ...] in the order made ("passed" is
// false only for the verdict "fails": a lower limit that raised As passes, "raised"; a completed
// run's checks also with "name", "rule", "unit", "lines": [{"quantity": "hmin", "formula":
// "(Fy ÷ 6700 + 0.4) × (Le ÷ 20 × 100)", "figures": "(3000 ÷ 6700 + 0.4) × ...", "value":
// 24.585..., "unit": "cm"}, ...] and "comparison"), and "quantities": {"DL": 620, ...,
// "last_step": 22}, every quantity of the run (0 for a step not reached; Singles widened).
// Where bars are shown the checks end with "heel-placement", the bottom bars in one row across
// the heel (demand the mm the row needs, limit the heel's width inside the cover), as on the sheet.
// "doubled": whether the inputs are one joist's of a doubled rib (`doubled`), and
// "doubled_advice": the advice to double a single joist ("" when none), both after "fields".
std::string DesignJson(const JoistFields& fields, const RunOutcome& outcome,
                       const NumberFormat& format, const DesignRecord* record = nullptr,
                       bool doubled = false, const std::string& doubled_advice = {});

// Every box of TieFields by name; for a completed run also "bar" ("T12"), "diameter" (12)
// and "more_than_one_bar" (false): beyond one 32 mm bar top and bottom, true with both null.
std::string TieJson(const TieFields& fields, const TieBarResult& result,
                    const NumberFormat& format);

// {"span_from": 3, "span_to": 7.5, "span_step": 0.25, "bars": "chosen", "doubled": false,
// "doubled_words": "", "rows": [{"span": 3, "status": ..., "fields": {...}, "arrangement":
// "2T10 + 1T8", "provided": 3.5724, "weight_per_metre": 2.804334}, ...]}: a table of one joist
// of a doubled rib (`doubled`, the rows' loads halved) has "doubled" true and "doubled_words"
// «تيرچه دوبل», as its text and its printed pages say. Each row the object DesignJson gives for
// that span's run, with the span (m) first and the bars shown last (ShowBars: all three null for a
// run that ended before the count, and where no pair suits); checks and quantities only
// `with_checks`. With the best bars ("bars": "best") each row also has "suggestion"
// ("suits", "no-pair-suits", "cannot-design", "input-error") and "failing_with_every_pair"
// (the ids of the checks that fail with every pair whose run completed, on every row, a
// "suits" row included; empty when none does or no pair completed); its "fields" hold the
// pair chosen (where none suits, the bars given, or T6 / T6: the bars the As was computed
// with).
std::string SpanTableJson(const std::vector<SpanRow>& rows, double from_m, double to_m,
                          double step_m, const NumberFormat& format, bool with_checks,
                          SpanTableMode mode = SpanTableMode::kChosenBars, bool doubled = false);

// {"inputs": {"Text1": "620", ...}, "doubled": false, "span_from": 3, "span_to": 7.5, "span_step":
// 0.25, "blocks": [15, 20, 25, 30], "rows": [{"span": 5.8, "cells": [{"block": 20, "status": "ok",
// "arrangement": "2T14 + 1T14", "provided": 4.6158, "weight_per_metre": 3.623403,
// "suggestion": "suits", "failing_with_every_pair": [], "failing_checks": [], "reason": ""},
// ...]}, ...]}: the inputs but the span and the block, then each cell as SpanTableJson gives
// the row of its block and span with the best bars, but that "arrangement", "provided" and
// "weight_per_metre" are null where the cell shows no pair (CellSuits false: no pair suits,
// or a check of the section fails with every pair), "failing_checks" names the checks the
// pair's own run still fails (shear), and "reason" is the best-bars table's words for a cell
// that shows no pair; "ties" is the count of intermediate ties the span needs with the pair's
// As (0 where no pair is shown) and "doubled_advised" whether the design notes advise a doubled
// joist there. A block is the number its text reads as ("22.5"), or the text itself
// where it does not read. With `largest`, also "largest": [{"arrangement": "2T10 + 1T8",
// "block": 20, "span": 5.25, "next_span": 5.5, "next_needs_more_bars": true,
// "next_failing_checks": []}, ...]: "span" null where no span passes, the "next_" keys null
// where the walk found no failing step after it.
std::string SelectionChartJson(const JoistFields& base, const SelectionChart& chart, double from_m,
                               double to_m, double step_m, const std::vector<LargestSpan>* largest,
                               const NumberFormat& format);

// {"status": ..., "message": ..., "inputs": {"Text1": "620", ...}, "suggestion": "suits",
// "reason": "", "failing_with_every_pair": [], "suggestions": [{"List1": 4, "List2": 4,
// "main": 14, "extra": 14, "bars": 1, "reinforcing_needed": true, "arrangement":
// "2T14 + 1T14", "provided": 4.6158, "required": 4.5865..., "excess": 0.0292...,
// "weight": 3.6234...}, ...]}, lightest first. The figures of the bars, here and in the span
// table, are written as the project's JSON writes them (AsShownDouble): 2.7632, not
// 2.7632000000000003. "status" is "ok" when the inputs could be
// designed, even when no pair suits ("suggestion": "no-pair-suits", "reason" says why);
// otherwise the input or arithmetic error of the run, with its field or step.
// Each suggestion also has "within_rule": false for a pair the pair rule leaves out; "doubled"
// as for DesignJson.
std::string SuggestJson(const JoistFields& base, const BarSuggestions& found,
                        const NumberFormat& format, bool doubled = false);

}  // namespace zelvar::cli
