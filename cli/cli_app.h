#pragma once

// zelvar-cli, the scriptable front end: box texts in, fields out as a readable report or
// JSON. It computes nothing itself; the runs of calc/ do.
//
//   zelvar-cli design [--dl=T] [--ll=T] [--fc=T] [--fy=T] [--span=T] [--block=T]
//                     [--spacing=T] [--slab=T] --main=MM --extra=MM [--decimal=SEP] [--json]
//                     [--checks]
//   zelvar-cli table [--span-from=A] [--span-to=B] [--span-step=C] [design options but --span]
//                    [--csv | --json]
//   zelvar-cli suggest [design options but --main and --extra] [--json]
//   zelvar-cli tie [--area=T] [--decimal=SEP] [--json]
//   zelvar-cli project FILE [--decimal=SEP] [--csv | --json]
//   zelvar-cli --help
//   zelvar-cli --version

#include <span>
#include <string>

namespace zelvar {

// Exit statuses of RunCli.
inline constexpr int kExitCompleted = 0;   // the run completed (design messages are results)
inline constexpr int kExitEndedEarly = 1;  // input error, arithmetic error, missing diameter
inline constexpr int kExitUsage = 2;       // the arguments could not be understood
// Standard output could not be written in full (a full disk, a closed standard output, a
// pipe whose reader has gone): what was printed is cut, whatever the run gave. Every
// command-line tool of the program ends with this status in that case.
inline constexpr int kExitOutputFailed = 3;

// Parses `args` (the command line without the program name), runs the design or the tie
// sizing, and appends what the program prints to `out` (standard output) and `err`
// (standard error). Returns the exit status. Both texts are ready for a terminal: everything
// but JSON and CSV passes through cli::EscapeForTerminal. Never throws and never ends the process: any
// argument vector, including invalid UTF-8, gives a usage error at worst.
//   {"tie", "--area=2.5", "--decimal=."} -> 0, out holds a report ending in "=T14"
//   {"design", "--main=11"}              -> 2, err holds the reason and the usage
int RunCli(std::span<const std::string> args, std::string& out, std::string& err);

}  // namespace zelvar
