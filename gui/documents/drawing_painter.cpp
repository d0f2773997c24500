/*
 * Turns drawings measured in millimetres, y upwards, into QPainter strokes and text, and puts them
 * where a QTextDocument has images. Add stores a drawing with its size on the page, ImageTag
 * writes that size into the HTML, and InstallOn gives the document a handler that shares the same
 * entries. The layout then asks intrinsicSize for the room to keep and drawObject to paint, both
 * finding the entry by the image's URL. A drawing goes through PaintDrawing and then takes its
 * stamp, if it has one; a painted picture calls its own function instead.
 */
#include "gui/documents/drawing_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>
#include <cmath>

#include "calc/printed_text.h"
#include "gui/documents/report_html.h"
#include "gui/forms/form.h"

namespace zelvar {
namespace {

using drawing::Layer;

QColor PaperColour(Layer layer) {
  switch (layer) {
    case Layer::kConcrete:
      return QColor(0x70, 0x70, 0x70);
    case Layer::kBars:
      return QColor(0xA0, 0x00, 0x00);
    case Layer::kLattice:
      return QColor(0x20, 0x40, 0xB0);
    case Layer::kDimensions:
      return QColor(0x00, 0x70, 0x00);
    case Layer::kTexts:
    case Layer::kTitle:
      break;
  }
  return Qt::black;
}

// Bars read heavier than the concrete around them, as on a reinforcement drawing.
double PenWidth(Layer layer) { return layer == Layer::kBars ? 1.2 : 0.6; }

// Maps drawing millimetres to painter units and turns y over, since the painter's y grows
// downwards. With the extent's low corner at (10, 0), 2 units to the millimetre and a target whose
// left is 100 and bottom 300, the point (15, 20) lands at (110, 260).
class Place {
 public:
  Place(const drawing::Bounds& extent, const QRectF& target, double px_per_mm)
      : extent_(extent), target_(target), k_(px_per_mm) {}
  QPointF operator()(drawing::Point p) const {
    return {target_.left() + (p.x - extent_.low.x) * k_,
            target_.bottom() - (p.y - extent_.low.y) * k_};
  }
  double Length(double mm) const { return mm * k_; }

