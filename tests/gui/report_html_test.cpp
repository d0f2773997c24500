// The HTML of the printed pages: a coloured table row keeps its borders whole.

#include "gui/documents/report_html.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QtTest>
#include <memory>

namespace zelvar {

class ReportHtmlTest : public QObject {
  Q_OBJECT

 private slots:
  // A Latin term with brackets or signs inside a Persian sentence is held left to right whole,
  // its closing bracket with it; a plain word is left as it is.
  void latinTermsInASentenceAreHeldWhole() {
    const QChar lre(0x202A), lrm(0x200E), pdf(0x202C);
    QCOMPARE(html::Sentence("تعداد n = floor(Nf + 1) است."),
             "تعداد " + QString(lre) + "n = floor(Nf + 1)" + lrm + pdf + " است.");
    QCOMPARE(html::Sentence("لازم As(Mu) است"),
             "لازم " + QString(lre) + "As(Mu)" + lrm + pdf + " است");
    QCOMPARE(html::Sentence("لازم Nf بين <1>"), QString("لازم Nf بين &lt;1&gt;"));
    // A bracket the sentence opened stays the sentence's.
    QCOMPARE(html::Sentence("(اکنون h = 21 cm)"),
             "(اکنون " + QString(lre) + "h = 21 cm" + lrm + pdf + ")");
  }

  // A failing row, coloured, of one line of figures as the best-bars table prints at 5.5 m:
  // the line under it is drawn across the whole width of the table, not in pieces between
  // its figures.
  void aColouredRowKeepsItsLowerBorder() {
    for (const QString& background : {QString(), QString(html::kFailRowColour)}) {
      std::unique_ptr<QTextDocument> document = html::NewDocument();
      document->setTextWidth(600);
      document->setHtml(html::Document(
          html::TableStart() +
          html::RtlRow({"5.5", "4.063", "2T10 + 1T18", "—", "رد"}, "td", background) + "</table>"));
      QImage page(document->size().toSize(), QImage::Format_RGB32);
      page.fill(Qt::white);
      {
        QPainter painter(&page);
        document->documentLayout()->draw(&painter, {});
      }
      // The lowest line of the table's grey: the lower border.
      const auto grey = [&](int x, int y) {
        const QRgb pixel = page.pixel(x, y);
        return qRed(pixel) < 0xD0 && qAbs(qRed(pixel) - qBlue(pixel)) < 0x10;
      };
      int border = -1;
      int left = page.width();
      int right = -1;
      for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
          if (!grey(x, y)) continue;
          border = y;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      QVERIFY(border > 0 && right > left);
      int drawn = 0;
      for (int x = left; x <= right; ++x) drawn += grey(x, border) || grey(x, border - 1) ? 1 : 0;
      QVERIFY2(drawn == right - left + 1,
               qPrintable(QString("%1 of %2 px, row %3")
                              .arg(drawn)
                              .arg(right - left + 1)
                              .arg(background.isEmpty() ? "plain" : "coloured")));
    }
  }
};

}  // namespace zelvar

QTEST_MAIN(zelvar::ReportHtmlTest)
#include "report_html_test.moc"
