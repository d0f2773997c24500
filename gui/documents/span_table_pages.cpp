#include "gui/documents/span_table_pages.h"

#include <QColor>
#include <QDate>
#include <QStringList>
#include <QUrl>

#include "calc/design_view.h"
#include "calc/doubled_joist.h"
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

// One row of the printed table, the columns as wide as the header's; the header when `row`
// is null. Tight, so that the window's nineteen spans print on one page under their chart.
QString PrintedRow(const TableView& view, const TableRow* row, const QList<int>& widths) {
  QStringList cells;
  for (const std::size_t column : ShownColumns(view)) {
    if (row == nullptr) {
      cells << html::Escaped(html::Utf8(view.columns[column].title));
      continue;
    }
    cells << "<p style=\"font-size:7pt; line-height:80%\">" + html::CellHtml(row->cells[column]) +
                 "</p>";
  }
  const QString background = row != nullptr && row->failing ? html::kFailRowColour : "";
  return html::RtlRow(cells, row == nullptr ? "th" : "td", background, widths);
}

QString PrintedTable(const QString& rows) { return html::TableStart(0) + rows + "</table>"; }

}  // namespace

QStringList span_table::BaseInputs(const JoistFields& base, SpanTableMode mode, bool block_fixed) {
  QStringList parts;
  for (const InputRow& input : ViewInputs(base, "Text5")) {
    const bool bar = input.field == "List1" || input.field == "List2";
    if (bar && mode == SpanTableMode::kBestBars) continue;
    if (!block_fixed && input.field == "Text10") continue;
    parts << QChar(0x2066) + html::Utf8(input.symbol) + " = " + html::Utf8(input.value) + " " +
                 html::Utf8(input.unit) + QChar(0x2069);
  }
  return parts;
}

QString span_table::BaseInputsLine(const JoistFields& base, SpanTableMode mode) {
  return kInputs + BaseInputs(base, mode).join(kInputsSeparator);
}

