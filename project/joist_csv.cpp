/*
 * Turns CSV text into joist types by cutting it into lines of cells, dropping a header if there is
 * one, and checking each remaining line on its own. A bad line adds a message and the loop goes
 * on, so one run reports the faults of every line. The marks seen so far, starting with the
 * project's, are shared by all lines, which makes their order matter. Types are handed over at the
 * very end, once no error of any kind has been recorded.
 */
#include "project/joist_csv.h"

#include <cmath>
#include <set>

#include "project/project_file.h"
#include "project/project_rules.h"
#include "project/utf8_text.h"

namespace zelvar {
namespace {

// A sentence of the rules as one clause of a line's message, which ends with the period.
std::string Clause(std::string sentence) {
  // A clause is joined to others with "؛ " and the whole message gets one period at its end, so a
  // sentence's own period has to go first.
  if (!sentence.empty() && sentence.back() == '.') sentence.pop_back();
  return sentence;
}

// Strips spaces and tabs at both ends; text of nothing else becomes empty, which is also how
// SplitLines recognises a blank line.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

struct Line {
  // For a cell that runs over line ends this is the line where the record starts, not where it
  // ends.
  std::size_t number = 0;  // counting from 1, as an editor shows it
  std::vector<std::string> cells;
  bool unterminated_quote = false;
};

// The lines of the CSV, cells unquoted. A quoted cell may run over line ends.
std::vector<Line> SplitLines(std::string_view text, char separator) {
  std::vector<Line> lines;
  Line line;
  line.number = 1;
  std::string cell;
  bool quoted = false;
  // Set once a quote or a separator is seen, so that a line of "" or of bare separators still
  // counts as a line with cells, while a line of spaces is dropped.
  bool any = false;
  std::size_t number = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // A doubled quote has to be tested before a single one: inside quotes, a""b gives a"b, and
      // the second quote is stepped over so that it doesn't close the cell.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        // Line ends inside a quoted cell are counted too, which keeps the numbers of later lines
        // in step with an editor.
        if (c == '\n') ++number;
        cell += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == separator) {
      line.cells.push_back(Trimmed(cell));
      cell.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      // "\r\n" is taken as one line end; otherwise each such line would be counted twice.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (any || !Trimmed(cell).empty()) {
        line.cells.push_back(Trimmed(cell));
        lines.push_back(line);
      }
      ++number;
      line = Line{};
      line.number = number;
      cell.clear();
      any = false;
    } else {
      cell += c;
    }
  }
  // The last line may lack a line end. A quote still open here has swallowed the rest of the text,
  // so only the last line can be marked unterminated.
  if (any || !Trimmed(cell).empty() || quoted) {
    line.cells.push_back(Trimmed(cell));
    line.unterminated_quote = quoted;
    lines.push_back(line);
  }
  return lines;
}

// Tab is tried before semicolon and semicolon before comma, because the later ones may stand
// inside figures: "J7;4,2;6" splits at the semicolons and leaves "4,2" whole.
char Separator(std::string_view text) {
  const std::string_view first = text.substr(0, text.find('\n'));
  if (first.find('\t') != std::string_view::npos) return '\t';
  if (first.find(';') != std::string_view::npos) return ';';
  return ',';
}

// The user's own format is tried first, and a plain point only where that fails. An overflow is
// not retried, so that it keeps its own message; where both readings fail, the error of the first
// one is returned.
ParsedSingle Figure(const std::string& text, const NumberFormat& format) {
  ParsedSingle parsed = ParseSingle(text, format);
  if (!parsed.ok() && parsed.error != ParseError::kOverflow && format.decimal_separator != ".") {
    const ParsedSingle point = ParseSingle(text, NumberFormat{});
    if (point.ok()) parsed = point;
  }
  return parsed;
}

}  // namespace

