// The print dialog and the span chart come from parts the program opens on first use: the
// program's window starts without their libraries, the parts open when asked, draw the
// chart of a span table and offer the print dialog.

#include "gui/output_parts/output_parts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "calc/span_table.h"
#include "calc/version.h"
#include "gui/documents/report_pages.h"
#include "gui/forms/form.h"
#include "gui/output_parts/picture_text.h"
#include "gui/project_window.h"
#include "gui/span_chart_plot.h"
#include "pdf_text.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};

// The libraries of this process among `names`, read from its memory map.
QStringList Mapped(const QStringList& names) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(maps.readAll());
  QStringList found;
  for (const QString& name : names) {
    if (text.contains(name)) found << name;
  }
  return found;
}

const QStringList kLateLibraries = {QStringLiteral("libQt6PrintSupport"),
                                    QStringLiteral("libQCustomPlotQt6"),
                                    QStringLiteral("libxlsxwriter"), QStringLiteral("libcrypto")};

// How many pixels of `image` are within 24 of `colour` in each channel.
int PixelsNear(const QImage& image, QColor colour) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) {
      if (std::abs(qRed(line[x]) - colour.red()) <= 24 &&
          std::abs(qGreen(line[x]) - colour.green()) <= 24 &&
          std::abs(qBlue(line[x]) - colour.blue()) <= 24) {
        ++count;
      }
    }
  }
  return count;
}

class LatePartsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: nothing in this process has asked for the parts yet.
  void theProgramsWindowStartsWithoutThem() {
#if !ZELVAR_OUTPUT_PARTS_MODULE
    QSKIP("this build links the print dialog and the chart into the program");
#endif
    ProjectWindow window(kPoint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(Mapped(kLateLibraries), QStringList());
  }

  void theyOpenWhenFirstAsked() {
    QString why;
    const output_parts::Parts* parts = output_parts::LoadParts(&why);
    QVERIFY2(parts != nullptr, qPrintable(why));
    QCOMPARE(QString::fromUtf8(parts->version), QString::fromUtf8(kVersion));
    QCOMPARE(parts->layout, output_parts::kPartsLayout);
    QCOMPARE(output_parts::LoadParts(), parts);  // opened once, kept
#if ZELVAR_OUTPUT_PARTS_MODULE && ZELVAR_CHARTS
    QVERIFY(Mapped(kLateLibraries).contains(QStringLiteral("libQCustomPlotQt6")));
#endif
  }

  // A chart text recorded in a picture, as the printed chart is, plays back as the same text
  // drawn directly: its blanks and brackets where they were. The texts of the chart's axes
  // and legend, and one led by a figure.
  void aPictureDrawsTheChartsTextsAsTheyAre_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("faulty_unmarked");  // whether the bare text comes back changed
    QTest::newRow("area axis") << QString::fromUtf8("سطح مقطع (cm2)") << true;
    QTest::newRow("span axis") << QString::fromUtf8("دهانه Le (m)") << true;
    QTest::newRow("led by Latin") << QString::fromUtf8("As لازم") << false;
    QTest::newRow("Latin only") << QStringLiteral("Asmin") << false;
    QTest::newRow("Persian only") << QString::fromUtf8("دهانه رد شده") << false;
    QTest::newRow("figure first") << QString::fromUtf8("12 دهانه (m)") << true;
  }
  void aPictureDrawsTheChartsTextsAsTheyAre() {
    QFETCH(QString, text);
    QFETCH(bool, faulty_unmarked);
    const QFont font = forms::MakeFont({12});
    const QRectF place(0, 0, 300, 40);
    const auto draw = [&](QPaintDevice& device, const QString& shown) {
      QPainter painter(&device);
      painter.setFont(font);
      painter.drawText(place, Qt::TextDontClip | Qt::AlignCenter, shown);
    };
    const auto image = [] {
      QImage blank(300, 40, QImage::Format_RGB32);
      blank.fill(Qt::white);
      return blank;
    };
    const auto played = [&](const QString& recorded) {
      QPicture picture;
      draw(picture, recorded);
      QImage on = image();
      QPainter painter(&on);
      painter.drawPicture(0, 0, picture);
      return on;
    };
    QImage direct = image();
    draw(direct, text);
    QCOMPARE(played(output_parts::TextForPicture(text)), direct);
    QCOMPARE(played(text) != direct, faulty_unmarked);
  }

  // The chart of the default design from 3 to 7.5 m: the As line in its blue, and the long
  // spans that fail shaded in their pink.
  void theChartImageShowsTheTable() {
#if !ZELVAR_CHARTS
    QSKIP("built without the chart");
#endif
    JoistFields base;
    ResetDefaults(base, kPoint);
    base.List1 = IndexFromDiameter(BarList::kList1, 10);
    base.List2 = IndexFromDiameter(BarList::kList2, 8);
    const std::vector<SpanRow> rows = SpanTable(base, kPoint, 3.0, 7.5, 0.25);
    const SpanChartPlot plot = PlotSpanChart(rows, kPoint);
    QVERIFY(!plot.failing.isEmpty());
    QImage image(QSize(960, 400), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    output_parts::LoadParts()->paint_chart(painter, QRectF(0, 0, 480, 200), plot);
    painter.end();
    QVERIFY(PixelsNear(image, plot.lines.front().colour) > 200);
    QVERIFY(PixelsNear(image, QColor(0xFF, 0xD5, 0xD5)) > 1000);  // the band over white
  }

  // The print dialog is offered with the pages' paper; declined, nothing is printed.
  void aDeclinedPrintDialogPrintsNothing() {
#ifdef _WIN32
    QSKIP("Windows' print dialog is the system's own, which no Qt test can answer");
#endif
    bool painted = false;
    bool offered = false;
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        offered = dialog->windowTitle() == QStringLiteral("چاپ آزمايشي");
        dialog->reject();
      }
    });
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    QString pdf_file;
    const bool printed = output_parts::LoadParts()->print(
        nullptr, QStringLiteral("چاپ آزمايشي"), a4, [&](QPagedPaintDevice&) { painted = true; },
        &pdf_file);
    QVERIFY(offered);
    QVERIFY(!printed);
    QVERIFY(!painted);
  }

