#pragma once

// The file dialogs of every window. A save dialog adds the document's extension to a name
// typed without one before it checks the name, so its "already exists, replace it?" question
// asks about the file that will really be replaced: "floor" typed beside floor.zelvar is
// floor.zelvar, and the question comes.

#include <QString>

class QWidget;

namespace zelvar::toolkit {

// The name chosen in a save dialog titled `title`, offering files of `filter`
// ("PDF (*.pdf)"), starting at `suggested` ("zelvar-spans.csv", or empty), with `suffix`
// ("pdf", no dot) added to a name typed without an extension. Empty when the user cancels.
QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& filter,
                         const QString& suffix, const QString& suggested = {});

// The name chosen in an open dialog; empty when the user cancels.
QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& filter);

}  // namespace zelvar::toolkit
