// The fonts the Windows package ships beside the program, registered at start.

#include "gui/desktop/shipped_fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace zelvar {
namespace {

// Debian's copies of the fonts the package ships (fonts-noto-core).
const QString kNotoFolder = QStringLiteral("/usr/share/fonts/truetype/noto/");

// Each data row fills a fresh temporary folder with real fonts, real fonts under other suffixes
// and .ttf files that hold no font, then compares the count LoadShippedFonts returns with the
// row's figure. Qt Test calls the _data slot first, then the test once per row.
class ShippedFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void registersEachFontOfTheFolder_data() {
    QTest::addColumn<QStringList>("fonts");      // copied from Debian's folder
    QTest::addColumn<QStringList>("impostors");  // .ttf files that hold no font
    QTest::addColumn<QStringList>("others");     // fonts under another suffix
    QTest::addColumn<int>("registered");

    QTest::newRow("the four shipped fonts")
        << QStringList{"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf",
                       "NotoSans-Regular.ttf", "NotoSans-Bold.ttf"}
        << QStringList{} << QStringList{} << 4;
    // Both impostors carry the right suffix, so three .ttf files must give a count of 1.
    QTest::newRow("a damaged file is skipped, the others still count")
        << QStringList{"NotoSansArabic-Regular.ttf"} << QStringList{"broken.ttf", "empty.ttf"}
        << QStringList{} << 1;
    // Both extra files hold real font bytes, so a loader that went by content would return 3, not
    // 1.
    QTest::newRow("only TrueType files are read")
        << QStringList{"NotoSans-Regular.ttf"} << QStringList{}
        << QStringList{"NotoSans-Regular.ttf.bak", "readme.txt"} << 1;
    QTest::newRow("an empty folder") << QStringList{} << QStringList{} << QStringList{} << 0;
  }

  void registersEachFontOfTheFolder() {
    QFETCH(QStringList, fonts);
    QFETCH(QStringList, impostors);
    QFETCH(QStringList, others);
    QFETCH(int, registered);
    // Only this one file is probed; another font absent from the folder fails its copy below.
    if (!QFile::exists(kNotoFolder + "NotoSans-Regular.ttf")) QSKIP("fonts-noto-core is missing");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& font : fonts)
      QVERIFY(QFile::copy(kNotoFolder + font, folder.filePath(font)));
    for (const QString& other : others) {
      QVERIFY(QFile::copy(kNotoFolder + "NotoSans-Regular.ttf", folder.filePath(other)));
    }
    for (const QString& impostor : impostors) {
      // The file closes as each pass ends, so its bytes are written out before the folder is
      // loaded.
      QFile file(folder.filePath(impostor));
      QVERIFY(file.open(QIODevice::WriteOnly));
      // Opening for writing already creates empty.ttf, which stays at zero bytes.
      if (impostor != "empty.ttf") file.write("not a font\n");
    }
    QCOMPARE(LoadShippedFonts(folder.path()), registered);
  }

  void missingFolderRegistersNothing() {
    QTemporaryDir parent;
    // The parent exists but nothing creates "fonts" in it, so the path is sure to be absent.
    QCOMPARE(LoadShippedFonts(parent.filePath("fonts")), 0);
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::ShippedFontsTest)
#include "shipped_fonts_test.moc"
