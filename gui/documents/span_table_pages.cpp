#include "gui/documents/span_table_pages.h"

#include <QDate>
#include <QStringList>
#include <QUrl>

#include "calc/design_view.h"
#include "gui/documents/report_html.h"
#include "gui/output_parts/output_parts.h"
#include "gui/span_chart_plot.h"

namespace zelvar {
namespace {

// The columns people read, in order (all but the scripts' status).
std::vector<std::size_t> ShownColumns(const TableView& view) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < view.columns.size(); ++i) {
    if (view.columns[i].key != span_table::kScriptOnlyColumn) shown.push_back(i);
  }
  return shown;
}

// One row of the printed table as its own one-row table, the columns as wide as the header's.
QString PrintedRow(const TableView& view, const TableRow* row, const QList<int>& widths) {
  QStringList cells;
  for (const std::size_t column : ShownColumns(view)) {
    if (row == nullptr) {
      cells << html::Escaped(html::Utf8(view.columns[column].title));
      continue;
    }
    cells << html::CellHtml(row->cells[column]);
  }
  const QString background = row != nullptr && row->failing ? html::kFailRowColour : "";
  return html::TableStart() +
         html::RtlRow(cells, row == nullptr ? "th" : "td", background, widths) + "</table>";
}

}  // namespace

QStringList span_table::BaseInputs(const JoistFields& base, SpanTableMode mode) {
  QStringList parts;
  for (const InputRow& input : ViewInputs(base, "Text5")) {
    const bool bar = input.field == "List1" || input.field == "List2";
    if (bar && mode == SpanTableMode::kBestBars) continue;
    parts << QChar(0x2066) + html::Utf8(input.symbol) + " = " + html::Utf8(input.value) + " " +
                 html::Utf8(input.unit) + QChar(0x2069);
  }
  return parts;
}

QString span_table::BaseLine(const JoistFields& base, SpanTableMode mode) {
  return kInputs + BaseInputs(base, mode).join(kInputsSeparator);
}

void AddSpanTablePages(ReportPages& pages, const JoistFields& base, SpanTableMode mode,
                       const std::vector<SpanRow>& rows, const NumberFormat& format) {
  const TableView view = ViewSpanTable(rows, format);
  const QString note = mode == SpanTableMode::kBestBars
                           ? "<p>" + html::Escaped(span_table::kBestBarsNote) + "</p>"
                           : QString();
  pages.Add("<h2 align=\"center\">" + html::Escaped(span_table::kTitle) + "</h2><p>" +
            html::Escaped(span_table::BaseLine(base, mode)) + "</p>" + note);
#if ZELVAR_CHARTS
  // The chart as wide as the landscape page's body, a third of its height.
  const QUrl chart_url("zelvar-chart://spans");
  const QSize chart_size(960, 300);
  QString why;
  const output_parts::Parts* parts = output_parts::LoadParts(&why);
  if (parts != nullptr) {
    pages.AddPainted(
        chart_url, chart_size,
        [parts, plot = PlotSpanChart(rows, format)](QPainter& painter, const QRectF& place) {
          parts->paint_chart(painter, place, plot);
        });
    pages.Add("<p align=\"center\" style=\"line-height:100%\">" + pages.DrawingTag(chart_url) +
              "</p>");
  } else {
    // A table without its chart says so, rather than leave the reader to miss it.
    pages.Add("<p align=\"center\">" + html::Escaped(why) + "</p>");
  }
#endif
  // Column shares of the width, in reading order, by key; the failing checks take the rest.
  QList<int> widths;
  int rest = 100;
  for (const std::size_t column : ShownColumns(view)) {
    int share = 0;
    for (const auto& [key, width] : span_table::kColumnWidths) {
      if (view.columns[column].key == key) share = width / 10;
    }
    widths << share;
    rest -= share;
  }
  for (int& share : widths) {
    if (share == 0) share = rest;
  }
  const int table = pages.StartTable(PrintedRow(view, nullptr, widths));
  for (const TableRow& row : view.rows) {
    pages.Add(PrintedRow(view, &row, widths), ReportPages::Keep::kAlone, table);
  }
}

QString SpanTablePageHeader() { return PageHeader(span_table::kTitle, QDate::currentDate()); }

}  // namespace zelvar
