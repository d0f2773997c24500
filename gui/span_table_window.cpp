#include "gui/span_table_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <utility>

#include "calc/design_view.h"
#include "calc/joist_design.h"
#include "calc/selection_chart.h"
#include "calc/span_table.h"
#include "gui/desktop/file_dialog.h"
#include "gui/desktop/save_file.h"
#include "gui/documents/report_html.h"
#include "gui/documents/span_table_pages.h"
#include "gui/forms/form.h"
#include "gui/forms/status_line.h"
#include "gui/output_parts/output_parts.h"
#include "gui/span_chart_plot.h"

namespace zelvar {
namespace {

using span_table::BaseInputs;
using span_table::kBestBarsNote;
using span_table::kColumnWidths;
using span_table::kInputs;
using span_table::kInputsSeparator;
using span_table::kScriptOnlyColumn;
using span_table::kTitle;

constexpr forms::Rgb kTeal = 0x004040;
constexpr forms::Rgb kBoxGrey = 0xE0E0E0;
constexpr forms::Rgb kYellow = 0xFFFF00;

constexpr char kBestBarsSwitch[] = "سبک ترين ميلگرد مناسب هر دهانه";

// A span typed into a box, read as a Single, back as the decimal that was typed: nobody types
// a span finer than a micrometre, and a Single holds a span of a few metres to about that, so
// 0.1f (0.100000001490116) comes back as 0.1 and the spans 3, 3.1, 3.2 ... read as typed.
double Metres(float typed) { return std::round(static_cast<double>(typed) * 1e6) / 1e6; }

using forms::Align;
using forms::kBlack;
using forms::kWhite;

// Why an export asked of another window writes nothing.
constexpr char kNotTheSpanTable[] = "اين پنجره جدول دهانه ها نيست.";

// clang-format off
constexpr forms::LabelSpec kLabels[] = {
    {"LabelFrom", {10320, 240, 1440, 375}, "از دهانه (متر)", kWhite, kBlack, {9.75},
     Align::kCentre},
    {"LabelTo", {7680, 240, 1440, 375}, "تا دهانه (متر)", kWhite, kBlack, {9.75}, Align::kCentre},
    {"LabelStep", {5040, 240, 1440, 375}, "گام (متر)", kWhite, kBlack, {9.75}, Align::kCentre},
};

constexpr forms::BoxSpec kBoxes[] = {
    {"TextFrom", {9480, 240, 795, 375}, kBlack, kBoxGrey, {11.25}, Align::kCentre, true,
     "نخستين دهانه، متر"},
    {"TextTo",   {6840, 240, 795, 375}, kBlack, kBoxGrey, {11.25}, Align::kCentre, true,
     "آخرين دهانه، متر"},
    {"TextStep", {4200, 240, 795, 375}, kBlack, kBoxGrey, {11.25}, Align::kCentre, true,
     "فاصله دو دهانه پياپي، متر"},
};

constexpr forms::ButtonSpec kButtons[] = {
    {"CommandCompute", {240, 240, 2775, 375},  "محاسبه جدول", 0x00C000, kBlack, {9.75},
     "طراحي تيرچه براي همه دهانه ها"},
    {"CommandCsv",     {240, 9840, 2775, 495}, "ذخيره CSV",   kWhite,   kBlack, {9.75},
     "ذخيره جدول در پرونده CSV"},
    {"CommandPdf",     {3240, 9840, 2775, 495}, "ذخيره PDF",  kWhite,   kBlack, {9.75},
     "ذخيره جدول و نمودار در پرونده PDF"},
    {"CommandXlsx",    {6240, 9840, 2520, 495}, "خروجي Excel", kWhite,  kBlack, {9.75},
     "ذخيره جدول دهانه ها و جدول انتخاب تيرچه در يک کارپوشه Excel"},
    {"CommandClose",   {8985, 9840, 2775, 495}, "بستن",       0xFF8080, kBlack, {9.75},
     "بستن جدول دهانه ها"},
};
// clang-format on

constexpr forms::FormSpec kForm = {
    .window = forms::DialogWindow("جدول دهانه ها", 12000, 10560, kTeal, {9.75}),
    .panels = {},
    .sketches = {},
    .labels = kLabels,
    .boxes = kBoxes,
    .lists = {},
    .buttons = kButtons,
};

// The two tabs take the place of the table and its chart: the span table with its chart,
// and the selection chart. Places inside a tab are in twips from its page's corner.
constexpr forms::Place kTabsPlace = {240, 1755, 11520, 7965};
constexpr forms::Place kTablePlace = {0, 0, 11460, 3525};
constexpr forms::Place kChartPlace = {0, 3600, 11460, 3720};
constexpr forms::Place kBlocksLabelPlace = {8400, 60, 3000, 375};
constexpr forms::Place kBlocksPlace = {5700, 60, 2640, 375};
constexpr forms::Place kJoistsPlace = {0, 60, 8340, 375};
constexpr forms::Place kGridPlace = {0, 525, 11460, 6975};
constexpr forms::Place kSwitchPlace = {240, 1365, 4200, 375};

constexpr char kSpansTab[] = "جدول دهانه ها";
constexpr char kChartTab[] = "جدول انتخاب تيرچه";
constexpr char kBlocksCaption[] = "ارتفاع بلوک ها (سانتيمتر)";
constexpr char kLargestTab[] = "بزرگترين دهانه";
constexpr char kJoistsCaption[] = "تيرچه هاي استاندارد";
constexpr char kEveryJoist[] = "همه جفت ميلگردهاي مجاز، هر يک با يک ميلگرد تقويتي";
// The width of the line beside the tabs.
constexpr forms::Place kSavedLinePlace = {0, 0, 5400, 375};

// The inputs line parted into as many lines as `width` pixels need, each break after an
// input's comma, so that no input is parted and none runs out of the window at the left.
QString BaseLines(const JoistFields& base, SpanTableMode mode, const QFontMetrics& metrics,
                  int width) {
  QString text = kInputs;
  QString line = text;
  for (const QString& input : BaseInputs(base, mode)) {
    if (line == kInputs) {
      line += input;
      text += input;
      continue;
    }
    const QString longer = line + kInputsSeparator + input;
    if (metrics.horizontalAdvance(longer) <= width) {
      line = longer;
      text += kInputsSeparator + input;
    } else {
      line = input;
      text += QStringLiteral(" ،\n") + input;
    }
  }
  return text;
}

QColor StateColour(CellState state) {
  switch (state) {
    case CellState::kPasses:
      return QColor(html::kPassColour);
    case CellState::kFails:
      return QColor(html::kFailColour);
    case CellState::kNote:
      return QColor(html::kNoteColour);
    case CellState::kPlain:
      break;
  }
  return QColor(Qt::black);
}

class SpanTableWindow : public QDialog {
 public:
  SpanTableWindow(QWidget* owner, const JoistFields& base, const NumberFormat& format)
      : QDialog(owner), base_(base), format_(format) {
    forms::BuildForm(this, kForm, owner);
    from_ = forms::Find<QLineEdit>(this, "TextFrom");
    to_ = forms::Find<QLineEdit>(this, "TextTo");
    step_ = forms::Find<QLineEdit>(this, "TextStep");
    // Lines the window writes: the inputs the table is made with, and what is wrong with the
    // three span boxes.
    // Two lines' room for the inputs, where one is too short for them.
    base_line_ = html::NewRtlLine(this, "LabelBase", 240, 615, 11520, 750, forms::kWhite, false);
    status_ = html::NewRtlLine(this, "LabelStatus", 4560, 1365, 7200, 375, kYellow);
    from_->setText(html::Utf8(FormatDouble(kSpanTableFrom, format_)));
    to_->setText(html::Utf8(FormatDouble(kSpanTableTo, format_)));
    step_->setText(html::Utf8(FormatDouble(kSpanTableStep, format_)));

    best_ = new QCheckBox(kBestBarsSwitch, this);
    best_->setObjectName("CheckBestBars");
    best_->setGeometry(forms::PixelRect(kSwitchPlace));
    best_->setLayoutDirection(Qt::RightToLeft);
    best_->setFont(forms::MakeFont({9.75}));
    QPalette palette = best_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    best_->setPalette(palette);
    best_->setToolTip(kBestBarsNote);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("TabsSpanTable");
    tabs_->setGeometry(forms::PixelRect(kTabsPlace));
    tabs_->setLayoutDirection(Qt::RightToLeft);
    tabs_->setFont(forms::MakeFont({9.75}));
    auto* spans_page = new QWidget;
    spans_page->setObjectName("PageSpans");
    tabs_->addTab(spans_page, kSpansTab);
    auto* chart_page = new QWidget;
    chart_page->setObjectName("PageChart");
    tabs_->addTab(chart_page, kChartTab);
    auto* largest_page = new QWidget;
    largest_page->setObjectName("PageLargest");
    tabs_->addTab(largest_page, kLargestTab);
    // Beside the tabs, where the window has room for a line, the line that says an export
    // was written.
    saved_ = new forms::StatusLine(tabs_);
    saved_->setObjectName("SpanTableSaved");
    QPalette light = saved_->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    saved_->setPalette(light);
    saved_->setMinimumWidth(forms::PixelRect(kSavedLinePlace).width());
    tabs_->setCornerWidget(saved_, Qt::TopRightCorner);  // on the left: the tabs are right to left

    table_ = new QTableWidget(spans_page);
    table_->setObjectName("TableSpans");
    table_->setGeometry(forms::PixelRect(kTablePlace));
    table_->setLayoutDirection(Qt::RightToLeft);
    table_->setFont(forms::MakeFont({9, false}));
    table_->horizontalHeader()->setFont(forms::MakeFont({9.75}));
    table_->verticalHeader()->setVisible(false);
    // The header's least section width follows its font, which is far too wide here.
    table_->horizontalHeader()->setMinimumSectionSize(30);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(true);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

#if ZELVAR_CHARTS
    // The chart's library is opened with the first span table; where it cannot be, the chart's
    // place says why and the table works without it.
    QString why;
    parts_ = output_parts::LoadParts(&why);
    chart_ = parts_ != nullptr ? parts_->new_chart_view(spans_page) : nullptr;
    QWidget* place = chart_;
    if (chart_ != nullptr) {
      chart_->setObjectName("ChartSpans");
    } else {
      auto* missing = new QLabel(why, spans_page);
      missing->setObjectName("ChartMissing");
      missing->setWordWrap(true);
      missing->setAlignment(Qt::AlignCenter);
      place = missing;
    }
    place->setGeometry(forms::PixelRect(kChartPlace));
#endif

    BuildChartPage(chart_page);
    BuildLargestPage(largest_page);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
      if (index == 2) FillLargest();
    });

