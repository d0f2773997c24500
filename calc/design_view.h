#pragma once

// The presentation of a design: the words and figures of a finished run as rows that every
// front end (the main window's sheet, the span table and suggestion windows, their PDFs,
// zelvar-cli's reports, CSV and JSON) renders as they are. A front end builds no words and
// formats no figures of its own, so the screen, the paper and the command line cannot
// disagree.
//
// Figures for people are to engineering precision (FormatFigure: 4 significant digits,
// whole numbers of five or more digits whole, ratios to 2 decimals) in the user's decimal
// separator; every figure also carries its full text (FormatDouble, 15 digits) for CSV and
// JSON. Nothing here throws, and no row ever holds "inf" or "nan": a run records only finite
// quantities.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bar_lengths.h"
#include "bar_suggestions.h"
#include "check_terms.h"
#include "joist_design.h"
#include "joist_fields.h"
#include "number_text.h"
#include "run_outcome.h"
#include "shown_bars.h"
#include "span_table.h"
#include "term.h"

namespace zelvar {

// ---------------------------------------------------------------------------------------
// The rows of one run.

// How a check came out.
enum class Verdict {
  kPasses,
  kFails,
  // The lower steel limit: the area from the moment was below Asmin and As was raised to it.
  // Not a failure of the design: the run goes on with Asmin.
  kRaised,
};

// The verdict of a check the run made: kRaised for a failed lower steel limit.
Verdict VerdictOf(const Check& check);

// The word of a verdict for the sheet and the tables: "قبول" (passes), "رد" (fails),
// "کمتر از حداقل؛ As = Asmin" (below the least: As = Asmin).
std::string_view VerdictText(Verdict verdict);
// For scripts: "passes", "fails", "raised".
std::string_view VerdictKey(Verdict verdict);

// The headings of the checks table, in reading order: the check, the figure the design
// needs, the figure the section gives, the limit of the rules, the ratio and the verdict.
inline constexpr std::string_view kCheckColumnTitles[] = {"کنترل", "مقدار لازم", "مقدار موجود",
                                                          "حد",    "نسبت",       "نتيجه"};
// For scripts, in the same order.
inline constexpr std::string_view kCheckColumnKeys[] = {"check", "required", "provided",
                                                        "limit", "ratio",    "result"};
// What the ratio of every row is, for the note under the table.
inline constexpr std::string_view kRatioNote =
    "نسبت = آنچه بايد کوچکتر باشد ÷ آنچه بايد بزرگتر باشد (مانند hmin ÷ h يا As ÷ Asmax)؛ "
    "نسبت بيشتر از 1 يعني رد.";

// The text of a cell of the checks table: the figure with its unit, "—" where the check has
// no figure for the column.
std::string CellText(const std::optional<Figure>& figure);

// One input of the main window as the run read it.
struct InputRow {
  std::string_view field;  // "Text1", "List1"
  std::string caption;  // CaptionWords of the window's label: "بار مرده وارده بر سقف"
  std::string_view symbol;  // "DL"
  std::string value;        // as the run read it: FormatSingle, "620"; a bar diameter, "10"
  std::string_view unit;    // "kg/m2"; "mm" for the bars
};

// One check of the run, in the order made.
struct CheckRow {
  CheckId id = CheckId::kSlabThickness;
  std::string_view key;            // CheckKey: "least-depth"
  std::string_view name;           // CheckCaption: "حداقل ارتفاع سقف"
  std::string rule;                // the rule in words, its factors from the constants
  std::vector<FormulaLine> lines;  // the quantities the check needs, in order
  std::string comparison;          // the check with its figures: "hmin = 24.59 cm < h = 25 cm"
  Figure demand;                   // what the design needs (Check::demand), with its unit
  Figure limit;                    // what the section gives or the rule allows
  // The same two figures, each under the checks table's column it belongs to
  // (kCheckColumnTitles); the column the check has no figure for stays empty:
  //   check            required      provided   limit
  //   slab thickness                 t          5 cm (least)
  //   least depth                    h          hmin
  //   slab stress      fs                       fa
  //   flange capacity  Mu            Mc
  //   upper steel      As                       Asmax
  //   lower steel      As(Mu)                   Asmin
  //   bar choice       |Nf|                     1
  //   shear            Vd            Vc
  //   provided steel   a or Mu       t or Mr
  //   heel placement   w (the row)   b (the heel)
  std::optional<Figure> required;  // what the loads ask of the joist
  std::optional<Figure> provided;  // what the section or the bars give
  std::optional<Figure> bound;     // the limit a rule sets
  double ratio = 0;                // demand / limit; 0 when the limit is 0
  std::string ratio_text;          // FormatRatio: "0.98"
  Verdict verdict = Verdict::kPasses;
  std::vector<CheckMessage> messages;  // what the failed check wrote into its boxes
  // What mends a failed check, found by designing the alternatives (Remedies): the lightest
  // pair that passes, the depth needed and the block height that passes, the length of
  // excess shear; "" for a check that passed or needs no change.
  std::string remedy;
};

// One bar of the joist as the sketches name it.
struct BarRow {
  std::string_view mark;  // "A", "B", "C", "E", or "" for the lattice height
  std::string_view caption;  // "ميلگردهاي کششي کف تيرچه" (the tensile bars along the bottom)
  std::string text;  // "2T10 + 6T8", "T6", "T10", "T10 ، طول 116 cm ، طول خم 12 cm"
};

// One bar of the joist as it is cut (CutLengths).
struct BarLengthRow {
  std::string_view mark;     // "A1", "A2", "B", "C", "E"
  std::string_view caption;  // BarMarkCaption: "ميلگرد تقويتي کف تيرچه"
  std::string bar;           // "T8"
  std::string shape;  // ShapeWords: "مستقيم", "خم دار: مستقيم 116 cm + خم 12 cm"
  Figure length;      // the cut length, cm
  int per_joist = 0;
  std::string placement;  // where it lies along the joist: "وسط تيرچه، از 100 cm تا 500 cm"
};

// The joist's length and the lengths of its bars, under the floor's assumed bearing.
struct BarLengthsView {
  std::string assumption;    // "فرض: طول تکيه گاه تيرچه در هر سر b = 10 cm"
  FormulaLine joist_length;  // "L = Le × 100 + 2 b = 5.8 × 100 + 2 × 10 = 600 cm"
  std::vector<BarLengthRow> rows;  // empty when no bars are shown
};

// The bars chosen.
struct BarsView {
  ShownBars shown;            // ShowBars(record): the one source of the figures below
  std::string arrangement;    // shown.arrangement: "2T10 + 6T8"
  Figure provided;            // shown.provided: A1 + max(0, floor(N)) x 3.14 d2^2 / 400, cm2
  FormulaLine provided_line;  // "As,provided = A1 + n × 3.14 × d2² ÷ 400 = ..."; quantity
                              // empty when no bars are shown
  std::vector<BarRow> bars;   // A, B, C, E and the lattice height
  BarLengthsView lengths;     // the cut lengths of every bar
  HeelPlacement heel;         // the bottom bars across the heel (PlaceInHeel)
};

// One message line of the main window after the run.
struct MessageRow {
  std::string_view caption;  // "پيام ضخامت دال و ارتفاع سقف"
  bool written = false;      // false: the box is empty (or holds only blanks)
  std::string text;          // the box's text, blanks trimmed, the two shear lines as one
                             // sentence; "بدون پيام" (no message) when not written
};

// The whole of a finished run.
struct DesignView {
  bool completed = false;
  std::string outcome_message;   // OutcomeMessage for a run that ended early; empty otherwise
  std::vector<InputRow> inputs;  // the eight inputs and the two bars (empty values for
                                 // inputs that could not be read)
  // The area in full (AreaInFull), once: "As = 4.54160233277327 cm2", and rounded.
  std::string area_exact;
  Figure area;
  std::vector<CheckRow> checks;      // empty unless completed
  BarsView bars;                     // empty unless completed
  std::vector<MessageRow> messages;  // the three message lines; empty unless completed
};

// The rows of a run of `fields` that ended with `outcome` and filled `record`. For a run that
// did not complete, only `outcome_message` and the inputs are given: a sheet never documents
// a design that was not made.
//   defaults, T10 / T8 -> area_exact "As = 4.54160233277327 cm2", area.text "4.542",
//   bars.arrangement "2T10 + 6T8", checks[1].lines[0].Substituted()
//   "hmin = (3000 ÷ 6700 + 0.4) × (5.8 ÷ 20 × 100) = 24.59 cm"
// `pair_suits` false: the run is the stand-in of a joist type for which no pair of the
// lists passes; its sheet shows no arrangement and no provided steel (bar A "—", the
// provided line empty, shown.shown false), and its As names the bars it was computed with.
// `detailing` holds the floor's assumptions: the bearing gives the joist and bar lengths, and
// the least clear gap the check «جاي گيري ميلگردها در پاشنه», which follows the run's checks
// whenever bars are shown. Each failed check's remedy looks for pairs under `rule`.
DesignView ViewDesign(const JoistFields& fields, const RunOutcome& outcome,
                      const DesignRecord& record, const NumberFormat& format,
                      bool pair_suits = true, const Detailing& detailing = {},
                      const PairRule& rule = EveryPair());

// The inputs alone, as the boxes hold them (for a span table or the suggestions, which show
// the inputs they hold fixed). `skip` leaves one out ("Text5" in a span table).
std::vector<InputRow> ViewInputs(const JoistFields& fields, std::string_view skip = {});

// ---------------------------------------------------------------------------------------
// Tables: the span table and the bar suggestions.

// The state of a cell where it matters for colour; never compare a cell's text.
enum class CellState { kPlain, kPasses, kFails, kNote };

// What a cell holds: words, or a figure. A file writer guards words (a spreadsheet must
// not run a text as a formula) and writes figures as they are.
enum class CellKind { kText, kFigure };

struct TableCell {
  std::string text;  // for people: engineering precision, Persian words
  std::string full;  // for CSV and JSON: every digit of a figure; words as `text`
  CellState state = CellState::kPlain;
  CellKind kind = CellKind::kText;
};

struct TableColumn {
  std::string_view title;  // the heading, Persian with the unit: "As (cm2)", "دهانه Le (m)"
  std::string_view key;    // for scripts: "As_cm2"
};

struct TableRow {
  std::vector<TableCell> cells;  // one per column
  bool failing = false;          // the row as a whole fails (a check failed, or the run ended)
  std::string hint;              // what failed, in words, for a hint on the row
  // Each cell's background as 0xRRGGBB where the cells carry one (a bar set of the selection
  // chart, the grey of a chart cell that does not suit): one per cell, or empty for none.
  std::vector<std::optional<std::uint32_t>> fills = {};
};

struct TableView {
  std::vector<TableColumn> columns;
  std::vector<TableRow> rows;
};

// A cell of a figure: FormatFigure for people, FormatDouble in full.
//   (4.54160233277327, ".") -> {"4.542", "4.54160233277327", kPlain, kFigure}
TableCell FigureCell(double value, const NumberFormat& format);

// The required area As in full, as the files and sheets people read write it (the CSV, the
// workbook, the calculation sheet): every digit the run computed it to. An As from the moment
// is a Double, to 15 digits as its box shows it. An As raised to Asmin where the least ratio
// is 14 ÷ Fy, which the run rounds to a Single, holds no more than that Single's precision,
// and is written as a Single is; its box, Text9, and the JSON keep the Double's 15 digits.
//   defaults, T10 / T8 -> "4.54160233277327"
//   Fy 4000, hb 25, span 2, T8 / T8 -> "0.966" (Text9 "0.966000029817224")
std::string AreaInFull(const DesignRecord& record, const NumberFormat& format);

// The cell of As: its figure for people with the bars it was computed with when they are not
// shown (AreaText), and AreaInFull.
TableCell AreaCell(const DesignRecord& record, const ShownBars& bars, const NumberFormat& format);

// RFC 4180 CSV, UTF-8: one header row of the column titles, then each row's `full` texts;
// every line ends in CRLF; a field holding a comma, a quote, CR or LF is quoted with its
// quotes doubled. No byte-order mark. A figure cell, whose `full` is written in `shown` (the
// display's format), is written with "." as its decimal point whatever the display's
// separator: a CSV is data for scripts and spreadsheets, and "5/2" would read as a date. A
// text cell keeps its words as they are, figures in them too. A text cell (and a title)
// that begins with "=", "+", "-", "@", tab or CR gets an apostrophe before it, so a
// spreadsheet shows it instead of running it as a formula; a figure cell is written as it
// is ("-3" stays a number).
//   {"a", "b"} / {"3,5", "x\"y"} as text -> "a,b\r\n\"3,5\",\"x\"\"y\"\r\n"
//   a text cell "=1+2" -> "'=1+2" ; a figure cell "-2.5" -> "-2.5"
//   a figure cell "2/26578852920558" with "/" shown -> "2.26578852920558"
std::string Csv(const TableView& table, const NumberFormat& shown);

// The columns of the span table, as indices into TableView::columns and TableRow::cells.
enum SpanTableColumn : std::size_t {
  kSpanColumn,         // span (m): text FormatFigure, full the Text5 of the run
  kAreaColumn,         // As (cm2): text FormatFigure, full Text9
  kArrangementColumn,  // "2T10 + 6T8"; "—" when no pair suits
  kFailuresColumn,     // the failed checks by name, or the outcome message
  kShearColumn,        // the shear verdict, kPasses or kFails
  kBarCColumn,         // "T12"
  kBarEColumn,         // "T10"
  kStatusColumn,       // "ok", "arithmetic-error step 9": StatusName, field, step
  kSpanTableColumns,
};

// The columns of the suggestions.
enum SuggestionColumn : std::size_t {
  kMainBarColumn,          // "T14"
  kReinforcingBarColumn,   // "T14", or "لازم نيست" (not needed) for the main bars alone
  kPairArrangementColumn,  // "2T14 + 1T14", "2T18"
  kRequiredColumn,         // As (cm2)
  kProvidedColumn,         // cm2
  kExcessColumn,           // cm2
  kWeightColumn,           // kg/m
  kPairRuleColumn,  // "" within the pair rule, "خارج از جفت هاي مجاز" (failing) outside
  kSuggestionColumns,
};

// Span table columns, in order (SpanTableColumn):
//   span (m), As (cm2), arrangement, failing checks, shear, bar C, bar E, status
// For a completed run the failing checks are named (CheckCaption, joined by " ، "), "—" when
// none; shear is the verdict word with its state; bar C is Text14 without its blanks
// ("T12"). A run that ended early leaves the figures empty and writes its outcome message
// under the failing checks. In kBestBars mode a span where no pair passes names the checks
// that fail with every pair and says that a bar change cannot mend them; a span whose
// lightest pair suits while a section check fails with every pair ends its failing checks
// in SectionAdvice, the schedule's words (those checks not named again before it).
TableView ViewSpanTable(const std::vector<SpanRow>& rows, const NumberFormat& format);

// Suggestion columns, in order (SuggestionColumn):
//   main bar, reinforcing bar ("لازم نيست" when none is needed), arrangement, As required,
//   provided, excess, weight, and whether the pair rule allows it
TableView ViewSuggestions(const std::vector<BarSuggestion>& pairs, const NumberFormat& format);

// The span table as a chart: required As, Asmin, Asmax and the provided area of the shown
// arrangement (cm2) against the span (m), one point per span whose run got far enough
// (As, Asmax and Asmin once the steel limits are made, the provided area once the count
// is; a span whose run ended earlier has no point); and the spans where the design fails,
// for shading.
struct ChartSeries {
  std::string_view name;       // Persian, for the legend: "As لازم"
  std::string_view key;        // for scripts: "required"
  std::vector<double> spans;   // m
  std::vector<double> values;  // cm2, one per span
};
struct SpanChartView {
  std::string_view span_title;        // the axis of the spans: "دهانه Le (m)"
  std::string_view area_title;        // the axis of the areas: "سطح مقطع (cm2)"
  std::vector<ChartSeries> series;    // required, least, most, provided: in this order
  std::vector<double> failing_spans;  // spans whose row fails (TableRow::failing)
};
SpanChartView ViewSpanChart(const std::vector<SpanRow>& rows, const NumberFormat& format);

}  // namespace zelvar
