#pragma once

// The program's message box, and the way a window tells the user something through it: a
// reporter, which tests replace so that no modal box waits for a click.

#include <functional>
#include <string>

class QWidget;

namespace zelvar::desktop {

// Shows a message to the user: the program's message box unless a test put another in.
using Reporter = std::function<void(QWidget* parent, const std::string& message)>;

// The message box shown for a run that did not complete, a file that could not be read or
// saved: right to left, Persian, a warning with one OK button, titled as `parent`.
void ShowMessageBox(QWidget* parent, const std::string& message);

// Tells `message` through `reporter`, or in the message box when it is empty.
void Tell(const Reporter& reporter, QWidget* parent, const std::string& message);

}  // namespace zelvar::desktop
