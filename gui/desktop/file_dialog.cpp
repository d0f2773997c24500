#include "gui/desktop/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace zelvar::desktop {
namespace {

constexpr qsizetype kMaxStemLength = 100;

struct DialogProject {
  QString path;
  QString name;
};

DialogProject& Current() {
  static DialogProject project;
  return project;
}

// A character no file name may hold, or one that would show the name in another order
// than it is stored.
bool Refused(char32_t c) {
  switch (c) {
    case U'/':
    case U'\\':
    case U':':
    case U'*':
    case U'?':
    case U'"':
    case U'<':
    case U'>':
    case U'|':
      return true;
    default:
      break;
  }
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || c == 0x061C ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF ||
         c == 0x2028 || c == 0x2029;
}

bool Blank(char32_t c) { return QChar::isSpace(c); }

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 name devices on Windows, with any
// extension after them.
bool WindowsDeviceName(const QString& stem) {
  const QString upper = stem.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
  static const QStringList kDevices = {"CON", "PRN", "AUX", "NUL"};
  if (kDevices.contains(upper)) return true;
  return upper.size() == 4 && (upper.startsWith("COM") || upper.startsWith("LPT")) &&
         upper[3] >= QLatin1Char('1') && upper[3] <= QLatin1Char('9');
}

}  // namespace

QString FileNameStem(const QString& name) {
  QString stem;
  bool blank_pending = false;
  for (const char32_t c : name.toUcs4()) {
    if (Blank(c) && !Refused(c)) {
      blank_pending = !stem.isEmpty();
      continue;
    }
    if (blank_pending) stem += QLatin1Char(' ');
    blank_pending = false;
    if (Refused(c)) {
      stem += QLatin1Char('-');
    } else {
      stem += QString::fromUcs4(&c, 1);
    }
  }
  // Windows drops dots and blanks at a name's end; a leading dot hides a file on Linux.
  const auto trim = [&stem] {
    while (!stem.isEmpty() && (stem.front() == QLatin1Char('.') || stem.front().isSpace())) {
      stem.remove(0, 1);
    }
    while (!stem.isEmpty() && (stem.back() == QLatin1Char('.') || stem.back().isSpace())) {
      stem.chop(1);
    }
  };
  trim();
  if (stem.size() > kMaxStemLength) {
    stem.truncate(kMaxStemLength);
    // A surrogate pair is never cut in two.
    if (stem.back().isHighSurrogate()) stem.chop(1);
    trim();
  }
  if (stem.isEmpty()) return QStringLiteral("floor");
  if (WindowsDeviceName(stem)) stem += QStringLiteral("-floor");
  return stem;
}

void SetProjectForDialogs(const QString& project_path, const QString& project_name) {
  Current() = {project_path, project_name};
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString SuggestedSavePath(const QString& tail, const QString& suffix) {
  const DialogProject& project = Current();
  const QString file =
      FileNameStem(project.path.isEmpty() ? project.name
                                          : QFileInfo(project.path).completeBaseName()) +
      tail + QLatin1Char('.') + suffix;
  const QString folder =
      project.path.isEmpty() ? DocumentsFolder() : QFileInfo(project.path).absolutePath();
  return folder + QLatin1Char('/') + file;
}

QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                         const QString& suffix, const QString& tail) {
  QFileDialog dialog(parent, title, SuggestedSavePath(tail, suffix), filter);
  dialog.setObjectName(QStringLiteral("SaveFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog puts the suffix on before it asks whether to replace an existing file.
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter) {
  const QString& project = Current().path;
  return QFileDialog::getOpenFileName(
      parent, title, project.isEmpty() ? DocumentsFolder() : QFileInfo(project).absolutePath(),
      filter);
}

}  // namespace zelvar::desktop
