// The floor report written one joist type at a time: the page count known before the first
// page agrees with the pages drawn, and a report of a whole floor saved from the project
// window shows its progress, keeps the window's events running, and when cancelled leaves
// the earlier file byte for byte as it was.

#include "gui/documents/floor_report.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <string>
#include <vector>

#include "file_contents.h"
#include "gui/desktop/work_progress.h"
#include "gui/project_window.h"
#include "pdf_text.h"
#include "project/dead_load.h"
#include "project/project_file.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};

// The sample floor's three types over again, `types` in all, each with its own mark: a
// floor whose report runs to some four pages a type.
Project FloorOf(std::size_t types) {
  const ProjectReadResult sample = LoadProjectFile(ZELVAR_SAMPLE_PROJECT);
  Project project = *sample.project;
  const std::vector<JoistType> three = project.joists;
  project.joists.clear();
  for (std::size_t i = 0; i < types; ++i) {
    JoistType type = three[i % three.size()];
    type.mark = "J" + std::to_string(i + 1);
    project.joists.push_back(type);
  }
  return project;
}

QString WriteProjectFile(const QTemporaryDir& dir, const Project& project) {
  const QString path = dir.filePath("floor.zelvar");
  QFile file(path);
  const ProjectWriteResult written = WriteProject(project);
  if (!written.text || !file.open(QIODevice::WriteOnly)) return {};
  file.write(QByteArray::fromStdString(*written.text));
  return path;
}

class FloorReportTest : public QObject {
  Q_OBJECT

