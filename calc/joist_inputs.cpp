#include "joist_inputs.h"

namespace zelvar {

const JoistInput* FindJoistInput(std::string_view box) {
  for (const JoistInput& input : kJoistInputs) {
    if (input.box() == box) return &input;
  }
  return nullptr;
}

}  // namespace zelvar
