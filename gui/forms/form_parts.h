#pragma once

// The pieces BuildForm makes a window of, shared by the files of the form toolkit: the
// setting up every control has in common, and the boxes, the buttons and the sketch canvas,
// each made in a file of its own. The windows never use these: they go through form.h.

#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

#include "gui/forms/form_spec.h"

namespace zelvar::forms::parts {

// Every control keeps the window's left-to-right direction explicitly, so that no widget
// turns itself around because its text is Persian.
void FixDirection(QWidget* widget);

// A control takes its own font only where it differs from the one it has from its form.
void TakeFont(QWidget* control, const QFont& font);

// The text and background colours of `widget`, in every state of its window.
void SetColours(QWidget* widget, QPalette::ColorRole fore_role, QPalette::ColorRole back_role,
                Rgb fore, Rgb back);

// Names `widget` with its control name, puts it at `place` and fixes its direction.
void PlaceControl(QWidget* widget, std::string_view name, const Place& place);

// The font of `spec`, made smaller until `text` fits in `width` pixels (fonts.cpp).
QFont FitFont(FontSpec spec, const QString& text, int width);

// An input box or a box the runs write (output_box.cpp).
void MakeBox(const BoxSpec& spec, QWidget* form);

// A flat button in its window's colours (button.cpp).
void MakeButton(const ButtonSpec& spec, QWidget* form);

// The canvas that paints the window's sketches over its panels (sketch_canvas.cpp).
void MakeSketchCanvas(std::span<const Sketch> sketches, QWidget* form);

}  // namespace zelvar::forms::parts