 private slots:
  // Each sheet opens a page of its own, and the headings at the end of one part keep with the
  // first block of the next: the count of the first pass is the count the pages were drawn
  // to, on every page's foot and in the file.
  void EveryFootCountsThePagesDrawn() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("floor.pdf");
    QVERIFY(SaveFloorReportPdf(FloorOf(7), kPoint, pdf));
    const int pages = testing::PdfPages(pdf);
    QVERIFY(pages > 7);
    const std::optional<QString> text = testing::PdfText(pdf);
    if (!text.has_value()) QSKIP("pdftotext is not installed");
    // pdftotext puts the number and «از» as its direction runs fall: blanks may go, and on a
    // page of left-to-right formulas the line may read the other way round ("14 از 7 صفحه").
    const QRegularExpression foot(
        QStringLiteral("صفحه ?(\\d+) ?از ?(\\d+)|(\\d+) ?از ?(\\d+) ?صفحه"));
    QList<int> numbers;
    for (const QRegularExpressionMatch& match : foot.globalMatch(*text)) {
      const bool reversed = match.captured(1).isEmpty();
      numbers << match.captured(reversed ? 4 : 1).toInt();
      QCOMPARE(match.captured(reversed ? 3 : 2).toInt(), pages);
    }
    QCOMPARE(numbers.size(), pages);
    for (int page = 1; page <= pages; ++page) QVERIFY(numbers.contains(page));
    // One sheet per type, each type's heading once.
    QVERIFY(text->contains(QStringLiteral("J7")));
  }

  // The quantities page of the sample floor, its figures those of the schedule's own arithmetic:
  // T14 only in J1, 36 bars of 600 cm and 18 of 400 cm, 288 m x 1.207801 kg/m = 347.8 kg; the
  // floor 83.7 m2, its concrete 7.638 m3; J1's zigzag 600 / 20 x 2 x sqrt(10^2 + 17.5^2) =
  // 1209 cm.
  void TheQuantitiesPageShowsTheScheduleAndItsTotals() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("floor.pdf");
    QVERIFY(SaveFloorReportPdf(FloorOf(3), kPoint, pdf));
    const std::optional<QString> text = testing::PdfText(pdf);
    if (!text.has_value()) QSKIP("pdftotext is not installed");
    for (const char* figure : {"347.8", "83.7", "7.638", "1209", "293.3"}) {
      QVERIFY2(text->contains(QString::fromLatin1(figure)), figure);
    }
  }

  // A checker reads each type on at most three pages, its drawing on the last of them. The
  // longest sheets: failing types of long spans (5.9 to 6.5 m on T10 to T14 with T8, every
  // remedy spelt out), on a floor whose dead load is built up of layers (the table stands on
  // the cover, not on every sheet), and a type whose own seven layers are tabled on its sheet.
  void EachTypesSheetTakesAtMostThreePages() {
    Project project = FloorOf(3);
    DeadLoadLayers layers;
    for (const float load : {40.0f, 105.0f, 150.0f, 280.0f, 45.0f}) {
      layers.push_back({"لايه", false, 0, 0, load});
    }
    SetFloorLayers(project, layers);
    QCOMPARE(project.floor[kDeadLoadInput], 620.0f);
    project.joists.clear();
    const struct {
      float span;
      Whole main;
      bool own_layers;
    } kTypes[] = {{5.9f, 10, false}, {6.2f, 12, false}, {6.5f, 14, false}, {5.0f, 10, true}};
    for (const auto& kind : kTypes) {
      JoistType type;
      type.mark = "J" + std::to_string(project.joists.size() + 1);
      type.span = kind.span;
      type.bars = {false, kind.main, 8};
      type.note = "دهانه اصلي";
      if (kind.own_layers) {
        DeadLoadLayers own = layers;
        own.push_back({"پارتيشن", false, 0, 0, 100});
        own.push_back({"ملات", true, 3, 2100, 0});
        SetTypeDeadLoad(type, 783);
        type.dl_layers = own;
      }
      project.joists.push_back(type);
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("floor.pdf");
    QVERIFY(SaveFloorReportPdf(project, kPoint, pdf));
    const std::optional<QStringList> pages = testing::PdfPageTexts(pdf);
    if (!pages.has_value()) QSKIP("pdftotext is not installed");
    const QString title = testing::AsRead(QStringLiteral("برگه محاسبات تيرچه"));
    const QString drawings = testing::AsRead(SheetDrawingsHeading());
    const QRegularExpression mark(QStringLiteral("\\bJ(\\d+)\\b"));
    QList<qsizetype> starts;  // the first page of each type's sheet, in order
    for (qsizetype page = 0; page < pages->size(); ++page) {
      if (!(*pages)[page].contains(title)) continue;
      QCOMPARE(mark.match((*pages)[page]).captured(1).toInt(), starts.size() + 1);
      starts << page;
    }
    QCOMPARE(starts.size(), qsizetype{std::size(kTypes)});
    for (qsizetype i = 0; i < starts.size(); ++i) {
      const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : pages->size();
      QVERIFY2(end - starts[i] <= 3,
               qPrintable(QString("J%1: %2 pages").arg(i + 1).arg(end - starts[i])));
      QVERIFY2((*pages)[end - 1].contains(drawings), qPrintable(QString("J%1").arg(i + 1)));
    }
  }

  // Each type's sheet draws its joist as the floor has it: over the floor's bearing of 15 cm
  // (5.8, 4.2 and 3.5 m: 610, 450 and 380 cm), and J3, doubled, as two joists per rib.
  void EachSheetDrawsItsJoistOnTheFloorsBearing() {
    Project project = FloorOf(3);
    project.detailing.bearing = 15;
    project.joists[2].doubled = true;
    const std::vector<ScheduleRow> rows = FloorSchedule(project, kPoint);
    QCOMPARE(rows.size(), std::size_t{3});
    const char* lengths[] = {"L = 610 cm", "L = 450 cm", "L = 380 cm"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const DesignSnapshot snapshot = TypeSnapshot(project, rows[i]);
      QCOMPARE(snapshot.detailing.bearing, 15.0f);
      QCOMPARE(snapshot.doubled, i == 2);
      const SheetDrawings drawings = SheetDrawingsOf(snapshot, kPoint);
      bool drawn = false;
      for (const drawing::Dimension& dimension : drawings.views.elevation.dimensions) {
        drawn = drawn || dimension.text == lengths[i];
      }
      QVERIFY2(drawn, lengths[i]);
    }
  }

  // The progress a report is told runs from 0 to 1, and a stop leaves no file where none was.
  void ProgressRunsToTheEndAndAStopWritesNothing() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("floor.pdf");
    std::vector<double> told;
    QVERIFY(SaveFloorReportPdf(FloorOf(3), kPoint, pdf, QDate::currentDate(), [&](double done) {
      told.push_back(done);
      return true;
    }));
    QVERIFY(told.size() > 10);
    QCOMPARE(told.back(), 1.0);
    for (std::size_t i = 1; i < told.size(); ++i) QVERIFY(told[i] >= told[i - 1]);

    const QString stopped = dir.filePath("stopped.pdf");
    int steps = 0;
    QVERIFY(!SaveFloorReportPdf(FloorOf(3), kPoint, stopped, QDate::currentDate(),
                                [&](double done) { return ++steps < 40 || done < 0; }));
    QVERIFY(!QFile::exists(stopped));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"floor.pdf"});
  }

  // A floor of many types from the project window: the progress dialog comes up after half a
  // second, the window's events run while the pages are written, and «انصراف» ends the save
  // with the earlier file byte for byte as it was, no temporary file beside it and no
  // message about a failure.
  void CancelledReportLeavesTheEarlierFile() {
    QTemporaryDir dir;
    const QString project_path = WriteProjectFile(dir, FloorOf(150));
    QVERIFY(!project_path.isEmpty());
    std::vector<QString> messages;
    ProjectWindow window(kPoint);
    window.SetReporter([&](QWidget*, const std::string& message) {
      messages.push_back(QString::fromStdString(message));
    });
    QVERIFY(window.OpenFile(project_path));
    window.show();

    const QString pdf = dir.filePath("floor.pdf");
    const QByteArray earlier = "%PDF-1.4 an earlier report, kept as it was\n";
    {
      QFile file(pdf);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(earlier);
    }
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    ticking.start(10);
    QElapsedTimer clock;
    qint64 shown_at = -1;
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
      auto* dialog = window.findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
      if (dialog == nullptr || !dialog->isVisible()) return;
      if (shown_at < 0) shown_at = clock.elapsed();
      // Cancelled once the pages are being drawn, when the temporary file holds some.
      if (dialog->value() > 600) dialog->cancel();
    });
    canceller.start(20);
    clock.start();
    const bool saved = window.SaveReportPdfTo(pdf);
    canceller.stop();
    ticking.stop();

    QVERIFY(!saved);
    QVERIFY2(shown_at >= desktop::WorkProgress::kShowAfterMs - 20,
             qPrintable(QString::number(shown_at)));
    QVERIFY2(ticks > 20, qPrintable(QString::number(ticks)));
    QVERIFY(messages.empty());
    QCOMPARE(Contents(pdf), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"floor.pdf", "floor.zelvar"}));
    QVERIFY(window.findChild<QProgressDialog*>(QStringLiteral("WorkProgress")) == nullptr);
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::FloorReportTest)
#include "floor_report_test.moc"
