// zelvar-cli: the scriptable front end of the joist design and the tie bar sizing.

#include <string>
#include <utility>
#include <vector>

#include "cli/cli_app.h"
#include "cli/terminal_output.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // The arguments arrive in UTF-8 (the program's manifest sets that code page); the console
  // shows UTF-8, and the bytes written are Linux's: no CR before each LF.
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string out;
  std::string err;
  const int status = zelvar::RunCli(args, out, err);
  return zelvar::cli::FinishOutput("zelvar-cli", status, out, std::move(err));
}
