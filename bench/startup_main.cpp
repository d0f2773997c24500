// The program's start-up as windows/main.cpp does it: the application with Qt's Persian
// texts, the number format of the windows, the main window with its Load, shown; closed at its first paint so that
// bench/startup can time it against a bare toolkit window (startup_floor).

#include <QApplication>

#include "calc/number_text.h"
#include "first_paint.h"
#include "windows/application.h"
#include "windows/decimal_setting.h"
#include "windows/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  zelvar::SetUpApplication(application);

  const zelvar::NumberFormat format = zelvar::WindowNumberFormat();

  zelvar::MainWindow window(format);
  zelvar::bench::QuitAtFirstPaint quit(window);
  window.show();
  return application.exec();
}