    connect(forms::Find<QPushButton>(this, "CommandCompute"), &QPushButton::clicked, this,
            &SpanTableWindow::Compute);
    for (QLineEdit* box : {from_, to_, step_, blocks_}) {
      connect(box, &QLineEdit::returnPressed, this, &SpanTableWindow::Compute);
    }
    connect(joists_, &QLineEdit::returnPressed, this, [this] {
      largest_spans_ = spans_;
      status_->clear();
      FillLargest();
    });
    connect(best_, &QCheckBox::toggled, this, &SpanTableWindow::Compute);
    connect(forms::Find<QPushButton>(this, "CommandCsv"), &QPushButton::clicked, this, [this] {
      const bool chart = ChartShown();
      const QString path = desktop::ChooseFileToSave(
          this, chart ? kChartTab : kTitle, "CSV (*.csv)", "csv", chart ? "-chart" : "-spans");
      if (path.isEmpty()) return;
      TellSaved(path, chart ? WriteChartCsv(path) : WriteCsv(path));
    });
    connect(forms::Find<QPushButton>(this, "CommandPdf"), &QPushButton::clicked, this, [this] {
      const bool chart = ChartShown();
      const QString path = desktop::ChooseFileToSave(
          this, chart ? kChartTab : kTitle, "PDF (*.pdf)", "pdf", chart ? "-chart" : "-spans");
      if (path.isEmpty()) return;
      TellSaved(path, chart ? WriteChartPdf(path) : WritePdf(path));
    });
    auto* workbook = forms::Find<QPushButton>(this, "CommandXlsx");
#if ZELVAR_XLSX
    connect(workbook, &QPushButton::clicked, this, [this] {
      const QString path =
          desktop::ChooseFileToSave(this, kTitle, "Excel (*.xlsx)", "xlsx", "-spans");
      if (path.isEmpty()) return;
      TellSaved(path, WriteWorkbook(path));
    });
#else
    workbook->hide();
#endif
    connect(forms::Find<QPushButton>(this, "CommandClose"), &QPushButton::clicked, this,
            &QDialog::accept);
    Compute();
  }

