#pragma once

// The joist selection chart and the largest spans of standard joists: the two-way design aid
// of a floor, for a designer choosing the block height and for a plant that makes a range of
// joists.
//
// The chart has one row per span (from, to and step as the span table has them) and one
// column per block height, each with the floor's slab. A column is the best-bars span table
// of the floor with that block height, made by SpanTable itself, so each cell is the row
// `table --best` gives at that block height and span: the lightest pair that suits, or the
// checks that fail with every pair.
//
// A standard joist is a fixed set of bars, "2T10 + 1T8", at a block height. Its largest span
// is the largest span on the chart's step at which the run with its two diameters passes
// every check and needs no more reinforcing bars than the joist has.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design_view.h"
#include "joist_fields.h"
#include "number_text.h"
#include "span_table.h"

namespace zelvar {

// The block heights of a chart no one has changed, cm, as typed into Text10.
inline constexpr std::string_view kChartBlocks[] = {"15", "20", "25", "30"};

// A chart holds at most this many block heights.
inline constexpr std::size_t kMaxChartBlocks = 12;

// The separator between the block heights of a list as people type it: the comma, or the
// semicolon where the comma is the decimal separator.
char ChartBlockSeparator(const NumberFormat& format);

// A list of block heights read as the block box reads each: "15,20,25,30", blanks around each
// ignored. `blocks` holds the texts when `fault` is kNone; otherwise `fault` says what is
// wrong and `part` is the height that is ("abc", "0"; "" for an empty one).
struct ChartBlocksRead {
  enum class Fault { kNone, kNotAHeight, kTooMany };
  Fault fault = Fault::kNone;
  std::string part;
  std::vector<std::string> blocks;
};
//   "15, 20,25" -> {"15", "20", "25"} ; "20,,25" -> kNotAHeight "" ; "20,0" -> kNotAHeight "0"
ChartBlocksRead ReadChartBlocks(std::string_view text, const NumberFormat& format);

// The default block heights as a list to type: "15,20,25,30" (";" where the comma is the
// decimal separator).
std::string ChartBlocksText(std::span<const std::string> blocks, const NumberFormat& format);

struct SelectionChart {
  std::vector<std::string> blocks;  // Text10 of each column, as typed
  // The base holds one joist's halved loads of a doubled rib (the front end says so): no
  // cell then advises a doubled joist.
  bool doubled = false;
  // columns[b][s]: the best-bars span table row at blocks[b] and the s-th span. Every
  // column has the same spans.
  std::vector<std::vector<SpanRow>> columns;

  std::size_t span_count() const { return columns.empty() ? 0 : columns.front().size(); }
};

// One best-bars SpanTable per block height under `rule`, on a copy of `base` whose Text10 is
// the block's text. No columns when `blocks` is empty; columns of no rows when SpanRowCount has no
// value or is 0. A block text that cannot be read gives a column whose runs end with the input
// error of Text10, as a span table of that base would.
//   defaults, 5.8 to 5.8 by 1, {"20"} -> one cell, the lightest pair "2T14 + 1T14"
SelectionChart MakeSelectionChart(const JoistFields& base, const NumberFormat& format,
                                  double from_m, double to_m, double step_m,
                                  std::span<const std::string> blocks,
                                  const PairRule& rule = EveryPair());

// The checks a run failed, in the order made: a lower limit that raised As passes.
std::vector<CheckId> FailedChecks(const DesignRecord& record);

// Whether a chart cell shows a pair: one suits (kSuits) and no check of the section fails with
// every pair. Elsewhere the cell is "—" with the checks that fail with every pair.
bool CellSuits(const SpanRow& cell);

// ---------------------------------------------------------------------------------------
// Standard joists and their largest spans.

struct StandardJoist {
  Whole list1 = -1;   // main bars, index in List1
  Whole list2 = -1;   // reinforcing bars, index in List2 (0, T6, for the main bars alone)
  int bars = 0;       // reinforcing bars the joist has: 0, 1 or 2
  std::string block;  // hb, Text10 as typed

