#include "gui/output_parts/output_parts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>
#include <cstring>

#include "calc/version.h"

namespace zelvar::output_parts {
namespace {

#if ZELVAR_OUTPUT_PARTS_MODULE

// Where the module may be: beside the installed program's libraries, and, for a program run
// from the build tree it was built in, that tree's module. A program anywhere else never
// looks into a build tree.
QStringList ModulePaths() {
  const QString program_dir = QCoreApplication::applicationDirPath();
  QStringList paths;
  const QString build_tree = QDir::cleanPath(QStringLiteral(ZELVAR_BUILD_TREE));
  if (program_dir == build_tree || program_dir.startsWith(build_tree + QLatin1Char('/'))) {
    paths << QStringLiteral(ZELVAR_OUTPUT_PARTS_BUILT);
  }
  paths << QDir::cleanPath(program_dir + QStringLiteral("/" ZELVAR_OUTPUT_PARTS_INSTALLED));
  return paths;
}

using Entry = const Parts* (*)();

const Parts* Open(QString* why) {
  QStringList reasons;
  for (const QString& path : ModulePaths()) {
    QLibrary library(path);
    if (!library.load()) {
      reasons << library.errorString();
      continue;
    }
    const auto entry = reinterpret_cast<Entry>(library.resolve("zelvar_output_parts"));
    const Parts* parts = entry != nullptr ? entry() : nullptr;
    if (parts != nullptr && std::strcmp(parts->version, kVersion) == 0 &&
        parts->layout == kPartsLayout) {
      return parts;  // the module stays loaded for the rest of the run
    }
    reasons << path + QStringLiteral(": ") + QString::fromUtf8("از نسخه ديگري از برنامه است");
    library.unload();
  }
  *why =
      QString::fromUtf8("بخش چاپ و نمودار برنامه باز نشد: ") + reasons.join(QStringLiteral("; "));
  return nullptr;
}

#else

const Parts* Open(QString*) { return zelvar_output_parts(); }

#endif

}  // namespace

const Parts* LoadParts(QString* error) {
  static QString why;
  static const Parts* const parts = Open(&why);
  if (parts == nullptr && error != nullptr) *error = why;
  return parts;
}

}  // namespace zelvar::output_parts
