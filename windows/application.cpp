#include "windows/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include "calc/version.h"

namespace zelvar {

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool SetUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("zelvar"));
  QApplication::setOrganizationName(QStringLiteral("zelvar"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QApplication::setDesktopFileName(QStringLiteral("zelvar"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zelvar")));

  // The program speaks Persian whatever the desktop's language, and so do Qt's own texts.
  // "qt_fa" gathers the translations of every Qt module that has one (qtbase_fa first).
  auto* translator = new QTranslator(&application);
  const bool loaded = translator->load(QLocale(QLocale::Persian, QLocale::Iran),
                                       QStringLiteral("qt"), QStringLiteral("_"),
                                       QtTranslationsFolder());
  if (loaded) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
  return loaded;
}

std::unique_ptr<QSettings> ProgramSettings() {
  return std::make_unique<QSettings>(QStringLiteral("zelvar"), QStringLiteral("zelvar"));
}

}  // namespace zelvar
