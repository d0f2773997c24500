#include "gui/tie_window.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "calc/joist_fields.h"
#include "calc/run_outcome.h"
#include "calc/tie_design.h"
#include "gui/decimal_setting.h"
#include "gui/forms/form.h"

namespace zelvar {
namespace {

using forms::Align;
using forms::BoxSpec;
using forms::ButtonSpec;
using forms::FontSpec;
using forms::LabelSpec;
using forms::Rgb;

constexpr Rgb kNavy = 0x000080;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kLightGreen = 0x80FF80;
constexpr Rgb kDarkRed = 0x800000;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kHighlight = forms::kSystemHighlight;

// The separator between groups of texts: a row of 186 hyphens.
constexpr std::string_view HyphenRow() { return forms::HyphenRow<186>(); }

constexpr FontSpec kHeadingFont{15.75};
constexpr FontSpec kRuleFont{9.75};
constexpr FontSpec kLargeRuleFont{12};

// A rule text; on navy it lets the window show through.
constexpr LabelSpec Rule(std::string_view name, forms::Place place, std::string_view text, Rgb fore,
                         Rgb back, FontSpec font, Align align, bool transparent = false,
                         bool wrap = false) {
  return {name, place, text, fore, back, font, align, transparent, wrap};
}

// The rules, top to bottom: what a tie is for and how it is built on navy; how many ties a
// span needs and how much steel each carries, for a light live load on the highlight band and
// for a heavy one on the green band; then the caption of the area box. The rows on the bands
// and the caption start at the left: their leading blanks indent them there and their trailing
// blanks run out to the right, as the texts were written.
constexpr LabelSpec kLabels[] = {
    Rule("Label1(1)", {120, 120, 11175, 495}, "   ضوابط و محدوديت هاي کلاف مياني", kYellow, kNavy,
         kHeadingFont, Align::kCentre, true),
    Rule("Label1(3)", {120, 840, 11295, 975},
         "الف: عملکرد کلاف مياني ،جلوگيري از پيچش تيرچه ها همچنين توزيع يکنواخت بار روي سقف تيرچه "
         "و بلوک است . همچنين در محل هايي که بار منفرد وجود داشته باشد ،کلاف مياني اچراء ميشود   ",
         forms::kWhite, kNavy, kRuleFont, Align::kRight, true, true),
    Rule("Label1(0)", {0, 1440, 11295, 495},
         "ب : جهت کلاف مياني عمود برتيرچه ها ميباشد ، حداقل عرض کلاف مياني برابر عرض بتن پاشنه يک "
         "تيرچه و ارتفاع آن برابر ارتفاع سقف خواهد بود",
         forms::kWhite, kNavy, kRuleFont, Align::kRight, true),
    Rule("Label1(2)", {-120, 1800, 11295, 495},
         "چ : ميلگردهاي کلاف مياني حداقل يک عدد در بالا و حداقل يک عدد پايين آن تعبيه ميشود اين "
         "ميلگردها آجدار و حداقل قطر آنها 6 ميليمتر خواهد بود",
         forms::kWhite, kNavy, kRuleFont, Align::kRight, true),
    Rule("Label1(4)", {0, 2160, 11295, 495}, HyphenRow(), forms::kWhite, kNavy, kRuleFont,
         Align::kRight, true),
    Rule("Label1(7)", {480, 2520, 10455, 615},
         "     درصورتي که بار زنده سقف کمتر از 350 کيلوگرم بر متر مربع باشد                        "
         "     ",
         forms::kBlack, kHighlight, kHeadingFont, Align::kLeft),
    Rule("Label1(6)", {480, 3120, 10455, 495},
         "           Le <  4 m     به کلاف مياني نيازي نيست               Le : دهانه تيرچه         "
         "                          ",
         kYellow, kHighlight, kRuleFont, Align::kLeft),
    Rule("Label1(8)", {480, 3600, 10455, 495},
         "           Le >  4 m      يک کلاف  مياني نيازاست                                         "
         "        ",
         kYellow, kHighlight, kRuleFont, Align::kLeft),
    Rule("Label1(9)", {480, 4080, 10455, 495},
         "   حداقل آرماتور طولي کلاف مياني نصف سطح مقطع آرماتور کششي وسط دهانه تيرچه ها ميباشد     "
         "                                            ",
         kYellow, kHighlight, kLargeRuleFont, Align::kLeft),
    Rule("Label1(5)", {480, 4920, 10455, 615},
         "        درصورتي که بار زنده سقف بيشتر از 350 کيلوگرم بر متر مربع باشد                    "
         "         ",
         forms::kBlack, kLightGreen, kHeadingFont, Align::kLeft),
    Rule("Label1(10)", {480, 5400, 10455, 495},
         "           Le <  4 m          يک کلاف مياني نيازاست               Le : دهانه تيرچه       "
         "                            ",
         kDarkRed, kLightGreen, kRuleFont, Align::kLeft),
    Rule("Label1(11)", {480, 5880, 10455, 615},
         "           4  < Le <  7 m    دو کلاف مياني نيازاست          ", kDarkRed, kLightGreen,
         kRuleFont, Align::kLeft),
    Rule("Label1(12)", {480, 6360, 10455, 375},
         "           Le >  7 m          سه کلاف مياني نيازاست          ", kDarkRed, kLightGreen,
         kRuleFont, Align::kLeft),
    Rule("Label1(13)", {480, 6720, 10455, 495},
         "      حداقل آرماتور طولي هر کلاف مياني سطح مقطع آرماتور کششي وسط دهانه تيرچه ها ميباشد   "
         "                                              ",
         kRed, kLightGreen, kLargeRuleFont, Align::kLeft),
    Rule("Label1(14)", {960, 7440, 8655, 495},
         " وارد کنيد  cm2 لطفا با توجه به شروط فوق سطح مقطع آرماتور طولي کلاف را به                "
         "    ",
         forms::kWhite, kNavy, kLargeRuleFont, Align::kLeft),
};

// The box the user types into: plain, black on white.
constexpr BoxSpec Input(std::string_view name, forms::Place place) {
  return {name, place, forms::kBlack, forms::kWhite, {}, Align::kCentre, true, {}, true, {}};
}

// A box the run writes: borderless on the navy, out of the Tab order.
constexpr BoxSpec Output(std::string_view name, forms::Place place, Rgb fore) {
  return {name, place, fore, kNavy, {}, Align::kCentre, false, {}, false, {}};
}

// Text1 takes the area; the run writes the row of asterisks into Text3 and the diameter into
// Text2.
constexpr BoxSpec kBoxes[] = {
    Input("Text1", {9600, 7440, 1335, 495}),
    Output("Text3", {2040, 7920, 6495, 375}, forms::kWhite),
    Output("Text2", {2520, 8400, 6255, 495}, kYellow),
};

constexpr ButtonSpec kButtons[] = {
    {"Command1",
     {8880, 8280, 2175, 420},
     "طراحي ميلگرد کلاف",
     kYellow,
     forms::kBlack,
     {11.25},
     "اجراء  برنامه   "},
};

constexpr forms::FormSpec kForm = {
    .window = forms::DialogWindow("", 11550, 9195, kNavy),
    .panels = {},
    .sketches = {},
    .labels = kLabels,
    .boxes = kBoxes,
    .lists = {},
    .buttons = kButtons,
};

class TieWindow : public QDialog {
 public:
  TieWindow(QWidget* owner, const NumberFormat& format, desktop::Reporter reporter)
      : format_(format), reporter_(std::move(reporter)) {
    forms::BuildForm(this, kForm, owner);
    area_ = forms::Find<QLineEdit>(this, "Text1");
    connect(forms::Find<QPushButton>(this, "Command1"), &QPushButton::clicked, this,
            &TieWindow::RunTie);
    connect(area_, &QLineEdit::returnPressed, this, &TieWindow::RunTie);
    Load();
  }

