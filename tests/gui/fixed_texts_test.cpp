// The fixed texts of the tie, notes and author windows, byte for byte, with each window's
// caption, client size and place, and closing with Escape.

#include <QDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <set>
#include <span>
#include <string>

#include "calc/version.h"
#include "gui/author_window.h"
#include "gui/forms/form.h"
#include "gui/notes_window.h"
#include "gui/tie_window.h"

namespace zelvar {
namespace {

// Opens three windows of the program one at a time and compares what they show with tables of
// expected texts, captions, sizes and positions. The tables drive the tests in both directions:
// one test looks up each row's label in its window, another collects the window's labels and
// compares that set with the rows. The data functions pass a Window as an int, and the test casts
// it back and hands it to Open, which builds a fresh owner and dialog through Create. Owner and
// dialog live in two members that cleanup empties in a fixed order.
enum Window { kTie, kNotes, kAuthor };

// One expected label: the window it belongs to, the name it is looked up by, and its text. Both
// strings are UTF-8 and go through QString::fromUtf8 before they are compared. Blanks at either
// end of a text count, because the comparison is exact.
struct FixedText {
  Window window;
  const char* name;
  const char* text;
};

// The texts as the program's rules give them; the hyphen rows are 186 and 147 hyphens.
constexpr FixedText kRuleTexts[] = {
    {kTie, "Label1(1)", "   ضوابط و محدوديت هاي کلاف مياني"},
    {kTie, "Label1(3)",
     "الف: عملکرد کلاف مياني ،جلوگيري از پيچش تيرچه ها همچنين توزيع يکنواخت بار روي سقف تيرچه و "
     "بلوک است . همچنين در محل هايي که بار منفرد وجود داشته باشد ،کلاف مياني اچراء ميشود   "},
    {kTie, "Label1(0)",
     "ب : جهت کلاف مياني عمود برتيرچه ها ميباشد ، حداقل عرض کلاف مياني برابر عرض بتن پاشنه يک "
     "تيرچه و ارتفاع آن برابر ارتفاع سقف خواهد بود"},
    {kTie, "Label1(2)",
     "چ : ميلگردهاي کلاف مياني حداقل يک عدد در بالا و حداقل يک عدد پايين آن تعبيه ميشود اين "
     "ميلگردها آجدار و حداقل قطر آنها 6 ميليمتر خواهد بود"},
    {kTie, "Label1(4)",
     "---------------------------------------------------------------------------------------------"
     "--------------------------------------------------------------------------------------------"
     "-"},
    {kTie, "Label1(7)",
     "     درصورتي که بار زنده سقف کمتر از 350 کيلوگرم بر متر مربع باشد                            "
     " "},
    {kTie, "Label1(6)",
     "           Le <  4 m     به کلاف مياني نيازي نيست               Le : دهانه تيرچه             "
     "                      "},
    {kTie, "Label1(8)",
     "           Le >  4 m      يک کلاف  مياني نيازاست                                             "
     "    "},
    {kTie, "Label1(9)",
     "   حداقل آرماتور طولي کلاف مياني نصف سطح مقطع آرماتور کششي وسط دهانه تيرچه ها ميباشد         "
     "                                        "},
    {kTie, "Label1(5)",
     "        درصورتي که بار زنده سقف بيشتر از 350 کيلوگرم بر متر مربع باشد                        "
     "     "},
    {kTie, "Label1(10)",
     "           Le <  4 m          يک کلاف مياني نيازاست               Le : دهانه تيرچه           "
     "                        "},
    {kTie, "Label1(11)", "           4  < Le <  7 m    دو کلاف مياني نيازاست          "},
    {kTie, "Label1(12)", "           Le >  7 m          سه کلاف مياني نيازاست          "},
    {kTie, "Label1(13)",
     "      حداقل آرماتور طولي هر کلاف مياني سطح مقطع آرماتور کششي وسط دهانه تيرچه ها ميباشد       "
     "                                          "},
    {kTie, "Label1(14)",
     " وارد کنيد  cm2 لطفا با توجه به شروط فوق سطح مقطع آرماتور طولي کلاف را به                   "
     " "},
    {kNotes, "Label7(2)", "براي استفاده از نرم افزار به نکات زير حتما توجه شود"},
    {kNotes, "Label7(18)",
     "نکته مهم : در صورتي که با انتخاب بلوک 25 سانتيمتري بازهم برنامه تقاضاي افزايش ارتفاع بلوک را "
     "کرد توصيه ميشود بدليل عدم دسترسي آسان به بلوکهاي مذکور از تيرچه دوبل استفاده شود"},
    {kNotes, "Label7(0)",
     "الف : بلوکهاي سفالي بارمرده حدود 620کيلوگرم برمترمربع ميباشد ---- دفالت برنامه"},
    {kNotes, "Label7(1)",
     "ب: براي بلوکهاي پلاستوفوم بارمرده سقف 520 کيلوگرم برمتر مربع در نظر بگيريد"},
    {kNotes, "Label7(3)",
     "ج: براي بار زنده مسکوني 200 کيلوگرم بر مترمربع در نظر بگيريد --- دفالت برنامه"},
    {kNotes, "Label7(4)", "د: براي پارکينگ بار زنده را 500 کيلوگرم برمتر مربع در نظربگيريد"},
    {kNotes, "Label7(5)",
     "ه : براي ساير کاربري هاي سقف به مبحث ششم مقررات ملي ايران - بارهاي وارده بر ساختمان مراجعه "
     "شود"},
    {kNotes, "Label7(7)",
     " درنشريه 543  معاونت برنامه ريزي و نظارت راهبردي رئيس جمهور ميباشد  C20  معادل  fc=200 "
     "kg/cm2     : و  "},
    {kNotes, "Label7(13)", "ز : طول ميلگرد تقويتي درجهت اطمينان 2/3 طول کل تيرچه در نظر گرفته شود"},
    {kNotes, "Label7(6)", "توصيه ميشود براي سقف پارکينگ و نيز براي دهانه هاي بزرگتر از 6 متر"},
    {kNotes, "Label7(15)", "حتما از تيرچه دوبل استفاده شود بدين منظور لازم است بار مرده و زنده"},
    {kNotes, "Label7(16)", "نصف شده و به برنامه معرفي گردد تيرچه هاي طراحي شده بصورت"},
    {kNotes, "Label7(17)", "دوبل مصرف شوند و اين مهم در نقشه هاي اجرايي حتما توجه شود"},
    {kNotes, "Label7(10)",
     "---------------------------------------------------------------------------------------------"
     "------------------------------------------------------"},
    {kNotes, "Label7(9)",
     "درصورتي که فونت برنامه مشکل دارد اصلاحات زير را در زبان فارسي ويندور انجام دهيد"},
    {kNotes, "Label7(14)",
     "اصلاحات زير را انجام دهيد  Region and Language وارد   Control Panel  ازطريق"},
    {kNotes, "Label7(12)", "      .   واردکنيد   persian کلمه  format  در پنجره"},
    {kNotes, "Label7(8)", "      .   واردکنيد   iran کلمه location  در پنجره"},
    {kNotes, "Label7(11)",
     "       .  را واردکنيد persian را بازکنيد و کلمه   change system locate....    پنجره "
     "Adminstrative  در پنجره"},
};

// The author window's own lines. The line that mixes Persian with English words is isolated
// right to left (U+2067 ... U+2069).
constexpr FixedText kAuthorTexts[] = {
    {kAuthor, "Label1(0)", kProgramAndVersion},
    {kAuthor, "Label1(1)",
     "طراحي آرماتور تيرچه هاي خرپايي پيش ساخته و کلاف مياني براساس ضوابط نشريه 543"},
    {kAuthor, "Label1(2)", "Precast lattice joist design - Publication 543"},
    {kAuthor, "Label1(3)", "Licence: MIT"},
    {kAuthor, "Label1(4)",
     "\u2067"
     "اشکالات را در issue tracker پروژه گزارش کنيد"
     "\u2069"},
};

// Spans let two arrays of different lengths be walked by the same loops. A table added here is
// picked up by both Labels and EveryLabelIsListed.
const std::span<const FixedText> kTables[] = {kRuleTexts, kAuthorTexts};

// Supplies the first half of a row's tag in Labels_data. The window has to be part of the tag
// because label names repeat: Label1(0) is in both the tie and the author window.
const char* WindowName(Window window) {
  switch (window) {
    case kTie:
      return "Form_zarib";
    case kNotes:
      return "Form_composit";
    case kAuthor:
      return "Form_des";
  }
  return "";
}

// The caller takes ownership of the dialog returned, and Open puts it straight into window_. The
// tie window gets a callback that does nothing with the message it is handed. A new Window value
// needs a case here and in WindowName, otherwise it falls through to the null pointer.
QDialog* Create(Window window, QWidget* owner) {
  switch (window) {
    case kTie:
      return CreateTieWindow(owner, NumberFormat{}, [](QWidget*, const std::string&) {});
    case kNotes:
      return CreateNotesWindow(owner);
    case kAuthor:
      return CreateAuthorWindow(owner);
  }
  return nullptr;
}

// The width a label's text needs on its anchored side: blanks that run out past the free end
// are not drawn, so they do not count.
double NeededWidth(const QLabel& label) {
  // Measures with the label's own font, so the result follows whatever font the machine supplies.
  const QFontMetricsF metrics(label.font());
  QString text = label.text();
  const Qt::Alignment horizontal = label.alignment() & Qt::AlignHorizontal_Mask;
  // A left-aligned "ab   " is measured as "ab", and so is a right-aligned "   ab". Blanks on the
  // anchored side stay, since they push the letters towards the free end. A centred text matches
  // neither branch and is measured whole.
  if (horizontal & Qt::AlignLeft) {
    while (text.endsWith(' ')) text.chop(1);
  } else if (horizontal & Qt::AlignRight) {
    while (text.startsWith(' ')) text.remove(0, 1);
  }
  return metrics.horizontalAdvance(text);
}

}  // namespace

// Qt Test runs the private slots as tests, and calls a slot with the suffix _data first to get the
// rows for its namesake. Open stands in the plain private section so that it is not run as a test
// itself.
class FixedTextsTest : public QObject {
  Q_OBJECT

