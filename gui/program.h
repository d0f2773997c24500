#pragma once

// The program zelvar from the start of its windows to its end: what gui/main.cpp runs once
// --help and --version are answered, and what the start-up benchmark times.

#include <functional>

class QWidget;

namespace zelvar {

// Runs zelvar's windows on its command line and returns the exit status: the application with
// Qt's Persian texts, the shipped Persian fonts and the windows' font families; the project
// window (the main window inside the menu bar and status line) in the windows' number format,
// shown; the project FILE named first on the command line opened in it; and the event loop
// until the window is closed. The toolkit's own options (-platform offscreen) are taken by it.
//
// `before_show`, when given, sees the project window once it is built and before it is shown
// (the start-up benchmark watches it for its first paint there).
int RunProgram(int argc, char* argv[],
               const std::function<void(QWidget& window)>& before_show = nullptr);

}  // namespace zelvar
