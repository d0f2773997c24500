#pragma once

// The intermediate tie design, opened by the main window's button "طراحي کلاف مياني ": the
// rules for how many ties a floor needs and how much steel each must carry, and a small
// calculator that sizes the one bar at the tie's top and the one at its bottom for the steel
// area typed (the form Form_zarib). Built fresh at each opening, so its Load ("2" in Text1)
// runs again.

#include "calc/number_text.h"
#include "gui/desktop/message_box.h"

class QDialog;
class QWidget;

namespace zelvar {

// A new, not yet shown, window centred on `owner`, with Load already run. Command1 (or Enter
// in Text1) runs TieBarRun with `format`; a run that does not complete is told through
// `reporter` (the message box when empty; the main window hands its own on) and leaves Text1
// focused and selected. The caller shows it modal (exec()) and deletes it when it closes.
QDialog* CreateTieWindow(QWidget* owner, const NumberFormat& format,
                         desktop::Reporter reporter = {});

// The same with the windows' number format (WindowNumberFormat()) and the message box.
QDialog* CreateTieWindow(QWidget* owner);

}  // namespace zelvar
