#pragma once

// What the program sets up once at start, before its first window, and the settings it
// keeps between runs.

#include <QString>
#include <memory>

class QApplication;
class QSettings;

namespace zelvar {

// Names the program to the desktop (desktop file and icon "zelvar", version) and loads Qt's
// own Persian translations, so the standard dialogs, their buttons and questions and the
// right-click menu of the boxes speak Persian and read right to left.
//
// The captions of the windows are shown exactly as they are: no display name is set, which
// the X11 window system would append to every caption (" Zelvar-1392-CODE543 (II) — Zelvar").
// An empty caption, which X11 would replace by the application name, is taken care of by
// forms::BuildForm.
//
// The style is the desktop's, with the menu bar's extension icon made when first drawn.
//
// Returns false when Qt's Persian translations are not installed (Debian's
// qt6-translations-l10n); the standard dialogs then speak English.
bool SetUpApplication(QApplication& application);

// The folder Qt's Persian translations are read from (Debian: /usr/share/qt6/translations).
QString QtTranslationsFolder();

// The settings of the program, kept between runs: organisation and application "zelvar"
// whatever the application's names, in the desktop's usual place (~/.config/zelvar/zelvar.conf).
std::unique_ptr<QSettings> ProgramSettings();

}  // namespace zelvar
