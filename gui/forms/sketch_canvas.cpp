// The sketches of a window: lines, circles, rectangles and letters painted in one
// paintEvent, over the panels and under the controls.

#include <QBrush>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTextOption>
#include <QWidget>
#include <vector>

#include "gui/forms/fonts.h"
#include "gui/forms/form_parts.h"
#include "gui/forms/form_spec.h"
#include "gui/forms/utf8.h"

namespace zelvar::forms {
namespace {

Qt::PenStyle ToPenStyle(Dash dash) {
  switch (dash) {
    case Dash::kSolid:
      return Qt::SolidLine;
    case Dash::kDash:
      return Qt::DashLine;
    case Dash::kDot:
      return Qt::DotLine;
    case Dash::kDashDot:
      return Qt::DashDotLine;
  }
  return Qt::SolidLine;
}

// Fractions of a pixel are kept, unlike in PixelRect: 8 twips give 0.53 here and 1 there, so a
// sketch's edge may lie up to half a pixel from a control's edge at the same twips.
QPointF PixelPoint(int x, int y) {
  return QPointF(static_cast<double>(x) / kTwipsPerPixel, static_cast<double>(y) / kTwipsPerPixel);
}

// The drawings of a window, painted in one paintEvent over the panels and under the
// controls. It takes no input: clicks reach the controls and the window below.
class SketchCanvas : public QWidget {
 public:
  // Copies the Sketch entries but not what their spans and text views point at: those arrays and
  // texts must outlive the canvas, since every paint reads them again.
  SketchCanvas(std::span<const Sketch> sketches, QWidget* parent)
      : QWidget(parent), sketches_(sketches.begin(), sketches.end()) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName("SketchCanvas");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(Qt::LeftToRight);
    // Later sketches paint over earlier ones, and within one sketch a filled circle covers the
    // line ends that run under it. Colours are resolved at each paint, so the system roles follow
    // the current application palette.
    for (const Sketch& sketch : sketches_) {
      for (const SketchRect& r : sketch.rects) {
        painter.save();
        painter.setPen(QPen(ToColor(r.border), r.width));
        painter.setBrush(r.filled ? QBrush(ToColor(r.fill)) : QBrush(Qt::NoBrush));
        // The outline is centred on the edge: with a width of 4, 2 pixels lie outside the place
        // and 2 cover the fill.
        painter.drawRect(
            QRectF(PixelPoint(r.place.left, r.place.top),
                   PixelPoint(r.place.left + r.place.width, r.place.top + r.place.height)));
        painter.restore();
      }
      for (const SketchLine& l : sketch.lines) {
        painter.save();
        // A flat cap ends the line exactly at its end points; the pen's default square cap would
        // lengthen a line of width 4 by 2 pixels at each end.
        QPen pen(ToColor(l.colour), l.width, ToPenStyle(l.dash), Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(PixelPoint(l.x1, l.y1), PixelPoint(l.x2, l.y2));
        painter.restore();
      }
      for (const SketchCircle& c : sketch.circles) {
        painter.save();
        painter.setPen(QPen(ToColor(c.border), c.width));
        painter.setBrush(c.filled ? QBrush(ToColor(c.fill)) : QBrush(Qt::NoBrush));
        const double radius = static_cast<double>(c.radius) / kTwipsPerPixel;
        painter.drawEllipse(PixelPoint(c.cx, c.cy), radius, radius);
        painter.restore();
      }
      for (const SketchLetter& t : sketch.letters) {
        painter.save();
        painter.setPen(ToColor(t.colour));
        painter.setFont(MakeFont(t.font));
        const QString text = Utf8(t.text);
        const QFontMetricsF metrics(painter.font());
        // Measured in the font just set on the painter, so the box fits the text as drawn. The
        // extra pixel lies at the right and does not move the left-aligned text.
        const QRectF box(PixelPoint(t.x, t.y),
                         QSizeF(metrics.horizontalAdvance(text) + 1, metrics.height()));
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        // The option has its own direction: left on automatic, a text starting with Persian
        // letters would run as a right-to-left paragraph.
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(box, text, option);
        painter.restore();
      }
    }
  }

 private:
  std::vector<Sketch> sketches_;
};

}  // namespace

void parts::MakeSketchCanvas(std::span<const Sketch> sketches, QWidget* form) {
  auto* canvas = new SketchCanvas(sketches, form);
  // The size is taken once, so the form must have its final client size by now. A new child lies
  // above its earlier siblings: panels must be made before the canvas and the other controls after
  // it.
  canvas->setGeometry(form->rect());
}

}  // namespace zelvar::forms
