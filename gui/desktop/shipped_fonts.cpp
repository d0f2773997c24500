/*
 * Registers the .ttf files of a folder with Qt's application fonts, in name order, and names the
 * folder beside the executable to look in.
 */
#include "gui/desktop/shipped_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace zelvar {

int LoadShippedFonts(const QString& folder) {
  const QDir dir(folder);
  int registered = 0;
  for (const QString& name : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
    // addApplicationFont answers -1 for a file it cannot load.
    if (QFontDatabase::addApplicationFont(dir.filePath(name)) >= 0) ++registered;
  }
  return registered;
}

QString ShippedFontsFolder() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
}

}  // namespace zelvar
