#include "workbook/floor_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "project/floor_quantities.h"
#include "project/user_file.h"
#include "project/utf8_text.h"

#ifndef _WIN32
#include <fcntl.h>
#include <locale.h>
#include <unistd.h>
#else
#include <fcntl.h>
#include <io.h>
#endif

namespace zelvar {

const char kJoistSheetName[] = "تيرچه ها";
const char kTieSheetName[] = "کلاف هاي مياني";
const char kQuantitySheetName[] = "مقادير";

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the figure that begins `text` ("-2.263 (..)" -> 6 in "."), and the digits
// after its separator and in its exponent's mantissa.
struct LeadingFigure {
  std::size_t length = 0;
  int decimals = 0;
  bool exponent = false;
};

LeadingFigure FigureAtStart(std::string_view text, std::string_view separator) {
  LeadingFigure figure;
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  const std::size_t digits_from = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  if (at == digits_from) return {};
  if (!separator.empty() && text.substr(at, separator.size()) == separator &&
      at + separator.size() < text.size() && IsDigit(text[at + separator.size()])) {
    at += separator.size();
    while (at < text.size() && IsDigit(text[at])) {
      ++at;
      ++figure.decimals;
    }
  }
  if (at < text.size() && text[at] == 'E') {
    std::size_t e = at + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    if (e < text.size() && IsDigit(text[e])) {
      while (e < text.size() && IsDigit(text[e])) ++e;
      at = e;
      figure.exponent = true;
    }
  }
  figure.length = at;
  return figure;
}

bool ReadPlain(std::string_view text, double& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
  return result.ec == std::errc{} && result.ptr == end;
}

// `full` as a Double: written with "." (as a file holds it) or with `format`'s separator (as
// a box holds it: "2/7632" under "/"); nothing else may stand in it. Neither form groups
// digits.
bool ReadFull(const std::string& full, const NumberFormat& format, double& value) {
  if (ReadPlain(full, value)) return true;
  const std::string& decimal = format.decimal_separator;
  const std::size_t at = decimal.empty() ? std::string::npos : full.find(decimal);
  if (at == std::string::npos) return false;
  std::string plain = full;
  plain.replace(at, decimal.size(), ".");
  return ReadPlain(plain, value);
}

std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The formats of one workbook, made once each: the title row's, and per number format,
// state and background a cell's.
class Formats {
 public:
  explicit Formats(lxw_workbook* book) : book_(book) {}

  lxw_format* Title() {
    if (title_ == nullptr) {
      title_ = workbook_add_format(book_);
      format_set_bold(title_);
      format_set_text_wrap(title_);
      format_set_align(title_, LXW_ALIGN_VERTICAL_TOP);
      format_set_bottom(title_, LXW_BORDER_THIN);
    }
    return title_;
  }

  // `number_format` empty for a text cell.
  lxw_format* Cell(const std::string& number_format, CellState state,
                   std::optional<std::uint32_t> fill) {
    const Key key{number_format, state == CellState::kFails, fill};
    auto found = cells_.find(key);
    if (found != cells_.end()) return found->second;
    lxw_format* format = workbook_add_format(book_);
    format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
    if (!number_format.empty()) format_set_num_format(format, number_format.c_str());
    // A failing verdict or check reads red, as the schedule window paints it.
    if (key.fails) format_set_font_color(format, LXW_COLOR_RED);
    // A cell's own colour fills it, as the window and the printed chart fill it.
    if (key.fill) {
      format_set_pattern(format, LXW_PATTERN_SOLID);
      format_set_bg_color(format, static_cast<lxw_color_t>(*key.fill));
    }
    cells_.emplace(key, format);
    return format;
  }

 private:
  struct Key {
    std::string number_format;
    bool fails = false;
    std::optional<std::uint32_t> fill;
    bool operator<(const Key& other) const {
      return std::tie(number_format, fails, fill) <
             std::tie(other.number_format, other.fails, other.fill);
    }
  };
  lxw_workbook* book_;
  lxw_format* title_ = nullptr;
  std::map<Key, lxw_format*> cells_;
};

std::string WhyNotWritten(lxw_error error) {
  switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
      return kFileNotMade;
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
      return "حافظه کافي نيست.";
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
      return "متن يک خانه بلندتر از آن است که يک صفحه گسترده مي پذيرد.";
    default:
      return kFileNotWrittenInFull;
  }
}

