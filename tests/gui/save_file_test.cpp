// Saving a file: the earlier file survives every failure byte for byte, nothing is left
// behind, and the user is told which file and why.

#include "gui/desktop/save_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>

#include "calc/joist_design.h"
#include "file_contents.h"
#include "gui/documents/sheet_pages.h"
#include "gui/forms/form.h"
#include "gui/span_table_window.h"

namespace zelvar {
namespace {

using desktop::SaveFile;
using desktop::SaveOutcome;

const QByteArray kOldContents = "the earlier file\r\nas the engineer saved it\r\n";

// A megabyte of CSV, more than the small disks below hold.
bool WriteMegabyte(QIODevice& file) {
  const QByteArray line(1023, 'x');
  for (int i = 0; i < 1024; ++i) {
    if (file.write(line + '\n') != 1024) return false;
  }
  return true;
}

// A PDF of many pages of text, painted straight into the device: the sheet's way of saving.
bool WriteLongPdf(QIODevice& file) {
  QPdfWriter pdf(&file);
  // Uncompressed, so the file outgrows a small disk.
  pdf.setPdfVersion(QPdfWriter::PdfVersion_1_4);
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  for (int page = 0; page < 60; ++page) {
    if (page > 0) pdf.newPage();
    for (int line = 0; line < 40; ++line) {
      painter.drawText(
          100, 300 + line * 250,
          QString("page %1 line %2 ").arg(page).arg(line) + QString(60, QChar(0x0645)));
    }
  }
  return painter.end();
}

// The path as the message must show it: the native spelling held left to right (LRI, LRM,
// the path, LRM, PDI).
QString Isolated(const QString& path) {
  return QStringLiteral("\u2066\u200E") + QDir::toNativeSeparators(path) +
         QStringLiteral("\u200E\u2069");
}

// A small tmpfs mounted on a fresh folder for as long as it lives; mounting needs root.
class SmallDisk {
 public:
  explicit SmallDisk(int kilobytes) {
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    mounted_ = folder_.isValid() && QDir(folder_.path()).mkdir("disk") &&
               ::mount("zelvar-test", Path().toLocal8Bit().constData(), "tmpfs", 0,
                       options.constData()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(Path().toLocal8Bit().constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  QString Path() const { return folder_.filePath("disk"); }

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
};

// A save onto the full disk failed, said so, and left the earlier file alone.
void ExpectTheOldFileKept(const SaveOutcome& outcome, const SmallDisk& disk, const QString& name) {
  const QString path = disk.Path() + "/" + name;
  QVERIFY(!outcome.saved());
  QVERIFY2(outcome.message.contains(Isolated(path)), qPrintable(outcome.message));
  QVERIFY2(outcome.message.contains("جاي خالي روي ديسک نمانده است."), qPrintable(outcome.message));
  QCOMPARE(Contents(path), kOldContents);
  QCOMPARE(QDir(disk.Path()).entryList(QDir::Files), QStringList{name});
}

class SaveFileTest : public QObject {
  Q_OBJECT

 private slots:
  void SavesAndReplaces() {
    QTemporaryDir dir;
    const QString path = dir.filePath("spans.csv");
    QVERIFY(SaveFile(path, [](QIODevice& file) { return file.write("a,b\r\n") == 5; }).saved());
    QCOMPARE(Contents(path), QByteArray("a,b\r\n"));
    // Over an existing file: the new contents, and no temporary file left beside it.
    Put(path, kOldContents);
    QVERIFY(SaveFile(path, [](QIODevice& file) { return file.write("c\r\n") == 3; }).saved());
    QCOMPARE(Contents(path), QByteArray("c\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"spans.csv"});
  }

  // Each failure that needs no privilege: the old file stays as it was, nothing else appears
  // in the folder, and the message names the file and the reason.
  void KeepsTheOldFileOnEveryFailure_data() {
    QTest::addColumn<QString>("name");  // the file saved, inside the test's folder
    QTest::addColumn<int>("writer");    // 0 gives up half way, 1 writes a megabyte
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("earlier");  // a file was there before, and is said untouched
    QTest::newRow("the writer gives up half way")
        << "sheet.pdf" << 0 << QString("محتواي پرونده ساخته نشد.") << true;
    QTest::newRow("no such folder") << "missing/sheet.pdf" << 1 << QString("وجود ندارد.") << false;
    QTest::newRow("a new name, the writer gives up")
        << "new.pdf" << 0 << QString("محتواي پرونده ساخته نشد.") << false;
    QTest::newRow("the name is a folder")
        << "folder" << 1 << QString("يک پوشه است، نه پرونده.") << false;
  }
  void KeepsTheOldFileOnEveryFailure() {
    QFETCH(QString, name);
    QFETCH(int, writer);
    QFETCH(QString, reason);
    QFETCH(bool, earlier);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QString old_path = dir.filePath("sheet.pdf");
    Put(old_path, kOldContents);
    const QString path = dir.filePath(name);
    const SaveOutcome outcome = SaveFile(path, [writer](QIODevice& file) {
      if (writer == 1) return WriteMegabyte(file);
      file.write("%PDF-1.4 half a sheet");
      return false;
    });
    QVERIFY(!outcome.saved());
    QVERIFY2(outcome.message.contains(Isolated(path)), qPrintable(outcome.message));
    QVERIFY2(outcome.message.contains(reason), qPrintable(outcome.message));
    QCOMPARE(outcome.message.contains("پرونده پيشين دست نخورده مانده است."), earlier);
    QCOMPARE(Contents(old_path), kOldContents);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{"folder", "sheet.pdf"}));
  }

  // A disk that fills up during the save: a small tmpfs (mounting needs root) for the CSV
  // and the PDF, and, without root, a file size limit the kernel enforces on this process.
  void FullDiskKeepsTheOldFile_data() {
    QTest::addColumn<bool>("pdf");
    QTest::newRow("CSV bytes") << false;
    QTest::newRow("a PDF painted into the file") << true;
  }
  void FullDiskKeepsTheOldFile() {
    QFETCH(bool, pdf);
    const std::function<bool(QIODevice&)> writer = pdf ? WriteLongPdf : WriteMegabyte;
    const SmallDisk disk(64);
    if (!disk.mounted()) {
      QSKIP("cannot mount a small tmpfs here (not root); the file size limit case covers it");
    }
    Put(disk.Path() + "/sheet.pdf", kOldContents);
    ExpectTheOldFileKept(SaveFile(disk.Path() + "/sheet.pdf", writer), disk, "sheet.pdf");
  }

  void FileSizeLimitKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("spans.csv");
    Put(path, kOldContents);
    // Past the limit a write fails with EFBIG instead of raising SIGXFSZ.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit small = old_limit;
    small.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveOutcome outcome = SaveFile(path, WriteMegabyte);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    QVERIFY(!outcome.saved());
    QVERIFY2(outcome.message.contains(Isolated(path)), qPrintable(outcome.message));
    QVERIFY2(outcome.message.contains("نوشتن روي ديسک ممکن نشد"), qPrintable(outcome.message));
    QCOMPARE(Contents(path), kOldContents);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"spans.csv"});
  }

