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
#include "windows/main_window.h"
#include "windows/toolkit/form.h"

namespace zelvar::bench {
namespace {

using toolkit::FormSpec;

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTextOption LineOption(toolkit::Align align, Qt::Alignment vertical) {
  const auto horizontal =
      static_cast<Qt::Alignment>(toolkit::ToQtAlignment(align)) & ~Qt::AlignVertical_Mask;
  QTextOption option(horizontal | vertical);
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  return option;
}

class TextFloor : public QWidget {
 public:
  explicit TextFloor(const FormSpec& form) : form_(form) {
    setFixedSize(toolkit::Px(form.window.client_width), toolkit::Px(form.window.client_height));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setLayoutDirection(Qt::LeftToRight);
    const auto draw = [&painter](const QRectF& box, std::string_view text, toolkit::Rgb colour,
                                 const toolkit::FontSpec& font, const QTextOption& option) {
      painter.setPen(toolkit::ToColor(colour));
      painter.setFont(toolkit::MakeFont(font));
      painter.drawText(box, Utf8(text), option);
    };
    for (const toolkit::LabelSpec& label : form_.labels) {
      QTextOption option = LineOption(label.align, Qt::AlignTop);
      if (label.wrap) option.setWrapMode(QTextOption::WordWrap);
      draw(toolkit::PixelRect(label.place), label.text, label.fore, label.font, option);
    }
    // What the Load writes into the input boxes, then any starting text of the others.
    JoistFields loaded;
    ResetDefaults(loaded, SystemNumberFormat());
    for (const toolkit::BoxSpec& box : form_.boxes) {
      std::string_view text = box.text;
      for (const BoxEntry<JoistFields>& input : JoistInputBoxes()) {
        if (input.name == box.name) text = loaded.*input.text;
      }
      if (text.empty()) continue;
      draw(toolkit::PixelRect(box.place), text, box.fore, box.font,
           LineOption(box.align, Qt::AlignVCenter));
    }
    // The rows a list shows, as high as the list's rows are.
    for (const toolkit::ListSpec& list : form_.lists) {
      const QRectF place = toolkit::PixelRect(list.place);
      const double row_height = static_cast<int>(list.font.points * 96.0 / 72.0 * 1.25 + 0.5);
      double top = place.top();
      for (std::string_view item : list.items) {
        if (top >= place.bottom()) break;
        draw(QRectF(place.left(), top, place.width(), row_height), item, list.fore, list.font,
             LineOption(toolkit::Align::kLeft, Qt::AlignVCenter));
        top += row_height;
      }
    }
    for (const toolkit::ButtonSpec& button : form_.buttons) {
      draw(toolkit::PixelRect(button.place), button.caption, button.fore, button.font,
           LineOption(toolkit::Align::kCentre, Qt::AlignVCenter));
    }
    for (const toolkit::Sketch& sketch : form_.sketches) {
      for (const toolkit::SketchLetter& letter : sketch.letters) {
        const QRectF box(letter.x / double{toolkit::kTwipsPerPixel},
                         letter.y / double{toolkit::kTwipsPerPixel}, width(), height());
        draw(box, letter.text, letter.colour, letter.font,
             LineOption(toolkit::Align::kLeft, Qt::AlignTop));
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
