/*
 * Turns the result of a bar search into Persian sentences that say why no pair of bars helps, or
 * how the lightest pair fares. IsSectionCheck splits the checks into two kinds, and that split
 * decides which advice the other functions end with. SuggestionsReason is the widest entry point:
 * it takes the text of WhyNoPair, which goes by the status of the suggestions, and may add the
 * shear sentence. Nothing is kept between calls.
 */
#include "bar_advice.h"

#include <algorithm>

#include "check_terms.h"
#include "run_outcome.h"
#include "view_words.h"

namespace zelvar {
namespace {

using view::Join;
using view::kListJoin;
using view::Str;

// A bar change cannot mend a check of the section.
constexpr std::string_view kDeeperSection = "بلوک سقفي بلندتر ويا دال ضخيم تر لازم است";
// The bar choice of the lightest pair that suits: acceptable, or not, when a check of the
// section fails with it as with every other pair.
constexpr std::string_view kLightestPassing = "سبکترين جفت قابل قبول";
constexpr std::string_view kLightestFailing = "سبکترين ترکيب، قابل قبول نيست: رد در ";
constexpr std::string_view kLightestUnfinished = "سبکترين ترکيب، طراحي ناتمام";
constexpr std::string_view kBarsAdvice =
    "با هيچ جفت ميلگردي از دو فهرست تعداد ميلگردهاي تقويتي بين 0 و 2 نمي شود.";
constexpr std::string_view kNoPairSuits = "براي اين داده ها هيچ ترکيبي از دو فهرست مناسب نيست";
constexpr std::string_view kFailingWithEveryPair = "با همه ترکيب ها رد مي شود: ";
constexpr std::string_view kShearWithEveryPair =
    "همه ترکيب هاي مناسب در کنترل «برش» رد مي شوند: تغيير قطر ميلگرد برش را اصلاح نمي کند؛ در دو "
    "سر تيرچه ميلگرد زيگزاگي دوبل ويا فاصله ميلگرد زيگزاگي کمتر لازم است.";
// kSectionAdvice must end in the words of kDeeperSection plus one byte, the full stop. Rewording
// only one of the two stops the build, so the label and the advice cannot drift apart.
static_assert(kSectionAdvice.substr(kSectionAdvice.size() - kDeeperSection.size() - 1,
                                    kDeeperSection.size()) == kDeeperSection);

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new CheckId that has not been sorted yet.
bool IsSectionCheck(CheckId id) {
  switch (id) {
    case CheckId::kSlabThickness:
    case CheckId::kLeastDepth:
    case CheckId::kSlabStress:
    case CheckId::kFlangeCapacity:
    case CheckId::kUpperSteel:
      return true;
    case CheckId::kLowerSteel:
    case CheckId::kBarChoice:
    case CheckId::kShear:
    case CheckId::kHeelPlacement:
    case CheckId::kProvidedSteel:
      return false;
  }
  return false;
}

// One section check among `ids` is enough to choose the section advice: {least depth, bar choice}
// ends with it, {bar choice} alone ends with kBarsAdvice. An empty list would leave the colon with
// no names after it, so both callers here test for that first.
std::string FailingWithEveryPair(const std::vector<CheckId>& ids) {
  std::vector<std::string> names;
  bool section = false;
  for (CheckId id : ids) {
    names.push_back(Str(CheckCaption(id)));
    section = section || IsSectionCheck(id);
  }
  std::string text = Str(kFailingWithEveryPair) + Join(names, kListJoin) + ". ";
  return text + Str(section ? kSectionAdvice : kBarsAdvice);
}

bool NoBarChangeMends(const std::vector<CheckId>& failing_with_every_pair) {
  return std::any_of(failing_with_every_pair.begin(), failing_with_every_pair.end(),
                     IsSectionCheck);
}

// Drops the checks of the bars before the sentence is built, so the text names section checks only
// and ends with kSectionAdvice.
std::string SectionAdvice(const std::vector<CheckId>& failing_with_every_pair) {
  std::vector<CheckId> section;
  for (CheckId id : failing_with_every_pair) {
    if (IsSectionCheck(id)) section.push_back(id);
  }
  return section.empty() ? std::string() : FailingWithEveryPair(section);
}

std::string LightestPairLabel(const std::vector<CheckId>& failing, bool completed) {
  // Tested before `failing`, because a run that ended early may have an empty list and would
  // otherwise be called acceptable.
  if (!completed) return Str(kLightestUnfinished);
  if (failing.empty()) return Str(kLightestPassing);
  std::vector<std::string> names;
  for (CheckId id : failing) names.push_back("«" + Str(CheckCaption(id)) + "»");
  std::string label = Str(kLightestFailing) + Join(names, kListJoin);
  if (NoBarChangeMends(failing)) label += "؛ " + Str(kDeeperSection);
  return label;
}

std::string WhyNoPair(const BarSuggestions& suggestions, const NumberFormat& format) {
  switch (suggestions.status) {
    case SuggestionStatus::kSuits:
      // The bars of a pair suit, yet a check of the section fails whichever is chosen.
      return SectionAdvice(suggestions.failing_with_every_pair);
    case SuggestionStatus::kInputError:
    case SuggestionStatus::kCannotDesign:
      return OutcomeMessage(suggestions.outcome, format);
    case SuggestionStatus::kNoPairSuits:
      break;
  }
  // SuggestBarPairs sorts the pairs by provided area, so front() is the lightest of those that
  // suit.
  if (const auto& pairs = suggestions.pairs; !pairs.empty()) {
    // Pairs suit, but none the floor's pair rule allows.
    return "هيچ ترکيب مناسبي در محدوده جفت ميلگردهاي مجاز نيست؛ سبکترين ترکيب مناسب خارج از آن: " +
           pairs.front().shown.arrangement;
  }
  std::string text = Str(kNoPairSuits);
  if (suggestions.failing_with_every_pair.empty()) {
    // Each pair fails one of the two, but no one of them fails with all.
    return text + "؛ هر ترکيب در «" + Str(CheckCaption(CheckId::kUpperSteel)) + "» يا «" +
           Str(CheckCaption(CheckId::kBarChoice)) + "» رد مي شود.";
  }
  return text + "؛ " + FailingWithEveryPair(suggestions.failing_with_every_pair);
}

std::string SuggestionsReason(const BarSuggestions& suggestions, const NumberFormat& format) {
  std::string why = WhyNoPair(suggestions, format);
  // The shear flag is worked out over the pairs outside the floor's rule as well, so the status is
  // tested too: the sentence is added only where a pair within the rule suits.
  if (suggestions.status == SuggestionStatus::kSuits && suggestions.shear_fails_with_every_pair) {
    // `why` is empty here unless a section check fails with every pair, so the space is added only
    // between two sentences.
    why += (why.empty() ? "" : " ") + Str(kShearWithEveryPair);
  }
  return why;
}

}  // namespace zelvar
