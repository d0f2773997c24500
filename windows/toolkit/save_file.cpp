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
QString WhyNotWritten(const QString& path, const QSaveFile& file) {
  constexpr qint64 kNearlyFull = 64 * 1024;
  const QStorageInfo disk(QFileInfo(path).absolutePath());
  if (file.error() == QFileDevice::ResourceError ||
      (disk.isValid() && disk.bytesAvailable() < kNearlyFull)) {
    return "جاي خالي روي ديسک نمانده است.";
  }
  if (file.error() == QFileDevice::RenameError) {
    return "پرونده تازه به جاي پرونده پيشين گذاشته نشد.";
  }
  if (file.errorString().isEmpty()) return "نوشتن روي ديسک ممکن نشد.";
  return "نوشتن روي ديسک ممکن نشد (" + LeftToRight(file.errorString()) + ").";
}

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
  if (!write(file)) {
    // A write error the device already knows is the better reason.
    const bool device_failed = file.error() != QFileDevice::NoError;
    const QString why = device_failed ? WhyNotWritten(path, file) : "محتواي پرونده ساخته نشد.";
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
