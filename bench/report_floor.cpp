// The fair floor for the floor report: a program that writes the report's words, figures and
// drawings onto as many A4 pages straight through QPdfWriter, with nothing between the rows
// of calc and the painter. It designs the project as the report does, and draws with
// QPainter::drawText, line by line, the texts the report prints: the cover's details, the
// floor's inputs, the failing types and the sign-off, every cell of the schedule and of the
// ties, and for every joist type its heading, summary, design basis, inputs, every check (its
// name, rule, formulas with and without the figures, comparison, demand, limit, ratio and
// verdict), its bars, messages and sign-off; a header line and "صفحه x از y" on every page;
// and each type's elevation and section to scale as the report draws them (SheetDrawingsOf,
// PaintDrawing) on its sheet's first page. There is no rich text, no layout of paragraphs, no
// page held back: a report cannot write these pages with less work.
//
// The lines per page are chosen so that the floor has as many pages as the report (--pages);
// bench/report_speed times the two against each other.
//
//   report_floor PROJECT.zelvar OUT.pdf [--pages=N]

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/captions.h"
#include "calc/design_view.h"
#include "calc/number_text.h"
#include "calc/sheet_view.h"
#include "calc/version.h"
#include "gui/documents/drawing_painter.h"
#include "gui/documents/floor_report.h"
#include "gui/documents/sheet_pages.h"
#include "gui/forms/form.h"
#include "gui/forms/utf8.h"
#include "project/floor_schedule.h"
#include "project/project_file.h"

