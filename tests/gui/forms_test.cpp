// The window toolkit: twips to pixels, and a small form built from tables.

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QtTest>
#include <string_view>

#include "gui/desktop/save_file.h"
#include "gui/forms/form.h"

namespace zelvar {
namespace {

using namespace forms;

constexpr std::string_view kItems[] = {"   T 6", "   T 8", "   T10"};

// A Persian caption with blanks at both ends, and a long one that cannot fit its label at the
// size asked.
constexpr std::string_view kPersian = " ارتفاع بلوک سقفي  (cm )  ";
constexpr std::string_view kLong =
    "ارتفاع بلوک سقفي ارتفاع بلوک سقفي ارتفاع بلوک سقفي ارتفاع بلوک سقفي ارتفاع بلوک سقفي";

constexpr LabelSpec kLabels[] = {
    {"Label7(1)", {600, 3240, 5535, 375}, kPersian, kWhite, kBlack, {9.75}, Align::kRight},
    {"Label7(2)", {600, 3720, 1500, 375}, kLong, kWhite, kBlack, {9.75}, Align::kRight},
};
constexpr BoxSpec kBoxes[] = {
    {"Text1", {6120, 840, 735, 420}, kBlack, 0xE0E0E0, {11.25}, Align::kCentre, true, "hint"},
    {"Text9", {6120, 1320, 1500, 435}, kWhite, 0x004040, {11.25}, Align::kLeft, false, {}, false},
};
constexpr ListSpec kLists[] = {
    {"List1", {7680, 1800, 5535, 690}, kItems, kBlack, 0x80FFFF, {12}},
};
constexpr ButtonSpec kButtons[] = {
    {"Command1", {10800, 6480, 2775, 495}, "طراحي تيرچه ", 0x00FF00, kBlack, {9.75}, "run"},
};
constexpr SketchLine kLines[] = {{4080, 6840, 9960, 6840}};
constexpr Sketch kSketches[] = {{{}, kLines, {}, {}}};
constexpr PanelSpec kPanels[] = {{"Frame1", {480, 240, 6495, 4455}}};

const FormSpec kForm = {
    .window = {.caption = " Form (II)",
               .border = Border::kFixedSingle,
               .taskbar_entry = true,
               .start = StartPosition::kScreenCentre,
               .client_width = 13905,
               .client_height = 9315,
               .background = 0x004040},
    .panels = kPanels,
    .sketches = kSketches,
    .labels = kLabels,
    .boxes = kBoxes,
    .lists = kLists,
    .buttons = kButtons,
};

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class ToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void twipsBecomePixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("one inch") << 1440 << 96;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("just under half a pixel") << 7 << 0;
    QTest::newRow("just over half a pixel") << 8 << 1;
    QTest::newRow("left of the client area") << -120 << -8;
    QTest::newRow("window width") << 13905 << 927;
  }
  void twipsBecomePixels() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(Px(twips), pixels);
  }

  // Edges are rounded, so controls that meet in twips meet on screen.
  void placesRoundTheirEdges() {
    QCOMPARE(PixelRect({7560, 240, 5775, 975}), QRect(504, 16, 385, 65));
    const QRect left = PixelRect({5160, 7560, 855, 270});
    const QRect right = PixelRect({6015, 7560, 255, 270});
    QCOMPARE(left.right() + 1, right.left());
  }

  void rightAlignmentIsNeverMirrored() {
    QVERIFY(ToQtAlignment(Align::kRight) & Qt::AlignAbsolute);
    QVERIFY(ToQtAlignment(Align::kRight) & Qt::AlignRight);
    QVERIFY(ToQtAlignment(Align::kLeft) & Qt::AlignAbsolute);
    QVERIFY(ToQtAlignment(Align::kCentre) & Qt::AlignHCenter);
  }

  void fontsAskForArialUnicodeThenPersianFonts() {
    // The installed ones of the chain, in its order, then the desktop's default.
    QStringList expected;
    for (const char* family : {"Arial Unicode MS", "Noto Sans Arabic", "Vazirmatn", "Noto Sans"}) {
      if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) expected << family;
    }
    expected << QFont().defaultFamily();
    const QFont font = MakeFont({11.25});
    QCOMPARE(font.families(), expected);
    QVERIFY(font.families().contains("Noto Sans Arabic"));  // installed on every build machine
    // Latin letters, which the Persian fonts lack, come from the sans family on every system
    // (the Windows build ships it), never from a serif system default.
    if (!QFontDatabase::families().contains("Arial Unicode MS", Qt::CaseInsensitive)) {
      QTextLayout layout(QStringLiteral("DesignData"), font);  // letters only: a blank is Persian
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      const QList<QGlyphRun> runs = layout.glyphRuns();
      QVERIFY(!runs.isEmpty());
      for (const QGlyphRun& run : runs) {
        QCOMPARE(run.rawFont().familyName(), QStringLiteral("Noto Sans"));
      }
    }
    QCOMPARE(font.pointSizeF(), 11.25);
    QVERIFY(font.bold());
    QVERIFY(!MakeFont({9.75, false}).bold());
  }

  void windowIsFixedWithoutMinimizeOrMaximize() {
    QWidget form;
    BuildForm(&form, kForm);
    QCOMPARE(form.windowTitle(), QString(" Form (II)"));
    QCOMPARE(form.size(), QSize(927, 621));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
  }

  void dialogWithoutTaskbarEntryBelongsToItsOwner() {
    QWidget owner;
    owner.resize(400, 300);
    auto* form = new QDialog;
    FormSpec spec = kForm;
    spec.window.border = Border::kFixedDialog;
    spec.window.taskbar_entry = false;
    spec.window.start = StartPosition::kOwnerCentre;
    BuildForm(form, spec, &owner);
    QCOMPARE(form->parentWidget(), &owner);
    QVERIFY(form->isWindow());
    QCOMPARE(form->windowType(), Qt::Dialog);
  }

  void controlsAreNamedAndPlaced() {
    QWidget form;
    BuildForm(&form, kForm);
    QCOMPARE(Find<QLabel>(&form, "Label7(1)")->geometry(), QRect(40, 216, 369, 25));
    QCOMPARE(Find<QLineEdit>(&form, "Text1")->geometry(), QRect(408, 56, 49, 28));
    QCOMPARE(Find<QListWidget>(&form, "List1")->geometry(), QRect(512, 120, 369, 46));
    QCOMPARE(Find<QPushButton>(&form, "Command1")->geometry(), QRect(720, 432, 185, 33));
    QVERIFY(FindControl(&form, "Frame1") != nullptr);
    QVERIFY(Find<QLineEdit>(&form, "List1") == nullptr);  // a list is not a box
    QVERIFY(FindControl(&form, "Text2") == nullptr);
  }

  void textsAndHintsAreKeptByteForByte() {
    QWidget form;
    BuildForm(&form, kForm);
    QCOMPARE(Find<QLabel>(&form, "Label7(1)")->text(), Q(kPersian));
    QCOMPARE(Find<QPushButton>(&form, "Command1")->text(), Q("طراحي تيرچه "));
    QCOMPARE(Find<QPushButton>(&form, "Command1")->toolTip(), QString("run"));
    QCOMPARE(Find<QLineEdit>(&form, "Text1")->toolTip(), QString("hint"));
    QListWidget* list = Find<QListWidget>(&form, "List1");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QString("   T 6"));
  }

  // A caption that fits keeps its size; one that does not is drawn smaller until it does.
  void tooLongTextsShrinkToFit() {
    QWidget form;
    BuildForm(&form, kForm);
    QCOMPARE(Find<QLabel>(&form, "Label7(1)")->font().pointSizeF(), 9.75);
    QLabel* crowded = Find<QLabel>(&form, "Label7(2)");
    QVERIFY(crowded->font().pointSizeF() < 9.75);
  }

  // A result wider than its box is drawn whole wherever it can be read: its blanks squeezed
  // (the «+» of a bar pair is never cut), then in a smaller, narrower font; only a figure too
  // long for any readable size is cut, and then it keeps more digits than the box's own font
  // would ("4.54…" showed three).
  void cutResultsKeepWhatTheyCan() {
    QWidget form;
    BuildForm(&form, kForm);
    QLineEdit* box = Find<QLineEdit>(&form, "Text9");
    const QFontMetrics metrics(box->font());
    // The box draws its text 2 px in from each side.
    const auto give_text_room = [box](int room) { box->resize(room + 4, box->height()); };

    box->setText("2T10  + ");
    give_text_room(metrics.horizontalAdvance("2T10 +"));
    QVERIFY(IsCut(box));
    QCOMPARE(ShownText(box), QString("2T10 +"));

    const QString area = "4.54160233277327";
    box->setText(area);
    give_text_room(metrics.horizontalAdvance(area) - 6);
    QVERIFY(IsCut(box));
    QCOMPARE(ShownText(box), area);

    // The main window's area box, 49 px.
    box->resize(49, box->height());
    const QString shown = ShownText(box);
    const QString before = metrics.elidedText(area, Qt::ElideRight, 45);
    const auto digits = [&area](const QString& cut) {
      qsizetype kept = 0;
      while (kept < cut.size() && kept < area.size() && cut[kept] == area[kept]) ++kept;
      return kept;
    };
    QVERIFY2(shown.size() < area.size() + 3 && digits(shown) < area.size(), qPrintable(shown));
    QVERIFY2(digits(shown) > digits(before), qPrintable(shown + " / " + before));
    QVERIFY2(digits(shown) >= 6, qPrintable(shown));
  }

  // A button shows its state as its style used to: a face of its colour with a darker 1 px
  // edge, 2 px of the caption's colour with the focus, a darker face while pressed.
  void buttonsShowTheirStateInFaceAndEdge() {
    QWidget form;
    BuildForm(&form, kForm);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* button = Find<QPushButton>(&form, "Command1");
    const QColor face(0x00, 0xFF, 0x00);
    const int middle = button->height() / 2;
    const auto pixel = [&](int x) { return button->grab().toImage().pixel(x, middle); };
    QCOMPARE(pixel(0), face.darker(160).rgb());
    QCOMPARE(pixel(1), face.rgb());
    QCOMPARE(pixel(button->width() - 1), face.darker(160).rgb());

    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    button->setFocus();
    QVERIFY(button->hasFocus());
    QCOMPARE(pixel(0), QColor(Qt::black).rgb());
    QCOMPARE(pixel(1), QColor(Qt::black).rgb());
    QCOMPARE(pixel(2), face.rgb());

    button->setDown(true);
    QCOMPARE(pixel(2), face.darker(125).rgb());
  }

  // The paragraph of a box runs left to right even for a Persian text: its logical start,
  // where the cursor stands at position 0, is at the left.
  void boxesKeepLeftToRightParagraphs() {
    QWidget form;
    BuildForm(&form, kForm);
    QLineEdit* box = Find<QLineEdit>(&form, "Text9");
    box->setText(Q(" سطح مقطع آرماتورکششي = "));
    box->setCursorPosition(0);
    QVERIFY2(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() < box->width() / 4,
             qPrintable(QString::number(
                 box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x())));
  }

  // A path inside a Persian sentence reads as typed: every character of it stands right of
  // the one before, a slash at either end included ("/tmp/a b.pdf", never "tmp/a b.pdf/").
  void pathsInPersianSentencesReadAsTyped_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("opening slash") << "/tmp/a b.pdf";
    QTest::newRow("closing slash") << "/home/user/";
    QTest::newRow("Windows drive") << "C:\\Users\\a\\floor.zelvar";
    QTest::newRow("Persian name") << "/home/نقشه/سقف ۲.zelvar";
  }
  void pathsInPersianSentencesReadAsTyped() {
    QFETCH(QString, path);
    const QString before = Q("پرونده ");
    const QString text = before + desktop::LeftToRight(path) + Q(" ذخيره نشد.");
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(2000);
    layout.endLayout();
    const int start = static_cast<int>(text.indexOf(path));
    QVERIFY(start > 0);
    // Neighbours in Latin letters, digits and signs: a Persian word inside the path runs
    // right to left, as it should.
    for (int i = start + 1; i < start + path.size(); ++i) {
      if (text[i].unicode() >= 0x80 || text[i - 1].unicode() >= 0x80) continue;
      QVERIFY2(line.cursorToX(i) > line.cursorToX(i - 1),
               qPrintable(QString("%1 at %2 stands left of the character before it")
                              .arg(text[i])
                              .arg(i - start)));
    }
  }

  void boxesWithoutTabStopAreReachedByClickOnly() {
    QWidget form;
    BuildForm(&form, kForm);
    QCOMPARE(Find<QLineEdit>(&form, "Text1")->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(Find<QLineEdit>(&form, "Text9")->focusPolicy(), Qt::ClickFocus);
    QVERIFY(Find<QLineEdit>(&form, "Text1")->hasFrame());
    QVERIFY(!Find<QLineEdit>(&form, "Text9")->hasFrame());
  }

  // Nothing is chosen at start, and taking the focus moves the current row to the first item
  // without choosing it.
  void listsStartWithNothingChosen() {
    QWidget form;
    BuildForm(&form, kForm);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QListWidget* list = Find<QListWidget>(&form, "List1");
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(SelectedIndex(list), -1);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    list->setFocus(Qt::TabFocusReason);
    QCOMPARE(SelectedIndex(list), -1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(SelectedIndex(list), 1);
    QCOMPARE(SelectedIndex(nullptr), -1);
  }

  // Sketches and panels take no clicks: a click on a drawing reaches the window below.
  void drawingsLetClicksThrough() {
    QWidget form;
    BuildForm(&form, kForm);
    QWidget* canvas = form.findChild<QWidget*>("SketchCanvas");
    QVERIFY(canvas != nullptr);
    QVERIFY(canvas->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(FindControl(&form, "Frame1")->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(canvas->geometry(), form.rect());
  }
};

}  // namespace zelvar

QTEST_MAIN(zelvar::ToolkitTest)
#include "forms_test.moc"