  const std::vector<SpanRow>& rows() const { return rows_; }

  desktop::SaveOutcome WriteCsv(const QString& path) const {
    return desktop::SaveCsvFile(path, Csv(view_, format_));
  }

  desktop::SaveOutcome WritePdf(const QString& path) const {
    ReportPages pages(QPageLayout::Landscape);
    AddSpanTablePages(pages, base_, Mode(), rows_, format_);
    return SavePdf(pages, SpanTablePageHeader(), path);
  }

  const SelectionChart& chart() const { return chart_rows_; }

  // The span table and the selection chart as the two sheets of a workbook. libxlsxwriter
  // writes to a name of its own: the workbook is made in a private folder and its bytes then
  // go through the checked save of every file.
  desktop::SaveOutcome WriteWorkbook(const QString& path) const {
    QString unavailable;
    const output_parts::Parts* parts = output_parts::LoadParts(&unavailable);
    if (parts == nullptr || parts->write_sheets == nullptr) {
      return {parts == nullptr ? unavailable : QString("اين نسخه برنامه Excel نمي نويسد.")};
    }
    const SelectionChartView chart = ViewSelectionChart(chart_rows_, format_);
    const TableView chart_table = SelectionChartTable(chart, format_);
    const std::vector<std::pair<std::string, const TableView*>> sheets = {
        {kTitle, &view_}, {std::string(chart.title), &chart_table}};
    return desktop::SaveFile(path, [&](QIODevice& file) {
      QTemporaryDir folder;
      if (!folder.isValid()) return false;
      const QString made = folder.filePath(QStringLiteral("spans.xlsx"));
      if (!parts->write_sheets(made.toStdString(), sheets, format_).empty()) return false;
      QFile written(made);
      if (!written.open(QIODevice::ReadOnly)) return false;
      const QByteArray bytes = written.readAll();
      return !bytes.isEmpty() && file.write(bytes) == bytes.size();
    });
  }

