/*
 * Turns one line of text into filled polygons: Qt shapes the line in large pixels, each glyph's
 * path is collected while one box grows around their ink, and a second pass scales and flips them
 * into the drawing. Two passes are needed because the anchor depends on the whole line's width.
 */
#include "gui/documents/text_outlines.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include "gui/forms/form.h"

namespace zelvar {

std::vector<drawing::Shape> TextOutline(const drawing::Text& text) {
  std::vector<drawing::Shape> shapes;
  const QString letters = QString::fromStdString(text.text);
  // The negated test also turns away a NaN height.
  if (letters.trimmed().isEmpty() || !(text.height > 0)) return shapes;
  // Laid out large, then scaled: the outlines keep the font's curves finely.
  QFont font = forms::MakeFont({60, false});
  // Replaces the 60 points, so the result does not depend on the screen's resolution.
  font.setPixelSize(200);
  QTextLayout layout(letters, font);
  QTextOption option;
  option.setTextDirection(letters.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) {
    layout.endLayout();
    return shapes;
  }
  line.setLineWidth(1e6);
  line.setPosition({0, 0});
  layout.endLayout();

  std::vector<QPainterPath> letters_drawn;
  QRectF box;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
      QPainterPath glyph = raw.pathForGlyph(glyphs[i]).translated(positions[i]);
      if (glyph.isEmpty()) continue;
      // Blank glyphs never reach the box, so blanks at either end do not shift the anchored text.
      box = box.united(glyph.boundingRect());
      letters_drawn.push_back(std::move(glyph));
    }
  }
  if (box.isEmpty()) return shapes;
  // The layout's baseline is at its ascent; a capital letter stands capHeight above it.
  const double baseline = line.ascent();
  const double cap = QFontMetricsF(font).capHeight();
  // Millimetres per layout pixel: with the fallback of 0.7 * 200 = 140 px, a height of 2.5 gives
  // about 0.018.
  const double scale = text.height / (cap > 0 ? cap : 0.7 * font.pixelSize());
  // From the left of the letters' ink: a right-to-left line stands at the right of its room.
  const double width = box.width() * scale;
  // For a width of 12 at x = 10, left is 10, 4 or -2 for left, centre or right.
  const double left = text.anchor == drawing::Anchor::kLeft     ? text.at.x
                      : text.anchor == drawing::Anchor::kCentre ? text.at.x - width / 2
                                                                : text.at.x - width;
  for (const QPainterPath& glyph : letters_drawn) {
    drawing::Shape shape;
    // A glyph's separate contours, such as a letter's hole, stay rings of one shape.
    for (const QPolygonF& polygon : glyph.toSubpathPolygons()) {
      drawing::Ring ring;
      ring.reserve(static_cast<std::size_t>(polygon.size()));
      for (const QPointF& p : polygon) {
        ring.push_back(
            {left + (p.x() - box.left()) * scale, text.at.y + (baseline - p.y()) * scale});
      }
      // Fewer than three points enclose no area.
      if (ring.size() >= 3) shape.push_back(std::move(ring));
    }
    if (!shape.empty()) shapes.push_back(std::move(shape));
  }
  return shapes;
}

}  // namespace zelvar
