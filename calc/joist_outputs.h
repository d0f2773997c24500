#pragma once

// The output boxes of a joist design, written once, as joist_inputs.h writes the inputs: the
// main window's box, its member in the field set, what it holds (symbol, unit, caption), the
// step of the run that first writes it, and the quantity of the run's record it shows, by the
// name scripts know it. The field sets, the run's account of what it wrote, the captions of
// the reports and the sheet, the JSON and the fuzz target read this table, so another output
// is one more row here, its member in JoistFields, and its line in Design::Run.
//
// Every quantity of the run's record is listed here as well, once, for the JSON and for
// tools: an input, a step's quantity, or a box's figure.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "captions.h"
#include "design_record.h"
#include "design_step.h"
#include "field_sets.h"

namespace zelvar {

// A quantity of the run's record, by name.
struct DesignQuantity {
  std::string_view name;                 // "As", as the JSON names it
  double (*value)(const DesignRecord&);  // widened exactly from a Single or a whole number
  bool single = false;                   // held as a Single: shown as its box shows one
};

// Every quantity of the record in run order: the eight inputs, d1 and d2, then each step's.
//   "DL" "LL" "fc" "Fy" "Le" "hb" "s" "t" "d1" "d2" "wu" "hmin" "h" "ls" ... "xE" "xC" "lE" "hl"
std::span<const DesignQuantity> DesignQuantities();

// The quantity named `name`, or nullptr.
const DesignQuantity* FindDesignQuantity(std::string_view name);

struct JoistOutput {
  std::string JoistFields::*text;  // &JoistFields::Text9
  OutputCaption caption;      // {"Text9", "As", "cm2", "سطح مقطع آرماتورکششي"}
  DesignStep step;            // the first step that writes it: kAreaBox
  std::string_view quantity;  // the record's quantity it shows, "As"; "" for words

  constexpr std::string_view box() const { return caption.field; }
};

// In the order a run first writes them.
// clang-format off
inline constexpr JoistOutput kJoistOutputs[] = {
    {&JoistFields::Text17, {"Text17", "M1-M5", "", "پيام ضخامت دال و ارتفاع سقف"},
     DesignStep::kSlabThickness, ""},
    {&JoistFields::Text9, {"Text9", "As", "cm2", "سطح مقطع آرماتورکششي"},
     DesignStep::kAreaBox, "As"},
    {&JoistFields::Text20, {"Text20", "", "", "واحد سطح مقطع"}, DesignStep::kAreaBox, ""},
    {&JoistFields::Text24, {"Text24", "", "", "عنوان سطح مقطع"}, DesignStep::kAreaBox, ""},
    {&JoistFields::Text25, {"Text25", "A", "", "دو ميلگرد اصلي کششي"},
     DesignStep::kMainBarsBox, "d1"},
    {&JoistFields::Text26, {"Text26", "N", "", "تعداد ميلگردهاي تقويتي"},
     DesignStep::kCountBox, "N"},
    {&JoistFields::Text27, {"Text27", "d2", "", "ميلگرد تقويتي کششي"},
     DesignStep::kCountBox, "d2"},
    {&JoistFields::Text8, {"Text8", "M6-M7", "", "پيام انتخاب قطر ميلگرد"},
     DesignStep::kTooManyMainBars, ""},
    {&JoistFields::Text22, {"Text22", "A", "", "دو ميلگرد اصلي، روي نماي تيرچه"},
     DesignStep::kTooManyMainBars, "d1"},
    {&JoistFields::Text23, {"Text23", "N", "", "تعداد ميلگردهاي تقويتي، روي نماي تيرچه"},
     DesignStep::kTooManyMainBars, "N"},
    {&JoistFields::Text28, {"Text28", "d2", "", "ميلگرد تقويتي، روي نماي تيرچه"},
     DesignStep::kTooManyMainBars, "d2"},
    {&JoistFields::Text29, {"Text29", "M8", "", "پيام برش، سطر اول"}, DesignStep::kShear, ""},
    {&JoistFields::Text30, {"Text30", "M9", "", "پيام برش، سطر دوم"}, DesignStep::kShear, ""},
    {&JoistFields::Text21, {"Text21", "E", "", "قطر ميلگرد E"}, DesignStep::kBarE, "xE"},
    {&JoistFields::Text14, {"Text14", "C", "", "قطر ميلگرد C"}, DesignStep::kBarC, "xC"},
    {&JoistFields::Text15, {"Text15", "E", "", "طول ميلگرد E"}, DesignStep::kDetailing, "lE"},
    {&JoistFields::Text16, {"Text16", "E", "cm", "طول خم ميلگرد E"}, DesignStep::kDetailing, ""},
    {&JoistFields::Text7, {"Text7", "B", "", "قطر ميلگرد B"}, DesignStep::kDetailing, ""},
    {&JoistFields::Text19, {"Text19", "h", "cm", "ارتفاع خرپا"}, DesignStep::kDetailing, "hl"},
};
// clang-format on

inline constexpr std::size_t kJoistOutputCount = std::size(kJoistOutputs);

// The output of main-window box `box` ("Text9"), or nullptr when that box is no output.
const JoistOutput* FindJoistOutput(std::string_view box);

// The output boxes in the order a run first writes them (as JoistOutputBoxes lists them).
std::span<const OutputCaption> JoistOutputCaptions();

// The caption of output box `field`, or nullptr.
const OutputCaption* FindOutputCaption(std::string_view field);

}  // namespace zelvar
