#include "calc/joist_design.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/doubled_joist.h"
#include "calc/joist_fields.h"
#include "calc/run_outcome.h"
#include "tests/calc/expected_texts.h"

namespace zelvar {
namespace {

using J = JoistFields;
using Box = std::string J::*;

const NumberFormat kPoint{"."};
const NumberFormat kSlash{"/"};

// List indices of the bars used below.
constexpr Whole kT6 = 0;
constexpr Whole kT8 = 1;
constexpr Whole kT10 = 2;
constexpr Whole kT12 = 3;
constexpr Whole kT14 = 4;
constexpr Whole kT16 = 5;
constexpr Whole kT22 = 8;

std::string_view NameOf(Box box) {
  for (const BoxEntry<J>& entry : JoistBoxes()) {
    if (entry.text == box) return entry.name;
  }
  return "?";
}

// Every output box holds a text no run writes, so a box the run did not reach shows it.
void ScribbleOutputs(J& fields) {
  for (const BoxEntry<J>& box : JoistOutputBoxes()) {
    fields.*box.text = "old " + std::string(box.name);
  }
}

// A box never shows a non-number: "inf", "nan", "-nan", in any case.
void ExpectNoNonNumbers(const J& fields) {
  for (const BoxEntry<J>& box : JoistBoxes()) {
    std::string lower = fields.*box.text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(lower.find("inf"), std::string::npos) << box.name << ": " << fields.*box.text;
    EXPECT_EQ(lower.find("nan"), std::string::npos) << box.name << ": " << fields.*box.text;
  }
}

// The elevation sketch repeats the arrangement.
void ExpectArrangementCopied(const J& fields) {
  EXPECT_EQ(fields.Text22, fields.Text25);
  EXPECT_EQ(fields.Text23, fields.Text26);
  EXPECT_EQ(fields.Text28, fields.Text27);
}

const Check* FindCheck(const DesignRecord& record, CheckId id) { return record.find(id); }

class JoistDesignTest : public ::testing::Test {
 protected:
  void SetUp() override { Defaults(kPoint); }

  void Defaults(const NumberFormat& format) {
    fields_ = J{};
    ResetDefaults(fields_, format);
    fields_.List1 = kT10;
    fields_.List2 = kT8;
  }

  RunOutcome Run(const NumberFormat& format = kPoint) {
    return DesignRun(fields_, format, &record_);
  }