  desktop::SaveOutcome WriteChartCsv(const QString& path) const {
    return desktop::SaveCsvFile(
        path, SelectionChartCsv(ViewSelectionChart(chart_rows_, format_), format_));
  }

  desktop::SaveOutcome WriteChartPdf(const QString& path) const {
    ReportPages pages(QPageLayout::Landscape);
    AddSelectionChartPages(pages, base_, chart_rows_, format_);
    return SavePdf(pages, SelectionChartPageHeader(), path);
  }

 private:
  SpanTableMode Mode() const {
    return best_->isChecked() ? SpanTableMode::kBestBars : SpanTableMode::kChosenBars;
  }

  bool ChartShown() const { return tabs_->currentIndex() == 1; }

  // Says on the window's line that the file was written, or why it was not.
  void TellSaved(const QString& path, const desktop::SaveOutcome& saved) {
    if (saved) {
      saved_->Say(desktop::SavedMessage(path));
      saved_->setToolTip(desktop::LeftToRight(QDir::toNativeSeparators(path)));
    } else {
      saved_->Say({});
      html::TellCannotSave(this, saved);
    }
  }

  // The pairs the best bars, the chart and the standard joists of the window keep to.
  static PairRule Rule() { return PracticalPairs(); }

  // A tab's caption and box above its grid.
  static QLineEdit* NewListBox(QWidget* page, const char* caption_name, const QString& caption_text,
                               const char* name, const forms::Place& box_place) {
    auto* caption = new QLabel(caption_text, page);
    caption->setObjectName(caption_name);
    caption->setGeometry(forms::PixelRect(kBlocksLabelPlace));
    caption->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    caption->setFont(forms::MakeFont({9.75}));
    auto* box = new QLineEdit(page);
    box->setObjectName(name);
    box->setGeometry(forms::PixelRect(box_place));
    box->setFont(forms::MakeFont({11.25}));
    box->setAlignment(Qt::AlignCenter);
    return box;
  }

