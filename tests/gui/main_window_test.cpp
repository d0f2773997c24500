// The main window on the offscreen platform, driven through its widgets found by name.

// Mouse clicks go through the window system, as a user's do, so that a modal window blocks
// them from the windows it covers.
#define QTEST_QPA_MOUSE_HANDLING

#include "gui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "gui/forms/form.h"
#include "require_control.h"

namespace zelvar {
namespace {

struct FixedText {
  std::string_view name;
  std::string_view text;
};

// clang-format off
// The fixed texts of the main window, byte for byte.
constexpr FixedText kLabelTexts[] = {
    {"Label17(0)", "طراحي تيرچه براساس ضوابط نشريه 543"},
    {"Label1(1)", "   Please  Enter Design  Data     لطفا اطلاعات طراحي را وارد کنيد"},
    {"Label1(0)", " بار مرده وارده بر سقف   DL (kg/m2 )"},
    {"Label1(2)", " بارزنده وارده بر سقف   LL (kg/m2 )"},
    {"Label3(0)", "      مقاومت نمونه 28 روزه استوانه بتن   F'c (kg/cm2 )                        "},
    {"Label2", "تنش تسليم ميلگرد مورد استفاده درتيرچه  Fy (kg/cm2 )"},
    {"Label3(2)", "                                                     طول دهانه تيرچه Le(m )              "},
    {"Label7(1)", "                                      ارتفاع بلوک سقفي  (cm )"},
    {"Label7(2)", "                          فاصله محور تا محور تيرچه ها  (cm )"},
    {"Label7(3)", "                                 ضخامت  دال بتني سقف  (cm )"},
    {"Label7(0)", " لطفا قطر  ميلگرد اصلي کششي تيرچه را انتخاب کنيد"},
    {"Label7(5)", " لطفا قطر  ميلگرد تقويتي کششي تيرچه را انتخاب کنيد"},
    {"Label17(1)", "Precast lattice joist design - Publication 543"},
};
constexpr FixedText kButtonCaptions[] = {
    {"Command1", "طراحي تيرچه "},
    {"Command4", "طراحي کلاف مياني "},
    {"Command3", "اطلاعات ضروي در خصوص برنامه"},
    {"Command2", "طراح برنامه"},
};
constexpr std::string_view kCaption = " Zelvar-1392-CODE543 (II)";
constexpr std::string_view kFyHint = "AIII Fy=4000 , AII  Fy=3000  kg/cm2";
constexpr std::string_view kRunHint = "اجراء  برنامه   ";
constexpr std::string_view kAreaCaption = " سطح مقطع آرماتورکششي = ";
constexpr std::string_view kM2 = "لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد  ";
constexpr std::string_view kM5 = " لطفا ارتفاع بلوک سقفي ويا ضخامت دال سقف راافزايش دهيد   ";
constexpr std::string_view kM7 = " لطفا قطر ميلگرد اصلي و يا تقويتي را بزرگتر انتخاب کنيد";
constexpr std::string_view kM8 = "مقاومت برشي تامين شده توسط بتن کافي نبوده توصيه ميشود در طول حداقل 1/5 متري ";
constexpr std::string_view kM9 = "    دوسرتيرچه از ميلگرد زيگزاگي دوبل ويا فاصله ميلگرد زيگزاگي به 10 سانتيمتر تبديل شود ";
constexpr std::string_view kList1Items[] = {"   T 6", "   T 8", "   T10", "   T12", "   T14", "   T16", "   T18", "   T20", "   T22"};
constexpr std::string_view kList2Items[] = {"   T 6", "   T 8", "   T10", "   T12", "   T14", "   T16", "   T18"};
// clang-format on

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

NumberFormat Format(std::string_view separator) {
  NumberFormat format;
  format.decimal_separator = std::string(separator);
  return format;
}

// The window, shown, with a reporter that records each message instead of showing a box.
struct Harness {
  explicit Harness(std::string_view separator = ".") : window(Format(separator)) {
    window.SetReporter(
        [this](QWidget*, const std::string& message) { messages.push_back(message); });
    window.show();
  }

  QLineEdit* Box(std::string_view name) { return testing::Require<QLineEdit>(&window, name); }
  QListWidget* List(std::string_view name) { return testing::Require<QListWidget>(&window, name); }
  QPushButton* Button(std::string_view name) {
    return testing::Require<QPushButton>(&window, name);
  }
  std::string Text(std::string_view name) { return Box(name)->text().toStdString(); }

  // Chooses the bar of `mm` by clicking its row, as a user does.
  void ChooseBar(std::string_view list_name, int mm) {
    QListWidget* list = List(list_name);
    const int row = (mm - 6) / 2;
    QListWidgetItem* item = list->item(row);
    QVERIFY(item != nullptr);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }

