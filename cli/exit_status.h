#pragma once

// How a command-line run of the program ends: the exit statuses zelvar-cli and zelvar-print
// return, and with which every step of such a run (the options, the output, the drawing)
// says how it ended.

namespace zelvar {

// Exit statuses of RunCli, zelvar-cli and zelvar-print.
inline constexpr int kExitCompleted = 0;   // the run completed (design messages are results)
inline constexpr int kExitEndedEarly = 1;  // input error, arithmetic error, missing diameter
inline constexpr int kExitUsage = 2;       // the arguments could not be understood
// Standard output could not be written in full (a full disk, a closed standard output, a
// pipe whose reader has gone): what was printed is cut, whatever the run gave. Every
// command-line tool of the program ends with this status in that case.
inline constexpr int kExitOutputFailed = 3;
// With --fail-on-reject, zelvar-cli project and zelvar-print project: every type completed,
// but the floor does not pass (a joist type fails a check, a tie has no bar). The schedule or
// the report is still written in full.
inline constexpr int kExitRejected = 4;

}  // namespace zelvar
