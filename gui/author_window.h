#pragma once

// The author window Form_des: the program's emblem (the joist cross-section) and five lines
// naming the program, its licence and where to report problems. Built fresh at each opening.

class QDialog;
class QWidget;

namespace zelvar {

// A new, not yet shown, window centred on `owner`. The caller shows it modal (exec())
// and deletes it when it closes.
QDialog* CreateAuthorWindow(QWidget* owner);

}  // namespace zelvar
