// zelvar: the joist design program. Starts the main window inside the project window (menu
// bar and status line); closing it ends the program. `zelvar FILE` opens the project FILE.

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include "calc/number_text.h"
#include "windows/project_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelvar"));
  QApplication::setOrganizationName(QStringLiteral("zelvar"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zelvar"));
  QApplication::setDesktopFileName(QStringLiteral("zelvar"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zelvar")));

  // The user's regional number format, read once: every box is read and written in it.
  const zelvar::NumberFormat format = zelvar::SystemNumberFormat();

  zelvar::ProjectWindow window(format);
  window.show();
  // A project named on the command line, as the desktop passes a double-clicked file.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.OpenFile(arguments.at(1));
  return application.exec();
}
