#include "gui/documents/floor_report.h"

#include "calc/captions.h"
#include "calc/design_view.h"
#include "calc/tie_design.h"
#include "gui/documents/report_html.h"
#include "gui/documents/report_pages.h"
#include "gui/documents/sheet_pages.h"
#include "gui/forms/utf8.h"
#include "project/floor_quantities.h"
#include "project/floor_schedule.h"
#include "project/project_rules.h"

namespace zelvar {

DesignSnapshot TypeSnapshot(const Project& project, const ScheduleRow& row) {
  DesignSnapshot snapshot{row.design.fields,          row.design.outcome, row.design.record,
                          !row.design.no_pair_passes, row.type.doubled,   project.pair_rule,
                          project.detailing};
  // Where no pair passes, the drawings show no bars either.
  if (!snapshot.pair_suits) ClearArrangementBoxes(snapshot.fields);
  return snapshot;
}
namespace {

using html::Escaped;

using forms::Utf8;

QString Heading(const QString& text) { return "<h2>" + Escaped(text) + "</h2>"; }

// The columns' shares of the page width in per cent, in reading order: every row of a table
// is a block of its own, and the same widths keep the columns under their headings. A figure
// is never parted over two lines: the span holds the longest text of its box ("12.34567"),
// the count 100000, the diameters 22, the arrangement "2T18 + 13T12", the As, provided
// steel and weight a four-digit figure below 1 ("0.9917"); the words of the other columns
// wrap; so do the ties needed ("1 × 1.169 cm2 T10؛ K1").
const QList<int> kScheduleWidths = {5, 7, 6, 6, 8, 5, 5, 11, 6, 6, 6, 8, 5, 11, 5};

// Fifteen columns share a portrait page: the schedule's cells are set smaller than the text
// around them, with less padding, so that a word keeps whole in its column.
QString ScheduleCell(const QString& html) {
  return "<span style=\"font-size:7pt\">" + html + "</span>";
}
QString ScheduleTableStart() { return html::TableStart(2); }
const QList<int> kTieWidths = {12, 20, 20, 20, 28};

QString ProjectTitle(const Project& project) {
  return project.details.name.empty() ? QStringLiteral("پروژه بي نام") : Utf8(project.details.name);
}

// A two-column table of captions and values, right to left.
QString PairsTable(const std::vector<std::pair<QString, QString>>& pairs) {
  QString table = html::TableStart();
  for (const auto& [caption, value] : pairs) {
    table += html::RtlRow({"<b>" + Escaped(caption) + "</b>", value}, "td", QString(), {35, 65});
  }
  return table + "</table>";
}

// The cover: the project's details, the summary of the floor's types, the rules followed and
// the floor's shared inputs.
void AddCover(ReportPages& pages, const Project& project, const std::vector<ScheduleRow>& rows,
              const NumberFormat& format) {
  const ProjectDetails& d = project.details;
  pages.Add("<h1 align=\"center\">" + Escaped(QStringLiteral("گزارش محاسبات تيرچه هاي سقف")) +
            "</h1><h2 align=\"center\">" + Escaped(ProjectTitle(project)) + "</h2>" +
            "<p align=\"center\">" + Escaped(Utf8(captions::kJoistHeading)) + "</p>");
  std::vector<std::pair<QString, QString>> details = {
      {QStringLiteral("نام پروژه"), Escaped(Utf8(d.name))},
      {QStringLiteral("کارفرما"), Escaped(Utf8(d.client))},
      {QStringLiteral("محل پروژه"), Escaped(Utf8(d.site))},
      {QStringLiteral("مهندس طراح"), Escaped(Utf8(d.engineer))},
      {QStringLiteral("شماره پروانه"), html::Ltr(Utf8(d.licence))},
      {QStringLiteral("تاريخ صدور"), html::Ltr(Utf8(d.date))},
      {QStringLiteral("شماره بازنگري"), html::Ltr(Utf8(d.revision))},
  };
  pages.Add(Heading(QStringLiteral("مشخصات پروژه")), ReportPages::Keep::kWithNext);
  pages.Add(PairsTable(details));
  // The summary a reviewer reads first: how many types pass, and each that fails.
  std::size_t passed = 0;
  // A type whose tie need no typed tie covers does not pass, as the list below names it.
  for (const ScheduleRow& row : rows) passed += row.accepted();
  pages.Add("<p>" +
            Escaped(QStringLiteral("%1 نوع تيرچه، تعداد کل تيرچه ها %2؛ %3 نوع همه کنترل ها را "
                                   "گذرانده اند.")
                        .arg(rows.size())
                        .arg(TotalJoistCount(project))
                        .arg(passed)) +
            "</p>");
  // Every type that fails, by name, with what fails.
  const std::vector<FailingType> failing = FailingTypes(rows, format);
  if (!failing.empty()) {
    QString list;
    for (const FailingType& type : failing) {
      // The mark keeps its own direction ("J1") before the Persian names.
      const QString line =
          QChar(0x2068) + Utf8(type.mark) + QChar(0x2069) + ": " + Utf8(type.failing);
      list += "<br>" + html::Coloured(Escaped(line), html::kFailColour);
    }
    pages.Add("<p><b>" + Escaped(QStringLiteral("انواع رد شده و کنترل هاي ناموفق آن ها:")) +
              "</b>" + list + "</p>");
  }
  if (!d.notes.empty()) {
    QString notes = Escaped(Utf8(d.notes));
    notes.replace('\n', QStringLiteral("<br>"));
    pages.Add(Heading(QStringLiteral("يادداشت ها")), ReportPages::Keep::kWithNext);
    pages.Add("<p>" + notes + "</p>");
  }
  std::vector<std::pair<QString, QString>> floor;
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    const InputName name = FloorInputName(i);
    floor.push_back({Utf8(name.words),
                     html::Ltr(Utf8(name.symbol + " = " + FormatSingle(project.floor[i], format) +
                                    " " + name.unit))});
  }
  // What every joist assumes besides the inputs: the bearing, the least gap, the floors alike.
  const auto assumption = [&](ProjectFigure which, const std::string& figure) {
    floor.push_back({Utf8(FigureCaption(which)), html::Ltr(Utf8(figure))});
  };
  assumption(ProjectFigure::kBearing, FormatSingle(project.detailing.bearing, format));
  assumption(ProjectFigure::kLeastBarGap, FormatSingle(project.detailing.least_gap, format));
  assumption(ProjectFigure::kIdenticalFloors, std::to_string(project.identical_floors));
  pages.Add(Heading(QStringLiteral("ورودي هاي مشترک سقف")), ReportPages::Keep::kWithNext);
  pages.Add("<p>" +
            Escaped(QStringLiteral("هر نوع تيرچه دهانه خود را دارد و ورودي هاي ويژه آن در جدول "
                                   "تيرچه ها آمده است.")) +
            "</p>" + PairsTable(floor));
  if (!project.dl_layers.empty()) {
    pages.Add("<h3>" + Escaped(Utf8(DeadLoadHeading())) + "</h3>", ReportPages::Keep::kWithNext);
    pages.Add(DeadLoadBlock(project.dl_layers, format));
  }
}

// The sign-off of the whole report, after the schedule and the ties it certifies.
void AddSignOff(ReportPages& pages, const Project& project, const QDate& date) {
  const ProjectDetails& d = project.details;
  pages.Add(html::SignOffBlock({Utf8(d.engineer), Utf8(d.licence), Utf8(d.revision), Utf8(d.date)},
                               date));
}

// The schedule: one block per row, its header again on every page; then the totals.
void AddSchedule(ReportPages& pages, const Project& project, const std::vector<ScheduleRow>& rows,
                 const NumberFormat& format) {
  pages.BreakPage();
  pages.Add(Heading(QStringLiteral("جدول تيرچه هاي سقف")), ReportPages::Keep::kWithNext);
  const TableView view = ViewFloorSchedule(rows, format);
  QStringList headings;
  // A heading's unit takes a line of its own, "As" over "(cm2)": a column narrow enough for
  // its figures has no room for the unit beside its name, and a unit parted at the end of
  // a line leaves its «)» alone on the next.
  for (const TableColumn& column : view.columns) {
    QString heading = Escaped(Utf8(column.title));
    const qsizetype unit = heading.lastIndexOf(QStringLiteral(" ("));
    if (unit > 0 && heading.endsWith(QLatin1Char(')'))) heading.replace(unit, 1, "<br>");
    headings << ScheduleCell(heading);
  }
  const int table = pages.StartTable(
      ScheduleTableStart() + html::RtlRow(headings, "th", QString(), kScheduleWidths) + "</table>");
  for (const TableRow& row : view.rows) {
    QStringList cells;
    for (const TableCell& cell : row.cells) cells << ScheduleCell(html::CellHtml(cell));
    pages.Add(ScheduleTableStart() +
                  html::RtlRow(cells, "td", row.failing ? QString(html::kFailRowColour) : QString(),
                               kScheduleWidths) +
                  "</table>",
              ReportPages::Keep::kAlone, table);
  }
  pages.Add(
      "<p><b>" +
      Escaped(QStringLiteral("تعداد کل تيرچه هاي سقف: %1").arg(TotalJoistCount(project))) +
      "</b></p><p>" +
      Escaped(QStringLiteral(
                  "وزن ميلگرد پايين در متر: وزن ميلگردهاي کششي پايين (دو ميلگرد اصلي و ميلگردهاي "
                  "تقويتي) در يک متر طول تيرچه، با 0/785 کيلوگرم براي هر سانتيمتر مربع در متر. "
                  "طول برش و وزن کل هر ميلگرد در صفحه مقادير آمده است."))
          .replace(QStringLiteral("0/785"), Utf8(FormatDouble(kSteelKgPerCm2Metre, format))) +
      "</p>");
}

void AddTies(ReportPages& pages, const Project& project, const NumberFormat& format) {
  pages.Add(Heading(QStringLiteral("کلاف هاي مياني")), ReportPages::Keep::kWithNext);
  if (project.ties.empty()) {
    pages.Add("<p>" + Escaped(QStringLiteral("کلاف مياني در اين پروژه تعريف نشده است.")) + "</p>");
    return;
  }
  const TableView view = ViewTies(project, format);
  QStringList headings;
  for (const TableColumn& column : view.columns) headings << Escaped(Utf8(column.title));
  const int table = pages.StartTable(
      html::TableStart() + html::RtlRow(headings, "th", QString(), kTieWidths) + "</table>");
  for (const TableRow& row : view.rows) {
    QStringList cells;
    for (const TableCell& cell : row.cells) cells << html::CellHtml(cell);
    pages.Add(html::TableStart() + html::RtlRow(cells, "td", QString(), kTieWidths) + "</table>",
              ReportPages::Keep::kAlone, table);
  }
}

// A table of calc's cells, its header again on every page it runs over.
void AddTable(ReportPages& pages, const TableView& view, const QList<int>& widths,
              bool bold_last = false) {
  QStringList headings;
  for (const TableColumn& column : view.columns) {
    headings << ScheduleCell(Escaped(Utf8(column.title)));
  }
  const int table = pages.StartTable(ScheduleTableStart() +
                                     html::RtlRow(headings, "th", QString(), widths) + "</table>");
  for (std::size_t i = 0; i < view.rows.size(); ++i) {
    QStringList cells;
    for (const TableCell& cell : view.rows[i].cells) {
      const QString html = ScheduleCell(html::CellHtml(cell));
      cells << (bold_last && i + 1 == view.rows.size() ? "<b>" + html + "</b>" : html);
    }
    pages.Add(ScheduleTableStart() + html::RtlRow(cells, "td", QString(), widths) + "</table>",
              ReportPages::Keep::kAlone, table);
  }
}

// The quantities page: the bar bending schedule of every type, the steel by diameter and the
// floor's totals, for one floor and for the identical floors, with what they assume.
void AddQuantities(ReportPages& pages, const FloorQuantities& quantities,
                   const NumberFormat& format) {
  pages.BreakPage();
  pages.Add(Heading(Utf8(QuantitiesHeading())), ReportPages::Keep::kWithNext);
  QString notes;
  for (const std::string& note : QuantityNotes(quantities, format)) {
    notes += "<br>" + Escaped(Utf8(note));
  }
  pages.Add("<p>" + notes.mid(4) + "</p>");
  pages.Add("<h3>" + Escaped(QStringLiteral("جدول خم و برش ميلگردها (يک سقف)")) + "</h3>",
            ReportPages::Keep::kWithNext);
  AddTable(pages, ViewBarSchedule(quantities, format), {7, 7, 7, 27, 9, 9, 8, 9, 9, 8});
  pages.Add("<h3>" + Escaped(QStringLiteral("ميلگرد به تفکيک قطر")) + "</h3>",
            ReportPages::Keep::kWithNext);
  AddTable(pages, ViewDiameterTotals(quantities, format), {16, 21, 21, 21, 21}, true);
  pages.Add("<h3>" + Escaped(QStringLiteral("جمع مقادير سقف")) + "</h3>",
            ReportPages::Keep::kWithNext);
  AddTable(pages, ViewQuantityTotals(quantities, format), {52, 10, 19, 19});
}

// The report as parts, each laid out and drawn in its turn: the cover with the schedule and
// the ties, then one calculation sheet per joist type, with its joist drawn to scale.
class FloorReportParts {
 public:
  FloorReportParts(const Project& project, const NumberFormat& format, const QDate& date)
      : project_(project), format_(format), date_(date), rows_(FloorSchedule(project, format)) {}

