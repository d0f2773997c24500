#pragma once

// Saving a file so that it never loses work: the new contents go to a temporary file beside
// the target, and only when all of them were written, flushed and synced is the temporary
// file renamed over the target: the program's one checked save, SaveUserFile
// (project/user_file.h), with the contents written to a device. A full disk, a read-only folder, a
// folder that is not there, or a writer that gives up half way leaves the earlier file byte for
// byte as it was, and no temporary file behind. Only a regular file (or a link to one, whose target
// is replaced and the link kept) or a new name is saved: a device, a named pipe or a socket under
// the name is refused and left as it is, and so is a read-only file.
//
//   const SaveOutcome saved = SaveFile(path, [&](QIODevice& file) {
//     return file.write(csv) == csv.size();
//   });
//   if (!saved) ShowMessage(saved.message);

#include <QIODevice>
#include <QString>
#include <functional>
#include <string_view>

namespace zelvar::desktop {

// The path's direction marks would make clang-format reflow this comment anew on every pass.
// clang-format off
// How a save ended. `message` is empty when it was saved; otherwise it is one Persian
// sentence for the user that names the file (held left to right inside the right-to-left
// line by LeftToRight, so a path reads as typed) and says why, for example
// "پرونده ‪/home/a/x.pdf‬ ذخيره نشد: جاي خالي روي ديسک نمانده است. پرونده پيشين
// دست نخورده مانده است." Every reason is the program's own Persian text, never Qt's English one.
// clang-format on
struct SaveOutcome {
  QString message;
  bool saved() const { return message.isEmpty(); }
  explicit operator bool() const { return saved(); }
};

// Writes the whole new contents of a file to the device it is given; false when it could not
// make them (the file is then left as it was). The device is open for writing and positioned
// at its start; its own write errors need not be checked here, the save sees them.
using WriteContents = std::function<bool(QIODevice& file)>;

// Saves `path` with what `write` writes. Never throws; a `write` that throws is not caught.
SaveOutcome SaveFile(const QString& path, const WriteContents& write);

// `path` held left to right inside a Persian sentence, as the Qt-free layer's messages hold
// it (PathInSentence, project/utf8_text.h): "/tmp/a b.pdf" stays in that order on screen.
QString LeftToRight(const QString& path);

// Saves the CSV text `csv` (UTF-8) at `path` for a spreadsheet: the UTF-8 byte order mark
// first, without which Excel on Windows reads the Persian in the code page of the system.
// What zelvar-cli prints on standard output has none.
SaveOutcome SaveCsvFile(const QString& path, std::string_view csv);

// What a window says once an export was written, the words first where a line is short, the
// file by its name: "/tmp/a.csv" -> "ذخيره شد: «a.csv»".
QString SavedMessage(const QString& path);

}  // namespace zelvar::desktop