lxw_error WriteTable(lxw_worksheet* page, Formats& formats, const TableView& table,
                     const NumberFormat& format, lxw_row_t top, std::vector<std::size_t>& widths);

lxw_error WriteSheet(lxw_workbook* book, Formats& formats, const WorkbookSheet& sheet,
                     const NumberFormat& format) {
  lxw_worksheet* page = workbook_add_worksheet(book, sheet.name.c_str());
  if (page == nullptr) return LXW_ERROR_SHEETNAME_ALREADY_USED;
  worksheet_right_to_left(page);
  worksheet_freeze_panes(page, 1, 0);
  std::vector<std::size_t> widths;
  lxw_row_t top = 0;
  std::vector<const TableView*> tables = {sheet.table};
  tables.insert(tables.end(), sheet.below.begin(), sheet.below.end());
  for (const TableView* table : tables) {
    const lxw_error error = WriteTable(page, formats, *table, format, top, widths);
    if (error != LXW_NO_ERROR) return error;
    // An empty row between two tables.
    top += static_cast<lxw_row_t>(table->rows.size() + 2);
  }
  for (std::size_t c = 0; c < widths.size(); ++c) {
    // A column as wide as its longest text, in characters, within reason.
    const double width = static_cast<double>(std::clamp<std::size_t>(widths[c] + 2, 8, 60));
    worksheet_set_column(page, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width,
                         nullptr);
  }
  return LXW_NO_ERROR;
}

// `table` from row `top` down, its titles first; `widths` grows to the longest text of each
// column.
lxw_error WriteTable(lxw_worksheet* page, Formats& formats, const TableView& table,
                     const NumberFormat& format, lxw_row_t top, std::vector<std::size_t>& widths) {
  if (widths.size() < table.columns.size()) widths.resize(table.columns.size(), 0);
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    const std::string title(table.columns[c].title);
    widths[c] = std::max(widths[c], CodePoints(title));
    const lxw_error error = worksheet_write_string(page, top, static_cast<lxw_col_t>(c),
                                                   title.c_str(), formats.Title());
    if (error != LXW_NO_ERROR) return error;
  }
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const auto row = static_cast<lxw_row_t>(top + r + 1);
    const std::vector<TableCell>& cells = table.rows[r].cells;
    for (std::size_t c = 0; c < cells.size() && c < table.columns.size(); ++c) {
      const TableCell& cell = cells[c];
      const std::optional<std::uint32_t> fill =
          c < table.rows[r].fills.size() ? table.rows[r].fills[c] : std::nullopt;
      const auto column = static_cast<lxw_col_t>(c);
      widths[c] = std::max(widths[c], CodePoints(cell.text));
      if (cell.text.empty() && cell.full.empty()) continue;
      const WorkbookNumber number = WorkbookNumberOf(cell, format);
      lxw_error error;
      if (number.number) {
        error = worksheet_write_number(page, row, column, number.value,
                                       formats.Cell(number.number_format, cell.state, fill));
      } else {
        // Written as a string, never as a formula: "=1+2" in a note stays those four
        // characters.
        error = worksheet_write_string(page, row, column, cell.text.c_str(),
                                       formats.Cell({}, cell.state, fill));
      }
      if (error != LXW_NO_ERROR) return error;
    }
  }
  return LXW_NO_ERROR;
}

// libxlsxwriter as Debian builds it writes each number with the C library's printf, in the
// thread's C locale: under a comma locale (which a Qt program takes from the session) the
// sheet would hold "2,7632", which no spreadsheet reads. The numbers are written in the "C"
// locale while a workbook is made, on this thread only.
class PlainNumbers {
 public:
#ifndef _WIN32
  PlainNumbers() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0))) {
    if (c_ != static_cast<locale_t>(0)) earlier_ = uselocale(c_);
  }
  ~PlainNumbers() {
    if (c_ == static_cast<locale_t>(0)) return;
    uselocale(earlier_);
    freelocale(c_);
  }
#else
  // The Windows build's libxlsxwriter writes numbers with its own locale-free conversion.
  PlainNumbers() {}
#endif
  PlainNumbers(const PlainNumbers&) = delete;
  PlainNumbers& operator=(const PlainNumbers&) = delete;

 private:
#ifndef _WIN32
  locale_t c_;
  locale_t earlier_ = static_cast<locale_t>(0);
#endif
};

