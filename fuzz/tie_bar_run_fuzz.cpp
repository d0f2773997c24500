// TieBarRun on an arbitrary area text, with whatever an earlier run left in the other boxes.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/joist_fields.h"
#include "calc/messages.h"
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

  const RunOutcome outcome = TieBarRun(fields, format);

  // The row of asterisks is written first, whatever follows; the area is never touched.
  ZELVAR_FUZZ_CHECK(fields.Text3 == messages::kTieStars, input);
  ZELVAR_FUZZ_CHECK(fields.Text1 == before.Text1, input);
  ZELVAR_FUZZ_CHECK(outcome.run == RunKind::kTie, input);

  const ParsedSingle area = ParseSingle(before.Text1, format);
  switch (outcome.status) {
    case RunStatus::kInputError:
      ZELVAR_FUZZ_CHECK(!area.ok() && outcome.field == "Text1", input);
      ZELVAR_FUZZ_CHECK(fields.Text2 == before.Text2, input);
      break;
    case RunStatus::kArithmeticError:
      // Only a negative area: two bars cannot share it.
      ZELVAR_FUZZ_CHECK(area.ok() && area.value < 0, input);
      ZELVAR_FUZZ_CHECK(fields.Text2 == before.Text2, input);
      break;
    case RunStatus::kMissingDiameter:
      ZELVAR_FUZZ_CHECK(false, input);
      break;
    case RunStatus::kCompleted: {
      ZELVAR_FUZZ_CHECK(area.ok() && !(area.value < 0), input);
      const std::string start = std::string(messages::kTieCaption) + "=T";
      ZELVAR_FUZZ_CHECK(fields.Text2.substr(0, start.size()) == start, input);
      const std::string number = fields.Text2.substr(start.size());
      ZELVAR_FUZZ_CHECK(!ShowsNonNumber(number), input);
      const ParsedSingle shown = ParseSingle(number, format);
      ZELVAR_FUZZ_CHECK(shown.ok(), input);

      // The bar is the next whole millimetre above the diameter of each of the two bars that
      // share the area, moved up by one from an odd size that is not rolled. Past seven
      // digits the figure is a rounded Single.
      const double exact = std::sqrt((2.0 * area.value) / 3.14) * 10;
      const double diameter = shown.value;
      ZELVAR_FUZZ_CHECK(diameter >= 1, input);
      ZELVAR_FUZZ_CHECK(diameter >= exact * (1 - 1e-6), input);
      ZELVAR_FUZZ_CHECK(diameter <= exact * (1 + 1e-6) + 2.0001, input);
      if (diameter < 1e6) {
        ZELVAR_FUZZ_CHECK(std::floor(diameter) == diameter, input);
        ZELVAR_FUZZ_CHECK(number.find_first_not_of("0123456789") == std::string::npos, input);
        for (const double odd : {13.0, 15.0, 17.0, 19.0, 21.0, 23.0, 27.0, 29.0}) {
          ZELVAR_FUZZ_CHECK(diameter != odd, input);
        }
        // Below 2^24 mm every whole millimetre is a Single: the bar is above the exact size.
        ZELVAR_FUZZ_CHECK(diameter > exact * (1 - 1e-7), input);
      }
      break;
    }
  }
  return 0;
}
