// The program's start-up as windows/main.cpp does it: the application, the regional number
// format, the main window with its Load, shown; closed at its first paint so that
// bench/startup can time it against a bare toolkit window (startup_floor).

#include <QApplication>
#include <QIcon>

#include "calc/number_text.h"
#include "first_paint.h"
#include "windows/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelvar"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zelvar"));
  QApplication::setDesktopFileName(QStringLiteral("zelvar"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zelvar")));

  const zelvar::NumberFormat format = zelvar::SystemNumberFormat();

  zelvar::MainWindow window(format);
  zelvar::bench::QuitAtFirstPaint quit(window);
  window.show();
  return application.exec();
}
