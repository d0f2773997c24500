// The program's start-up as gui/main.cpp does it: the application with Qt's Persian
// texts and the windows' font families, the number format of the windows, the program's
// window (the main window with its Load, inside the menu bar and the status line), shown;
// closed at its first paint so that bench/startup can time it against the two floors
// (startup_text_floor, startup_floor).

#include <QApplication>

#include "calc/number_text.h"
#include "first_paint.h"
#include "gui/application.h"
#include "gui/decimal_setting.h"
#include "gui/forms/form.h"
#include "gui/forms/shipped_fonts.h"
#include "gui/project_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  zelvar::SetUpApplication(application);
  zelvar::LoadShippedFonts(zelvar::ShippedFontsFolder());
  zelvar::forms::UseWindowFamilies();

  const zelvar::NumberFormat format = zelvar::WindowNumberFormat();

  zelvar::ProjectWindow window(format);
  zelvar::forms::UseDesktopSizeAfterFirstPaint(&window);
  zelvar::bench::QuitAtFirstPaint quit(window);
  window.show();
  return application.exec();
}
