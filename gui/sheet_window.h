#pragma once

// The sheet window: the calculation sheet of the last run on screen, under three boxes for
// its heading, with buttons that print it and save it as PDF. The sheet itself, its pages
// and its PDF are the document's (documents/sheet_pages.h).

#include <optional>

#include "calc/number_text.h"
#include "gui/documents/sheet_pages.h"

class QDialog;
class QWidget;

namespace zelvar {

// The heading typed last in a sheet window, kept while the program runs, so the next sheet
// starts with it.
SheetHeading& RememberedSheetHeading();

// The sheet window: the three heading boxes "TextProject", "TextEngineer" and "TextMark"
// (they start with `heading`, a project's name and engineer and the mark of the joist type,
// and update the sheet as they are typed; without one they start with
// RememberedSheetHeading() and update it too),
// the document in a read-only view ("SheetView"), and the buttons "CommandPrint" (the print
// dialog), "CommandPdf" (asks for a file name, then WriteSheetPdf; a failure is told in the
// program's message box) and "CommandClose". A new, not yet shown, window centred on
// `owner`; the caller shows it modal (exec()) and deletes it when it closes.
QDialog* CreateSheetWindow(QWidget* owner, const std::optional<DesignSnapshot>& last,
                           const NumberFormat& format,
                           const std::optional<SheetHeading>& heading = std::nullopt);

}  // namespace zelvar
