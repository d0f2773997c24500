// Start-up of the program: Qt's own Persian texts in the standard dialogs, buttons and the
// right-click menu of the boxes.

#include "gui/application.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "gui/forms/form.h"

namespace zelvar {

// True when `text` holds a letter of the Arabic script and no Latin letter.
bool IsPersian(const QString& text) {
  bool arabic = false;
  for (const QChar c : text) {
    if (c.script() == QChar::Script_Latin) return false;
    arabic = arabic || c.script() == QChar::Script_Arabic;
  }
  return arabic;
}

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!QFile::exists(QtTranslationsFolder() + "/qtbase_fa.qm")) {
      QSKIP("Qt's Persian translations (qt6-translations-l10n) are not installed");
    }
    QVERIFY(SetUpApplication(*qApp));
  }

  void standardButtonsSpeakPersian_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel);
    QTest::newRow("Save") << int(QDialogButtonBox::Save);
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes);
    QTest::newRow("No") << int(QDialogButtonBox::No);
  }
  void standardButtonsSpeakPersian() {
    QFETCH(int, button);
    QDialogButtonBox box;
    QPushButton* made = box.addButton(static_cast<QDialogButtonBox::StandardButton>(button));
    QVERIFY2(IsPersian(made->text()), qPrintable(made->text()));
  }

  // Undo, Redo, Cut, Copy, Paste, Delete, Select All.
  void boxMenuSpeaksPersian() {
    QLineEdit box;
    box.setText("5.8");
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    int items = 0;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      QString text = action->text().section('\t', 0, 0);
      text.remove('&');
      QVERIFY2(IsPersian(text), qPrintable(text));
      ++items;
    }
    QVERIFY(items >= 7);
  }

  void fileDialogSpeaksPersian() {
    // The question a save dialog asks before it replaces a file, and its own words.
    const QString replace = QCoreApplication::translate(
        "QFileDialog", "%1 already exists.\nDo you want to replace it?");
    QVERIFY2(IsPersian(replace.section('\n', 0, 0).remove("%1")), qPrintable(replace));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QVERIFY2(IsPersian(dialog.labelText(QFileDialog::Reject).remove('&')),
             qPrintable(dialog.labelText(QFileDialog::Reject)));
    QVERIFY2(IsPersian(dialog.labelText(QFileDialog::FileType)),
             qPrintable(dialog.labelText(QFileDialog::FileType)));
  }

  // Qt's Persian texts turn the standard dialogs right to left.
  void standardDialogsReadRightToLeft() {
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  }

  // The menu bar's extension icon is made when first drawn, and is then the style's own.
  void theExtensionIconIsTheStylesOwn() {
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
      const QImage late = style->standardIcon(which).pixmap(16, 16).toImage();
      const QImage own = style->baseStyle()->standardIcon(which).pixmap(16, 16).toImage();
      QVERIFY(!late.isNull());
      QCOMPARE(late, own);
    }
  }

  // In a right-to-left menu the shortcut («کنترل+T») is drawn left of its item's text; the
  // widest item keeps a clear gap between the two, wider than the blanks between its words.
  void menuShortcutsStandClearOfTheirText() {
    QMenu menu;
    menu.setLayoutDirection(Qt::RightToLeft);
    menu.setFont(forms::MakeFont({9.75}));
    QAction* widest = menu.addAction(QStringLiteral("جدول تيرچه هاي سقف..."));
    widest->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    menu.addAction(QStringLiteral("مشخصات پروژه..."));
    menu.adjustSize();
    const QImage image = menu.grab().toImage();
    // The item's row inside the menu's frame.
    const QRect row = menu.actionGeometry(widest).adjusted(3, 3, -3, -3);
    int paper = 0;
    for (int x = row.left(); x <= row.right(); ++x) {
      paper = std::max(paper, qGray(image.pixel(x, row.center().y())));
    }
    const auto inked = [&](int x) {
      for (int y = row.top(); y <= row.bottom(); ++y) {
        if (qGray(image.pixel(x, y)) < paper - 80) return true;
      }
      return false;
    };
    // The widest run of clear columns between the row's first and last inked columns.
    int widest_gap = 0;
    int gap = -1;
    for (int x = row.left(); x <= row.right(); ++x) {
      if (inked(x)) {
        widest_gap = std::max(widest_gap, gap);
        gap = 0;
      } else if (gap >= 0) {
        ++gap;
      }
    }
    const int blank = QFontMetrics(menu.font()).horizontalAdvance(QLatin1Char(' '));
    QVERIFY2(widest_gap >= 3 * blank,
             qPrintable(QString("%1 px, a blank %2 px").arg(widest_gap).arg(blank)));
  }

  // Until the program's window is first painted, the application's font is the windows' own,
  // the one font every line edit lays its text out in before it takes its own; then the
  // tooltips and standard dialogs get the windows' families at the desktop's size.
  void theApplicationFontTakesTheDesktopSizeAfterTheFirstPaint() {
    const QFont desktop = QApplication::font();
    forms::UseWindowFamilies();
    QCOMPARE(QApplication::font(), forms::MakeFont({}));
    {
      QWidget window;
      window.resize(40, 40);
      forms::UseDesktopSizeAfterFirstPaint(&window);
      window.show();
      QTRY_COMPARE(QApplication::font().pointSizeF(), desktop.pointSizeF());
    }
    QCOMPARE(QApplication::font().bold(), desktop.bold());
    QCOMPARE(QApplication::font().families(), forms::MakeFont({}).families());
    QApplication::setFont(desktop);
  }
};

}  // namespace zelvar

QTEST_MAIN(zelvar::ApplicationTest)
#include "application_test.moc"