  // The joists whose largest spans the tab shows: those typed, or every pair the rule allows.
  void BuildLargestPage(QWidget* page) {
    joists_ = NewListBox(page, "LabelJoists", kJoistsCaption, "TextJoists", kJoistsPlace);
    joists_->setPlaceholderText(kEveryJoist);
    joists_->setToolTip(QStringLiteral("آرايش ميلگرد هر تيرچه، مانند «2T10 + 1T8» يا «2T18»، با "
                                       "«,» ميان آنها؛ خالي: ") +
                        kEveryJoist);
    largest_ = NewGrid(page, "TableLargest", kGridPlace);
  }

  void BuildChartPage(QWidget* page) {
    blocks_ = NewListBox(page, "LabelBlocks", kBlocksCaption, "TextBlocks", kBlocksPlace);
    blocks_->setToolTip("ارتفاع بلوک هر ستون، سانتيمتر، با «" +
                        QString(QChar(ChartBlockSeparator(format_))) + "» ميان آنها");
    const std::vector<std::string> defaults(std::begin(kChartBlocks), std::end(kChartBlocks));
    blocks_->setText(html::Utf8(ChartBlocksText(defaults, format_)));
    grid_ = NewGrid(page, "TableChart", kGridPlace);
  }

  // A read-only grid of block heights across, its columns sharing the width.
  static QTableWidget* NewGrid(QWidget* page, const char* name, const forms::Place& place) {
    auto* grid = new QTableWidget(page);
    grid->setObjectName(name);
    grid->setGeometry(forms::PixelRect(place));
    grid->setLayoutDirection(Qt::RightToLeft);
    grid->setFont(forms::MakeFont({9, false}));
    grid->horizontalHeader()->setFont(forms::MakeFont({9.75}));
    grid->verticalHeader()->setFont(forms::MakeFont({9.75}));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(true);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return grid;
  }