  ReportParts Parts() {
    return {rows_.size() + 1, [this](std::size_t part, ReportPages& pages) { Write(part, pages); },
            ReportPages().Layout()};
  }

 private:
  void Write(std::size_t part, ReportPages& pages) {
    if (part == 0) {
      AddCover(pages, project_, rows_, format_);
      // The basis every type's sheet follows, and the rules of its checks, once.
      AddDesignBasis(pages, format_);
      for (const ScheduleRow& row : rows_) {
        if (!row.design.outcome.completed()) continue;
        AddCheckRules(
            pages,
            DesignSnapshot{row.design.fields, row.design.outcome, row.design.record,
                           !row.design.no_pair_passes, row.type.doubled, project_.pair_rule},
            format_);
        break;
      }
      AddSchedule(pages, project_, rows_, format_);
      AddTies(pages, project_, format_);
      AddQuantities(pages, QuantitiesOf(project_, rows_), format_);
      AddSignOff(pages, project_, date_);
      return;
    }
    const ScheduleRow& row = rows_[part - 1];
    const DesignSnapshot snapshot = TypeSnapshot(project_, row);
    const SheetHeading heading{Utf8(project_.details.name), Utf8(project_.details.engineer),
                               Utf8(row.type.mark), Utf8(project_.details.licence),
                               Utf8(project_.details.revision), Utf8(project_.details.date),
                               // The floor's build-up stands on the cover with its DL.
                               row.type.dl_layers};
    // Every sheet opens a page, as it does after the blocks before it.
    pages.BreakPage();
    // The inputs the type takes from the floor as they are stand on the cover: the span is
    // every type's own, and a doubled joist halves the loads.
    std::vector<bool> shared(kFloorInputCount);
    for (std::size_t i = 0; i < kFloorInputCount; ++i) {
      const bool load =
          i == JoistInputIndex(&JoistFields::Text1) || i == JoistInputIndex(&JoistFields::Text2);
      shared[i] =
          i != kSpanInput && !row.type.overrides[i].has_value() && !(load && row.type.doubled);
    }
    AddSheetPages(pages, snapshot, heading, format_, date_, true, shared);
  }

  const Project& project_;
  const NumberFormat& format_;
  const QDate date_;  // of the sign-off blocks
  const std::vector<ScheduleRow> rows_;
};

QString Header(const Project& project, const QDate& date) {
  return PageHeader(ProjectTitle(project), date);
}

}  // namespace

desktop::SaveOutcome SaveFloorReportPdf(const Project& project, const NumberFormat& format,
                                        const QString& path, const QDate& date,
                                        const ReportProgress& progress) {
  FloorReportParts parts(project, format, date);
  return SavePdf(parts.Parts(), Header(project, date), path, progress);
}

void PrintFloorReport(QWidget* parent, const QString& title, const Project& project,
                      const NumberFormat& format, const QDate& date) {
  FloorReportParts parts(project, format, date);
  PrintWithDialog(parent, title, parts.Parts(), Header(project, date));
}

void PreviewFloorReport(QWidget* parent, const QString& title, const Project& project,
                        const NumberFormat& format, const QDate& date) {
  FloorReportParts parts(project, format, date);
  PreviewWithDialog(parent, title, parts.Parts(), Header(project, date));
}

}  // namespace zelvar
