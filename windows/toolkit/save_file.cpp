#include "windows/toolkit/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace zelvar::toolkit {
namespace {

// Why a temporary file beside `path` could not be opened, told from what the folder is.
QString WhyNotOpened(const QString& path, const QSaveFile& file) {
  const QFileInfo target(path);
  if (target.isDir()) return "اين نام، نام يک پوشه است.";
  const QFileInfo folder(target.absolutePath());
  if (!folder.exists()) return "پوشه " + LeftToRight(folder.filePath()) + " وجود ندارد.";
  if (!folder.isDir()) return LeftToRight(folder.filePath()) + " پوشه نيست.";
  if (!folder.isWritable()) {
    return "اجازه نوشتن در پوشه " + LeftToRight(folder.filePath()) + " نيست.";
  }
  return "پرونده باز نشد (" + LeftToRight(file.errorString()) + ").";
}

// Why writing or committing failed, from the error the file reports. A buffered write that
// meets a full disk may report only a plain write error, so the disk is asked too (while the
// temporary file still takes its room).
bool DiskIsFull(const QString& path) {
  constexpr qint64 kNearlyFull = 64 * 1024;
  const QStorageInfo disk(QFileInfo(path).absolutePath());
  return disk.isValid() && disk.bytesAvailable() < kNearlyFull;
}

QString WhyNotWritten(const QString& path, const QSaveFile& file) {
  if (file.error() == QFileDevice::ResourceError || DiskIsFull(path)) {
    return "جاي خالي روي ديسک نمانده است.";
  }
  if (file.error() == QFileDevice::RenameError) {
    return "پرونده تازه به جاي پرونده پيشين گذاشته نشد.";
  }
  if (file.errorString().isEmpty()) return "نوشتن روي ديسک ممکن نشد.";
  return "نوشتن روي ديسک ممکن نشد (" + LeftToRight(file.errorString()) + ").";
}

// What the writer writes, passed on to the temporary file and counted. A write that the file
// takes only in part, or not at all, is remembered: Qt 6.4 lets a large write that meets a
// full disk fail without setting the file's error, so QSaveFile alone would commit a cut
// PDF over the earlier file.
class CheckedDevice : public QIODevice {
 public:
  explicit CheckedDevice(QSaveFile& file) : file_(file) { open(QIODevice::WriteOnly); }

  bool failed() const { return failed_; }
  qint64 asked() const { return asked_; }

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    asked_ += length;
    const qint64 written = file_.write(data, length);
    if (written != length) failed_ = true;
    return written;
  }
  qint64 readData(char*, qint64) override { return -1; }

 private:
  QSaveFile& file_;
  qint64 asked_ = 0;
  bool failed_ = false;
};

QString Failed(const QString& path, const QString& why) {
  return "پرونده " + LeftToRight(QDir::toNativeSeparators(path)) + " ذخيره نشد: " + why +
         " پرونده پيشين دست نخورده مانده است.";
}

}  // namespace

QString LeftToRight(const QString& path) {
  return QChar(0x2066) + path + QChar(0x2069);
}

SaveOutcome SaveFile(const QString& path, const WriteContents& write) {
  if (path.isEmpty()) return {"نام پرونده خالي است؛ چيزي ذخيره نشد."};
  QSaveFile file(path);
  // A folder that only lets files be renamed into it would need writing in place, which is
  // exactly what could leave half a file: refuse rather than do that.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return {Failed(path, WhyNotOpened(path, file))};
  CheckedDevice checked(file);
  const bool made = write(checked);
  // Every byte asked for must be in the file before it may replace the earlier one.
  const bool complete =
      made && !checked.failed() && file.flush() && file.size() == checked.asked();
  if (!complete) {
    // A write error the device knows, or a disk that filled up under a short write, is the
    // better reason.
    const bool device_failed = file.error() != QFileDevice::NoError || DiskIsFull(path);
    const bool cut = made || checked.failed();
    const QString why = device_failed || cut ? WhyNotWritten(path, file)
                                             : "محتواي پرونده ساخته نشد.";
    file.cancelWriting();
    return {Failed(path, why)};
  }
  // A file smaller than the device's buffer is written only when the buffer is flushed, and
  // Qt 6.4's commit() renames the file over the target even when that flush fails (a full
  // disk): the earlier file would be lost to an empty one. Flush first, and stop there.
  if (!file.flush() || file.error() != QFileDevice::NoError) {
    const QString why = WhyNotWritten(path, file);
    file.cancelWriting();
    return {Failed(path, why)};
  }
  // commit() syncs to the disk and renames; any write that failed earlier fails it.
  if (!file.commit()) return {Failed(path, WhyNotWritten(path, file))};
  return {};
}

}  // namespace zelvar::toolkit