  // The windows' saves on a disk that fills up: the sheet's PDF, the span table's CSV and
  // its PDF each leave the earlier file as it was and say why.
  void WindowSavesKeepTheOldFileOnAFullDisk_data() {
    QTest::addColumn<int>("document");
    QTest::newRow("sheet PDF") << 0;
    QTest::newRow("span table CSV") << 1;
    QTest::newRow("span table PDF") << 2;
  }
  void WindowSavesKeepTheOldFileOnAFullDisk() {
    QFETCH(int, document);
    // 16 KB: less than any of the three documents.
    const SmallDisk disk(16);
    if (!disk.mounted()) QSKIP("cannot mount a small tmpfs here (not root)");
    NumberFormat format;
    format.decimal_separator = ".";
    JoistFields fields;
    ResetDefaults(fields, format);
    fields.List1 = IndexFromDiameter(BarList::kList1, 10);
    fields.List2 = IndexFromDiameter(BarList::kList2, 8);
    const QString path = disk.Path() + "/document";
    Put(path, kOldContents);
    SaveOutcome outcome;
    if (document == 0) {
      DesignSnapshot run{fields, {}, {}};
      run.outcome = DesignRun(run.fields, format, &run.record);
      outcome = WriteSheetPdf(run, format, path);
    } else {
      std::unique_ptr<QDialog> window(CreateSpanTableWindow(nullptr, fields, format));
      // A table long enough that its CSV outgrows the disk.
      forms::Find<QLineEdit>(window.get(), "TextStep")->setText("0.01");
      forms::Find<QPushButton>(window.get(), "CommandCompute")->click();
      outcome = document == 1 ? WriteSpanTableCsv(window.get(), path)
                              : WriteSpanTablePdf(window.get(), path);
    }
    ExpectTheOldFileKept(outcome, disk, "document");
  }

