#include "gui/sheet_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

#include "gui/desktop/file_dialog.h"
#include "gui/documents/report_html.h"
#include "gui/documents/report_pages.h"
#include "gui/forms/form.h"
#include "gui/forms/status_line.h"

namespace zelvar {
namespace {

// The heading typed in the sheet windows, for as long as the program runs.
SheetHeading remembered_heading;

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
    .window = forms::DialogWindow("برگه محاسبات", 12000, 9480, kTeal, {9.75}),
    .panels = {},
    .sketches = {},
    .labels = kSheetLabels,
    .boxes = kSheetBoxes,
    .lists = {},
    .buttons = kSheetButtons,
};

constexpr forms::Place kSheetViewPlace = {240, 720, 11520, 7800};
constexpr forms::Place kSavedLinePlace = {6135, 8760, 2730, 495};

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
    // Between the PDF button and the close button, the line that says a PDF was written.
    saved_ = new forms::StatusLine(this);
    saved_->setObjectName("SheetSaved");
    const QRect line = forms::PixelRect(kSavedLinePlace);
    saved_->setGeometry(line.x(), line.center().y() - saved_->height() / 2, line.width(),
                        saved_->height());
    QPalette light = saved_->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    saved_->setPalette(light);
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
          desktop::ChooseFileToSave(this, "ذخيره برگه محاسبات", "PDF (*.pdf)", "pdf", "-sheet");
      if (path.isEmpty()) return;
      const desktop::SaveOutcome saved = WriteSheetPdf(last_, format_, path, heading_);
      if (saved) {
        saved_->Say(desktop::SavedMessage(path));
        saved_->setToolTip(desktop::LeftToRight(QDir::toNativeSeparators(path)));
      } else {
        html::TellCannotSave(this, saved);
      }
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
  forms::StatusLine* saved_ = nullptr;
};

}  // namespace

QDialog* CreateSheetWindow(QWidget* owner, const std::optional<DesignSnapshot>& last,
                           const NumberFormat& format, const std::optional<SheetHeading>& heading) {
  return new SheetWindow(owner, last, format, heading);
}

SheetHeading& RememberedSheetHeading() { return remembered_heading; }

}  // namespace zelvar
