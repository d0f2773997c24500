#include "tie_design.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

#include "design_factors.h"
#include "messages.h"

namespace zelvar {
namespace {

constexpr float kMadeSizes[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32};

// Where the tie rules change.
constexpr float kHeavyLiveLoad = 350;  // kg/m2
constexpr float kFirstTieSpan = 4;     // m
constexpr float kThirdTieSpan = 7;     // m

}  // namespace

std::span<const float> MadeTieBarSizes() { return kMadeSizes; }

TieBarResult TieBarRun(TieFields& fields, const NumberFormat& format) {
  TieBarResult result;
  RunOutcome& outcome = result.outcome;
  outcome.run = RunKind::kTie;

  fields.Text3 = messages::kTieStars;

  const ParsedSingle area = ParseSingle(fields.Text1, format);
  if (!area.ok()) {
    outcome.status = RunStatus::kInputError;
    outcome.field = "Text1";
    outcome.input_error = area.error;
    outcome.tie_step = TieStep::kReadArea;
    result.message = OutcomeMessage(outcome, format);
    return result;
  }
  result.area = area.value;

  // Two bars, one at the top and one at the bottom, share the area: v is the square of the
  // diameter of each, in cm2, with pi taken as 3.14.
  const double v = (static_cast<double>(area.value) + area.value) / factors::kPi;
  if (v < 0) {
    outcome.status = RunStatus::kArithmeticError;
    outcome.tie_step = TieStep::kDiameter;
    outcome.arithmetic_error = ArithmeticError::kNegativeSquareRoot;
    result.message = OutcomeMessage(outcome, format);
    return result;
  }
  // The next whole millimetre above the exact diameter. sqrt(v) x 10 stays far inside the
  // Single range for any Single area.
  float diameter = static_cast<float>(std::sqrt(v) * 10);
  diameter = static_cast<float>(diameter + 1.0);
  diameter = std::floor(diameter);

  // Odd sizes above 12 mm that are not rolled move up to the next even bar; 25 is rolled.
  // (Compared as Singles: a huge area gives a diameter no integer type holds.)
  for (const float odd : {13.0f, 15.0f, 17.0f, 19.0f, 21.0f, 23.0f, 27.0f, 29.0f}) {
    if (diameter == odd) {
      diameter += 1;
      break;
    }
  }
  // Only bars that are made can be laid: the next size up (7 -> 8, 24 -> 25, 26 -> 28).
  const float* made = std::find_if(std::begin(kMadeSizes), std::end(kMadeSizes),
                                   [&](float size) { return size >= diameter; });
  if (made == std::end(kMadeSizes)) {
    result.more_than_one_bar = true;
    fields.Text2 = messages::kTieMoreThanOneBar;
    return result;
  }
  result.diameter = *made;
  result.bar = "T" + FormatSingle(result.diameter, format);
  fields.Text2 = std::string(messages::kTieCaption) + "=" + result.bar;
  return result;
}

TieBarRow TieBarFor(float area, const NumberFormat& format) {
  TieBarRow row;
  row.fields.Text1 = FormatSingle(area, format);
  row.result = TieBarRun(row.fields, format);
  return row;
}

TieNeed TiesNeeded(float span_m, float live_load, double tensile_area, const NumberFormat& format) {
  TieNeed need;
  if (live_load < kHeavyLiveLoad) {
    need.count = span_m < kFirstTieSpan ? 0 : 1;
    need.area_each = tensile_area / 2;
  } else {
    need.count = span_m < kFirstTieSpan ? 1 : span_m < kThirdTieSpan ? 2 : 3;
    need.area_each = tensile_area;
  }
  if (need.count == 0) {
    need.area_each = 0;
    return need;
  }
  need.bar = TieBarFor(static_cast<float>(need.area_each), format).result;
  return need;
}

}  // namespace zelvar
