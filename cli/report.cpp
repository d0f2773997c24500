#include "cli/report.h"

#include <algorithm>
#include <span>

#include "calc/check_terms.h"
#include "cli/captions.h"
#include "cli/design_terms.h"
#include "cli/text_layout.h"

namespace zelvar::cli {
namespace {

// One line of the report.
struct Line {
  std::string_view name;
  std::string_view symbol;
  std::string_view unit;
  std::string value;
  std::string_view caption;
};

// Values wider than this are not padded: a long message would push every caption away. The
// area caption of Text24, 26 columns with its guillemets, is still padded.
constexpr std::size_t kWidestPaddedValue = 28;

const BoxCaption* FindCaption(std::span<const BoxCaption> captions, std::string_view name) {
  for (const BoxCaption& caption : captions) {
    if (caption.name == name) return &caption;
  }
  return nullptr;
}

Line BoxLine(std::span<const BoxCaption> captions, std::string_view name, std::string value) {
  Line line{name, {}, {}, std::move(value), {}};
  if (const BoxCaption* caption = FindCaption(captions, name)) {
    line.symbol = caption->symbol;
    line.unit = caption->unit;
    line.caption = caption->caption;
  }
  return line;
}

std::string ListValue(BarList list, Whole index) {
  if (!IsListIndex(list, index)) {
    return FormatWhole(index) + " (" + std::string(words::kNotSelected) + ")";
  }
  return FormatWhole(index) + " " + Quoted(BarListItems(list)[index]);
}

// No blanks at the end of a line: they would only be noise when the report is compared.
std::string TrimmedLine(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text + "\n";
}

std::string Title(std::string_view title, std::string_view english) {
  return std::string(title) + " (" + std::string(english) + ")\n";
}

std::string Section(std::string_view title, std::string_view english,
                    const std::vector<Line>& lines, std::size_t value_width) {
  std::string out = Title(title, english);
  for (const Line& line : lines) {
    std::string text = "  " + PadRight(line.name, 8) + PadRight(line.symbol, 7) +
                       PadRight(line.unit, 8) + PadRight(line.value, value_width);
    if (!line.caption.empty()) text += "  " + std::string(line.caption);
    out += TrimmedLine(std::move(text));
  }
  return out;
}

std::size_t ValueWidth(std::initializer_list<const std::vector<Line>*> sections) {
  std::size_t width = 0;
  for (const std::vector<Line>* lines : sections) {
    for (const Line& line : *lines) {
      const std::size_t used = DisplayWidth(line.value);
      if (used <= kWidestPaddedValue) width = std::max(width, used);
    }
  }
  return width;
}

std::vector<Line> InputLines(const JoistFields& fields, bool lists, std::string_view skip = {}) {
  std::vector<Line> inputs;
  for (const BoxEntry<JoistFields>& box : JoistInputBoxes()) {
    if (box.name == skip) continue;
    inputs.push_back(BoxLine(kJoistInputCaptions, box.name, Quoted(fields.*box.text)));
  }
  if (lists) {
    inputs.push_back(BoxLine(kBarListCaptions, "List1", ListValue(BarList::kList1, fields.List1)));
    inputs.push_back(BoxLine(kBarListCaptions, "List2", ListValue(BarList::kList2, fields.List2)));
  }
  return inputs;
}

std::string ChecksSection(const DesignRecord& record, const NumberFormat& format) {
  std::vector<std::vector<std::string>> rows = {
      {"check", "messages", "demand", "limit", "ratio", "result", ""}};
  for (const Check& check : record.checks) {
    rows.push_back({std::string(CheckName(check.id)), MessageIds(check),
                    ShortNumber(check.demand, format), ShortNumber(check.limit, format),
                    ShortNumber(check.ratio, format), check.passed ? "passed" : "FAILED",
                    std::string(CheckCaption(check.id))});
  }
  return Title(words::kChecks, "checks") + Columns(rows);
}

}  // namespace

std::string OutcomeLines(const RunOutcome& outcome, const NumberFormat& format) {
  std::string status =
      std::string(words::kStatus) + " (status): " + std::string(StatusName(outcome.status));
  if (!outcome.field.empty()) status += ", " + std::string(outcome.field);
  if (outcome.status == RunStatus::kArithmeticError) {
    status += ", step " + FormatWhole(static_cast<Whole>(outcome.step_number()));
  }
  std::string out = status + "\n";
  if (!outcome.completed()) {
    out += std::string(words::kMessage) + " (message): " + OutcomeMessage(outcome, format) + "\n";
  }
  return out;
}

std::string Header(std::string_view command, const NumberFormat& format) {
  return std::string(words::kJoistHeading) + "\nzelvar-cli " + std::string(command) +
         ", decimal separator " + Quoted(format.decimal_separator) + "\n\n";
}

std::string Columns(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const std::vector<std::string>& row : rows) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
  }
  std::string out;
  for (const std::vector<std::string>& row : rows) {
    std::string text = " ";
    for (std::size_t i = 0; i < row.size(); ++i) text += " " + PadRight(row[i], widths[i] + 1);
    out += TrimmedLine(std::move(text));
  }
  return out;
}

