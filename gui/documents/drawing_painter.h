#pragma once

// A drawing of drawing/ painted with QPainter: lines, polylines, arcs, circles, texts and
// dimensions as vector strokes and text, so a PDF keeps them sharp at any zoom and its texts
// can be searched. The printed pages show a joist's section and elevation with it, each at a
// scale of the drawing office (FittingScale), in place of pictures of the main window.
//
// In a QTextDocument a drawing stands where an <img src="zelvar-drawing://..."> is written:
// DrawingObjects paints it there, at its size on the page. A picture painted by a function of
// its own (the span table's chart) stands in a document the same way.
//
//   DrawingObjects drawings;
//   drawings.Add(QUrl("zelvar-drawing://section"), views.section, 5);
//   html += drawings.ImageTag(QUrl("zelvar-drawing://section"));
//   drawings.InstallOn(*document);   // before setHtml(html)

#include <QObject>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QTextObjectInterface>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "drawing/drawing.h"

class QTextDocument;

namespace zelvar {

// Paints `drawing` with its lower left corner of extent at `target`'s lower left, `px_per_mm`
// painter units to the millimetre of the drawing, y upwards. Layers are drawn in their paper
// colours (concrete grey, bars dark red and heavier, the lattice blue, dimensions green, texts
// black). A text is never smaller than `least_text_px` (its letters' height) unless that
// would take it beyond its box (drawing::TextBox), and never runs beyond its box.
void PaintDrawing(QPainter& painter, const drawing::Drawing& drawing, const QRectF& target,
                  double px_per_mm, double least_text_px = 0);

// Paints `stamp` in red across the middle of `place`, framed and tilted a little, as large as
// fits within three quarters of its width and a third of its height.
void PaintStamp(QPainter& painter, const QRectF& place, const QString& stamp);

// Pixels of a page laid out at 96 to the inch per millimetre of paper.
inline constexpr double kPagePxPerMm = 96 / 25.4;

// The least height of a drawing's letters on a page, mm of paper: a drawing put on a page
// asks for letters no smaller, so that they stand in the boxes it was laid out with.
inline constexpr double kLeastLetters = 1.6;

// The drawings and painted pictures of one document, each under its URL.
class DrawingObjects : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  DrawingObjects();

  // Adds `drawing`, to be printed at 1:`scale` on a page laid out at 96 px to the inch. A
  // `stamp` ("قابل قبول نيست") is set across it in red, framed, as a checker stamps a sheet.
  void Add(const QUrl& url, drawing::Drawing drawing, int scale, const QString& stamp = {});

  // Adds a picture `size` px large that `paint` paints into the place it is given, as lines
  // and text on a PDF page.
  using Paint = std::function<void(QPainter& painter, const QRectF& place)>;
  void AddPainted(const QUrl& url, const QSizeF& size, Paint paint);
  bool empty() const { return entries_->empty(); }

  // The drawing added under `url`, or null.
  const drawing::Drawing* DrawingAt(const QUrl& url) const;

  // <img src="url" width="W" height="H">, the drawing's size on the page in px.
  QString ImageTag(const QUrl& url) const;

  // Paints these drawings wherever `document` shows their <img> tags, through a handler that
  // the document owns and that shares the drawings (later Adds reach it too). An image of
  // another URL takes no room and is not drawn.
  void InstallOn(QTextDocument& document) const;

  // QTextObjectInterface, for the document's layout.
  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  struct Entry {
    QUrl url;
    drawing::Drawing drawing;
    drawing::Bounds extent;
    int scale = 1;
    Paint paint;  // a painted picture's, in place of a drawing
    QSizeF size;  // px on the page
    QString stamp;
  };
  explicit DrawingObjects(std::shared_ptr<std::vector<Entry>> entries, QObject* parent);
  const Entry* Find(const QTextFormat& format) const;
  std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace zelvar
