/*
 * Prints span tables and selection charts as text or CSV. calc's views supply the titles and
 * cells; the text functions put a heading and the fixed inputs above them, align them with Columns
 * and finish with EndLines, which sums up how the runs behind the table ended. The CSV functions
 * hand the same views to calc's writers and add nothing, so figures in both forms come from one
 * source.
 */
#include "cli/table_report.h"

#include <algorithm>

#include "calc/captions.h"
#include "calc/design_view.h"
#include "calc/doubled_joist.h"
#include "cli/report.h"
#include "cli/text_layout.h"

namespace zelvar::cli {

std::string SpanTableCsv(const std::vector<SpanRow>& rows, const NumberFormat& format) {
  return Csv(ViewSpanTable(rows, format), format);
}

namespace {

// How a table of runs ended: "ok" when every run completed, or the count of those that ended
// early and the first of them.
std::string EndLines(const std::vector<const SpanRow*>& runs, const NumberFormat& format) {
  // Everything before `early` completed, so the count can start there. With 12 runs of which the
  // 3rd and 7th ended early, the line reads "2 of 12" and the outcome below it is that of the 3rd.
  const auto early = std::find_if(runs.begin(), runs.end(),
                                  [](const SpanRow* row) { return !row->outcome.completed(); });
  if (early == runs.end()) return OutcomeLines(RunOutcome{}, format);
  const auto count = std::count_if(early, runs.end(),
                                   [](const SpanRow* row) { return !row->outcome.completed(); });
  std::string out = std::to_string(count) + " of " + std::to_string(runs.size()) +
                    " spans ended early; the first, " + Quoted((*early)->fields.Text5) + " m";
  // The depth box is named only when it differs from that of the first run, so a table with a
  // single Text10 does not repeat it.
  if ((*early)->fields.Text10 != runs.front()->fields.Text10) {
    out += " at hb " + Quoted((*early)->fields.Text10);
  }
  return out + ":\n" + OutcomeLines((*early)->outcome, format);
}

}  // namespace

// The span box is left out of the inputs because it varies by row. The bar lists are shown only
// for chosen bars, as otherwise the bars are picked row by row.
std::string SpanTableText(const JoistFields& base, const std::vector<SpanRow>& rows,
                          const NumberFormat& format, SpanTableMode mode, bool doubled) {
  std::string out = Header(mode == SpanTableMode::kBestBars ? "table --best" : "table", format);
  if (doubled) out += std::string(DoubledJoistWords()) + "\n\n";
  out += InputsSection(base, mode == SpanTableMode::kChosenBars, {"Text5"}) + "\n";
  out += std::string(captions::kSpanTableHeading) +
         (mode == SpanTableMode::kBestBars ? " (span table, lightest bars that suit)\n"
                                           : " (span table)\n");
  const TableView table = ViewSpanTable(rows, format);
  std::vector<std::vector<std::string>> lines(1);
  for (const TableColumn& column : table.columns) lines[0].emplace_back(column.title);
  for (const TableRow& row : table.rows) {
    std::vector<std::string>& cells = lines.emplace_back();
    for (const TableCell& cell : row.cells) cells.push_back(cell.text);
  }
  out += Columns(lines) + "\n";
  // Pointers into the caller's rows, used only during this call; they let EndLines serve the
  // nested columns of a chart as well.
  std::vector<const SpanRow*> runs;
  for (const SpanRow& row : rows) runs.push_back(&row);
  if (runs.empty()) return out + OutcomeLines(RunOutcome{}, format);
  return out + EndLines(runs, format);
}

// Here both Text5 and Text10 vary, so neither is listed among the inputs, and the bar lists are
// left out too.
std::string SelectionChartText(const JoistFields& base, const SelectionChart& chart,
                               const std::vector<LargestSpan>* largest,
                               const NumberFormat& format) {
  std::string out = Header("table --grid", format);
  if (chart.doubled) out += std::string(DoubledJoistWords()) + "\n\n";
  out += InputsSection(base, false, {"Text5", "Text10"}) + "\n";
  const SelectionChartView view = ViewSelectionChart(chart, format);
  out += std::string(view.title) + " (selection chart, lightest bars that suit)\n";
  std::vector<std::vector<std::string>> lines(1);
  lines[0].emplace_back(view.span_title);
  for (const std::string& block : view.block_titles) lines[0].push_back(block);
  for (const ChartRowView& row : view.rows) {
    std::vector<std::string>& cells = lines.emplace_back();
    cells.push_back(row.span_text);
    for (const ChartCellView& cell : row.cells) {
      std::string text = cell.text + " " + cell.detail;
      if (!cell.marks.empty()) text += " " + cell.marks;
      cells.push_back(std::move(text));
    }
  }
  out += Columns(lines) + "\n";
  // A null pointer leaves the whole part out; a given list gets its heading and column titles even
  // if it is empty.
  if (largest != nullptr) {
    out += std::string(kLargestSpansTitle) + " (largest spans; the next step fails)\n";
    std::vector<std::vector<std::string>> spans(1);
    for (std::string_view title : kLargestSpansColumns) spans[0].emplace_back(title);
    for (const LargestSpanRowView& row : ViewLargestSpans(*largest, format)) {
      spans.push_back({row.arrangement, row.block, row.span_text, row.next_fails});
    }
    out += Columns(spans) + "\n";
  }
  std::vector<const SpanRow*> runs;
  // Runs are gathered column by column, which decides what "first" means in EndLines: an early end
  // at the last span of column 1 is named before one at the first span of column 2.
  for (const std::vector<SpanRow>& column : chart.columns) {
    for (const SpanRow& row : column) runs.push_back(&row);
  }
  if (runs.empty()) return out + OutcomeLines(RunOutcome{}, format);
  return out + EndLines(runs, format);
}

std::string SelectionChartCsvText(const SelectionChart& chart, const NumberFormat& format) {
  return SelectionChartCsv(ViewSelectionChart(chart, format), format);
}

}  // namespace zelvar::cli
