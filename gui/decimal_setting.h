#pragma once

// The decimal separator of the windows: the user's regional format unless the user chose
// another in the menu, kept between runs. Every window reads and writes numbers in the format
// WindowNumberFormat gives; the main window passes it on to the windows it opens.

#include <QString>
#include <functional>

#include "calc/number_text.h"

class QMenu;
class QWidget;

namespace zelvar {

enum class DecimalChoice {
  kSystem,    // the regional format's separator (the default)
  kPoint,     // "."
  kSlash,     // "/", as the Persian format of Windows writes decimals
  kMomayyez,  // "٫", the Arabic decimal separator
};

// `system` with the chosen separator; kSystem gives `system` itself. The locale's grouping
// mark stays known (WithDecimalSeparator).
//   (kSlash, {".", ","}) -> {"/", ","}
NumberFormat FormatFor(DecimalChoice choice, const NumberFormat& system);

// The choice kept in the program's settings (key "numbers/decimal-separator": "system", ".",
// "/" or "٫"); kSystem when nothing, or nothing known, is kept.
DecimalChoice SavedDecimalChoice();
void SaveDecimalChoice(DecimalChoice choice);

// The format every window uses: the saved choice over SystemNumberFormat().
NumberFormat WindowNumberFormat();

// A menu "مميز اعشار" (decimal separator) of the four choices as radio items, the saved one
// checked, named "ActionDecimalSystem", "ActionDecimalPoint", "ActionDecimalSlash" and
// "ActionDecimalMomayyez". Choosing one saves it and calls `changed` with the new format.
QMenu* DecimalSeparatorMenu(QWidget* parent,
                            std::function<void(const NumberFormat& format)> changed);

}  // namespace zelvar
