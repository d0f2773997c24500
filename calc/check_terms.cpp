/*
 * Gives each check of a run its words: a key for scripts, a Persian caption for tables, and the
 * messages that a failure writes. The functions share no state and each switches over CheckId, so
 * a new check needs a case in all three. The switches carry no default, which lets a compiler warn
 * about a missing enumerator.
 */
#include "check_terms.h"

#include "messages.h"

namespace zelvar {
namespace {

// One text covers both ways this check can fail, a beyond t and Mr below Mu.
constexpr std::string_view kProvidedSteelFails =
    "ميلگردهاي موجود اثبات نمي شوند: عمق بلوک فشاري بتن a از ضخامت دال t بيشتر است يا لنگر "
    "مقاوم Mr از لنگر طراحي Mu کمتر است؛ دال ضخيم تر ويا ميلگرد ديگري انتخاب کنيد.";

}  // namespace

std::string_view CheckKey(CheckId id) {
  switch (id) {
    case CheckId::kSlabThickness:
      return "slab-thickness";
    case CheckId::kLeastDepth:
      return "least-depth";
    case CheckId::kSlabStress:
      return "slab-stress";
    case CheckId::kFlangeCapacity:
      return "flange-capacity";
    case CheckId::kUpperSteel:
      return "upper-steel";
    case CheckId::kLowerSteel:
      return "lower-steel";
    case CheckId::kBarChoice:
      return "bar-choice";
    case CheckId::kShear:
      return "shear";
    case CheckId::kHeelPlacement:
      return "heel-placement";
    case CheckId::kProvidedSteel:
      return "provided-steel";
  }
  // Reached only by a value that is no enumerator; scripts still get a key, while CheckCaption
  // gives an empty text.
  return "check";
}

std::string_view CheckCaption(CheckId id) {
  switch (id) {
    case CheckId::kSlabThickness:
      return "ضخامت دال";
    case CheckId::kLeastDepth:
      return "حداقل ارتفاع سقف";
    case CheckId::kSlabStress:
      return "دال بين تيرچه ها";
    case CheckId::kFlangeCapacity:
      return "ظرفيت بال دال";
    case CheckId::kUpperSteel:
      return "حداکثر آرماتور کششي";
    case CheckId::kLowerSteel:
      return "حداقل آرماتور کششي";
    case CheckId::kBarChoice:
      return "انتخاب ميلگرد";
    case CheckId::kShear:
      return "برش";
    case CheckId::kHeelPlacement:
      return "جاي گيري ميلگردها در پاشنه";
    case CheckId::kProvidedSteel:
      return "کنترل ميلگردهاي موجود";
  }
  return {};
}

// An empty result does not mean that the check passed: a failed kLowerSteel or kHeelPlacement also
// returns none, so callers must read check.passed.
std::vector<CheckMessage> FailedCheckMessages(const Check& check) {
  if (check.passed) return {};
  switch (check.id) {
    case CheckId::kSlabThickness:
      return {{"M1", messages::M1}};
    case CheckId::kLeastDepth:
      return {{"M2", messages::M2}};
    case CheckId::kSlabStress:
      return {{"M3", messages::M3}};
    case CheckId::kFlangeCapacity:
      return {{"M4", messages::M4}};
    case CheckId::kUpperSteel:
      return {{"M5", messages::M5}};
    case CheckId::kLowerSteel:
      return {};
    case CheckId::kBarChoice:
      // The demand is N: below 0 the main bars alone are too many, above 2 too few.
      if (check.demand < 0) return {{"M6", messages::M6}};
      // A failed bar choice that is not below 0 must be above 2, so one test is enough: N = -0.4
      // gives M6, N = 2.3 gives M7.
      return {{"M7", messages::M7}};
    case CheckId::kShear:
      return {{"M8", messages::M8}, {"M9", messages::M9}};
    case CheckId::kHeelPlacement:
      return {};
    case CheckId::kProvidedSteel:
      // No box of the window holds it: the sheet's own words, with no message number.
      return {{"", kProvidedSteelFails}};
  }
  return {};
}

}  // namespace zelvar
