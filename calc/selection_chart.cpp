/*
 * Designs a floor over a range of spans and block heights, and finds how far a fixed set of bars
 * can reach. For the chart, the base fields are copied once per block height and run through
 * SpanTable; the resulting grid becomes a view with texts, marks and bar-set numbers, and the view
 * in turn becomes a flat table or CSV. For standard joists, a typed list or the pair rule supplies
 * the joists, each is walked span by span to its last pass, and the findings become rows of text.
 * Both paths judge a run's failures through FailedChecks, and no state is kept between calls.
 */
#include "selection_chart.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "bar_advice.h"
#include "check_terms.h"
#include "design_view.h"
#include "doubled_joist.h"
#include "figure_text.h"
#include "shown_bars.h"
#include "tie_design.h"
#include "view_words.h"

namespace zelvar {
namespace {

using view::kListJoin;
using view::kNone;
using view::Str;

constexpr std::string_view kChartTitle = "جدول انتخاب تيرچه";
constexpr std::string_view kSpanTitle = "دهانه Le (m)";
constexpr std::string_view kReinforcingNeeded = "ميلگرد تقويتي لازم است";
constexpr std::string_view kMoreThan = "بيش از ";
constexpr std::string_view kReinforcingBarsNeeded = " ميلگرد تقويتي لازم است";
constexpr std::string_view kFailsIn = "رد در ";
constexpr std::string_view kReason = " علت";
constexpr std::string_view kTieMark = "K";

// The parts of a list between `separator`s, blanks around each taken off.
std::vector<std::string_view> ListParts(std::string_view list, char separator) {
  // The views point into the caller's text, which must outlive them. There is one part more than
  // there are separators, so "20,,25" gives three parts with an empty middle and an empty list
  // gives one empty part; the readers depend on this to refuse gaps.
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t end = list.find(separator);
    // With no separator left, `end` is npos and substr takes the whole remainder.
    std::string_view part = list.substr(0, end);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    parts.push_back(part);
    if (end == std::string_view::npos) return parts;
    list.remove_prefix(end + 1);
  }
}
constexpr std::string_view kDoubledMark = "دوبل";
constexpr std::string_view kMarkJoin = " ، ";

// The design notes' doubled joist (doubled_joist.h), once the least depth is known.
bool DoubledJoistAdvised(const SpanRow& run) {
  const DesignRecord& r = run.record;
  if (r.last_step < DesignStep::kLeastDepth) return false;
  // Shallowness is judged by what fails with every pair, not by the checks of the one pair in the
  // record.
  const auto& failing = run.failing_with_every_pair;
  const bool too_shallow =
      std::find(failing.begin(), failing.end(), CheckId::kLeastDepth) != failing.end();
  return AdviseDoubledJoist(r.Le, r.LL, r.hb, too_shallow) != DoubledAdvice::kNone;
}

std::string JoinMarks(const std::vector<std::string>& marks) {
  std::string text;
  for (const std::string& mark : marks) {
    if (!text.empty()) text += kMarkJoin;
    text += mark;
  }
  return text;
}

std::string Names(const std::vector<CheckId>& ids) {
  std::string text;
  for (CheckId id : ids) {
    if (!text.empty()) text += kListJoin;
    text += CheckCaption(id);
  }
  return text;
}

// Skips blanks; reads "2", "T" (either case) and a diameter in mm.
bool ReadBars(std::string_view& text, int& count, int& mm) {
  // Blanks are skipped only before the count and after the diameter, so "2 T10" and "2T 10" are
  // refused.
  const auto skip = [&text] {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  };
  const auto number = [&text](int& value) {
    // from_chars takes no leading blank or plus sign but does take a minus, so the callers must
    // check the range of the count. A figure too large for an int is reported as an error and
    // refused too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
  };
  skip();
  if (!number(count)) return false;
  if (text.empty() || (text.front() != 'T' && text.front() != 't')) return false;
  text.remove_prefix(1);
  if (!number(mm)) return false;
  // Leaves the text either empty or at the next sign, which is what ReadStandardJoist tests next.
  // On failure the text may be partly consumed, so a caller must not go on reading it.
  skip();
  return true;
}

}  // namespace

