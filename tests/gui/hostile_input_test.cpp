// Texts people type or paste into the number boxes, through the main window and the tie
// window on the offscreen platform: each press of Command1 ends in an outcome the user is
// told (the filled boxes of a completed run, or exactly one message), no box ever shows "inf"
// or "nan", and the window still designs the worked joist afterwards.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/joist_fields.h"
#include "calc/messages.h"
#include "calc/number_text.h"
#include "calc/run_outcome.h"
#include "gui/forms/form.h"
#include "gui/main_window.h"
#include "gui/tie_window.h"
#include "require_control.h"

Q_DECLARE_METATYPE(zelvar::ParseError)

namespace zelvar {
namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

NumberFormat Format(const QString& separator) {
  NumberFormat format;
  format.decimal_separator = separator.toStdString();
  return format;
}

// What a row's text does when read: kNone when it is a number.
struct Row {
  const char* name;
  // "{s}" stands for the regional separator of the window, "{o}" for the other one.
  std::string_view text;
  ParseError error;
  bool reads_as_5_8;  // the number 5.8, the default span
};

// clang-format off
const Row kRows[] = {
    {"empty",                        "",                                ParseError::kEmpty,      false},
    {"blanks only",                  "     ",                           ParseError::kEmpty,      false},
    {"marks only",                   "\u200F\u200B\u200E",              ParseError::kEmpty,      false},
    {"letters",                      "abc",                             ParseError::kNotANumber, false},
    {"beyond the Double range",      "1e400",                           ParseError::kOverflow,   false},
    {"beyond the Single range",      "1e39",                            ParseError::kOverflow,   false},
    {"minus zero",                   "-0",                              ParseError::kNone,       false},
    {"zero",                         "0",                               ParseError::kNone,       false},
    {"two minus signs",              "--5",                             ParseError::kNotANumber, false},
    {"two separators",               "5{s}{s}8",                        ParseError::kNotANumber, false},
    {"the regional separator",       "5{s}8",                           ParseError::kNone,       true},
    {"the other separator",          "5{o}8",                           ParseError::kNotANumber, false},
    {"Persian digits",               "\u06F5\u066B\u06F8",              ParseError::kNone,       true},
    {"Persian digits, regional sep", "\u06F5{s}\u06F8",                 ParseError::kNone,       true},
    {"Arabic-Indic digits",          "\u0665\u066B\u0668",              ParseError::kNone,       true},
    {"Arabic decimal separator",     "5\u066B8",                        ParseError::kNone,       true},
    {"right-to-left marks around",   "\u200F5{s}8\u200F",               ParseError::kNone,       true},
    {"zero-width marks around",      "\u200B\u200C5{s}8\u200D\uFEFF",   ParseError::kNone,       true},
    {"a mark inside the number",     "5\u200C{s}8",                     ParseError::kNotANumber, false},
    {"an emoji",                     "\U0001F600",                      ParseError::kNotANumber, false},
    {"a number and an emoji",        "5{s}8\U0001F600",                 ParseError::kNotANumber, false},
    {"largest Single",               "3{s}402823E+38",                  ParseError::kNone,       false},
    {"largest Single, negative",     "-3{s}402823E+38",                 ParseError::kNone,       false},
    {"smallest normal Single",       "1{s}175494E-38",                  ParseError::kNone,       false},
    {"smallest Single",              "1{s}401298E-45",                  ParseError::kNone,       false},
};
// clang-format on

constexpr qsizetype kPasteLength = 100'000;

QString RowText(const Row& row, const QString& separator) {
  const QString other = separator == "." ? QStringLiteral("/") : QStringLiteral(".");
  QString text = Q(row.text);
  text.replace(QStringLiteral("{s}"), separator);
  text.replace(QStringLiteral("{o}"), other);
  return text;
}

bool ShowsNonNumber(const QString& text) {
  return text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
         text.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

// Every box of a window, by name, that shows "inf" or "nan".
QStringList BoxesShowingNonNumbers(const QWidget* window) {
  QStringList names;
  for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (ShowsNonNumber(box->text())) names << box->objectName();
  }
  return names;
}

// Replaces the text of `box` as the user does: typed when short, pasted from the clipboard
// when long.
void Enter(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  if (text.size() > 64) {
    QApplication::clipboard()->setText(text);
    box->paste();
  } else {
    box->insert(text);
  }
  // The box holds the text, marks and all, as far as its length allows.
  QCOMPARE(box->text(), text.left(box->maxLength()));
}

std::string InputErrorMessage(RunKind run, std::string_view field, ParseError error,
                              const NumberFormat& format) {
  RunOutcome outcome;
  outcome.run = run;
  outcome.status = RunStatus::kInputError;
  outcome.field = field;
  outcome.input_error = error;
  if (run == RunKind::kJoist) {
    outcome.step = DesignStep::kReadInputs;
  } else {
    outcome.tie_step = TieStep::kReadArea;
  }
  return OutcomeMessage(outcome, format);
}

// The worked joist: the defaults with T10 main bars and T8 reinforcing bars.
constexpr int kMainRowT10 = 2;
constexpr int kExtraRowT8 = 1;
constexpr std::string_view kDefaults[] = {"620", "200", "200", "3000", "5{s}8", "20", "50", "5"};
constexpr std::string_view kWorkedArea = "4{s}54160233277327";

// The main window, shown, with a reporter that keeps each message instead of showing a box.
struct MainHarness {
  explicit MainHarness(const QString& separator_text)
      : separator(separator_text), format(Format(separator_text)), window(format) {
    window.SetReporter(
        [this](QWidget*, const std::string& message) { messages.push_back(message); });
    window.show();
    List("List1")->setCurrentRow(kMainRowT10);
    List("List2")->setCurrentRow(kExtraRowT8);
  }

