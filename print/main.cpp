// zelvar-print: the calculation sheet or the span table as a PDF, for scripts, without a
// window. It reads zelvar-cli's options (cli_app.h), designs as zelvar-cli does and prints
// the pages the windows print (gui/documents/: the sheet, the span table, the floor report)
// on Qt's offscreen platform, so no display is needed.
//
//   zelvar-print sheet s.pdf --main=10 --extra=8 --decimal=.
//   zelvar-print table t.pdf --best --span-from=3 --span-to=7.5
//   zelvar-print table t.pdf --grid --blocks=15,20,25,30
//   zelvar-print project docs/sample-floor.zelvar floor.pdf
//   zelvar-print project docs/sample-floor.zelvar floor.pdf --dxf=floor.dxf --dxf-text=outlines
//
// A floor report takes seconds: while it is written, and only when standard error is a
// terminal, a line there says how far it is ("zelvar-print: 42%"), rewritten in place and
// cleared at the end. A script that reads standard error never sees it.

#include <QApplication>
#include <cstdio>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/joist_design.h"
#include "calc/selection_chart.h"
#include "calc/span_table.h"
#include "cli/cli_app.h"
#include "cli/terminal_output.h"
#include "gui/documents/floor_report.h"
#include "gui/documents/report_pages.h"
#include "gui/documents/sheet_pages.h"
#include "gui/documents/span_table_pages.h"
#if ZELVAR_DXF
#include "drawing/dxf_file.h"
#include "drawing/floor_drawing.h"
#include "gui/documents/text_outlines.h"
#endif
#include "project/floor_schedule.h"
#include "project/project_file.h"

namespace {

using zelvar::PrintRequest;

QString Text(const std::string& text) { return QString::fromStdString(text); }

bool ErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(STDERR_FILENO) == 1;
#endif
}

// The progress line on a terminal's standard error, written again only when the whole per
// cent changes; nothing at all when standard error is not a terminal.
class ProgressLine {
 public:
  ProgressLine() : shown_(ErrorIsTerminal()) {}
  ~ProgressLine() {
    // The line is blanked out, so that a message after it starts on a clean line.
    if (shown_ && percent_ >= 0) std::fputs("\r                    \r", stderr);
  }
  bool Step(double done) {
    const int percent = static_cast<int>(done * 100);
    if (shown_ && percent != percent_) {
      percent_ = percent;
      std::fputs(("\rzelvar-print: " + std::to_string(percent) + "%").c_str(), stderr);
      std::fflush(stderr);
    }
    return true;
  }

 private:
  const bool shown_;
  int percent_ = -1;
};

// Designs and writes the document; `status` is the run's exit status, and `err` says why the
// PDF could not be written, when it could not.
int Print(const PrintRequest& request, std::string& err) {
  int status = zelvar::kExitCompleted;
  zelvar::desktop::SaveOutcome saved;
  if (request.document == PrintRequest::Document::kProject) {
    const zelvar::ProjectReadResult read = zelvar::LoadProjectFile(request.project_file);
    if (!read.project) {
      err += zelvar::cli::ForTerminal("zelvar-print: " + read.error + "\n");
      return zelvar::kExitUsage;
    }
    {
      ProgressLine progress;
      saved = zelvar::SaveFloorReportPdf(*read.project, request.format, Text(request.output),
                                         QDate::currentDate(),
                                         [&](double done) { return progress.Step(done); });
    }
    const std::vector<zelvar::ScheduleRow> rows =
        zelvar::FloorSchedule(*read.project, request.format);
    for (const zelvar::ScheduleRow& row : rows) {
      if (!row.design.outcome.completed()) status = zelvar::kExitEndedEarly;
    }
#if ZELVAR_DXF
    if (!request.drawing.empty()) {
      zelvar::drawing::DrawingSet set = zelvar::drawing::FloorDrawing(
          *read.project, rows, zelvar::drawing::TodayText(), request.format);
      if (request.text_outlines) zelvar::drawing::OutlineTexts(set, zelvar::TextOutline);
      const std::string why = zelvar::drawing::SaveDxf(request.drawing, set);
      if (!why.empty()) {
        err += zelvar::cli::ForTerminal("zelvar-print: " + why + "\n");
        return zelvar::kExitOutputFailed;
      }
    }
#endif
    if (status == zelvar::kExitCompleted && request.fail_on_reject &&
        !zelvar::FloorPassed(*read.project, rows, request.format)) {
      status = zelvar::kExitRejected;
    }
  } else if (request.document == PrintRequest::Document::kSheet) {
    zelvar::DesignSnapshot run;
    run.fields = request.fields;
    run.outcome = zelvar::DesignRun(run.fields, request.format, &run.record);
    run.doubled = request.doubled;
    const zelvar::SheetHeading heading{Text(request.project),
                                       Text(request.engineer),
                                       Text(request.mark),
                                       Text(request.licence),
                                       Text(request.revision),
                                       {},
                                       {}};
    saved = zelvar::WriteSheetPdf(run, request.format, Text(request.output), heading);
    if (!run.outcome.completed()) status = zelvar::kExitEndedEarly;
  } else if (request.grid) {
    zelvar::SelectionChart chart = zelvar::MakeSelectionChart(
        request.fields, request.format, request.span_from, request.span_to, request.span_step,
        request.blocks, request.pair_rule);
    chart.doubled = request.doubled;
    zelvar::ReportPages pages(QPageLayout::Landscape);
    zelvar::AddSelectionChartPages(pages, request.fields, chart, request.format);
    saved = zelvar::SavePdf(pages, zelvar::SelectionChartPageHeader(), Text(request.output));
    for (const std::vector<zelvar::SpanRow>& column : chart.columns) {
      for (const zelvar::SpanRow& row : column) {
        if (!row.outcome.completed()) status = zelvar::kExitEndedEarly;
      }
    }
  } else {
    const std::vector<zelvar::SpanRow> rows =
        zelvar::SpanTable(request.fields, request.format, request.span_from, request.span_to,
                          request.span_step, request.mode, request.pair_rule);
    zelvar::ReportPages pages(QPageLayout::Landscape);
    zelvar::AddSpanTablePages(pages, request.fields, request.mode, rows, request.format,
                              request.doubled);
    saved = zelvar::SavePdf(pages, zelvar::SpanTablePageHeader(), Text(request.output));
    for (const zelvar::SpanRow& row : rows) {
      if (!row.outcome.completed()) status = zelvar::kExitEndedEarly;
    }
  }
  if (!saved) {
    err += zelvar::cli::ForTerminal("zelvar-print: " + saved.message.toStdString() + "\n");
    return zelvar::kExitOutputFailed;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string out;
  std::string err;
  PrintRequest request;
  int status = zelvar::ParsePrintArguments(args, request, out, err);
  if (request.document != PrintRequest::Document::kNone) {
    // Never a window: the offscreen platform, whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (a missing runtime folder, font fallbacks) are not the tool's output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "zelvar-print: %s\n", text.toLocal8Bit().constData());
      }
    });
    QApplication application(argc, argv);
    status = Print(request, err);
  }
  return zelvar::cli::FinishOutput("zelvar-print", status, out, std::move(err));
}
