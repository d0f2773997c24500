#include "gui/forms/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include "project/user_file.h"

namespace zelvar::forms {
namespace {

// Why a temporary file beside `path` could not be opened, told from what the folder is and
// from the kind of error, in the program's own words (Qt's texts are English).
QString WhyNotOpened(const QString& path, const QSaveFile& file) {
  const QFileInfo target(path);
  if (target.isDir()) return "اين نام، نام يک پوشه است.";
  const QFileInfo folder(target.absolutePath());
  if (!folder.exists()) return "پوشه " + LeftToRight(folder.filePath()) + " وجود ندارد.";
  if (!folder.isDir()) return LeftToRight(folder.filePath()) + " پوشه نيست.";
  if (!folder.isWritable() || file.error() == QFileDevice::PermissionsError) {
    return "اجازه نوشتن در پوشه " + LeftToRight(folder.filePath()) + " نيست.";
  }
  if (file.error() == QFileDevice::ResourceError) return "جاي خالي روي ديسک نمانده است.";
  return "پرونده موقت کنار آن ساخته نشد.";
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
  if (file.error() == QFileDevice::PermissionsError) {
    return "اجازه نوشتن در پوشه " + LeftToRight(QFileInfo(path).absolutePath()) + " نيست.";
  }
  return "نوشتن روي ديسک ممکن نشد.";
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

// A save that fails says the earlier file is as it was only when there was one.
QString Failed(const QString& path, const QString& why, bool had_earlier) {
  return "پرونده " + LeftToRight(QDir::toNativeSeparators(path)) + " ذخيره نشد: " + why +
         (had_earlier ? " پرونده پيشين دست نخورده مانده است." : "");
}

}  // namespace

QString LeftToRight(const QString& path) {
  return QStringLiteral("\u2066\u200E") + path + QStringLiteral("\u200E\u2069");
}

SaveOutcome SaveFile(const QString& path, const WriteContents& write) {
  if (path.isEmpty()) return {"نام پرونده خالي است؛ چيزي ذخيره نشد."};
  // Only a regular file is replaced. A device, a named pipe or a socket under the name is
  // refused, never written into (a pipe without a reader would hold the program) and never
  // renamed over (it would become a plain file).
  const FileKind kind = KindOfFile(path.toStdString());
  if (kind == FileKind::kOther) {
    return {"پرونده " + LeftToRight(QDir::toNativeSeparators(path)) +
            " ذخيره نشد: اين نام، نام يک پرونده معمولي نيست (دستگاه، لوله يا سوکت است). "
            "چيزي در آن نوشته نشد."};
  }
  const bool had_earlier = kind == FileKind::kRegular;
  if (kind == FileKind::kUnknown) {
    return {Failed(path,
                   "اجازه ورود به پوشه " +
                       LeftToRight(QDir::toNativeSeparators(QFileInfo(path).absolutePath())) +
                       " نيست.",
                   false)};
  }
  // Qt would refuse a read-only file too, but in English; and a file no one may write is
  // read-only for the administrator as well, who may write anything.
  if (kind == FileKind::kRegular && IsReadOnly(path.toStdString())) {
    return {Failed(path, "پرونده فقط خواندني است (اجازه نوشتن روي آن نيست).", true)};
  }
  QSaveFile file(path);
  // A folder that only lets files be renamed into it would need writing in place, which is
  // exactly what could leave half a file: refuse rather than do that.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    return {Failed(path, WhyNotOpened(path, file), had_earlier)};
  }
  CheckedDevice checked(file);
  const bool made = write(checked);
  // Every byte asked for must be in the file before it may replace the earlier one.
  const bool complete = made && !checked.failed() && file.flush() && file.size() == checked.asked();
  if (!complete) {
    // A write error the device knows, or a disk that filled up under a short write, is the
    // better reason.
    const bool device_failed = file.error() != QFileDevice::NoError || DiskIsFull(path);
    const bool cut = made || checked.failed();
    const QString why =
        device_failed || cut ? WhyNotWritten(path, file) : "محتواي پرونده ساخته نشد.";
    file.cancelWriting();
    return {Failed(path, why, had_earlier)};
  }
  // A file smaller than the device's buffer is written only when the buffer is flushed, and
  // Qt 6.4's commit() renames the file over the target even when that flush fails (a full
  // disk): the earlier file would be lost to an empty one. Flush first, and stop there.
  if (!file.flush() || file.error() != QFileDevice::NoError) {
    const QString why = WhyNotWritten(path, file);
    file.cancelWriting();
    return {Failed(path, why, had_earlier)};
  }
  // commit() syncs to the disk and renames; any write that failed earlier fails it.
  if (!file.commit()) return {Failed(path, WhyNotWritten(path, file), had_earlier)};
  return {};
}

}  // namespace zelvar::forms