  J fields_;
  DesignRecord record_;
};

// The worked example: defaults with T10 main bars and T8 reinforcing bars ------------------

TEST_F(JoistDesignTest, DefaultsWithT10AndT8WriteEveryBox) {
  const struct {
    const char* name;
    const NumberFormat* format;
    std::string_view span, area, lattice_height;
  } rows[] = {
      {"point", &kPoint, "5.8", "4.54160233277327", "17.5"},
      {"slash", &kSlash, "5/8", "4/54160233277327", "17/5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Defaults(*row.format);
    ScribbleOutputs(fields_);

    J expected = fields_;
    expected.Text5 = row.span;
    expected.Text17 = "";
    expected.Text9 = row.area;
    expected.Text20 = "cm2";
    expected.Text24 = expected::kAreaCaption;
    expected.Text25 = "2T10  + ";
    expected.Text26 = "6";
    expected.Text27 = "T8";
    expected.Text22 = "2T10  + ";
    expected.Text23 = "6";
    expected.Text28 = "T8";
    expected.Text8 = expected::M7;
    expected.Text29 = expected::M8;
    expected.Text30 = expected::M9;
    expected.Text21 = "T10";
    expected.Text14 = " T 12 ";
    expected.Text15 = "116 cm";
    expected.Text16 = "12";
    expected.Text7 = "T6";
    expected.Text19 = row.lattice_height;

    const RunOutcome outcome = Run(*row.format);
    EXPECT_TRUE(outcome.completed());
    EXPECT_EQ(outcome.status, RunStatus::kCompleted);
    EXPECT_EQ(fields_, expected);
    // Box by box, so a difference names its box.
    for (const BoxEntry<J>& box : JoistBoxes()) {
      EXPECT_EQ(fields_.*box.text, expected.*box.text) << box.name;
    }
    EXPECT_EQ(fields_.List1, kT10);
    EXPECT_EQ(fields_.List2, kT8);
  }
}

// The quantities of the worked example, by hand: wu = 1.5 x 200 + 1.25 x 620; hmin =
// (3000 / 6700 + 0.4) x (5.8 / 20 x 100) with 5.8 as a Single; and so on down the run.
TEST_F(JoistDesignTest, DefaultsQuantities) {
  ASSERT_TRUE(Run().completed());
  const DesignRecord& r = record_;
  EXPECT_EQ(r.DL, 620.0f);
  EXPECT_EQ(r.Le, 5.8f);
  EXPECT_EQ(r.d1, 10);
  EXPECT_EQ(r.d2, 8);
  EXPECT_EQ(r.wu, 1075.0);
  EXPECT_EQ(r.h, 25.0f);
  EXPECT_NEAR(r.hmin, 24.58507543535375, 1e-12);
  EXPECT_EQ(r.ls, 0.4f);
  EXPECT_NEAR(r.fs, 3.4400001025199893, 1e-13);
  EXPECT_NEAR(r.fa, 16.122034611053284, 1e-13);
  EXPECT_EQ(r.q, 537.5);
  EXPECT_NEAR(r.Mu, 226018.76486539864, 1e-8);
  EXPECT_EQ(r.d, 22.5);
  EXPECT_NEAR(r.Mc, 510000.0, 1e-8);
  EXPECT_NEAR(r.K, 5100.0, 1e-10);
  EXPECT_NEAR(r.As, 4.5416023327732695, 1e-14);
  EXPECT_NEAR(r.As_required, 4.5416023327732695, 1e-14);
  EXPECT_NEAR(r.Asmax, 5.1, 1e-14);
  // 14 / 3000 is rounded to a Single before it limits the area: 1.05 less a little.
  EXPECT_NEAR(r.Asmin, 1.0499999625608325, 1e-15);
  EXPECT_NEAR(r.A1, 1.57, 1e-15);
  EXPECT_NEAR(r.Nf, 5.914813560456348, 1e-12);
  EXPECT_NEAR(r.N, 6.914813560456348, 1e-12);
  EXPECT_NEAR(r.Vu, 1558.7500512599945, 1e-10);
  EXPECT_NEAR(r.Vd, 1437.8125512599945, 1e-10);
  EXPECT_NEAR(r.Vc, 1323.067498278149, 1e-10);
  EXPECT_EQ(r.xE, 10.0);
  EXPECT_EQ(r.xC, 12);
  EXPECT_EQ(r.lE, 116.0);
  EXPECT_EQ(r.hl, 17.5f);
  EXPECT_EQ(r.last_step, kLastDesignStep);

  const std::pair<CheckId, bool> checks[] = {
      {CheckId::kSlabThickness, true},  {CheckId::kLeastDepth, true}, {CheckId::kSlabStress, true},
      {CheckId::kFlangeCapacity, true}, {CheckId::kLowerSteel, true}, {CheckId::kUpperSteel, true},
      {CheckId::kBarChoice, false},     {CheckId::kShear, false},
  };
  for (const auto& [id, passed] : checks) {
    const Check* check = FindCheck(r, id);
    ASSERT_NE(check, nullptr) << static_cast<int>(id);
    EXPECT_EQ(check->passed, passed) << static_cast<int>(id);
  }
  EXPECT_NEAR(FindCheck(r, CheckId::kShear)->demand, 1437.8125512599945, 1e-10);
  EXPECT_NEAR(FindCheck(r, CheckId::kShear)->limit, 1323.067498278149, 1e-10);
}

// Completed runs over the checks and the detailing ------------------------------------------

struct DesignCase {
  const char* name;
  std::vector<std::pair<Box, std::string_view>> inputs;  // changed from the defaults
  Whole list1, list2;
  std::vector<std::pair<Box, std::string_view>> boxes;  // expected after the run
  std::vector<std::pair<CheckId, bool>> checks;         // expected pass / fail
};

std::vector<DesignCase> DesignCases() {
  using expected::M1, expected::M2, expected::M3, expected::M4, expected::M5, expected::M6,
      expected::M7, expected::M8, expected::M9;
  using C = CheckId;
  return {
      {"span 7.5: too shallow, and too much steel",
       {{&J::Text5, "7.5"}},
       kT10,
       kT8,
       {{&J::Text17, M5},
        {&J::Text10, ""},
        {&J::Text12, "5"},
        {&J::Text14, " T 12 "},
        {&J::Text15, "150 cm"}},
       {{C::kLeastDepth, false},
        {C::kSlabStress, true},
        {C::kFlangeCapacity, true},
        {C::kUpperSteel, false}}},
      {"slab of 4 on blocks of 25: only the slab thickness fails",
       {{&J::Text12, "4"}, {&J::Text10, "25"}},
       kT10,
       kT8,
       {{&J::Text17, M1},
        {&J::Text12, ""},
        {&J::Text10, "25"},
        // hb - t / 2 with t = 4 still: 25 - 2.
        {&J::Text19, "23"},
        {&J::Text9, "3.80323385003016"}},
       {{C::kSlabThickness, false},
        {C::kLeastDepth, true},
        {C::kSlabStress, true},
        {C::kFlangeCapacity, true},
        {C::kUpperSteel, true}}},
      {"slab of 4 on the default blocks: the depth fails after it",
       {{&J::Text12, "4"}},
       kT10,
       kT8,
       {{&J::Text17, M2}, {&J::Text12, ""}, {&J::Text10, ""}, {&J::Text19, "18"}},
       {{C::kSlabThickness, false}, {C::kLeastDepth, false}, {C::kUpperSteel, true}}},
      // With Fy = 3350 the ratio Fy / 6700 is exactly 0.5, and for a 6 m span the least
      // depth (0.5 + 0.4) x 30 comes out as exactly 27.0 in double arithmetic.
      {"depth exactly the least depth fails",
       {{&J::Text4, "3350"}, {&J::Text5, "6"}, {&J::Text10, "22"}},
       kT10,
       kT8,
       {{&J::Text17, M2}, {&J::Text10, ""}},
       {{C::kLeastDepth, false},
        {C::kSlabStress, true},
        {C::kFlangeCapacity, true},
        {C::kUpperSteel, true}}},
      {"depth one Single above the least depth passes",
       {{&J::Text4, "3350"}, {&J::Text5, "6"}, {&J::Text10, "22.000002"}},
       kT10,
       kT8,
       {{&J::Text17, ""}, {&J::Text10, "22.000002"}},
       {{C::kLeastDepth, true}}},
      // hmin = (3000 / 6700 + 0.4) x 22.5 = 19.07462686567164 in double arithmetic; the
      // depth 14.0746269 + 5 is the Single 19.074626922607422, just above it. Had 3000 / 6700
      // been rounded to a Single first, hmin would be 19.07462717592716 and the check fail.
      {"least depth is worked out in double precision",
       {{&J::Text5, "4.5"}, {&J::Text10, "14.0746269"}},
       kT10,
       kT8,
       {{&J::Text17, ""}, {&J::Text10, "14.0746269"}},
       {{C::kLeastDepth, true}}},
      // s = 110 makes the slab span exactly 1 m, so fs = 100 x (1 x 801.875 / 12) / (2500 / 6)
      // = 13.5375 exactly, and the strength 141.015625 gives 1.14 x sqrt(fc) = 13.5375 to
      // the last bit of a Double.
      {"slab stress exactly the allowed stress passes",
       {{&J::Text1, "301.5"}, {&J::Text3, "141.015625"}, {&J::Text11, "110"}},
       kT10,
       kT8,
       {{&J::Text12, "5"}, {&J::Text17, M5}, {&J::Text10, ""}},
       {{C::kSlabStress, true}, {C::kUpperSteel, false}}},
      {"slab stress above the allowed by a Single of strength fails",
       {{&J::Text1, "301.5"}, {&J::Text3, "141.01561"}, {&J::Text11, "110"}},
       kT10,
       kT8,
       {{&J::Text12, ""}, {&J::Text17, M5}, {&J::Text10, ""}},
       {{C::kSlabStress, false}, {C::kUpperSteel, false}}},
      {"wide spacing on a thin slab: the slab between joists fails",
       {{&J::Text11, "100"}, {&J::Text10, "30"}},
       kT10,
       kT8,
       {{&J::Text17, M3}, {&J::Text12, ""}, {&J::Text10, "30"}, {&J::Text19, "27.5"}},
       {{C::kLeastDepth, true},
        {C::kSlabStress, false},
        {C::kFlangeCapacity, true},
        {C::kUpperSteel, true}}},
      {"slab of 1 cm: the flange cannot carry the moment",
       {{&J::Text5, "4"}, {&J::Text11, "40"}, {&J::Text12, "1"}},
       kT10,
       kT8,
       {{&J::Text17, M4},
        {&J::Text10, ""},
        {&J::Text12, ""},
        {&J::Text8, ""},
        {&J::Text19, "19.5"}},
       {{C::kSlabThickness, false},
        {C::kLeastDepth, true},
        {C::kSlabStress, false},
        {C::kFlangeCapacity, false},
        {C::kUpperSteel, true}}},
      {"span 3.5 with T8 and T6: short span, shear carried by the concrete",
       {{&J::Text5, "3.5"}},
       kT8,
       kT6,
       {{&J::Text17, ""},
        {&J::Text14, " T 8 "},
        {&J::Text15, "70 cm"},
        {&J::Text29, ""},
        {&J::Text30, " "},
        {&J::Text25, "2T8  + "},
        {&J::Text26, "3"},
        {&J::Text27, "T6"},
        {&J::Text8, M7},
        {&J::Text21, "T10"}},
       {{C::kShear, true}, {C::kBarChoice, false}}},
      // 5.6 typed is the Single nearest 5.6, which is not above the Single nearest 5.6.
      {"span typed 5.6 keeps the T 10 top bar",
       {{&J::Text5, "5.6"}},
       kT10,
       kT8,
       {{&J::Text14, " T 10 "}, {&J::Text15, "111 cm"}, {&J::Text29, M8}, {&J::Text30, M9}},
       {}},
      {"span 5.61 takes the T 12 top bar",
       {{&J::Text5, "5.61"}},
       kT10,
       kT8,
       {{&J::Text14, " T 12 "}, {&J::Text15, "112 cm"}},
       {}},
      {"span exactly 4 takes the T 10 top bar",
       {{&J::Text5, "4"}},
       kT10,
       kT8,
       {{&J::Text14, " T 10 "}, {&J::Text15, "80 cm"}, {&J::Text26, "2"}, {&J::Text8, M7}},
       {{C::kBarChoice, false}}},
      {"span 3.99 takes the T 8 top bar",
       {{&J::Text5, "3.99"}},
       kT10,
       kT8,
       {{&J::Text14, " T 8 "}, {&J::Text15, "79 cm"}},
       {}},
      {"main bars far too big: choose a smaller main bar",
       {},
       kT22,
       kT6,
       {{&J::Text8, M6}, {&J::Text25, "2T22  + "}, {&J::Text26, "-10"}, {&J::Text27, "T6"}},
       {{C::kBarChoice, false}}},
      {"main bars a little too big: count below zero",
       {{&J::Text5, "3.4"}},
       kT14,
       kT10,
       {{&J::Text8, M6}, {&J::Text26, "-1"}, {&J::Text25, "2T14  + "}, {&J::Text27, "T10"}},
       {{C::kBarChoice, false}}},
      {"count between zero and one",
       {{&J::Text5, "3.4"}},
       kT12,
       kT10,
       {{&J::Text8, ""}, {&J::Text26, "0"}},
       {{C::kBarChoice, true}}},
      // With fc = 400 the lower steel limit is 0.79 sqrt(fc) / Fy and governs a 2 m span:
      // As = Asmin = 1.3502, A1 = 3.14 x 0.3^2 x 2 = 0.5652, and Nf = 0.785 x 400 / 314 comes
      // out as exactly 1 in double arithmetic for these Single inputs (found by search).
      {"count exactly 2 is accepted",
       {{&J::Text3, "400"},
        {&J::Text4, "2401.24512"},
        {&J::Text5, "2"},
        {&J::Text10, "17.8200073"}},
       kT6,
       kT10,
       {{&J::Text17, ""},
        {&J::Text9, "1.3502"},
        {&J::Text8, ""},
        {&J::Text26, "2"},
        {&J::Text25, "2T6  + "},
        {&J::Text27, "T10"},
        {&J::Text19, "15.32001"}},
       {{C::kBarChoice, true}, {C::kLowerSteel, false}}},
      {"count just below 2 is accepted",
       {{&J::Text5, "5.03"}},
       kT12,
       kT12,
       {{&J::Text8, ""}, {&J::Text26, "1"}, {&J::Text25, "2T12  + "}, {&J::Text27, "T12"}},
       {{C::kBarChoice, true}}},
      {"count just above 2 asks for larger bars",
       {{&J::Text5, "5.04"}},
       kT12,
       kT12,
       {{&J::Text8, M7}, {&J::Text26, "2"}},
       {{C::kBarChoice, false}}},
      {"a large area takes a bar E of 20",
       {{&J::Text5, "12"}, {&J::Text10, "40"}},
       kT16,
       kT12,
       {{&J::Text21, "T20"}, {&J::Text15, "240 cm"}, {&J::Text19, "37.5"}, {&J::Text17, M5}},
       {}},
  };
}

TEST_F(JoistDesignTest, Cases) {
  for (const DesignCase& c : DesignCases()) {
    SCOPED_TRACE(c.name);
    Defaults(kPoint);
    for (const auto& [box, text] : c.inputs) fields_.*box = text;
    fields_.List1 = c.list1;
    fields_.List2 = c.list2;
    ScribbleOutputs(fields_);

    const RunOutcome outcome = Run();
    EXPECT_TRUE(outcome.completed())
        << StatusName(outcome.status) << " at step " << outcome.step_number();
    for (const auto& [box, text] : c.boxes) {
      EXPECT_EQ(fields_.*box, text) << NameOf(box);
    }
    for (const auto& [id, passed] : c.checks) {
      const Check* check = FindCheck(record_, id);
      ASSERT_NE(check, nullptr) << static_cast<int>(id);
      EXPECT_EQ(check->passed, passed) << "check " << static_cast<int>(id);
    }
    // Every output box was written.
    for (const BoxEntry<J>& box : JoistOutputBoxes()) {
      EXPECT_NE(fields_.*box.text, "old " + std::string(box.name)) << box.name;
    }
    ExpectArrangementCopied(fields_);
    ExpectNoNonNumbers(fields_);
  }
}

// The drawings take bar C and bar E from the record: the same figures the boxes show.
TEST_F(JoistDesignTest, RecordHoldsBarCAndTheLengthAlongBarE) {
  const struct {
    const char* span;
    Whole top_bar;       // mm, as " T 8 ", " T 10 ", " T 12 "
    double along_bar_e;  // cm: floor(Le x 0.2 x 100) with Le a Single
  } cases[] = {
      {"3.99", 8, 79}, {"4", 10, 80}, {"4.2", 10, 83}, {"5.6", 10, 111}, {"5.61", 12, 112}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    fields_.Text5 = c.span;
    ASSERT_TRUE(Run().completed());
    EXPECT_EQ(record_.xC, c.top_bar);
    EXPECT_EQ(record_.lE, c.along_bar_e);
  }
}

TEST_F(JoistDesignTest, EqualityBoundariesInTheRecord) {
  // The equal depth: both sides are 27 exactly.
  fields_.Text4 = "3350";
  fields_.Text5 = "6";
  fields_.Text10 = "22";
  ASSERT_TRUE(Run().completed());
  EXPECT_EQ(record_.hmin, 27.0);
  EXPECT_EQ(record_.h, 27.0f);

  // The equal slab stress: 13.5375 on both sides.
  Defaults(kPoint);
  fields_.Text1 = "301.5";
  fields_.Text3 = "141.015625";
  fields_.Text11 = "110";
  ASSERT_TRUE(Run().completed());
  EXPECT_EQ(record_.fs, 13.5375);
  EXPECT_EQ(record_.fa, 13.5375);

  // The count of exactly 2.
  Defaults(kPoint);
  fields_.Text3 = "400";
  fields_.Text4 = "2401.24512";
  fields_.Text5 = "2";
  fields_.Text10 = "17.8200073";
  fields_.List1 = kT6;
  fields_.List2 = kT10;
  ASSERT_TRUE(Run().completed());
  EXPECT_EQ(record_.As, record_.Asmin);
  EXPECT_EQ(record_.N, 2.0);
}

TEST_F(JoistDesignTest, SlabOfFourRunsOnWithFourThroughout) {
  fields_.Text12 = "4";
  fields_.Text10 = "25";
  ASSERT_TRUE(Run().completed());
  EXPECT_EQ(record_.t, 4.0f);
  EXPECT_EQ(record_.h, 29.0f);
  EXPECT_NEAR(record_.Sx, 1600.0 / 6, 1e-12);
  EXPECT_EQ(record_.d, 26.5);
  // (26.5 - 2) x (200 x 0.51 x 4 x 50)
  EXPECT_NEAR(record_.Mc, 499800.0, 1e-8);
  EXPECT_EQ(record_.hl, 23.0f);
}

// A run right after a failed check finds the emptied box and stops before writing anything.
TEST_F(JoistDesignTest, SecondRunAfterAFailedCheckIsAnInputError) {
  const struct {
    const char* name;
    std::vector<std::pair<Box, std::string_view>> inputs;
    std::string_view emptied;
  } rows[] = {
      {"block height emptied by the depth check", {{&J::Text5, "7.5"}}, "Text10"},
      {"slab emptied by the thickness check", {{&J::Text12, "4"}, {&J::Text10, "25"}}, "Text12"},
      {"slab emptied by the slab check", {{&J::Text11, "100"}, {&J::Text10, "30"}}, "Text12"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Defaults(kPoint);
    for (const auto& [box, text] : row.inputs) fields_.*box = text;
    ASSERT_TRUE(Run().completed());
    const J after_first = fields_;
    const RunOutcome second = Run();
    EXPECT_EQ(second.status, RunStatus::kInputError);
    EXPECT_EQ(second.field, row.emptied);
    EXPECT_EQ(second.input_error, ParseError::kEmpty);
    EXPECT_EQ(fields_, after_first);
  }
}

// Runs that stop before writing -------------------------------------------------------------

TEST_F(JoistDesignTest, InputErrorsWriteNothing) {
  const struct {
    std::string_view text;
    ParseError error;
  } kinds[] = {
      {"", ParseError::kEmpty},
      {"   ", ParseError::kEmpty},
      {"abc", ParseError::kNotANumber},
      {"5/8", ParseError::kNotANumber},  // a slash under the point format
      {"1e39", ParseError::kOverflow},
      {"-1e39", ParseError::kOverflow},
  };
  for (const BoxEntry<J>& input : JoistInputBoxes()) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(input.name) + " = \"" + std::string(kind.text) + "\"");
      Defaults(kPoint);
      ScribbleOutputs(fields_);
      fields_.*input.text = kind.text;
      const J before = fields_;
      const RunOutcome outcome = Run();
      EXPECT_EQ(outcome.status, RunStatus::kInputError);
      EXPECT_FALSE(outcome.completed());
      EXPECT_EQ(outcome.field, input.name);
      EXPECT_EQ(outcome.input_error, kind.error);
      EXPECT_EQ(fields_, before);
    }
  }
}

TEST_F(JoistDesignTest, FirstUnreadableInputInReadingOrderIsNamed) {
  const struct {
    const char* name;
    std::vector<Box> emptied;
    std::string_view field;
  } rows[] = {
      {"slab and concrete", {&J::Text12, &J::Text3}, "Text3"},
      {"block height and span", {&J::Text10, &J::Text5}, "Text5"},
      {"spacing and slab", {&J::Text12, &J::Text11}, "Text11"},
      {"everything", {&J::Text1, &J::Text2, &J::Text12}, "Text1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Defaults(kPoint);
    for (Box box : row.emptied) fields_.*box = "";
    EXPECT_EQ(Run().field, row.field);
  }
}

// A span of 0 or below and a negative load read as numbers but mean nothing: the run stops
// as for an unreadable box, at the first refused or unreadable box in reading order, and
// writes nothing. Figures at the edge of the rule are designed.
TEST_F(JoistDesignTest, MeaninglessSpansAndLoadsAreInputErrors) {
  using P = ParseError;
  const struct {
    const char* name;
    std::vector<std::pair<Box, std::string_view>> inputs;
    std::string_view field;  // "" when the run is designed
    ParseError error;
  } rows[] = {
      {"span of -3 m", {{&J::Text5, "-3"}}, "Text5", P::kNotAboveZero},
      {"span of 0", {{&J::Text5, "0"}}, "Text5", P::kNotAboveZero},
      {"span of -0", {{&J::Text5, "-0"}}, "Text5", P::kNotAboveZero},
      {"span too small for a Single reads as 0", {{&J::Text5, "1e-60"}}, "Text5", P::kNotAboveZero},
      {"span of -5.8 under the slash", {{&J::Text5, "-5/8"}}, "Text5", P::kNotAboveZero},
      {"dead load of -200", {{&J::Text1, "-200"}}, "Text1", P::kBelowZero},
      {"live load of -200", {{&J::Text2, "-200"}}, "Text2", P::kBelowZero},
      {"live load a hair below 0", {{&J::Text2, "-1e-30"}}, "Text2", P::kBelowZero},
      // Text1 comes before Text3 in reading order, whichever fault each has.
      {"negative dead load before an unreadable concrete",
       {{&J::Text1, "-1"}, {&J::Text3, "abc"}},
       "Text1",
       P::kBelowZero},
      {"empty dead load before a span of 0",
       {{&J::Text1, ""}, {&J::Text5, "0"}},
       "Text1",
       P::kEmpty},
      {"negative live load before a span of 0",
       {{&J::Text2, "-1"}, {&J::Text5, "0"}},
       "Text2",
       P::kBelowZero},
      {"span of 0 before an unreadable slab",
       {{&J::Text5, "0"}, {&J::Text12, "x"}},
       "Text5",
       P::kNotAboveZero},
      {"unreadable concrete before a span of 0",
       {{&J::Text3, "x"}, {&J::Text5, "0"}},
       "Text3",
       P::kNotANumber},
      {"too large a span stays too large", {{&J::Text5, "-1e39"}}, "Text5", P::kOverflow},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Defaults(kSlash);
    for (const auto& [box, text] : row.inputs) fields_.*box = text;
    ScribbleOutputs(fields_);
    const J before = fields_;
    const RunOutcome outcome = Run(kSlash);
    EXPECT_EQ(outcome.status, RunStatus::kInputError);
    EXPECT_EQ(outcome.field, row.field);
    EXPECT_EQ(outcome.input_error, row.error);
    EXPECT_EQ(outcome.step, DesignStep::kReadInputs);
    EXPECT_EQ(fields_, before);
    EXPECT_EQ(record_.last_step, DesignStep::kNone);
  }
}

// The edges of the rule are designed: no load at all, the least Single span, and the other
// inputs below 0 keep the reason of the step that cannot take them.
TEST_F(JoistDesignTest, LoadsOfZeroAndTinySpansAreDesigned) {
  const struct {
    const char* name;
    std::vector<std::pair<Box, std::string_view>> inputs;
    RunStatus status;
  } rows[] = {
      {"no dead nor live load", {{&J::Text1, "0"}, {&J::Text2, "0"}}, RunStatus::kCompleted},
      {"loads of -0", {{&J::Text1, "-0"}, {&J::Text2, "-0"}}, RunStatus::kCompleted},
      {"a centimetre of span", {{&J::Text5, "0.01"}}, RunStatus::kCompleted},
      {"no yield stress", {{&J::Text4, "0"}}, RunStatus::kArithmeticError},
      {"negative concrete", {{&J::Text3, "-200"}}, RunStatus::kArithmeticError},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Defaults(kPoint);
    for (const auto& [box, text] : row.inputs) fields_.*box = text;
    EXPECT_EQ(Run().status, row.status);
  }
}

TEST(JoistInputRefusalTest, SpanAboveZeroLoadsZeroOrMore) {
  using P = ParseError;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float least = std::numeric_limits<float>::denorm_min();
  const struct {
    std::string_view box;
    float value;
    ParseError refusal;
  } rows[] = {
      {"Text5", 5.8f, P::kNone},
      {"Text5", least, P::kNone},
      {"Text5", 0.0f, P::kNotAboveZero},
      {"Text5", -0.0f, P::kNotAboveZero},
      {"Text5", -3.0f, P::kNotAboveZero},
      {"Text5", nan, P::kNotAboveZero},
      {"Text1", 0.0f, P::kNone},
      {"Text1", -0.0f, P::kNone},
      {"Text1", -least, P::kBelowZero},
      {"Text1", -200.0f, P::kBelowZero},
      {"Text2", -200.0f, P::kBelowZero},
      {"Text2", nan, P::kBelowZero},
      {"Text2", 200.0f, P::kNone},
      // The other inputs take any figure; the run's steps tell what they cannot design with.
      {"Text3", -200.0f, P::kNone},
      {"Text4", 0.0f, P::kNone},
      {"Text10", -20.0f, P::kNone},
      {"Text11", 0.0f, P::kNone},
      {"Text12", -5.0f, P::kNone},
      {"Text9", -1.0f, P::kNone},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(JoistInputRefusal(row.box, row.value), row.refusal) << row.box << " = " << row.value;
  }
}

TEST(JoistInputRefusalTest, ReadJoistInputReadsThenRefuses) {
  using P = ParseError;
  const struct {
    std::string_view box, text;
    ParseError error;
    float value;
  } rows[] = {
      {"Text5", "5/8", P::kNone, 5.8f},        {"Text5", "0", P::kNotAboveZero, 0.0f},
      {"Text5", "-3", P::kNotAboveZero, 0.0f}, {"Text5", "1e39", P::kOverflow, 0.0f},
      {"Text5", "", P::kEmpty, 0.0f},          {"Text5", "5.8", P::kNotANumber, 0.0f},
      {"Text1", "-200", P::kBelowZero, 0.0f},  {"Text2", "0", P::kNone, 0.0f},
      {"Text4", "-3000", P::kNone, -3000.0f},
  };
  for (const auto& row : rows) {
    const ParsedSingle read = ReadJoistInput(row.box, row.text, kSlash);
    EXPECT_EQ(read.error, row.error) << row.box << " = " << row.text;
    EXPECT_EQ(read.value, row.value) << row.box << " = " << row.text;
  }
}

TEST_F(JoistDesignTest, MissingDiameterWritesNothing) {
  const struct {
    const char* name;
    Whole list1, list2;
    std::string_view field;
  } rows[] = {
      {"no main bar", -1, kT8, "List1"},
      {"no reinforcing bar", kT10, -1, "List2"},
      {"neither bar", -1, -1, "List1"},
      {"main index past the list", 9, kT8, "List1"},
      {"main index negative", -5, kT8, "List1"},
      {"reinforcing index past the list", kT10, 7, "List2"},
      {"reinforcing index negative", kT10, -5, "List2"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Defaults(kPoint);
    ScribbleOutputs(fields_);
    fields_.List1 = row.list1;
    fields_.List2 = row.list2;
    const J before = fields_;
    const RunOutcome outcome = Run();
    EXPECT_EQ(outcome.status, RunStatus::kMissingDiameter);
    EXPECT_EQ(outcome.field, row.field);
    EXPECT_EQ(fields_, before);
  }
}

TEST_F(JoistDesignTest, InputsAreReadBeforeTheLists) {
  fields_.List1 = -1;
  fields_.Text12 = "";
  const RunOutcome outcome = Run();
  EXPECT_EQ(outcome.status, RunStatus::kInputError);
  EXPECT_EQ(outcome.field, "Text12");
}

// Steps that cannot be computed -------------------------------------------------------------

struct ImpossibleCase {
  const char* name;
  std::vector<std::pair<Box, std::string_view>> inputs;
  DesignStep step;
  ArithmeticError why;
  std::string_view message_line;  // Text17 after the run
  std::vector<std::pair<Box, std::string_view>> inputs_after;
};

std::vector<ImpossibleCase> ImpossibleCases() {
  using A = ArithmeticError;
  using S = DesignStep;
  using expected::M2, expected::M4;
  return {
      {"no yield stress: the area divides by 0.85 Fy",
       {{&J::Text4, "0"}},
       S::kTensileSteel,
       A::kZeroDivisor,
       "",
       {{&J::Text10, "20"}, {&J::Text12, "5"}}},
      {"yield stress -6000: the balanced ratio divides by Fy + 6000",
       {{&J::Text4, "-6000"}},
       S::kUpperSteelLimit,
       A::kZeroDivisor,
       "",
       {{&J::Text10, "20"}}},
      {"no slab: its section modulus is zero",
       {{&J::Text12, "0"}},
       S::kSlabStress,
       A::kZeroDivisor,
       M2,
       {{&J::Text12, ""}, {&J::Text10, ""}}},
      {"negative concrete strength: no square root",
       {{&J::Text3, "-200"}},
       S::kSlabStress,
       A::kNegativeSquareRoot,
       "",
       {{&J::Text12, "5"}, {&J::Text10, "20"}}},
      // Mu = 100 x 15^2 x 537.5 / 8 = 1511718.75 against d^2 K / 2 = 1290937.5.
      {"long span on a shallow section: the flange check has spoken first",
       {{&J::Text5, "15"}},
       S::kTensileSteel,
       A::kNegativeSquareRoot,
       M4,
       {{&J::Text10, ""}}},
      // h = 2.5, so d = 2.5 - 2 - 10 / 20 = 0.
      {"block height leaving no effective depth",
       {{&J::Text10, "-2.5"}},
       S::kTensileSteel,
       A::kZeroDivisor,
       M4,
       {{&J::Text10, ""}}},
      {"no joist spacing: K is zero",
       {{&J::Text11, "0"}},
       S::kTensileSteel,
       A::kZeroDivisor,
       M4,
       {{&J::Text10, ""}, {&J::Text12, "5"}}},
      {"no concrete strength: K is zero",
       {{&J::Text3, "0"}},
       S::kTensileSteel,
       A::kZeroDivisor,
       M4,
       {{&J::Text10, ""}, {&J::Text12, ""}}},
      // 14 / 2e-38 = 7e38, beyond the largest Single.
      {"tiny yield stress: 14 / Fy does not fit a Single",
       {{&J::Text4, "2e-38"}},
       S::kLowerSteelLimit,
       A::kOutOfRange,
       "",
       {{&J::Text10, "20"}}},
      {"block and slab whose sum does not fit a Single",
       {{&J::Text10, "3e38"}, {&J::Text12, "3e38"}},
       S::kLeastDepth,
       A::kOutOfRange,
       "",
       {}},
  };
}

TEST_F(JoistDesignTest, ImpossibleStepsEndTheRunAndKeepLaterBoxes) {
  for (const ImpossibleCase& c : ImpossibleCases()) {
    SCOPED_TRACE(c.name);
    Defaults(kPoint);
    for (const auto& [box, text] : c.inputs) fields_.*box = text;
    ScribbleOutputs(fields_);

    const RunOutcome outcome = Run();
    EXPECT_EQ(outcome.status, RunStatus::kArithmeticError);
    EXPECT_EQ(outcome.step, c.step);
    EXPECT_EQ(outcome.arithmetic_error, c.why);
    EXPECT_EQ(outcome.field, "");
    EXPECT_EQ(record_.last_step, PreviousStep(c.step));

    // Every failure here comes before the area is written (kAreaBox): the message line is the
    // only output box of the steps that ran, and all the others keep their old texts.
    EXPECT_EQ(fields_.Text17, c.message_line);
    for (const BoxEntry<J>& box : JoistOutputBoxes()) {
      if (box.text == &J::Text17) continue;
      EXPECT_EQ(fields_.*box.text, "old " + std::string(box.name)) << box.name;
    }
    for (const auto& [box, text] : c.inputs_after) {
      EXPECT_EQ(fields_.*box, text) << NameOf(box);
    }
    ExpectNoNonNumbers(fields_);
  }
}

TEST_F(JoistDesignTest, LongSpanRecordsTheFlangeFailureBeforeTheRoot) {
  fields_.Text5 = "15";
  ASSERT_EQ(Run().status, RunStatus::kArithmeticError);
  EXPECT_NEAR(record_.Mu, 1511718.75, 1e-6);
  EXPECT_NEAR(record_.Mc, 510000.0, 1e-8);
  const Check* flange = FindCheck(record_, CheckId::kFlangeCapacity);
  ASSERT_NE(flange, nullptr);
  EXPECT_FALSE(flange->passed);
  EXPECT_EQ(record_.As, 0.0);
}

// The record ---------------------------------------------------------------------------------

TEST_F(JoistDesignTest, RecordChangesNoBox) {
  const struct {
    const char* name;
    std::vector<std::pair<Box, std::string_view>> inputs;
  } rows[] = {
      {"defaults", {}},
      {"span 7.5", {{&J::Text5, "7.5"}}},
      {"slab of 4", {{&J::Text12, "4"}}},
      {"no slab", {{&J::Text12, "0"}}},
      {"long span", {{&J::Text5, "15"}}},
      {"empty box", {{&J::Text3, ""}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Defaults(kSlash);
    for (const auto& [box, text] : row.inputs) fields_.*box = text;
    ScribbleOutputs(fields_);
    J with_record = fields_;
    J without_record = fields_;
    DesignRecord record;
    const RunOutcome a = DesignRun(with_record, kSlash, &record);
    const RunOutcome b = DesignRun(without_record, kSlash);
    EXPECT_EQ(with_record, without_record);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.step, b.step);
    EXPECT_EQ(a.field, b.field);
  }
}

TEST_F(JoistDesignTest, RecordIsClearedByEachRun) {
  fields_.Text5 = "7.5";
  ASSERT_TRUE(Run().completed());
  fields_.Text10 = "";  // as the failed depth check left it anyway
  ASSERT_EQ(Run().status, RunStatus::kInputError);
  EXPECT_EQ(record_.As, 0.0);
  EXPECT_TRUE(record_.checks.empty());
  EXPECT_EQ(record_.last_step, DesignStep::kNone);
}

// The steel the arrangement shows: two T10 (1.57 cm2) and six T8 of 0.5024 cm2 each.
TEST_F(JoistDesignTest, ProvidedAreaIsTheBarsTheBoxesShow) {
  ASSERT_TRUE(Run().completed());
  ASSERT_EQ(fields_.Text26, "6");
  EXPECT_NEAR(record_.ProvidedArea(), 4.5844, 1e-12);
}

}  // namespace
}  // namespace zelvar

namespace zelvar {
namespace {

// Which boxes a run wrote, told from its outcome alone, against what the run really wrote:
// a box the run did not write keeps its scribbled text. Every input takes texts that end
// the run at one step or another, or let it complete.
TEST_F(JoistDesignTest, OutcomeTellsWhichBoxesTheRunWrote) {
  const std::string_view texts[] = {"0",     "-1",    "1e38", "-1e38", "3e38", "1e-38",
                                    "2e-38", "-6000", "15",   "abc",   "",     "-2.5"};
  std::set<DesignStep> endings;
  for (const BoxEntry<J>& input : JoistInputBoxes()) {
    for (std::string_view text : texts) {
      for (const Whole list1 : {kT10, Whole{-1}}) {
        SCOPED_TRACE(std::string(input.name) + " = \"" + std::string(text) + "\"");
        Defaults(kPoint);
        fields_.*input.text = text;
        fields_.List1 = list1;
        ScribbleOutputs(fields_);
        const RunOutcome outcome = Run();
        endings.insert(LastCompletedStep(outcome));
        EXPECT_EQ(LastCompletedStep(outcome), record_.last_step);
        for (const BoxEntry<J>& box : JoistOutputBoxes()) {
          const bool written = fields_.*box.text != "old " + std::string(box.name);
          EXPECT_EQ(RunWroteBox(outcome, box.name), written) << box.name;
        }
      }
    }
  }
  // The sweep saw runs that read nothing, ended in the middle and completed.
  EXPECT_TRUE(endings.contains(DesignStep::kNone));
  EXPECT_TRUE(endings.contains(PreviousStep(DesignStep::kTensileSteel)));
  EXPECT_TRUE(endings.contains(kLastDesignStep));
  EXPECT_GE(endings.size(), 5u);
  // Inputs are never results of a run.
  for (const BoxEntry<J>& input : JoistInputBoxes()) {
    EXPECT_FALSE(RunWroteBox(RunOutcome{}, input.name)) << input.name;
  }
}

// ---------------------------------------------------------------------------------------
// Doubled joists.

// Each joist of a doubled rib takes half the dead and live load; the other inputs, and a
// box that cannot be read, stay as typed.
TEST(DoubledJoistTest, HalvesTheLoadsOfTheMainWindow) {
  JoistFields fields;
  ResetDefaults(fields, kPoint);
  fields.Text2 = "500";
  HalveLoadsForDoubledJoist(fields, kPoint);
  EXPECT_EQ(fields.Text1, "310");
  EXPECT_EQ(fields.Text2, "250");
  EXPECT_EQ(fields.Text3, "200");
  EXPECT_EQ(fields.Text5, "5.8");

  JoistFields odd;
  ResetDefaults(odd, kSlash);
  odd.Text1 = "0/1";
  odd.Text2 = "abc";
  HalveLoadsForDoubledJoist(odd, kSlash);
  EXPECT_EQ(odd.Text1, "0/05");
  EXPECT_EQ(odd.Text2, "abc");
}

// The design notes: above 6 m, a parking load from 500 kg/m2, or a 25 cm block that still
// fails the least depth; the first that applies is named.
TEST(DoubledJoistTest, AdviceWhereTheDesignNotesAskForIt) {
  const struct {
    const char* name;
    float span, live_load, block;
    bool depth_fails;
    DoubledAdvice advice;
  } rows[] = {
      {"6 m is not above 6", 6.0f, 200, 20, false, DoubledAdvice::kNone},
      {"6.8 m", 6.8f, 200, 20, false, DoubledAdvice::kLongSpan},
      {"parking", 3.5f, 500, 25, false, DoubledAdvice::kParkingLoad},
      {"499.9 is no parking", 3.5f, 499.9f, 25, false, DoubledAdvice::kNone},
      {"25 cm still too shallow", 5.9f, 200, 25, true, DoubledAdvice::kDeepBlockTooShallow},
      {"20 cm too shallow: a deeper block first", 5.9f, 200, 20, true, DoubledAdvice::kNone},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(AdviseDoubledJoist(row.span, row.live_load, row.block, row.depth_fails), row.advice);
  }
  EXPECT_EQ(DoubledAdviceText(DoubledAdvice::kNone), "");
  EXPECT_EQ(DoubledAdviceText(DoubledAdvice::kLongSpan), "توصيه: تيرچه دوبل (دهانه بيش از 6 متر)");
}

// From a run: 6.8 m on the defaults fails the least depth with a 20 cm block, and is long.
TEST(DoubledJoistTest, AdviceOfARunAndTheSheetsLine) {
  JoistFields fields;
  ResetDefaults(fields, kPoint);
  fields.Text5 = "6.8";
  fields.List1 = 4;
  fields.List2 = 4;
  DesignRecord record;
  ASSERT_TRUE(DesignRun(fields, kPoint, &record).completed());
  EXPECT_EQ(AdviseDoubledJoist(record), DoubledAdvice::kLongSpan);

  JoistFields halved;
  ResetDefaults(halved, kPoint);
  halved.Text2 = "500";
  HalveLoadsForDoubledJoist(halved, kPoint);
  halved.List1 = 4;
  halved.List2 = 4;
  DesignRecord doubled;
  ASSERT_TRUE(DesignRun(halved, kPoint, &doubled).completed());
  EXPECT_EQ(DoubledJoistNote(doubled, kPoint),
            "تيرچه دوبل: دو تيرچه در کنار هم؛ هر تيرچه براي نصف بار مرده و زنده طراحي شده است: "
            "DL = 620 ÷ 2 = 310 kg/m2 ، LL = 500 ÷ 2 = 250 kg/m2");
}

}  // namespace
}  // namespace zelvar