  // The largest span of each pair the rule allows (with one reinforcing bar) at each block of
  // the chart, from
  // the first span by the step: a row per pair, a column per block, as StandardJoists
  // orders them (the blocks of one pair together).
  void FillLargest() {
    largest_->clear();
    largest_->setRowCount(0);
    largest_->setColumnCount(static_cast<int>(chart_rows_.blocks.size()));
    if (!largest_spans_ || chart_rows_.blocks.empty()) return;
    const auto [first, pitch] = *largest_spans_;
    largest_spans_.reset();
    // The joists as the command line's --joists reads them.
    const std::string typed = joists_->text().trimmed().toStdString();
    const StandardJoistsRead read = ReadStandardJoists(typed, chart_rows_.blocks);
    if (!typed.empty() && !read.read) {
      status_->setText("«" + html::Utf8(read.part) +
                       "» آرايش ميلگرد يک تيرچه مانند «2T10 + 1T8» يا «2T18» نيست.");
      return;
    }
    const std::vector<StandardJoist> joists =
        typed.empty() ? StandardJoists(chart_rows_.blocks, Rule()) : read.joists;
    const std::vector<LargestSpanRowView> rows =
        ViewLargestSpans(FindLargestSpans(base_, format_, joists, first, pitch), format_);
    const SelectionChartView view = ViewSelectionChart(chart_rows_, format_);
    for (std::size_t b = 0; b < view.block_titles.size(); ++b) {
      largest_->setHorizontalHeaderItem(static_cast<int>(b),
                                        new QTableWidgetItem(html::Utf8(view.block_titles[b])));
    }
    const std::size_t blocks = chart_rows_.blocks.size();
    largest_->setRowCount(static_cast<int>(rows.size() / blocks));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int row = static_cast<int>(i / blocks), column = static_cast<int>(i % blocks);
      if (column == 0) {
        largest_->setVerticalHeaderItem(row, new QTableWidgetItem(html::Utf8(rows[i].arrangement)));
      }
      auto* item = new QTableWidgetItem(html::Utf8(rows[i].span_text));
      item->setTextAlignment(Qt::AlignCenter);
      if (!rows[i].next_fails.empty()) {
        item->setToolTip(
            html::Utf8(std::string(kLargestSpansColumns[3]) + ": " + rows[i].next_fails));
      }
      largest_->setItem(row, column, item);
    }
  }

  // The chart of the spans asked for at the block heights of TextBlocks; empty, with the
  // reason on the status line, when they do not read.
  void ComputeChart(double first, double last, double pitch) {
    const ChartBlocksRead read = ReadChartBlocks(blocks_->text().toStdString(), format_);
    switch (read.fault) {
      case ChartBlocksRead::Fault::kNone:
        chart_rows_ = MakeSelectionChart(base_, format_, first, last, pitch, read.blocks, Rule());
        break;
      case ChartBlocksRead::Fault::kNotAHeight:
        status_->setText("ارتفاع بلوک «" + html::Utf8(read.part) +
                         "» عدد بزرگتر از صفر نيست؛ ارتفاع ها را با «" +
                         QString(QChar(ChartBlockSeparator(format_))) + "» جدا کنيد.");
        break;
      case ChartBlocksRead::Fault::kTooMany:
        status_->setText("جدول انتخاب حداکثر " +
                         html::Utf8(FormatWhole(static_cast<Whole>(kMaxChartBlocks))) +
                         " ارتفاع بلوک دارد.");
        break;
    }
  }

  void FillChart() {
    const SelectionChartView view = ViewSelectionChart(chart_rows_, format_);
    grid_->clear();
    grid_->setColumnCount(static_cast<int>(view.block_titles.size()));
    grid_->setRowCount(static_cast<int>(view.rows.size()));
    for (std::size_t b = 0; b < view.block_titles.size(); ++b) {
      grid_->setHorizontalHeaderItem(static_cast<int>(b),
                                     new QTableWidgetItem(html::Utf8(view.block_titles[b])));
    }
    for (std::size_t r = 0; r < view.rows.size(); ++r) {
      const ChartRowView& row = view.rows[r];
      grid_->setVerticalHeaderItem(
          static_cast<int>(r),
          new QTableWidgetItem(QChar(0x2066) + html::Utf8(row.span_text) + " m" + QChar(0x2069)));
      for (std::size_t b = 0; b < row.cells.size(); ++b) {
        const ChartCellView& cell = row.cells[b];
        QString text = html::Utf8(cell.text) + "\n" + html::Utf8(cell.detail);
        if (!cell.marks.empty()) text += "\n" + html::Utf8(cell.marks);
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(QColor(QRgb(BarSetColour(cell.bar_set))));
        // Red only where the pair's own run fails a check; the ties and the doubled joist
        // are advice.
        item->setForeground(cell.pair_fails ? StateColour(CellState::kFails) : QColor(Qt::black));
        if (!cell.hint.empty()) item->setToolTip(html::Utf8(cell.hint));
        grid_->setItem(static_cast<int>(r), static_cast<int>(b), item);
      }
    }
    grid_->resizeRowsToContents();
  }

  // Reads the three span boxes; on a slip, says what is wrong and leaves the table empty.
  void Compute() {
    rows_.clear();
    chart_rows_ = SelectionChart{};
    largest_spans_.reset();
    spans_.reset();
    largest_->setRowCount(0);
    status_->clear();
    base_line_->setText(
        BaseLines(base_, Mode(), base_line_->fontMetrics(), base_line_->contentsRect().width()));
    const ParsedSingle from = ParseSingle(from_->text().toStdString(), format_);
    const ParsedSingle to = ParseSingle(to_->text().toStdString(), format_);
    const ParsedSingle step = ParseSingle(step_->text().toStdString(), format_);
    // The first box that does not read, in the window's order; one too large says so.
    const std::pair<std::string_view, ParseError> read[] = {
        {"دهانه اول", from.error}, {"دهانه آخر", to.error}, {"گام", step.error}};
    ParseError fault = ParseError::kNone;
    std::string_view faulty;
    for (const auto& [name, error] : read) {
      if (fault == ParseError::kNone && error != ParseError::kNone) {
        fault = error;
        faulty = name;
      }
    }
    if (fault == ParseError::kOverflow) {
      status_->setText(html::Utf8(std::string(faulty) + " " + std::string(FaultWords(fault)) +
                                  ". " + std::string(FaultAdvice(fault))));
    } else if (!from.ok() || !to.ok() || !step.ok()) {
      status_->setText("لطفا دهانه اول، دهانه آخر و گام را به صورت عدد وارد کنيد.");
    } else {
      const double first = Metres(from.value);
      const double last = Metres(to.value);
      const double pitch = Metres(step.value);
      if (!(first > 0) || last < first) {
        status_->setText("دهانه اول بايد بزرگتر از صفر و دهانه آخر از آن کوچکتر نباشد.");
      } else if (!SpanRowCount(first, last, pitch).has_value()) {
        status_->setText("گام بايد بزرگتر از صفر باشد و جدول بيش از " +
                         html::Utf8(FormatWhole(static_cast<Whole>(kMaxSpanRows))) +
                         " رديف نداشته باشد.");
      } else {
        // The windows keep to practical pairs, as a new project does.
        rows_ = SpanTable(base_, format_, first, last, pitch, Mode(), Rule());
        ComputeChart(first, last, pitch);
        // The walks are made when their tab is first shown after the spans change.
        largest_spans_ = {first, pitch};
        spans_ = largest_spans_;
        if (tabs_->currentIndex() == 2) FillLargest();
      }
    }
    view_ = ViewSpanTable(rows_, format_);
    Fill();
    FillChart();
#if ZELVAR_CHARTS
    if (chart_ != nullptr) parts_->show_chart(chart_, PlotSpanChart(rows_, format_));
#endif
  }

  void Fill() {
    table_->clear();
    table_->setColumnCount(static_cast<int>(view_.columns.size()));
    QHeaderView* header = table_->horizontalHeader();
    for (std::size_t i = 0; i < view_.columns.size(); ++i) {
      const TableColumn& column = view_.columns[i];
      const int index = static_cast<int>(i);
      table_->setHorizontalHeaderItem(index, new QTableWidgetItem(html::Utf8(column.title)));
      table_->setColumnHidden(index, column.key == kScriptOnlyColumn);
      header->setSectionResizeMode(index, QHeaderView::Stretch);
      for (const auto& [key, width] : kColumnWidths) {
        if (column.key != key) continue;
        header->setSectionResizeMode(index, QHeaderView::Fixed);
        header->resizeSection(index, width);
      }
    }
    table_->setRowCount(static_cast<int>(view_.rows.size()));
    for (std::size_t r = 0; r < view_.rows.size(); ++r) {
      const TableRow& row = view_.rows[r];
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const TableCell& cell = row.cells[c];
        auto* item = new QTableWidgetItem(html::Utf8(cell.text));
        const bool words = view_.columns[c].key == "failing_checks";
        item->setTextAlignment(words ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter);
        item->setForeground(StateColour(cell.state));
        if (row.failing) item->setBackground(QColor(0xFF, 0xD0, 0xD0));
        if (!row.hint.empty()) item->setToolTip(html::Utf8(row.hint));
        table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
      }
    }
    table_->resizeRowsToContents();
  }

  JoistFields base_;
  NumberFormat format_;
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  QLineEdit* step_ = nullptr;
  QLabel* base_line_ = nullptr;
  QLabel* status_ = nullptr;
  forms::StatusLine* saved_ = nullptr;
  QCheckBox* best_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLineEdit* blocks_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QTableWidget* largest_ = nullptr;
  // The first span and the step of walks not yet made.
  std::optional<std::pair<double, double>> largest_spans_;
  // The first span and the step of the table shown, for walks made again with other joists.
  std::optional<std::pair<double, double>> spans_;
  QLineEdit* joists_ = nullptr;
