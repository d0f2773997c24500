#include "cli/table_report.h"

#include <algorithm>

#include "cli/captions.h"
#include "cli/design_terms.h"
#include "cli/report.h"
#include "cli/text_layout.h"

namespace zelvar::cli {
namespace {

std::string FailingMessages(const DesignRecord& record) {
  std::string ids;
  for (const Check& check : record.checks) {
    const std::string check_ids = MessageIds(check);
    if (check_ids.empty()) continue;
    if (!ids.empty()) ids += " ";
    ids += check_ids;
  }
  return ids;
}

std::string Shear(const DesignRecord& record) {
  const Check* shear = record.find(CheckId::kShear);
  if (shear == nullptr) return {};
  return shear->passed ? "pass" : "fail";
}

// " T 12 " -> "T12": the blanks only centre the text on the sketch.
std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

std::string Ending(const RunOutcome& outcome) {
  std::string ending(StatusName(outcome.status));
  if (!outcome.field.empty()) ending += " " + std::string(outcome.field);
  if (outcome.status == RunStatus::kArithmeticError) {
    ending += " step " + FormatWhole(static_cast<Whole>(outcome.step_number()));
  }
  return ending;
}

std::string CsvCell(const std::string& cell) {
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ",";
    line += CsvCell(cells[i]);
  }
  return line + "\n";
}

}  // namespace

std::vector<std::string> SpanTableHeader() {
  return {"span (m)", "As (cm2)", "arrangement", "failing checks",
          "shear",    "bar C",    "bar E",       "status"};
}

std::vector<std::string> SpanRowCells(const SpanRow& row) {
  return {row.fields.Text5,
          row.fields.Text9,
          Arrangement(row.fields, row.record),
          FailingMessages(row.record),
          Shear(row.record),
          WithoutBlanks(row.fields.Text14),
          row.fields.Text21,
          Ending(row.outcome)};
}

std::string SpanTableCsv(const std::vector<SpanRow>& rows) {
  std::string csv = CsvLine(SpanTableHeader());
  for (const SpanRow& row : rows) csv += CsvLine(SpanRowCells(row));
  return csv;
}

std::string SpanTableText(const JoistFields& base, const std::vector<SpanRow>& rows,
                          const NumberFormat& format) {
  std::string out = Header("table", format);
  out += InputsSection(base, true, "Text5") + "\n";
  out += std::string(words::kSpanTable) + " (span table)\n";
  std::vector<std::vector<std::string>> lines = {SpanTableHeader()};
  for (const SpanRow& row : rows) lines.push_back(SpanRowCells(row));
  out += Columns(lines) + "\n";
  const auto early = std::find_if(rows.begin(), rows.end(),
                                  [](const SpanRow& row) { return !row.outcome.completed(); });
  if (early == rows.end()) return out + OutcomeLines(RunOutcome{}, format);
  const auto count =
      std::count_if(early, rows.end(), [](const SpanRow& row) { return !row.outcome.completed(); });
  out += FormatWhole(static_cast<Whole>(count)) + " of " +
         FormatWhole(static_cast<Whole>(rows.size())) + " spans ended early; the first, " +
         Quoted(early->fields.Text5) + " m:\n";
  return out + OutcomeLines(early->outcome, format);
}

}  // namespace zelvar::cli