  QLineEdit* Box(std::string_view name) { return testing::Require<QLineEdit>(&window, name); }
  QListWidget* List(std::string_view name) { return testing::Require<QListWidget>(&window, name); }
  void Press() { forms::Find<QPushButton>(&window, "Command1")->click(); }
  QString Local(std::string_view text) const {
    return Q(text).replace(QStringLiteral("{s}"), separator);
  }

  void EnterDefaults() {
    const auto inputs = JoistInputBoxes();
    for (std::size_t i = 0; i < inputs.size(); ++i) Enter(Box(inputs[i].name), Local(kDefaults[i]));
  }

  // The window designs the worked joist again and tells nothing: it still works.
  bool DesignsTheWorkedJoist() {
    EnterDefaults();
    const std::size_t told = messages.size();
    Press();
    return messages.size() == told && Box("Text9")->text() == Local(kWorkedArea) &&
           Box("Text17")->text().isEmpty() && Box("Text26")->text() == "6";
  }

  QString separator;
  NumberFormat format;
  MainWindow window;
  std::vector<std::string> messages;
};

// The boxes a completed design run always fills; Text17, Text8 and Text29 may be empty and
// Text30 holds at least a blank.
constexpr std::string_view kAlwaysFilled[] = {
    "Text9",  "Text20", "Text24", "Text25", "Text26", "Text27", "Text22", "Text23",
    "Text28", "Text30", "Text21", "Text14", "Text15", "Text16", "Text7",  "Text19",
};

// A shown tie window over a shown owner, with its messages kept.
struct TieHarness {
  explicit TieHarness(const QString& separator_text)
      : separator(separator_text), format(Format(separator_text)) {
    owner.setGeometry(100, 100, 600, 560);
    owner.show();
    window.reset(CreateTieWindow(&owner, format, [this](QWidget*, const std::string& message) {
      messages.push_back(message);
    }));
    window->show();
  }

  QLineEdit* Box(std::string_view name) { return testing::Require<QLineEdit>(window.get(), name); }
  void Press() { forms::Find<QPushButton>(window.get(), "Command1")->click(); }

  bool SizesTheDefaultTie() {
    Enter(Box("Text1"), QStringLiteral("2"));
    const std::size_t told = messages.size();
    Press();
    return messages.size() == told && Box("Text2")->text() == kCaption + "=T12";
  }

