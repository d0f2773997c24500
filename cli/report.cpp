/*
 * Lays out the command line's reports for a design run, a tie and a bar search, returning each as
 * one UTF-8 string. Boxes become Line values, which Section pads into aligned rows once ValueWidth
 * has measured them; tables of cells go through Columns instead, which measures its own widths.
 * DesignReport, TieReport and SuggestReport join such blocks under a heading and close with
 * OutcomeLines, so the status comes last. No state is kept between calls: what is printed depends
 * on the arguments and on calc's captions and views.
 */
#include "cli/report.h"

#include <algorithm>
#include <span>

#include "calc/bar_advice.h"
#include "calc/captions.h"
#include "calc/check_terms.h"
#include "calc/design_view.h"
#include "calc/joist_inputs.h"
#include "calc/joist_outputs.h"
#include "cli/text_layout.h"

namespace zelvar::cli {
namespace {

// The report's own words; the captions, check names and figures come from calc/.
constexpr std::string_view kResults = "نتايج";
constexpr std::string_view kStatus = "وضعيت";
constexpr std::string_view kMessage = "پيام";
constexpr std::string_view kNotSelected = "انتخاب نشده";

// One line of the report.
struct Line {
  // The name, symbol and unit are views, so they must point at text that outlives the line, such
  // as calc's box and caption tables. The value and caption are owned, because they may be put
  // together for this one report.
  std::string_view name;
  std::string_view symbol;
  std::string_view unit;
  std::string value;
  std::string caption;
};

// Values wider than this are not padded: a long message would push every caption away. The
// area caption of Text24, 26 columns with its guillemets, is still padded.
constexpr std::size_t kWidestPaddedValue = 28;

// Looks the box up by its window name. A box without a caption still gets its line, with symbol,
// unit and caption left empty, so no output drops out of the report.
Line OutputLine(std::span<const OutputCaption> captions, std::string_view name, std::string value) {
  Line line{name, {}, {}, std::move(value), {}};
  for (const OutputCaption& caption : captions) {
    if (caption.field != name) continue;
    line.symbol = caption.symbol;
    line.unit = caption.unit;
    line.caption = std::string(caption.caption);
  }
  return line;
}

// A valid index gives the number and the quoted list item; one that IsListIndex refuses gives the
// number and the words for "not selected" in parentheses. The check has to come first, because the
// item is read by plain indexing.
std::string ListValue(BarList list, Whole index) {
  if (!IsListIndex(list, index)) {
    return FormatWhole(index) + " (" + std::string(kNotSelected) + ")";
  }
  return FormatWhole(index) + " " + Quoted(BarListItems(list)[index]);
}

// No blanks at the end of a line: they would only be noise when the report is compared.
std::string TrimmedLine(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // The line end goes on after the trimming, so callers pass text without one.
  return text + "\n";
}

std::string Title(std::string_view title, std::string_view english) {
  return std::string(title) + " (" + std::string(english) + ")\n";
}

// Each row is an indent of 2, then name 8, symbol 7, unit 8, the value column and 2 blanks. With a
// value width of 20 the captions start after 2 + 8 + 7 + 8 + 20 + 2 = 47 columns, as long as no
// part is wider than its column.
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

// Takes several sections so that their captions can line up with each other. Values 20, 26 and 40
// columns wide give 26: the 40 is over the limit and shifts just its own caption. With no lines,
// or with none within the limit, the width is 0.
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

// Lines come in the order of JoistInputBoxes, without the boxes named in `skip`; the two bar
// lists, when asked for, follow at the end and are not subject to `skip`.
std::vector<Line> InputLines(const JoistFields& fields, bool lists,
                             std::initializer_list<std::string_view> skip = {}) {
  std::vector<Line> inputs;
  for (const BoxEntry<JoistFields>& box : JoistInputBoxes()) {
    if (std::find(skip.begin(), skip.end(), box.name) != skip.end()) continue;
    Line line{box.name, {}, {}, Quoted(fields.*box.text), {}};
    if (const InputCaption* caption = FindInputCaption(box.name)) {
      line.symbol = caption->symbol;
      line.unit = caption->unit;
      line.caption = CaptionWords(*caption);
    }
    inputs.push_back(std::move(line));
  }
  if (lists) {
    for (const InputCaption* caption : {&captions::kList1, &captions::kList2}) {
      // Comparing addresses works because the loop runs over pointers to the caption objects
      // themselves, not over copies.
      const bool main = caption == &captions::kList1;
      const Whole index = main ? fields.List1 : fields.List2;
      inputs.push_back({caption->field, caption->symbol, caption->unit,
                        ListValue(main ? BarList::kList1 : BarList::kList2, index),
                        CaptionWords(*caption)});
    }
  }
  return inputs;
}

// The checks of the run as a table, then each as a hand calculation: the rule, the formulas,
// the figures put in, the comparison and the verdict.
std::string ChecksSection(const DesignView& view) {
  // The table's columns, the failed checks' message ids after the check's key.
  std::vector<std::string> titles(std::begin(kCheckColumnKeys), std::end(kCheckColumnKeys));
  // The titles must keep the order of the cells pushed for each check below: key, message ids,
  // required, provided, bound, ratio, verdict, name. A column added to one has to be added to the
  // other at the same place.
  titles.insert(titles.begin() + 1, "messages");
  titles.emplace_back();  // the check's Persian name
  std::vector<std::vector<std::string>> rows = {titles};
  std::string calculation;
  for (const CheckRow& check : view.checks) {
    std::string ids;
    for (const CheckMessage& message : check.messages) {
      if (!ids.empty()) ids += ' ';
      ids += message.id;
    }
    rows.push_back({std::string(check.key), ids, CellText(check.required), CellText(check.provided),
                    CellText(check.bound), check.ratio_text, std::string(VerdictKey(check.verdict)),
                    std::string(check.name)});
    // The hand calculations are collected in the same pass as the rows but printed after the
    // table, since Columns needs every row before it can set a width.
    calculation +=
        "  " + std::string(check.name) + " (" + std::string(check.key) + "): " + check.rule + "\n";
    for (const FormulaLine& line : check.lines) {
      calculation += "    " + line.Symbols() + "\n";
      calculation += "    " + line.Substituted() + "\n";
    }
    calculation += "    " + check.comparison + " -> " + std::string(VerdictText(check.verdict)) +
                   " (" + std::string(VerdictKey(check.verdict)) + ")\n";
  }
  return Title(captions::kChecksHeading, "checks") + Columns(rows) + "\n" + calculation;
}

// The bars chosen, as the sketches name them, and the steel they give.
std::string BarsSection(const BarsView& bars) {
  std::vector<std::vector<std::string>> rows;
  for (const BarRow& bar : bars.bars) {
    rows.push_back({std::string(bar.mark), bar.text, std::string(bar.caption)});
  }
  std::string text = Title(captions::kBarsHeading, "bars") + Columns(rows);
  // The formula for the steel provided is added only when the view marks the bars as shown;
  // otherwise the section ends with its table.
  if (!bars.shown.shown) return text;
  return text + "    " + bars.provided_line.Symbols() + "\n    " +
         bars.provided_line.Substituted() + "\n";
}

}  // namespace

// The status line grows by what is known: the name, then the field if there is one, then the step
// number for an arithmetic error. The message line follows only when the run did not complete, so
// a completed run takes a single line.
std::string OutcomeLines(const RunOutcome& outcome, const NumberFormat& format) {
  std::string status =
      std::string(kStatus) + " (status): " + std::string(StatusName(outcome.status));
  if (!outcome.field.empty()) status += ", " + std::string(outcome.field);
  if (outcome.status == RunStatus::kArithmeticError) {
    status += ", step " + FormatWhole(static_cast<Whole>(outcome.step_number()));
  }
  std::string out = status + "\n";
  if (!outcome.completed()) {
    out += std::string(kMessage) + " (message): " + OutcomeMessage(outcome, format) + "\n";
  }
  return out;
}

std::string Header(std::string_view command, const NumberFormat& format) {
  return std::string(captions::kJoistHeading) + "\nzelvar-cli " + std::string(command) +
         ", decimal separator " + Quoted(format.decimal_separator) + "\n\n";
}

// Works byte by byte. That keeps Persian text whole, because the ASCII control bytes tested here
// do not occur inside a multi-byte UTF-8 character.
std::string OneLine(std::string_view cell) {
  std::string line;
  line.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const char c = cell[i];
    // The CR is dropped and the LF after it gives the blank, so the pair counts once. A CR at the
    // very end, or before anything else, becomes a blank itself.
    if (c == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n') continue;  // CR LF: one
    if (c == '\n' || c == '\r' || c == '\t') {
      line += ' ';
    } else if (cell.substr(i, 3) == "\u2028" || cell.substr(i, 3) == "\u2029") {
      line += ' ';
      // Both separators take three bytes in UTF-8; skipping two here and one in the loop header
      // passes the whole character.
      i += 2;
    } else {
      line += c;
    }
  }
  return line;
}

// Cells are flattened before they are measured, since a line end inside a cell would spoil its
// width. The header row is treated like any other, and no rows give an empty string.
std::string Columns(const std::vector<std::vector<std::string>>& cells) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(cells.size());
  for (const std::vector<std::string>& row : cells) {
    std::vector<std::string>& line = rows.emplace_back();
    for (const std::string& cell : row) line.push_back(OneLine(cell));
  }
  std::vector<std::size_t> widths;
  for (const std::vector<std::string>& row : rows) {
    // Rows may differ in length: after rows of 2 and 4 cells there are 4 widths, and the short row
    // simply ends early.
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
  }
  std::string out;
  for (const std::vector<std::string>& row : rows) {
    std::string text = " ";
    // Padding to the width plus one, and the blank before the next cell, make the gap of two. With
    // widths 3 and 5 the second column starts after 2 + 3 + 1 + 1 = 7 columns.
    for (std::size_t i = 0; i < row.size(); ++i) text += " " + PadRight(row[i], widths[i] + 1);
    out += TrimmedLine(std::move(text));
  }
  return out;
}