void AddSpanTablePages(ReportPages& pages, const JoistFields& base, SpanTableMode mode,
                       const std::vector<SpanRow>& rows, const NumberFormat& format, bool doubled) {
  const TableView view = ViewSpanTable(rows, format);
  const QString note = mode == SpanTableMode::kBestBars
                           ? "<p>" + html::Escaped(span_table::kBestBarsNote) + "</p>"
                           : QString();
  // The loads below are one joist's of a doubled rib, half the floor's.
  const QString words =
      doubled ? "<p><b>" + html::Escaped(html::Utf8(DoubledJoistWords())) + "</b></p>" : QString();
  pages.Add("<h2 align=\"center\">" + html::Escaped(span_table::kTitle) + "</h2>" + words + "<p>" +
            html::Escaped(span_table::BaseInputsLine(base, mode)) + "</p>" + note);
#if ZELVAR_CHARTS
  // The chart as wide as the landscape page's body, about a fifth of its height: with it the
  // nineteen spans of a table as the window opens it fill one page.
  const QUrl chart_url("zelvar-chart://spans");
  const QSize chart_size(960, 200);
  QString why;
  const output_parts::Parts* parts = output_parts::LoadParts(&why);
  if (parts != nullptr) {
    // The chart's words as the page prints its own.
    SpanChartPlot plot = PlotSpanChart(rows, format);
    plot.failing_name = html::Printed(plot.failing_name);
    for (ChartLine& line : plot.lines) line.name = html::Printed(line.name);
    plot.span.title = html::Printed(plot.span.title);
    plot.area.title = html::Printed(plot.area.title);
    pages.AddPainted(chart_url, chart_size,
                     [parts, plot = std::move(plot)](QPainter& painter, const QRectF& place) {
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
  const int table = pages.StartTable(PrintedTable(PrintedRow(view, nullptr, widths)));
  // A few rows to a block, as the selection chart's: a page ends only between blocks.
  constexpr std::size_t kRowsPerBlock = 5;
  QString block;
  for (std::size_t r = 0; r < view.rows.size(); ++r) {
    block += PrintedRow(view, &view.rows[r], widths);
    if ((r + 1) % kRowsPerBlock == 0 || r + 1 == view.rows.size()) {
      pages.Add(PrintedTable(block), ReportPages::Keep::kAlone, table);
      block.clear();
    }
  }
}

QString span_table::ChartCellHtml(const ChartCellView& cell) {
  const auto line = [](const std::string& text, CellState state) {
    return html::CellHtml({text, text, state});
  };
  // The bars and the weight each kept left to right on its own, the bars first in reading
  // order; one line where it fits, so that a chart of the window's spans fills one page.
  const auto isolated = [](const QString& html) {
    return QString(QChar(0x2066)) + html + QChar(0x2069);
  };
  QString text = cell.suits ? "<b>" + isolated(line(cell.text, CellState::kPlain)) + "</b>"
                            : "<b>" + line(cell.text, CellState::kPlain) + "</b>";
  const QString detail = line(cell.detail, CellState::kPlain);
  text += "&nbsp; <span style=\"font-size:7pt\">" + (cell.suits ? isolated(detail) : detail);
  if (!cell.marks.empty()) {
    text += " " + line(cell.marks, cell.pair_fails ? CellState::kFails : CellState::kNote);
  }
  return "<p style=\"font-size:8pt; line-height:70%\">" + text + "</span></p>";
}

QString span_table::ChartCellBackground(const ChartCellView& cell) {
  return QColor(QRgb(BarSetColour(cell.bar_set))).name();
}

void AddSelectionChartPages(ReportPages& pages, const JoistFields& base,
                            const SelectionChart& chart, const NumberFormat& format) {
  const SelectionChartView view = ViewSelectionChart(chart, format);
  pages.Add("<h3 align=\"center\">" + html::Escaped(html::Utf8(view.title)) + "</h3><p>" +
            html::Escaped(span_table::kInputs +
                          span_table::BaseInputs(base, SpanTableMode::kBestBars, false)
                              .join(span_table::kInputsSeparator)) +
            (chart.doubled ? "<br>" + html::Escaped(html::Utf8(DoubledJoistWords())) : QString()) +
            "<br>" + html::Escaped(span_table::kChartNote) + "</p>");
  // The span takes a narrow column; the blocks share the rest.
  const int span_share = 8;
  const int block_share = view.block_titles.empty()
                              ? 0
                              : (100 - span_share) / static_cast<int>(view.block_titles.size());
  // Qt's rich text lays table columns out left to right: the row is written reversed.
  // One row's cells; Qt's rich text lays table columns out left to right, so the row is
  // written reversed.
  const auto row_html = [&](const QString& span_cell, const QStringList& cells,
                            const QStringList& backgrounds, const char* tag) {
    QString row = "<tr>";
    for (qsizetype i = cells.size() - 1; i >= 0; --i) {
      const QString colour =
          backgrounds[i].isEmpty() ? QString() : QString(" bgcolor=\"%1\"").arg(backgrounds[i]);
      row += QString("<%1 align=\"center\" valign=\"middle\" width=\"%2%\"%3>%4</%1>")
                 .arg(tag)
                 .arg(block_share)
                 .arg(colour, cells[i]);
    }
    row += QString("<%1 align=\"center\" valign=\"middle\" width=\"%2%\">%3</%1>")
               .arg(tag)
               .arg(span_share)
               .arg(span_cell);
    return row + "</tr>";
  };
  const auto table_html = [](const QString& rows) {
    return "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" width=\"100%\" "
           "style=\"border-collapse:collapse; border-color:#808080\">" +
           rows + "</table>";
  };
  QStringList titles, plain;
  for (const std::string& block : view.block_titles) {
    titles << html::Escaped(html::Utf8(block));
    plain << QString();
  }
  const int table = pages.StartTable(table_html(
      row_html(QString(QChar(0x2066)) + html::Escaped(html::Utf8(view.span_title)) + QChar(0x2069),
               titles, plain, "th")));
  // A few rows to a block: the blocks stand apart, the rows in one do not, and the window's
  // nineteen spans fill one page; a page still ends only between blocks.
  constexpr std::size_t kRowsPerBlock = 7;
  QString rows;
  for (std::size_t r = 0; r < view.rows.size(); ++r) {
    const ChartRowView& row = view.rows[r];
    QStringList cells, backgrounds;
    for (const ChartCellView& cell : row.cells) {
      cells << span_table::ChartCellHtml(cell);
      backgrounds << span_table::ChartCellBackground(cell);
    }
    rows += row_html("<b>" + html::Escaped(html::Utf8(row.span_text)) + "</b>", cells, backgrounds,
                     "td");
    if ((r + 1) % kRowsPerBlock == 0 || r + 1 == view.rows.size()) {
      pages.Add(table_html(rows), ReportPages::Keep::kAlone, table);
      rows.clear();
    }
  }
}

QString SpanTablePageHeader() { return PageHeader(span_table::kTitle, QDate::currentDate()); }

QString SelectionChartPageHeader() {
  return PageHeader(html::Utf8(ViewSelectionChart({}, NumberFormat{}).title), QDate::currentDate());
}

}  // namespace zelvar
