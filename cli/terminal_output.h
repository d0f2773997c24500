#pragma once

// What zelvar-cli (and every other command-line tool of the program) writes to a terminal:
// texts made safe to show, and the writing itself, checked to the last byte.

#include <cstdio>
#include <string>
#include <string_view>

namespace zelvar::cli {

// `text` with every character that a terminal would obey rather than show written out as a
// visible escape, so a typed box text can never clear the screen, move the cursor, retitle
// the window or turn the rest of a line around:
//   C0 controls but tab and newline, and DEL:  "\e[2J" -> "\x1B[2J" ; "5\r8" -> "5\x0D8"
//   C1 controls U+0080..U+009F:                U+009B  -> "\u009B"
//   direction embeddings, overrides and isolates (U+202A..U+202E, U+2066..U+2069), which
//   reorder the text after them on screen:     U+202E  -> "\u202E"
//   bytes that are not UTF-8:                  "\xff"  -> "\xFF"
// Everything else, Persian and Arabic letters, digits, blanks, tab, newline, the left-to-right
// and right-to-left marks and the joiners included, is kept byte for byte, so a text without
// such characters comes back unchanged.
std::string EscapeForTerminal(std::string_view text);

// A message of the program's own for a terminal. The program holds a path, a key or a typed
// text inside a Persian sentence between a left-to-right isolate and its end (U+2066 ...
// U+2069); on a terminal those two would only show as escapes, so a pair around a text that
// holds no other embedding, override or isolate, and not followed by a second end before the
// next isolate begins, is left out, with a left-to-right mark (U+200E) at either end inside it,
// which a window's path carries: a typed isolate or end is never taken for the program's.
// Everything else is made safe as EscapeForTerminal makes it, an unpaired isolate and the
// contents of a pair included.
//   "پرونده «\u2066/a/b.zelvar\u2069» باز نمي شود" -> "پرونده «/a/b.zelvar» باز نمي شود"
//   "\u2066a\u202Eb\u2069" -> "\\u2066a\\u202Eb\\u2069" (a typed override stays in sight)
//   "«\u2066x\u2069y\u2069»" -> "«\\u2066x\\u2069y\\u2069»" (so does a typed end)
std::string ForTerminal(std::string_view message);

// Writes all of `text` to `stream`, flushes it and closes it. Returns an empty text when every
// byte reached the file or pipe, otherwise why not ("No space left on device"). With nothing
// to write the stream is only flushed, so a command that prints nothing does not fail
// because its standard output was closed.
std::string WriteAndClose(std::FILE* stream, std::string_view text);

// The end of a command-line tool: writes `out` to standard output and `err` to standard
// error, each checked. When the output cannot be written in full, standard error says so
// ("zelvar-cli: standard output could not be written: No space left on device") and the
// result is kExitOutputFailed (exit_status.h) whatever `status` was; otherwise it is `status`.
int FinishOutput(std::string_view program, int status, std::string_view out, std::string err);

}  // namespace zelvar::cli