std::string InputsSection(const JoistFields& fields, bool lists,
                          std::initializer_list<std::string_view> skip) {
  const std::vector<Line> inputs = InputLines(fields, lists, skip);
  return Section(captions::kInputsHeading, "inputs", inputs, ValueWidth({&inputs}));
}

std::string DesignReport(const JoistFields& fields, const RunOutcome& outcome,
                         const NumberFormat& format, const DesignRecord* record,
                         const std::vector<std::string>& notes) {
  const std::vector<Line> inputs = InputLines(fields, true);
  std::vector<Line> results;
  for (const BoxEntry<JoistFields>& box : JoistOutputBoxes()) {
    results.push_back(OutputLine(JoistOutputCaptions(), box.name, Quoted(fields.*box.text)));
  }
  // One width for both blocks, so both have to be built before either is printed.
  const std::size_t width = ValueWidth({&inputs, &results});

  std::string out = Header("design", format);
  for (const std::string& note : notes) out += note + "\n";
  if (!notes.empty()) out += "\n";
  out += Section(captions::kInputsHeading, "inputs", inputs, width) + "\n";
  out += Section(kResults, "results", results, width) + "\n";
  if (record != nullptr) {
    const DesignView view = ViewDesign(fields, outcome, *record, format);
    // A run that left no checks gets neither the checks nor the bars, even when a record is given.
    if (!view.checks.empty()) out += ChecksSection(view) + "\n" + BarsSection(view.bars) + "\n";
  }
  out += OutcomeLines(outcome, format);
  return out;
}

