#include "project/floor_project.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "project/solar_date.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};

TEST(FloorProjectTest, NewProjectIsTheMainWindowAtStart) {
  const Project project = NewProject();
  ASSERT_EQ(project.joists.size(), 1u);
  JoistFields expected;
  ResetDefaults(expected, kPoint);
  EXPECT_EQ(FieldsFor(project, project.joists[0], kPoint), expected);
}

// Only J1 exactly as a new project holds it is the placeholder an import replaces; the floor's
// shared inputs and the ties are not the placeholder's and change nothing.
// Known days of the Solar Hijri calendar: the new years (1 Farvardin) of 1402 to 1404, the last
// day of the leap year 1403 (Esfand 30), the first day of the second half of 1402 (1 Mehr,
// after six months of 31 days), and the issue dates the sheets carry.
TEST(FloorProjectTest, IssueDatesAreSolarHijri) {
  using namespace std::chrono;
  const struct {
    year_month_day gregorian;
    const char* solar;
  } cases[] = {
      {2023y / March / 21, "1402/01/01"},     {2024y / March / 20, "1403/01/01"},
      {2025y / March / 20, "1403/12/30"},     {2025y / March / 21, "1404/01/01"},
      {2023y / September / 23, "1402/07/01"}, {2023y / September / 22, "1402/06/31"},
      {2026y / December / 30, "1405/10/09"},  {2027y / January / 4, "1405/10/14"},
      {1979y / February / 11, "1357/11/22"},
  };
  for (const auto& c : cases) EXPECT_EQ(SolarHijriText(c.gregorian), c.solar) << c.solar;
  EXPECT_EQ(SolarHijriText(2027y / February / 30), "");
  // A new project is issued today.
  EXPECT_EQ(NewProject().details.date, TodaySolarHijri());
  EXPECT_EQ(TodaySolarHijri().size(), std::string("1405/10/14").size());
}

TEST(FloorProjectTest, OnlyAnUntouchedJ1IsThePlaceholder) {
  EXPECT_TRUE(HoldsOnlyThePlaceholder(NewProject()));
  Project other_floor = NewProject();
  other_floor.floor[1] = 500.0f;
  other_floor.ties.push_back({"K1", 2.0f, "", {}});
  other_floor.details.name = "سقف اول";
  EXPECT_TRUE(HoldsOnlyThePlaceholder(other_floor));
  struct Case {
    const char* what;
    void (*change)(Project&);
  };
  const Case touched[] = {
      {"span", [](Project& p) { p.joists[0].span = 4.5f; }},
      {"count", [](Project& p) { p.joists[0].count = 2; }},
      {"mark", [](Project& p) { p.joists[0].mark = "A1"; }},
      {"note", [](Project& p) { p.joists[0].note = "x"; }},
      {"own input", [](Project& p) { p.joists[0].overrides[1] = 500.0f; }},
      {"bars",
       [](Project& p) {
         p.joists[0].bars = {false, 12, 10};
       }},
      {"second type", [](Project& p) { p.joists.push_back(p.joists[0]); }},
      {"no type", [](Project& p) { p.joists.clear(); }},
  };
  for (const Case& c : touched) {
    Project project = NewProject();
    c.change(project);
    EXPECT_FALSE(HoldsOnlyThePlaceholder(project)) << c.what;
  }
}

// A type's own inputs replace the floor's; the span is always the type's.
TEST(FloorProjectTest, OverridesReplaceTheFloorsInputs) {
  Project project = NewProject();
  JoistType& type = project.joists[0];
  type.span = 4.0f;
  type.overrides[1] = 500.0f;  // LL
  type.bars = {false, 12, 10};
  const JoistFields fields = FieldsFor(project, type, kPoint);
  EXPECT_EQ(fields.Text1, "620");
  EXPECT_EQ(fields.Text2, "500");
  EXPECT_EQ(fields.Text5, "4");
  EXPECT_EQ(fields.List1, 3);
  EXPECT_EQ(fields.List2, 2);
}

TEST(FloorProjectTest, DesignsAJoistTypeAsTheMainWindowDoes) {
  Project project = NewProject();
  project.joists[0].bars = {false, 10, 8};
  const JoistDesign design = DesignJoistType(project, project.joists[0], kPoint);
  EXPECT_TRUE(design.outcome.completed());
  EXPECT_EQ(design.fields.Text9, "4.54160233277327");
  EXPECT_EQ(design.fields.Text26, "6");
}

// The lightest pair that passes, as the suggestions rank them: on the defaults 2T14 + 1T14
// (3.0772 + 1.5386 = 4.6158 cm2 against As about 4.5865).
TEST(FloorProjectTest, LightestPassingTakesTheFirstSuggestion) {
  Project project = NewProject();
  project.joists[0].bars.lightest_passing = true;
  const JoistDesign design = DesignJoistType(project, project.joists[0], kPoint);
  EXPECT_FALSE(design.no_pair_passes);
  EXPECT_EQ(design.fields.List1, 4);
  EXPECT_EQ(design.fields.List2, 4);
  EXPECT_NEAR(design.record.ProvidedArea(), 4.6158, 1e-9);
}

