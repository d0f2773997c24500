// The tables of runs (the span table, the bar suggestions), their CSV, the span chart, and
// the advice told when no bar change mends a check of the section.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "bar_advice.h"
#include "captions.h"
#include "design_view.h"
#include "figure_text.h"
#include "view_words.h"

namespace zelvar {
namespace {

using view::Join;
using view::kListJoin;
using view::kNone;
using view::Str;
using view::WithoutBlanks;

// Words of the tables.
constexpr std::string_view kNotNeeded = "لازم نيست";

TableCell Words(std::string text, CellState state = CellState::kPlain) {
  TableCell cell{text, text, state};
  return cell;
}

TableCell Number(double value, const NumberFormat& format) { return FigureCell(value, format); }

std::string OutcomeStatusText(const RunOutcome& outcome) {
  std::string text(StatusName(outcome.status));
  if (!outcome.field.empty()) text += " " + Str(outcome.field);
  if (outcome.status == RunStatus::kArithmeticError) {
    text += " step " + std::to_string(outcome.step_number());
  }
  return text;
}

TableRow SpanTableRow(const SpanRow& run, const NumberFormat& format) {
  constexpr std::size_t kSpan = kSpanColumn, kArea = kAreaColumn, kArrangement = kArrangementColumn,
                        kFailures = kFailuresColumn, kShear = kShearColumn, kBarC = kBarCColumn,
                        kBarE = kBarEColumn, kStatus = kStatusColumn;
  TableRow row;
  row.cells.resize(kSpanTableColumns);
  const DesignRecord& r = run.record;
  row.cells[kSpan] = {FormatFigure(run.span, format), run.fields.Text5, CellState::kPlain,
                      CellKind::kFigure};
  row.cells[kStatus] = Words(OutcomeStatusText(run.outcome));
  const bool no_pair =
      run.mode == SpanTableMode::kBestBars && run.suggestion != SuggestionStatus::kSuits;
  if (!run.outcome.completed()) {
    row.failing = true;
    row.hint = OutcomeMessage(run.outcome, format);
    row.cells[kFailures] = Words(row.hint, CellState::kFails);
    row.cells[kArrangement] = Words(Str(kNone));
    return row;
  }
  const ShownBars shown = ShowBars(r, !no_pair);
  row.cells[kArea] = AreaCell(r, shown, format);
  // The best bars already tried every pair: the checks that failed with all of them are told
  // once, in the words that say what will mend the section.
  const std::string advice = run.mode == SpanTableMode::kBestBars && !no_pair
                                 ? SectionAdvice(run.failing_with_every_pair)
                                 : std::string();
  const auto told_in_advice = [&](CheckId id) {
    return !advice.empty() &&
           std::find(run.failing_with_every_pair.begin(), run.failing_with_every_pair.end(), id) !=
               run.failing_with_every_pair.end();
  };
  std::vector<std::string> failed, hints;
  bool section = false;
  for (const Check& check : r.checks) {
    // A lower limit that raises As is not a failure. Shear has a column of its own, and is
    // named among the failing checks too, so the row says everything that fails.
    if (check.passed || check.id == CheckId::kLowerSteel) continue;
    row.failing = true;
    if (!told_in_advice(check.id)) failed.push_back(Str(CheckCaption(check.id)));
    std::string message;
    for (const CheckMessage& written : FailedCheckMessages(check)) message += written.text;
    hints.push_back(Str(CheckCaption(check.id)) + ": " + OneBlankBetweenWords(message));
    section = section || IsSectionCheck(check.id);
  }
  if (no_pair) {
    row.failing = true;
    row.cells[kArrangement] = Words(Str(kNone), CellState::kFails);
    row.cells[kFailures] =
        Words(FailingWithEveryPair(run.failing_with_every_pair), CellState::kFails);
  } else {
    row.cells[kArrangement] = Words(shown.arrangement);
    std::string names = Join(failed, kListJoin);
    if (!advice.empty()) names += (names.empty() ? "" : ". ") + advice;
    row.cells[kFailures] =
        names.empty() ? Words(Str(kNone)) : Words(std::move(names), CellState::kFails);
  }
  if (section) hints.push_back(Str(kSectionAdvice));
  row.hint = no_pair ? row.cells[kFailures].text : Join(hints, "\n");
  if (const Check* shear = r.find(CheckId::kShear)) {
    const Verdict verdict = VerdictOf(*shear);
    row.cells[kShear] = Words(Str(VerdictText(verdict)),
                              verdict == Verdict::kPasses ? CellState::kPasses : CellState::kFails);
  }
  row.cells[kBarC] = Words(WithoutBlanks(run.fields.Text14));
  row.cells[kBarE] = Words(run.fields.Text21);
  return row;
}

constexpr TableColumn kSpanColumnTitles[] = {
    {"دهانه Le (m)", "span_m"},
    {"As (cm2)", "As_cm2"},
    {"آرايش ميلگرد", "arrangement"},
    {"کنترل هاي رد شده", "failing_checks"},
    {"برش", "shear"},
    {"ميلگرد C", "bar_C"},
    {"ميلگرد E", "bar_E"},
    {"وضعيت", "status"},
};

// A pair that suits, but not one the floor's pair rule allows.
constexpr std::string_view kOutsidePairRule = "خارج از جفت هاي مجاز";

constexpr TableColumn kSuggestionColumnTitles[] = {
    {"ميلگرد اصلي", "main_bar"},         {"ميلگرد تقويتي", "reinforcing_bar"},
    {"آرايش ميلگرد", "arrangement"},     {"As لازم (cm2)", "required_cm2"},
    {"تامين شده (cm2)", "provided_cm2"}, {"اضافه بر As (cm2)", "excess_cm2"},
    {"وزن (kg/m)", "weight_kg_per_m"},   {"قاعده جفت ها", "pair_rule"},
};

// A text a spreadsheet would take for a formula (or, with a tab or CR first, mangle) is
// shown as text: an apostrophe goes before it.
std::string GuardedText(const std::string& text) {
  if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos) {
    return text;
  }
  return "'" + text;
}

// A figure of the display's format with "." for its decimal point: the program writes a
// figure with no grouping and at most one separator, so the separator's one place is known.
std::string PointFigure(std::string figure, const NumberFormat& shown) {
  const std::string& separator = shown.decimal_separator;
  if (separator.empty() || separator == ".") return figure;
  const std::size_t at = figure.find(separator);
  if (at != std::string::npos) figure.replace(at, separator.size(), ".");
  return figure;
}

std::string CsvField(const std::string& raw, CellKind kind) {
  const std::string text = kind == CellKind::kText ? GuardedText(raw) : raw;
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

template <typename Cells, typename Field>
std::string CsvLine(const Cells& cells, Field field) {
  std::string line;
  bool first = true;
  for (const auto& cell : cells) {
    if (!first) line += ',';
    first = false;
    const auto [text, kind] = field(cell);
    line += CsvField(text, kind);
  }
  return line + "\r\n";
}

}  // namespace

TableCell FigureCell(double value, const NumberFormat& format) {
  return {FormatFigure(value, format), FormatDouble(value, format), CellState::kPlain,
          CellKind::kFigure};
}

std::string AreaInFull(const DesignRecord& record, const NumberFormat& format) {
  // Within a Single's range, where a Single can hold it.
  const auto in_single_range = [](double x) { return std::isfinite(x) && std::fabs(x) <= FLT_MAX; };
  const double area = record.As;
  const Check* lower = record.find(CheckId::kLowerSteel);
  // Raised to Asmin = ρmin × 10 × d with ρmin a Single's value: 14 ÷ Fy as the run rounds it
  // (the other ratio, 0.79 × √f'c ÷ Fy, is a Double).
  const bool raised = lower != nullptr && !lower->passed;
  const bool single_ratio = in_single_range(record.rmin) &&
                            static_cast<double>(static_cast<float>(record.rmin)) == record.rmin;
  if (raised && single_ratio && in_single_range(area)) {
    return FormatSingle(static_cast<float>(area), format);
  }
  return FormatDouble(area, format);
}

TableCell AreaCell(const DesignRecord& record, const ShownBars& bars, const NumberFormat& format) {
  return {AreaText(FormatFigure(record.As, format), bars), AreaInFull(record, format),
          CellState::kPlain, CellKind::kFigure};
}

std::string Csv(const TableView& table, const NumberFormat& shown) {
  std::string csv = CsvLine(
      table.columns, [](const TableColumn& c) { return std::pair(Str(c.title), CellKind::kText); });
  for (const TableRow& row : table.rows) {
    csv += CsvLine(row.cells, [&shown](const TableCell& cell) {
      if (cell.kind == CellKind::kText) return std::pair(cell.full, cell.kind);
      return std::pair(PointFigure(cell.full, shown), cell.kind);
    });
  }
  return csv;
}

TableView ViewSpanTable(const std::vector<SpanRow>& rows, const NumberFormat& format) {
  TableView table;
  table.columns.assign(std::begin(kSpanColumnTitles), std::end(kSpanColumnTitles));
  for (const SpanRow& row : rows) table.rows.push_back(SpanTableRow(row, format));
  return table;
}

TableView ViewSuggestions(const std::vector<BarSuggestion>& pairs, const NumberFormat& format) {
  TableView table;
  table.columns.assign(std::begin(kSuggestionColumnTitles), std::end(kSuggestionColumnTitles));
  for (const BarSuggestion& pair : pairs) {
    TableRow row;
    row.cells = {
        Words("T" + FormatWhole(pair.d1)),
        pair.reinforcing_needed() ? Words("T" + FormatWhole(pair.d2)) : Words(Str(kNotNeeded)),
        Words(pair.shown.arrangement),
        Number(pair.required, format),
        Number(pair.shown.provided, format),
        Number(pair.excess, format),
        Number(pair.shown.weight, format),
        pair.within_rule ? Words("") : Words(Str(kOutsidePairRule), CellState::kFails),
    };
    if (!pair.within_rule) row.hint = Str(kOutsidePairRule);
    table.rows.push_back(std::move(row));
  }
  return table;
}

SpanChartView ViewSpanChart(const std::vector<SpanRow>& rows, const NumberFormat& format) {
  SpanChartView chart;
  chart.span_title = kSpanColumnTitles[kSpanColumn].title;
  chart.area_title = "سطح مقطع (cm2)";
  chart.series = {{"As لازم", "required", {}, {}},
                  {"Asmin", "least", {}, {}},
                  {"Asmax", "most", {}, {}},
                  {"As تامين شده", "provided", {}, {}}};
  for (const SpanRow& row : rows) {
    const DesignRecord& r = row.record;
    const auto add = [&](std::size_t series, double value) {
      chart.series[series].spans.push_back(row.span);
      chart.series[series].values.push_back(value);
    };
    if (r.last_step >= DesignStep::kLowerSteelLimit) {
      add(0, r.As);
      add(1, r.Asmin);
      add(2, r.Asmax);
    }
    const bool no_pair =
        row.mode == SpanTableMode::kBestBars && row.suggestion != SuggestionStatus::kSuits;
    const ShownBars shown = ShowBars(r, !no_pair);
    if (shown.shown) add(3, shown.provided);
    if (SpanTableRow(row, format).failing) chart.failing_spans.push_back(row.span);
  }
  return chart;
}

}  // namespace zelvar