std::string TieReport(const TieFields& fields, const RunOutcome& outcome,
                      const NumberFormat& format) {
  std::vector<Line> inputs;
  std::vector<Line> results;
  for (const BoxEntry<TieFields>& box : TieBoxes()) {
    // Text1 is the tie window's one input, recognised by its member pointer; the other boxes are
    // results.
    std::vector<Line>& section = box.text == &TieFields::Text1 ? inputs : results;
    section.push_back(OutputLine(TieCaptions(), box.name, Quoted(fields.*box.text)));
  }
  // Measured on the input alone, so a long result line does not push the area's caption away.
  const std::size_t width = ValueWidth({&inputs});

  std::string out = std::string(captions::kTieHeading) + "\nzelvar-cli tie, decimal separator " +
                    Quoted(format.decimal_separator) + "\n\n";
  out += Section(captions::kInputsHeading, "inputs", inputs, width) + "\n";
  out += Section(kResults, "results", results, width) + "\n";
  out += OutcomeLines(outcome, format);
  return out;
}

std::string SuggestReport(const JoistFields& base, const BarSuggestions& found,
                          const NumberFormat& format, const std::vector<std::string>& notes) {
  std::string out = Header("suggest", format);
  for (const std::string& note : notes) out += note + "\n";
  if (!notes.empty()) out += "\n";
  out += InputsSection(base, false) + "\n";
  // Finding no pair still means the inputs could be designed, so both statuses print the
  // suggestions part; any other status goes straight to the outcome.
  const bool designed =
      found.status == SuggestionStatus::kSuits || found.status == SuggestionStatus::kNoPairSuits;
  if (designed) {
    out += Title(captions::kSuggestionsHeading, "bar pairs the design accepts, lightest first");
    if (found.pairs.empty()) {
      out += "  " + SuggestionsReason(found, format) + " (none)\n";
    } else {
      const TableView table = ViewSuggestions(found.pairs, format);
      std::vector<std::vector<std::string>> rows(1, {"#", "List1", "List2"});
      for (const TableColumn& column : table.columns) rows[0].emplace_back(column.title);
      for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // Rows and pairs are matched by index, so ViewSuggestions must keep the order of
        // `found.pairs`.
        const BarSuggestion& pair = found.pairs[i];
        std::vector<std::string> cells = {std::to_string(i + 1), FormatWhole(pair.list1),
                                          FormatWhole(pair.list2)};
        for (const TableCell& cell : table.rows[i].cells) cells.push_back(cell.text);
        rows.push_back(std::move(cells));
      }
      out += Columns(rows);
      // The bars suit, but no bar change mends the section.
      const std::string advice = SuggestionsReason(found, format);
      if (!advice.empty()) out += "  " + advice + "\n";
    }
    out += "\n";
  }
  // A default outcome stands for "ok" here; the search's own outcome is printed only when the
  // inputs could not be designed.
  out += OutcomeLines(designed ? RunOutcome{} : found.outcome, format);
  return out;
}

}  // namespace zelvar::cli
