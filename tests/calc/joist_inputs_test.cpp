#include "calc/joist_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/joist_fields.h"

namespace zelvar {
namespace {

// A row copied to make another and left half edited shares a column with its model: two
// options that CLI11 refuses, two keys of which a project file keeps one, two boxes the run
// reads into one figure.
TEST(JoistInputsTest, EveryColumnNamesEachInputOnce) {
  const struct {
    const char* column;
    bool (*same)(const JoistInput&, const JoistInput&);
  } columns[] = {
      {"text", [](const JoistInput& a, const JoistInput& b) { return a.text == b.text; }},
      {"figure", [](const JoistInput& a, const JoistInput& b) { return a.figure == b.figure; }},
      {"quantity",
       [](const JoistInput& a, const JoistInput& b) { return a.quantity == b.quantity; }},
      {"box", [](const JoistInput& a, const JoistInput& b) { return a.box() == b.box(); }},
      {"label", [](const JoistInput& a,
                   const JoistInput& b) { return a.caption->label_name == b.caption->label_name; }},
      {"symbol", [](const JoistInput& a, const JoistInput& b) { return a.symbol() == b.symbol(); }},
      {"key", [](const JoistInput& a, const JoistInput& b) { return a.key == b.key; }},
      {"option", [](const JoistInput& a, const JoistInput& b) { return a.option == b.option; }},
      {"description",
       [](const JoistInput& a, const JoistInput& b) { return a.description == b.description; }},
  };
  for (const auto& column : columns) {
    for (std::size_t i = 0; i < kJoistInputCount; ++i) {
      for (std::size_t j = i + 1; j < kJoistInputCount; ++j) {
        EXPECT_FALSE(column.same(kJoistInputs[i], kJoistInputs[j]))
            << column.column << " of " << kJoistInputs[i].box() << " and " << kJoistInputs[j].box();
      }
    }
  }
}

// The window starts with texts its own rules take, under either separator: a starting figure
// below the least its input takes would refuse the first Calculate.
TEST(JoistInputsTest, StartingFiguresAreTakenByTheirOwnRules) {
  for (const NumberFormat& format : {NumberFormat{"."}, NumberFormat{"/"}}) {
    for (const JoistInput& input : kJoistInputs) {
      SCOPED_TRACE(std::string(input.box()) + " with " + format.decimal_separator);
      const ParsedSingle read =
          ReadJoistInput(input.box(), FormatDouble(input.start, format), format);
      EXPECT_EQ(read.error, ParseError::kNone);
      EXPECT_EQ(read.value, static_cast<float>(input.start));
    }
  }
}

}  // namespace
}  // namespace zelvar