// The pair rule picks the lightest pair among those it allows. At 3 m with a 25 cm block the
// design needs about 1.29 cm2: the lightest pair of all is 2T6 + 1T10 (0.5652 + 0.785 =
// 1.3502 cm2), a reinforcing bar larger than the main one; the lightest practical one is
// 2T8 + 1T8 (3 x 0.5024 = 1.5072 cm2). A new project is practical.
TEST(FloorProjectTest, LightestPassingKeepsToThePairRule) {
  Project project = NewProject();
  EXPECT_EQ(project.pair_rule, PracticalPairs());
  JoistType& type = project.joists[0];
  type.span = 3;
  type.overrides[JoistInputIndex(&JoistFields::Text10)] = 25.0f;
  type.bars.lightest_passing = true;
  const struct {
    const char* name;
    PairRule rule;
    Whole list1, list2;
  } rows[] = {
      {"every pair", EveryPair(), 0, 2},
      {"practical", PracticalPairs(), 1, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    project.pair_rule = row.rule;
    const JoistDesign design = DesignJoistType(project, type, kPoint);
    EXPECT_FALSE(design.no_pair_passes);
    EXPECT_EQ(design.fields.List1, row.list1);
    EXPECT_EQ(design.fields.List2, row.list2);
  }
  // T6 alone: 2T6 + 2T6 gives 4 x 0.2826 = 1.1304 cm2, too little; no pair within the rule
  // suits, and the reason names the lightest outside it.
  project.pair_rule = PracticalPairs();
  project.pair_rule.main_least = 6;
  project.pair_rule.main_most = 6;
  project.pair_rule.extra_most = 6;
  const JoistDesign none = DesignJoistType(project, type, kPoint);
  EXPECT_TRUE(none.no_pair_passes);
  EXPECT_NE(none.why_no_pair.find("2T6 + 1T10"), std::string::npos) << none.why_no_pair;
}

// A doubled joist is two joists in a rib, each designed for half the dead and live load:
// J3 of the sample (LL 500, 3.5 m, 2T10 + 1T8) doubled has the As of the same type with DL
// 310 and LL 250 typed.
TEST(FloorProjectTest, ADoubledJoistIsDesignedForHalfTheLoads) {
  Project project = NewProject();
  JoistType type = project.joists[0];
  type.span = 3.5f;
  type.overrides[1] = 500.0f;
  type.overrides[JoistInputIndex(&JoistFields::Text10)] = 25.0f;
  type.bars = {false, 10, 8};
  JoistType halved = type;
  halved.overrides[0] = 310.0f;
  halved.overrides[1] = 250.0f;
  type.doubled = true;
  const FloorInputs inputs = DesignInputs(project, type);
  EXPECT_EQ(inputs[0], 310.0f);
  EXPECT_EQ(inputs[1], 250.0f);
  EXPECT_EQ(EffectiveInputs(project, type)[1], 500.0f);  // the floor's live load stays
  const JoistDesign doubled = DesignJoistType(project, type, kPoint);
  const JoistDesign typed = DesignJoistType(project, halved, kPoint);
  ASSERT_TRUE(doubled.outcome.completed());
  EXPECT_EQ(doubled.fields.Text1, "310");
  EXPECT_EQ(doubled.fields.Text2, "250");
  EXPECT_EQ(doubled.fields.Text9, typed.fields.Text9);
  EXPECT_EQ(doubled.record.As, typed.record.As);
  // Half the load, less steel than the single joist.
  type.doubled = false;
  EXPECT_LT(doubled.record.As, DesignJoistType(project, type, kPoint).record.As);
}

// A type a project holds at a span below 0, or with a negative own load, is not designed: it
// ends as an input error of that box, so no schedule, report or output calls it passing.
TEST(FloorProjectTest, MeaninglessSpansAndLoadsAreNotDesigned) {
  const struct {
    const char* name;
    float span;
    std::size_t own_input;  // kFloorInputCount for none
    float own_value;
    std::string_view field;
  } rows[] = {
      {"span of -5.8 m", -5.8f, kFloorInputCount, 0, "Text5"},
      {"span of 0", 0.0f, kFloorInputCount, 0, "Text5"},
      {"own dead load of -620", 5.8f, 0, -620.0f, "Text1"},
      {"own live load of -200", 5.8f, 1, -200.0f, "Text2"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (const bool lightest : {false, true}) {
      Project project = NewProject();
      JoistType& type = project.joists[0];
      type.span = row.span;
      if (row.own_input < kFloorInputCount) type.overrides[row.own_input] = row.own_value;
      type.bars = lightest ? BarChoice{true, -1, -1} : BarChoice{false, 10, 8};
      const JoistDesign design = DesignJoistType(project, type, kPoint);
      EXPECT_EQ(design.outcome.status, RunStatus::kInputError);
      EXPECT_EQ(design.outcome.field, row.field);
      EXPECT_EQ(design.fields.Text21, "");  // no bar E of "-117 cm" or any other
      EXPECT_EQ(design.fields.Text15, "");
    }
  }
}

TEST(FloorProjectTest, NextMarkFollowsTheHighestNumber) {
  struct Case {
    std::string_view name;
    std::vector<std::string> marks;
    std::string_view expected;
  };
  const Case cases[] = {
      {"none", {}, "J1"},
      {"in order", {"J1", "J2"}, "J3"},
      {"a gap", {"J1", "J5"}, "J6"},
      {"other marks", {"J1", "X", "J", "J0", "J-3", "J2a"}, "J2"},
      // A typed mark beyond an int (or near it) must not make the next one overflow.
      {"the largest int", {"J1", "J2147483647"}, "J2"},
      {"beyond 64 bits", {"J99999999999999999999"}, "J1"},
      {"the largest counted, the next in use", {"J999999999", "J1000000000"}, "J1000000001"},
  };
  for (const Case& c : cases) {
    Project project;
    for (const std::string& mark : c.marks) {
      JoistType type;
      type.mark = mark;
      project.joists.push_back(type);
    }
    EXPECT_EQ(NextJoistMark(project), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace zelvar