  // Replaces a box's text as typing would.
  void Type(std::string_view name, std::string_view text) {
    QLineEdit* box = Box(name);
    box->selectAll();
    box->del();
    QTest::keyClicks(box, Q(text));
  }

  void PressDesign() { QTest::mouseClick(Button("Command1"), Qt::LeftButton); }

  MainWindow window;
  std::vector<std::string> messages;
};

// The Persian words of an input's caption: its text up to the symbol and unit, blanks made
// single. " بار مرده وارده بر سقف   DL (kg/m2 )" -> "بار مرده وارده بر سقف".
QString CaptionWords(std::string_view label) {
  for (const FixedText& entry : kLabelTexts) {
    if (entry.name != label) continue;
    QString text = Q(entry.text);
    const qsizetype end = text.indexOf(QRegularExpression("[A-Za-z(]"));
    return text.left(end).simplified();
  }
  return {};
}

// The secondary window on screen, if any.
QDialog* OpenDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

// The boxes of the window by name, as calc's tables of inputs and outputs list them.
std::vector<std::string_view> BoxNames(std::span<const BoxEntry<JoistFields>> boxes) {
  std::vector<std::string_view> names;
  for (const BoxEntry<JoistFields>& box : boxes) names.push_back(box.name);
  return names;
}
const std::vector<std::string_view> kInputs = BoxNames(JoistInputBoxes());
const std::vector<std::string_view> kOutputs = BoxNames(JoistOutputBoxes());

// Every box of the window, by name, as it stands.
std::vector<std::pair<std::string, std::string>> AllBoxes(Harness& harness) {
  std::vector<std::pair<std::string, std::string>> boxes;
  for (std::string_view name : kInputs) boxes.emplace_back(name, harness.Text(name));
  for (std::string_view name : kOutputs) boxes.emplace_back(name, harness.Text(name));
  return boxes;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // A bar list with the focus is framed, 2 px of its text colour all round, and loses the
  // frame with the focus; its items, their texts and its hint stay as they are.
  void aBarListShowsItsFocus_data() {
    QTest::addColumn<QString>("list_name");
    QTest::newRow("main bars") << "List1";
    QTest::newRow("reinforcing bars") << "List2";
  }
  void aBarListShowsItsFocus() {
    QFETCH(QString, list_name);
    MainWindow window(NumberFormat{"."});
    auto* list = testing::Require<QListWidget>(&window, list_name.toStdString().c_str());
    const QString hint = list->toolTip();
    const QColor text = list->palette().color(QPalette::Text);
    // The pixels of the 2 px ring at the list's edge that are of the text's colour.
    const auto framed = [&] {
      const QImage image = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
      int ring = 0, dark = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const bool edge = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
          if (!edge) continue;
          ++ring;
          dark += QColor(image.pixel(x, y)) == text;
        }
      }
      return dark * 10 >= ring * 9;  // all round, but for anti-aliased corners
    };
    QVERIFY(!framed());
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &in);
    QVERIFY(framed());
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(list, &out);
    QVERIFY(!framed());
    QCOMPARE(list->toolTip(), hint);
  }

  void startsWithDefaults_data();
  void startsWithDefaults();
  void showsFixedTextsByteForByte();
  void designRunShowsWorkedCase_data();
  void designRunShowsWorkedCase();
  void secondPressAfterFailedCheckReportsEmptiedBox();
  void unreadableInputIsReportedAndSelected_data();
  void unreadableInputIsReportedAndSelected();
  void missingBarChoiceFocusesItsList();
  void arithmeticErrorKeepsEarlierBoxes();
  void messageBoxIsPersianRightToLeft();
  void hostileInputsNeverShowInfinityOrNaN_data();
  void hostileInputsNeverShowInfinityOrNaN();
  void enterInAnInputRunsTheDesign();
  void tabVisitsInputsListsThenButtons();
  void secondaryWindowBlocksMainWindow();
  void secondaryWindowsOpenAfreshAndAreDiscarded_data();
  void secondaryWindowsOpenAfreshAndAreDiscarded();
  void tieWindowStartsAgainWithItsDefault();
  void earlyEndShowsUnwrittenResultsOutOfDate_data();
  void earlyEndShowsUnwrittenResultsOutOfDate();
  void editedInputsShowResultsOutOfDate_data();
  void editedInputsShowResultsOutOfDate();
  void meaninglessSpanOrLoadIsReportedAndSelected_data();
  void meaninglessSpanOrLoadIsReportedAndSelected();
  void anotherSeparatorShowsTheResultsInIt();
  void cutResultsAreMarkedAndHinted();
  void anArrangementTooWideIsFittedNotCut();
};

