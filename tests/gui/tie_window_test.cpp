// The intermediate tie window: its Load, the tie bar design through the widgets, how an
// unreadable or negative area is handed back, and closing.

#include "gui/tie_window.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "calc/run_outcome.h"
#include "gui/forms/form.h"

namespace zelvar {
namespace {

// The run writes the row of asterisks and the diameter after this caption.
const QString kStars =
    QStringLiteral("************************************************************");
// The caption ends with a space and the tests append "=T12" and the like, so Text2 is compared to
// the last character, blanks included.
const QString kCaption = QStringLiteral("قطر ميلگرد کلاف مياني با لا و پايين ");

NumberFormat WithSeparator(const char* separator) {
  NumberFormat format;
  format.decimal_separator = separator;
  return format;
}

}  // namespace

// Qt Test runs each private slot as a test, except the `_data` functions, which supply rows, and
// `cleanup`, which runs after every test and row. Open builds the fixture, so a test has no window
// until it calls Open, and one that calls it twice gets a new window.
class TieWindowTest : public QObject {
  Q_OBJECT

 private:
  // A shown tie window over a shown owner, with the messages it reports kept in `messages_`.
  void Open(const NumberFormat& format = WithSeparator(".")) {
    // A second Open in one test must drop the old window first: replacing `owner_` alone would
    // delete the window as its child while `window_` still pointed to it.
    cleanup();
    messages_.clear();
    owner_ = std::make_unique<QWidget>();
    // Small enough that the window centred on it stays inside the offscreen screen (800 x 800).
    owner_->setGeometry(100, 100, 600, 560);
    owner_->show();
    window_.reset(CreateTieWindow(
        owner_.get(), format,
        [this](QWidget*, const std::string& message) { messages_.push_back(message); }));
    window_->show();
    // Waits for activation because setFocus gives a box the real keyboard focus only in an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  QLineEdit* Box(const char* name) { return forms::Find<QLineEdit>(window_.get(), name); }
  // click() runs the design before it returns and does not move the focus to the button, so tests
  // can read the boxes at once and any focus change is the run's own.
  void Press() { forms::Find<QPushButton>(window_.get(), "Command1")->click(); }

  std::unique_ptr<QWidget> owner_;
  std::unique_ptr<QDialog> window_;
  std::vector<std::string> messages_;

 private slots:
  // The window goes before its owner, since a QWidget deletes its children and the unique_ptr
  // would then delete the window again.
  void cleanup() {
    window_.reset();
    owner_.reset();
  }

  void LoadWritesTheDefaultAreaOnly() {
    Open();
    QCOMPARE(Box("Text1")->text(), QStringLiteral("2"));
    QCOMPARE(Box("Text2")->text(), QString());
    QCOMPARE(Box("Text3")->text(), QString());
    // Asks for the focus child within this window, so typing starts in the area box.
    QCOMPARE(window_->focusWidget(), Box("Text1"));
  }

  // With the area of 2: sqrt(4 / 3.14) x 10 + 1 = 12.29, floored to 12, which is even and stays.
  void DesignAtOnceGivesT12() {
    Open();
    Press();
    QCOMPARE(Box("Text3")->text(), kStars);
    QCOMPARE(Box("Text2")->text(), kCaption + "=T12");
    QVERIFY(Box("Text2")->text().endsWith("=T12"));
    QCOMPARE(Box("Text1")->text(), QStringLiteral("2"));
    QVERIFY(messages_.empty());
  }

  // Diameter = floor(sqrt(2A / 3.14) x 10 + 1) mm, then 13..29 odd (not 25) one more.
  void Diameters_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("bar");
    QTest::newRow("2.5: 12.6 mm, 13 moves up") << "."
                                               << "2.5"
                                               << "=T14";
    QTest::newRow("2/5 with the slash separator") << "/"
                                                  << "2/5"
                                                  << "=T14";
    // 28.2 + 1 floors to 29, the odd step makes it 30, and the next bar made is 32.
    QTest::newRow("12.5: 28.2 mm, 29 moves up, 30 is not made") << "."
                                                                << "12.5"
                                                                << "=T32";
    QTest::newRow("12/5 with the slash separator") << "/"
                                                   << "12/5"
                                                   << "=T32";
    // 24.6 + 1 floors to 25, the one odd size in 13..29 that is not moved up.
    QTest::newRow("9.5: 24.6 mm, 25 stays") << "."
                                            << "9.5"
                                            << "=T25";
    QTest::newRow("0.5: 5.6 mm") << "."
                                 << "0.5"
                                 << "=T6";
    QTest::newRow("1: 8.0 mm") << "."
                               << "1"
                               << "=T8";
    QTest::newRow("10: 25.2 mm, 26 is not made") << "."
                                                 << "10"
                                                 << "=T28";
    // The formula gives 0 + 1 = 1 mm, which is raised to the smallest bar.
    QTest::newRow("0: no bar is below 6 mm") << "."
                                             << "0"
                                             << "=T6";
    // 6.2 + 1 floors to 7, below the range of the odd step, so it is the list of bars made that
    // lifts it to 8.
    QTest::newRow("0.6: 6.2 mm, 7 is not made") << "."
                                                << "0.6"
                                                << "=T8";
    QTest::newRow("blanks around the area") << "."
                                            << " 2.5 "
                                            << "=T14";
  }
  void Diameters() {
    QFETCH(QString, separator);
    QFETCH(QString, area);
    QFETCH(QString, bar);
    // The temporary QByteArray lives to the end of this statement, so the pointer stays valid
    // throughout Open.
    Open(WithSeparator(separator.toUtf8().constData()));
    Box("Text1")->setText(area);
    Press();
    QCOMPARE(Box("Text2")->text(), kCaption + bar);
    QCOMPARE(Box("Text3")->text(), kStars);
    // The run reads the area without rewriting it; the row with blanks must keep them.
    QCOMPARE(Box("Text1")->text(), area);
    QVERIFY(messages_.empty());
  }