 private:
  drawing::Bounds extent_;
  QRectF target_;
  double k_;
};

// The width is in painter units and not cosmetic, so it scales with the painter's transform.
// Clearing the brush keeps closed polygons and circles as outlines, because Qt fills them with the
// current brush.
void UsePen(QPainter& painter, Layer layer) {
  QPen pen(PaperColour(layer));
  pen.setWidthF(PenWidth(layer));
  pen.setCosmetic(false);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
}

void PaintText(QPainter& painter, const Place& place, const drawing::Text& text, double least_px) {
  // A font's capitals stand about 0.7 of its pixel size high. The letters keep within the
  // box the drawing gives the text, which labels and leaders were placed clear of: a text
  // that would run wider (or that `least_px` would widen) is set smaller.
  const double letters = std::max(place.Length(text.height), least_px);
  const double room = place.Length(drawing::TextBox(text).Width());
  QFont font = forms::MakeFont({9, false});
  const QString words = QString::fromStdString(PrintedOrthography(text.text));
  double pixels = letters / 0.7;
  // Qt takes whole pixel sizes above zero, so the size is rounded and held at 1 or more. Letters 7
  // px high ask for a font of 7 / 0.7 = 10 px.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  double width = QFontMetricsF(font).horizontalAdvance(words);
  if (width > room && width > 0) {
    // Width grows about in proportion to the font size: words 50 px wide in a room of 40 take a 10
    // px font down to 8. The width is measured again because the anchoring below shifts the text
    // by it.
    pixels = std::floor(pixels * room / width);
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    width = QFontMetricsF(font).horizontalAdvance(words);
  }
  painter.setFont(font);
  painter.setPen(PaperColour(text.layer));
  QPointF at = place(text.at);
  if (text.anchor == drawing::Anchor::kCentre) at.rx() -= width / 2;
  if (text.anchor == drawing::Anchor::kRight) at.rx() -= width;
  painter.drawText(at, words);
}

}  // namespace

void PaintDrawing(QPainter& painter, const drawing::Drawing& d, const QRectF& target,
                  double px_per_mm, double least_text_px) {
  // The negated test refuses a NaN scale along with zero and negative ones. Returning before
  // save() leaves the painter's state stack balanced.
  if (d.empty() || !(px_per_mm > 0)) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setLayoutDirection(Qt::LeftToRight);
  const Place place(d.Extent(), target, px_per_mm);
  const auto line = [&](const drawing::Line& l) {
    UsePen(painter, l.layer);
    painter.drawLine(place(l.from), place(l.to));
  };
  // Later items cover earlier ones: the strokes, dimension lines included, come before the texts,
  // and the filled letter outlines come last.
  for (const drawing::Line& l : d.lines) line(l);
  for (const drawing::Polyline& p : d.polylines) {
    UsePen(painter, p.layer);
    QPolygonF points;
    for (const drawing::Point& at : p.points) points << place(at);
    if (p.closed) {
      painter.drawPolygon(points);
    } else {
      painter.drawPolyline(points);
    }
  }
  for (const drawing::Arc& a : d.arcs) {
    UsePen(painter, a.layer);
    const double r = place.Length(a.radius);
    const QPointF c = place(a.centre);
    // An arc that passes 0 degrees ends at a smaller angle than it starts: 350 to 10 gives -340,
    // and adding 360 makes the sweep 20, handed to Qt as 320 sixteenths of a degree.
    double sweep = a.to_degrees - a.from_degrees;
    if (sweep < 0) sweep += 360;
    // y runs down on the page, so counter-clockwise stays counter-clockwise for Qt's angles.
    painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r),
                    static_cast<int>(std::lround(a.from_degrees * 16)),
                    static_cast<int>(std::lround(sweep * 16)));
  }
  for (const drawing::Circle& c : d.circles) {
    UsePen(painter, c.layer);
    const double r = place.Length(c.radius);
    painter.drawEllipse(place(c.centre), r, r);
  }
  for (const drawing::Dimension& dimension : d.dimensions) {
    for (const drawing::Line& l : drawing::DimensionLines(dimension)) line(l);
  }
  for (const drawing::Text& t : d.texts) PaintText(painter, place, t, least_text_px);
  for (const drawing::Dimension& dimension : d.dimensions) {
    PaintText(painter, place, drawing::DimensionText(dimension), least_text_px);
  }
  // A text's letters as outlines: each letter filled on its own, its holes by the even-odd
  // rule, as the DXF's hatches fill them.
  for (const drawing::Fill& fill : d.fills) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(PaperColour(fill.layer));
    for (const drawing::Shape& shape : fill.shapes) {
      // Each shape needs a path of its own: under the even-odd rule, shapes that overlap in a
      // shared path would cut holes in each other.
      QPainterPath letter;
      letter.setFillRule(Qt::OddEvenFill);
      for (const drawing::Ring& ring : shape) {
        QPolygonF points;
        for (const drawing::Point& at : ring) points << place(at);
        letter.addPolygon(points);
        letter.closeSubpath();
      }
      painter.drawPath(letter);
    }
  }
  painter.restore();
}

void PaintStamp(QPainter& painter, const QRectF& place, const QString& stamp) {
  if (stamp.isEmpty() || place.isEmpty()) return;
  constexpr double kTilt = -8;  // degrees
  const QString words = PrintedOrthography(stamp.toStdString()).c_str();
  QFont font = forms::MakeFont({20, true});
  font.setPixelSize(100);
  const QFontMetricsF at_100(font);
  // Text grows about linearly with its font, so one measurement at 100 px gives the scale. Words
  // 600 wide and 150 high in a place of 400 by 300 give min(300 / 600, 100 / 150) = 0.5, thus a 50
  // px font. In a very small place the least size of 8 px goes before the fit.
  const double scale = std::min(place.width() * 0.75 / at_100.horizontalAdvance(words),
                                place.height() / 3 / at_100.height());
  font.setPixelSize(std::max(8, static_cast<int>(100 * scale)));
  const QFontMetricsF metrics(font);
  const QSizeF text(metrics.horizontalAdvance(words), metrics.height());
  const double pad = metrics.height() / 5;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // With the origin moved to the centre first, the tilt turns about the middle of the place and
  // the box can be laid out around (0, 0). The negative angle lifts the right-hand end.
  painter.translate(place.center());
  painter.rotate(kTilt);
  painter.setOpacity(0.8);
  QPen pen(QColor(html::kFailColour));
  pen.setWidthF(std::max(1.5, metrics.height() / 14));
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const QRectF box(-text.width() / 2 - pad, -text.height() / 2 - pad / 2, text.width() + 2 * pad,
                   text.height() + pad);
  painter.drawRect(box);
  painter.setFont(font);
  painter.setLayoutDirection(Qt::RightToLeft);
  painter.drawText(box, Qt::AlignCenter, words);
  painter.restore();
}