// Reading and writing a list both take the separator from here, so a list written by
// ChartBlocksText can be read back under the same format.
char ChartBlockSeparator(const NumberFormat& format) {
  return format.decimal_separator == "," ? ';' : ',';
}

ChartBlocksRead ReadChartBlocks(std::string_view text, const NumberFormat& format) {
  ChartBlocksRead read;
  for (const std::string_view part : ListParts(text, ChartBlockSeparator(format))) {
    const ParsedSingle parsed = ParseSingle(part, format);
    // Written as a negated comparison so that a value that is not a number would be refused along
    // with zero and negatives.
    if (!parsed.ok() || !(parsed.value > 0)) {
      read.fault = ChartBlocksRead::Fault::kNotAHeight;
      read.part = std::string(part);
      // Heights already accepted are dropped, so a caller never sees half a list beside a fault.
      read.blocks.clear();
      return read;
    }
    // The typed text is kept, not the parsed value, because it goes into Text10 and the column
    // titles as it stands.
    read.blocks.emplace_back(part);
  }
  // Counted after all parts are read, so a bad height is reported ahead of an excess. Twelve
  // heights pass and thirteen do not; `part` stays empty for this fault.
  if (read.blocks.size() > kMaxChartBlocks) {
    read.fault = ChartBlocksRead::Fault::kTooMany;
    read.blocks.clear();
  }
  return read;
}

std::string ChartBlocksText(std::span<const std::string> blocks, const NumberFormat& format) {
  std::string text;
  for (const std::string& block : blocks) {
    if (!text.empty()) text += ChartBlockSeparator(format);
    text += block;
  }
  return text;
}

// `doubled` is left false here; a caller whose base holds halved loads must set it before making
// the view.
SelectionChart MakeSelectionChart(const JoistFields& base, const NumberFormat& format,
                                  double from_m, double to_m, double step_m,
                                  std::span<const std::string> blocks, const PairRule& rule) {
  SelectionChart chart;
  chart.blocks.assign(blocks.begin(), blocks.end());
  for (const std::string& block : blocks) {
    // A fresh copy for each block keeps every other input identical across the columns.
    JoistFields column = base;
    column.Text10 = block;
    chart.columns.push_back(
        SpanTable(column, format, from_m, to_m, step_m, SpanTableMode::kBestBars, rule));
  }
  return chart;
}

std::vector<StandardJoist> StandardJoists(std::span<const std::string> blocks,
                                          const PairRule& rule) {
  std::vector<StandardJoist> joists;
  // The list ends at the first index IsListIndex refuses, so the loops need no lengths of their
  // own.
  for (Whole main = 0; IsListIndex(BarList::kList1, main); ++main) {
    for (Whole extra = 0; IsListIndex(BarList::kList2, extra); ++extra) {
      const bool allowed = rule.Allows(DiameterFromIndex(BarList::kList1, main),
                                       DiameterFromIndex(BarList::kList2, extra), true);
      if (!allowed) continue;
      // The block loop is innermost, which keeps all the heights of one pair together. The 1 is
      // the reinforcing bar count.
      for (const std::string& block : blocks) joists.push_back({main, extra, 1, block});
    }
  }
  return joists;
}

std::vector<CheckId> FailedChecks(const DesignRecord& record) {
  std::vector<CheckId> failed;
  // Uses VerdictOf instead of the raw `passed` flag, so a lower limit that merely raised As is not
  // listed.
  for (const Check& check : record.checks) {
    if (VerdictOf(check) == Verdict::kFails) failed.push_back(check.id);
  }
  return failed;
}

// All three conditions are needed: a pair can suit as far as its bars go while the section still
// fails in a way no bars can mend.
bool CellSuits(const SpanRow& cell) {
  return cell.outcome.completed() && cell.suggestion == SuggestionStatus::kSuits &&
         !NoBarChangeMends(cell.failing_with_every_pair);
}

std::string StandardJoist::arrangement() const {
  return Arrangement(DiameterFromIndex(BarList::kList1, list1), bars,
                     DiameterFromIndex(BarList::kList2, list2));
}

