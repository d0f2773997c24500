// zelvar: the joist design program. Starts the main window; closing it ends the program.

#include <QApplication>
#include <QIcon>

#include "calc/number_text.h"
#include "windows/main_window.h"
#include "windows/toolkit/shipped_fonts.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelvar"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zelvar"));
  QApplication::setDesktopFileName(QStringLiteral("zelvar"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("zelvar")));
  // The Windows package brings its Persian fonts along; elsewhere the system provides them.
  zelvar::LoadShippedFonts(zelvar::ShippedFontsFolder());

  // The user's regional number format, read once: every box is read and written in it.
  const zelvar::NumberFormat format = zelvar::SystemNumberFormat();

  zelvar::MainWindow window(format);
  window.show();
  return application.exec();
}
