// zelvar: the joist design program. Starts the main window inside the project window (menu
// bar and status line); closing it ends the program. `zelvar FILE` opens the project FILE.

#include "gui/program.h"

int main(int argc, char* argv[]) { return zelvar::RunProgram(argc, argv); }