DrawingObjects::DrawingObjects() : entries_(std::make_shared<std::vector<Entry>>()) {}

// Takes an existing list instead of making a new one, so entries added through either object are
// seen by both.
DrawingObjects::DrawingObjects(std::shared_ptr<std::vector<Entry>> entries, QObject* parent)
    : QObject(parent), entries_(std::move(entries)) {}

void DrawingObjects::Add(const QUrl& url, drawing::Drawing drawing, int scale,
                         const QString& stamp) {
  // Extent and size are taken before the drawing is moved into its entry. A scale below 1 counts
  // as 1, both here and in the stored value that drawObject divides by. A drawing 250 mm wide at
  // 1:5 comes to about 188.98 px, rounded up to 189.
  const drawing::Bounds extent = drawing.Extent();
  const double k = kPagePxPerMm / std::max(1, scale);
  const QSizeF size(std::ceil(extent.Width() * k), std::ceil(extent.Height() * k));
  entries_->push_back({url, std::move(drawing), extent, std::max(1, scale), {}, size, stamp});
}

// The entry's drawing stays default-constructed; a non-empty `paint` is what drawObject goes by.
// Whatever `paint` captures must live as long as a document may still be painted with it.
void DrawingObjects::AddPainted(const QUrl& url, const QSizeF& size, Paint paint) {
  entries_->push_back({url, {}, {}, 1, std::move(paint), size});
}

// The pointer looks into the shared vector, so a later Add or AddPainted may leave it dangling.
const drawing::Drawing* DrawingObjects::DrawingAt(const QUrl& url) const {
  for (const Entry& entry : *entries_) {
    if (entry.url == url) return &entry.drawing;
  }
  return nullptr;
}

// An unknown URL gives an empty string, so the HTML gets no image for it.
QString DrawingObjects::ImageTag(const QUrl& url) const {
  for (const Entry& entry : *entries_) {
    if (entry.url != url) continue;
    return QString("<img src=\"%1\" width=\"%2\" height=\"%3\">")
        .arg(url.toString())
        .arg(entry.size.width())
        .arg(entry.size.height());
  }
  return {};
}

// The new handler has the document as its parent and is deleted with it. It holds the entries
// itself, so this object may be destroyed first.
void DrawingObjects::InstallOn(QTextDocument& document) const {
  document.documentLayout()->registerHandler(QTextFormat::ImageObject,
                                             new DrawingObjects(entries_, &document));
}

// The src of the tag comes back as the image format's name and must parse to a URL equal to the
// one added. Where a URL was added twice, the first entry wins.
const DrawingObjects::Entry* DrawingObjects::Find(const QTextFormat& format) const {
  const QUrl url(format.toImageFormat().name());
  for (const Entry& entry : *entries_) {
    if (entry.url == url) return &entry;
  }
  return nullptr;
}

// The room comes from the entry, not from the width and height in the tag, so changing only the
// tag does not resize the picture.
QSizeF DrawingObjects::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  const Entry* entry = Find(format);
  return entry != nullptr ? entry->size : QSizeF();
}

void DrawingObjects::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                const QTextFormat& format) {
  const Entry* entry = Find(format);
  if (entry == nullptr) return;
  if (entry->paint) {
    entry->paint(*painter, rect);
    return;
  }
  // This is the same factor as in Add, so the drawing fills the size computed there. The least
  // letter height is in paper millimetres and is not divided by the scale: it is about 6 px at 1:5
  // and at 1:20 alike.
  PaintDrawing(*painter, entry->drawing, rect, kPagePxPerMm / entry->scale,
               kLeastLetters * kPagePxPerMm);
  if (!entry->stamp.isEmpty()) PaintStamp(*painter, rect, entry->stamp);
}

}  // namespace zelvar