void MainWindowTest::startsWithDefaults_data() {
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("span");
  QTest::newRow("point") << "."
                         << "5.8";
  QTest::newRow("slash") << "/"
                         << "5/8";
}

void MainWindowTest::startsWithDefaults() {
  QFETCH(QString, separator);
  QFETCH(QString, span);
  Harness harness(separator.toStdString());
  QCOMPARE(harness.window.windowTitle(), Q(kCaption));

  const std::pair<std::string_view, QString> defaults[] = {
      {"Text1", "620"}, {"Text2", "200"}, {"Text3", "200"}, {"Text4", "3000"},
      {"Text5", span},  {"Text10", "20"}, {"Text11", "50"}, {"Text12", "5"},
  };
  for (const auto& [name, text] : defaults) {
    QVERIFY2(harness.Box(name)->text() == text, std::string(name).c_str());
  }
  for (std::string_view name : {std::string_view("List1"), std::string_view("List2")}) {
    QListWidget* list = harness.List(name);
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(forms::SelectedIndex(list), -1);
  }
  for (std::string_view name : kOutputs) {
    QVERIFY2(harness.Box(name)->text().isEmpty(), std::string(name).c_str());
  }
  QCOMPARE(harness.window.Fields().List1, Whole{-1});
  QCOMPARE(harness.window.Fields().List2, Whole{-1});
}

void MainWindowTest::showsFixedTextsByteForByte() {
  Harness harness;
  for (const FixedText& expected : kLabelTexts) {
    auto* label = forms::Find<QLabel>(&harness.window, expected.name);
    QVERIFY2(label != nullptr, std::string(expected.name).c_str());
    QVERIFY2(label->text().toStdString() == expected.text, std::string(expected.name).c_str());
  }
  for (const FixedText& expected : kButtonCaptions) {
    QVERIFY2(harness.Button(expected.name)->text().toStdString() == expected.text,
             std::string(expected.name).c_str());
  }
  QCOMPARE(harness.Box("Text4")->toolTip(), Q(kFyHint));
  QCOMPARE(harness.Button("Command1")->toolTip(), Q(kRunHint));
  QCOMPARE(harness.Button("Command4")->toolTip(), Q(kRunHint));

  const std::pair<std::string_view, std::span<const std::string_view>> lists[] = {
      {"List1", kList1Items}, {"List2", kList2Items}};
  for (const auto& [name, items] : lists) {
    QListWidget* list = harness.List(name);
    QCOMPARE(list->count(), static_cast<int>(items.size()));
    for (int row = 0; row < list->count(); ++row) {
      QVERIFY2(list->item(row)->text().toStdString() == items[row], std::string(name).c_str());
    }
  }
}

void MainWindowTest::designRunShowsWorkedCase_data() {
  QTest::addColumn<QString>("separator");
  QTest::newRow("point") << ".";
  QTest::newRow("slash") << "/";
}

// The defaults with T10 main bars and T8 reinforcing bars: no depth check fails, As is about
// 4.5416 cm2, 2T10 + 6 T8 with the larger-bar message, the shear message on both lines, and
// the sketch figures for a 5.8 m span on 20 cm blocks under a 5 cm slab.
void MainWindowTest::designRunShowsWorkedCase() {
  QFETCH(QString, separator);
  const std::string sep = separator.toStdString();
  Harness harness(sep);
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  QCOMPARE(forms::SelectedIndex(harness.List("List1")), 2);
  QCOMPARE(forms::SelectedIndex(harness.List("List2")), 1);
  harness.PressDesign();

  QVERIFY(harness.messages.empty());
  const std::pair<std::string_view, std::string> expected[] = {
      {"Text17", ""},
      {"Text9", "4" + sep + "54160233277327"},
      {"Text20", "cm2"},
      {"Text24", std::string(kAreaCaption)},
      {"Text25", "2T10  + "},
      {"Text26", "6"},
      {"Text27", "T8"},
      {"Text22", "2T10  + "},
      {"Text23", "6"},
      {"Text28", "T8"},
      {"Text8", std::string(kM7)},
      {"Text29", std::string(kM8)},
      {"Text30", std::string(kM9)},
      {"Text21", "T10"},
      {"Text14", " T 12 "},
      {"Text15", "116 cm"},
      {"Text16", "12"},
      {"Text7", "T6"},
      {"Text19", "17" + sep + "5"},
  };
  for (const auto& [name, text] : expected) {
    QVERIFY2(harness.Text(name) == text,
             (std::string(name) + " shows \"" + harness.Text(name) + "\"").c_str());
  }
  // The inputs are as they were: no check asked for a change.
  QCOMPARE(harness.Text("Text10"), std::string("20"));
  QCOMPARE(harness.Text("Text12"), std::string("5"));
}

