// The fair floor for the main window's start-up: one widget whose paintEvent draws every
// fixed text of the main window (labels, button captions, the visible items of the two bar
// lists, the letters of the sketches, and the eight texts its Load writes into the input
// boxes) with QPainter::drawText, in the fonts, sizes, colours and places of the window's own
// tables, and nothing else: no controls, panels, lines, menu bar or status line. A program
// that shows the main window must at least shape and draw these texts in these fonts. Shown
// and closed at its first paint; bench/startup times it against startup_main.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextOption>
#include <QWidget>
#include <string_view>

#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "first_paint.h"
#include "gui/forms/form.h"
#include "gui/forms/utf8.h"
#include "gui/main_window_form.h"

namespace zelvar::bench {
namespace {

using forms::FormSpec;

using forms::Utf8;

QTextOption LineOption(forms::Align align, Qt::Alignment vertical) {
  const auto horizontal =
      static_cast<Qt::Alignment>(forms::ToQtAlignment(align)) & ~Qt::AlignVertical_Mask;
  QTextOption option(horizontal | vertical);
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  return option;
}

class TextFloor : public QWidget {
 public:
  explicit TextFloor(const FormSpec& form) : form_(form) {
    setFixedSize(forms::Px(form.window.client_width), forms::Px(form.window.client_height));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setLayoutDirection(Qt::LeftToRight);
    const auto draw = [&painter](const QRectF& box, std::string_view text, forms::Rgb colour,
                                 const forms::FontSpec& font, const QTextOption& option) {
      painter.setPen(forms::ToColor(colour));
      painter.setFont(forms::MakeFont(font));
      painter.drawText(box, Utf8(text), option);
    };
    for (const forms::LabelSpec& label : form_.labels) {
      QTextOption option = LineOption(label.align, Qt::AlignTop);
      if (label.wrap) option.setWrapMode(QTextOption::WordWrap);
      draw(forms::PixelRect(label.place), label.text, label.fore, label.font, option);
    }
    // What the Load writes into the input boxes, then any starting text of the others.
    JoistFields loaded;
    ResetDefaults(loaded, SystemNumberFormat());
    for (const forms::BoxSpec& box : form_.boxes) {
      std::string_view text = box.text;
      for (const BoxEntry<JoistFields>& input : JoistInputBoxes()) {
        if (input.name == box.name) text = loaded.*input.text;
      }
      if (text.empty()) continue;
      draw(forms::PixelRect(box.place), text, box.fore, box.font,
           LineOption(box.align, Qt::AlignVCenter));
    }
    // The rows a list shows, as high as the list's rows are.
    for (const forms::ListSpec& list : form_.lists) {
      const QRectF place = forms::PixelRect(list.place);
      const double row_height = static_cast<int>(list.font.points * 96.0 / 72.0 * 1.25 + 0.5);
      double top = place.top();
      for (std::string_view item : list.items) {
        if (top >= place.bottom()) break;
        draw(QRectF(place.left(), top, place.width(), row_height), item, list.fore, list.font,
             LineOption(forms::Align::kLeft, Qt::AlignVCenter));
        top += row_height;
      }
    }
    for (const forms::ButtonSpec& button : form_.buttons) {
      draw(forms::PixelRect(button.place), button.caption, button.fore, button.font,
           LineOption(forms::Align::kCentre, Qt::AlignVCenter));
    }
    for (const forms::Sketch& sketch : form_.sketches) {
      for (const forms::SketchLetter& letter : sketch.letters) {
        const QRectF box(letter.x / double{forms::kTwipsPerPixel},
                         letter.y / double{forms::kTwipsPerPixel}, width(), height());
        draw(box, letter.text, letter.colour, letter.font,
             LineOption(forms::Align::kLeft, Qt::AlignTop));
      }
    }
  }

 private:
  const FormSpec& form_;
};

}  // namespace
}  // namespace zelvar::bench

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  zelvar::bench::TextFloor window(zelvar::MainWindowForm());
  zelvar::bench::QuitAtFirstPaint quit(window);
  window.show();
  return application.exec();
}
