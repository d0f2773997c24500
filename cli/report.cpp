#include "cli/report.h"

#include <algorithm>
#include <span>
#include <vector>

#include "cli/captions.h"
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

// Values wider than this are not padded: a long message would push every caption away.
constexpr std::size_t kWidestPaddedValue = 24;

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

void AppendSection(std::string& out, std::string_view title, std::string_view english,
                   const std::vector<Line>& lines, std::size_t value_width) {
  out += std::string(title) + " (" + std::string(english) + ")\n";
  for (const Line& line : lines) {
    std::string text = "  " + PadRight(line.name, 8) + PadRight(line.symbol, 7) +
                       PadRight(line.unit, 8) + PadRight(line.value, value_width);
    if (!line.caption.empty()) text += "  " + std::string(line.caption);
    // No blanks at the end of a line: they would only be noise when the report is compared.
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text + "\n";
  }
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

void AppendOutcome(std::string& out, const RunOutcome& outcome, const NumberFormat& format) {
  std::string status =
      std::string(words::kStatus) + " (status): " + std::string(StatusName(outcome.status));
  if (!outcome.field.empty()) status += ", " + std::string(outcome.field);
  if (outcome.status == RunStatus::kArithmeticError) {
    status += ", step " + FormatWhole(static_cast<Whole>(outcome.step));
  }
  out += status + "\n";
  if (!outcome.completed()) {
    out += std::string(words::kMessage) + " (message): " + OutcomeMessage(outcome, format) + "\n";
  }
}

std::string Header(std::string_view heading, std::string_view command, const NumberFormat& format) {
  return std::string(heading) + "\nzelvar-cli " + std::string(command) + ", decimal separator " +
         Quoted(format.decimal_separator) + "\n\n";
}

}  // namespace

std::string DesignReport(const JoistFields& fields, const RunOutcome& outcome,
                         const NumberFormat& format) {
  std::vector<Line> inputs;
  for (const BoxEntry<JoistFields>& box : JoistInputBoxes()) {
    inputs.push_back(BoxLine(kJoistInputCaptions, box.name, Quoted(fields.*box.text)));
  }
  inputs.push_back(BoxLine(kBarListCaptions, "List1", ListValue(BarList::kList1, fields.List1)));
  inputs.push_back(BoxLine(kBarListCaptions, "List2", ListValue(BarList::kList2, fields.List2)));
  std::vector<Line> results;
  for (const BoxEntry<JoistFields>& box : JoistOutputBoxes()) {
    results.push_back(BoxLine(kJoistOutputCaptions, box.name, Quoted(fields.*box.text)));
  }
  const std::size_t width = ValueWidth({&inputs, &results});

  std::string out = Header(words::kJoistHeading, "design", format);
  AppendSection(out, words::kInputs, "inputs", inputs, width);
  out += "\n";
  AppendSection(out, words::kResults, "results", results, width);
  out += "\n";
  AppendOutcome(out, outcome, format);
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

  std::string out = Header(words::kTieHeading, "tie", format);
  AppendSection(out, words::kInputs, "inputs", inputs, width);
  out += "\n";
  AppendSection(out, words::kResults, "results", results, width);
  out += "\n";
  AppendOutcome(out, outcome, format);
  return out;
}

}  // namespace zelvar::cli
