#include "windows/floor_report.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include "project/floor_schedule.h"
#include "windows/report_html.h"

namespace zelvar {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

std::unique_ptr<QTextDocument> BuildReport(const Project& project, const NumberFormat& format,
                                           const QDate& date) {
  QString body = QStringLiteral("<h1>") + html::Escaped(Utf8(project.details.name)) +
                 QStringLiteral("</h1>") + html::DateLine(date);
  body += html::TableStart();
  const TableView view = ViewFloorSchedule(FloorSchedule(project, format), format);
  QStringList headings;
  for (const TableColumn& column : view.columns) {
    headings << html::Escaped(QString::fromUtf8(column.title.data(), column.title.size()));
  }
  body += html::RtlRow(headings, "th");
  for (const TableRow& row : view.rows) {
    QStringList cells;
    for (const TableCell& cell : row.cells) cells << html::Escaped(Utf8(cell.text));
    body += html::RtlRow(cells);
  }
  body += QStringLiteral("</table>");
  auto document = html::NewDocument();
  document->setHtml(html::Document(body));
  return document;
}

}  // namespace

toolkit::SaveOutcome SaveFloorReportPdf(const Project& project, const NumberFormat& format,
                                        const QString& path, const QDate& date) {
  const auto document = BuildReport(project, format, date);
  return toolkit::SaveFile(path, [&](QIODevice& file) {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    document->print(&writer);
    return true;
  });
}

void PrintFloorReport(const Project& project, const NumberFormat& format, QPrinter& printer,
                      const QDate& date) {
  html::Print(*BuildReport(project, format, date), printer);
}

}  // namespace zelvar
