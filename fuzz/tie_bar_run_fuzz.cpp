// TieBarRun on an arbitrary area text, with whatever an earlier run left in the other boxes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/joist_fields.h"
#include "calc/messages.h"
#include "calc/run_outcome.h"
#include "calc/tie_design.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvar;
  using namespace zelvar::fuzz;
  FuzzedDataProvider in(data, size);
  const NumberFormat& format = PickFormat(in);

  TieFields fields;
  fields.Text1 = BoxText(in, format, "2");
  fields.Text2 = in.ConsumeRandomLengthString(12);
  fields.Text3 = in.ConsumeRandomLengthString(12);
  const TieFields before = fields;
  const std::string input =
      "Text1=" + before.Text1 + "|Text2=" + before.Text2 + "|separator=" + format.decimal_separator;

  const TieBarResult result = TieBarRun(fields, format);
  const RunOutcome& outcome = result.outcome;

  // The row of asterisks is written first, whatever follows; the area is never touched.
  ZELVAR_FUZZ_CHECK(fields.Text3 == messages::kTieStars, input);
  ZELVAR_FUZZ_CHECK(fields.Text1 == before.Text1, input);
  ZELVAR_FUZZ_CHECK(outcome.run == RunKind::kTie, input);
  // The message is the outcome's, and only a run that ended early has one.
  ZELVAR_FUZZ_CHECK(result.message == OutcomeMessage(outcome, format), input);
  ZELVAR_FUZZ_CHECK(result.message.empty() == outcome.completed(), input);
  if (!outcome.completed()) {
    ZELVAR_FUZZ_CHECK(fields.Text2 == before.Text2, input);
    ZELVAR_FUZZ_CHECK(result.bar.empty() && result.diameter == 0, input);
  }

  const ParsedSingle area = ParseSingle(before.Text1, format);
  switch (outcome.status) {
    case RunStatus::kInputError:
      ZELVAR_FUZZ_CHECK(!area.ok() && outcome.field == "Text1", input);
      break;
    case RunStatus::kArithmeticError:
      // Only a negative area: two bars cannot share it.
      ZELVAR_FUZZ_CHECK(area.ok() && area.value < 0 && result.area == area.value, input);
      break;
    case RunStatus::kMissingDiameter:
      ZELVAR_FUZZ_CHECK(false, input);
      break;
    case RunStatus::kCompleted: {
      ZELVAR_FUZZ_CHECK(area.ok() && !(area.value < 0) && result.area == area.value, input);
      const double exact = std::sqrt((2.0 * area.value) / 3.14) * 10;
      if (result.more_than_one_bar) {
        // No bar that is made: the exact size is 32 mm or more (16.08 cm2 and up).
        ZELVAR_FUZZ_CHECK(fields.Text2 == messages::kTieMoreThanOneBar, input);
        ZELVAR_FUZZ_CHECK(result.bar.empty() && result.diameter == 0, input);
        ZELVAR_FUZZ_CHECK(exact >= 32 * (1 - 1e-6), input);
        break;
      }
      // The line is the caption, "=" and the bar, which is "T" and the diameter as a box shows
      // it.
      ZELVAR_FUZZ_CHECK(result.bar == "T" + FormatSingle(result.diameter, format), input);
      ZELVAR_FUZZ_CHECK(fields.Text2 == std::string(messages::kTieCaption) + "=" + result.bar,
                        input);
      ZELVAR_FUZZ_CHECK(std::isfinite(result.diameter) && !ShowsNonNumber(result.bar), input);

      // The bar is a size that is made, above the exact diameter of each of the two bars that
      // share the area, and at most the next size up from the whole millimetre above it.
      const double diameter = result.diameter;
      bool made = false;
      for (const float size : MadeTieBarSizes()) made = made || size == result.diameter;
      ZELVAR_FUZZ_CHECK(made, input);
      ZELVAR_FUZZ_CHECK(diameter > exact * (1 - 1e-7), input);
      ZELVAR_FUZZ_CHECK(diameter <= std::max(6.0, exact + 4.0001), input);
      ZELVAR_FUZZ_CHECK(result.bar == "T" + std::to_string(static_cast<long>(diameter)), input);
      break;
    }
  }
  return 0;
}
