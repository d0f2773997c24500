#pragma once

// Doubled joists, as the design notes ask for them: two joists side by side in each rib,
// each designed for half the dead and half the live load, for parking floors, for spans
// above 6 m and where even a 25 cm block does not give the least depth.

#include <string>
#include <string_view>

#include "joist_design.h"
#include "joist_fields.h"
#include "number_text.h"

namespace zelvar {

// The joists in one rib of a doubled joist.
inline constexpr int kJoistsInDoubledRib = 2;

// The load each joist of a doubled rib is designed for: half the floor's. Exact for every
// Single (a power of two): 620 -> 310, 0.1 -> 0.05.
float LoadOnEachDoubledJoist(float load);

// The main window's inputs for one joist of a doubled rib: DL (Text1) and LL (Text2) read
// in `format` and written back halved. A box that cannot be read is left as it is, so the
// run then refuses it as it would have.   "620", "500" -> "310", "250"
void HalveLoadsForDoubledJoist(JoistFields& fields, const NumberFormat& format);

// "تيرچه دوبل": what every printed document calls a doubled joist.
std::string_view DoubledJoistWords();

// The line a sheet prints for a doubled joist, the halved loads with their figures, from the
// record of one joist's run (its DL and LL already halved):
//   "تيرچه دوبل: دو تيرچه در کنار هم؛ هر تيرچه براي نصف بار مرده و زنده طراحي شده است:
//    DL = 620 ÷ 2 = 310 kg/m2 ، LL = 500 ÷ 2 = 250 kg/m2"
std::string DoubledJoistNote(const DesignRecord& record, const NumberFormat& format);

// Why a single joist is better built doubled, as the design notes say: a span above 6 m, a
// parking live load (LL of 500 kg/m2 or more), or a block of 25 cm or more that still fails
// the least depth. Advice, never a failed check. `live_load` is the floor's as typed.
enum class DoubledAdvice { kNone, kLongSpan, kParkingLoad, kDeepBlockTooShallow };
DoubledAdvice AdviseDoubledJoist(float span_m, float live_load, float block_cm,
                                 bool least_depth_fails);
// The same from a completed run of a single joist; kNone for a run that did not reach the
// least depth.
DoubledAdvice AdviseDoubledJoist(const DesignRecord& record);

// "توصيه: تيرچه دوبل (دهانه بيش از 6 متر)"; "" for kNone.
std::string DoubledAdviceText(DoubledAdvice advice);

}  // namespace zelvar
