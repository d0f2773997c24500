/*
 * Serves the main window's input captions and finds inputs or captions by exact box name, with
 * pointers into constant tables that stay valid for the whole program.
 */
#include "joist_inputs.h"

#include <array>

namespace zelvar {
namespace {

// The boxes of the table of inputs, then the two bar lists.
constexpr auto kInputCaptions = [] {
  // Eight inputs and two lists make ten entries; a write past them would fail to compile, as the
  // array is built in a constant expression.
  std::array<InputCaption, kJoistInputCount + 2> all{};
  std::size_t at = 0;
  for (const JoistInput& input : kJoistInputs) all[at++] = *input.caption;
  all[at++] = captions::kList1;
  all[at++] = captions::kList2;
  return all;
}();

}  // namespace

const JoistInput* FindJoistInput(std::string_view box) {
  for (const JoistInput& input : kJoistInputs) {
    if (input.box() == box) return &input;
  }
  return nullptr;
}

std::span<const InputCaption> JoistInputCaptions() { return kInputCaptions; }

const InputCaption* FindInputCaption(std::string_view field) {
  for (const InputCaption& caption : kInputCaptions) {
    if (caption.field == field) return &caption;
  }
  return nullptr;
}

}  // namespace zelvar
