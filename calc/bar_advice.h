#pragma once

// One verdict for a joist that no bar change mends, and why no pair of bars suits.
//
// A check of the section (slab thickness, least depth, slab stress, flange capacity, upper
// steel) that fails with every pair of the lists needs a deeper block or a thicker slab,
// whatever bars are chosen. Every front end says so in these words, made here once.

#include <string>
#include <string_view>
#include <vector>

#include "bar_suggestions.h"
#include "design_record.h"
#include "number_text.h"

namespace zelvar {

// Whether `id` is a check of the section: slab thickness, least depth, slab stress, flange
// capacity or upper steel.
bool IsSectionCheck(CheckId id);

// Whether `failing_with_every_pair` (BarSuggestions::failing_with_every_pair) holds a check
// of the section.
bool NoBarChangeMends(const std::vector<CheckId>& failing_with_every_pair);

// The words that say a bar change cannot mend the joist, naming the section's checks among
// `failing_with_every_pair`; "" when there are none.
//   {least depth} -> "با همه ترکيب ها رد مي شود: حداقل ارتفاع سقف. تغيير قطر ميلگرد اين
//   کنترل ها را اصلاح نمي کند؛ بلوک سقفي بلندتر ويا دال ضخيم تر لازم است."
std::string SectionAdvice(const std::vector<CheckId>& failing_with_every_pair);

// The bar choice of a type that takes the lightest pair that suits. "سبکترين جفت قابل قبول"
// (the lightest acceptable pair) only when `failing`, the checks the run of that pair still
// fails (the lower steel limit is never among them), is empty; otherwise the label names each
// of them, and where one is a check of the section it says a deeper section is needed.
//   {shear} -> "سبکترين ترکيب، قابل قبول نيست: رد در «برش»"
//   {least depth} -> "سبکترين ترکيب، قابل قبول نيست: رد در «حداقل ارتفاع سقف»؛ بلوک سقفي
//   بلندتر ويا دال ضخيم تر لازم است"
// A run that ended early passed nothing: "سبکترين ترکيب، طراحي ناتمام" (design unfinished).
std::string LightestPairLabel(const std::vector<CheckId>& failing, bool completed = true);

// The words that say a check of the section needs a deeper block or a thicker slab.
inline constexpr std::string_view kSectionAdvice =
    "تغيير قطر ميلگرد اين کنترل ها را اصلاح نمي کند؛ بلوک سقفي بلندتر ويا دال ضخيم تر لازم است.";

// The names of the checks `ids` that fail with every pair, and what that means: a deeper
// section where one of them is a check of the section, otherwise that no pair of the lists
// brings the count of reinforcing bars between 0 and 2.
std::string FailingWithEveryPair(const std::vector<CheckId>& ids);

// Why the suggestions are empty, in words. For inputs that cannot be read or designed it is
// the outcome message of the run, as the main window would tell it; otherwise it names the
// checks no pair can pass. Where pairs suit, it is SectionAdvice: "" unless a check of the
// section fails with every pair, so that no pair makes the joist pass.
std::string WhyNoPair(const BarSuggestions& suggestions, const NumberFormat& format);

// The reason the suggestions give, as WhyNoPair, and where pairs suit but every one of them
// fails the shear, the words that say so (no bar change mends the shear).
//   defaults (5.8 m) -> "همه ترکيب هاي مناسب در کنترل «برش» رد مي شوند: ..."
std::string SuggestionsReason(const BarSuggestions& suggestions, const NumberFormat& format);

}  // namespace zelvar