  void EnterInTheAreaRunsTheDesignAndKeepsTheWindow() {
    Open();
    Box("Text1")->setText("12.5");
    QTest::keyClick(Box("Text1"), Qt::Key_Return);
    QCOMPARE(Box("Text2")->text(), kCaption + "=T32");
    QVERIFY(window_->isVisible());
  }

  // An area that cannot be used is told once, Text2 keeps the last diameter, the asterisks
  // stand, and the area is handed back focused and selected for retyping.
  void UnusableAreaIsHandedBack_data() {
    QTest::addColumn<QString>("area");
    // Status and reason travel as int, which QFETCH handles without registering the enums, and are
    // cast back in the test.
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("reason");
    QTest::newRow("empty") << "" << int(RunStatus::kInputError) << int(ParseError::kEmpty);
    QTest::newRow("blanks only") << "   " << int(RunStatus::kInputError) << int(ParseError::kEmpty);
    QTest::newRow("letters") << "abc" << int(RunStatus::kInputError)
                             << int(ParseError::kNotANumber);
    QTest::newRow("slash separator when the format is '.'")
        << "2/5" << int(RunStatus::kInputError) << int(ParseError::kNotANumber);
    // This area parses, but 2 x -2 / 3.14 is below zero under the root, so the run fails in
    // arithmetic; the reason 0 is not read.
    QTest::newRow("negative") << "-2" << int(RunStatus::kArithmeticError) << 0;
  }
  void UnusableAreaIsHandedBack() {
    QFETCH(QString, area);
    QFETCH(int, status);
    QFETCH(int, reason);
    Open();
    // A good run first, so that Text2 holds a diameter the failed run could wrongly clear.
    Press();
    const QString before = Box("Text2")->text();
    QCOMPARE(before, kCaption + "=T12");

    Box("Text1")->setText(area);
    // Takes the focus off Text1, where Load put it; otherwise the focus check below would pass
    // even if the run never moved it.
    Box("Text2")->setFocus();
    Press();

    RunOutcome expected{.run = RunKind::kTie, .status = static_cast<RunStatus>(status)};
    if (expected.status == RunStatus::kInputError) {
      expected.field = "Text1";
      expected.input_error = static_cast<ParseError>(reason);
    } else {
      expected.tie_step = TieStep::kDiameter;
      expected.arithmetic_error = ArithmeticError::kNegativeSquareRoot;
    }
    QCOMPARE(messages_.size(), size_t{1});
    QVERIFY(!messages_.front().empty());
    // The expected text is built from the outcome, so rewording a message does not break the test
    // but reporting another outcome does.
    QCOMPARE(messages_.front(), OutcomeMessage(expected, WithSeparator(".")));
    QCOMPARE(Box("Text2")->text(), before);
    QCOMPARE(Box("Text3")->text(), kStars);
    QCOMPARE(Box("Text1")->text(), area);
    QCOMPARE(window_->focusWidget(), Box("Text1"));
    QCOMPARE(Box("Text1")->selectedText(), area);
  }

  void ErrorMessageNamesTheRegionalSeparator() {
    Open(WithSeparator("/"));
    Box("Text1")->setText("abc");
    Press();
    QCOMPARE(messages_.size(), size_t{1});
    const RunOutcome expected{.run = RunKind::kTie,
                              .status = RunStatus::kInputError,
                              .field = "Text1",
                              .input_error = ParseError::kNotANumber};
    QCOMPARE(messages_.front(), OutcomeMessage(expected, WithSeparator("/")));
    // Without this the test would also pass if the message ignored the separator.
    QVERIFY(messages_.front() != OutcomeMessage(expected, WithSeparator(".")));
  }

  void EveryOpeningStartsAfresh() {
    Open();
    Box("Text1")->setText("7");
    Press();
    QVERIFY(!Box("Text2")->text().isEmpty());
    window_->reject();
    Open();
    QCOMPARE(Box("Text1")->text(), QStringLiteral("2"));
    QCOMPARE(Box("Text2")->text(), QString());
    QCOMPARE(Box("Text3")->text(), QString());
  }

  void EscapeClosesTheWindow() {
    Open();
    // The spy must exist before the key is sent, since it records only signals emitted after its
    // creation.
    QSignalSpy rejected(window_.get(), &QDialog::rejected);
    QTest::keyClick(Box("Text1"), Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!window_->isVisible());
  }

  void WindowIsAFixedOwnedDialogCentredOnItsOwner() {
    Open();
    QCOMPARE(window_->windowTitle(), QString());
    QCOMPARE(window_->size(), QSize(770, 613));  // 11550 x 9195 twips at 15 a pixel
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window_->parentWidget(), owner_.get());
    // The owner's centre is near (400, 380), so the window spans about 15 to 785 across. The
    // allowance covers both directions together: 2 + 2 pixels off passes, 3 + 2 does not.
    const QPoint offset = window_->frameGeometry().center() - owner_->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4, "not centred on the main window");
  }
};

}  // namespace zelvar

QTEST_MAIN(zelvar::TieWindowTest)
#include "tie_window_test.moc"