#if ZELVAR_CHARTS
  const output_parts::Parts* parts_ = nullptr;
  QWidget* chart_ = nullptr;
#endif
  std::vector<SpanRow> rows_;
  TableView view_;
  SelectionChart chart_rows_;
};

}  // namespace

QDialog* CreateSpanTableWindow(QWidget* owner, const JoistFields& base,
                               const NumberFormat& format) {
  return new SpanTableWindow(owner, base, format);
}

std::vector<SpanRow> SpanTableRowsOf(const QDialog* window) {
  const auto* table = dynamic_cast<const SpanTableWindow*>(window);
  return table != nullptr ? table->rows() : std::vector<SpanRow>{};
}

SelectionChart SelectionChartOf(const QDialog* window) {
  const auto* table = dynamic_cast<const SpanTableWindow*>(window);
  return table != nullptr ? table->chart() : SelectionChart{};
}

desktop::SaveOutcome WriteSelectionChartCsv(const QDialog* window, const QString& path) {
  const auto* table = dynamic_cast<const SpanTableWindow*>(window);
  if (table == nullptr) return {kNotTheSpanTable};
  return table->WriteChartCsv(path);
}

desktop::SaveOutcome WriteSelectionChartPdf(const QDialog* window, const QString& path) {
  const auto* table = dynamic_cast<const SpanTableWindow*>(window);
  if (table == nullptr) return {kNotTheSpanTable};
  return table->WriteChartPdf(path);
}

desktop::SaveOutcome WriteSpanTableWorkbook(const QDialog* window, const QString& path) {
  const auto* table = dynamic_cast<const SpanTableWindow*>(window);
  if (table == nullptr) return {kNotTheSpanTable};
  return table->WriteWorkbook(path);
}

desktop::SaveOutcome WriteSpanTableCsv(const QDialog* window, const QString& path) {
  const auto* table = dynamic_cast<const SpanTableWindow*>(window);
  if (table == nullptr) return {kNotTheSpanTable};
  return table->WriteCsv(path);
}

desktop::SaveOutcome WriteSpanTablePdf(const QDialog* window, const QString& path) {
  const auto* table = dynamic_cast<const SpanTableWindow*>(window);
  if (table == nullptr) return {kNotTheSpanTable};
  return table->WritePdf(path);
}

}  // namespace zelvar
