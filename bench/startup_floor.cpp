// The toolkit's floor for start-up: a bare window with one label, shown and closed at its
// first paint. bench/startup times it against startup_main.

#include <QApplication>
#include <QLabel>

#include "first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel window(QStringLiteral("Zelvar"));
  zelvar::bench::QuitAtFirstPaint quit(window);
  window.show();
  return application.exec();
}
