// The floor schedule and the ties as every front end shows them: the bars printed with their
// area and weight, none where no pair passes, and the ties' bars from the tie window's run.

#include "project/floor_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "calc/design_view.h"
#include "calc/run_outcome.h"
#include "project/floor_quantities.h"

namespace zelvar {
namespace {

const NumberFormat kPoint{"."};

enum Column {
  kMark,
  kSpan,
  kCount,
  kOwn,
  kChoice,
  kMain,
  kExtra,
  kBars,
  kAs,
  kProvided,
  kWeight,
  kTies,
  kVerdict,
  kFailing,
  kNote,
};

JoistType Type(const char* mark, float span, BarChoice bars) {
  JoistType type;
  type.mark = mark;
  type.span = span;
  type.bars = bars;
  return type;
}

// By hand:
//   J1, 2T22 at 3 m: As about 1.21 below A1 = 3.14 x 1.1^2 x 2 = 7.5988 cm2 (N below 0):
//       the main bars alone, 7.5988 cm2 and 0.785 x 7.5988 = 5.965058 kg/m;
//   J2, lightest passing at 7.5 m: no pair passes; As from the run with T6 / T6, 7.789 cm2;
//   J3, lightest passing at 5.8 m: 2T14 + 1T14 = 3.0772 + 1.5386 = 4.6158 cm2, 3.623403 kg/m.
TEST(FloorScheduleTest, EveryRowShowsTheBarsPrintedOrNone) {
  Project project = NewProject();
  project.joists = {Type("J1", 3, {false, 22, 8}), Type("J2", 7.5f, {true, -1, -1}),
                    Type("J3", 5.8f, {true, -1, -1})};
  const std::vector<ScheduleRow> rows = FloorSchedule(project, kPoint);
  const TableView view = ViewFloorSchedule(rows, kPoint);
  ASSERT_EQ(view.rows.size(), 3u);

  const std::vector<TableCell>& j1 = view.rows[0].cells;
  EXPECT_EQ(j1[kChoice].text, "انتخاب شده");
  EXPECT_EQ(j1[kMain].full, "22");
  EXPECT_EQ(j1[kMain].kind, CellKind::kFigure);
  // No reinforcing bar is laid: the T8 chosen is no bar of this joist.
  EXPECT_EQ(j1[kExtra].text, "لازم نيست");
  EXPECT_EQ(j1[kExtra].kind, CellKind::kText);
  EXPECT_EQ(j1[kBars].text, "2T22");
  EXPECT_EQ(j1[kProvided].text, "7.599");
  EXPECT_EQ(j1[kProvided].full, "7.5988");
  EXPECT_EQ(j1[kWeight].text, "5.965");
  EXPECT_EQ(j1[kWeight].full, "5.965058");
  EXPECT_EQ(j1[kAs].text.find("("), std::string::npos);

  const std::vector<TableCell>& j2 = view.rows[1].cells;
  EXPECT_FALSE(rows[1].bars.shown);
  EXPECT_EQ(j2[kBars].text.find("T6"), std::string::npos) << j2[kBars].text;
  EXPECT_EQ(j2[kBars].state, CellState::kFails);
  // No pair passes: never "acceptable"; the stand-in run's failures are named.
  EXPECT_TRUE(
      j2[kChoice].text.starts_with("سبکترين ترکيب، قابل قبول نيست: رد در «حداقل ارتفاع سقف»"))
      << j2[kChoice].text;
  EXPECT_EQ(j2[kChoice].state, CellState::kFails);
  EXPECT_EQ(j2[kMain].text, "—");
  EXPECT_EQ(j2[kExtra].text, "—");
  EXPECT_EQ(j2[kProvided].text, "—");
  EXPECT_EQ(j2[kProvided].full, "—");
  EXPECT_EQ(j2[kWeight].text, "—");
  // As with T6 / T6, as the reference gives it: 7.789 cm2, and the bars it was computed with.
  EXPECT_EQ(j2[kAs].text, "7.789 (با ميلگرد اصلي T6 و تقويتي T6)");
  EXPECT_EQ(j2[kAs].full, rows[1].design.fields.Text9);
  EXPECT_EQ(rows[1].design.fields.List1, 0);
  EXPECT_EQ(rows[1].design.fields.List2, 0);

  const std::vector<TableCell>& j3 = view.rows[2].cells;
  // The lightest pair suits the bars but the web fails in shear: the label says so.
  EXPECT_EQ(j3[kChoice].text, "سبکترين ترکيب، قابل قبول نيست: رد در «برش»");
  EXPECT_EQ(j3[kMain].full, "14");
  EXPECT_EQ(j3[kExtra].full, "14");
  EXPECT_EQ(j3[kExtra].kind, CellKind::kFigure);
  EXPECT_EQ(j3[kBars].text, "2T14 + 1T14");
  EXPECT_EQ(j3[kProvided].full, "4.6158");
  EXPECT_EQ(j3[kWeight].full, "3.623403");
}

// A run that ended early designed nothing, but the bars the engineer chose are still the
// type's: Fy = 0 divides by zero in the least depth; a main bar not chosen ends the run at
// once; a lightest passing type that ends early has no pair to name.
TEST(FloorScheduleTest, ARunEndedEarlyShowsTheBarsChosen) {
  std::size_t fy = 0;
  while (FloorInputKey(fy) != "fy") ++fy;
  Project project = NewProject();
  project.joists = {Type("J1", 4, {false, 10, 8}), Type("J2", 4, {false, -1, 8}),
                    Type("J3", 4, {true, -1, -1})};
  project.joists[0].overrides[fy] = 0.0f;
  project.joists[2].overrides[fy] = 0.0f;
  const std::vector<ScheduleRow> rows = FloorSchedule(project, kPoint);
  const TableView view = ViewFloorSchedule(rows, kPoint);
  const struct {
    const char* choice;
    const char* main;
    const char* extra;
  } expected[] = {
      {"انتخاب شده", "10", "8"},
      {"انتخاب شده", "", "8"},
      {"سبکترين ترکيب، طراحي ناتمام", "", ""},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(project.joists[i].mark);
    ASSERT_FALSE(rows[i].design.outcome.completed());
    const std::vector<TableCell>& cells = view.rows[i].cells;
    EXPECT_EQ(cells[kChoice].text, expected[i].choice);
    EXPECT_EQ(cells[kMain].full, expected[i].main);
    EXPECT_EQ(cells[kExtra].full, expected[i].extra);
    EXPECT_EQ(cells[kBars].text, "");
    EXPECT_EQ(cells[kVerdict].text, "ناتمام");
  }
}

// A mark a spreadsheet would run is guarded; the figures beside it are not.
TEST(FloorScheduleTest, CsvGuardsTextsNotFigures) {
  Project project = NewProject();
  project.joists = {Type("=J1", 3, {false, 22, 8})};
  const std::string csv = FloorScheduleCsv(FloorSchedule(project, kPoint), kPoint);
  EXPECT_NE(csv.find("\r\n'=J1,3,1,,انتخاب شده,22,لازم نيست,2T22,"), std::string::npos) << csv;
}

// The floor's CSV under "/": every figure with a point (5.8 m, 4.6158 cm2, 3.623403 kg/m as
// worked above, the tie's 2.3 cm2), the note in its own column as typed, then the ties.
TEST(FloorScheduleTest, CsvFiguresTakeAPointWhateverTheScreenShows) {
  const NumberFormat slash{"/"};
  Project project = NewProject();
  project.joists = {Type("J3", 5.8f, {true, -1, -1})};
  project.joists[0].note = "محور 2/3، \"زير ديوار\"";
  project.ties = {{"K2", 2.3f, "", {}}};
  const std::vector<ScheduleRow> rows = FloorSchedule(project, slash);
  const std::string csv = FloorCsv(project, rows, slash);
  const std::string as = rows[0].design.fields.Text9;  // the run's box, "/" shown
  ASSERT_NE(as.find('/'), std::string::npos) << as;
  std::string as_point = as;
  as_point[as.find('/')] = '.';
  EXPECT_NE(csv.find("\r\nJ3,5.8,1,,سبکترين ترکيب، قابل قبول نيست: رد در «برش»,14,14,2T14 + 1T14," +
                     as_point + ",4.6158,3.623403,"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find(",\"محور 2/3، \"\"زير ديوار\"\"\"\r\n\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\nK2,2.3,T14,هيچ نوع تيرچه اي (تعيين نشده),\r\n"), std::string::npos)
      << csv;
  // On screen the separator stays.
  EXPECT_EQ(ViewFloorSchedule(rows, slash).rows[0].cells[kSpan].text, "5/8");
}

// 2 cm2: sqrt(4 / 3.14) x 10 = 11.29 mm, + 1 and down: T12; 2.3: 12.10 + 1 = 13, not
// rolled: T14; a negative area has no square root.
TEST(FloorScheduleTest, TiesTakeTheTieWindowsRun) {
  Project project = NewProject();
  project.ties = {
      {"K1", 2.0f, "وسط دهانه", {"J1", "J2"}}, {"K2", 2.3f, "", {}}, {"K3", -1.0f, "", {}}};
  const TableView view = ViewTies(project, kPoint);
  ASSERT_EQ(view.columns.size(), 5u);
  ASSERT_EQ(view.rows.size(), 3u);
  const struct {
    const char* mark;
    const char* area;
    const char* bar;
    bool failing;
  } rows[] = {{"K1", "2", "T12", false}, {"K2", "2.3", "T14", false}, {"K3", "-1", "", true}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const TableRow& row = view.rows[i];
    EXPECT_EQ(row.cells[0].text, rows[i].mark);
    EXPECT_EQ(row.cells[1].text, rows[i].area);
    EXPECT_EQ(row.cells[1].kind, CellKind::kFigure);
    EXPECT_EQ(row.failing, rows[i].failing) << rows[i].mark;
    if (!rows[i].failing) {
      EXPECT_EQ(row.cells[2].text, rows[i].bar);
    }
  }
  EXPECT_EQ(view.rows[0].cells[3].text, "J1 ، J2");
  EXPECT_EQ(view.rows[1].cells[3].text, "هيچ نوع تيرچه اي (تعيين نشده)");
  EXPECT_EQ(view.rows[0].cells[4].text, "وسط دهانه");
  EXPECT_EQ(view.rows[2].cells[2].state, CellState::kFails);
  EXPECT_NE(view.rows[2].cells[2].text, "");
  EXPECT_EQ(ViewTies(project, NumberFormat{"/"}).rows[1].cells[1].text, "2/3");
}

// "Acceptable" only of a lightest pair that passes every check. At 3.5 m on the defaults
// (T6 / T6 is too little steel; the lightest pair that suits has d about 22.6 cm): Vd =
// 3.5 x 537.5 / 2 - 0.226 x 537.5 = 819 kg below Vc = 22.6 x 0.4158 x 14.14 x 10 = 1329 kg,
// and everything passes. At 5.8 m the lightest pair 2T14 + 1T14 (d = 22.3 cm) fails shear:
// Vd = 1558.75 - 0.223 x 537.5 = 1439 kg above Vc = 22.3 x 0.4158 x 14.14 x 10 = 1311 kg.
TEST(FloorScheduleTest, TheLightestPairIsAcceptableOnlyWhenItPassesEveryCheck) {
  Project project = NewProject();
  project.joists = {Type("J1", 3.5f, {true, -1, -1}), Type("J2", 5.8f, {true, -1, -1})};
  const std::vector<ScheduleRow> rows = FloorSchedule(project, kPoint);
  const TableView view = ViewFloorSchedule(rows, kPoint);
  ASSERT_TRUE(rows[0].passed);
  EXPECT_EQ(view.rows[0].cells[kChoice].text, "سبکترين جفت قابل قبول");
  EXPECT_EQ(view.rows[0].cells[kChoice].state, CellState::kPlain);
  EXPECT_EQ(rows[1].failing, std::vector{CheckId::kShear});
  EXPECT_EQ(view.rows[1].cells[kChoice].text, "سبکترين ترکيب، قابل قبول نيست: رد در «برش»");
  EXPECT_EQ(view.rows[1].cells[kChoice].state, CellState::kFails);
  EXPECT_EQ(view.rows[1].cells[kVerdict].text, "رد");
}

// The cover names each type that fails with its checks, and only those: J1 fails shear
// (worked above), J2 ends early (Fy = 0), J3 at 3.5 m passes.
TEST(FloorScheduleTest, FailingTypesAreNamedWithTheirChecks) {
  std::size_t fy = 0;
  while (FloorInputKey(fy) != "fy") ++fy;
  Project project = NewProject();
  project.joists = {Type("J1", 5.8f, {true, -1, -1}), Type("J2", 4, {false, 10, 8}),
                    Type("J3", 3.5f, {true, -1, -1})};
  project.joists[1].overrides[fy] = 0.0f;
  const std::vector<ScheduleRow> rows = FloorSchedule(project, kPoint);
  const std::vector<FailingType> failing = FailingTypes(rows, kPoint);
  ASSERT_EQ(failing.size(), 2u);
  EXPECT_EQ(failing[0].mark, "J1");
  // 5.8 m at LL 200 needs one tie, and none crosses it.
  EXPECT_EQ(failing[0].failing, "برش ، کلاف مياني تامين نشده");
  EXPECT_EQ(failing[1].mark, "J2");
  EXPECT_EQ(failing[1].failing, "ناتمام، " + OutcomeMessage(rows[1].design.outcome, kPoint));
}

// At 6 m on the floor's defaults hmin = (3000 / 6700 + 0.4) x (6 / 20 x 100) = 25.43 cm
// above h = 20 + 5 = 25 cm with every pair, though 2T18 passes its bars (As about 4.98
// below A1 = 3.14 x 0.9^2 x 2 = 5.0868 cm2): no bar change mends it. At 5.8 m hmin =
// 24.59 cm: the lightest pair 2T14 + 1T14 is acceptable as far as the section goes.
TEST(FloorScheduleTest, ATypeNoBarChangeMendsIsNeverAcceptable) {
  const std::string advice =
      "با همه ترکيب ها رد مي شود: حداقل ارتفاع سقف. تغيير قطر ميلگرد اين کنترل ها را اصلاح نمي "
      "کند؛ بلوک سقفي بلندتر ويا دال ضخيم تر لازم است.";
  Project project = NewProject();
  project.joists = {Type("J1", 6, {true, -1, -1}), Type("J2", 6, {false, 18, 8}),
                    Type("J3", 5.8f, {true, -1, -1})};
  const std::vector<ScheduleRow> rows = FloorSchedule(project, kPoint);
  const TableView view = ViewFloorSchedule(rows, kPoint);
  ASSERT_EQ(view.rows.size(), 3u);
  for (std::size_t i : {0u, 1u}) {
    SCOPED_TRACE(i);
    const std::vector<TableCell>& cells = view.rows[i].cells;
    EXPECT_FALSE(rows[i].passed);
    EXPECT_EQ(rows[i].design.failing_with_every_pair, std::vector{CheckId::kLeastDepth});
    EXPECT_EQ(cells[kVerdict].text, "رد");
    EXPECT_EQ(cells[kBars].text, "2T18");
    EXPECT_EQ(cells[kBars].state, CellState::kFails);
    // The advice ends the failing checks and names least depth once: not again before it.
    const std::string& failing = cells[kFailing].text;
    EXPECT_TRUE(failing.ends_with(advice)) << failing;
    EXPECT_EQ(failing.find("حداقل ارتفاع سقف"), failing.rfind("حداقل ارتفاع سقف")) << failing;
    EXPECT_EQ(cells[kFailing].state, CellState::kFails);
  }
  // The bar choice of the lightest pair that suits is not called acceptable.
  EXPECT_EQ(view.rows[0].cells[kChoice].text,
            "سبکترين ترکيب، قابل قبول نيست: رد در «حداقل ارتفاع سقف» ، «برش»؛ بلوک سقفي بلندتر ويا "
            "دال ضخيم تر لازم است");
  EXPECT_EQ(view.rows[0].cells[kChoice].state, CellState::kFails);
  EXPECT_EQ(view.rows[1].cells[kChoice].text, "انتخاب شده");
  EXPECT_TRUE(rows[2].design.failing_with_every_pair.empty());
  EXPECT_EQ(view.rows[2].cells[kChoice].text, "سبکترين ترکيب، قابل قبول نيست: رد در «برش»");
  EXPECT_EQ(view.rows[2].cells[kChoice].state, CellState::kFails);
  EXPECT_EQ(view.rows[2].cells[kBars].text, "2T14 + 1T14");
  EXPECT_EQ(view.rows[2].cells[kBars].state, CellState::kPlain);
  EXPECT_EQ(view.rows[2].cells[kFailing].text.find("بلوک سقفي"), std::string::npos);
}

// The floor passes only when every type passes, its tie need is covered and every tie gets
// its bar: 4.2 m with 2T12 + 1T8 passes (As about 2.34 below 2.7632 cm2) and needs one tie
// of As / 2, about 1.17 cm2; 6 m fails least depth; a tie of -1 cm2 ends its run (the root
// of a negative area), one of 2 cm2 gets T12, one of 17 cm2 more than one T32.
TEST(FloorScheduleTest, TheFloorPassesOnlyWhenEveryTypeAndTieDoes) {
  const JoistType passes = Type("J1", 4.2f, {false, 12, 8});
  const JoistType fails = Type("J2", 6, {false, 18, 8});
  const std::vector<std::string> across = {"J1"};
  const struct {
    const char* name;
    std::vector<JoistType> joists;
    std::vector<float> ties;
    std::vector<std::string> crosses;
    bool passed;
  } cases[] = {
      {"no joist types: nothing designed", {}, {}, {}, false},
      {"a passing type and tie", {passes}, {2}, across, true},
      {"the tie crosses no type", {passes}, {2}, {}, false},
      {"the tie is too light", {passes}, {1.1f}, across, false},
      {"a type fails", {passes, fails}, {2}, across, false},
      {"a tie has no bar", {passes}, {2, -1}, across, false},
      {"a tie needs more than one T32", {passes}, {17}, across, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Project project = NewProject();
    project.joists = c.joists;
    for (const float area : c.ties) {
      Tie tie;
      tie.mark = "K";
      tie.area = area;
      tie.crosses = c.crosses;
      project.ties.push_back(tie);
    }
    EXPECT_EQ(FloorPassed(project, FloorSchedule(project, kPoint), kPoint), c.passed);
  }
}

// The need of each type and who covers it. J1 4.2 m, LL 200, 2T12 + 1T8: As 2.3377 by hand
// (the schedule's), one tie of As / 2; J2 at LL 500 and 5 m: two ties of As each; J3 3.5 m
// at LL 200: none. K1 (2 cm2) crosses J1 and J2, K2 (9 cm2) J2 only.
TEST(FloorScheduleTest, EachTypesTieNeedAndTheTiesThatCoverIt) {
  Project project = NewProject();
  project.joists = {Type("J1", 4.2f, {false, 12, 8}), Type("J2", 5, {true, -1, -1}),
                    Type("J3", 3.5f, {true, -1, -1})};
  project.joists[1].overrides[1] = 500.0f;
  project.ties = {{"K1", 2.0f, "", {"J1", "J2"}}, {"K2", 9.0f, "", {"J2"}}};
  std::vector<ScheduleRow> rows = FloorSchedule(project, kPoint);
  ASSERT_EQ(rows.size(), 3u);
  for (const ScheduleRow& row : rows) ASSERT_TRUE(row.ties) << row.type.mark;

  const TypeTieNeed& j1 = *rows[0].ties;
  EXPECT_EQ(j1.need.count, 1);
  EXPECT_EQ(j1.need.area_each, rows[0].design.record.As / 2);
  EXPECT_NEAR(j1.need.area_each, 1.169, 0.001);
  EXPECT_TRUE(j1.covered);
  EXPECT_EQ(j1.covered_by, std::vector<std::string>{"K1"});
  EXPECT_TRUE(rows[0].accepted());

  // Two ties of the whole As (above 2 cm2 at LL 500 and 5 m) are needed; only K2 carries it.
  const TypeTieNeed& j2 = *rows[1].ties;
  EXPECT_EQ(j2.need.count, 2);
  EXPECT_EQ(j2.need.area_each, rows[1].design.record.As);
  EXPECT_GT(j2.need.area_each, 2.0);
  EXPECT_FALSE(j2.covered);
  EXPECT_TRUE(j2.covered_by.empty());
  EXPECT_FALSE(rows[1].accepted());

  EXPECT_EQ(rows[2].ties->need.count, 0);
  EXPECT_TRUE(rows[2].ties->covered);

  const TableView view = ViewFloorSchedule(rows, kPoint);
  EXPECT_EQ(view.rows[0].cells[kTies].text, "1 عدد ، هر يک 1.169 cm2 ، T10 ، با K1");
  EXPECT_EQ(view.rows[1].cells[kTies].state, CellState::kFails);
  EXPECT_TRUE(view.rows[1].cells[kFailing].text.ends_with("کلاف مياني تامين نشده"));
  EXPECT_EQ(view.rows[1].cells[kVerdict].text, "رد");
  EXPECT_EQ(view.rows[2].cells[kTies].text, "لازم نيست");

  // A second tie of the whole As across J2 covers it with both.
  project.ties[0].area = 9.0f;
  rows = FloorSchedule(project, kPoint);
  EXPECT_EQ(rows[1].ties->covered_by, (std::vector<std::string>{"K1", "K2"}));
}

// The sample floor: J1 18 joists at 5.8 m, lightest passing (2T14 + 1T14, C T12, E T10);
// J2 10 at 4.2 m with T12 / T8; J3 6 at 3.5 m, LL 500 on a 25 cm block, T10 / T8.
Project SampleFloor() {
  Project project = NewProject();
  JoistType j3 = Type("J3", 3.5f, {false, 10, 8});
  j3.overrides[1] = 500.0f;  // LL
  j3.overrides[5] = 25.0f;   // block
  project.joists = {Type("J1", 5.8f, {true, -1, -1}), Type("J2", 4.2f, {false, 12, 8}), j3};
  project.joists[0].count = 18;
  project.joists[1].count = 10;
  project.joists[2].count = 6;
  return project;
}

// By hand. J1 is 5.8 x 100 + 2 x 10 = 600 cm long: A1 2 x 18 = 36 bars of 600 cm, A2 18 bars
// of 2/3 x 600 = 400 cm, both T14, and no other type has T14: 216 + 72 = 288 m weighing
// 288 x 0.785 x 3.14 x 14^2 / 400 = 288 x 1.207801 = 347.846688 kg. The floor's area is
// 18 x 0.5 x 5.8 + 10 x 0.5 x 4.2 + 6 x 0.5 x 3.5 = 52.2 + 21 + 10.5 = 83.7 m2; its concrete
// 18 x (5 x 50 + 10 x 20) / 10^4 x 5.8 + 10 x 0.045 x 4.2 + 6 x (250 + 10 x 25) / 10^4 x 3.5
// = 4.698 + 1.89 + 1.05 = 7.638 m3.
TEST(FloorQuantitiesTest, TheSampleFloorAddsUp) {
  Project project = SampleFloor();
  project.identical_floors = 3;
  const FloorQuantities q = QuantitiesOf(project, FloorSchedule(project, kPoint));
  ASSERT_EQ(q.types.size(), 3u);
  for (const TypeQuantities& type : q.types) EXPECT_TRUE(type.scheduled) << type.mark;
  EXPECT_EQ(q.types[0].joist_length, 600);
  EXPECT_EQ(q.types[1].joist_length, 440);
  EXPECT_NEAR(q.area, 83.7, 1e-9);
  EXPECT_NEAR(q.concrete, 7.638, 1e-9);

  // Each diameter's weight is the sum of its bars' lengths x 0.785 x area; the floor's steel
  // is the sum of the diameters'; the reinforcing bars are 2/3 of their joist.
  std::map<Whole, double> lengths;
  for (const ScheduleBar& line : q.bars) {
    lengths[line.bar.diameter] += line.total_length;
    EXPECT_EQ(line.total_bars, line.bar.per_joist * line.joists);
    EXPECT_NEAR(line.total_length, line.total_bars * line.bar.length / 100, 1e-9);
    if (line.bar.mark == "A2") {
      const double joist = line.type_mark == "J1" ? 600 : line.type_mark == "J2" ? 440 : 370;
      EXPECT_NEAR(line.bar.length, joist * 2 / 3, 1e-9) << line.type_mark;
      EXPECT_NEAR(line.bar.start, joist / 6, 1e-9) << line.type_mark;
    }
  }
  ASSERT_EQ(q.by_diameter.size(), lengths.size());
  double steel = 0;
  for (const DiameterTotal& total : q.by_diameter) {
    const double d = total.diameter;
    EXPECT_NEAR(total.weight, lengths[total.diameter] * 0.785 * 3.14 * d * d / 400, 1e-9)
        << total.diameter;
    steel += total.weight;
  }
  EXPECT_NEAR(q.steel, steel, 1e-9);
  const auto t14 = std::find_if(q.by_diameter.begin(), q.by_diameter.end(),
                                [](const DiameterTotal& t) { return t.diameter == 14; });
  ASSERT_NE(t14, q.by_diameter.end());
  EXPECT_NEAR(t14->length, 288, 1e-9);
  EXPECT_NEAR(t14->weight, 347.846688, 1e-9);

  // Three identical floors: every total three times, in the tables as well.
  EXPECT_NEAR(q.AllFloors(q.area), 251.1, 1e-9);
  const TableView totals = ViewQuantityTotals(q, kPoint);
  ASSERT_EQ(totals.rows.size(), 3u);
  EXPECT_EQ(totals.rows[1].cells[2].text, "83.7");
  EXPECT_EQ(totals.rows[1].cells[3].text, "251.1");
  const TableView by_diameter = ViewDiameterTotals(q, kPoint);
  ASSERT_EQ(by_diameter.rows.size(), q.by_diameter.size() + 1);
  EXPECT_EQ(by_diameter.rows.back().cells[2].full, FormatDouble(q.steel, kPoint));
  const TableView schedule = ViewBarSchedule(q, kPoint);
  ASSERT_EQ(schedule.rows.size(), q.bars.size());
  const std::vector<TableCell>& first = schedule.rows[0].cells;
  EXPECT_EQ(first[kScheduleTypeColumn].text, "J1");
  EXPECT_EQ(first[kScheduleMarkColumn].text, "A1");
  EXPECT_EQ(first[kScheduleDiameterColumn].text, "14");
  EXPECT_EQ(first[kScheduleCutLengthColumn].text, "600");
  EXPECT_EQ(first[kScheduleTotalBarsColumn].text, "36");
  EXPECT_EQ(first[kScheduleTotalLengthColumn].text, "216");
  EXPECT_NE(QuantitiesLine(q, kPoint).find("× 3 سقف"), std::string::npos);
}

// "Lightest passing" takes the lightest pair whose bottom bars also lie in the heel with the
// floor's least gap: at 5.8 m the practical rule's lightest is 2T14 + 1T14 (two 9 mm gaps);
// asking for 10 mm takes a heavier pair that leaves them.
TEST(FloorScheduleTest, TheLightestPairLiesInTheHeelWithTheLeastGap) {
  Project project = NewProject();
  project.joists = {Type("J1", 5.8f, {true, -1, -1})};
  const ScheduleRow touching = FloorSchedule(project, kPoint)[0];
  EXPECT_EQ(touching.bars.arrangement, "2T14 + 1T14");
  EXPECT_DOUBLE_EQ(touching.heel.gap, 9);
  project.detailing.least_gap = 10;
  const ScheduleRow apart = FloorSchedule(project, kPoint)[0];
  ASSERT_TRUE(apart.bars.shown);
  EXPECT_NE(apart.bars.arrangement, "2T14 + 1T14");
  EXPECT_TRUE(apart.heel.fits) << apart.bars.arrangement;
  EXPECT_GE(apart.heel.gap, 10) << apart.bars.arrangement;
  EXPECT_GT(apart.bars.weight, touching.bars.weight);
}

// A doubled type stands two joists in each rib: every bar is ordered twice over and the rib
// has two 10 cm webs, while the floor's area is that of its ribs. 12 ribs at 5.8 m, 20 cm
// blocks: 12 x (5 x 50 + 2 x 10 x 20) / 10^4 x 5.8 = 12 x 0.065 x 5.8 = 4.524 m3.
TEST(FloorQuantitiesTest, ADoubledTypeOrdersTwoJoistsPerRib) {
  Project project = NewProject();
  project.joists = {Type("J1", 5.8f, {true, -1, -1})};
  project.joists[0].count = 12;
  const FloorQuantities single = QuantitiesOf(project, FloorSchedule(project, kPoint));
  project.joists[0].doubled = true;
  const FloorQuantities doubled = QuantitiesOf(project, FloorSchedule(project, kPoint));
  ASSERT_FALSE(doubled.bars.empty());
  EXPECT_EQ(doubled.types[0].joists, 24);
  for (const ScheduleBar& line : doubled.bars) {
    EXPECT_EQ(line.joists, 24);
    EXPECT_EQ(line.total_bars, line.bar.per_joist * 24) << line.bar.mark;
  }
  EXPECT_NEAR(doubled.concrete, 4.524, 1e-9);
  EXPECT_NEAR(doubled.area, single.area, 1e-12);
}

// A type whose run shows no bars is left out of the schedule and named, but its floor and
// concrete still count; its bars' diameters bring no rows.
TEST(FloorQuantitiesTest, ATypeWithoutBarsIsNamedNotScheduled) {
  Project project = NewProject();
  project.joists = {Type("J1", 7.5f, {true, -1, -1})};  // no pair passes at 7.5 m
  const FloorQuantities q = QuantitiesOf(project, FloorSchedule(project, kPoint));
  ASSERT_EQ(q.types.size(), 1u);
  EXPECT_FALSE(q.types[0].scheduled);
  EXPECT_TRUE(q.bars.empty());
  EXPECT_TRUE(q.by_diameter.empty());
  EXPECT_EQ(q.steel, 0);
  EXPECT_NEAR(q.area, 0.5 * 7.5, 1e-12);
  const std::vector<std::string> notes = QuantityNotes(q, kPoint);
  EXPECT_NE(notes.back().find("J1"), std::string::npos);
  // The rules of the length and of a bar's area, as the sheet writes them.
  EXPECT_NE(notes[0].find("L = Le × 100 + 2 × 10 cm"), std::string::npos) << notes[0];
  EXPECT_NE(notes[2].find("3.14 × d² ÷ 400"), std::string::npos) << notes[2];
}

// The heel check in the schedule: a row that cannot lie in the heel fails the type, and the
// floor's least gap decides. 2T14 + 1T14 take 42 mm of 60: two gaps of 9 mm. (At 5.8 m the
// type fails the shear anyway.)
TEST(FloorScheduleTest, BarsThatCannotLieInOneRowFailTheType) {
  Project project = NewProject();
  project.joists = {Type("J1", 5.8f, {false, 14, 14})};
  const struct {
    float least_gap;
    bool passes;
  } cases[] = {{0, true}, {9, true}, {9.5f, false}};
  for (const auto& c : cases) {
    project.detailing.least_gap = c.least_gap;
    const ScheduleRow row = FloorSchedule(project, kPoint)[0];
    EXPECT_EQ(row.heel.fits, c.passes) << c.least_gap;
    if (!c.passes) {
      EXPECT_FALSE(row.passed);
    }
    EXPECT_DOUBLE_EQ(row.heel.gap, 9);
    const bool named = std::find(row.failing.begin(), row.failing.end(), CheckId::kHeelPlacement) !=
                       row.failing.end();
    EXPECT_EQ(named, !c.passes) << c.least_gap;
  }
  // The worked case's 2T10 + 6T8 take 68 mm: the schedule names the heel among its failures.
  project.detailing.least_gap = 0;
  project.joists = {Type("J1", 5.8f, {false, 10, 8})};
  const TableView view = ViewFloorSchedule(FloorSchedule(project, kPoint), kPoint);
  EXPECT_NE(view.rows[0].cells[kFailing].text.find("جاي گيري ميلگردها در پاشنه"),
            std::string::npos);
}

}  // namespace
}  // namespace zelvar
