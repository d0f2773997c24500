#pragma once

// The printed span table: on landscape A4 pages, its title, the inputs it holds fixed, the
// chart and the rows, each row whole on one page. The window and zelvar-print both print
// these pages; the window lays its own table out by the same columns.

#include <QString>
#include <QStringList>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "calc/selection_chart.h"
#include "calc/span_table.h"
#include "gui/documents/report_pages.h"

namespace zelvar {

namespace span_table {

inline constexpr char kTitle[] = "جدول دهانه ها";
// What the best-bars mode shows at each span.
inline constexpr char kBestBarsNote[] =
    "ميلگرد هر دهانه: سبک ترين ترکيب مناسب از دو فهرست، به ترتيب پيشنهاد ميلگرد.";

// The status column is for scripts (CSV); people read the reason under the failing checks.
inline constexpr std::string_view kScriptOnlyColumn = "status";
// Fixed widths in pixels by column key; the failing checks take what is left and wrap.
inline constexpr std::pair<std::string_view, int> kColumnWidths[] = {
    {"span_m", 80}, {"As_cm2", 72}, {"arrangement", 95},
    {"shear", 45},  {"bar_C", 55},  {"bar_E", 55},
};

// The words before the inputs the table holds fixed, and what stands between two of them.
inline constexpr char kInputs[] = "داده ها: ";
inline constexpr char kInputsSeparator[] = " ، ";

// The inputs the table holds fixed, each as "DL = 620 kg/m2" kept left to right. The bars are
// left out in the best-bars mode, where each span has its own; the block height where it is
// not fixed (a selection chart, whose columns are block heights).
QStringList BaseInputs(const JoistFields& base, SpanTableMode mode, bool block_fixed = true);

// A selection chart cell as printed and shown: the bars (or "—") over the weight (or the
// checks that fail), and the marks, as HTML; and its background as "#RRGGBB".
QString ChartCellHtml(const ChartCellView& cell);
QString ChartCellBackground(const ChartCellView& cell);

// What the chart's colours say, in one line.
inline constexpr char kChartNote[] =
    "در هر خانه سبک ترين ترکيب مناسب با وزن آن در هر متر؛ خانه هاي هم رنگ ميلگرد يکسان دارند و "
    "خانه هاي خاکستري ترکيب مناسبي ندارند (علت در خانه).";

// The same in one line: "داده ها: DL = 620 kg/m2 ، ...".
QString BaseInputsLine(const JoistFields& base, SpanTableMode mode);

}  // namespace span_table

// The pages of a span table of `rows`, made from `base`: the title, the inputs held fixed,
// the chart and the table. zelvar-print and the window both print these. A table of one
// joist of a doubled rib (`doubled`: its loads already halved) says «تيرچه دوبل» under the
// title.
void AddSpanTablePages(ReportPages& pages, const JoistFields& base, SpanTableMode mode,
                       const std::vector<SpanRow>& rows, const NumberFormat& format,
                       bool doubled = false);

// The selection chart of `chart` (made from `base`) on landscape pages: its title, the inputs
// it holds fixed, the note on its colours and the grid, each row whole on one page.
void AddSelectionChartPages(ReportPages& pages, const JoistFields& base,
                            const SelectionChart& chart, const NumberFormat& format);

// The header line of every page of a span table, and of a selection chart.
QString SpanTablePageHeader();
QString SelectionChartPageHeader();

}  // namespace zelvar
