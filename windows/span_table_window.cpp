/*
 * Builds a modal-style dialog that runs one joist design per span and shows the results as rows.
 * The constructor lays out the form, fills the default spans and ends with a first Compute, which
 * parses the boxes, checks them, asks SpanTable for the designs and hands each to FillRow. FillRow
 * writes the cell texts and records in failing_ whether the row is tinted. Both exports read those
 * texts back from the table widget instead of designing again, so a saved file matches the last
 * Compute even if the boxes were edited afterwards.
 */
#include "windows/span_table_window.h"

#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <cmath>
#include <optional>
#include <vector>

#include "calc/joist_design.h"
#include "calc/span_table.h"
#include "calc/version.h"
#include "windows/report_html.h"
#include "windows/toolkit/form.h"

namespace zelvar {
namespace {

constexpr toolkit::Rgb kTeal = 0x004040;
constexpr toolkit::Rgb kBoxGrey = 0xE0E0E0;
constexpr toolkit::Rgb kYellow = 0xFFFF00;

// A longer table than this is a typing slip (a step of 0.001 m), not a floor.
constexpr std::size_t kMostRows = 400;

// A span typed into a box, read as a Single, back as the decimal that was typed: nobody types
// a span finer than a micrometre, and a Single holds a span of a few metres to about that, so
// 0.1f (0.100000001490116) comes back as 0.1 and the spans 3, 3.1, 3.2 ... read as typed.
double Metres(float typed) { return std::round(static_cast<double>(typed) * 1e6) / 1e6; }

// The enumerators are the column indices of the widget, and their order is also the order of the
// CSV fields and PDF cells. kColumns stays last because it sizes the title, width and cell arrays;
// a new column needs an entry in kColumnTitles and in the constructor's widths at the same
// position.
enum Column { kSpan, kArea, kArrangement, kFailures, kShearColumn, kBarC, kBarE, kColumns };

const char* const kColumnTitles[kColumns] = {
    "دهانه Le (m)", "As (cm2)", "آرايش ميلگرد", "کنترل هاي رد شده", "برش", "ميلگرد C", "ميلگرد E",
};

using toolkit::Align;
using toolkit::kBlack;
using toolkit::kWhite;

// clang-format off
constexpr toolkit::LabelSpec kLabels[] = {
    {"LabelFrom", {10320, 240, 1440, 375}, "از دهانه (متر)", kWhite, kBlack, {9.75},
     Align::kCentre},
    {"LabelTo", {7680, 240, 1440, 375}, "تا دهانه (متر)", kWhite, kBlack, {9.75}, Align::kCentre},
    {"LabelStep", {5040, 240, 1440, 375}, "گام (متر)", kWhite, kBlack, {9.75}, Align::kCentre},
};

// Each box sits to the left of its label with a gap of 45 units, as the form reads from right to
// left: TextFrom ends at 9480 + 795 = 10275 and LabelFrom starts at 10320. The names are the keys
// the constructor passes to toolkit::Find, so a rename must be made in both places.
constexpr toolkit::BoxSpec kBoxes[] = {
    {"TextFrom", {9480, 240, 795, 375}, kBlack, kBoxGrey, {11.25}, Align::kCentre, true,
     "نخستين دهانه، متر"},
    {"TextTo",   {6840, 240, 795, 375}, kBlack, kBoxGrey, {11.25}, Align::kCentre, true,
     "آخرين دهانه، متر"},
    {"TextStep", {4200, 240, 795, 375}, kBlack, kBoxGrey, {11.25}, Align::kCentre, true,
     "فاصله دو دهانه پياپي، متر"},
};

constexpr toolkit::ButtonSpec kButtons[] = {
    {"CommandCompute", {240, 240, 2775, 375},  "محاسبه جدول", 0x00C000, kBlack, {9.75},
     "طراحي تيرچه براي همه دهانه ها"},
    {"CommandCsv",     {240, 8760, 2775, 495}, "ذخيره CSV",   kWhite,   kBlack, {9.75},
     "ذخيره جدول در پرونده CSV"},
    {"CommandPdf",     {3240, 8760, 2775, 495}, "ذخيره PDF",  kWhite,   kBlack, {9.75},
     "ذخيره جدول در پرونده PDF"},
    {"CommandClose",   {8985, 8760, 2775, 495}, "بستن",       0xFF8080, kBlack, {9.75},
     "بستن جدول دهانه ها"},
};
// clang-format on

constexpr toolkit::FormSpec kForm = {
    .window = {.caption = "جدول دهانه ها",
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
    .labels = kLabels,
    .boxes = kBoxes,
    .lists = {},
    .buttons = kButtons,
};

// Leaves the same 240 units on both sides of the 12000 wide form (240 + 11520 = 11760) and ends at
// 1440 + 7200 = 8640, 120 above the bottom buttons at 8760.
constexpr toolkit::Place kTablePlace = {240, 1440, 11520, 7200};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The inputs the table holds fixed, in one line: "DL = 620 kg/m2 ، ...".
QString BaseLine(const JoistFields& base) {
  // An index outside its list gives a question mark, so DiameterFromIndex is called only with an
  // index that IsListIndex accepts.
  const auto bar = [](BarList list, Whole index) {
    return IsListIndex(list, index) ? "T" + Text(FormatWhole(DiameterFromIndex(list, index)))
                                    : QString("؟");
  };
  const QString parts[] = {
      "DL = " + Text(base.Text1) + " kg/m2",
      "LL = " + Text(base.Text2) + " kg/m2",
      "f'c = " + Text(base.Text3) + " kg/cm2",
      "Fy = " + Text(base.Text4) + " kg/cm2",
      "hb = " + Text(base.Text10) + " cm",
      "s = " + Text(base.Text11) + " cm",
      "t = " + Text(base.Text12) + " cm",
      "d1 = " + bar(BarList::kList1, base.List1) + " , d2 = " + bar(BarList::kList2, base.List2),
  };
  QString line = "داده ها: ";
  // The loop variable is a reference into the array, so comparing addresses tells the first part
  // from the others and puts a separator only between parts.
  for (const QString& part : parts) {
    if (&part != &parts[0]) line += " ، ";
    // U+202A and U+202C embed each part as left-to-right text. Without them the right-to-left line
    // would reorder the figures, signs and units within a part.
    line += QChar(0x202A) + part + QChar(0x202C);
  }
  return line;
}

class SpanTableWindow : public QDialog {
 public:
  // The order matters: BuildForm creates the widgets that Find looks up by name, and the table,
  // its columns and the status line must exist before the closing Compute uses them.
  SpanTableWindow(QWidget* owner, const JoistFields& base, const NumberFormat& format)
      : QDialog(owner), base_(base), format_(format) {
    toolkit::BuildForm(this, kForm, owner);
    from_ = toolkit::Find<QLineEdit>(this, "TextFrom");
    to_ = toolkit::Find<QLineEdit>(this, "TextTo");
    step_ = toolkit::Find<QLineEdit>(this, "TextStep");
    // Lines the window writes: the inputs the table is made with, and what is wrong with the
    // three span boxes.
    auto* base_line =
        html::NewRtlLine(this, "LabelBase", 240, 720, 11520, 375, toolkit::kWhite, false);
    status_ = html::NewRtlLine(this, "LabelStatus", 240, 1080, 11520, 375, kYellow);
    // The defaults are written with the same number format that Compute parses with, so they read
    // back under the user's decimal separator.
    from_->setText(Text(FormatDouble(3.0, format_)));
    to_->setText(Text(FormatDouble(7.5, format_)));
    step_->setText(Text(FormatDouble(0.25, format_)));
    base_line->setText(BaseLine(base_));

    table_ = new QTableWidget(this);
    table_->setObjectName("TableSpans");
    table_->setGeometry(toolkit::PixelRect(kTablePlace));
    table_->setLayoutDirection(Qt::RightToLeft);
    table_->setFont(toolkit::MakeFont({9, false}));
    table_->horizontalHeader()->setFont(toolkit::MakeFont({9.75}));
    // The column count comes before the titles and section sizes, which apply only to columns that
    // exist.
    table_->setColumnCount(kColumns);
    for (int column = 0; column < kColumns; ++column) {
      table_->setHorizontalHeaderItem(column, new QTableWidgetItem(kColumnTitles[column]));
    }
    table_->verticalHeader()->setVisible(false);
    // The header's least section width follows its font, which is far too wide here.
    table_->horizontalHeader()->setMinimumSectionSize(30);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(false);
    // Fixed columns for the figures; the failed checks take what is left and wrap.
    const int widths[kColumns] = {85, 125, 105, 0, 50, 60, 60};
    QHeaderView* header = table_->horizontalHeader();
    for (int column = 0; column < kColumns; ++column) {
      // Zero marks the one column without a fixed width, kFailures, which is set to stretch after
      // the loop.
      if (widths[column] == 0) continue;
      header->setSectionResizeMode(column, QHeaderView::Fixed);
      header->resizeSection(column, widths[column]);
    }
    header->setSectionResizeMode(kFailures, QHeaderView::Stretch);
    table_->setWordWrap(true);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(toolkit::Find<QPushButton>(this, "CommandCompute"), &QPushButton::clicked, this,
            &SpanTableWindow::Compute);
    for (QLineEdit* box : {from_, to_, step_}) {
      connect(box, &QLineEdit::returnPressed, this, &SpanTableWindow::Compute);
    }
    connect(toolkit::Find<QPushButton>(this, "CommandCsv"), &QPushButton::clicked, this, [this] {
      const QString path = QFileDialog::getSaveFileName(this, "ذخيره جدول دهانه ها",
                                                        "zelvar-spans.csv", "CSV (*.csv)");
      // A cancelled dialog returns an empty path and ends quietly; the message appears only when a
      // chosen file could not be written.
      if (!path.isEmpty() && !WriteCsv(path)) html::TellCannotWrite(this, path);
    });
    connect(toolkit::Find<QPushButton>(this, "CommandPdf"), &QPushButton::clicked, this, [this] {
      const QString path = QFileDialog::getSaveFileName(this, "ذخيره جدول دهانه ها",
                                                        "zelvar-spans.pdf", "PDF (*.pdf)");
      if (!path.isEmpty() && !WritePdf(path)) html::TellCannotWrite(this, path);
    });
    connect(toolkit::Find<QPushButton>(this, "CommandClose"), &QPushButton::clicked, this,
            &QDialog::accept);
    Compute();
  }

  // Opening with Truncate discards the earlier contents before anything is written. After a
  // Compute that stopped on a bad input the table has no rows, and the file holds the header line
  // alone.
  bool WriteCsv(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray csv;
    const auto line = [&csv](const QStringList& cells) {
      for (int i = 0; i < cells.size(); ++i) {
        if (i > 0) csv += ',';
        csv += CsvField(cells[i]).toUtf8();
      }
      csv += "\r\n";
    };
    line(HeaderTexts());
    for (int row = 0; row < table_->rowCount(); ++row) line(RowTexts(row));
    return file.write(csv) == csv.size();
  }

  bool WritePdf(const QString& path) const {
    QString body = "<h2 align=\"center\">جدول دهانه ها</h2>";
    body += "<p>برنامه: " + html::Ltr(kProgramAndVersion) + " &nbsp;&nbsp; " +
            html::DateLine(QDate::currentDate()) + "</p>";
    body += "<p>" + html::Escaped(BaseLine(base_)) + "</p>";
    // In <thead>, the header row is printed again on every page.
    body += html::TableStart() + "<thead>" + html::RtlRow(Escape(HeaderTexts()), "th") + "</thead>";
    for (int row = 0; row < table_->rowCount(); ++row) {
      QStringList cells = Escape(RowTexts(row));
      // These columns hold figures and bar marks such as "2T10 + 6T8", which must keep their
      // left-to-right order on a right-to-left page. They are taken again from the raw row texts,
      // replacing the escaped copies; the checks and shear columns keep theirs.
      for (int column : {kSpan, kArea, kArrangement, kBarC, kBarE}) {
        cells[column] = html::Ltr(RowTexts(row)[column]);
      }
      // failing_ is indexed by table row, so it must hold one entry for each row shown.
      body += html::RtlRow(cells, "td", failing_[row] ? QString(html::kFailRowColour) : QString());
    }
    body += "</table>";
    auto document = html::NewDocument();
    document->setHtml(html::Document(body));
    return html::WritePdf(*document, path, QPageLayout::Landscape);
  }

 private:
  // Reads the three span boxes; on a slip, says what is wrong and leaves the table empty.
  void Compute() {
    // The rows and failing_ are emptied together before any early return, so a rejected input
    // leaves no old results on screen or in an export, and FillRow starts again from index 0.
    table_->setRowCount(0);
    failing_.clear();
    status_->clear();
    const ParsedSingle from = ParseSingle(from_->text().toStdString(), format_);
    const ParsedSingle to = ParseSingle(to_->text().toStdString(), format_);
    const ParsedSingle step = ParseSingle(step_->text().toStdString(), format_);
    if (!from.ok() || !to.ok() || !step.ok()) {
      status_->setText("لطفا دهانه اول، دهانه آخر و گام را به صورت عدد وارد کنيد.");
      return;
    }
    const double first = Metres(from.value);
    const double last = Metres(to.value);
    const double pitch = Metres(step.value);
    // Written as a negation so that a NaN first span is refused too, since any comparison with NaN
    // is false. Equal first and last spans are accepted.
    if (!(first > 0) || last < first) {
      status_->setText("دهانه اول بايد بزرگتر از صفر و دهانه آخر از آن کوچکتر نباشد.");
      return;
    }
    // The rows are counted before any design is run, so a mistyped step costs no computation. The
    // defaults, 3 to 7.5 by 0.25, make 18 steps, far below the limit. The message spells out 400
    // itself and has to change along with kMostRows.
    const std::optional<std::size_t> count = SpanRowCount(first, last, pitch);
    if (!count.has_value() || *count > kMostRows) {
      status_->setText("گام بايد بزرگتر از صفر باشد و جدول بيش از 400 رديف نداشته باشد.");
      return;
    }
    const std::vector<SpanRow> rows = SpanTable(base_, format_, first, last, pitch);
    // The rows must exist before FillRow places items in them, and the heights are fitted last
    // because they depend on the wrapped text.
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) FillRow(static_cast<int>(i), rows[i]);
    table_->resizeRowsToContents();
  }

  // A completed run fills every column; one that ended early gets only its span and the reason, in
  // the checks column. Called once per row in ascending order, since it appends to failing_.
  void FillRow(int row, const SpanRow& run) {
    const DesignRecord& r = run.record;
    QString cells[kColumns];
    QString hint;
    bool failing = false;
    cells[kSpan] = Text(run.fields.Text5);
    if (run.outcome.completed()) {
      cells[kArea] = Text(run.fields.Text9);
      cells[kArrangement] = "2T" + Text(FormatWhole(r.d1));
      // Only whole extra bars are shown: with d1 = 10, d2 = 8 and N = 6.4 the cell reads "2T10 +
      // 6T8", while N = 0.9 floors to 0 and leaves "2T10".
      const double count = std::floor(r.N);
      if (count > 0) {
        cells[kArrangement] +=
            " + " + Text(FormatDouble(count, format_)) + "T" + Text(FormatWhole(r.d2));
      }
      QStringList failed, messages;
      for (const Check& check : r.checks) {
        if (check.passed) continue;
        // A lower limit that raises As is not a failure, and shear has its own column.
        if (check.id == CheckId::kLowerSteel) continue;
        // Set between the two skips on purpose: a failed lower steel limit does not tint the row,
        // but a failed shear check does, although it is not named in the checks column. A row
        // failing in shear alone is therefore tinted and shows a dash there.
        failing = true;
        if (check.id == CheckId::kShear) continue;
        failed << html::CheckName(check.id);
        messages << html::CheckName(check.id) + ": " + html::CheckMessage(check);
      }
      cells[kFailures] = failed.isEmpty() ? QString("—") : failed.join(" ، ");
      hint = messages.join("\n");
      const Check* shear = r.find(CheckId::kShear);
      // A record without a shear check gets the same word as a failed one.
      cells[kShearColumn] = shear != nullptr && shear->passed ? "قبول" : "رد";
      cells[kBarC] = Text(run.fields.Text14).remove(' ');
      cells[kBarE] = Text(run.fields.Text21);
    } else {
      failing = true;
      cells[kFailures] = Text(OutcomeMessage(run.outcome, format_));
      hint = cells[kFailures];
    }
    for (int column = 0; column < kColumns; ++column) {
      // Empty cells get an item too, so the tint covers the whole row of a run that ended early.
      // The table takes ownership of each item in setItem.
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(column == kFailures ? (Qt::AlignRight | Qt::AlignVCenter)
                                                 : Qt::AlignCenter);
      if (failing) item->setBackground(QColor(0xFF, 0xD0, 0xD0));
      if (column == kFailures && !hint.isEmpty()) item->setToolTip(hint);
      if (column == kShearColumn && !cells[column].isEmpty()) {
        // The colour is chosen by comparing with the word written above for a passed check, so
        // both literals must stay identical.
        item->setForeground(cells[column] == "قبول" ? QColor(0x00, 0x70, 0x00)
                                                    : QColor(0xC0, 0x00, 0x00));
      }
      table_->setItem(row, column, item);
    }
    failing_.push_back(failing);
  }

  QStringList HeaderTexts() const {
    QStringList texts;
    for (const char* title : kColumnTitles) texts << title;
    return texts;
  }

  QStringList RowTexts(int row) const {
    QStringList texts;
    for (int column = 0; column < kColumns; ++column) {
      const QTableWidgetItem* item = table_->item(row, column);
      // A missing item becomes an empty string, so the list has kColumns entries and WritePdf can
      // index it by Column.
      texts << (item != nullptr ? item->text() : QString());
    }
    return texts;
  }

  static QStringList Escape(const QStringList& texts) {
    QStringList escaped;
    for (const QString& text : texts) escaped << html::Escaped(text);
    return escaped;
  }

  // RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled.
  static QString CsvField(const QString& text) {
    // Under a comma decimal separator a span such as 3,25 is quoted and stays one field. The
    // Persian comma that joins the failed checks is a different character and does not cause
    // quoting.
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') &&
        !text.contains('\r')) {
      return text;
    }
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too: a "b" becomes "a ""b""".
    quoted.replace("\"", "\"\"");
    return "\"" + quoted + "\"";
  }

  // A copy, used both for the inputs line and for every Compute, so the two agree for as long as
  // the window is open.
  JoistFields base_;
  NumberFormat format_;
  // This and the other widget pointers refer to children of the dialog, which Qt deletes with it.
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  QLineEdit* step_ = nullptr;
  QLabel* status_ = nullptr;
  QTableWidget* table_ = nullptr;
  // One flag per table row, in row order; kept because the PDF colours its rows from it.
  std::vector<bool> failing_;
};

}  // namespace

QDialog* CreateSpanTableWindow(QWidget* owner, const JoistFields& base,
                               const NumberFormat& format) {
  return new SpanTableWindow(owner, base, format);
}

bool WriteSpanTableCsv(const QDialog* window, const QString& path) {
  // The cast gives null for a null pointer or a dialog of another class, and the function then
  // returns false without touching the file.
  const auto* table = dynamic_cast<const SpanTableWindow*>(window);
  return table != nullptr && table->WriteCsv(path);
}

bool WriteSpanTablePdf(const QDialog* window, const QString& path) {
  const auto* table = dynamic_cast<const SpanTableWindow*>(window);
  return table != nullptr && table->WritePdf(path);
}

}  // namespace zelvar
