#include "windows/sheet_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringList>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

#include "calc/version.h"
#include "windows/report_html.h"
#include "windows/toolkit/form.h"

namespace zelvar {
namespace {

using html::Escaped;
using html::RtlRow;

// The program's heading line, as the main window shows it.
constexpr char kRulesHeading[] = "طراحي تيرچه براساس ضوابط نشريه 543";

constexpr char kSectionSketchUrl[] = "zelvar-sketch://section";
constexpr char kElevationSketchUrl[] = "zelvar-sketch://elevation";

class SheetWriter {
 public:
  SheetWriter(const DesignSnapshot& run, const NumberFormat& format)
      : run_(run), r_(run.record), format_(format) {}

  QString Inputs() const {
    struct Input {
      const char* name;
      const char* symbol;
      QString value;
      const char* unit;
    };
    const Input inputs[] = {
        {"بار مرده وارده بر سقف", "DL", S(r_.DL), "kg/m2"},
        {"بار زنده وارده بر سقف", "LL", S(r_.LL), "kg/m2"},
        {"مقاومت نمونه 28 روزه استوانه بتن", "f'c", S(r_.fc), "kg/cm2"},
        {"تنش تسليم ميلگرد", "Fy", S(r_.Fy), "kg/cm2"},
        {"طول دهانه تيرچه", "Le", S(r_.Le), "m"},
        {"ارتفاع بلوک سقفي", "hb", S(r_.hb), "cm"},
        {"فاصله محور تا محور تيرچه ها", "s", S(r_.s), "cm"},
        {"ضخامت دال بتني سقف", "t", S(r_.t), "cm"},
        {"قطر ميلگرد اصلي کششي", "d1", W(r_.d1), "mm"},
        {"قطر ميلگرد تقويتي کششي", "d2", W(r_.d2), "mm"},
    };
    QString out = html::TableStart();
    out += RtlRow({"مشخصه", "نماد", "مقدار", "واحد"}, "th");
    for (const Input& input : inputs) {
      out += RtlRow({Escaped(input.name), html::Ltr(input.symbol), html::Ltr(input.value),
                     html::Ltr(input.unit)});
    }
    return out + "</table>";
  }

  QString Checks() const {
    QString out = html::TableStart();
    // A header row in <thead> is printed again at the top of every page the table runs onto.
    out += "<thead>" +
           RtlRow({"کنترل", "ضابطه و محاسبه", "مقدار لازم", "حد", "نسبت", "نتيجه"}, "th", QString(),
                  {11, 37, 19, 19, 7, 7}) +
           "</thead>";
    for (const Check& check : r_.checks) out += CheckRow(check);
    return out + "</table>";
  }

  QString Bars() const {
    QString arrangement =
        Escaped(Box(run_.fields.Text25) + Box(run_.fields.Text26) + Box(run_.fields.Text27));
    const double count = std::floor(r_.N);
    if (count >= 0) {
      // The area the chosen bars give: the two main bars and floor(N) reinforcing bars.
      const double provided = r_.ProvidedArea();
      arrangement +=
          "<br>" + html::Ltr("As,provided = " + D(r_.A1) + " + " + D(count) + " × 3.14 × " +
                             W(r_.d2) + "² ÷ 400 = " + D(provided) + " cm2");
    }
    QString out = html::TableStart();
    out += RtlRow({"ميلگرد", "مشخصات"}, "th");
    out += RtlRow({"A: ميلگردهاي کششي کف تيرچه", arrangement});
    out += RtlRow({"B: ميلگرد زيگزاگ جان خرپا", html::Ltr(Box(run_.fields.Text7))});
    out += RtlRow({"C: ميلگرد بالاي خرپا", html::Ltr(Box(run_.fields.Text14))});
    out += RtlRow({"E: ميلگرد خم شده دو سر تيرچه", html::Ltr(Box(run_.fields.Text21)) + " ، طول " +
                                                       html::Ltr(Box(run_.fields.Text15)) +
                                                       " ، طول خم " +
                                                       html::Ltr(Box(run_.fields.Text16) + " cm")});
    out += RtlRow({"ارتفاع خرپا", html::Ltr(Box(run_.fields.Text19) + " cm")});
    return out + "</table>";
  }

