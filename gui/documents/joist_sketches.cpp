/*
 * Renders two areas of the main window's form into images kept in the run, from a given form or a
 * temporary one.
 */
#include "gui/documents/joist_sketches.h"

#include <QPixmap>
#include <QWidget>

#include "gui/forms/form.h"
#include "gui/main_window_form.h"

namespace zelvar {

void GrabJoistSketches(QWidget& form, DesignSnapshot& run) {
  run.section_sketch = form.grab(forms::PixelRect(SectionSketchPlace())).toImage();
  run.elevation_sketch = form.grab(forms::PixelRect(ElevationSketchPlace())).toImage();
}

void DrawJoistSketches(DesignSnapshot& run) {
  QWidget form;
  forms::BuildForm(&form, MainWindowForm());
  // Must come before the grab, which copies the boxes as they stand.
  WriteJoistBoxes(&form, run.fields);
  GrabJoistSketches(form, run);
}

}  // namespace zelvar