 private:
  // Leaves window_ shown and exposed over a visible owner_. The owner's centre is at (399, 379),
  // so the 770 pixel wide tie window, centred there without a frame, spans about x = 14 to 784 and
  // still fits in 800.
  void Open(Window window) {
    // Lets a test call Open again without leaving the earlier pair behind.
    cleanup();
    owner_ = std::make_unique<QWidget>();
    // Small enough that the windows centred on it stay inside the offscreen screen (800 x 800).
    owner_->setGeometry(100, 100, 600, 560);
    owner_->show();
    window_.reset(Create(window, owner_.get()));
    window_->show();
    // The tests read sizes and positions next, which are settled only once the window system has
    // shown the window.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  std::unique_ptr<QWidget> owner_;
  // Declared after owner_ so that it is destroyed first, the same order that cleanup keeps.
  std::unique_ptr<QDialog> window_;

 private slots:
  // Qt Test calls this by its name after each test row, whether the row passed or failed. The
  // dialog must go before its owner: a QWidget deletes its children, so resetting owner_ first
  // would leave window_ pointing at a dialog already deleted.
  void cleanup() {
    window_.reset();
    owner_.reset();
  }

  void Labels_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    for (std::span<const FixedText> table : kTables) {
      for (const FixedText& row : table) {
        // The window is stored as an int because the column is declared as int; QFETCH must name
        // the same type.
        QTest::addRow("%s %s", WindowName(row.window), row.name)
            << int(row.window) << QString::fromUtf8(row.name) << QString::fromUtf8(row.text);
      }
    }
  }
  void Labels() {
    QFETCH(int, window);
    QFETCH(QString, name);
    QFETCH(QString, text);
    Open(static_cast<Window>(window));
    const auto* label = forms::Find<QLabel>(window_.get(), name.toStdString());
    QVERIFY2(label != nullptr, "no label of that name");
    QCOMPARE(label->text(), text);
    // Persian letters are written with Arabic yeh and keheh throughout.
    QVERIFY(!text.contains(QChar(0x06CC)));
    // The two characters refused are Farsi yeh (U+06CC) and Arabic kaf (U+0643), leaving U+064A
    // and U+06A9 as the forms in use. They can look alike on screen yet differ in a comparison, so
    // a row retyped on another keyboard layout is caught here.
    QVERIFY(!text.contains(QChar(0x0643)));
    // Nothing of the text is cut off at the label's edges in the fonts that stand in.
    if (!label->wordWrap()) {
      // The needed width is fractional and the label's is whole pixels, hence the one pixel of
      // slack.
      QVERIFY2(NeededWidth(*label) <= label->width() + 1, "the text is wider than its label");
    } else {
      // A wrapped text is checked by its line count. It is laid out 4 pixels narrower than the
      // label in a rectangle too tall to limit it, and the height divided by the font's line
      // height, rounded, gives the lines. These are then multiplied by the pitch the forms use:
      // with a pitch of 20, two lines need 40 pixels and pass in a label 39 or more high.
      const QFontMetricsF metrics(label->font());
      const QRectF natural = metrics.boundingRect(QRectF(0, 0, label->width() - 4, 1e4),
                                                  Qt::TextWordWrap, label->text());
      const int lines = qRound(natural.height() / metrics.height());
      QVERIFY2(lines * forms::WrappedLinePitch(label->font()) <= label->height() + 1,
               "the text has more lines than its label holds");
    }
  }

