#pragma once

// The file dialogs of every window. A save dialog adds the document's extension to a name
// typed without one before it checks the name, so its "already exists, replace it?" question
// asks about the file that will really be replaced: "floor" typed beside floor.zelvar is
// floor.zelvar, and the question comes.
//
// A save dialog starts at a name after the project the windows work on: a saved project's
// file name in its folder (/jobs/tower.zelvar -> /jobs/tower.pdf), an unsaved project's
// name ("برج 2" -> "برج 2.pdf", in the dialog's own folder), and "floor" for an unsaved
// project without a name.

#include <QString>

class QWidget;

namespace zelvar::desktop {

// The name a document is proposed under: `name` with every character a file name cannot
// hold on Linux or Windows (/ \ : * ? " < > |, control characters, the direction marks and
// isolates) made a "-", runs of blanks made one, trimmed of blanks and dots at both ends, at
// most 100 characters; a Windows device name (CON, NUL, COM1...) gets "-floor" after it;
// "floor" when nothing is left.
//   "J1/J2: طبقه 3" -> "J1-J2- طبقه 3" ; "  . " -> "floor" ; "con" -> "con-floor"
QString FileNameStem(const QString& name);

// Sets the project the save dialogs name their files after: its file (absolute, or empty
// when it was never saved) and its name (empty when it has none).
void SetProjectForDialogs(const QString& project_path, const QString& project_name);

// The user's documents folder (QStandardPaths::DocumentsLocation), or the home folder where
// there is none: where the dialogs of a project never saved start.
QString DocumentsFolder();

// The path a save dialog proposes for a document with extension `suffix` ("pdf", no dot)
// whose name ends in `tail` ("-spans", or empty) after the project's stem:
// "/jobs/tower-spans.csv" for the saved /jobs/tower.zelvar; "<documents>/floor-spans.csv"
// for an unsaved project without a name.
QString SuggestedSavePath(const QString& tail, const QString& suffix);

// The name chosen in a save dialog titled `title`, offering files of `filter`
// ("PDF (*.pdf)"), starting at SuggestedSavePath(tail, suffix), with `suffix` ("pdf", no
// dot) added to a name typed without an extension. Empty when the user cancels.
QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                         const QString& suffix, const QString& tail = {});

// The name chosen in an open dialog, starting in the project's folder (the documents folder
// for a project never saved); empty when the user cancels.
QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter);

}  // namespace zelvar::desktop