JoistCsvImport ImportJoistTypesCsv(std::string_view text, const Project& project,
                                   const NumberFormat& format) {
  JoistCsvImport result;
  if (text.size() > kMaxJoistCsvBytes) {
    result.errors.push_back("پرونده CSV بيش از حد بزرگ است (حداکثر 1 مگابايت).");
    return result;
  }
  // The byte order mark has to go before the split, or it would become part of the first cell and
  // so of the first mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (FirstNonUtf8(text) != std::string_view::npos) {
    result.errors.push_back("متن پرونده CSV با UTF-8 نوشته نشده است؛ آن را با UTF-8 ذخيره کنيد.");
    return result;
  }
  std::vector<Line> lines = SplitLines(text, Separator(text));
  // A header names the columns: none of its cells is a figure. A first line with a figure in
  // it is a joist type, however badly written, and is told as one.
  if (!lines.empty() && !lines.front().unterminated_quote) {
    bool any_figure = false;
    for (const std::string& cell : lines.front().cells) {
      any_figure = any_figure || Figure(cell, format).ok();
    }
    if (!any_figure) lines.erase(lines.begin());
  }
  if (lines.empty()) {
    result.errors.push_back("پرونده CSV هيچ سطري از تيرچه ندارد (علامت، دهانه، تعداد).");
    return result;
  }
  // Seeded with the project's marks, then extended line by line, so one check covers clashes with
  // the project and within the CSV.
  MarkSet marks;
  for (const JoistType& type : project.joists) marks.Add(ProjectText::kJoistMark, type.mark);
  std::vector<JoistType> types;
  for (const Line& line : lines) {
    const std::string at = "سطر " + std::to_string(line.number) + ": ";
    if (line.unterminated_quote) {
      result.errors.push_back(at + "علامت نقل قول (\") بسته نشده است.");
      continue;
    }
    if (line.cells.size() != 3) {
      result.errors.push_back(at + "بايد سه خانه داشته باشد: علامت، دهانه (m) و تعداد؛ " +
                              std::to_string(line.cells.size()) + " خانه دارد.");
      continue;
    }
    JoistType type;
    type.bars.lightest_passing = true;
    // Mark, span and count are all checked before the line is given up, so one message can name up
    // to three problems.
    std::vector<std::string> problems;
    const TextCheck mark = marks.Add(ProjectText::kJoistMark, line.cells[0]);
    type.mark = TrimmedMark(line.cells[0]);
    if (!mark.ok()) {
      problems.push_back(Clause(TextMessage(ProjectText::kJoistMark, mark, line.cells[0])));
    }
    const ParsedSingle span = Figure(line.cells[1], format);
    // The figure checked is the rounded BoxFigure, the same one the type then holds. Text that
    // didn't parse gets kNotANumber here, and span.error below tells an overflow from text that is
    // no number.
    const FigureFault span_fault =
        span.ok() ? CheckFigure(ProjectFigure::kInput, BoxFigure(span.value), kSpanInput)
                  : FigureFault::kNotANumber;
    if (span_fault == FigureFault::kNone) {
      type.span = BoxFigure(span.value);
    } else if (span.error == ParseError::kOverflow) {
      problems.push_back("دهانه " + QuotedLeftToRight(line.cells[1]) + " " +
                         std::string(FaultWords(ParseError::kOverflow)));
    } else if (span.ok()) {
      problems.push_back("دهانه " + QuotedLeftToRight(line.cells[1]) +
                         " بايد بزرگتر از صفر باشد (مانند 4" + format.decimal_separator + "2)");
    } else {
      problems.push_back("دهانه " + QuotedLeftToRight(line.cells[1]) + " عدد نيست (مانند 4" +
                         format.decimal_separator + "2)");
    }
    const ParsedSingle count = Figure(line.cells[2], format);
    // The range check comes before the cast, so the conversion to int is made just for counts
    // already accepted.
    if (count.ok() && CheckFigure(ProjectFigure::kCount, count.value) == FigureFault::kNone) {
      type.count = static_cast<int>(count.value);
    } else {
      problems.push_back("تعداد " + QuotedLeftToRight(line.cells[2]) + " بايد عدد صحيحي از 1 تا " +
                         std::to_string(kMaxJoistCount) + " باشد");
    }
    if (!problems.empty()) {
      std::string message = at;
      for (std::size_t i = 0; i < problems.size(); ++i) message += (i ? "؛ " : "") + problems[i];
      result.errors.push_back(message + ".");
      continue;
    }
    types.push_back(type);
  }
  // The limit is tested only when all lines are good, as otherwise `types` would be short of the
  // bad ones. Reaching exactly kMaxJoistTypes is allowed.
  if (result.errors.empty() && project.joists.size() + types.size() > kMaxJoistTypes) {
    result.errors.push_back("با اين " + std::to_string(types.size()) + " تيرچه، پروژه بيش از " +
                            std::to_string(kMaxJoistTypes) + " نوع تيرچه خواهد داشت.");
  }
  // The one place where types reach the result, which keeps `types` empty whenever there is an
  // error.
  if (result.errors.empty()) result.types = std::move(types);
  return result;
}

}  // namespace zelvar
