// The program's start-up as windows/main.cpp does it: the application, the regional number
// format, the program's window (the main window with its Load, inside the menu bar and the
// status line), shown; closed at its first paint so that bench/startup can time it against
// the two floors (startup_text_floor, startup_floor).

#include <QApplication>
#include <QIcon>

#include "calc/number_text.h"
#include "calc/version.h"
#include "first_paint.h"
#include "windows/project_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelvar"));
  QApplication::setOrganizationName(QStringLiteral("zelvar"));
  QApplication::setApplicationVersion(QString::fromLatin1(zelvar::kVersion));
  QApplication::setApplicationDisplayName(QStringLiteral("Zelvar"));
  QApplication::setDesktopFileName(QStringLiteral("zelvar"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zelvar")));

  const zelvar::NumberFormat format = zelvar::SystemNumberFormat();

  zelvar::ProjectWindow window(format);
  zelvar::bench::QuitAtFirstPaint quit(window);
  window.show();
  return application.exec();
}
