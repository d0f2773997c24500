#include "gui/desktop/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "project/user_file.h"
#include "project/utf8_text.h"

namespace zelvar::desktop {
namespace {

constexpr char kDiskFull[] = "جاي خالي روي ديسک نمانده است.";

QString NoWriting(const QString& folder) {
  return "اجازه نوشتن در پوشه " + LeftToRight(folder) + " نيست.";
}

// Why the temporary file beside `path` could not be opened, told from what the folder is and
// from the kind of error, in the program's own words (Qt's texts are English).
QString WhyNotOpened(const QString& path, const QFile& file) {
  const QFileInfo folder(QFileInfo(path).absolutePath());
  if (!folder.exists()) return "پوشه " + LeftToRight(folder.filePath()) + " وجود ندارد.";
  if (!folder.isDir()) return LeftToRight(folder.filePath()) + " پوشه نيست.";
  if (!folder.isWritable() || file.error() == QFileDevice::PermissionsError) {
    return NoWriting(folder.filePath());
  }
  if (file.error() == QFileDevice::ResourceError) return kDiskFull;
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

QString WhyNotWritten(const QString& path, const QFile& file) {
  if (file.error() == QFileDevice::ResourceError || DiskIsFull(path)) {
    return kDiskFull;
  }
  if (file.error() == QFileDevice::PermissionsError) {
    return NoWriting(QFileInfo(path).absolutePath());
  }
  return "نوشتن روي ديسک ممکن نشد.";
}

// What the writer writes, passed on to the temporary file and counted. A write that the file
// takes only in part, or not at all, is remembered: Qt 6.4 lets a large write that meets a
// full disk fail without setting the file's error, so the file's error alone would let a cut
// PDF replace the earlier file.
class CheckedDevice : public QIODevice {
 public:
  explicit CheckedDevice(QFile& file) : file_(file) { open(QIODevice::WriteOnly); }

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
  QFile& file_;
  qint64 asked_ = 0;
  bool failed_ = false;
};

}  // namespace

QString LeftToRight(const QString& path) {
  return QString::fromStdString(PathInSentence(path.toStdString()));
}

SaveOutcome SaveCsvFile(const QString& path, std::string_view csv) {
  static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
  return SaveFile(path, [csv](QIODevice& file) {
    const auto size = static_cast<qint64>(csv.size());
    return file.write(kByteOrderMark, 3) == 3 && file.write(csv.data(), size) == size;
  });
}

QString SavedMessage(const QString& path) {
  return QString::fromStdString(
      "پرونده " + QuotedPath(QDir::toNativeSeparators(path).toStdString()) + " ذخيره شد.");
}

// The save itself is the Qt-free one (SaveUserFile, project/user_file.h), which every writer
// of the program uses: what may be replaced, the temporary file beside the target, the sync
// and the rename, and the message. Only the writing of the temporary file is Qt's here, since
// the pages, the PDF and the CSV are written to a device.
SaveOutcome SaveFile(const QString& path, const WriteContents& write) {
  const QString native = QDir::toNativeSeparators(path);
  const std::string message = SaveUserFile(native.toStdString(), [&](const std::string& name) {
    const QString temporary = QString::fromStdString(name);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      return WhyNotOpened(path, file).toStdString();
    }
    CheckedDevice checked(file);
    const bool made = write(checked);
    // Every byte asked for must be in the file before it may replace the earlier one; a file
    // smaller than the device's buffer is written only when the buffer is flushed.
    const bool complete = made && !checked.failed() && file.flush() &&
                          file.size() == checked.asked() && file.error() == QFileDevice::NoError;
    if (complete) {
      file.close();
      if (file.error() == QFileDevice::NoError) return std::string();
    }
    // A write error the device knows, or a disk that filled up under a short write, is the
    // better reason.
    const bool device_failed = file.error() != QFileDevice::NoError || DiskIsFull(temporary);
    const bool cut = made || checked.failed();
    const QString why =
        device_failed || cut ? WhyNotWritten(temporary, file) : "محتواي پرونده ساخته نشد.";
    return why.toStdString();
  });
  return {QString::fromStdString(message)};
}

}  // namespace zelvar::desktop
