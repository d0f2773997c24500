#pragma once

// Finds a control of a window under test by its name, or ends the test program: a missing
// control is a broken window, not a failed expectation.

#include <QWidget>
#include <QtGlobal>
#include <string>
#include <string_view>

#include "gui/forms/form.h"

namespace zelvar::testing {

template <typename Control>
Control* Require(QWidget* window, std::string_view name) {
  auto* control = forms::Find<Control>(window, name);
  if (control == nullptr) qFatal("no control %s", std::string(name).c_str());
  return control;
}

}  // namespace zelvar::testing