// A 7.5 m span fails the least depth and the upper steel limit, which empty the block height;
// pressing again without retyping it stops at once, says which box is empty, and writes
// nothing.
void MainWindowTest::secondPressAfterFailedCheckReportsEmptiedBox() {
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  harness.Type("Text5", "7.5");
  harness.PressDesign();
  QVERIFY(harness.messages.empty());
  QCOMPARE(harness.Text("Text17"), std::string(kM5));
  QCOMPARE(harness.Text("Text10"), std::string());

  const auto before = AllBoxes(harness);
  harness.PressDesign();
  QCOMPARE(harness.messages.size(), size_t{1});
  QVERIFY2(Q(harness.messages.front()).simplified().contains(CaptionWords("Label7(1)")),
           harness.messages.front().c_str());
  QVERIFY(AllBoxes(harness) == before);
  QCOMPARE(harness.window.focusWidget(), harness.Box("Text10"));
}

void MainWindowTest::unreadableInputIsReportedAndSelected_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("typed");
  QTest::newRow("letters in the concrete strength") << "Text3"
                                                    << "Label3(0)"
                                                    << "abc";
  QTest::newRow("comma in the span") << "Text5"
                                     << "Label3(2)"
                                     << "5,8";
  QTest::newRow("slash in the span, point format") << "Text5"
                                                   << "Label3(2)"
                                                   << "5/8";
  QTest::newRow("dead load beyond a Single") << "Text1"
                                             << "Label1(0)"
                                             << "1e39";
  QTest::newRow("blank slab thickness") << "Text12"
                                        << "Label7(3)"
                                        << "   ";
  QTest::newRow("infinity as the spacing") << "Text11"
                                           << "Label7(2)"
                                           << "inf";
}

// An input that cannot be read: one message naming it, the cursor in it with its text
// selected, and no box changed, outputs of an earlier run included.
void MainWindowTest::unreadableInputIsReportedAndSelected() {
  QFETCH(QString, box);
  QFETCH(QString, caption);
  QFETCH(QString, typed);
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  harness.PressDesign();
  QVERIFY(harness.messages.empty());

  const std::string name = box.toStdString();
  harness.Type(name, typed.toStdString());
  harness.Box("Text3")->setFocus();
  const auto before = AllBoxes(harness);
  harness.PressDesign();

  QCOMPARE(harness.messages.size(), size_t{1});
  QVERIFY2(Q(harness.messages.front()).simplified().contains(CaptionWords(caption.toStdString())),
           harness.messages.front().c_str());
  QVERIFY(AllBoxes(harness) == before);
  QCOMPARE(harness.window.focusWidget(), harness.Box(name));
  QCOMPARE(harness.Box(name)->selectedText(), typed);
}

void MainWindowTest::missingBarChoiceFocusesItsList() {
  Harness harness;
  const auto before = AllBoxes(harness);
  harness.PressDesign();
  QCOMPARE(harness.messages.size(), size_t{1});
  QVERIFY(!harness.messages.front().empty());
  QCOMPARE(harness.window.focusWidget(), harness.List("List1"));
  QVERIFY(AllBoxes(harness) == before);

  harness.ChooseBar("List1", 12);
  harness.PressDesign();
  QCOMPARE(harness.messages.size(), size_t{2});
  QVERIFY(harness.messages[1] != harness.messages[0]);  // it names the other list
  QCOMPARE(harness.window.focusWidget(), harness.List("List2"));
  QVERIFY(AllBoxes(harness) == before);
}

// A yield stress of 0 passes the depth checks (hmin = 0.4 x 29 = 11.6 cm) and cannot give the
// steel area (a division by 0.85 Fy): the message line cleared at the start stays cleared,
// and the area box keeps what it held.
void MainWindowTest::arithmeticErrorKeepsEarlierBoxes() {
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  harness.Type("Text17", "earlier message");
  harness.Type("Text9", "earlier area");
  harness.Type("Text4", "0");
  harness.PressDesign();
  QCOMPARE(harness.messages.size(), size_t{1});
  QVERIFY(!harness.messages.front().empty());
  QCOMPARE(harness.Text("Text17"), std::string());
  QCOMPARE(harness.Text("Text9"), std::string("earlier area"));
  QCOMPARE(harness.Text("Text4"), std::string("0"));
}

// Without a reporter of its own the window tells the outcome in a right-to-left message box
// with the same text, and comes back once the box is closed.
void MainWindowTest::messageBoxIsPersianRightToLeft() {
  Harness recorded;
  recorded.PressDesign();
  QCOMPARE(recorded.messages.size(), size_t{1});

  Harness harness;
  harness.window.SetReporter({});
  QString shown;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    shown = box->text();
    direction = box->layoutDirection();
    box->button(QMessageBox::Ok)->click();
  });
  harness.PressDesign();
  QCOMPARE(shown, Q(recorded.messages.front()));
  QCOMPARE(direction, Qt::RightToLeft);
  QCOMPARE(harness.window.focusWidget(), harness.List("List1"));
}

