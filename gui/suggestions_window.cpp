#include "gui/suggestions_window.h"

#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "calc/bar_advice.h"
#include "calc/bar_suggestions.h"
#include "calc/design_view.h"
#include "calc/joist_design.h"
#include "gui/documents/report_html.h"
#include "gui/forms/form.h"

namespace zelvar {
namespace {

constexpr forms::Rgb kTeal = 0x004040;
constexpr forms::Rgb kYellow = 0xFFFF00;

// Pixels for each column in order, room for its heading and a figure of four digits.
constexpr int kColumnWidths[] = {70, 80, 110, 105, 105, 120};  // the weight takes the rest

// clang-format off
constexpr forms::LabelSpec kLabels[] = {
    {"LabelHeading", {240, 240, 11520, 375},
     "ترکيب هاي مناسب ميلگرد اصلي و تقويتي، از سبک به سنگين",
     forms::kWhite, forms::kBlack, {9.75}, forms::Align::kCentre},
};

constexpr forms::ButtonSpec kButtons[] = {
    {"CommandChoose", {240, 6600, 3255, 495},  "انتخاب و طراحي", 0x00C000, forms::kBlack, {9.75},
     "انتخاب اين دو قطر در پنجره اصلي و اجراي طراحي"},
    {"CommandClose",  {8985, 6600, 2775, 495}, "بستن",           0xFF8080, forms::kBlack, {9.75},
     "بستن بدون تغيير"},
};
// clang-format on

constexpr forms::FormSpec kForm = {
    .window = forms::DialogWindow("پيشنهاد ميلگرد", 12000, 7320, kTeal, {9.75}),
    .panels = {},
    .sketches = {},
    .labels = kLabels,
    .boxes = {},
    .lists = {},
    .buttons = kButtons,
};

// Enter (or Return) on the table takes the current row, as a double click on it does.
class EnterChooses : public QObject {
 public:
  EnterChooses(QTableWidget* table, std::function<void(int row)> choose)
      : QObject(table), table_(table), choose_(std::move(choose)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        choose_(table_->currentRow());
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget* table_;
  std::function<void(int row)> choose_;
};

constexpr forms::Place kTablePlace = {240, 1200, 11520, 5160};

class SuggestionsWindow : public QDialog {
 public:
  SuggestionsWindow(QWidget* owner, const JoistFields& base, const NumberFormat& format)
      : QDialog(owner) {
    // Every pair that suits, those outside the practical pair rule marked.
    const BarSuggestions found = SuggestBarPairs(base, format, PracticalPairs());
    pairs_ = found.pairs;
    const TableView view = ViewSuggestions(pairs_, format);
    forms::BuildForm(this, kForm, owner);
    table_ = new QTableWidget(this);
    table_->setObjectName("TableSuggestions");
    table_->setGeometry(forms::PixelRect(kTablePlace));
    table_->setLayoutDirection(Qt::RightToLeft);
    table_->setFont(forms::MakeFont({9, false}));
    table_->horizontalHeader()->setFont(forms::MakeFont({9}));
    table_->setColumnCount(static_cast<int>(view.columns.size()));
    for (std::size_t column = 0; column < view.columns.size(); ++column) {
      table_->setHorizontalHeaderItem(static_cast<int>(column),
                                      new QTableWidgetItem(html::Utf8(view.columns[column].title)));
      if (column < std::size(kColumnWidths)) {
        table_->horizontalHeader()->resizeSection(static_cast<int>(column), kColumnWidths[column]);
      }
    }
    table_->verticalHeader()->setVisible(false);
    // The header's least section width follows its font, which is far too wide here.
    table_->horizontalHeader()->setMinimumSectionSize(30);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setRowCount(static_cast<int>(view.rows.size()));
    for (std::size_t row = 0; row < view.rows.size(); ++row) {
      for (std::size_t column = 0; column < view.rows[row].cells.size(); ++column) {
        auto* item = new QTableWidgetItem(html::Utf8(view.rows[row].cells[column].text));
        item->setTextAlignment(Qt::AlignCenter);
        table_->setItem(static_cast<int>(row), static_cast<int>(column), item);
      }
    }
    auto* status = html::NewRtlLine(this, "LabelStatus", 240, 720, 11520, 375, kYellow);
    auto* choose = forms::Find<QPushButton>(this, "CommandChoose");
    // The reason is made from the very pairs the table lists: the checks no pair passes, or
    // that pass with a pair but fail with every one of them (the section, the shear).
    const std::string why = SuggestionsReason(found, format);
    if (pairs_.empty()) {
      status->setText(html::Utf8(why));
      choose->setEnabled(false);
    } else if (!why.empty()) {
      // The pairs suit their bars, but a check fails with each of them. The words run to
      // more than one line: the table gives up the room they take.
      status->setText(html::Utf8(why));
      status->setWordWrap(true);
      const int one_line = status->height();
      const int needed = std::max(one_line, status->heightForWidth(status->width()));
      status->resize(status->width(), needed);
      const QRect table = forms::PixelRect(kTablePlace);
      table_->setGeometry(table.adjusted(0, needed - one_line, 0, 0));
    } else {
      status->setText(
          "تعداد ترکيب هاي مناسب: " + html::Utf8(FormatWhole(static_cast<Whole>(pairs_.size()))) +
          " ؛ سبک ترين در بالا. براي انتخاب روي رديف دوبار کليک کنيد.");
    }
    // The lightest pair is current, so the button takes it at once. (selectRow would miss in
    // a right-to-left table: it looks for the first column past the viewport's edge.)
    if (!pairs_.empty()) table_->setCurrentCell(0, 2);  // the arrangement
    connect(choose, &QPushButton::clicked, this, [this] { Choose(table_->currentRow()); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Choose(row); });
    table_->installEventFilter(new EnterChooses(table_, [this](int row) { Choose(row); }));
    connect(forms::Find<QPushButton>(this, "CommandClose"), &QPushButton::clicked, this,
            &QDialog::reject);
  }

  std::optional<ChosenBars> chosen() const { return chosen_; }

 private:
  void Choose(int row) {
    if (row < 0 || row >= static_cast<int>(pairs_.size())) return;
    const BarSuggestion& pair = pairs_[static_cast<std::size_t>(row)];
    chosen_ = ChosenBars{pair.list1, pair.list2};
    accept();
  }

  std::vector<BarSuggestion> pairs_;
  QTableWidget* table_ = nullptr;
  std::optional<ChosenBars> chosen_;
};

}  // namespace

QDialog* CreateSuggestionsWindow(QWidget* owner, const JoistFields& base,
                                 const NumberFormat& format) {
  return new SuggestionsWindow(owner, base, format);
}

std::optional<ChosenBars> ChosenBarsOf(const QDialog* window) {
  const auto* suggestions = dynamic_cast<const SuggestionsWindow*>(window);
  if (suggestions == nullptr) return std::nullopt;
  return suggestions->chosen();
}

}  // namespace zelvar
