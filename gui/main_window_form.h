#pragma once

// The description of the main window: its tables of panels, the two joist sketches, labels,
// boxes, lists and buttons, as BuildForm builds them. The main window is built from it;
// tools that draw what the window shows read it too.

#include "calc/joist_fields.h"
#include "gui/forms/form.h"

class QWidget;

namespace zelvar {

const forms::FormSpec& MainWindowForm();

// Where the two joist sketches lie on the form, with the boxes that carry their figures: the
// cross-section and the elevation.
forms::Place SectionSketchPlace();
forms::Place ElevationSketchPlace();

// Writes every box of `fields`, inputs and outputs, into the boxes of `form`, a widget built
// from MainWindowForm(). A box whose text does not change keeps its cursor and selection; one
// that does shows the beginning of its new text.
void WriteJoistBoxes(QWidget* form, const JoistFields& fields);

}  // namespace zelvar