  // "2T10 + 1T8", "2T18": as Arrangement writes it.
  std::string arrangement() const;
};

// Reads a joist's bars as people write them: "2T10 + 1T8", "2T10+1T8", "2t12 + 2T10",
// "2T18" (the main bars alone). The main bar must be of List1, the reinforcing bar of List2,
// and there are 0, 1 or 2 reinforcing bars (the bar choice allows no more); blanks around the
// parts are ignored. No value otherwise: "2T11", "3T10", "2T10 + 3T8", "2T10 + 0T8", "".
// The block is left empty.
std::optional<StandardJoist> ReadStandardJoist(std::string_view text);

// A list of standard joists between commas, each read by ReadStandardJoist, blanks around each
// ignored, each at every one of `blocks` (the blocks of one joist together). `joists` holds
// them when `read`; otherwise `part` is the first one that is not a joist ("" for an empty
// one) and `joists` is empty.
//   "2T10 + 1T8, 2T18", {"20", "25"} -> 2T10 + 1T8 at 20, at 25, 2T18 at 20, at 25
//   "2T10 + 1T8,,2T18" -> not read, part "" ; "2T10 + 3T8" -> not read, part "2T10 + 3T8"
struct StandardJoistsRead {
  bool read = true;
  std::string part;
  std::vector<StandardJoist> joists;
};
StandardJoistsRead ReadStandardJoists(std::string_view list, std::span<const std::string> blocks);

// The joists of every pair of List1 x List2 that `rule` allows with a reinforcing bar, each
// with one, at each of `blocks`: the pairs in List1 then List2 order, all the blocks of one
// pair together. One bar, because the bar choice passes N = Nf + 1 only up to 2, so a pair
// shows a second reinforcing bar only where N is exactly 2; and the joist covers the spans at
// which its main bars alone suffice.
//   practical, {"20"} -> 2T6 + 1T6, 2T8 + 1T6, 2T8 + 1T8, ..., 2T22 + 1T18: 42 joists
std::vector<StandardJoist> StandardJoists(std::span<const std::string> blocks,
                                          const PairRule& rule);

// Why the step after the largest span fails.
struct LargestSpan {
  StandardJoist joist;
  // The largest span that passes, m; none when no span of the walk passes.
  std::optional<double> span;
  SpanRow passing;  // the run at `span` (when there is one)
  // The run one step on, which fails, and whether it fails by needing more reinforcing bars
  // than the joist has (its checks may all pass). Absent when the walk stopped at the limit
  // of kMaxSpanRows steps without a failure after the last pass.
  std::optional<SpanRow> next;
  bool next_needs_more_bars = false;
};

// Whether `run` (a chosen-bars span row of the joist's two diameters) passes every check with
// no more reinforcing bars than `joist` has: completed, no check failed (a lower limit that
// raised As passes) and the count shown at most joist.bars.
bool JoistPasses(const StandardJoist& joist, const SpanRow& run);

// Walks the spans from + i x step (i = 0, 1, ...) on a copy of `base` with the joist's block
// and bars, as a span table would design them, and stops at the first failure after a pass,
// at a span whose least depth fails (no longer span has a deeper floor), at a run that ends
// early, or after kMaxSpanRows spans; the walk does not stop at the chart's last span. The
// largest span is the last that passed. No span when `from_m` or `step_m` cannot make a
// table (SpanRowCount of one span has no value).
//   defaults, 2T10 + 1T8 at hb "20", from 3 by 0.25 -> the largest span passes, the next fails
LargestSpan FindLargestSpan(const JoistFields& base, const NumberFormat& format,
                            const StandardJoist& joist, double from_m, double step_m);

std::vector<LargestSpan> FindLargestSpans(const JoistFields& base, const NumberFormat& format,
                                          std::span<const StandardJoist> joists, double from_m,
                                          double step_m);

// ---------------------------------------------------------------------------------------
// The chart as people read it.

struct ChartCellView {
  bool suits = false;       // CellSuits: the cell shows a pair
  std::string arrangement;  // "2T14 + 1T14"; "" when it does not suit
  double weight = 0;        // kg/m of the pair's bottom bars; 0 when it does not suit
  std::string weight_text;  // "3.623 kg/m"
  // The bar set's place among the chart's distinct arrangements, in order of first appearance
  // (row by row, each row from the lowest block); the same set has the same colour across the
  // chart. -1 when the cell does not suit.
  int bar_set = -1;
  // The cell's first line: the arrangement, or "—".
  std::string text;
  // The second line: the weight, or the checks that fail with every pair (or the outcome
  // message of a run that ended early), by name.
  std::string detail;
  // The intermediate ties the span needs with the pair's As (TiesNeeded), 0 for none; and
  // whether the design notes advise a doubled joist here: a span above 6 m, a live load of
  // 500 kg/m2 or more, or a block of 25 cm or more whose least depth fails with every pair.
  int ties = 0;
  bool doubled_advised = false;
  bool pair_fails = false;  // the suited pair's own run fails a check (shear)
  // The cell's marks in one line: the ties ("1K"), "دوبل", and the checks the suited pair's
  // own run still fails (shear) by name; "" when none.
  std::string marks;
  std::string hint;  // all of it in words, for a hint on the cell
};

struct ChartRowView {
  double span = 0;
  std::string span_text;             // FormatFigure
  std::vector<ChartCellView> cells;  // one per block
};

struct SelectionChartView {
  std::string_view title;                 // "جدول انتخاب تيرچه"
  std::string_view span_title;            // "دهانه Le (m)"
  std::vector<std::string> block_titles;  // "hb = 20 cm"
  std::vector<ChartRowView> rows;
  std::vector<std::string> bar_sets;  // the distinct arrangements, by bar_set
  // The titles of the chart as a flat table (SelectionChartTable): the span, then for each
  // block its arrangement, its weight (kg/m) and the reason where none suits.
  std::vector<std::string> table_titles;
};

SelectionChartView ViewSelectionChart(const SelectionChart& chart, const NumberFormat& format);

// The colour of bar set `index` (ChartCellView::bar_set) as 0xRRGGBB: light tints that black
// text reads on, repeated after the last; and the grey of a cell that does not suit.
std::uint32_t BarSetColour(int index);
inline constexpr std::uint32_t kUnsuitedCellColour = 0xD9D9D9;

// The chart as a flat table, for a file: the span, then for each block its arrangement and
// marks ("—" where none suits), its weight per metre (a figure; empty where none suits) and
// why none suits. The column titles point into `view`, which must outlive the table.
TableView SelectionChartTable(const SelectionChartView& view, const NumberFormat& format);

// RFC 4180 CSV of SelectionChartTable, as Csv writes it.
std::string SelectionChartCsv(const SelectionChartView& view, const NumberFormat& format);

inline constexpr std::string_view kLargestSpansTitle = "بزرگترين دهانه تيرچه هاي استاندارد";
// The columns of ViewLargestSpans, in order.
inline constexpr std::string_view kLargestSpansColumns[] = {
    "آرايش ميلگرد", "hb (cm)", "بزرگترين دهانه Le (m)", "گام بعد رد مي شود در"};

// The largest spans as people read them, one row per joist: the arrangement, the block, the
// span (or "—") and why the next step fails.
struct LargestSpanRowView {
  std::string arrangement;
  std::string block;      // "20"
  std::string span_text;  // "5.25", "—"
  std::string next_fails;  // "بيش از 1 ميلگرد تقويتي لازم است", the failing checks by name
};
std::vector<LargestSpanRowView> ViewLargestSpans(const std::vector<LargestSpan>& spans,
                                                 const NumberFormat& format);

}  // namespace zelvar
