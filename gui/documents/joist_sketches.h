#pragma once

// The two joist sketches of a run as a sheet prints them: the cross-section and the
// elevation of the main window, with the figures of that run in the boxes on them.

#include "gui/documents/sheet_pages.h"

class QWidget;

namespace zelvar {

// Takes the sketches of `run` from `form`, a widget built from the main window's form whose
// boxes show the run's figures (the main window itself, just after the run).
void GrabJoistSketches(QWidget& form, DesignSnapshot& run);

// Draws the sketches of `run` with its own figures on a form that is never shown, for a
// sheet made without a main window (zelvar-print, the floor report).
void DrawJoistSketches(DesignSnapshot& run);

}  // namespace zelvar
