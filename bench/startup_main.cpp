// The program's start-up, run by the program's own RunProgram as zelvar runs it: the
// application with Qt's Persian texts and the windows' font families, the number format of
// the windows, the program's window (the main window with its Load, inside the menu bar and
// the status line), shown; closed at its first paint so that bench/startup can time it
// against the two floors (startup_text_floor, startup_floor).

#include <QWidget>
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "first_paint.h"
#include "gui/program.h"

int main(int argc, char* argv[]) {
  // "--teardown" is the timing's own word, not a project file for the program to open.
  std::vector<char*> program_args(argv, argv + argc);
  const auto teardown_words =
      std::remove_if(program_args.begin() + (argc > 0 ? 1 : 0), program_args.end(),
                     [](const char* arg) { return std::string_view(arg) == "--teardown"; });
  const bool teardown = teardown_words != program_args.end();
  program_args.erase(teardown_words, program_args.end());
  const int program_argc = static_cast<int>(program_args.size());
  program_args.push_back(nullptr);

  std::optional<zelvar::bench::QuitAtFirstPaint> quit;
  return zelvar::RunProgram(program_argc, program_args.data(),
                            [&](QWidget& window) { quit.emplace(window, teardown); });
}