void MainWindowTest::hostileInputsNeverShowInfinityOrNaN_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::newRow("Fy 0") << "Text4"
                        << "0";
  QTest::newRow("Fy -6000") << "Text4"
                            << "-6000";
  QTest::newRow("negative concrete strength") << "Text3"
                                              << "-200";
  QTest::newRow("zero slab") << "Text12"
                             << "0";
  QTest::newRow("zero spacing") << "Text11"
                                << "0";
  QTest::newRow("largest dead load") << "Text1"
                                     << "3.4e38";
  QTest::newRow("largest span") << "Text5"
                                << "3.4e38";
  QTest::newRow("negative block height") << "Text10"
                                         << "-1e38";
  QTest::newRow("tiny span") << "Text5"
                             << "1e-38";
  QTest::newRow("negative span") << "Text5"
                                 << "-5.8";
}

// Whatever the user types, the program survives it and no box shows a non-number.
void MainWindowTest::hostileInputsNeverShowInfinityOrNaN() {
  QFETCH(QString, box);
  QFETCH(QString, typed);
  Harness harness;
  harness.ChooseBar("List1", 22);
  harness.ChooseBar("List2", 6);
  harness.Type(box.toStdString(), typed.toStdString());
  for (int press = 0; press < 2; ++press) {
    harness.PressDesign();
    for (const auto& [name, text] : AllBoxes(harness)) {
      const QString shown = Q(text).toLower();
      QVERIFY2(!shown.contains("inf") && !shown.contains("nan"), (name + ": " + text).c_str());
    }
  }
}

void MainWindowTest::enterInAnInputRunsTheDesign() {
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  QLineEdit* slab = harness.Box("Text12");
  slab->setFocus();
  QTest::keyClick(slab, Qt::Key_Return);
  QCOMPARE(harness.Text("Text9"), std::string("4.54160233277327"));
  QCOMPARE(harness.Text("Text19"), std::string("17.5"));
}

void MainWindowTest::tabVisitsInputsListsThenButtons() {
  Harness harness;
  harness.window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&harness.window));
  harness.Box("Text1")->setFocus();
  const QStringList expected = {
      "Text2",          "Text3",    "Text4",    "Text5",        "Text10",
      "Text11",         "Text12",   "List1",    "List2",        "Command1",
      "Command4",       "Command3", "Command2", "CommandSheet", "CommandSpanTable",
      "CommandSuggest", "Text1"};
  QStringList visited;
  for (qsizetype step = 0; step < expected.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "");
  }
  QCOMPARE(visited, expected);
}

// While the tie window is open, a click on the design button of the main window does
// nothing: the area box stays empty although both bars are chosen.
void MainWindowTest::secondaryWindowBlocksMainWindow() {
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  QPointer<QDialog> opened;
  bool modal = false;
  std::string area_while_open = "not reached";
  QTimer::singleShot(0, [&] {
    opened = OpenDialog();
    modal = opened != nullptr && QApplication::activeModalWidget() == opened;
    QTest::mouseClick(harness.Button("Command1"), Qt::LeftButton);
    QTest::keyClick(harness.window.windowHandle(), Qt::Key_Return);
    area_while_open = harness.Text("Text9");
    if (opened) opened->reject();
  });
  QTest::mouseClick(harness.Button("Command4"), Qt::LeftButton);
  QVERIFY(area_while_open != "not reached");
  QCOMPARE(area_while_open, std::string());
  QVERIFY(modal);
  QVERIFY(opened.isNull());  // discarded on closing
  // Afterwards the button works again.
  harness.PressDesign();
  QCOMPARE(harness.Text("Text9"), std::string("4.54160233277327"));
}

void MainWindowTest::secondaryWindowsOpenAfreshAndAreDiscarded_data() {
  QTest::addColumn<QString>("button");
  QTest::newRow("tie window") << "Command4";
  QTest::newRow("notes window") << "Command3";
  QTest::newRow("author window") << "Command2";
}

void MainWindowTest::secondaryWindowsOpenAfreshAndAreDiscarded() {
  QFETCH(QString, button);
  Harness harness;
  std::vector<QPointer<QDialog>> opened;
  int modal = 0;
  for (int opening = 0; opening < 2; ++opening) {
    QTimer::singleShot(0, [&] {
      QDialog* dialog = OpenDialog();
      opened.emplace_back(dialog);
      if (dialog != nullptr && QApplication::activeModalWidget() == dialog) ++modal;
      if (dialog != nullptr) dialog->reject();
    });
    QTest::mouseClick(harness.Button(button.toStdString()), Qt::LeftButton);
  }
  QCOMPARE(opened.size(), size_t{2});
  QCOMPARE(modal, 2);
  for (const QPointer<QDialog>& window : opened) QVERIFY(window.isNull());
}