  QString Messages() const {
    const QString depth = Box(run_.fields.Text17).trimmed();
    const QString bars = Box(run_.fields.Text8).trimmed();
    const QString shear = (Box(run_.fields.Text29) + " " + Box(run_.fields.Text30)).simplified();
    const auto shown = [](const QString& text) {
      return text.isEmpty() ? QString("بدون پيام") : Escaped(text);
    };
    QString out = html::TableStart();
    out += RtlRow({"کادر پيام", "متن"}, "th");
    out += RtlRow({"ضخامت دال و ارتفاع سقف", shown(depth)});
    out += RtlRow({"انتخاب ميلگرد", shown(bars)});
    out += RtlRow({"برش", shown(shear)});
    return out + "</table>";
  }

 private:
  QString CheckRow(const Check& check) const {
    QString words, unit;
    QStringList formula, figures;  // one formula to a line, so none breaks in the middle
    switch (check.id) {
      case CheckId::kSlabThickness:
        words = "ضخامت دال بتني سقف دست کم 5 سانتيمتر باشد.";
        formula << "t ≥ 5 cm";
        figures << "t = " + S(r_.t) + " cm";
        unit = "cm";
        break;
      case CheckId::kLeastDepth:
        words = "ارتفاع کل سقف (بلوک و دال) از حداقل ارتفاع بيشتر باشد.";
        formula << "hmin = (Fy ÷ 6700 + 0.4) × (Le ÷ 20 × 100)"
                << "h = hb + t > hmin";
        figures << "hmin = (" + S(r_.Fy) + " ÷ 6700 + 0.4) × (" + S(r_.Le) + " ÷ 20 × 100)"
                << "h = " + S(r_.hb) + " + " + S(r_.t) + " = " + S(r_.h) + " cm";
        unit = "cm";
        break;
      case CheckId::kSlabStress:
        words = "تنش خمشي دال در نواري به عرض يک متر بين دو تيرچه از تنش مجاز بيشتر نباشد.";
        formula << "wu = 1.5 LL + 1.25 DL ; ls = (s − 10) ÷ 100"
                << "Ms = 100 × ls² × wu ÷ 12 ; Sx = t² × 100 ÷ 6"
                << "fs = Ms ÷ Sx ≤ fa = 1.14 √f'c";
        figures << "wu = 1.5 × " + S(r_.LL) + " + 1.25 × " + S(r_.DL) + " = " + D(r_.wu) + " kg/m2"
                << "ls = (" + S(r_.s) + " − 10) ÷ 100 = " + S(r_.ls) + " m"
                << "Ms = " + D(r_.Ms) + " kg.cm ; Sx = " + D(r_.Sx) + " cm3"
                << "fa = 1.14 × √" + S(r_.fc);
        unit = "kg/cm2";
        break;
      case CheckId::kFlangeCapacity:
        words = "لنگر تيرچه از لنگري که بال دال تحمل مي کند کمتر باشد.";
        formula << "q = wu × s ÷ 100 ; Mu = 100 × Le² × q ÷ 8"
                << "d = h − 2 − d1 ÷ 20"
                << "Mc = (d − t ÷ 2) × f'c × 0.51 × t × s > Mu";
        figures << "q = " + D(r_.wu) + " × " + S(r_.s) + " ÷ 100 = " + D(r_.q) + " kg/m"
                << "d = " + S(r_.h) + " − 2 − " + W(r_.d1) + " ÷ 20 = " + D(r_.d) + " cm"
                << "Mc = (" + D(r_.d) + " − " + S(r_.t) + " ÷ 2) × " + S(r_.fc) + " × 0.51 × " +
                       S(r_.t) + " × " + S(r_.s);
        unit = "kg.cm";
        break;
      case CheckId::kLowerSteel:
        words =
            "آرماتور لازم براي لنگر از حداقل آرماتور کمتر نباشد؛ اگر کمتر باشد حداقل به کار "
            "مي رود.";
        formula << "K = f'c × 0.51 × s"
                << "As(Mu) = 1.1 × (1 − √(1 − 2 Mu ÷ (d² K))) × d K ÷ (0.85 Fy)"
                << "ρmin = max(14 ÷ Fy , 0.79 √f'c ÷ Fy) ; Asmin = 10 d ρmin";
        figures << "K = " + D(r_.K) + " kg/cm ; ρmin = " + D(r_.rmin)
                << "As = " + D(r_.As) + " cm2";
        unit = "cm2";
        break;
      case CheckId::kUpperSteel:
        words = "سطح مقطع آرماتور کششي از حداکثر آرماتور کمتر باشد.";
        formula << "ρb = 6000 ÷ (Fy + 6000) × 0.51 f'c ÷ Fy"
                << "Asmax = 10 d ρb > As";
        figures << "ρb = 6000 ÷ (" + S(r_.Fy) + " + 6000) × 0.51 × " + S(r_.fc) + " ÷ " + S(r_.Fy) +
                       " = " + D(r_.rb)
                << "Asmax = 10 × " + D(r_.d) + " × ρb";
        unit = "cm2";
        break;
      case CheckId::kBarChoice:
        words =
            "تعداد ميلگردهاي تقويتي N بين 0 و 2 باشد: دو ميلگرد اصلي به تنهايي بيش از حد "
            "زياد نباشند و کمبود آن ها از يک ميلگرد تقويتي بيشتر نشود.";
        formula << "A1 = 3.14 × (d1 ÷ 20)² × 2"
                << "N = (As − A1) × 400 ÷ (3.14 × d2²) + 1 ; 0 ≤ N ≤ 2";
        figures << "A1 = 3.14 × (" + W(r_.d1) + " ÷ 20)² × 2 = " + D(r_.A1) + " cm2"
                << "N = (" + D(r_.As) + " − " + D(r_.A1) + ") × 400 ÷ (3.14 × " + W(r_.d2) +
                       "²) + 1";
        break;
      case CheckId::kShear:
        words = "برش در فاصله d از تکيه گاه از مقاومت برشي بتن جان تيرچه بيشتر نباشد.";
        formula << "Vu = Le × q ÷ 2 ; Vd = Vu − d ÷ 100 × q"
                << "Vc = 10 × d × 0.4158 √f'c ≥ Vd";
        figures << "Vu = " + S(r_.Le) + " × " + D(r_.q) + " ÷ 2 = " + D(r_.Vu) + " kg"
                << "Vc = 10 × " + D(r_.d) + " × 0.4158 × √" + S(r_.fc);
        unit = "kg";
        break;
    }
    QString rule = Escaped(words);
    for (const QString& line : formula) rule += "<br>" + html::Ltr(line);
    for (const QString& line : figures) rule += "<br>" + html::Ltr(line, html::kFigureColour);
    const QString unit_line = unit.isEmpty() ? QString() : "<br>" + html::Ltr(unit);
    QString verdict;
    if (check.passed) {
      verdict = html::Coloured("قبول", html::kPassColour);
    } else if (check.id == CheckId::kLowerSteel) {
      // Not a failure of the design: the run raises As to the least area and goes on.
      verdict = html::Coloured("کمتر از حداقل؛ As = Asmin", html::kNoteColour);
    } else {
      verdict = html::Coloured("رد", html::kFailColour);
    }
    return RtlRow(
        {Escaped(html::CheckName(check.id)), rule, html::Figure(D(check.demand)) + unit_line,
         html::Figure(D(check.limit)) + unit_line, html::Figure(Ratio(check.ratio)), verdict},
        "td", check.passed ? QString() : QString(html::kFailRowColour));
  }