// For "2T10 + 1T8", the first ReadBars takes 2 and 10 and stops at the plus sign, and the second
// takes 1 and 8 and must leave nothing. Any other main bar count than 2 is refused at once.
std::optional<StandardJoist> ReadStandardJoist(std::string_view text) {
  int main_count = 0, main_mm = 0;
  if (!ReadBars(text, main_count, main_mm) || main_count != 2) return {};
  StandardJoist joist;
  joist.list1 = IndexFromDiameter(BarList::kList1, main_mm);
  // A negative index means the diameter is not in the list, so "2T11" ends here.
  if (joist.list1 < 0) return {};
  if (text.empty()) {
    // The main bars alone: the suggestions take them with the first reinforcing bar.
    joist.list2 = 0;
    return joist;
  }
  if (text.front() != '+') return {};
  text.remove_prefix(1);
  int extra_mm = 0;
  // The count goes straight into the joist and its range is checked on the next line. The test for
  // leftover text refuses a third group of bars.
  if (!ReadBars(text, joist.bars, extra_mm) || !text.empty()) return {};
  if (joist.bars < 1 || joist.bars > 2) return {};
  joist.list2 = IndexFromDiameter(BarList::kList2, extra_mm);
  if (joist.list2 < 0) return {};
  return joist;
}

// The comma is fixed here whatever the number format, since counts and diameters are whole numbers
// and hold no decimal separator. With no blocks, a valid list is still `read` but yields no
// joists.
StandardJoistsRead ReadStandardJoists(std::string_view list, std::span<const std::string> blocks) {
  StandardJoistsRead read;
  for (const std::string_view part : ListParts(list, ',')) {
    const std::optional<StandardJoist> joist = ReadStandardJoist(part);
    if (!joist) {
      read.read = false;
      read.part = std::string(part);
      read.joists.clear();
      return read;
    }
    for (const std::string& block : blocks) {
      // Copied because the joist as read is used again for the next block.
      StandardJoist at = *joist;
      at.block = block;
      read.joists.push_back(std::move(at));
    }
  }
  return read;
}

bool JoistPasses(const StandardJoist& joist, const SpanRow& run) {
  // Completion is tested first, so a run that stopped early cannot pass merely because its record
  // shows no failure.
  if (!run.outcome.completed() || !FailedChecks(run.record).empty()) return false;
  return ShowBars(run.record).count <= joist.bars;
}

LargestSpan FindLargestSpan(const JoistFields& base, const NumberFormat& format,
                            const StandardJoist& joist, double from_m, double step_m) {
  LargestSpan found;
  found.joist = joist;
  // Asks for a table of a single span, which tests the start and the step without needing an end.
  // The result then carries the joist alone.
  if (!SpanRowCount(from_m, from_m, step_m)) return found;
  JoistFields fields = base;
  fields.Text10 = joist.block;
  fields.List1 = joist.list1;
  fields.List2 = joist.list2;
  for (std::size_t i = 0; i < kMaxSpanRows; ++i) {
    // The index is passed on instead of a running sum, so the walk leaves the spacing of spans to
    // DesignSpan, as a table does.
    SpanRow run = DesignSpan(fields, format, from_m, step_m, i);
    if (JoistPasses(joist, run)) {
      // Each pass overwrites the one before. The run is moved away here, so the loop must continue
      // without touching it again.
      found.span = run.span;
      found.passing = std::move(run);
      continue;
    }
    const Check* depth = run.record.find(CheckId::kLeastDepth);
    const bool deeper_needed = depth != nullptr && !depth->passed;
    // A failure before the first pass does not end the walk unless the depth fails or the run
    // stops early. If 3.00 fails on another check, 3.25 passes and 3.50 fails, the result is 3.25
    // with 3.50 as the next run.
    if (found.span || deeper_needed || !run.outcome.completed()) {
      if (found.span) {
        // Must be worked out before the run is moved on the next line. A completed run with no
        // failed check can only have been refused for its bar count.
        found.next_needs_more_bars = run.outcome.completed() && FailedChecks(run.record).empty();
        found.next = std::move(run);
      }
      return found;
    }
  }
  // Reached only when the step limit runs out. `next` is then absent, even if the last span
  // passed.
  return found;
}

