#pragma once

// Fixed-layout windows described as data.
//
// Every window of the program is a fixed layout given in twips (1/1440 inch). A window file
// describes its window once, as constant tables of controls, and BuildForm turns the
// description into Qt widgets on an existing QWidget or QDialog. Twips become device-
// independent pixels at 15 twips a pixel (1440 twips = 96 px); Qt's high-DPI scaling does the
// rest. The layout direction stays left to right: places are absolute, and Persian texts keep
// their own right-to-left order inside each control.
//
// Every widget BuildForm makes is named with its control name (setObjectName), so the window
// code, tests and tools find it by that name:
//   auto* area = zelvar::forms::Find<QLineEdit>(form, "Text9");
//
// Example description (all tables static const in the window's .cpp):
//   constexpr forms::LabelSpec kLabels[] = {
//       {"Label7(3)", {600, 4200, 5535, 375}, "ضخامت ...", forms::kWhite, forms::kBlack,
//        {9.75}, forms::Align::kRight},
//   };
//   constexpr forms::FormSpec kForm = {.window = {...}, .labels = kLabels, ...};
//   forms::BuildForm(this, kForm, owner);

#include <QWidget>
#include <string_view>

#include "gui/forms/fonts.h"
#include "gui/forms/form_spec.h"

class QLineEdit;
class QString;
class QListWidget;

namespace zelvar::forms {

// ---------------------------------------------------------------------------------------------
// The builder.

// Applies `spec` to `form` (a fresh, not yet shown QWidget or QDialog without children):
// window flags and border, caption, fixed client size, background, default font, left-to-right
// layout, start position (computed from `owner`, or the screen when `owner` is null), then
// creates every control. `owner` becomes the parent of a window without taskbar entry.
// Call once, from the window's constructor. The description must outlive nothing: every text
// is copied into the widgets.
void BuildForm(QWidget* form, const FormSpec& spec, QWidget* owner = nullptr);

// Moves `form` so that its client area is centred on `owner`'s frame, or on the available
// area of the screen when `owner` is null. BuildForm calls it; windows may call it again.
void CentreForm(QWidget* form, QWidget* owner);

// The control named `name`, or null when `form` has none of that kind. Names are UTF-8.
// A control of the form itself comes first; then one on a page inside it (a window whose
// controls scroll lies them on a page in a scroll area).
QWidget* FindControl(const QWidget* form, std::string_view name);
template <typename Widget>
Widget* Find(const QWidget* form, std::string_view name) {
  return qobject_cast<Widget*>(FindControl(form, name));
}

// Output boxes: the boxes without a border, which the runs write. Each keeps the width of
// its place; a text wider than the box is drawn cut with an ellipsis, so a cut number never
// reads as another number, and its hint then holds the
// whole text. A number keeps its exponent: "1.36248069983198E-06" shows as "1.36…E-06" (in a
// smaller font where the box is too narrow even for "1…E-06"); any other text is cut at its
// end, "4.5416…". While
// the box has the focus it shows its text as any box does, to be read or copied.
//
// Marks the output box `box` as out of date, with `why` as its hint: its text is dimmed
// halfway to its background until SetOutOfDate(box, {}) makes it current again. The text
// itself is never changed. A box with a border is left as it is.
void SetOutOfDate(QLineEdit* box, const QString& why);
bool IsOutOfDate(const QLineEdit* box);

// True when the text of the output box `box` is drawn cut (wider than the box).
bool IsCut(const QLineEdit* box);
// The text as `box` draws it while it has no focus: its text, squeezed or cut where it does
// not fit.
QString ShownText(const QLineEdit* box);

// The index of the selected item of a list made by BuildForm, -1 while nothing is selected.
// The list's current row is not used: it moves to the first item when the list takes the focus,
// without any item being chosen.
int SelectedIndex(const QListWidget* list);

}  // namespace zelvar::forms
