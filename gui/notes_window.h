#pragma once

// The essential information for designing with the program, the notes an engineer reads
// before trusting a joist design: opened by the main window's button
// "اطلاعات ضروي در خصوص برنامه", captioned " اطلاعات ضروري براي طراحي". Fixed texts only
// (the form Form_composit). Built fresh at each opening.

class QDialog;
class QWidget;

namespace zelvar {

// A new, not yet shown, window centred on the screen (not on `owner`, which only owns it).
// The caller shows it modal (exec()) and deletes it when it closes.
QDialog* CreateNotesWindow(QWidget* owner);

}  // namespace zelvar