std::vector<LargestSpan> FindLargestSpans(const JoistFields& base, const NumberFormat& format,
                                          std::span<const StandardJoist> joists, double from_m,
                                          double step_m) {
  std::vector<LargestSpan> spans;
  for (const StandardJoist& joist : joists) {
    spans.push_back(FindLargestSpan(base, format, joist, from_m, step_m));
  }
  return spans;
}

SelectionChartView ViewSelectionChart(const SelectionChart& chart, const NumberFormat& format) {
  SelectionChartView view;
  view.title = kChartTitle;
  view.span_title = kSpanTitle;
  // One title for the span and three for each block; SelectionChartTable adds its cells in this
  // same order, so the two must change together.
  view.table_titles.push_back(Str(kSpanTitle));
  for (const std::string& block : chart.blocks) {
    view.block_titles.push_back("hb = " + block + " cm");
    view.table_titles.push_back(view.block_titles.back());
    view.table_titles.push_back(view.block_titles.back() + " (kg/m)");
    view.table_titles.push_back(view.block_titles.back() + Str(kReason));
  }
  for (std::size_t s = 0; s < chart.span_count(); ++s) {
    ChartRowView& row = view.rows.emplace_back();
    // The first column can speak for the row because all columns were made from the same start,
    // end and step.
    row.span = chart.columns.front()[s].span;
    row.span_text = FormatFigure(row.span, format);
    for (const std::vector<SpanRow>& column : chart.columns) {
      const SpanRow& run = column[s];
      ChartCellView& cell = row.cells.emplace_back();
      cell.suits = CellSuits(run);
      cell.doubled_advised = !chart.doubled && run.outcome.completed() && DoubledJoistAdvised(run);
      // A run that ended early has no bars to show, so the cell keeps its defaults: no marks, no
      // weight and bar set -1.
      if (!run.outcome.completed()) {
        cell.text = Str(kNone);
        cell.detail = OutcomeMessage(run.outcome, format);
        cell.hint = cell.detail;
        continue;
      }
      if (!cell.suits) {
        cell.text = Str(kNone);
        // The names in the cell: where no pair suits, the checks that fail with all of them
        // (each pair may fail one of two, none failing with all); where a pair suits its bars
        // but the section fails whichever is chosen, those checks of the section. The hint
        // is what the best-bars table says of the span under its failing checks.
        std::vector<CheckId> named;
        for (CheckId id : run.failing_with_every_pair) {
          // When no pair suits, every listed check is named. When one does, only checks that no
          // bar change mends are kept, each tested on its own.
          if (run.suggestion != SuggestionStatus::kSuits || NoBarChangeMends({id})) {
            named.push_back(id);
          }
        }
        // Covers pairs that fail for different reasons, where no single check fails with all of
        // them.
        if (named.empty()) named = {CheckId::kUpperSteel, CheckId::kBarChoice};
        cell.detail = Names(named);
        // Runs this one span through the span table's own view, so both places give the same
        // explanation.
        cell.hint = ViewSpanTable({run}, format).rows.front().cells[kFailuresColumn].text;
        if (cell.doubled_advised) cell.marks = Str(kDoubledMark);
        continue;
      }
      const ShownBars shown = ShowBars(run.record);
      cell.arrangement = shown.arrangement;
      cell.weight = shown.weight;
      cell.weight_text = FormatFigure(shown.weight, format) + " kg/m";
      cell.text = cell.arrangement;
      cell.detail = cell.weight_text;
      const auto known = std::find(view.bar_sets.begin(), view.bar_sets.end(), cell.arrangement);
      // Taken before the push, which may invalidate the iterator. For a new set, `known` is the
      // end, so the distance equals the index it is about to get: with two sets known, the third
      // gets 2.
      cell.bar_set = static_cast<int>(known - view.bar_sets.begin());
      if (known == view.bar_sets.end()) view.bar_sets.push_back(cell.arrangement);
      const DesignRecord& r = run.record;
      cell.ties = TiesNeeded(r.Le, r.LL, r.As, format).count;
      std::vector<std::string> marks;
      if (cell.ties > 0) marks.push_back(std::to_string(cell.ties) + Str(kTieMark));
      if (cell.doubled_advised) marks.push_back(Str(kDoubledMark));
      const std::vector<CheckId> failed = FailedChecks(r);
      // The cell still counts as suiting; the failure appears only in its marks and hint.
      cell.pair_fails = !failed.empty();
      if (cell.pair_fails) marks.push_back(Str(kFailsIn) + Names(failed));
      cell.marks = JoinMarks(marks);
      cell.hint = cell.arrangement + " ، " + cell.weight_text;
      if (!cell.marks.empty()) cell.hint += "\n" + cell.marks;
    }
  }
  return view;
}

