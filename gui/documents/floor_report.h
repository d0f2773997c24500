#pragma once

// The floor report of a project, the document an engineer hands in for the whole floor: a
// cover with the project's details, the floor schedule, the intermediate ties, then the
// calculation sheet of every joist type; the project's name and "page x of y" on every page.
// Its words and figures come from the schedule rows and the calculation sheet.

#include <QDate>
#include <QString>

#include "calc/number_text.h"
#include "gui/desktop/save_file.h"
#include "gui/documents/report_pages.h"
#include "gui/documents/sheet_pages.h"
#include "project/floor_project.h"
#include "project/floor_schedule.h"

class QWidget;

namespace zelvar {

// The run of a type's schedule row as the report's sheet of it prints and draws it: one joist
// of a doubled rib where the type is doubled, the floor's pair rule, bearing and least clear
// gap, and no bars where no pair passes.
DesignSnapshot TypeSnapshot(const Project& project, const ScheduleRow& row);

// Writes the report as an A4 PDF to `path` through SaveFile: a failed write leaves an earlier
// file as it was, and the outcome's message says why. The report is laid out and drawn one
// joist type at a time (ReportParts), so its memory does not grow with the types;
// `progress` is told how far it is and may stop it, which leaves an earlier file byte for
// byte as it was too.
desktop::SaveOutcome SaveFloorReportPdf(const Project& project, const NumberFormat& format,
                                        const QString& path,
                                        const QDate& date = QDate::currentDate(),
                                        const ReportProgress& progress = {});

// Asks the print dialog titled `title` over `parent` and prints the report when the user
// accepts.
void PrintFloorReport(QWidget* parent, const QString& title, const Project& project,
                      const NumberFormat& format, const QDate& date = QDate::currentDate());

// The print preview titled `title` over `parent`, on the pages PrintFloorReport prints.
void PreviewFloorReport(QWidget* parent, const QString& title, const Project& project,
                        const NumberFormat& format, const QDate& date = QDate::currentDate());

}  // namespace zelvar
