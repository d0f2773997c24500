#include "cli/table_report.h"

#include <algorithm>

#include "calc/captions.h"
#include "calc/design_view.h"
#include "cli/report.h"
#include "cli/text_layout.h"

namespace zelvar::cli {

std::string SpanTableCsv(const std::vector<SpanRow>& rows, const NumberFormat& format) {
  return Csv(ViewSpanTable(rows, format), format);
}

std::string SpanTableText(const JoistFields& base, const std::vector<SpanRow>& rows,
                          const NumberFormat& format, SpanTableMode mode) {
  std::string out = Header(mode == SpanTableMode::kBestBars ? "table --best" : "table", format);
  out += InputsSection(base, mode == SpanTableMode::kChosenBars, "Text5") + "\n";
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
  const auto early = std::find_if(rows.begin(), rows.end(),
                                  [](const SpanRow& row) { return !row.outcome.completed(); });
  if (early == rows.end()) return out + OutcomeLines(RunOutcome{}, format);
  const auto count =
      std::count_if(early, rows.end(), [](const SpanRow& row) { return !row.outcome.completed(); });
  out += std::to_string(count) + " of " + std::to_string(rows.size()) +
         " spans ended early; the first, " + Quoted(early->fields.Text5) + " m:\n";
  return out + OutcomeLines(early->outcome, format);
}

}  // namespace zelvar::cli
