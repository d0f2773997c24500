#pragma once

// "بيوگرافي طراح برنامه", about the program's designer, opened by the main window's button
// "طراح برنامه": the program's emblem (the joist cross-section) and five lines naming the
// program, its licence and where to report problems (the form Form_des). Built fresh at each
// opening.

class QDialog;
class QWidget;

namespace zelvar {

// A new, not yet shown, window centred on `owner`. The caller shows it modal (exec())
// and deletes it when it closes.
QDialog* CreateAuthorWindow(QWidget* owner);

}  // namespace zelvar
