/*
 * Splits the floor's loads between the two joists of a rib and judges when a single joist should
 * be doubled. The halving rewrites the load boxes before a run, so that run's record holds halved
 * loads, which the note multiplies back to show the floor's. The advice needs the full live load
 * instead, so it suits only a single joist's record.
 */
#include "doubled_joist.h"

namespace zelvar {
namespace {

// Where the design notes ask for a doubled joist.
constexpr float kLongestSingleSpan = 6;    // m: above it
constexpr float kParkingLiveLoad = 500;    // kg/m2: from it
constexpr float kDeepestCommonBlock = 25;  // cm: a block this deep that still fails

}  // namespace

float LoadOnEachDoubledJoist(float load) { return load / kJoistsInDoubledRib; }

void HalveLoadsForDoubledJoist(JoistFields& fields, const NumberFormat& format) {
  for (std::string JoistFields::*box : {&JoistFields::Text1, &JoistFields::Text2}) {
    // Each box is handled by itself, so an unreadable DL still lets LL be halved. Nothing marks a
    // box as done: a second call turns 310 into 155.
    const ParsedSingle load = ParseSingle(fields.*box, format);
    if (load.ok()) fields.*box = FormatSingle(LoadOnEachDoubledJoist(load.value), format);
  }
}

std::string_view DoubledJoistWords() { return "تيرچه دوبل"; }

std::string DoubledJoistNote(const DesignRecord& record, const NumberFormat& format) {
  const auto halved = [&](std::string_view symbol, float each) {
    return std::string(symbol) + " = " + FormatSingle(each * kJoistsInDoubledRib, format) + " ÷ " +
           std::to_string(kJoistsInDoubledRib) + " = " + FormatSingle(each, format) + " kg/m2";
  };
  return std::string(DoubledJoistWords()) +
         ": دو تيرچه در کنار هم؛ هر تيرچه براي نصف بار مرده و زنده طراحي شده است: " +
         halved("DL", record.DL) + " ، " + halved("LL", record.LL);
}

DoubledAdvice AdviseDoubledJoist(float span_m, float live_load, float block_cm,
                                 bool least_depth_fails) {
  // The first reason that holds wins: 7 m with 600 kg/m2 gives kLongSpan.
  if (span_m > kLongestSingleSpan) return DoubledAdvice::kLongSpan;
  if (live_load >= kParkingLiveLoad) return DoubledAdvice::kParkingLoad;
  // A shallower block that fails gets no advice, as a deeper one can still be tried.
  if (block_cm >= kDeepestCommonBlock && least_depth_fails) {
    return DoubledAdvice::kDeepBlockTooShallow;
  }
  return DoubledAdvice::kNone;
}

DoubledAdvice AdviseDoubledJoist(const DesignRecord& record) {
  const Check* depth = record.find(CheckId::kLeastDepth);
  if (depth == nullptr) return DoubledAdvice::kNone;
  return AdviseDoubledJoist(record.Le, record.LL, record.hb, !depth->passed);
}

// The limits 6, 500 and 25 are written out in these texts, so changing a constant means changing
// its sentence too.
std::string DoubledAdviceText(DoubledAdvice advice) {
  std::string_view why;
  switch (advice) {
    case DoubledAdvice::kNone:
      return {};
    case DoubledAdvice::kLongSpan:
      why = "دهانه بيش از 6 متر";
      break;
    case DoubledAdvice::kParkingLoad:
      why = "بار زنده پارکينگ، 500 کيلوگرم بر متر مربع يا بيشتر";
      break;
    case DoubledAdvice::kDeepBlockTooShallow:
      why = "بلوک 25 سانتيمتري هم حداقل ارتفاع سقف را تامين نمي کند";
      break;
  }
  return "توصيه: " + std::string(DoubledJoistWords()) + " (" + std::string(why) + ")";
}

}  // namespace zelvar