  // A device, a named pipe or a socket under the name is refused and left what it was: a
  // rename would have put a plain file in its place. A copy of /dev/full needs root to make.
  void NotARegularFileIsRefusedAndKept_data() {
    QTest::addColumn<bool>("device");  // a character device, else a named pipe
    QTest::newRow("named pipe") << false;
    QTest::newRow("a copy of /dev/full") << true;
  }
  void NotARegularFileIsRefusedAndKept() {
    QFETCH(bool, device);
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    const QByteArray name = QFile::encodeName(path);
    if (device) {
      if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
        QSKIP("cannot make a device node here (not root)");
      }
    } else {
      QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    }
    const SaveOutcome outcome = SaveFile(path, WriteLongPdf);
    QVERIFY(!outcome.saved());
    QVERIFY2(outcome.message.contains(Isolated(path)), qPrintable(outcome.message));
    QVERIFY2(outcome.message.contains("پرونده معمولي نيست"), qPrintable(outcome.message));
    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    QVERIFY(device ? S_ISCHR(after.st_mode) : S_ISFIFO(after.st_mode));
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"sheet.pdf"});
  }

  // A read-only file is told in the program's words, and kept. Without root the permission
  // bits make it read-only; root writes whatever they say, so there it is made immutable.
  void ReadOnlyFileIsToldInPersian() {
    QTemporaryDir dir;
    const QString path = dir.filePath("floor.zelvar");
    Put(path, kOldContents);
    const QByteArray name = QFile::encodeName(path);
    bool immutable = false;
    if (::geteuid() == 0) {
      const int fd = ::open(name.constData(), O_RDONLY);
      int flags = 0;
      immutable = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                  (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
      if (fd >= 0) ::close(fd);
      if (!immutable) QSKIP("cannot make a file read-only for root on this file system");
    } else {
      QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    }
    const SaveOutcome outcome =
        SaveFile(path, [](QIODevice& file) { return file.write("{}\n") == 3; });
    if (immutable) {
      const int fd = ::open(name.constData(), O_RDONLY);
      int flags = 0;
      ::ioctl(fd, FS_IOC_GETFLAGS, &flags);
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      ::close(fd);
    }
    QVERIFY(!outcome.saved());
    QVERIFY2(outcome.message.contains(Isolated(path)), qPrintable(outcome.message));
    QVERIFY2(outcome.message.contains("فقط خواندني است"), qPrintable(outcome.message));
    QVERIFY2(!outcome.message.contains("Existing file"), qPrintable(outcome.message));
    QCOMPARE(Contents(path), kOldContents);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"floor.zelvar"});
  }

  // A link to a regular file: the file it leads to gets the new contents, the link stays.
  void LinkToAFileKeepsTheLink() {
    QTemporaryDir dir;
    const QString target = dir.filePath("floor-v3.zelvar");
    const QString link = dir.filePath("floor.zelvar");
    Put(target, kOldContents);
    QVERIFY(QFile::link(target, link));
    QVERIFY(SaveFile(link, [](QIODevice& file) { return file.write("{}\n") == 3; }).saved());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(Contents(target), QByteArray("{}\n"));
  }

  void EmptyNameIsRefused() {
    const SaveOutcome outcome = SaveFile("", WriteMegabyte);
    QVERIFY(!outcome.saved());
    QVERIFY(!outcome.message.isEmpty());
  }
};

}  // namespace
}  // namespace zelvar

QTEST_MAIN(zelvar::SaveFileTest)
#include "save_file_test.moc"