std::uint32_t BarSetColour(int index) {
  // Light tints far enough apart to tell at a glance, in an order that puts unlike ones
  // next to each other.
  static constexpr std::uint32_t kTints[] = {
      0xBFE3FF, 0xFFE0B3, 0xC8F0C0, 0xF5C6E6, 0xFFF6A8, 0xD2C8F5, 0xB8EDE6,
      0xFFC9C2, 0xE3F2A6, 0xC9D9F0, 0xF2D4B6, 0xDCF5DC, 0xEAD2F0, 0xF0E9C9,
  };
  // Tested before the cast, since -1 as an unsigned size would turn into a huge number and pick a
  // tint.
  if (index < 0) return kUnsuitedCellColour;
  // There are 14 tints, so index 14 takes the first again.
  return kTints[static_cast<std::size_t>(index) % std::size(kTints)];
}

TableView SelectionChartTable(const SelectionChartView& view, const NumberFormat& format) {
  TableView table;
  // Titles are taken from the view in order.
  for (const std::string& title : view.table_titles) table.columns.push_back({title, ""});
  for (const ChartRowView& chart_row : view.rows) {
    TableRow& row = table.rows.emplace_back();
    row.cells.push_back({chart_row.span_text, FormatDouble(chart_row.span, format),
                         CellState::kPlain, CellKind::kFigure});
    // An empty fill for the span keeps the fills in step with the cells, one to one.
    row.fills.emplace_back();
    for (const ChartCellView& cell : chart_row.cells) {
      const std::string bars = cell.marks.empty() ? cell.text : cell.text + " (" + cell.marks + ")";
      const std::string weight = cell.suits ? FormatDouble(cell.weight, format) : "";
      const std::string why = cell.suits ? "" : cell.hint;
      row.cells.push_back({bars, bars, cell.suits ? CellState::kPlain : CellState::kFails});
      row.cells.push_back({cell.suits ? FormatFigure(cell.weight, format) : "", weight,
                           CellState::kPlain, CellKind::kFigure});
      row.cells.push_back({why, why});
      // The block's three cells in the colour its cell has on the chart; the span has none.
      row.fills.insert(row.fills.end(), 3, BarSetColour(cell.bar_set));
      // Once one block has no suitable pair the whole row stays marked, whatever the later blocks
      // give.
      row.failing = row.failing || !cell.suits;
    }
  }
  return table;
}

std::string SelectionChartCsv(const SelectionChartView& view, const NumberFormat& format) {
  return Csv(SelectionChartTable(view, format), format);
}

std::vector<LargestSpanRowView> ViewLargestSpans(const std::vector<LargestSpan>& spans,
                                                 const NumberFormat& format) {
  std::vector<LargestSpanRowView> rows;
  for (const LargestSpan& found : spans) {
    LargestSpanRowView& row = rows.emplace_back();
    row.arrangement = found.joist.arrangement();
    row.block = found.joist.block;
    row.span_text = found.span ? FormatFigure(*found.span, format) : Str(kNone);
    // With no next run there is nothing to explain, so the reason stays empty: either no span
    // passed or the walk reached its limit.
    if (!found.next) continue;
    if (found.next_needs_more_bars) {
      // Tested before the failed checks, which are empty in this case. A joist of main bars alone
      // is said to need a reinforcing bar; one with 1 is said to need more than 1.
      row.next_fails = found.joist.bars == 0 ? Str(kReinforcingNeeded)
                                             : Str(kMoreThan) + std::to_string(found.joist.bars) +
                                                   Str(kReinforcingBarsNeeded);
    } else if (!found.next->outcome.completed()) {
      row.next_fails = OutcomeMessage(found.next->outcome, format);
    } else {
      row.next_fails = Names(FailedChecks(found.next->record));
    }
  }
  return rows;
}

}  // namespace zelvar