namespace zelvar::bench {
namespace {

using forms::Utf8;

// A line of the page: one text, or the cells of a table row side by side.
struct Line {
  QStringList cells;
};

// A run of lines that starts a page of its own (the cover, the schedule with the ties, one
// joist type's sheet), with the joist's drawings on its first page.
struct Section {
  std::vector<Line> lines;
  // A type's run whose drawings its first page shows; they are made when the page is drawn,
  // so that no more than one type's drawings are held at a time.
  std::optional<DesignSnapshot> drawn;
  double drawings_height = 0;  // px
};

// The elevation over the section, at the sheet's scales, on a page of 96 px to the inch.
QSizeF DrawingSize(const drawing::Drawing& drawing, int scale) {
  const drawing::Bounds extent = drawing.Extent();
  const double k = kPagePxPerMm / scale;
  return {std::ceil(extent.Width() * k), std::ceil(extent.Height() * k)};
}

void AddSignOff(Section& section, const ProjectDetails& d) {
  const SignOffCaptions words = SignOffWords();
  section.lines.push_back({{Utf8(words.heading)}});
  section.lines.push_back(
      {{Utf8(words.issue_date), Utf8(d.date), Utf8(words.revision), Utf8(d.revision)}});
  section.lines.push_back(
      {{QString(), Utf8(words.designer), Utf8(words.checker), Utf8(words.approver)}});
  section.lines.push_back({{Utf8(words.name), Utf8(d.engineer), QString(), QString()}});
  section.lines.push_back({{Utf8(words.licence), Utf8(d.licence), QString(), QString()}});
  section.lines.push_back({{Utf8(words.signature)}});
}

void AddTable(Section& section, const TableView& view) {
  Line titles;
  for (const TableColumn& column : view.columns) titles.cells << Utf8(column.title);
  section.lines.push_back(titles);
  for (const TableRow& row : view.rows) {
    Line line;
    for (const TableCell& cell : row.cells) line.cells << Utf8(cell.text);
    section.lines.push_back(line);
  }
}

Section TypeSection(const Project& project, const ScheduleRow& row, const NumberFormat& format) {
  Section section;
  const DesignSnapshot snapshot = TypeSnapshot(project, row);
  const auto add = [&section](const std::string& text) { section.lines.push_back({{Utf8(text)}}); };
  add(std::string(captions::kSheetHeading) + " ، " + project.details.name + " ، " +
      project.details.engineer + " ، " + row.type.mark);
  const DesignView view =
      ViewDesign(snapshot.fields, snapshot.outcome, snapshot.record, format, snapshot.pair_suits);
  if (!view.completed) {
    add(view.outcome_message);
    return section;
  }
  const DesignSummary summary = SummarizeDesign(view);
  const SummaryCaptions words = SummaryWords();
  add(std::string(words.heading));
  section.lines.push_back({{Utf8(words.verdict), Utf8(summary.verdict)}});
  section.lines.push_back({{Utf8(words.failures)}});
  for (const SummaryFailure& failure : summary.failures) {
    section.lines.push_back({{Utf8(failure.name), Utf8(failure.change)}});
  }
  section.lines.push_back({{Utf8(words.arrangement), Utf8(summary.arrangement)}});
  add(std::string(DesignBasisHeading()));
  for (const BasisLine& line : DesignBasis(format)) {
    section.lines.push_back({{Utf8(line.topic), Utf8(line.words)}});
    if (!line.formula.empty()) add(line.formula);
  }
  add(std::string(captions::kInputsHeading));
  for (const InputRow& input : view.inputs) {
    section.lines.push_back({{Utf8(input.caption), Utf8(input.symbol),
                              Utf8(input.value + " " + std::string(input.unit))}});
  }
  add(std::string(captions::kChecksHeading));
  for (const CheckRow& check : view.checks) {
    section.lines.push_back(
        {{Utf8(check.name), Utf8(CellText(check.required)), Utf8(CellText(check.provided)),
          Utf8(CellText(check.bound)), Utf8(check.ratio_text), Utf8(VerdictText(check.verdict))}});
    add(check.rule);
    for (const FormulaLine& line : check.lines) {
      add(line.Symbols());
      add(line.Substituted());
    }
    add(check.comparison);
  }
  add(std::string(captions::kBarsHeading));
  add(view.area_exact);
  add(view.bars.arrangement + " ، " + view.bars.provided_line.Substituted());
  for (const BarRow& bar : view.bars.bars) {
    section.lines.push_back({{Utf8(bar.mark), Utf8(bar.caption), Utf8(bar.text)}});
  }
  const SheetDrawings drawings = SheetDrawingsOf(snapshot, format);
  if (!drawings.views.elevation.empty()) {
    section.drawn = snapshot;
    section.drawings_height =
        DrawingSize(drawings.views.elevation, drawings.elevation_scale).height() +
        DrawingSize(drawings.views.section, drawings.section_scale).height();
    section.lines.push_back({{SheetDrawingsHeading()}});
    section.lines.push_back({{SheetDrawingsCaption(drawings)}});
  }
  add(std::string(captions::kMessagesHeading));
  for (const MessageRow& message : view.messages) {
    section.lines.push_back({{Utf8(message.caption), Utf8(message.text)}});
  }
  AddSignOff(section, project.details);
  return section;
}

std::vector<Section> Sections(const Project& project, const NumberFormat& format) {
  const std::vector<ScheduleRow> rows = FloorSchedule(project, format);
  std::vector<Section> sections(2);
  Section& cover = sections[0];
  const ProjectDetails& d = project.details;
  for (const std::string* text :
       {&d.name, &d.client, &d.site, &d.engineer, &d.licence, &d.date, &d.notes}) {
    cover.lines.push_back({{Utf8(*text)}});
  }
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    const InputName name = FloorInputName(i);
    cover.lines.push_back(
        {{Utf8(name.words),
          Utf8(name.symbol + " = " + FormatSingle(project.floor[i], format) + " " + name.unit)}});
  }
  for (const FailingType& type : FailingTypes(rows, format)) {
    cover.lines.push_back({{Utf8(type.mark), Utf8(type.failing)}});
  }
  AddSignOff(cover, d);
  AddTable(sections[1], ViewFloorSchedule(rows, format));
  AddTable(sections[1], ViewTies(project, format));
  for (const ScheduleRow& row : rows) sections.push_back(TypeSection(project, row, format));
  return sections;
}

// The page's body in the painter's pixels (96 to the inch), as the report lays it out.
constexpr double kHeaderBand = 26;
constexpr double kFooterBand = 22;

// Where each line goes: `place(line_index, new_page)` is called for every line of every
// section, in order, with whether it opens a page; the drawings take their height, in whole
// lines, at the head of their sheet. The first `halved` sheets of two lines or more open a
// page after their first line as well. Returns the pages.
// The whole lines the drawings of `section` take.
int DrawingsLines(const Section& section, double line_height) {
  return static_cast<int>(section.drawings_height / line_height + 0.999);
}

template <typename Place>
int Walk(const std::vector<Section>& sections, double line_height, double body, int halved,
         Place&& place) {
  int pages = 0;
  for (const Section& section : sections) {
    ++pages;
    double y = 0;
    place(section, -1, true);
    y += DrawingsLines(section, line_height) * line_height;
    const bool halve = halved > 0 && section.lines.size() >= 2;
    if (halve) --halved;
    for (std::size_t i = 0; i < section.lines.size(); ++i) {
      const bool opens = y + line_height > body + 0.01 || (halve && i == 1);
      if (opens) {
        ++pages;
        y = 0;
      }
      place(section, static_cast<int>(i), opens);
      y += line_height;
    }
  }
  return pages;
}

int PageCount(const std::vector<Section>& sections, double line_height, double body, int halved) {
  return Walk(sections, line_height, body, halved, [](const Section&, int, bool) {});
}

int Write(const std::vector<Section>& sections, const NumberFormat& format, const QString& path,
          int wanted_pages) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  QPdfWriter pdf(&file);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
  pdf.setCreator(kProgramAndVersion);
  pdf.setResolution(300);
  const QRectF area = pdf.pageLayout().paintRect(QPageLayout::Point);
  const double width = area.width() * 96.0 / 72.0;
  const double page_height = area.height() * 96.0 / 72.0;
  const double body = page_height - kHeaderBand - kFooterBand;

