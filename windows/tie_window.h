#pragma once

// The intermediate tie window Form_zarib: built fresh at each opening, so its Load runs again.

class QDialog;
class QWidget;

namespace zelvar {

// A new, not yet shown, window centred on `owner`. The caller shows it modal (exec())
// and deletes it when it closes.
QDialog* CreateTieWindow(QWidget* owner);

}  // namespace zelvar
