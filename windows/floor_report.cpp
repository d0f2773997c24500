/*
 * Turns a project's floor schedule into blocks of HTML and sends them either to a PDF file or to a
 * printer. Both ways go through the same builder and page header, so for the same project, format
 * and date they carry the same content. The schedule is computed afresh on each call, and nothing
 * is kept between calls.
 */
#include "windows/floor_report.h"

#include <QPrinter>

#include "project/floor_schedule.h"
#include "windows/report_html.h"
#include "windows/report_pages.h"

namespace zelvar {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

ReportPages BuildReport(const Project& project, const NumberFormat& format, const QDate& date) {
  ReportPages pages;
  // The name is free text, so it is escaped before it goes between the tags.
  pages.Add(QStringLiteral("<h1>") + html::Escaped(Utf8(project.details.name)) +
            QStringLiteral("</h1><p>") + html::DateLine(date) + QStringLiteral("</p>"));
  const TableView view = ViewFloorSchedule(FloorSchedule(project, format), format);
  QStringList headings;
  for (const TableColumn& column : view.columns) {
    // The title's length is passed along, so its data need not end in a null.
    headings << html::Escaped(QString::fromUtf8(column.title.data(), column.title.size()));
  }
  // One block per row, each whole on its page, the header row again on every page.
  const int table = pages.StartTable(html::TableStart() + html::RtlRow(headings, "th") + "</table>");
  for (const TableRow& row : view.rows) {
    QStringList cells;
    // Takes the cell's displayed text, not its full figure: a cell shown as 2.763 prints so even
    // when its full text is 2.7632.
    for (const TableCell& cell : row.cells) cells << html::Escaped(Utf8(cell.text));
    pages.Add(html::TableStart() + html::RtlRow(cells) + "</table>", ReportPages::Keep::kAlone,
              table);
  }
  return pages;
}

QString Header(const Project& project, const QDate& date) {
  return PageHeader(Utf8(project.details.name), date);
}

}  // namespace

toolkit::SaveOutcome SaveFloorReportPdf(const Project& project, const NumberFormat& format,
                                        const QString& path, const QDate& date) {
  return SavePdf(BuildReport(project, format, date), Header(project, date), path);
}

void PrintFloorReport(const Project& project, const NumberFormat& format, QPrinter& printer,
                      const QDate& date) {
  PrintPages(BuildReport(project, format, date), Header(project, date), printer);
}

}  // namespace zelvar