  // As many lines a page as come nearest the report's page count from below, or the body
  // font's 18 px lines; the pages still short are made by opening a page after the first
  // line of that many sheets.
  int per_page = static_cast<int>(body / 18);
  int halved = 0;
  if (wanted_pages > 0) {
    for (int lines = 400; lines >= 8; --lines) {
      if (PageCount(sections, body / lines, body, 0) > wanted_pages) break;
      per_page = lines;
    }
    while (halved < static_cast<int>(sections.size()) &&
           PageCount(sections, body / per_page, body, halved) < wanted_pages) {
      ++halved;
    }
  }
  const double line_height = body / per_page;
  const int count = PageCount(sections, line_height, body, halved);

  QPainter painter(&pdf);
  const double scale = pdf.logicalDpiX() / 96.0;
  painter.scale(scale, scale);
  // The report's 10 points, in the painter's pixels.
  QFont text_font = forms::MakeFont({10, false});
  text_font.setPixelSize(13);
  QFont small = forms::MakeFont({8, false});
  small.setPixelSize(11);
  QTextOption right_to_left(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  right_to_left.setTextDirection(Qt::RightToLeft);
  right_to_left.setWrapMode(QTextOption::NoWrap);
  QTextOption centred(Qt::AlignHCenter | Qt::AlignVCenter);
  centred.setTextDirection(Qt::RightToLeft);
  const QString header = QString(kProgramAndVersion) + " ، " + "گزارش محاسبات تيرچه هاي سقف";

  int page = 0;
  double y = 0;
  const auto start_page = [&] {
    if (page > 0) pdf.newPage();
    ++page;
    y = kHeaderBand;
    painter.setFont(small);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawText(QRectF(0, 0, width, kHeaderBand - 6), header, right_to_left);
    painter.drawLine(QPointF(0, kHeaderBand - 4), QPointF(width, kHeaderBand - 4));
    painter.drawText(QRectF(0, page_height - kFooterBand, width, kFooterBand),
                     "صفحه " + QString::number(page) + " از " + QString::number(count), centred);
    painter.setFont(text_font);
    painter.setPen(Qt::black);
  };
  Walk(sections, line_height, body, halved, [&](const Section& section, int index, bool opens) {
    if (opens) start_page();
    if (index < 0) {
      if (!section.drawn) return;
      const SheetDrawings drawings = SheetDrawingsOf(*section.drawn, format);
      // Centred, the elevation over the section, letters no smaller than 1.6 mm.
      double top = y;
      for (const auto& [view, scale] :
           {std::pair{&drawings.views.elevation, drawings.elevation_scale},
            std::pair{&drawings.views.section, drawings.section_scale}}) {
        const QSizeF size = DrawingSize(*view, scale);
        PaintDrawing(painter, *view, QRectF(QPointF((width - size.width()) / 2, top), size),
                     kPagePxPerMm / scale, 1.6 * kPagePxPerMm);
        top += size.height();
      }
      painter.setPen(Qt::black);
      y += DrawingsLines(section, line_height) * line_height;
      return;
    }
    const Line& line = section.lines[static_cast<std::size_t>(index)];
    const double cell_width = width / static_cast<double>(line.cells.size());
    for (qsizetype i = 0; i < line.cells.size(); ++i) {
      // Right to left: the first cell at the right.
      const double right = width - static_cast<double>(i) * cell_width;
      painter.drawText(QRectF(right - cell_width, y, cell_width, line_height), line.cells[i],
                       right_to_left);
    }
    y += line_height;
  });
  painter.end();
  file.close();
  return file.error() == QFileDevice::NoError ? page : 0;
}

}  // namespace
}  // namespace zelvar::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: report_floor PROJECT.zelvar OUT.pdf [--pages=N]\n");
    return 2;
  }
  int pages = 0;
  if (argc > 3 && std::string_view(argv[3]).starts_with("--pages=")) {
    pages = std::atoi(argv[3] + 8);
  }
  const zelvar::ProjectReadResult read = zelvar::LoadProjectFile(argv[1]);
  if (!read.project) {
    std::fprintf(stderr, "report_floor: %s\n", read.error.c_str());
    return 2;
  }
  const zelvar::NumberFormat format(".");
  const int written =
      zelvar::bench::Write(zelvar::bench::Sections(*read.project, format), format, argv[2], pages);
  if (written == 0) return 1;
  std::printf("%d\n", written);
  return 0;
}
