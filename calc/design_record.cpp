/*
 * Finds a check by its id, null when the run never made it.
 */
#include "design_record.h"

namespace zelvar {

// The pointer aims into this record and must not outlive it.
const Check* DesignRecord::find(CheckId id) const {
  for (const Check& check : checks) {
    if (check.id == id) return &check;
  }
  return nullptr;
}

}  // namespace zelvar
