// zelvar-cli: the scriptable front end of the joist design and the tie bar sizing.

#include <string>
#include <utility>
#include <vector>

#include "cli/cli_app.h"
#include "cli/terminal_output.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string out;
  std::string err;
  const int status = zelvar::RunCli(args, out, err);
  return zelvar::cli::FinishOutput("zelvar-cli", status, out, std::move(err));
}