 private:
  void Load() {
    TieFields fields;
    ResetTieDefaults(fields);
    WriteFields(fields);
    area_->setFocus();
  }

  // The tie bar design: the boxes go into the run as they stand and every box comes back.
  void RunTie() {
    TieFields fields = Fields();
    const TieBarResult run = TieBarRun(fields, format_);
    WriteFields(fields);
    if (run.completed()) return;
    // Only the area can be wrong: unreadable or negative. Hand it back ready to be retyped.
    desktop::Tell(reporter_, this, run.message);
    area_->setFocus();
    area_->selectAll();
  }

  TieFields Fields() const {
    TieFields fields;
    for (const BoxEntry<TieFields>& entry : TieBoxes()) {
      fields.*entry.text = forms::Find<QLineEdit>(this, entry.name)->text().toStdString();
    }
    return fields;
  }

  // A box whose text the run left as it was keeps its cursor and selection.
  void WriteFields(const TieFields& fields) {
    for (const BoxEntry<TieFields>& entry : TieBoxes()) {
      auto* box = forms::Find<QLineEdit>(this, entry.name);
      const QString text = QString::fromStdString(fields.*entry.text);
      if (box->text() == text) continue;
      box->setText(text);
      box->setCursorPosition(0);
    }
  }

  NumberFormat format_;
  desktop::Reporter reporter_;
  QLineEdit* area_ = nullptr;
};

}  // namespace

QDialog* CreateTieWindow(QWidget* owner, const NumberFormat& format, desktop::Reporter reporter) {
  return new TieWindow(owner, format, std::move(reporter));
}

QDialog* CreateTieWindow(QWidget* owner) { return CreateTieWindow(owner, WindowNumberFormat()); }

}  // namespace zelvar