// The tie window's own Load runs at each opening: a changed area comes back as "2".
void MainWindowTest::tieWindowStartsAgainWithItsDefault() {
  Harness harness;
  QStringList seen;
  for (int opening = 0; opening < 2; ++opening) {
    QTimer::singleShot(0, [&] {
      QDialog* dialog = OpenDialog();
      if (dialog == nullptr) return;
      auto* area = forms::Find<QLineEdit>(dialog, "Text1");
      seen << (area != nullptr ? area->text() : QString("no box"));
      if (area != nullptr) area->setText("7");
      dialog->reject();
    });
    QTest::mouseClick(harness.Button("Command4"), Qt::LeftButton);
  }
  QCOMPARE(seen, QStringList({"2", "2"}));
}

void MainWindowTest::earlyEndShowsUnwrittenResultsOutOfDate_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("current");  // the output boxes the failed run wrote
  QTest::newRow("span too long to compute: ends at the tensile steel")
      << "Text5"
      << "1e38" << QStringList{"Text17"};
  QTest::newRow("no yield stress: ends at the tensile steel") << "Text4"
                                                              << "0" << QStringList{"Text17"};
  QTest::newRow("a word in a box: nothing written") << "Text2"
                                                    << "abc" << QStringList{};
}

// After a completed run, a run that ends early leaves every result it did not write with the
// texts of the earlier run: they stay, dimmed, with a hint that says why, until a run
// completes again.
void MainWindowTest::earlyEndShowsUnwrittenResultsOutOfDate() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QStringList, current);
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  harness.PressDesign();
  QVERIFY(harness.messages.empty());
  const auto before = AllBoxes(harness);
  for (std::string_view name : kOutputs) QVERIFY(!forms::IsOutOfDate(harness.Box(name)));

  harness.Type(box.toStdString(), text.toStdString());
  harness.PressDesign();
  QCOMPARE(harness.messages.size(), size_t{1});
  for (std::string_view name : kOutputs) {
    QLineEdit* output = harness.Box(name);
    const bool written = current.contains(Q(name));
    QVERIFY2(forms::IsOutOfDate(output) == !written, name.data());
    if (!written) {
      // The earlier text stays as it was, and the hint tells why it is dimmed.
      for (const auto& [earlier_name, earlier_text] : before) {
        if (earlier_name == name) QCOMPARE(harness.Text(name), earlier_text);
      }
      QVERIFY2(output->toolTip().contains(Q("طراحي پيشين")), name.data());
      QVERIFY(output->palette().color(QPalette::Text) !=
              harness.Box("Text1")->palette().color(QPalette::Text));
    }
  }
  const QColor dimmed = harness.Box("Text9")->palette().color(QPalette::Text);

  // The next completed run makes every result current again.
  // A failed depth check may have emptied an input too: type the earlier inputs back.
  for (const auto& [name, earlier] : before) {
    if (std::find(std::begin(kInputs), std::end(kInputs), name) != std::end(kInputs)) {
      harness.Type(name, earlier);
    }
  }
  harness.PressDesign();
  QCOMPARE(harness.messages.size(), size_t{1});
  for (std::string_view name : kOutputs) {
    QVERIFY2(!forms::IsOutOfDate(harness.Box(name)), name.data());
    QVERIFY2(!harness.Box(name)->toolTip().contains(Q("طراحي پيشين")), name.data());
  }
  QVERIFY(harness.Box("Text9")->palette().color(QPalette::Text) != dimmed);
}

void MainWindowTest::editedInputsShowResultsOutOfDate_data() {
  QTest::addColumn<bool>("completed_first");  // the run before the edit completed
  QTest::newRow("after a completed run") << true;
  QTest::newRow("after a run that ended early") << false;
}