#ifndef _WIN32
  // Printing into a PDF file saves it as every PDF is saved: a new name gets the whole
  // document, and a named pipe at the name is refused with the program's message and left a
  // pipe (the printer itself would open the pipe and wait for a reader).
  void aPrintIntoAFileIsSavedAsEveryPdf_data() {
    QTest::addColumn<bool>("pipe");
    QTest::newRow("a new file") << false;
    QTest::newRow("a named pipe") << true;
  }
  void aPrintIntoAFileIsSavedAsEveryPdf() {
    QFETCH(bool, pipe);
    PrintIntoAFile(pipe, false);
  }

  // The same from the print preview's own print button.
  void aPrintFromThePreviewIntoAFileIsSavedAsEveryPdf_data() {
    aPrintIntoAFileIsSavedAsEveryPdf_data();
  }
  void aPrintFromThePreviewIntoAFileIsSavedAsEveryPdf() {
    QFETCH(bool, pipe);
    PrintIntoAFile(pipe, true);
  }
#endif

  // «پيش نمايش چاپ» of the file menu previews the floor report on the pages it prints and
  // saves: as many of them as its PDF has.
  void thePreviewShowsThePagesThatPrint() {
    ProjectWindow window(kPoint);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    QVERIFY(window.SaveReportPdfTo(pdf));
    const int pages = testing::PdfPages(pdf);
    QVERIFY(pages >= 1);
    QString title, count;
    bool previewed = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      previewed = dialog->objectName() == QStringLiteral("PrintPreview");
      title = dialog->windowTitle();
      // The preview's tool bar shows the page count as "/ n" beside the page box.
      for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("/ "))) count = label->text();
      }
      dialog->reject();
    });
    auto* preview = window.findChild<QAction*>(QStringLiteral("ActionPreview"));
    QVERIFY(preview != nullptr);
    QCOMPARE(preview->text(), QStringLiteral("پيش نمايش چاپ"));
    preview->trigger();
    QVERIFY(previewed);
    QCOMPARE(title, QStringLiteral("پيش نمايش چاپ"));
    QCOMPARE(count, QStringLiteral("/ %1").arg(pages));
    // Ctrl+P still prints at once.
    auto* print = window.findChild<QAction*>(QStringLiteral("ActionPrint"));
    QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
  }

 private:
#ifndef _WIN32
  // Prints `pages` of two into a PDF file at a new name or a named pipe, from the print dialog
  // or from the preview's print button, and checks what is there afterwards.
  void PrintIntoAFile(bool pipe, bool from_preview) {
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    if (pipe) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString told;
    bool chose_file = false;
    QTimer user;
    connect(&user, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (from_preview && modal != nullptr && modal->objectName() == "PrintPreview") {
        for (QAction* action : modal->findChildren<QAction*>()) {
          if (action->text() == QStringLiteral("Print")) {
            QMetaObject::invokeMethod(action, "trigger", Qt::QueuedConnection);
            from_preview = false;  // the print dialog comes next
          }
        }
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        told = box->text();
        box->done(0);
        return;
      }
      auto* printers = modal == nullptr ? nullptr : modal->findChild<QComboBox*>("printers");
      auto* name = modal == nullptr ? nullptr : modal->findChild<QLineEdit*>("filename");
      if (printers == nullptr || name == nullptr || chose_file) return;
      chose_file = true;
      printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)"
      name->setText(path);
      QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
    });
    user.start(20);
    ReportPages pages;
    pages.Add(QStringLiteral("<p>برگه آزمايشي</p>"));
    pages.BreakPage();
    pages.Add(QStringLiteral("<p>برگه دوم</p>"));
    if (from_preview) {
      PreviewWithDialog(nullptr, QStringLiteral("چاپ آزمايشي"), pages, QStringLiteral("سرصفحه"));
    } else {
      PrintWithDialog(nullptr, QStringLiteral("چاپ آزمايشي"), pages, QStringLiteral("سرصفحه"));
    }
    QVERIFY(chose_file);
    QStringList entries =
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(entries, QStringList{"report.pdf"});
    if (pipe) {
      QVERIFY2(told.contains(QStringLiteral("پرونده معمولي نيست")), qPrintable(told));
      QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    } else {
      QVERIFY2(told.isEmpty(), qPrintable(told));
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY(file.readAll().startsWith("%PDF"));
      file.close();
      QCOMPARE(testing::PdfPages(path), 2);  // the page break kept
    }
  }
#endif
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::LatePartsTest)
#include "output_parts_test.moc"
