#include "gui/documents/sheet_pages.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "calc/captions.h"
#include "calc/design_view.h"
#include "gui/documents/report_html.h"
#include "gui/forms/file_dialog.h"
#include "gui/forms/form.h"

namespace zelvar {
namespace {

using html::Escaped;
using html::RtlRow;
using html::Utf8;

constexpr char kSectionSketchUrl[] = "zelvar-sketch://section";
constexpr char kElevationSketchUrl[] = "zelvar-sketch://elevation";

// The sheet's own headings and column titles: the layout of the page, not words of a run.
constexpr char kRules[] = "ضوابط: ";
constexpr char kProject[] = "پروژه: ";
constexpr char kEngineer[] = "مهندس طراح: ";
constexpr char kMark[] = "نشان تيرچه: ";
constexpr char kSketchesHeading[] = "نقشه هاي تيرچه";
constexpr char kSketchesCaption[] = "نماي طولي (راست) و مقطع عرضي (چپ) تيرچه، با اعداد همين طراحي";
constexpr char kRatioNote[] = "نسبت = مقدار لازم ÷ حد ؛ نسبت بيشتر از 1 يعني رد.";
constexpr char kBoxValue[] = "عدد کادر: ";
constexpr char kNoRun[] =
    "هنوز طراحي انجام نشده است. لطفا ابتدا داده ها را وارد کنيد، قطر ميلگردها را انتخاب کنيد "
    "و دکمه «طراحي تيرچه» را بزنيد.";
constexpr char kEndedEarly[] = "آخرين طراحي کامل نشد؛ برگه محاسبات براي آن ساخته نمي شود.";

// Columns of the check blocks, in reading order, with their shares of the width (per cent).
const QStringList kCheckTitles = {"کنترل", "مقدار لازم", "حد", "نسبت", "نتيجه"};
const QList<int> kCheckWidths = {30, 20, 20, 9, 21};

// The width, in the page's pixels, a formula line may take inside a check block: the page
// less the cell's padding and borders.
constexpr double kFormulaWidth = 640;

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

QString TitleBlock(const SheetHeading& heading) {
  QString block = "<h2 align=\"center\">" + Escaped(Utf8(captions::kSheetHeading)) + "</h2>";
  // What the engineer typed keeps its own direction (a Latin mark "J1", a Persian name).
  const auto typed = [](const char* label, const QString& text) {
    return Escaped(label + (QChar(0x2068) + text.trimmed() + QChar(0x2069)));
  };
  QStringList who;
  if (!heading.project.trimmed().isEmpty()) who << typed(kProject, heading.project);
  if (!heading.engineer.trimmed().isEmpty()) who << typed(kEngineer, heading.engineer);
  if (!heading.mark.trimmed().isEmpty()) who << typed(kMark, heading.mark);
  if (!who.isEmpty()) block += "<p><b>" + who.join(" &nbsp;&nbsp;&nbsp; ") + "</b></p>";
  block += "<p>" + Escaped(kRules + Utf8(captions::kJoistHeading)) + "</p>";
  return block;
}

QString InputsTable(const DesignView& view) {
  QString table = html::TableStart();
  table += RtlRow({"مشخصه", "نماد", "مقدار", "واحد"}, "th", {}, {52, 14, 20, 14});
  for (const InputRow& input : view.inputs) {
    table += RtlRow({Escaped(Utf8(input.caption)), html::Ltr(Utf8(input.symbol)),
                     html::Figure(Utf8(input.value)), html::Ltr(Utf8(input.unit))});
  }
  return table + "</table>";
}

QString SketchesBlock(const DesignSnapshot& run, const QString& section_url,
                      const QString& elevation_url) {
  // Side by side as on the main window, the cross-section on the left and the elevation on
  // the right: in this right-to-left line the elevation comes first.
  const auto sketch = [](const QImage& image, const QString& url) {
    if (image.isNull()) return QString();
    // Nine tenths of the size on screen, so that the two fit side by side on an A4 page.
    const int width = qRound(0.9 * image.width() / image.devicePixelRatio());
    return QString("<img src=\"%1\" width=\"%2\">").arg(url).arg(width);
  };
  return "<p align=\"center\" style=\"line-height:100%\">" +
         sketch(run.elevation_sketch, elevation_url) + "&nbsp;&nbsp;&nbsp;" +
         sketch(run.section_sketch, section_url) + "</p>" + "<p align=\"center\">" +
         Escaped(kSketchesCaption) + "</p>";
}

QString ChecksHeaderRow() {
  return html::TableStart() + RtlRow(kCheckTitles, "th", {}, kCheckWidths) + "</table>";
}

// One check: its figures in a row, then the rule, its formulas with and without the figures
// and the comparison across the whole width, each formula line unbroken.
QString CheckBlock(const CheckRow& check) {
  const char* colour = VerdictColour(check.verdict);
  const QString verdict = html::Coloured(Escaped(Utf8(VerdictText(check.verdict))), colour);
  const QString background = check.verdict == Verdict::kFails ? html::kFailRowColour : "";
  QString block = html::TableStart();
  block += RtlRow(
      {"<b>" + Escaped(Utf8(check.name)) + "</b>", html::Figure(Utf8(check.demand.WithUnit())),
       html::Figure(Utf8(check.limit.WithUnit())), html::Figure(Utf8(check.ratio_text)), verdict},
      "td", background, kCheckWidths);
  QString work = "<p>" + Escaped(Utf8(check.rule)) + "</p>";
  for (const FormulaLine& line : check.lines) {
    work += html::FormulaLines(Utf8(line.Symbols()), kFormulaWidth);
    if (!line.figures.empty()) {
      work += html::FormulaLines(Utf8(line.Substituted()), kFormulaWidth, html::kFigureColour);
    }
  }
  work += html::FormulaLines(Utf8(check.comparison), kFormulaWidth, colour);
  for (const CheckMessage& message : check.messages) {
    work += "<p>" + html::Coloured(Escaped(Utf8(message.text).trimmed()), colour) + "</p>";
  }
  // A table of its own, not a cell spanning the columns above: a long formula line would
  // otherwise widen those columns out of line with the header's.
  block += "</table>" + html::TableStart() + "<tr><td align=\"right\">" + work + "</td></tr>";
  return block + "</table>";
}

QString BarsBlock(const DesignView& view) {
  const BarsView& bars = view.bars;
  QString table = html::TableStart();
  table += RtlRow({"ميلگرد", "مشخصه", "مقدار"}, "th", {}, {12, 48, 40});
  for (const BarRow& bar : bars.bars) {
    table += RtlRow(
        {html::Ltr(Utf8(bar.mark)), Escaped(Utf8(bar.caption)), html::Figure(Utf8(bar.text))});
  }
  table += "</table>";
  // The required area rounded as the sheet writes every figure, and exact, once, as the
  // main window's box shows it, so the reader can compare the two.
  QString area = "<p>" + html::Figure("As = " + Utf8(view.area.WithUnit())) + " &nbsp; (" +
                 Escaped(kBoxValue) + html::Figure(Utf8(view.area_exact)) + ")";
  // Where no pair passes, no steel is provided: the As says which bars it was computed with.
  if (!bars.shown.area_basis.empty()) area += " " + Escaped(Utf8(bars.shown.area_basis));
  area += "</p>";
  if (bars.shown.shown) {
    area += html::FormulaLines(Utf8(bars.provided_line.Symbols()), kFormulaWidth);
    area += html::FormulaLines(Utf8(bars.provided_line.Substituted()), kFormulaWidth,
                               html::kFigureColour);
  }
  return area + table;
}

QString MessagesTable(const DesignView& view) {
  QString table = html::TableStart();
  table += RtlRow({"کادر پيام", "متن"}, "th", {}, {35, 65});
  for (const MessageRow& message : view.messages) {
    table += RtlRow({Escaped(Utf8(message.caption)), Escaped(Utf8(message.text))});
  }
  return table + "</table>";
}

// The heading typed in the sheet windows, for as long as the program runs.
SheetHeading remembered_heading;

}  // namespace

SheetHeading& RememberedSheetHeading() { return remembered_heading; }

void AddSheetPages(ReportPages& pages, const std::optional<DesignSnapshot>& last,
                   const SheetHeading& heading, const NumberFormat& format) {
  if (!pages.empty()) pages.BreakPage();
  pages.Add(TitleBlock(heading));
  if (!last.has_value()) {
    pages.Add("<p><b>" + Escaped(kNoRun) + "</b></p>");
    return;
  }
  const DesignView view =
      ViewDesign(last->fields, last->outcome, last->record, format, last->pair_suits);
  if (!view.completed) {
    pages.Add("<p><b>" + html::Coloured(Escaped(kEndedEarly), html::kFailColour) + "</b></p>" +
              "<p>" + Escaped(Utf8(view.outcome_message)) + "</p>");
    return;
  }
  pages.Add(Heading(captions::kInputsHeading), ReportPages::Keep::kWithNext);
  pages.Add(InputsTable(view));
  if (!last->section_sketch.isNull() || !last->elevation_sketch.isNull()) {
    // Each sheet's own sketches: a floor report holds one sheet per joist type, and the
    // sheets after the first name theirs apart.
    const QString number =
        pages.ImageCount() == 0 ? QString() : "/" + QString::number(pages.ImageCount());
    const QString section_url = QString::fromLatin1(kSectionSketchUrl) + number;
    const QString elevation_url = QString::fromLatin1(kElevationSketchUrl) + number;
    pages.AddImage(QUrl(section_url), last->section_sketch);
    pages.AddImage(QUrl(elevation_url), last->elevation_sketch);
    pages.Add(Heading(kSketchesHeading), ReportPages::Keep::kWithNext);
    pages.Add(SketchesBlock(*last, section_url, elevation_url));
  }
  pages.Add(Heading(captions::kChecksHeading), ReportPages::Keep::kWithNext);
  const int checks = pages.StartTable(ChecksHeaderRow());
  for (const CheckRow& check : view.checks) {
    pages.Add(CheckBlock(check), ReportPages::Keep::kAlone, checks);
  }
  pages.Add("<p>" + Escaped(kRatioNote) + "</p>");
  pages.Add(Heading(captions::kBarsHeading), ReportPages::Keep::kWithNext);
  pages.Add(BarsBlock(view));
  pages.Add(Heading(captions::kMessagesHeading), ReportPages::Keep::kWithNext);
  pages.Add(MessagesTable(view));
}

QString SheetPageHeader(const QDate& date) {
  return PageHeader(Utf8(captions::kSheetHeading), date);
}

std::unique_ptr<QTextDocument> BuildSheetDocument(const std::optional<DesignSnapshot>& last,
                                                  const NumberFormat& format,
                                                  const SheetHeading& heading, const QDate& date) {
  ReportPages pages;
  AddSheetPages(pages, last, heading, format);
  return pages.ScreenDocument(SheetPageHeader(date));
}

forms::SaveOutcome WriteSheetPdf(const std::optional<DesignSnapshot>& last,
                                 const NumberFormat& format, const QString& path,
                                 const SheetHeading& heading, const QDate& date) {
  ReportPages pages;
  AddSheetPages(pages, last, heading, format);
  return SavePdf(pages, SheetPageHeader(date), path);
}

namespace {

constexpr forms::Rgb kTeal = 0x004040;
constexpr forms::Rgb kBoxGrey = 0xE0E0E0;

using forms::Align;
using forms::kBlack;
using forms::kWhite;

// clang-format off
constexpr forms::LabelSpec kSheetLabels[] = {
    {"LabelProject",  {10800, 240, 960, 375},  "پروژه",      kWhite, kBlack, {9.75}, Align::kRight},
    {"LabelEngineer", {6360, 240, 1380, 375},  "مهندس طراح", kWhite, kBlack, {9.75}, Align::kRight},
    {"LabelMark",     {2280, 240, 1260, 375},  "نشان تيرچه", kWhite, kBlack, {9.75}, Align::kRight},
};

constexpr forms::BoxSpec kSheetBoxes[] = {
    {"TextProject",  {7800, 240, 2940, 375}, kBlack, kBoxGrey, {9.75}, Align::kRight, true,
     "نام پروژه، براي سربرگ برگه محاسبات"},
    {"TextEngineer", {3600, 240, 2700, 375}, kBlack, kBoxGrey, {9.75}, Align::kRight, true,
     "نام مهندس طراح، براي سربرگ برگه محاسبات"},
    {"TextMark",     {240, 240, 1980, 375},  kBlack, kBoxGrey, {9.75}, Align::kCentre, true,
     "نشان تيرچه در نقشه ها، مانند J1"},
};

constexpr forms::ButtonSpec kSheetButtons[] = {
    {"CommandPrint", {240, 8760, 2775, 495},  "چاپ",       0xFFFFFF, kBlack, {9.75},
     "چاپ برگه محاسبات"},
    {"CommandPdf",   {3240, 8760, 2775, 495}, "ذخيره PDF", 0x00C000, kBlack, {9.75},
     "ذخيره برگه محاسبات در پرونده PDF"},
    {"CommandClose", {8985, 8760, 2775, 495}, "بستن",      0xFF8080, kBlack, {9.75},
     "بستن برگه محاسبات"},
};
// clang-format on

constexpr forms::FormSpec kSheetForm = {
    .window = {.caption = "برگه محاسبات",
               .border = forms::Border::kFixedDialog,
               .taskbar_entry = false,
               .start = forms::StartPosition::kOwnerCentre,
               .client_width = 12000,
               .client_height = 9480,
               .background = kTeal,
               .font = {9.75}},
    .panels = {},
    .sketches = {},
    .pictures = {},
    .labels = kSheetLabels,
    .boxes = kSheetBoxes,
    .lists = {},
    .buttons = kSheetButtons,
};

constexpr forms::Place kSheetViewPlace = {240, 720, 11520, 7800};

class SheetWindow : public QDialog {
 public:
  SheetWindow(QWidget* owner, const std::optional<DesignSnapshot>& last, const NumberFormat& format,
              const std::optional<SheetHeading>& heading)
      : QDialog(owner),
        last_(last),
        format_(format),
        heading_(heading.value_or(RememberedSheetHeading())),
        remember_(!heading.has_value()) {
    forms::BuildForm(this, kSheetForm, owner);
    view_ = new QTextBrowser(this);
    view_->setObjectName("SheetView");
    view_->setGeometry(forms::PixelRect(kSheetViewPlace));
    view_->setReadOnly(true);
    view_->setOpenLinks(false);
    // The tables are as wide as the view; a pixel of border must not bring a scroll bar.
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sheet's many Persian lines are shaped again at every layout, and the view lays out
    // its document again whenever its width changes. The sheet of a run is pages long, so its
    // scroll bar is always shown (one that appeared later would narrow the view), and the
    // view is polished and sized now, as showing the window would do after the sheet was
    // laid out.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ensurePolished();
    for (QWidget* sized : {static_cast<QWidget*>(view_), view_->viewport()}) {
      QResizeEvent resize(sized->size(), QSize());
      QCoreApplication::sendEvent(sized, &resize);
      sized->setAttribute(Qt::WA_PendingResizeEvent, false);
    }

    const std::pair<const char*, QString SheetHeading::*> boxes[] = {
        {"TextProject", &SheetHeading::project},
        {"TextEngineer", &SheetHeading::engineer},
        {"TextMark", &SheetHeading::mark},
    };
    for (const auto& [name, member] : boxes) {
      auto* box = forms::Find<QLineEdit>(this, name);
      box->setLayoutDirection(Qt::RightToLeft);
      box->setText(heading_.*member);
      box->setCursorPosition(0);  // a long project name shows its beginning
      connect(box, &QLineEdit::textChanged, this, [this, member = member](const QString& text) {
        heading_.*member = text;
        if (remember_) RememberedSheetHeading().*member = text;
        Show();
      });
    }
    Show();

    connect(forms::Find<QPushButton>(this, "CommandPrint"), &QPushButton::clicked, this, [this] {
      ReportPages pages;
      AddSheetPages(pages, last_, heading_, format_);
      PrintWithDialog(this, "چاپ برگه محاسبات", pages, SheetPageHeader());
    });
    connect(forms::Find<QPushButton>(this, "CommandPdf"), &QPushButton::clicked, this, [this] {
      const QString path =
          forms::ChooseFileToSave(this, "ذخيره برگه محاسبات", "PDF (*.pdf)", "pdf", "-sheet");
      if (path.isEmpty()) return;
      const forms::SaveOutcome saved = WriteSheetPdf(last_, format_, path, heading_);
      if (!saved) html::TellCannotSave(this, saved);
    });
    connect(forms::Find<QPushButton>(this, "CommandClose"), &QPushButton::clicked, this,
            &QDialog::accept);
  }

 private:
  // Lays the sheet out again with the heading as typed, keeping the place the user reads.
  void Show() {
    const int scrolled = view_->verticalScrollBar()->value();
    std::unique_ptr<QTextDocument> document = BuildSheetDocument(last_, format_, heading_);
    document->setParent(view_);
    // The view deletes the document it showed before, its child.
    view_->setDocument(document.release());
    view_->verticalScrollBar()->setValue(scrolled);
  }

  std::optional<DesignSnapshot> last_;
  NumberFormat format_;
  SheetHeading heading_;  // as the boxes show it
  bool remember_;         // typing is kept for the next sheet window
  QTextBrowser* view_ = nullptr;
};

}  // namespace

QDialog* CreateSheetWindow(QWidget* owner, const std::optional<DesignSnapshot>& last,
                           const NumberFormat& format, const std::optional<SheetHeading>& heading) {
  return new SheetWindow(owner, last, format, heading);
}

}  // namespace zelvar
