// zelvar: the joist design program. Starts the main window inside the project window (menu
// bar and status line); closing it ends the program. `zelvar FILE` opens the project FILE.

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number_text.h"
#include "calc/version.h"
#include "gui/application.h"
#include "gui/decimal_setting.h"
#include "gui/forms/form.h"
#include "gui/forms/shipped_fonts.h"
#include "gui/project_window.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zelvar [OPTION]... [FILE]\n"
    "Opens the main window of Zelvar, which designs the reinforcement of the precast lattice\n"
    "joists of joist-and-block concrete floors by the joist rules of Publication 543, and\n"
    "sizes the bars of the intermediate ties across the joists. The windows are in Persian,\n"
    "right to left. FILE, a project of a floor (.zelvar), is opened at start.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "The toolkit's own options, such as -platform offscreen or -style Fusion, are passed on\n"
    "to it. The boxes read and write numbers with the decimal separator of the regional\n"
#ifdef _WIN32
    "settings (Control Panel > Region > Additional settings > Decimal symbol), or the one\n"
    "chosen in the settings menu.\n"
#else
    "settings (LC_ALL, LC_NUMERIC, LANG), or the one chosen in the settings menu.\n"
#endif
    "zelvar-cli runs the same designs from a script.\n";

// --help and --version are answered before the toolkit starts, so they need no display: they
// work over ssh and in the build, which makes the manual page from them. Returns the exit
// status when one of them was asked for.
std::optional<int> AnswerWithoutWindow(int argc, char* argv[]) {
  std::string text;
  for (int i = 1; i < argc && text.empty(); ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      text = kHelp;
    } else if (arg == "--version") {
      text =
          std::string("zelvar (Zelvar) ") + zelvar::kVersion + "\n" + zelvar::kCopyrightLine + "\n";
    }
  }
  if (text.empty()) return std::nullopt;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::fputs("zelvar: cannot write to standard output\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = AnswerWithoutWindow(argc, argv)) return *status;

  QApplication application(argc, argv);
  zelvar::SetUpApplication(application);
  // The Windows package brings its Persian fonts along; elsewhere the system provides them.
  zelvar::LoadShippedFonts(zelvar::ShippedFontsFolder());
  zelvar::forms::UseWindowFamilies();

  // The number format of every window: the regional one, or the separator the user chose.
  const zelvar::NumberFormat format = zelvar::WindowNumberFormat();

  zelvar::ProjectWindow window(format);
  zelvar::forms::UseDesktopSizeAfterFirstPaint(&window);
  window.show();
  // A project named on the command line, as the desktop passes a double-clicked file.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.OpenFile(arguments.at(1));
  return application.exec();
}