  const QString kCaption = Q(messages::kTieCaption);
  const QString kStars = QString(60, QLatin1Char('*'));
  QString separator;
  NumberFormat format;
  QWidget owner;
  std::unique_ptr<QDialog> window;
  std::vector<std::string> messages;
};

void AddRows() {
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("text");
  QTest::addColumn<ParseError>("error");
  QTest::addColumn<bool>("reads_as_5_8");
  for (const QString& separator : {QStringLiteral("."), QStringLiteral("/")}) {
    for (const Row& row : kRows) {
      QTest::addRow("%s, %s", row.name, qPrintable(separator))
          << separator << RowText(row, separator) << row.error << row.reads_as_5_8;
    }
    QTest::addRow("pasted 100000 letters, %s", qPrintable(separator))
        << separator << QString(kPasteLength, QLatin1Char('x')) << ParseError::kNotANumber << false;
    // However much of it the box keeps, it is a row of fives: a number, or one too large.
    QTest::addRow("pasted 100000 digits, %s", qPrintable(separator))
        << separator << QString(kPasteLength, QLatin1Char('5')) << ParseError::kOverflow << false;
  }
}

}  // namespace

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void MainWindowBoxes_data() { AddRows(); }

  // Each text in each of the eight inputs in turn, the others at their defaults.
  void MainWindowBoxes() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(ParseError, error);
    QFETCH(bool, reads_as_5_8);
    MainHarness harness(separator);
    for (const BoxEntry<JoistFields>& input : JoistInputBoxes()) {
      const QByteArray where = QByteArray("in ") + input.name.data();
      harness.EnterDefaults();
      Enter(harness.Box(input.name), text);
      harness.messages.clear();
      harness.Press();

      QVERIFY2(BoxesShowingNonNumbers(&harness.window).isEmpty(),
               qPrintable(where + ": " + BoxesShowingNonNumbers(&harness.window).join(' ')));
      QVERIFY2(harness.messages.size() <= 1, where);
      if (error != ParseError::kNone) {
        QVERIFY2(harness.messages.size() == 1, where);
        QCOMPARE(harness.messages.front(),
                 InputErrorMessage(RunKind::kJoist, input.name, error, harness.format));
      } else {
        // The box was read: nothing may say it could not be.
        for (const ParseError kind :
             {ParseError::kEmpty, ParseError::kNotANumber, ParseError::kOverflow}) {
          for (const std::string& message : harness.messages) {
            QVERIFY2(
                message != InputErrorMessage(RunKind::kJoist, input.name, kind, harness.format),
                where);
          }
        }
        if (reads_as_5_8 && input.name == "Text5") {
          QVERIFY2(harness.messages.empty(), where);
          QCOMPARE(harness.Box("Text9")->text(), harness.Local(kWorkedArea));
        }
      }
      if (harness.messages.empty()) {
        for (std::string_view name : kAlwaysFilled) {
          QVERIFY2(!harness.Box(name)->text().isEmpty(), qPrintable(where + " " + name.data()));
        }
      } else {
        QVERIFY2(!harness.messages.front().empty(), where);
      }
      QVERIFY2(harness.DesignsTheWorkedJoist(), where);
    }
  }

  void TieWindowArea_data() { AddRows(); }

  void TieWindowArea() {
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(ParseError, error);
    QFETCH(bool, reads_as_5_8);
    TieHarness harness(separator);
    Enter(harness.Box("Text1"), text);
    harness.Press();

    QVERIFY2(BoxesShowingNonNumbers(harness.window.get()).isEmpty(),
             qPrintable(BoxesShowingNonNumbers(harness.window.get()).join(' ')));
    QCOMPARE(harness.Box("Text3")->text(), harness.kStars);
    QVERIFY(harness.messages.size() <= 1);
    if (error != ParseError::kNone) {
      QCOMPARE(harness.messages.size(), std::size_t{1});
      QCOMPARE(harness.messages.front(),
               InputErrorMessage(RunKind::kTie, "Text1", error, harness.format));
      QCOMPARE(harness.Box("Text2")->text(), QString());
    } else if (harness.messages.empty()) {
      // A bar that is made, or, for an area beyond two 32 mm bars, the line that says so.
      const QString line = harness.Box("Text2")->text();
      QVERIFY2(line.startsWith(harness.kCaption + "=T") ||
                   line == QString::fromUtf8(::zelvar::messages::kTieMoreThanOneBar.data(),
                                             ::zelvar::messages::kTieMoreThanOneBar.size()),
               qPrintable(line));
    } else {
      // Read, but negative: two bars cannot share it.
      QVERIFY(text.startsWith('-'));
      QCOMPARE(harness.Box("Text2")->text(), QString());
    }
    // 5.8 cm2 over two bars: sqrt(2 x 5.8 / 3.14) x 10 = 19.2 mm, so T20.
    if (reads_as_5_8) QCOMPARE(harness.Box("Text2")->text(), harness.kCaption + "=T20");
    QVERIFY(harness.SizesTheDefaultTie());
  }

  // A failed depth check empties the block height; pressing again and again reads the
  // emptied box each time, tells it each time and changes nothing, until the user types.
  void MainWindowPressedAgainAndAgainAfterAFailedCheck() {
    for (const QString& separator : {QStringLiteral("."), QStringLiteral("/")}) {
      MainHarness harness(separator);
      Enter(harness.Box("Text5"), harness.Local("7{s}5"));
      harness.Press();
      QVERIFY(harness.messages.empty());
      QCOMPARE(harness.Box("Text10")->text(), QString());
      const JoistFields after_check = harness.window.Fields();

      const std::string unreadable =
          InputErrorMessage(RunKind::kJoist, "Text10", ParseError::kEmpty, harness.format);
      for (int press = 1; press <= 50; ++press) {
        harness.Press();
        QCOMPARE(harness.messages.size(), static_cast<std::size_t>(press));
        QCOMPARE(harness.messages.back(), unreadable);
        QVERIFY(harness.window.Fields() == after_check);
      }
      QVERIFY(BoxesShowingNonNumbers(&harness.window).isEmpty());
      QVERIFY(harness.DesignsTheWorkedJoist());
    }
  }

  void TieWindowPressedAgainAndAgainAfterAFailedRun() {
    for (const QString& separator : {QStringLiteral("."), QStringLiteral("/")}) {
      TieHarness harness(separator);
      harness.Press();
      QCOMPARE(harness.Box("Text2")->text(), harness.kCaption + "=T12");
      Enter(harness.Box("Text1"), QStringLiteral("abc"));
      const std::string unreadable =
          InputErrorMessage(RunKind::kTie, "Text1", ParseError::kNotANumber, harness.format);
      for (int press = 1; press <= 50; ++press) {
        harness.Press();
        QCOMPARE(harness.messages.size(), static_cast<std::size_t>(press));
        QCOMPARE(harness.messages.back(), unreadable);
        // The last good result stays.
        QCOMPARE(harness.Box("Text2")->text(), harness.kCaption + "=T12");
      }
      QVERIFY(harness.SizesTheDefaultTie());
    }
  }

  // A long paste into every input at once.
  void MainWindowEveryBoxPastedAtOnce() {
    MainHarness harness(QStringLiteral("/"));
    const QString paste(kPasteLength, QChar(0x06F5));  // Persian five
    for (const BoxEntry<JoistFields>& input : JoistInputBoxes()) {
      Enter(harness.Box(input.name), paste);
    }
    harness.Press();
    QCOMPARE(harness.messages.size(), std::size_t{1});
    QCOMPARE(harness.messages.front(),
             InputErrorMessage(RunKind::kJoist, "Text1", ParseError::kOverflow, harness.format));
    QVERIFY(BoxesShowingNonNumbers(&harness.window).isEmpty());
    QVERIFY(harness.DesignsTheWorkedJoist());
  }
};

}  // namespace zelvar

QTEST_MAIN(zelvar::HostileInputTest)
#include "hostile_input_test.moc"
