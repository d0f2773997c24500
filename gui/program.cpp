// The program zelvar from the start of its windows to its end.

#include "gui/program.h"

#include <QApplication>
#include <QStringList>

#include "calc/number_text.h"
#include "gui/application.h"
#include "gui/decimal_setting.h"
#include "gui/desktop/shipped_fonts.h"
#include "gui/forms/form.h"
#include "gui/project_window.h"

namespace zelvar {

int RunProgram(int argc, char* argv[], const std::function<void(QWidget& window)>& before_show) {
  QApplication application(argc, argv);
  SetUpApplication(application);
  // The Windows package brings its Persian fonts along; elsewhere the system provides them.
  LoadShippedFonts(ShippedFontsFolder());
  forms::UseWindowFamilies();

  // The number format of every window: the regional one, or the separator the user chose.
  const NumberFormat format = WindowNumberFormat();

  ProjectWindow window(format);
  forms::UseDesktopSizeAfterFirstPaint(&window);
  if (before_show) before_show(window);
  window.show();
  // A project named on the command line, as the desktop passes a double-clicked file.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.OpenFile(arguments.at(1));
  return application.exec();
}

}  // namespace zelvar