// An input typed or a bar chosen after a run leaves every result on show from the inputs
// before: all of them dim, with a hint that the inputs changed, until the next run. Typing
// the input back as the run read it makes them what they were.
void MainWindowTest::editedInputsShowResultsOutOfDate() {
  QFETCH(bool, completed_first);
  const QString edited_hint = Q("ورودي ها پس از آخرين طراحي تغيير کرده اند");
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  harness.PressDesign();
  if (!completed_first) {
    // Fy = 0 ends the run at the tensile steel: Text17 is written, the others dimmed.
    harness.Type("Text4", "0");
    harness.PressDesign();
  }
  const auto expect_as_the_run_left = [&] {
    QVERIFY(!harness.window.ResultsOutOfDate());
    for (std::string_view name : kOutputs) {
      QLineEdit* output = harness.Box(name);
      QVERIFY2(forms::IsOutOfDate(output) == (!completed_first && name != "Text17"), name.data());
      QVERIFY2(!output->toolTip().contains(edited_hint), name.data());
    }
  };
  const auto expect_all_dimmed = [&](const char* why) {
    QVERIFY2(harness.window.ResultsOutOfDate(), why);
    for (std::string_view name : kOutputs) {
      QLineEdit* output = harness.Box(name);
      QVERIFY2(forms::IsOutOfDate(output), (std::string(why) + " " + std::string(name)).c_str());
      QVERIFY2(output->toolTip().contains(edited_hint), name.data());
    }
  };
  expect_as_the_run_left();
  const std::string before_area = harness.Text("Text9");

  // Typing into the span: the texts stay, every one dimmed.
  harness.Type("Text5", "4");
  expect_all_dimmed("span typed");
  QCOMPARE(harness.Text("Text9"), before_area);
  harness.Type("Text5", "5.8");
  expect_as_the_run_left();

  // A bar chosen by a click.
  harness.ChooseBar("List2", 10);
  expect_all_dimmed("reinforcing bar chosen");
  harness.ChooseBar("List2", 8);
  expect_as_the_run_left();

  // Another decimal separator writes the same figures: the results stay current, and typing
  // the span back in that separator keeps them so.
  harness.window.SetNumberFormat(Format("/"));
  QCOMPARE(harness.Text("Text5"), std::string("5/8"));
  expect_as_the_run_left();
  harness.Type("Text5", "4");
  harness.Type("Text5", "5/8");
  expect_as_the_run_left();
  harness.window.SetNumberFormat(Format("."));

  // The next run makes every result it writes current again.
  harness.Type("Text4", "3000");
  harness.Type("Text5", "4");
  expect_all_dimmed("inputs typed before the run");
  const std::size_t messages = harness.messages.size();
  harness.PressDesign();
  QCOMPARE(harness.messages.size(), messages);
  QVERIFY(!harness.window.ResultsOutOfDate());
  for (std::string_view name : kOutputs) {
    QVERIFY2(!forms::IsOutOfDate(harness.Box(name)), name.data());
    QVERIFY2(!harness.Box(name)->toolTip().contains(Q("طراحي پيشين")), name.data());
  }
  QVERIFY(harness.Text("Text9") != before_area);
}

void MainWindowTest::meaninglessSpanOrLoadIsReportedAndSelected_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("advice");
  QTest::newRow("span of 0") << "Text5"
                             << "0"
                             << "بايد بيشتر از 0 باشد";
  QTest::newRow("span of -3 m") << "Text5"
                                << "-3"
                                << "بايد بيشتر از 0 باشد";
  QTest::newRow("dead load of -200") << "Text1"
                                     << "-200"
                                     << "نمي تواند منفي باشد";
  QTest::newRow("live load of -200") << "Text2"
                                     << "-200"
                                     << "نمي تواند منفي باشد";
}

// A span of 0 or below or a negative load is an input error: the message names the input and
// says what to type, the box is selected for the fix, and no result is written.
void MainWindowTest::meaninglessSpanOrLoadIsReportedAndSelected() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, advice);
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  harness.Type(box.toStdString(), text.toStdString());
  harness.PressDesign();
  QCOMPARE(harness.messages.size(), size_t{1});
  const QString message = Q(harness.messages.front());
  QVERIFY2(message.contains(advice), qPrintable(message));
  const std::string label = box == "Text5"   ? "Label3(2)"
                            : box == "Text1" ? "Label1(0)"
                                             : "Label1(2)";
  QVERIFY2(message.contains(CaptionWords(label)), qPrintable(message));
  QCOMPARE(harness.Box(box.toStdString())->selectedText(), text);
  for (std::string_view name : kOutputs) QVERIFY2(harness.Text(name).empty(), name.data());
}

// The arrangement of the worked case, «2T10  + », in a box a fifth too narrow for it (as in
// a wider font than this machine's): its plus sign is never swallowed by an ellipsis. A text
// far too long for the box is still shortened.
void MainWindowTest::anArrangementTooWideIsFittedNotCut() {
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  harness.PressDesign();
  QLineEdit* arrangement = harness.Box("Text25");
  QCOMPARE(arrangement->text(), QStringLiteral("2T10  + "));
  const int needed = arrangement->fontMetrics().horizontalAdvance(QStringLiteral("2T10  +"));
  arrangement->resize(needed * 4 / 5 + 4, arrangement->height());
  const QString shown = forms::ShownText(arrangement);
  QVERIFY2(shown.contains(QStringLiteral("2T10")) && shown.contains('+') &&
               !shown.contains(QChar(0x2026)) && !shown.contains(QStringLiteral("...")),
           qPrintable(shown));
  arrangement->resize(needed / 4, arrangement->height());
  QVERIFY(forms::ShownText(arrangement).size() < arrangement->text().size());
}