// libxlsxwriter tells its own failures on standard error, in English ("[ERROR]
// workbook_close(): Error creating ..."); the program tells the user why in its own words, so
// the library's lines go nowhere while it writes. Standard error is the process's: a line
// another thread writes meanwhile is lost too, which only the workbook's short save risks.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
#ifndef _WIN32
    saved_ = dup(2);
    const int nowhere = open("/dev/null", O_WRONLY);
#else
    saved_ = _dup(2);
    const int nowhere = _open("NUL", _O_WRONLY);
#endif
    if (saved_ < 0 || nowhere < 0) {
      Close(nowhere);
      Close(saved_);
      saved_ = -1;
      return;
    }
#ifndef _WIN32
    dup2(nowhere, 2);
#else
    _dup2(nowhere, 2);
#endif
    Close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
#ifndef _WIN32
    dup2(saved_, 2);
#else
    _dup2(saved_, 2);
#endif
    Close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  static void Close(int file) {
    if (file < 0) return;
#ifndef _WIN32
    close(file);
#else
    _close(file);
#endif
  }
  int saved_ = -1;
};

}  // namespace

WorkbookNumber WorkbookNumberOf(const TableCell& cell, const NumberFormat& format) {
  WorkbookNumber number;
  if (cell.kind != CellKind::kFigure || !ReadFull(cell.full, format, number.value)) return number;
  number.number = true;
  const LeadingFigure figure = FigureAtStart(cell.text, format.decimal_separator);
  if (figure.length == 0) {
    number.number_format = "General";
    return number;
  }
  std::string pattern = "0";
  if (figure.decimals > 0)
    pattern += "." + std::string(static_cast<std::size_t>(figure.decimals), '0');
  if (figure.exponent) pattern += "E+00";
  const std::string_view words = std::string_view(cell.text).substr(figure.length);
  if (!words.empty()) {
    // The words after the figure (the bars an As was computed with) stay beside it as the
    // format's quoted text; a quote among them could not be quoted, so the cell is text.
    if (words.find('"') != std::string_view::npos || words.find('\\') != std::string_view::npos) {
      return {};
    }
    pattern += "\"" + std::string(words) + "\"";
  }
  number.number_format = std::move(pattern);
  return number;
}

std::string WriteWorkbook(const std::string& path, const std::vector<WorkbookSheet>& sheets,
                          const NumberFormat& format) {
  const PlainNumbers plain_numbers;
  const QuietStandardError quiet;
  lxw_workbook* book = workbook_new(path.c_str());
  if (book == nullptr) return WhyNotWritten(LXW_ERROR_MEMORY_MALLOC_FAILED);
  Formats formats(book);
  lxw_error failed = LXW_NO_ERROR;
  for (const WorkbookSheet& sheet : sheets) {
    if (sheet.table == nullptr) continue;
    failed = WriteSheet(book, formats, sheet, format);
    if (failed != LXW_NO_ERROR) break;
  }
  // Closing writes the file (and frees the book) whatever happened before.
  const lxw_error closed = workbook_close(book);
  if (failed == LXW_NO_ERROR) failed = closed;
  return failed == LXW_NO_ERROR ? std::string() : WhyNotWritten(failed);
}

std::string SaveWorkbook(const std::string& target, const std::vector<WorkbookSheet>& sheets,
                         const NumberFormat& format) {
  return SaveUserFile(target, [&](const std::string& temporary) {
    return WriteWorkbook(temporary, sheets, format);
  });
}

std::string WriteFloorWorkbook(const std::string& path, const Project& project,
                               const std::vector<ScheduleRow>& rows, const NumberFormat& format) {
  const TableView joists = ViewFloorSchedule(rows, format);
  const TableView ties = ViewTies(project, format);
  const FloorQuantities quantities = QuantitiesOf(project, rows);
  const TableView schedule = ViewBarSchedule(quantities, format);
  const TableView by_diameter = ViewDiameterTotals(quantities, format);
  const TableView totals = ViewQuantityTotals(quantities, format);
  return WriteWorkbook(path,
                       {{kJoistSheetName, &joists},
                        {kTieSheetName, &ties},
                        {kQuantitySheetName, &schedule, {&by_diameter, &totals}}},
                       format);
}

std::string SaveFloorWorkbook(const std::string& target, const Project& project,
                              const std::vector<ScheduleRow>& rows, const NumberFormat& format) {
  return SaveUserFile(target, [&](const std::string& temporary) {
    return WriteFloorWorkbook(temporary, project, rows, format);
  });
}

}  // namespace zelvar
