#pragma once

// The bar suggestions (پيشنهاد ميلگرد): every pair of a main bar (List1) and a reinforcing
// bar (List2) for which the bar choice check passes and the required steel stays below its
// upper limit, with the area the bars give and its excess over As, lightest first. It ends
// the trial and error of choosing the two diameters by hand.
//
// Controls, by name: the table "TableSuggestions", "LabelStatus" (how many pairs, or why
// there are none), "CommandChoose" (take the selected pair; a double-click on a row does the
// same) and "CommandClose".

#include <optional>

#include "calc/joist_fields.h"
#include "calc/number_text.h"

class QDialog;
class QWidget;

namespace zelvar {

// The list indices of a chosen pair.
struct ChosenBars {
  Whole List1 = -1;
  Whole List2 = -1;
};

// A new, not yet shown, window centred on `owner`, listing the pairs for `base` (the main
// window's field set at the moment of opening; its own list selections do not matter).
// Choosing a pair closes the window with QDialog::Accepted; the caller then reads it with
// ChosenBarsOf, selects it in its lists and runs the design. The caller shows the window
// modal (exec()) and deletes it when it closes.
QDialog* CreateSuggestionsWindow(QWidget* owner, const JoistFields& base,
                                 const NumberFormat& format);

// The pair chosen in `window`, or nullopt when none was chosen (closed, or not one of these
// windows).
std::optional<ChosenBars> ChosenBarsOf(const QDialog* window);

}  // namespace zelvar
