// The drawings on paper: each thing where the drawing puts it, and in a document's PDF as
// vector strokes and searchable text, never as a picture.

#include "gui/documents/drawing_painter.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <cmath>

#include "pdf_text.h"

namespace zelvar {
namespace {

using drawing::Layer;

class DrawingPainterTest : public QObject {
  Q_OBJECT

 private slots:
  // A 50 x 25 mm rib with a bar of radius 2 at (10, 5), painted at 2 px to the mm: the drawing's
  // y runs up, the page's down, so the bar stands 10 px above the rib's bottom edge.
  void everyThingStandsWhereTheDrawingPutsIt() {
    drawing::Drawing d;
    d.AddRectangle(Layer::kConcrete, {0, 0}, {50, 25});
    d.circles.push_back({Layer::kBars, {10, 5}, 2});
    QImage image(120, 70, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      PaintDrawing(painter, d, QRectF(10, 10, 100, 50), 2);
    }
    const auto red = [&](int x, int y) {
      const QColor c = image.pixelColor(x, y);
      return c.red() > 120 && c.green() < 90 && c.blue() < 90;
    };
    const auto grey = [&](int x, int y) {
      const QColor c = image.pixelColor(x, y);
      return c.red() < 245 && std::abs(c.red() - c.green()) < 20;
    };
    // The bar's centre at (10 + 20, 60 - 10) px, its edge 4 px to the right, its middle clear.
    QVERIFY(red(34, 50) || red(33, 50));
    QVERIFY(!red(30, 50));
    // The rib's bottom edge along y = 60 px, its right edge along x = 110 px.
    QVERIFY(grey(60, 60) || grey(60, 59));
    QVERIFY(grey(110, 35) || grey(109, 35));
    QVERIFY(!grey(60, 40));
  }

  // A filled letter: a 20 x 20 mm square with a 10 x 10 mm hole, at 2 px to the mm, is
  // painted solid round its hole, as the DXF's hatch fills it.
  void aFillIsPaintedSolidRoundItsHoles() {
    drawing::Drawing d;
    d.fills.push_back(
        {Layer::kTexts,
         {{{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}}},
         "o"});
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      PaintDrawing(painter, d, QRectF(10, 10, 40, 40), 2);
    }
    const auto dark = [&](int x, int y) { return image.pixelColor(x, y).lightness() < 100; };
    QVERIFY(dark(15, 30));   // the square's left band, 2.5 mm in
    QVERIFY(!dark(30, 30));  // the hole's middle
    QVERIFY(!dark(5, 30));   // outside
  }

  // In a document, the drawing takes its size at its scale (a 900 mm wide view at 1:10 is
  // 90 mm of paper) and prints as lines and text.
  void aDocumentPrintsTheDrawingAsVectors() {
    drawing::Drawing d;
    d.AddRectangle(Layer::kConcrete, {0, 0}, {900, 300});
    d.texts.push_back({Layer::kTexts, {450, 100}, 40, "SECTION", drawing::Anchor::kCentre});
    DrawingObjects objects;
    const QUrl url("zelvar-drawing://section");
    objects.Add(url, d, 10);
    QTextDocument document;
    objects.InstallOn(document);
    document.setHtml("<p>" + objects.ImageTag(url) + "</p>");
    const QSizeF size = objects.intrinsicSize(&document, 0, [&] {
      QTextImageFormat format;
      format.setName(url.toString());
      return format;
    }());
    QCOMPARE(size.width(), std::ceil(90 * kPagePxPerMm));
    QCOMPARE(size.height(), std::ceil(30 * kPagePxPerMm));

    QTemporaryDir folder;
    const QString path = folder.filePath("drawing.pdf");
    {
      QPdfWriter pdf(path);
      pdf.setResolution(96);
      QPainter painter(&pdf);
      document.drawContents(&painter);
    }
    const std::optional<QString> text = testing::PdfText(path);
    if (!text.has_value()) QSKIP("pdftotext is not installed");
    QVERIFY2(text->contains("SECTION"), qPrintable(*text));
    QCOMPARE(testing::PdfImagePages(path)->size(), 0);
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::DrawingPainterTest)
#include "drawing_painter_test.moc"