  // No label is missing from the tables above and none is left over.
  void EveryLabelIsListed_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("Form_zarib") << int(kTie);
    QTest::newRow("Form_composit") << int(kNotes);
    QTest::newRow("Form_des") << int(kAuthor);
  }
  // Equal sets mean that a label added to a window without a row fails, and so does a row whose
  // label is gone. Only direct children whose name starts with "Label" are collected, so a label
  // nested in another widget would count as missing.
  void EveryLabelIsListed() {
    QFETCH(int, window);
    Open(static_cast<Window>(window));
    std::set<QString> listed;
    for (std::span<const FixedText> table : kTables) {
      for (const FixedText& row : table) {
        if (row.window == window) listed.insert(QString::fromUtf8(row.name));
      }
    }
    std::set<QString> shown;
    for (const QLabel* label : window_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (label->objectName().startsWith("Label")) shown.insert(label->objectName());
    }
    QCOMPARE(shown, listed);
  }

  void TieButton() {
    Open(kTie);
    const auto* button = forms::Find<QPushButton>(window_.get(), "Command1");
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), QString::fromUtf8("طراحي ميلگرد کلاف"));
    // The blanks are part of the expected tooltip: two between the words and three at the end.
    QCOMPARE(button->toolTip(), QString::fromUtf8("اجراء  برنامه   "));
  }

  // Client sizes in twips at 15 a pixel: 11550 x 9195, 11175 x 9810, 5295 x 7590.
  void CaptionAndSize_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    // 11550 / 15 = 770 and 9195 / 15 = 613. The null QString stands for an empty caption, as Qt
    // compares null and empty strings as equal.
    QTest::newRow("Form_zarib") << int(kTie) << QString() << QSize(770, 613);
    QTest::newRow("Form_composit")
        << int(kNotes) << QString::fromUtf8(" اطلاعات ضروري براي طراحي") << QSize(745, 654);
    QTest::newRow("Form_des") << int(kAuthor) << QString::fromUtf8("بيوگرافي طراح برنامه")
                              << QSize(353, 506);
  }
  void CaptionAndSize() {
    QFETCH(int, window);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    Open(static_cast<Window>(window));
    QCOMPARE(window_->windowTitle(), caption);
    QCOMPARE(window_->size(), size);
    // Minimum and maximum both equal to the size mean that the user cannot resize the window.
    QCOMPARE(window_->minimumSize(), size);
    QCOMPARE(window_->maximumSize(), size);
    QVERIFY(!(window_->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  // The notes open in the middle of the screen; the tie and author windows over the main
  // window, owned by it.
  void StartPosition_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("on_owner");
    QTest::newRow("Form_zarib") << int(kTie) << true;
    QTest::newRow("Form_composit") << int(kNotes) << false;
    QTest::newRow("Form_des") << int(kAuthor) << true;
  }
  void StartPosition() {
    QFETCH(int, window);
    QFETCH(bool, on_owner);
    Open(static_cast<Window>(window));
    const QPoint centre = on_owner ? owner_->frameGeometry().center()
                                   : window_->screen()->availableGeometry().center();
    // Centres are whole pixels, so rounding may shift them slightly. The horizontal and vertical
    // distances are added: 2 and 2 pass, 3 and 2 do not.
    const QPoint offset = window_->frameGeometry().center() - centre;
    QVERIFY2(offset.manhattanLength() <= 4, "not centred where it should be");
    if (on_owner) QCOMPARE(window_->parentWidget(), owner_.get());
  }

  void AuthorLinesLieOnThePicture() {
    Open(kAuthor);
    const QWidget* picture = forms::FindControl(window_.get(), "Picture1");
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->geometry(), QRect(16, 8, 301, 462));  // 240,120, 4515 x 6930 twips
    // Both geometries are relative to the parent widget, so containment is meaningful only while
    // the picture and the labels share one parent. The picture covers x from 16 to 316 and y from
    // 8 to 469, edges included.
    for (const FixedText& row : kAuthorTexts) {
      const QWidget* label = forms::FindControl(window_.get(), row.name);
      QVERIFY(label != nullptr);
      QVERIFY2(picture->geometry().contains(label->geometry()), row.name);
    }
  }

  // Borrows the three window rows; a column added to that data function appears here too.
  void EscapeCloses_data() { EveryLabelIsListed_data(); }
  void EscapeCloses() {
    QFETCH(int, window);
    Open(static_cast<Window>(window));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The spy must exist before the key is pressed, or the signal would go uncounted. A count of
    // one shows that Escape closed the dialog by rejecting it, exactly once.
    QSignalSpy rejected(window_.get(), &QDialog::rejected);
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!window_->isVisible());
  }
};

}  // namespace zelvar

// Stands outside the namespace because it defines main, hence the qualified class name.
QTEST_MAIN(zelvar::FixedTextsTest)
#include "fixed_texts_test.moc"
