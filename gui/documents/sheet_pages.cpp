#include "gui/documents/sheet_pages.h"

#include <QTextDocument>
#include <QUrl>

#include "calc/captions.h"
#include "calc/design_view.h"
#include "calc/doubled_joist.h"
#include "calc/sheet_view.h"
#include "drawing/joist_detail.h"
#include "gui/documents/report_html.h"
#include "gui/forms/form.h"
#include "project/floor_schedule.h"

namespace zelvar {
namespace {

using html::Escaped;
using html::RtlRow;
using html::Utf8;

// The joist's drawings on the sheet: the elevation across the page, the section under it.
constexpr char kDrawingUrl[] = "zelvar-drawing://";
constexpr double kRoomWidth = 180;           // mm: an A4 page less its margins
constexpr double kElevationRoomHeight = 36;  // mm
constexpr double kSectionRoomHeight = 42;    // mm
constexpr double kElevationLetters = 2;      // mm of paper
constexpr double kDrawingsGap = 4;           // mm between drawings side by side

// The sheet's own headings and column titles: the layout of the page, not words of a run.
constexpr char kRules[] = "ضوابط: ";
constexpr char kProject[] = "پروژه: ";
constexpr char kEngineer[] = "مهندس طراح: ";
constexpr char kMark[] = "نشان تيرچه: ";
constexpr char kSketchesHeading[] = "نقشه هاي تيرچه";
constexpr char kDrawingsCaption[] =
    "نماي طولي (بالا) به مقياس 1:%1 و مقطع عرضي (پايين) به مقياس 1:%2 تيرچه، با اعداد همين طراحي";
constexpr char kSideBySideCaption[] =
    "نماي طولي (راست) به مقياس 1:%1 و مقطع عرضي (چپ) به مقياس 1:%2 تيرچه، با اعداد همين طراحي";
constexpr char kCheckRulesHeading[] = "ضوابط کنترل ها";
constexpr char kSharedInputs[] = "ساير ورودي ها همان ورودي هاي مشترک سقف است (صفحه اول).";
constexpr char kFullValue[] = "عدد کامل: ";
constexpr char kNoRun[] =
    "هنوز طراحي انجام نشده است. لطفا ابتدا داده ها را وارد کنيد، قطر ميلگردها را انتخاب کنيد "
    "و دکمه «طراحي تيرچه» را بزنيد.";
constexpr char kEndedEarly[] = "آخرين طراحي کامل نشد؛ برگه محاسبات براي آن ساخته نمي شود.";

// The shares of the width (per cent) of the check blocks' columns (kCheckColumnTitles).
const QList<int> kCheckWidths = {22, 15, 15, 15, 9, 24};

// The width, in the page's pixels, a formula line may take inside a check block: the page
// less the cell's padding and borders.
constexpr double kFormulaWidth = 640;
// The same in the wider column of the basis.
constexpr double kBasisFormulaWidth = 500;

const char* VerdictColour(Verdict verdict) {
  switch (verdict) {
    case Verdict::kPasses:
      return html::kPassColour;
    case Verdict::kFails:
      return html::kFailColour;
    case Verdict::kRaised:
      return html::kNoteColour;
  }
  return html::kFailColour;
}

QString Heading(std::string_view text) { return "<h3>" + Escaped(Utf8(text)) + "</h3>"; }

// In a floor report the page header names the project and the basis states the rules: the
// sheet's title names the type.
QString TitleBlock(const SheetHeading& heading, bool in_report) {
  QString block = "<h2 align=\"center\">" + Escaped(Utf8(captions::kSheetHeading)) + "</h2>";
  // What the engineer typed keeps its own direction (a Latin mark "J1", a Persian name).
  const auto typed = [](const char* label, const QString& text) {
    return Escaped(label + (QChar(0x2068) + text.trimmed() + QChar(0x2069)));
  };
  QStringList who;
  if (!in_report && !heading.project.trimmed().isEmpty()) who << typed(kProject, heading.project);
  if (!in_report && !heading.engineer.trimmed().isEmpty()) {
    who << typed(kEngineer, heading.engineer);
  }
  if (!heading.mark.trimmed().isEmpty()) who << typed(kMark, heading.mark);
  if (!who.isEmpty()) block += "<p><b>" + who.join(" &nbsp;&nbsp;&nbsp; ") + "</b></p>";
  if (!in_report) block += "<p>" + Escaped(kRules + Utf8(captions::kJoistHeading)) + "</p>";
  return block;
}

// Rows of `cells` laid out two to a row, so that a short table takes half the height: the
// cells of each item side by side, the first item at the right.
QString TwoToARow(const QStringList& titles, const std::vector<QStringList>& items,
                  const QList<int>& widths, int padding = 4) {
  QString table = html::TableStart(padding);
  table += RtlRow(titles + titles, "th", {}, widths + widths);
  for (std::size_t i = 0; i < items.size(); i += 2) {
    QStringList cells = items[i];
    if (i + 1 < items.size()) {
      cells += items[i + 1];
    } else {
      for (qsizetype k = 0; k < titles.size(); ++k) cells << QStringLiteral("&nbsp;");
    }
    table += RtlRow(cells, "td", {}, widths + widths);
  }
  return table + "</table>";
}

// The inputs of the run but those `shared` (the floor's, listed on a report's cover), and a
// line that says so.
QString InputsTable(const DesignView& view, const std::vector<bool>& shared) {
  std::vector<QStringList> items;
  bool any_shared = false;
  for (std::size_t i = 0; i < view.inputs.size(); ++i) {
    if (i < shared.size() && shared[i]) {
      any_shared = true;
      continue;
    }
    const InputRow& input = view.inputs[i];
    items.push_back({Escaped(Utf8(input.caption)), html::Ltr(Utf8(input.symbol)),
                     html::Figure(Utf8(input.value)), html::Ltr(Utf8(input.unit))});
  }
  const QString note = any_shared ? "<p>" + Escaped(kSharedInputs) + "</p>" : QString();
  return TwoToARow({"مشخصه", "نماد", "مقدار", "واحد"}, items, {26, 5, 8, 11}) + note;
}

// The build-up of a type's own dead load on its sheet, two layers to a row so that it takes
// half the height of the cover's table, and its sum under them.
QString SheetDeadLoadBlock(const DeadLoadLayers& layers, const NumberFormat& format) {
  const TableView view = ViewDeadLoad(layers, format);
  QStringList titles;
  for (const TableColumn& column : view.columns) titles << Escaped(Utf8(column.title));
  std::vector<QStringList> items;
  for (const TableRow& row : view.rows) {
    QStringList cells;
    for (const TableCell& cell : row.cells) cells << html::CellHtml(cell);
    items.push_back(cells);
  }
  // The last row is the sum: its caption and its figure, in bold, under the layers.
  const QStringList sum = items.back();
  items.pop_back();
  return TwoToARow(titles, items, {20, 8, 13, 9}, 2) + "<p><b>" + sum.front() + " = " + sum.back() +
         "</b></p>";
}

}  // namespace

QString DeadLoadBlock(const DeadLoadLayers& layers, const NumberFormat& format) {
  const TableView view = ViewDeadLoad(layers, format);
  QString table = html::TableStart();
  QStringList titles;
  for (const TableColumn& column : view.columns) titles << Escaped(Utf8(column.title));
  const QList<int> widths = {36, 16, 28, 20};
  table += RtlRow(titles, "th", {}, widths);
  for (std::size_t i = 0; i < view.rows.size(); ++i) {
    QStringList cells;
    for (const TableCell& cell : view.rows[i].cells) {
      // The sum, in the last row, in bold.
      const QString html = html::CellHtml(cell);
      cells << (i + 1 == view.rows.size() ? "<b>" + html + "</b>" : html);
    }
    table += RtlRow(cells, "td", {}, widths);
  }
  return table + "</table>";
}

SheetDrawings SheetDrawingsOf(const DesignSnapshot& run, const NumberFormat& format) {
  const drawing::DetailRun detail{.fields = &run.fields,
                                  .outcome = &run.outcome,
                                  .record = &run.record,
                                  .passed = false,
                                  .pair_suits = run.pair_suits,
                                  .bearing = run.detailing.bearing,
                                  .doubled = run.doubled};
  SheetDrawings drawings{drawing::JoistViewsOf(detail, {}, format)};
  if (drawings.views.elevation.empty()) return drawings;
  const int geometry_scale =
      drawing::FittingScale(drawings.views.elevation.Extent(), kRoomWidth, kElevationRoomHeight);
  // The section's letters no smaller on paper than a page prints them, at the scale they
  // leave it: larger letters may need a smaller scale, and twice is enough from the common
  // scales. (The elevation's are 2 mm at its scale.)
  double section_letters = drawing::kSectionText;
  for (int pass = 0; pass < 3; ++pass) {
    drawings.views = drawing::JoistViewsOf(detail, {}, format, kElevationLetters * geometry_scale,
                                           section_letters, drawing::PersianViewTitles());
    drawings.elevation_scale =
        drawing::FittingScale(drawings.views.elevation.Extent(), kRoomWidth, kElevationRoomHeight);
    drawings.section_scale =
        drawing::FittingScale(drawings.views.section.Extent(), kRoomWidth, kSectionRoomHeight);
    const double least = kLeastLetters * drawings.section_scale;
    if (section_letters >= least) break;
    section_letters = least;
  }
  drawings.side_by_side = drawings.views.elevation.Extent().Width() / drawings.elevation_scale +
                              drawings.views.section.Extent().Width() / drawings.section_scale +
                              kDrawingsGap <=
                          kRoomWidth;
  return drawings;
}

QString SheetDrawingsCaption(const SheetDrawings& drawings) {
  return QString::fromUtf8(drawings.side_by_side ? kSideBySideCaption : kDrawingsCaption)
      .arg(drawings.elevation_scale)
      .arg(drawings.section_scale);
}

QString SheetDrawingsHeading() { return Utf8(kSketchesHeading); }

namespace {

// The joist's section and elevation drawn to scale from the run, as vector lines on the page,
// each stamped "not accepted" when the design is not. Each sheet's drawings have URLs of their
// own, as a floor report holds one sheet per joist type.
void AddDrawings(ReportPages& pages, const DesignSnapshot& run, const NumberFormat& format,
                 bool accepted) {
  SheetDrawings drawings = SheetDrawingsOf(run, format);
  if (drawings.views.elevation.empty()) return;
  const int elevation_scale = drawings.elevation_scale;
  const int section_scale = drawings.section_scale;
  const QString caption = SheetDrawingsCaption(drawings);
  const QString number = QString::number(pages.DrawingCount());
  const QUrl elevation(QString::fromLatin1(kDrawingUrl) + "elevation/" + number);
  const QUrl section(QString::fromLatin1(kDrawingUrl) + "section/" + number);
  const QString stamp = accepted ? QString() : Utf8(NotAcceptedStamp());
  pages.AddDrawing(elevation, std::move(drawings.views.elevation), elevation_scale, stamp);
  pages.AddDrawing(section, std::move(drawings.views.section), section_scale, stamp);
  pages.Add(Heading(kSketchesHeading), ReportPages::Keep::kWithNext);
  // The drawings take no more height than they need, so that they share a page with the bars
  // above: side by side where both fit across, else the caption beside the section, which is
  // narrower than the page. A table's cells stand left to right: the first is at the left.
  const QString table =
      "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"margin-top:6px\"><tr>";
  const auto cell = [](const QString& html, int width) {
    return QString("<td align=\"center\" valign=\"middle\" width=\"%1%\">").arg(width) + html +
           "</td>";
  };
  if (drawings.side_by_side) {
    pages.Add(table + cell(pages.DrawingTag(section), 40) + cell(pages.DrawingTag(elevation), 60) +
              "</tr></table><p align=\"center\" style=\"margin-top:32px\">" + Escaped(caption) +
              "</p>");
    return;
  }
  pages.Add("<p align=\"center\" style=\"line-height:100%\">" + pages.DrawingTag(elevation) +
            "</p>" + table + cell(pages.DrawingTag(section), 62) + cell(Escaped(caption), 38) +
            "</tr></table>");
}

QString ChecksHeaderRow() {
  QStringList titles;
  for (const std::string_view title : kCheckColumnTitles) titles << Utf8(title);
  return html::TableStart() + RtlRow(titles, "th", {}, kCheckWidths) + "</table>";
}

// One check: its figures in a row, then the rule, its formulas with and without the figures
// and the comparison across the whole width, each formula line unbroken.
// A floor report's sheet leaves out the rule (stated once with the basis) and the remedy (in
// the summary at the head of the same sheet).
QString CheckBlock(const CheckRow& check, bool in_report) {
  const bool with_rule = !in_report;
  const char* colour = VerdictColour(check.verdict);
  const QString verdict = html::Coloured(Escaped(Utf8(VerdictText(check.verdict))), colour);
  const QString background = check.verdict == Verdict::kFails ? html::kFailRowColour : "";
  QString block = html::TableStart(2);
  block += RtlRow(
      {"<b>" + Escaped(Utf8(check.name)) + "</b>", html::Figure(Utf8(CellText(check.required))),
       html::Figure(Utf8(CellText(check.provided))), html::Figure(Utf8(CellText(check.bound))),
       html::Figure(Utf8(check.ratio_text)), verdict},
      "td", background, kCheckWidths);
  QString work;
  if (with_rule) work += "<p style=\"margin:0\">" + html::Sentence(Utf8(check.rule)) + "</p>";
  for (const FormulaLine& line : check.lines) {
    work += html::FormulaLines(Utf8(line.Worked()), kFormulaWidth);
  }
  work += html::FormulaLines(Utf8(check.comparison), kFormulaWidth, colour);
  // What mends the check, as the program found it; where it found nothing, the messages the
  // window's boxes show.
  if (!check.remedy.empty()) {
    if (!in_report) {
      work += "<p style=\"margin:0\">" +
              html::Coloured(html::Sentence(Utf8(check.remedy)), colour) + "</p>";
    }
  } else {
    for (const CheckMessage& message : check.messages) {
      work += "<p style=\"margin:0\">" +
              html::Coloured(html::Sentence(Utf8(message.text).trimmed()), colour) + "</p>";
    }
  }
  // A table of its own, not a cell spanning the columns above: a long formula line would
  // otherwise widen those columns out of line with the header's.
  block += "</table>" + html::TableStart(1) + "<tr><td align=\"right\">" + work + "</td></tr>";
  return block + "</table>";
}

// The joist's length under the floor's assumed bearing, and each bar as it is cut.
// A floor report states the bearing once, on its cover: its sheets leave the assumption out.
QString LengthsBlock(const BarLengthsView& lengths, bool in_report) {
  if (lengths.rows.empty()) return {};
  QString block = in_report ? QString() : "<p>" + Escaped(Utf8(lengths.assumption)) + "</p>";
  block += html::FormulaLines(Utf8(lengths.joist_length.Worked()), kFormulaWidth);
  const QList<int> widths = {7, 18, 5, 24, 10, 9, 27};
  QString table = html::TableStart(2);
  table += RtlRow({"ميلگرد", "مشخصه", "قطر", "شکل", "طول برش", "تعداد در تيرچه", "جاي آن"}, "th",
                  {}, widths);
  for (const BarLengthRow& row : lengths.rows) {
    table +=
        RtlRow({html::Ltr(Utf8(row.mark)), Escaped(Utf8(row.caption)), html::Figure(Utf8(row.bar)),
                Escaped(Utf8(row.shape)), html::Figure(Utf8(row.length.WithUnit())),
                html::Figure(QString::number(row.per_joist)), Escaped(Utf8(row.placement))},
               "td", {}, widths);
  }
  return block + table + "</table>";
}

// In a floor report whose bars are listed as cut (LengthsBlock), the table of the bars by
// mark would say the same again: the lengths' table stands for it.
QString BarsBlock(const DesignView& view, bool in_report) {
  const BarsView& bars = view.bars;
  std::vector<QStringList> items;
  for (const BarRow& bar : bars.bars) {
    items.push_back(
        {html::Ltr(Utf8(bar.mark)), Escaped(Utf8(bar.caption)), html::Figure(Utf8(bar.text))});
  }
  const QString table = in_report && !bars.lengths.rows.empty()
                            ? QString()
                            : TwoToARow({"ميلگرد", "مشخصه", "مقدار"}, items, {6, 25, 19});
  // The required area rounded as the sheet writes every figure, and in full, once, to every
  // digit the run computed it to (AreaInFull), so the reader can compare the two.
  QString area = "<p>" + html::Figure("As = " + Utf8(view.area.WithUnit())) + " &nbsp; (" +
                 Escaped(kFullValue) + html::Figure(Utf8(view.area_exact)) + ")";
  // Where no pair passes, no steel is provided: the As says which bars it was computed with.
  if (!bars.shown.area_basis.empty()) area += " " + Escaped(Utf8(bars.shown.area_basis));
  // The area the bars provide stands in the proof of the provided steel above.
  area += "</p>";
  return area + table + LengthsBlock(bars.lengths, in_report);
}

// Page 1's first block: the overall verdict, each failing check with the change its message
// asks for, and the bars.
QString SummaryBlock(const DesignView& view) {
  const DesignSummary summary = SummarizeDesign(view);
  const SummaryCaptions words = SummaryWords();
  const char* colour = summary.accepted ? html::kPassColour : html::kFailColour;
  QString failures;
  for (const SummaryFailure& failure : summary.failures) {
    if (!failures.isEmpty()) failures += "<br>";
    failures += html::Coloured(Escaped(Utf8(failure.name)), html::kFailColour);
    if (!failure.change.empty()) failures += ": " + html::Sentence(Utf8(failure.change));
  }
  if (failures.isEmpty()) failures = Escaped(QStringLiteral("—"));
  QString table = html::TableStart();
  const QList<int> widths = {30, 70};
  table += RtlRow({"<b>" + Escaped(Utf8(words.verdict)) + "</b>",
                   html::Coloured(Escaped(Utf8(summary.verdict)), colour)},
                  "td", summary.accepted ? QString() : QString(html::kFailRowColour), widths);
  table += RtlRow({"<b>" + Escaped(Utf8(words.failures)) + "</b>", failures}, "td", {}, widths);
  table += RtlRow(
      {"<b>" + Escaped(Utf8(words.arrangement)) + "</b>", html::Figure(Utf8(summary.arrangement))},
      "td", {}, widths);
  return Heading(words.heading) + table + "</table>";
}

// The basis of the design: the rules, the support, the load combination and the factors.
// One block per line, so that the basis fills page 1 after the summary and runs on.
QStringList BasisBlocks(const NumberFormat& format) {
  QStringList blocks;
  for (const BasisLine& line : DesignBasis(format)) {
    QString text = html::Sentence(Utf8(line.words));
    if (!line.formula.empty()) text += html::FormulaLines(Utf8(line.formula), kBasisFormulaWidth);
    blocks << html::TableStart() +
                  RtlRow({"<b>" + Escaped(Utf8(line.topic)) + "</b>", text}, "td", {}, {18, 82}) +
                  "</table>";
  }
  return blocks;
}

}  // namespace

void AddSheetPages(ReportPages& pages, const std::optional<DesignSnapshot>& last,
                   const SheetHeading& heading, const NumberFormat& format, const QDate& date,
                   bool in_report, const std::vector<bool>& shared_inputs) {
  if (!pages.empty()) pages.BreakPage();
  pages.Add(TitleBlock(heading, in_report));
  if (!last.has_value()) {
    pages.Add("<p><b>" + Escaped(kNoRun) + "</b></p>");
    return;
  }
  const DesignView view = ViewDesign(last->fields, last->outcome, last->record, format,
                                     last->pair_suits, last->detailing, last->rule);
  if (!view.completed) {
    pages.Add("<p><b>" + html::Coloured(Escaped(kEndedEarly), html::kFailColour) + "</b></p>" +
              "<p>" + Escaped(Utf8(view.outcome_message)) + "</p>");
    return;
  }
  pages.Add(SummaryBlock(view));
  // A doubled joist: the loads read are half the floor's, and the section holds two joists.
  // A single one the design notes would double is told so, as advice.
  if (last->doubled) {
    pages.Add("<p><b>" + Escaped(Utf8(DoubledJoistNote(last->record, format))) + "</b></p>");
  } else if (const std::string advice = DoubledAdviceText(AdviseDoubledJoist(last->record));
             !advice.empty()) {
    pages.Add("<p><b>" + html::Coloured(Escaped(Utf8(advice)), html::kFailColour) + "</b></p>");
  }
  if (!in_report) AddDesignBasis(pages, format);
  pages.Add(Heading(captions::kInputsHeading), ReportPages::Keep::kWithNext);
  pages.Add(InputsTable(view, shared_inputs));
  // A table whose sum is not the DL the run read would contradict the inputs above it.
  const ParsedSingle dead_load = ParseSingle(last->fields.Text1, format);
  if (!heading.dl_layers.empty() && dead_load.ok() &&
      DeadLoadSum(heading.dl_layers) == dead_load.value) {
    pages.Add(Heading(DeadLoadHeading()), ReportPages::Keep::kWithNext);
    pages.Add(SheetDeadLoadBlock(heading.dl_layers, format));
  }
  pages.Add(Heading(captions::kChecksHeading), ReportPages::Keep::kWithNext);
  const int checks = pages.StartTable(ChecksHeaderRow());
  for (const CheckRow& check : view.checks) {
    // A floor report states each check's rule once, with the basis.
    pages.Add(CheckBlock(check, in_report), ReportPages::Keep::kAlone, checks);
  }
  // A floor report says it once, under the rules of the checks.
  if (!in_report) pages.Add("<p>" + Escaped(Utf8(kRatioNote)) + "</p>");
  pages.Add(Heading(captions::kBarsHeading), ReportPages::Keep::kWithNext);
  pages.Add(BarsBlock(view, in_report));
  // The bars of the table above, drawn to scale.
  AddDrawings(pages, *last, format, SummarizeDesign(view).accepted);
  // No table of the window's message boxes: the summary and each check say what it needs,
  // as the program found it, and a box's message would contradict that where no bar change
  // mends the joist.
  if (!in_report) {
    pages.Add(html::SignOffBlock(
        {heading.engineer, heading.licence, heading.revision, heading.issue_date}, date));
  }
}

void AddDesignBasis(ReportPages& pages, const NumberFormat& format) {
  pages.Add(Heading(DesignBasisHeading()), ReportPages::Keep::kWithNext);
  for (const QString& block : BasisBlocks(format)) pages.Add(block);
}

void AddCheckRules(ReportPages& pages, const std::optional<DesignSnapshot>& any,
                   const NumberFormat& format) {
  if (!any.has_value()) return;
  const DesignView view =
      ViewDesign(any->fields, any->outcome, any->record, format, any->pair_suits, {}, any->rule);
  if (!view.completed) return;
  pages.Add(Heading(kCheckRulesHeading), ReportPages::Keep::kWithNext);
  for (const CheckRow& check : view.checks) {
    pages.Add(html::TableStart(2) +
              RtlRow({"<b>" + Escaped(Utf8(check.name)) + "</b>", html::Sentence(Utf8(check.rule))},
                     "td", {}, {18, 82}) +
              "</table>");
  }
  pages.Add("<p>" + Escaped(Utf8(kRatioNote)) + "</p>");
}

QString SheetPageHeader(const QDate& date) {
  return PageHeader(Utf8(captions::kSheetHeading), date);
}

std::unique_ptr<QTextDocument> BuildSheetDocument(const std::optional<DesignSnapshot>& last,
                                                  const NumberFormat& format,
                                                  const SheetHeading& heading, const QDate& date) {
  ReportPages pages;
  AddSheetPages(pages, last, heading, format, date);
  return pages.ScreenDocument(SheetPageHeader(date));
}

desktop::SaveOutcome WriteSheetPdf(const std::optional<DesignSnapshot>& last,
                                   const NumberFormat& format, const QString& path,
                                   const SheetHeading& heading, const QDate& date) {
  ReportPages pages;
  AddSheetPages(pages, last, heading, format, date);
  return SavePdf(pages, SheetPageHeader(date), path);
}

}  // namespace zelvar