  // A ratio to three decimals is enough to see how near a check is to its limit.
  QString Ratio(double ratio) const { return D(std::round(ratio * 1000) / 1000); }

  QString D(double value) const { return QString::fromStdString(FormatDouble(value, format_)); }
  QString S(float value) const { return QString::fromStdString(FormatSingle(value, format_)); }
  static QString W(Whole value) { return QString::fromStdString(FormatWhole(value)); }
  static QString Box(const std::string& text) { return QString::fromStdString(text); }

  const DesignSnapshot& run_;
  const DesignRecord& r_;
  const NumberFormat& format_;
};

QString SheetHtml(const std::optional<DesignSnapshot>& last, const NumberFormat& format,
                  const QDate& date) {
  QString body = "<h2 align=\"center\">برگه محاسبات تيرچه</h2>";
  body +=
      "<p>برنامه: " + html::Ltr(kProgramAndVersion) + " &nbsp;&nbsp; " + html::DateLine(date) + "</p>";
  body += "<p>ضوابط: " + Escaped(kRulesHeading) + "</p>";

  if (!last.has_value()) {
    body +=
        "<p><b>هنوز طراحي انجام نشده است. لطفا ابتدا داده ها را وارد کنيد، قطر "
        "ميلگردها را انتخاب کنيد و دکمه «طراحي تيرچه» را بزنيد.</b></p>";
    return html::Document(body);
  }
  if (!last->outcome.completed()) {
    body += "<p><b>" +
            html::Coloured("آخرين طراحي کامل نشد؛ برگه محاسبات براي آن ساخته نمي شود.",
                           html::kFailColour) +
            "</b></p>";
    body += "<p>" + Escaped(QString::fromStdString(OutcomeMessage(last->outcome, format))) + "</p>";
    return html::Document(body);
  }

  const SheetWriter sheet(*last, format);
  body += "<h3>مشخصات ورودي</h3>" + sheet.Inputs();
  // The drawings come right after the inputs, on the first page, where the fixed content
  // before them always leaves room for them with their heading.
  if (!last->section_sketch.isNull() || !last->elevation_sketch.isNull()) {
    // Side by side as on the main window, the cross-section on the left and the elevation on
    // the right: in this right-to-left line the elevation comes first. Both stand in one line
    // of text, which a page break never splits, so the two drawings print whole on one page.
    const auto sketch = [](const QImage& image, const char* url) {
      if (image.isNull()) return QString();
      // Nine tenths of the size on screen, so that the two fit side by side on an A4 page.
      const int width = qRound(0.9 * image.width() / image.devicePixelRatio());
      return QString("<img src=\"%1\" width=\"%2\">").arg(url).arg(width);
    };
    body += "<h3>نقشه هاي تيرچه</h3>";
    body += "<p align=\"center\" style=\"line-height:100%\">" +
            sketch(last->elevation_sketch, kElevationSketchUrl) + "&nbsp;&nbsp;&nbsp;" +
            sketch(last->section_sketch, kSectionSketchUrl) + "</p>";
    body += "<p align=\"center\">نماي طولي (راست) و مقطع عرضي (چپ) تيرچه</p>";
    body += "<p>اعداد روي نقشه ها همان اعداد آخرين طراحي است.</p>";
  }
  body += "<h3>کنترل ها</h3>" + sheet.Checks();
  body += "<p>نسبت = مقدار لازم ÷ حد ؛ نسبت بيشتر از 1 يعني رد.</p>";
  body += "<h3>ميلگردهاي انتخاب شده</h3>" + sheet.Bars();
  body += "<h3>پيام هاي برنامه</h3>" + sheet.Messages();
  return html::Document(body);
}

constexpr toolkit::Rgb kTeal = 0x004040;

// clang-format off
constexpr toolkit::ButtonSpec kSheetButtons[] = {
    {"CommandPrint", {240, 8760, 2775, 495},  "چاپ",       0xFFFFFF, toolkit::kBlack, {9.75},
     "چاپ برگه محاسبات"},
    {"CommandPdf",   {3240, 8760, 2775, 495}, "ذخيره PDF", 0x00C000, toolkit::kBlack, {9.75},
     "ذخيره برگه محاسبات در پرونده PDF"},
    {"CommandClose", {8985, 8760, 2775, 495}, "بستن",      0xFF8080, toolkit::kBlack, {9.75},
     "بستن برگه محاسبات"},
};
// clang-format on

constexpr toolkit::FormSpec kSheetForm = {
    .window = {.caption = "برگه محاسبات",
               .border = toolkit::Border::kFixedDialog,
               .taskbar_entry = false,
               .start = toolkit::StartPosition::kOwnerCentre,
               .client_width = 12000,
               .client_height = 9480,
               .background = kTeal,
               .font = {9.75}},
    .panels = {},
    .sketches = {},
    .pictures = {},
    .labels = {},
    .boxes = {},
    .lists = {},
    .buttons = kSheetButtons,
};

constexpr toolkit::Place kSheetViewPlace = {240, 240, 11520, 8280};

}  // namespace

namespace {

// Writes the sheet into `document`, a fresh one from html::NewDocument.
void FillSheetDocument(QTextDocument& document, const std::optional<DesignSnapshot>& last,
                       const NumberFormat& format, const QDate& date) {
  if (last.has_value()) {
    document.addResource(QTextDocument::ImageResource, QUrl(kSectionSketchUrl),
                         last->section_sketch);
    document.addResource(QTextDocument::ImageResource, QUrl(kElevationSketchUrl),
                         last->elevation_sketch);
  }
  document.setHtml(SheetHtml(last, format, date));
}

}  // namespace

std::unique_ptr<QTextDocument> BuildSheetDocument(const std::optional<DesignSnapshot>& last,
                                                  const NumberFormat& format, const QDate& date) {
  auto document = html::NewDocument();
  FillSheetDocument(*document, last, format, date);
  return document;
}

bool WriteSheetPdf(const std::optional<DesignSnapshot>& last, const NumberFormat& format,
                   const QString& path, const QDate& date) {
  auto document = BuildSheetDocument(last, format, date);
  return html::WritePdf(*document, path, QPageLayout::Portrait);
}

QDialog* CreateSheetWindow(QWidget* owner, const std::optional<DesignSnapshot>& last,
                           const NumberFormat& format) {
  auto* window = new QDialog(owner);
  toolkit::BuildForm(window, kSheetForm, owner);

  auto* view = new QTextBrowser(window);
  view->setObjectName("SheetView");
  view->setGeometry(toolkit::PixelRect(kSheetViewPlace));
  view->setReadOnly(true);
  view->setOpenLinks(false);
  // The tables are as wide as the view; a pixel of border must not bring a scroll bar.
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The sheet of a run is pages long, so its scroll bar is always shown: one that appeared
  // only once the sheet was laid out would narrow the view and lay it out a second time.
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The document is owned by the view from here on. The sheet's many Persian lines are shaped
  // at every layout of the document, and a view lays out its document when it takes it, and
  // again when it is first sized, which showing the window does. So the view takes the
  // document empty, is polished and sized now, and the sheet is written into it last: it is
  // laid out once, at the width it is shown at.
  QTextDocument* document = html::NewDocument().release();
  document->setParent(view);
  view->setDocument(document);
  window->ensurePolished();
  for (QWidget* sized : {static_cast<QWidget*>(view), view->viewport()}) {
    QResizeEvent resize(sized->size(), QSize());
    QCoreApplication::sendEvent(sized, &resize);
    sized->setAttribute(Qt::WA_PendingResizeEvent, false);
  }
  FillSheetDocument(*document, last, format, QDate::currentDate());
  // The view's cursor followed the text written in; the sheet opens at its top.
  view->moveCursor(QTextCursor::Start);

  QObject::connect(toolkit::Find<QPushButton>(window, "CommandPrint"), &QPushButton::clicked,
                   window, [window, document] {
                     QPrinter printer(QPrinter::HighResolution);
                     printer.setPageSize(QPageSize(QPageSize::A4));
                     QPrintDialog dialog(&printer, window);
                     dialog.setWindowTitle("چاپ برگه محاسبات");
                     if (dialog.exec() == QDialog::Accepted) html::Print(*document, printer);
                   });
  QObject::connect(toolkit::Find<QPushButton>(window, "CommandPdf"), &QPushButton::clicked, window,
                   [window, document] {
                     const QString path = QFileDialog::getSaveFileName(
                         window, "ذخيره برگه محاسبات", "zelvar-sheet.pdf", "PDF (*.pdf)");
                     if (path.isEmpty()) return;
                     if (!html::WritePdf(*document, path, QPageLayout::Portrait)) {
                       html::TellCannotWrite(window, path);
                     }
                   });
  QObject::connect(toolkit::Find<QPushButton>(window, "CommandClose"), &QPushButton::clicked,
                   window, &QDialog::accept);
  return window;
}

}  // namespace zelvar
