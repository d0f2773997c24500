// The span table window: its rows against single design runs, its span boxes, its CSV read
// back by a small reader, its PDF, and its opening from the main window.

#include "gui/span_table_window.h"

#include <QApplication>
// The chart is left out of a build without QCustomPlot.
#if ZELVAR_CHARTS
#include <qcustomplot.h>
#endif
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "calc/figure_text.h"
#include "calc/joist_design.h"
#include "calc/messages.h"
#include "calc/shown_bars.h"
#include "gui/forms/form.h"
#include "gui/forms/utf8.h"
#include "gui/main_window.h"
#include "gui/span_chart_plot.h"
#include "tests/gui/pdf_text.h"

namespace zelvar {
namespace {

enum Column { kSpan, kArea, kArrangement, kFailures, kShear, kBarC, kBarE };

NumberFormat Format(const QString& separator) {
  NumberFormat format;
  format.decimal_separator = separator.toStdString();
  return format;
}

JoistFields Defaults(const NumberFormat& format) {
  JoistFields fields;
  ResetDefaults(fields, format);
  fields.List1 = IndexFromDiameter(BarList::kList1, 10);
  fields.List2 = IndexFromDiameter(BarList::kList2, 8);
  return fields;
}

using forms::Utf8;

QString Cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item != nullptr ? item->text() : QString();
}

QTableWidget* TableOf(const QDialog* window) {
  return forms::Find<QTableWidget>(window, "TableSpans");
}

void Compute(QDialog* window, const QString& from, const QString& to, const QString& step) {
  forms::Find<QLineEdit>(window, "TextFrom")->setText(from);
  forms::Find<QLineEdit>(window, "TextTo")->setText(to);
  forms::Find<QLineEdit>(window, "TextStep")->setText(step);
  forms::Find<QPushButton>(window, "CommandCompute")->click();
}

// A small RFC 4180 reader: fields separated by commas, lines by CRLF or LF, a quoted field
// may hold commas, line breaks and doubled quotes.
std::vector<QStringList> ReadCsv(const QString& text) {
  std::vector<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row << field;
      field.clear();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      row << field;
      field.clear();
      rows.push_back(row);
      row.clear();
    } else {
      field += c;
    }
  }
  if (!field.isEmpty() || !row.isEmpty()) {
    row << field;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

class SpanTableWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRowIsTheDesignOfItsSpan_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("slash") << "/";
  }
  void everyRowIsTheDesignOfItsSpan() {
    QFETCH(QString, separator);
    const NumberFormat format = Format(separator);
    const JoistFields base = Defaults(format);
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, base, format));
    QCOMPARE(forms::Find<QLineEdit>(window.get(), "TextTo")->text(), "7" + separator + "5");
    QCOMPARE(forms::Find<QLineEdit>(window.get(), "TextStep")->text(), "0" + separator + "25");
    const QTableWidget* table = TableOf(window.get());
    QVERIFY(table != nullptr);

    // 3 m to 7.5 m by a quarter metre: 19 spans.
    const QStringList spans = {"3",    "3.25", "3.5",  "3.75", "4",    "4.25", "4.5",
                               "4.75", "5",    "5.25", "5.5",  "5.75", "6",    "6.25",
                               "6.5",  "6.75", "7",    "7.25", "7.5"};
    QCOMPARE(table->rowCount(), int(spans.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
      const QString span = QString(spans[row]).replace(".", separator);
      QCOMPARE(Cell(table, row, kSpan), span);
      JoistFields single = base;
      single.Text5 = span.toStdString();
      DesignRecord record;
      QVERIFY(DesignRun(single, format, &record).completed());
      // To four significant digits, as calc writes a figure for people.
      QCOMPARE(Cell(table, row, kArea), Utf8(FormatFigure(record.As, format)));
      const QString arrangement =
          single.Text26 == "0" ? Utf8(single.Text25).remove('+').simplified()
                               : Utf8(single.Text25 + single.Text26 + single.Text27).simplified();
      QCOMPARE(Cell(table, row, kArrangement), arrangement);
      QCOMPARE(Cell(table, row, kShear), QString(single.Text29.empty() ? "قبول" : "رد"));
      QCOMPARE(Cell(table, row, kBarC), Utf8(single.Text14).remove(' '));
      QCOMPARE(Cell(table, row, kBarE), Utf8(single.Text21));
      // Only the bar choice message can be in Text8; its check is named when it shows.
      QCOMPARE(Cell(table, row, kFailures).contains("انتخاب ميلگرد"), !single.Text8.empty());
    }
    // 3 m passes everything: T10 main bars alone cover As, and the shear holds.
    QCOMPARE(Cell(table, 0, kFailures), QString("—"));
    // Failing rows stand out; passing rows keep the table's own colour.
    const QColor passing = table->item(0, kSpan)->background().color();
    const QColor failing = table->item(spans.indexOf("7.5"), kSpan)->background().color();
    QVERIFY(passing != failing);
    QVERIFY(failing.red() > failing.green());
  }

  void theWorkedCasesReadAsWorked() {
    // 5.8 m: As 4.54160233277327, only the bar choice (N about 6.91) and the shear fail.
    // 7.5 m: the least depth (hmin about 31.79) and the upper limit (As about 7.87) fail too.
    const NumberFormat format = Format(".");
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    Compute(window.get(), "5.8", "7.5", "1.7");
    const QTableWidget* table = TableOf(window.get());
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(Cell(table, 0, kArea), QString("4.542"));
    QCOMPARE(Cell(table, 0, kArrangement), QString("2T10 + 6T8"));
    // A row failing shear names it among its failing checks too.
    QCOMPARE(Cell(table, 0, kFailures), QString("انتخاب ميلگرد ، برش"));
    QCOMPARE(Cell(table, 0, kShear), QString("رد"));
    QCOMPARE(Cell(table, 0, kBarC), QString("T12"));
    QCOMPARE(Cell(table, 0, kBarE), QString("T10"));
    QVERIFY(Cell(table, 1, kFailures).contains("حداقل ارتفاع سقف"));
    QVERIFY(Cell(table, 1, kFailures).contains("حداکثر آرماتور کششي"));
    // The messages behind the named checks are in the cell's hint.
    QVERIFY(
        table->item(1, kFailures)->toolTip().contains(Utf8(std::string(messages::M5)).trimmed()));
  }

  // The line of the inputs the table holds fixed is never cut: figures typed to many digits
  // make it wider than the window, and it then takes a smaller font or a second line, so
  // the last input (d2) still reads.
  void theInputsLineIsNeverCut() {
    const NumberFormat format = Format(".");
    JoistFields fields = Defaults(format);
    fields.Text1 = "620.123456";
    fields.Text2 = "200.123456";
    fields.Text3 = "200.123456";
    fields.Text4 = "3000.12345";
    fields.Text10 = "20.1234567";
    fields.Text11 = "50.1234567";
    fields.Text12 = "5.12345678";
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, fields, format));
    auto* line = window->findChild<QLabel*>("LabelBase");
    QVERIFY(line->text().contains("d2"));
    const QFontMetrics metrics(line->font());
    const QRect needed = metrics.boundingRect(
        line->contentsRect(), Qt::AlignRight | (line->wordWrap() ? Qt::TextWordWrap : 0),
        line->text());
    // No input runs out at the left: the lines are as wide as the label at most.
    QVERIFY2(needed.width() <= line->contentsRect().width(),
             qPrintable(QString("%1x%2 in %3x%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(line->contentsRect().width())
                            .arg(line->contentsRect().height())));
  }

  void theSpanBoxesMakeANewTable() {
    const NumberFormat format = Format("/");
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    Compute(window.get(), "3/5", "4", "0/25");
    const QTableWidget* table = TableOf(window.get());
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(Cell(table, 0, kSpan), QString("3/5"));
    QCOMPARE(Cell(table, 1, kSpan), QString("3/75"));
    QCOMPARE(Cell(table, 2, kSpan), QString("4"));
  }

  void aStepOfATenthReadsAsTyped() {
    // 0.1 is no Single; the spans still read 3, 3.1, ... 3.7 ... 7.5, the last included.
    const NumberFormat format = Format(".");
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    Compute(window.get(), "3", "7.5", "0.1");
    const QTableWidget* table = TableOf(window.get());
    QCOMPARE(table->rowCount(), 46);
    QCOMPARE(Cell(table, 7, kSpan), QString("3.7"));
    QCOMPARE(Cell(table, 45, kSpan), QString("7.5"));
  }

  void slipsInTheSpanBoxesAreTold_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("reason");  // a part of the status line
    const QString not_numbers = QStringLiteral("به صورت عدد وارد کنيد");
    const QString bounds = QStringLiteral("دهانه اول بايد بزرگتر از صفر");
    const QString pitch = QStringLiteral("گام بايد بزرگتر از صفر");
    QTest::newRow("empty first span") << ""
                                      << "7.5"
                                      << "0.25" << not_numbers;
    QTest::newRow("not a number") << "3"
                                  << "7,5"
                                  << "0.25" << not_numbers;
    QTest::newRow("no step") << "3"
                             << "7.5"
                             << "0" << pitch;
    QTest::newRow("negative step") << "3"
                                   << "7.5"
                                   << "-0.25" << pitch;
    QTest::newRow("last before first") << "5"
                                       << "3"
                                       << "0.25" << bounds;
    QTest::newRow("zero span") << "0"
                               << "3"
                               << "0.25" << bounds;
    QTest::newRow("too many rows") << "3"
                                   << "7.5"
                                   << "0.001" << pitch;
    // A figure beyond a box's range is too large, not "not a number".
    QTest::newRow("first span too large")
        << "1e39"
        << "7.5"
        << "0.25" << QStringLiteral("دهانه اول بيش از حد بزرگ است. لطفا عدد کوچکتري وارد کنيد.");
    QTest::newRow("last span too large, below 0")
        << "3"
        << "-1e39"
        << "0.25" << QStringLiteral("دهانه آخر بيش از حد بزرگ است");
    QTest::newRow("step too large") << "3"
                                    << "7.5"
                                    << "1e39" << QStringLiteral("گام بيش از حد بزرگ است");
    QTest::newRow("unreadable first, then too large") << "abc"
                                                      << "1e39"
                                                      << "0.25" << not_numbers;
  }
  void slipsInTheSpanBoxesAreTold() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, step);
    QFETCH(QString, reason);
    const NumberFormat format = Format(".");
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    auto* status = forms::Find<QLabel>(window.get(), "LabelStatus");
    QVERIFY(status->text().isEmpty());
    Compute(window.get(), from, to, step);
    QCOMPARE(TableOf(window.get())->rowCount(), 0);
    QVERIFY2(status->text().contains(reason), qPrintable(status->text()));
    // Mending the slip brings the table back and clears the line.
    Compute(window.get(), "3", "3.5", "0.25");
    QCOMPARE(TableOf(window.get())->rowCount(), 3);
    QVERIFY(status->text().isEmpty());
  }

  void aRowThatCannotBeDesignedSaysWhy() {
    // 13 m designs (the flange check fails, As is computed); 14 m has no steel area, as
    // 2 Mu = 2633750 exceeds d^2 K = 2581875. An emptied block height stops every row.
    const NumberFormat format = Format(".");
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    Compute(window.get(), "13", "14", "1");
    const QTableWidget* table = TableOf(window.get());
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(!Cell(table, 0, kArea).isEmpty());
    QVERIFY(Cell(table, 1, kArea).isEmpty());
    JoistFields long_span = Defaults(format);
    long_span.Text5 = "14";
    QCOMPARE(Cell(table, 1, kFailures), Utf8(OutcomeMessage(DesignRun(long_span, format), format)));

    JoistFields emptied = Defaults(format);
    emptied.Text10.clear();
    std::unique_ptr<QDialog> stopped(CreateSpanTableWindow(nullptr, emptied, format));
    const QTableWidget* rows = TableOf(stopped.get());
    QCOMPARE(rows->rowCount(), 19);
    QCOMPARE(Cell(rows, 0, kFailures), Utf8(OutcomeMessage(DesignRun(emptied, format), format)));
  }

  // Inputs too long for one line are parted between two inputs, on lines that each fit the
  // window and fit the room under the span boxes together; every heading shows whole.
  void longInputsWrapAndHeadingsShowWhole() {
    const NumberFormat format = Format(".");
    JoistFields base = Defaults(format);
    base.Text1 = "620.1234";
    base.Text2 = "200.1234";
    base.Text3 = "200.1234";
    base.Text4 = "3000.123";
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, base, format));
    auto* line = forms::Find<QLabel>(window.get(), "LabelBase");
    const QStringList lines = line->text().split('\n');
    QVERIFY2(lines.size() == 2, qPrintable(line->text()));
    for (const QString& part : lines) {
      QVERIFY2(line->fontMetrics().horizontalAdvance(part) <= line->contentsRect().width(),
               qPrintable(part));
    }
    QVERIFY(lines[0].endsWith(QStringLiteral(" ،")));
    QVERIFY(line->fontMetrics().lineSpacing() * 2 <= line->height());
    for (const char* input : {"DL = 620.1234 kg/m2", "d2 = 8 mm", "d1 = 10 mm"}) {
      QVERIFY2(line->text().contains(input), input);
    }

    const QHeaderView* header = TableOf(window.get())->horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < header->count(); ++column) {
      if (header->isSectionHidden(column)) continue;
      const QString title = TableOf(window.get())->horizontalHeaderItem(column)->text();
      QVERIFY2(QFontMetrics(header->font()).horizontalAdvance(title) + margins <=
                   header->sectionSize(column),
               qPrintable(title));
    }
  }

  void typedMarkupStaysText() {
    // A box that holds markup cannot be read, so every row says why; the line of inputs
    // shows the text as typed, and the PDF prints it as text.
    const NumberFormat format = Format(".");
    JoistFields base = Defaults(format);
    base.Text1 = "<b>620</b>";
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, base, format));
    auto* line = forms::Find<QLabel>(window.get(), "LabelBase");
    QCOMPARE(line->textFormat(), Qt::PlainText);
    QVERIFY(line->text().contains("<b>620</b>"));
    QTemporaryDir folder;
    const QString path = folder.filePath("markup.pdf");
    QVERIFY(WriteSpanTablePdf(window.get(), path));
    const std::optional<QString> text = testing::PdfText(path);
    if (!text.has_value()) QSKIP("pdftotext is not installed");
    QVERIFY(text->contains("<b>620</b>"));
  }

  void theCsvReadsBackAsTheTable_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("slash") << "/";
    QTest::newRow("comma, which must be quoted") << ",";
  }
  void theCsvReadsBackAsTheTable() {
    QFETCH(QString, separator);
    const NumberFormat format = Format(separator);
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    QTemporaryDir folder;
    const QString path = folder.filePath("spans.csv");
    QVERIFY(WriteSpanTableCsv(window.get(), path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();  // Windows replaces no file that is still open, as the second save below does
    // A byte order mark first, for Excel on Windows to read the Persian; then valid UTF-8.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    QCOMPARE(text.toUtf8(), bytes.mid(3));
    const std::vector<QStringList> rows = ReadCsv(text);

    // The CSV has every column of the table, the scripts' status too, and the figures in
    // full where the window rounds them; the words read as the window shows them.
    const QTableWidget* table = TableOf(window.get());
    QCOMPARE(int(rows.size()), 1 + table->rowCount());
    QCOMPARE(rows[0].size(), table->columnCount());
    for (int column = 0; column < table->columnCount(); ++column) {
      QCOMPARE(rows[0][column], table->horizontalHeaderItem(column)->text());
    }
    for (int row = 0; row < table->rowCount(); ++row) {
      QCOMPARE(rows[row + 1].size(), table->columnCount());
      for (int column : {kArrangement, kFailures, kShear, kBarC, kBarE}) {
        QCOMPARE(rows[row + 1][column], Cell(table, row, column));
      }
      // Spans are short already; the CSV writes them with a point whatever the window shows.
      QCOMPARE(rows[row + 1][kSpan], Cell(table, row, kSpan).replace(separator, "."));
    }
    // The figures are data: a point, whatever the separator, and every digit.
    Compute(window.get(), "5" + separator + "8", "5" + separator + "8", "1");
    QVERIFY(WriteSpanTableCsv(window.get(), path));
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    const std::vector<QStringList> worked = ReadCsv(QString::fromUtf8(again.readAll()));
    QCOMPARE(int(worked.size()), 2);
    QCOMPARE(worked[1][kArea], QStringLiteral("4.54160233277327"));
  }

  void theCsvCannotBeWrittenIntoNoFolder() {
    const NumberFormat format = Format(".");
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    QTemporaryDir folder;
    QVERIFY(!WriteSpanTableCsv(window.get(), folder.filePath("none/spans.csv")));
    QVERIFY(!WriteSpanTablePdf(window.get(), folder.filePath("none/spans.pdf")));
  }

  void thePdfHoldsTheTable() {
    const NumberFormat format = Format(".");
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    Compute(window.get(), "5.8", "7.5", "1.7");
    QTemporaryDir folder;
    const QString path = folder.filePath("spans.pdf");
    QVERIFY(WriteSpanTablePdf(window.get(), path));
    const std::optional<QString> text = testing::PdfText(path);
    if (!text.has_value()) QSKIP("pdftotext is not installed");
    QVERIFY(testing::PdfPages(path) >= 1);
    QVERIFY(text->contains(testing::AsRead("جدول دهانه ها")));
    QVERIFY(text->contains("4.542"));
    QVERIFY(!text->contains("4.5416"));
    QVERIFY(text->contains("7.5"));
  }

  // The chart: required As, its two limits and the area the bars give, one point per span
  // that was designed, the failing spans shaded, its ticks in the user's separator.
  void theChartFollowsTheTable() {
#if !ZELVAR_CHARTS
    QSKIP("built without the chart");
#else
    const NumberFormat format = Format("/");
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    // 3.5 m passes with T10 / T8; the longest spans fail the bar choice (N above 2).
    Compute(window.get(), "3/5", "4", "0/1");
    auto* chart = forms::Find<QCustomPlot>(window.get(), "ChartSpans");
    QVERIFY(chart != nullptr);
    // The spans the table marks failing, side by side at its end.
    const QTableWidget* table = TableOf(window.get());
    std::vector<double> failing;
    for (int row = 0; row < table->rowCount(); ++row) {
      if (Cell(table, row, kFailures) != QString("—")) failing.push_back(3.5 + 0.1 * row);
    }
    QVERIFY(!failing.empty());
    QVERIFY(qAbs(failing.back() - 4.0) < 1e-9);
    QStringList lines;
    int shaded = 0;
    for (int i = 0; i < chart->graphCount(); ++i) {
      QCPGraph* graph = chart->graph(i);
      if (graph->brush().style() != Qt::NoBrush) {
        ++shaded;
        // Half a step beyond the first and last failing rows of the table, as high as the
        // area axis.
        QCOMPARE(graph->data()->size(), 2);
        QVERIFY(qAbs(graph->data()->begin()->key - (failing.front() - 0.05)) < 1e-9);
        QVERIFY(qAbs((graph->data()->end() - 1)->key - (failing.back() + 0.05)) < 1e-9);
        QCOMPARE(graph->data()->begin()->value, chart->yAxis->range().upper);
      } else {
        lines << graph->name();
        QCOMPARE(graph->data()->size(), 6);
      }
    }
    QCOMPARE(lines, (QStringList{"As لازم", "Asmin", "Asmax", "As تامين شده"}));
    QCOMPARE(shaded, 1);                      // the failing spans side by side make one band
    QCOMPARE(chart->legend->itemCount(), 5);  // the band named once, and the four lines
    auto* x = dynamic_cast<QCPAxisTickerText*>(chart->xAxis->ticker().data());
    QVERIFY(x != nullptr);
    QVERIFY2(x->ticks().values().contains("3/6"), qPrintable(x->ticks().values().join(' ')));
    QCOMPARE(chart->xAxis->label(), QStringLiteral("دهانه Le (m)"));
    QCOMPARE(chart->yAxis->label(), QStringLiteral("سطح مقطع (cm2)"));
    // A table that cannot be made leaves an empty chart.
    Compute(window.get(), "3", "2", "1");
    for (int i = 0; i < chart->graphCount(); ++i) QCOMPARE(chart->graph(i)->data()->size(), 0);
#endif
  }

  // The printed chart is lines and text: its legend and every figure of its axes can be
  // searched in the PDF, none cut to «…», with the heaviest bars (T14 / T14), whose areas
  // have the widest figures.
  void thePrintedChartShowsEveryFigure() {
#if !ZELVAR_CHARTS
    QSKIP("built without the chart");
#else
    const NumberFormat format = Format(".");
    JoistFields fields = Defaults(format);
    fields.List1 = IndexFromDiameter(BarList::kList1, 14);
    fields.List2 = IndexFromDiameter(BarList::kList2, 14);
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, fields, format));
    QTemporaryDir folder;
    const QString path = folder.filePath("spans.pdf");
    QVERIFY(WriteSpanTablePdf(window.get(), path));
    const std::optional<QString> text = testing::PdfText(path);
    if (!text.has_value()) QSKIP("pdftotext is not installed");
    // The legend's words (pdftotext reads the blank between a Latin and a Persian word as
    // no blank at all).
    for (const char* legend : {"لازم", "Asmin", "Asmax", "تامين شده", "دهانه رد شده"}) {
      QVERIFY2(text->contains(testing::AsRead(QString::fromUtf8(legend))), legend);
    }
    QVERIFY(text->contains(QString::fromUtf8("سطح مقطع")));  // the area axis's title
    QVERIFY(!text->contains(QChar(u'…')));
    const SpanChartPlot plot = PlotSpanChart(SpanTableRowsOf(window.get()), format);
    QVERIFY(plot.area.ticks.size() >= 3);
    for (const auto& tick : plot.area.ticks) {
      QVERIFY2(text->contains(tick.first), qPrintable(tick.first));
    }
#endif
  }

  // The best-bars mode gives the rows zelvar-cli table --best gives: the same CSV to the
  // byte, for both separators.
  void theBestBarsAreThoseOfTheCommandLine_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("slash") << "/";
  }
  void theBestBarsAreThoseOfTheCommandLine() {
#ifndef ZELVAR_CLI_PATH
    QSKIP("zelvar-cli is not built");
#else
    QFETCH(QString, separator);
    const NumberFormat format = Format(separator);
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    auto* best = forms::Find<QCheckBox>(window.get(), "CheckBestBars");
    QVERIFY(best != nullptr);
    best->setChecked(true);  // the table follows at once
    const QTableWidget* table = TableOf(window.get());
    QCOMPARE(table->rowCount(), 19);
    // Each span has its own bars now: the line of inputs names none.
    QVERIFY(!forms::Find<QLabel>(window.get(), "LabelBase")->text().contains("d1 ="));
    QTemporaryDir folder;
    const QString path = folder.filePath("best.csv");
    QVERIFY(WriteSpanTableCsv(window.get(), path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray from_window = file.readAll();
    file.close();  // Windows replaces no file that is still open, as the second save below does

    QProcess cli;
    cli.start(ZELVAR_CLI_PATH,
              {"table", "--best", "--main=10", "--extra=8", "--decimal=" + separator, "--csv"});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    // The same rows; the file has the byte order mark a spreadsheet needs, standard output none.
    QCOMPARE(from_window, "\xEF\xBB\xBF" + cli.readAllStandardOutput());
    // And they are not the chosen bars' rows.
    best->setChecked(false);
    QVERIFY(WriteSpanTableCsv(window.get(), path));
    QFile chosen(path);
    QVERIFY(chosen.open(QIODevice::ReadOnly));
    QVERIFY(chosen.readAll() != from_window);
#endif
  }

  // The chart tab: a column per block height typed, each cell the best bars at that block
  // (calc's chart of the same spans), the same set in the same colour, the cells no pair
  // suits grey with the check; a block that does not read is told and leaves the grid empty.
  // 6 m at hb 20: hmin = 0.84776 x 30 = 25.43 cm against h = 25.
  void theChartTabShowsTheBestBarsAtEachBlock() {
    const NumberFormat format = Format("/");
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    auto* blocks = forms::Find<QLineEdit>(window.get(), "TextBlocks");
    QCOMPARE(blocks->text(), QString("15,20,25,30"));
    blocks->setText("20, 20,30");
    Compute(window.get(), "5/75", "6", "0/25");
    auto* grid = forms::Find<QTableWidget>(window.get(), "TableChart");
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QString("hb = 30 cm"));
    const SelectionChart chart = SelectionChartOf(window.get());
    QCOMPARE(chart.columns.size(), std::size_t{3});
    const std::string lightest = ShowBars(chart.columns[0][0].record).arrangement;
    QVERIFY(Cell(grid, 0, 0).startsWith(Utf8(lightest)));
    QVERIFY2(Cell(grid, 0, 0).contains("kg/m"), qPrintable(Cell(grid, 0, 0)));
    QCOMPARE(grid->item(0, 1)->background(), grid->item(0, 0)->background());
    QVERIFY(grid->item(0, 2)->background() != grid->item(0, 0)->background());
    QVERIFY2(Cell(grid, 1, 0).startsWith("—"), qPrintable(Cell(grid, 1, 0)));
    QVERIFY(Cell(grid, 1, 0).contains("حداقل ارتفاع سقف"));
    QCOMPARE(grid->item(1, 0)->background().color(), QColor(QRgb(kUnsuitedCellColour)));
    // The tab shown is the one saved.
    QTemporaryDir folder;
    QVERIFY(WriteSelectionChartCsv(window.get(), folder.filePath("chart.csv")));
    QFile csv(folder.filePath("chart.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(csv.readAll()).contains("5.75,"));
    auto* status = forms::Find<QLabel>(window.get(), "LabelStatus");
    blocks->setText("20,abc");
    forms::Find<QPushButton>(window.get(), "CommandCompute")->click();
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY2(status->text().contains("«abc»"), qPrintable(status->text()));
    QCOMPARE(TableOf(window.get())->rowCount(), 2);
  }

  // The largest spans tab: 2T10 + 1T8 at hb 20 passes at 3.75 m (N = 1.549) and fails the bar
  // choice at 4 m (N = 2.066); a row per pair, a column per block of the chart.
  void theLargestSpansTabWalksEachPair() {
    const NumberFormat format = Format(".");
    std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, Defaults(format), format));
    auto* largest = forms::Find<QTableWidget>(window.get(), "TableLargest");
    forms::Find<QTabWidget>(window.get(), "TabsSpanTable")->setCurrentIndex(2);
    QCOMPARE(largest->columnCount(), 4);
    // The practical pairs: the reinforcing bar no larger than the main bar, 42 of 9 x 7.
    QCOMPARE(largest->rowCount(), 42);
    int row = 0;
    while (row < largest->rowCount() && largest->verticalHeaderItem(row)->text() != "2T10 + 1T8") {
      ++row;
    }
    QVERIFY(row < largest->rowCount());
    QCOMPARE(largest->horizontalHeaderItem(1)->text(), QString("hb = 20 cm"));
    QCOMPARE(Cell(largest, row, 1), QString("3.75"));
    QVERIFY2(largest->item(row, 1)->toolTip().contains("انتخاب ميلگرد"),
             qPrintable(largest->item(row, 1)->toolTip()));
    // The joists typed, as --joists takes them, each at every block; one that is not a
    // joist is named and leaves the tab empty; an empty box is every practical pair again.
    auto* joists = forms::Find<QLineEdit>(window.get(), "TextJoists");
    auto* status = forms::Find<QLabel>(window.get(), "LabelStatus");
    joists->setText("2T18, 2T10 + 1T8");
    QTest::keyClick(joists, Qt::Key_Return);
    QCOMPARE(largest->rowCount(), 2);
    QCOMPARE(largest->verticalHeaderItem(1)->text(), QString("2T10 + 1T8"));
    QCOMPARE(Cell(largest, 1, 1), QString("3.75"));
    joists->setText("2T10 + 1T8, 2T10 + 3T8");
    QTest::keyClick(joists, Qt::Key_Return);
    QCOMPARE(largest->rowCount(), 0);
    QVERIFY2(status->text().contains("«2T10 + 3T8»"), qPrintable(status->text()));
    joists->clear();
    QTest::keyClick(joists, Qt::Key_Return);
    QCOMPARE(largest->rowCount(), 42);
    QVERIFY(status->text().isEmpty());
    // Spans that do not read leave it empty, as they leave the tables.
    Compute(window.get(), "abc", "4", "0.25");
    QCOMPARE(largest->rowCount(), 0);
  }

  void theMainWindowOpensItWithItsOwnInputs() {
    MainWindow main(Format("."));
    main.SetReporter([](QWidget*, const std::string&) {});
    auto* button = forms::Find<QPushButton>(&main, "CommandSpanTable");
    QVERIFY(button != nullptr);
    forms::Find<QLineEdit>(&main, "Text1")->setText("700");
    const JoistFields before = main.Fields();
    int rows = -1;
    QString base;
    QTimer::singleShot(0, this, [&rows, &base] {
      auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (window == nullptr) return;
      rows = TableOf(window)->rowCount();
      base = forms::Find<QLabel>(window, "LabelBase")->text();
      forms::Find<QPushButton>(window, "CommandClose")->click();
    });
    button->click();
    QCOMPARE(rows, 19);
    QVERIFY(base.contains("DL = 700"));
    QVERIFY(main.Fields() == before);
  }
};

}  // namespace zelvar

QTEST_MAIN(zelvar::SpanTableWindowTest)
#include "span_table_window_test.moc"
