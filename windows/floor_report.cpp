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
  QStringList headings;
  for (const ScheduleColumnInfo& info : ScheduleColumns()) {
    headings << html::Escaped(QString::fromUtf8(info.heading.data(), info.heading.size()));
  }
  body += html::RtlRow(headings, "th");
  for (const ScheduleRow& row : FloorSchedule(project, format)) {
    QStringList cells;
    for (const std::string& cell : ScheduleCells(row, format)) cells << html::Escaped(Utf8(cell));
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
