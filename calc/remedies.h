#pragma once

// What mends a failing check, found by designing the alternatives, not guessed: the lightest
// pair of bars that passes at the same inputs, the total depth or slab the section needs and
// the smallest block height that passes, and where the shear exceeds what the concrete of the
// web carries. Every front end that names a change says these words, made here once.

#include <string>
#include <vector>

#include "bar_suggestions.h"
#include "joist_design.h"
#include "joist_fields.h"
#include "number_text.h"

namespace zelvar {

// The remedy of each failing check of a completed run of `fields` (its record `record`), in
// the order the run made the checks; a check that passes, or whose failure needs no change
// (the lower limit raises As), has none. `rule` is the pair rule the lightest pair is
// chosen under.
//   bar choice         the lightest pair that passes ("2T12 + 1T8"), or that none does; where
//                      a check of the section fails with every pair, the schedule's words
//                      (SectionAdvice) and no bar change
//   N below 0          one line: the main bars alone give A1, so much above As (in bars of
//                      d2), and the pair that suits
//   depth and slab     the total depth h or the slab t the check needs (the least depth: h
//                      above hmin; the slab between joists and the flange: the t at which fs
//                      reaches fa and Mc reaches Mu), and the smallest block height of 15, 20,
//                      25 and 30 cm at which a pair passes; where even 25 cm does not, the
//                      doubled joist of the design notes
//   shear              Vd against Vc, and the length from each support over which the shear
//                      exceeds Vc, in the user's separator
//   provided steel     a slab at least as thick as the block depth a, or other bars
// Never throws; designs at most the pairs of the lists at five block heights.
struct Remedy {
  CheckId id = CheckId::kSlabThickness;
  std::string text;
};
std::vector<Remedy> Remedies(const JoistFields& fields, const DesignRecord& record,
                             const NumberFormat& format, const PairRule& rule = EveryPair());

// The block heights a remedy tries, cm.
inline constexpr float kBlockHeights[] = {15, 20, 25, 30};

}  // namespace zelvar
