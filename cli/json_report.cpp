/*
 * Writes the results of designs, tie sizings, span tables, selection charts and bar suggestions as
 * JSON text. Each public report builds one ordered object, whose keys come out in the order they
 * are first set, and hands it to Dump for the text. OutcomeJson gives the status keys that runs,
 * rows and cells share, and DesignObject builds on it both for a single design and for each row of
 * a span table. The functions only read the results they are given and keep nothing between calls,
 * so the order of the assignments is the order a script's reader sees.
 */
#include "cli/json_report.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "calc/bar_advice.h"
#include "calc/bar_lengths.h"
#include "calc/check_terms.h"
#include "calc/design_view.h"
#include "calc/doubled_joist.h"
#include "calc/joist_inputs.h"
#include "calc/joist_outputs.h"
#include "calc/number_text.h"

namespace zelvar::cli {
namespace {

using Json = nlohmann::ordered_json;

// Span rows and chart cells merge this object into their own with update(), which overwrites keys
// already there, so a key added here must not be one that a row or cell sets first.
Json OutcomeJson(const RunOutcome& outcome, const NumberFormat& format) {
  Json object;
  object["status"] = StatusName(outcome.status);
  object["message"] = OutcomeMessage(outcome, format);
  if (outcome.status == RunStatus::kInputError || outcome.status == RunStatus::kMissingDiameter) {
    object["field"] = outcome.field;
  }
  if (outcome.status == RunStatus::kArithmeticError) object["step"] = outcome.step_number();
  return object;
}

// Serves joist and tie boxes alike: each entry pairs a name with a pointer to the member holding
// the text, so the table passed in decides which boxes appear and in what order.
template <typename Fields>
Json BoxesJson(const Fields& fields, std::span<const BoxEntry<Fields>> boxes) {
  // Starting from an explicit object makes an empty table come out as {} and not as null.
  Json object = Json::object();
  for (const BoxEntry<Fields>& box : boxes) object[std::string(box.name)] = fields.*box.text;
  return object;
}

// The checks the run made, then the bottom bars across the heel where bars are shown, as the
// sheet lists them; for a completed run each also as its hand calculation, the figures in full.
Json ChecksJson(const DesignRecord& record, const DesignView& view) {
  // A copy, so that the heel check can be added at the end without changing the caller's record.
  std::vector<Check> made(record.checks.begin(), record.checks.end());
  if (view.bars.heel.shown) made.push_back(HeelCheck(view.bars.heel));
  Json checks = Json::array();
  for (std::size_t i = 0; i < made.size(); ++i) {
    const Check& check = made[i];
    Json entry;
    entry["id"] = CheckKey(check.id);
    entry["demand"] = check.demand;
    entry["limit"] = check.limit;
    entry["ratio"] = check.ratio;
    // A lower limit that raised As is met by the raised As: it passes, its verdict "raised".
    entry["passed"] = VerdictOf(check) != Verdict::kFails;
    entry["verdict"] = VerdictKey(VerdictOf(check));
    // The view's rows are matched to the checks by position, so both must keep the same order. A
    // check beyond the last row keeps just the plain keys above.
    if (i < view.checks.size()) {
      const CheckRow& row = view.checks[i];
      entry["name"] = row.name;
      entry["rule"] = row.rule;
      entry["unit"] = row.demand.unit;
      // The two figures under the table's columns, null where the check has none.
      Json columns = Json::object();
      const auto cell = [](const std::optional<Figure>& figure) {
        return figure.has_value() ? Json(figure->value) : Json(nullptr);
      };
      columns["required"] = cell(row.required);
      columns["provided"] = cell(row.provided);
      // Nested under "columns", this limit is the row's bound and may be null; the entry's own
      // "limit" above is the check's figure.
      columns["limit"] = cell(row.bound);
      entry["columns"] = std::move(columns);
      Json lines = Json::array();
      for (const FormulaLine& line : row.lines) {
        // Every inner pair starts with a string, so the library reads the braces as one object and
        // not as an array of arrays.
        lines.push_back({{"quantity", line.quantity},
                         {"formula", line.formula},
                         {"figures", line.figures},
                         {"value", line.result.value},
                         {"unit", line.result.unit}});
      }
      entry["lines"] = std::move(lines);
      entry["comparison"] = row.comparison;
    }
    checks.push_back(std::move(entry));
  }
  return checks;
}

// Named as the design notes name them, each the number whose shortest text is what a box
// shows of it: a Single as FormatSingle writes it (5.8 typed, held as 5.80000019073486, is
// 5.8), a Double to 15 digits (5.1000000000000005 is 5.1), a whole figure whole.
Json QuantitiesJson(const DesignRecord& r) {
  Json object;
  for (const DesignQuantity& quantity : DesignQuantities()) {
    const double value = quantity.value(r);
    const double shown =
        quantity.single ? AsShownSingle(static_cast<float>(value)) : AsShownDouble(value);
    // Below 2^53 a Double holds every whole number exactly and the cast to long long is in range:
    // 620.0 is written 620, while 24.5 stays as it is. An infinity fails the bound and a NaN the
    // equality, so neither reaches the cast.
    if (std::trunc(shown) == shown && std::fabs(shown) < 9007199254740992.0) {
      object[std::string(quantity.name)] = static_cast<long long>(shown);
    } else {
      object[std::string(quantity.name)] = shown;
    }
  }
  object["last_step"] = StepNumber(r.last_step);
  return object;
}

// A null `record` leaves out both "checks" and "quantities"; the outcome and the boxes are written
// for any run, one that ended early included.
Json DesignObject(const JoistFields& fields, const RunOutcome& outcome, const NumberFormat& format,
                  const DesignRecord* record) {
  Json object = OutcomeJson(outcome, format);
  Json boxes = BoxesJson(fields, JoistBoxes());
  boxes["List1"] = fields.List1;
  boxes["List2"] = fields.List2;
  object["fields"] = std::move(boxes);
  if (record != nullptr) {
    object["checks"] = ChecksJson(*record, ViewDesign(fields, outcome, *record, format));
    object["quantities"] = QuantitiesJson(*record);
  }
  return object;
}

// Never throws: text that is not UTF-8 is replaced, not rejected.
std::string Dump(const Json& object) {
  return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string DesignJson(const JoistFields& fields, const RunOutcome& outcome,
                       const NumberFormat& format, const DesignRecord* record, bool doubled,
                       const std::string& doubled_advice) {
  Json object = DesignObject(fields, outcome, format, record);
  Json ordered;
  // A new key in an ordered object goes to the end, so the object is copied key by key to place
  // the two doubled keys right after "fields": status, message, fields, doubled, doubled_advice,
  // checks, quantities. DesignObject leaves them out because a span table states "doubled" once
  // for all its rows.
  for (auto& [key, value] : object.items()) {
    ordered[key] = value;
    if (key == "fields") {
      ordered["doubled"] = doubled;
      ordered["doubled_advice"] = doubled_advice;
    }
  }
  return Dump(ordered);
}

std::string TieJson(const TieFields& fields, const TieBarResult& result,
                    const NumberFormat& format) {
  Json object = OutcomeJson(result.outcome, format);
  object["fields"] = BoxesJson(fields, TieBoxes());
  // A sizing that did not complete has none of these keys, so a null "bar" means that the run
  // completed and found no bar.
  if (result.completed()) {
    object["bar"] = result.has_bar() ? Json(result.bar) : Json(nullptr);
    object["diameter"] = result.has_bar() ? Json(static_cast<int>(result.diameter)) : Json(nullptr);
    object["more_than_one_bar"] = result.more_than_one_bar;
  }
  return Dump(object);
}

// A pair suits its bars, yet a check of the section fails with every pair: no bar change
// makes the joist pass, so it is not told as "suits".
std::string_view SuggestionKey(SuggestionStatus status,
                               const std::vector<CheckId>& failing_with_every_pair) {
  switch (status) {
    case SuggestionStatus::kSuits:
      return NoBarChangeMends(failing_with_every_pair) ? "section-fails" : "suits";
    case SuggestionStatus::kNoPairSuits:
      return "no-pair-suits";
    case SuggestionStatus::kInputError:
      return "input-error";
    case SuggestionStatus::kCannotDesign:
      return "cannot-design";
  }
  // Reached only by a value outside the four cases above, and gives an empty key.
  return {};
}

std::string SpanTableJson(const std::vector<SpanRow>& rows, double from_m, double to_m,
                          double step_m, const NumberFormat& format, bool with_checks,
                          SpanTableMode mode, bool doubled) {
  Json object;
  object["span_from"] = from_m;
  object["span_to"] = to_m;
  object["span_step"] = step_m;
  object["bars"] = mode == SpanTableMode::kBestBars ? "best" : "chosen";
  object["doubled"] = doubled;
  object["doubled_words"] = doubled ? std::string(DoubledJoistWords()) : std::string();
  Json list = Json::array();
  for (const SpanRow& row : rows) {
    Json entry;
    entry["span"] = row.span;
    // Merged after "span" is set, so the span stays the first key of the row.
    entry.update(
        DesignObject(row.fields, row.outcome, format, with_checks ? &row.record : nullptr));
    // Bars the user chose are shown whatever the suggestion says; the best bars need a pair that
    // suits. A row told as "section-fails" still has the status kSuits and so counts as suiting
    // here, unlike a chart cell, which asks CellSuits.
    const bool pair_suits =
        mode == SpanTableMode::kChosenBars || row.suggestion == SuggestionStatus::kSuits;
    const ShownBars shown = ShowBars(row.record, pair_suits);
    entry["arrangement"] = shown.shown ? Json(shown.arrangement) : Json(nullptr);
    entry["provided"] = shown.shown ? Json(AsShownDouble(shown.provided)) : Json(nullptr);
    entry["weight_per_metre"] = shown.shown ? Json(AsShownDouble(shown.weight)) : Json(nullptr);
    if (mode == SpanTableMode::kBestBars) {
      entry["suggestion"] = SuggestionKey(row.suggestion, row.failing_with_every_pair);
      Json failing = Json::array();
      for (CheckId id : row.failing_with_every_pair) failing.push_back(CheckKey(id));
      entry["failing_with_every_pair"] = std::move(failing);
    }
    list.push_back(std::move(entry));
  }
  object["rows"] = std::move(list);
  return Dump(object);
}

namespace {

// A block height as the number its text reads as, or the text where it does not read.
Json BlockJson(const std::string& block, const NumberFormat& format) {
  // "20" gives the number 20, "22.5" gives 22.5, and a text that does not parse comes back
  // unchanged as a JSON string, so readers must accept both types.
  const ParsedSingle parsed = ParseSingle(block, format);
  if (!parsed.ok()) return Json(block);
  const double height = AsShownSingle(parsed.value);
  // A whole number of centimetres is written whole: 20, not 20.0.
  if (height == std::floor(height) && std::fabs(height) < 1e9) {
    // The bound of 1E+09 keeps this cast in range; a larger height is written as a Double.
    return Json(static_cast<long long>(height));
  }
  return Json(height);
}

// An empty list gives [], never null, so a script can loop over it without a test.
Json CheckKeys(const std::vector<CheckId>& ids) {
  Json keys = Json::array();
  for (CheckId id : ids) keys.push_back(CheckKey(id));
  return keys;
}

}  // namespace

std::string SelectionChartJson(const JoistFields& base, const SelectionChart& chart, double from_m,
                               double to_m, double step_m, const std::vector<LargestSpan>* largest,
                               const NumberFormat& format) {
  Json object;
  Json inputs = BoxesJson(base, JoistInputBoxes());
  // The span and the block height vary over the chart, so the base's own texts for them would
  // describe no particular cell.
  inputs.erase("Text5");
  inputs.erase("Text10");
  object["inputs"] = std::move(inputs);
  object["doubled"] = chart.doubled;
  object["span_from"] = from_m;
  object["span_to"] = to_m;
  object["span_step"] = step_m;
  Json blocks = Json::array();
  for (const std::string& block : chart.blocks) blocks.push_back(BlockJson(block, format));
  // Copied and not moved, because each cell below takes its "block" from this same array.
  object["blocks"] = blocks;
  const SelectionChartView view = ViewSelectionChart(chart, format);
  Json rows = Json::array();
  // The chart is stored by block and then by span, while the JSON is written by span and then by
  // block, so the indices swap here. The view is already laid out by row.
  for (std::size_t s = 0; s < chart.span_count(); ++s) {
    Json row;
    // The first column speaks for the whole row, which relies on all columns running over the same
    // spans in the same order.
    row["span"] = chart.columns.front()[s].span;
    Json cells = Json::array();
    for (std::size_t b = 0; b < chart.columns.size(); ++b) {
      const SpanRow& run = chart.columns[b][s];
      const ChartCellView& shown_cell = view.rows[s].cells[b];
      Json cell;
      cell["block"] = blocks[b];
      cell.update(OutcomeJson(run.outcome, format));
      const ShownBars shown = ShowBars(run.record, CellSuits(run));
      // Both conditions are needed for a pair to appear; the same flag then decides the three
      // figures and the reason, so a cell has either bars or the hint, not both.
      const bool bars = shown.shown && CellSuits(run);
      cell["arrangement"] = bars ? Json(shown.arrangement) : Json(nullptr);
      cell["provided"] = bars ? Json(AsShownDouble(shown.provided)) : Json(nullptr);
      cell["weight_per_metre"] = bars ? Json(AsShownDouble(shown.weight)) : Json(nullptr);
      cell["suggestion"] = SuggestionKey(run.suggestion, run.failing_with_every_pair);
      cell["failing_with_every_pair"] = CheckKeys(run.failing_with_every_pair);
      // A run that ended early also gives an empty list, so [] means no failed check only where
      // the cell's status is that of a completed run.
      cell["failing_checks"] =
          run.outcome.completed() ? CheckKeys(FailedChecks(run.record)) : Json::array();
      cell["reason"] = bars ? std::string() : shown_cell.hint;
      cell["ties"] = shown_cell.ties;
      cell["doubled_advised"] = shown_cell.doubled_advised;
      cells.push_back(std::move(cell));
    }
    row["cells"] = std::move(cells);
    rows.push_back(std::move(row));
  }
  object["rows"] = std::move(rows);
  // A null pointer leaves the key out altogether, while an empty list of results is written as [].
  if (largest != nullptr) {
    Json list = Json::array();
    for (const LargestSpan& found : *largest) {
      Json entry;
      entry["arrangement"] = found.joist.arrangement();
      entry["block"] = BlockJson(found.joist.block, format);
      entry["span"] = found.span ? Json(*found.span) : Json(nullptr);
      entry["next_span"] = found.next ? Json(found.next->span) : Json(nullptr);
      entry["next_needs_more_bars"] = found.next ? Json(found.next_needs_more_bars) : Json(nullptr);
      // Takes one of three forms: null when there is no next step, a list such as ["shear"] when
      // the next run completed, or a status text such as "input-error" when it ended early.
      entry["next_failing_checks"] =
          found.next
              ? (found.next->outcome.completed() ? CheckKeys(FailedChecks(found.next->record))
                                                 : Json(StatusName(found.next->outcome.status)))
              : Json(nullptr);
      list.push_back(std::move(entry));
    }
    object["largest"] = std::move(list);
  }
  return Dump(object);
}

std::string SuggestJson(const JoistFields& base, const BarSuggestions& found,
                        const NumberFormat& format, bool doubled) {
  // Finding no suitable pair is still an answer about inputs that could be designed, so it counts
  // as designed. A default outcome then stands in for found.outcome, and "suggestion" and "reason"
  // carry the rest.
  const bool designed =
      found.status == SuggestionStatus::kSuits || found.status == SuggestionStatus::kNoPairSuits;
  Json object = OutcomeJson(designed ? RunOutcome{} : found.outcome, format);
  object["inputs"] = BoxesJson(base, JoistInputBoxes());
  object["doubled"] = doubled;
  object["suggestion"] = SuggestionKey(found.status, found.failing_with_every_pair);
  object["reason"] = SuggestionsReason(found, format);
  Json failing = Json::array();
  for (CheckId id : found.failing_with_every_pair) failing.push_back(CheckKey(id));
  object["failing_with_every_pair"] = std::move(failing);
  Json list = Json::array();
  // The pairs keep the order in which they were found; nothing is sorted or dropped here, and
  // "within_rule" marks those the pair rule leaves out.
  for (const BarSuggestion& s : found.pairs) {
    Json entry;
    // List1 and List2 are positions in the lists, as a design's "fields" give them, while "main"
    // and "extra" are diameters in mm: index 4 goes with 14.
    entry["List1"] = s.list1;
    entry["List2"] = s.list2;
    entry["main"] = s.d1;
    entry["extra"] = s.d2;
    entry["bars"] = static_cast<int>(s.bars);
    entry["reinforcing_needed"] = s.reinforcing_needed();
    entry["arrangement"] = s.shown.arrangement;
    // As the project's JSON gives the same bars: 2.7632, not 2.7632000000000003.
    entry["provided"] = AsShownDouble(s.provided);
    entry["required"] = AsShownDouble(s.required);
    entry["excess"] = AsShownDouble(s.excess);
    entry["weight"] = AsShownDouble(s.weight);
    entry["within_rule"] = s.within_rule;
    list.push_back(std::move(entry));
  }
  object["suggestions"] = std::move(list);
  return Dump(object);
}

}  // namespace zelvar::cli
