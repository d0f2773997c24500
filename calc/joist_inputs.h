#pragma once

// The eight inputs of a joist design, written once: the main window's box that holds each,
// its member in the field set and in the run's record, its caption (label, symbol, unit), its
// key in the project file, its option on the command line and the option's help, the text
// the window starts with, and the least figure the design takes. The run, the presentation,
// the project file, the schedule and both front ends read this table, so another input is
// one more row here and its arithmetic in the run.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "captions.h"
#include "design_record.h"
#include "field_sets.h"

namespace zelvar {

// The least figure an input takes. A joist must span something, and a negative load would
// lift the floor; a figure the design cannot be made with otherwise (Fy = 0, a negative slab)
// ends the run at its step, with a reason of its own.
enum class InputLeast {
  kAny,        // any figure that reads
  kZero,       // 0 or more
  kAboveZero,  // above 0
};

struct JoistInput {
  std::string JoistFields::*text;  // the box's text in a field set, &JoistFields::Text1
  float DesignRecord::*figure;     // the Single the run reads it into, &DesignRecord::DL
  std::string_view quantity;       // the record's name of that Single, "DL", as --checks writes it
  const InputCaption* caption;     // the label beside the box, with symbol "DL" and unit "kg/m2"
  std::string_view key;            // the project file's key, "dl"
  std::string_view option;         // the command line's option, "--dl"
  std::string_view description;    // the option's help, "dead load on the floor DL, kg/m2"
  double start;                    // the figure the window starts with (ResetDefaults)
  InputLeast least;

  // The main window's box, "Text1".
  constexpr std::string_view box() const { return caption->field; }
  constexpr std::string_view symbol() const { return caption->symbol; }
  constexpr std::string_view unit() const { return caption->unit; }
};

// In the order the run reads them, which is the order of the boxes down the main window.
// clang-format off
inline constexpr JoistInput kJoistInputs[] = {
    {&JoistFields::Text1, &DesignRecord::DL, "DL", &captions::kText1, "dl", "--dl",
     "dead load on the floor DL, kg/m2", 620, InputLeast::kZero},
    {&JoistFields::Text2, &DesignRecord::LL, "LL", &captions::kText2, "ll", "--ll",
     "live load on the floor LL, kg/m2", 200, InputLeast::kZero},
    {&JoistFields::Text3, &DesignRecord::fc, "fc", &captions::kText3, "fc", "--fc",
     "28-day cylinder strength of the concrete F'c, kg/cm2", 200, InputLeast::kAny},
    {&JoistFields::Text4, &DesignRecord::Fy, "Fy", &captions::kText4, "fy", "--fy",
     "yield stress of the joist bars Fy, kg/cm2", 3000, InputLeast::kAny},
    {&JoistFields::Text5, &DesignRecord::Le, "Le", &captions::kText5, "span", "--span",
     "span of the joist Le, m", 5.8, InputLeast::kAboveZero},
    {&JoistFields::Text10, &DesignRecord::hb, "hb", &captions::kText10, "block", "--block",
     "height of the floor blocks hb, cm", 20, InputLeast::kAny},
    {&JoistFields::Text11, &DesignRecord::s, "s", &captions::kText11, "spacing", "--spacing",
     "joist spacing, axis to axis s, cm", 50, InputLeast::kAny},
    {&JoistFields::Text12, &DesignRecord::t, "t", &captions::kText12, "slab", "--slab",
     "thickness of the concrete slab t, cm", 5, InputLeast::kAny},
};
// clang-format on

inline constexpr std::size_t kJoistInputCount = std::size(kJoistInputs);

// The place in kJoistInputs of the input held in `text`, or kJoistInputCount when no input
// is held there.   &JoistFields::Text5 -> 4 ; &JoistFields::Text9 -> 8
constexpr std::size_t JoistInputIndex(std::string JoistFields::*text) {
  std::size_t index = 0;
  while (index < kJoistInputCount && kJoistInputs[index].text != text) ++index;
  return index;
}

// The input of main-window box `box` ("Text10"), or nullptr when that box is no input.
const JoistInput* FindJoistInput(std::string_view box);

// The eight input boxes in reading order, as kJoistInputs lists them
// (Text1, Text2, Text3, Text4, Text5, Text10, Text11, Text12), then List1 and List2.
std::span<const InputCaption> JoistInputCaptions();

// The caption of the main window's box or list `field` ("Text5", "List2"), or nullptr when
// the main window has no input of that name ("Text9" is an output).
const InputCaption* FindInputCaption(std::string_view field);

}  // namespace zelvar