std::string InputsSection(const JoistFields& fields, bool lists, std::string_view skip) {
  const std::vector<Line> inputs = InputLines(fields, lists, skip);
  return Section(words::kInputs, "inputs", inputs, ValueWidth({&inputs}));
}

std::string DesignReport(const JoistFields& fields, const RunOutcome& outcome,
                         const NumberFormat& format, const DesignRecord* record) {
  const std::vector<Line> inputs = InputLines(fields, true);
  std::vector<Line> results;
  for (const BoxEntry<JoistFields>& box : JoistOutputBoxes()) {
    results.push_back(BoxLine(kJoistOutputCaptions, box.name, Quoted(fields.*box.text)));
  }
  const std::size_t width = ValueWidth({&inputs, &results});

  std::string out = Header("design", format);
  out += Section(words::kInputs, "inputs", inputs, width) + "\n";
  out += Section(words::kResults, "results", results, width) + "\n";
  if (record != nullptr) out += ChecksSection(*record, format) + "\n";
  out += OutcomeLines(outcome, format);
  return out;
}

std::string TieReport(const TieFields& fields, const RunOutcome& outcome,
                      const NumberFormat& format) {
  std::vector<Line> inputs;
  std::vector<Line> results;
  for (const BoxEntry<TieFields>& box : TieBoxes()) {
    std::vector<Line>& section = box.text == &TieFields::Text1 ? inputs : results;
    section.push_back(BoxLine(kTieCaptions, box.name, Quoted(fields.*box.text)));
  }
  const std::size_t width = ValueWidth({&inputs});

  std::string out = std::string(words::kTieHeading) + "\nzelvar-cli tie, decimal separator " +
                    Quoted(format.decimal_separator) + "\n\n";
  out += Section(words::kInputs, "inputs", inputs, width) + "\n";
  out += Section(words::kResults, "results", results, width) + "\n";
  out += OutcomeLines(outcome, format);
  return out;
}

std::string SuggestReport(const JoistFields& base, const std::vector<BarSuggestion>& suggestions,
                          const RunOutcome& outcome, const NumberFormat& format) {
  std::string out = Header("suggest", format);
  out += InputsSection(base, false) + "\n";
  if (outcome.completed()) {
    out += Title(words::kSuggestions, "bar pairs the design accepts, lightest first");
    if (suggestions.empty()) {
      out += "  " + std::string(words::kNoSuggestion) + " (none)\n";
    } else {
      std::vector<std::vector<std::string>> rows = {{"#", "List1", "List2", "arrangement",
                                                     "provided (cm2)", "As (cm2)", "excess (cm2)",
                                                     "weight (kg/m)"}};
      for (std::size_t i = 0; i < suggestions.size(); ++i) {
        const BarSuggestion& s = suggestions[i];
        rows.push_back({FormatWhole(static_cast<Whole>(i + 1)), FormatWhole(s.list1),
                        FormatWhole(s.list2), Arrangement(s.d1, FormatDouble(s.bars, format), s.d2),
                        ShortNumber(s.provided, format), ShortNumber(s.required, format),
                        ShortNumber(s.excess, format), ShortNumber(s.weight, format)});
      }
      out += Columns(rows);
    }
    out += "\n";
  }
  out += OutcomeLines(outcome, format);
  return out;
}

}  // namespace zelvar::cli
