#pragma once

// The author window Form_des: built fresh at each opening, so its Load runs again.

class QDialog;
class QWidget;

namespace zelvar {

// A new, not yet shown, window centred on `owner`. The caller shows it modal (exec())
// and deletes it when it closes.
QDialog* CreateAuthorWindow(QWidget* owner);

}  // namespace zelvar
