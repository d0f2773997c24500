#pragma once

// The design notes window Form_composit: fixed texts only. Built fresh at each opening.

class QDialog;
class QWidget;

namespace zelvar {

// A new, not yet shown, window centred on the screen (not on `owner`, which only owns it).
// The caller shows it modal (exec()) and deletes it when it closes.
QDialog* CreateNotesWindow(QWidget* owner);

}  // namespace zelvar
