#pragma once

// The design notes window Form_composit: built fresh at each opening, so its Load runs again.

class QDialog;
class QWidget;

namespace zelvar {

// A new, not yet shown, window centred on `owner`. The caller shows it modal (exec())
// and deletes it when it closes.
QDialog* CreateNotesWindow(QWidget* owner);

}  // namespace zelvar