// A result wider than its box keeps the box's width; the box shows it cut with an ellipsis
// and its hint holds the whole text, so a cut exponent is never read as a plain number.
void MainWindowTest::cutResultsAreMarkedAndHinted() {
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  const QSize area_size = harness.Box("Text9")->size();
  harness.Type("Text4", "1e10");
  harness.PressDesign();
  QLineEdit* area = harness.Box("Text9");
  QVERIFY2(harness.Text("Text9").find("E-") != std::string::npos, harness.Text("Text9").c_str());
  QCOMPARE(area->size(), area_size);
  QVERIFY(forms::IsCut(area));
  QVERIFY(area->toolTip().contains(area->text()));

  // What the box draws: the digits cut before the exponent, which shows whole, and an
  // ellipsis where the digits were cut.
  const QString shown = forms::ShownText(area);
  QVERIFY2((shown.contains(QChar(0x2026)) || shown.contains("...")) && shown.endsWith("E-06") &&
               shown.startsWith("1") && shown.size() < area->text().size(),
           qPrintable(shown));
  // And it draws that, not the start of the text as a plain box would.
  QLineEdit plain;
  plain.setFrame(false);
  plain.setFont(area->font());
  plain.setPalette(area->palette());
  plain.setAlignment(area->alignment());
  plain.setTextMargins(0, 0, 0, 0);
  plain.setContentsMargins(0, 0, 0, 0);
  plain.resize(area->size());
  plain.setText(area->text());
  plain.setCursorPosition(0);
  QVERIFY(area->grab().toImage() != plain.grab().toImage());

  // Every result: a hint with the whole text exactly when it is cut.
  for (std::string_view name : kOutputs) {
    QLineEdit* box = harness.Box(name);
    QVERIFY2(box->toolTip().contains(box->text()) == forms::IsCut(box) || box->text().isEmpty() ||
                 box->text().trimmed().isEmpty(),
             name.data());
  }
  // The worked case: its 15 digits do not fit the area box either, and show cut at the end;
  // a text that fits carries no such hint.
  harness.Type("Text4", "3000");
  harness.Type("Text10", "20");  // a failed depth check may have emptied it
  harness.Type("Text12", "5");
  harness.PressDesign();
  QCOMPARE(area->text(), QString("4.54160233277327"));
  QVERIFY(forms::IsCut(area));
  QVERIFY(forms::ShownText(area).startsWith("4.5"));
  QCOMPARE(area->toolTip(), area->text());
  QVERIFY(!forms::IsCut(harness.Box("Text26")));
  QCOMPARE(harness.Box("Text26")->toolTip(), QString());
}

// After a run, another decimal separator shows the results in it: each figure as the run
// writes it, "4.587" as "4/587", current. Where the run emptied the block box (a span of 7.5 m
// on the 25 cm floor), the run cannot be made again: its results are dimmed.
void MainWindowTest::anotherSeparatorShowsTheResultsInIt() {
  Harness harness;
  harness.ChooseBar("List1", 10);
  harness.ChooseBar("List2", 8);
  harness.PressDesign();
  std::vector<std::pair<std::string, std::string>> before;
  for (std::string_view name : kOutputs) before.emplace_back(name, harness.Text(name));
  QVERIFY(harness.Text("Text9").find('.') != std::string::npos);
  harness.window.SetNumberFormat(Format("/"));
  for (const auto& [name, text] : before) {
    std::string slashed = text;
    std::replace(slashed.begin(), slashed.end(), '.', '/');
    QCOMPARE(harness.Text(name), slashed);
    QVERIFY2(!forms::IsOutOfDate(harness.Box(name)), name.c_str());
  }
  QVERIFY(!harness.window.ResultsOutOfDate());

  harness.Type("Text5", "7/5");
  harness.PressDesign();
  QCOMPARE(harness.Text("Text10"), std::string());
  const std::string area = harness.Text("Text9");
  harness.window.SetNumberFormat(Format("."));
  QCOMPARE(harness.Text("Text9"), area);
  for (std::string_view name : kOutputs) {
    QVERIFY2(forms::IsOutOfDate(harness.Box(name)), name.data());
  }
}

}  // namespace zelvar

QTEST_MAIN(zelvar::MainWindowTest)
#include "main_window_test.moc"
