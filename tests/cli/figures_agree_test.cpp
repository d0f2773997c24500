// An independent check on random floors: every output that prints an arrangement also prints
// the area and the weight of exactly that arrangement. The area is worked again here from the
// printed text alone ("2T12 + 1T8": 2 x 3.14 x 12^2 / 400 + 1 x 3.14 x 8^2 / 400 cm2) and the
// weight as 0.785 kg per cm2 and metre, never from the program's own figures; and a "lightest
// passing" type takes the first pair of the suggestions, which is the one of least steel.
//
// The outputs: the floor schedule's cells, its CSV and zelvar-cli project's JSON; each
// type's calculation sheet; the span table's cells, its JSON and its chart, with the bars
// chosen and with the best bars; the suggestions' cells and JSON.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/bar_advice.h"
#include "calc/bar_suggestions.h"
#include "calc/design_view.h"
#include "calc/span_table.h"
#include "cli/json_report.h"
#include "cli/project_report.h"
#include "project/floor_project.h"
#include "project/floor_schedule.h"

namespace zelvar {
namespace {

using nlohmann::json;

const NumberFormat kPoint{"."};
// The bar choice of a lightest pair that a check of the section fails with every pair: it
// never says "acceptable", and asks for a deeper section.
constexpr std::string_view kNotAcceptablePrefix = "سبکترين ترکيب، قابل قبول نيست: رد در «";
constexpr std::string_view kDeeperSectionEnd = "بلوک سقفي بلندتر ويا دال ضخيم تر لازم است";
constexpr std::string_view kNone = "—";
// The floor schedule's cells, as its columns stand in reading order.
enum ScheduleCell : std::size_t {
  kChoiceCell = 4,
  kMainCell = 5,
  kExtraCell = 6,
  kArrangementCell = 7,
  kAsCell = 8,
  kProvidedCell = 9,
  kWeightCell = 10,
  kFailingCell = 13,
};

double Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
  return value;
}

// The steel of a printed arrangement, "2T12 + 1T8", worked from its text; no value when the
// text is not an arrangement.
std::optional<double> ArrangementArea(std::string_view text) {
  double area = 0;
  bool first = true;
  while (!text.empty()) {
    const std::size_t plus = text.find(" + ");
    const std::string_view part = text.substr(0, plus);
    const std::size_t t = part.find('T');
    if (t == std::string_view::npos || t == 0 || t + 1 == part.size()) return std::nullopt;
    int count = 0, diameter = 0;
    if (std::from_chars(part.data(), part.data() + t, count).ptr != part.data() + t) {
      return std::nullopt;
    }
    const char* end = part.data() + part.size();
    if (std::from_chars(part.data() + t + 1, end, diameter).ptr != end) return std::nullopt;
    // Two main bars first, then at least one reinforcing bar.
    if (first ? count != 2 : count < 1) return std::nullopt;
    area += count * 3.14 * diameter * diameter / 400;
    first = false;
    if (plus == std::string_view::npos) break;
    text.remove_prefix(plus + 3);
  }
  if (first) return std::nullopt;
  return area;
}

// `area` and `weight` (numbers as printed, in full) are those of `arrangement`.
void ExpectArrangementFigures(const std::string& what, std::string_view arrangement, double area,
                              double weight) {
  const std::optional<double> worked = ArrangementArea(arrangement);
  ASSERT_TRUE(worked) << what << ": \"" << arrangement << "\"";
  // Printed to 15 significant digits at least.
  EXPECT_NEAR(area, *worked, *worked * 1e-13) << what << ": " << arrangement;
  EXPECT_NEAR(weight, 0.785 * *worked, *worked * 1e-13) << what << ": " << arrangement;
}

// A figure for people is the full one to 4 significant digits.
void ExpectRounded(const std::string& what, const std::string& text, double value) {
  EXPECT_NEAR(Number(text), value, std::fabs(value) * 5e-4) << what << ": " << text;
}

// RFC 4180 records: fields split at commas outside quotes, doubled quotes undone.
std::vector<std::vector<std::string>> CsvRecords(std::string_view csv) {
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    std::string& field = records.back().back();
    if (quoted) {
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().emplace_back();
    } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
      ++i;
      records.emplace_back(1);
    } else {
      field += c;
    }
  }
  if (records.back().size() == 1 && records.back().front().empty()) records.pop_back();
  return records;
}

class RandomFloors {
 public:
  explicit RandomFloors(unsigned seed) : random_(seed) {}

  template <typename T, std::size_t N>
  T Pick(const T (&choices)[N]) {
    return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random_)];
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  // 2 to 8 m by 0.1 m, as a box holds it.
  float Span() {
    return BoxFigure(static_cast<float>(std::uniform_int_distribution<int>(20, 80)(random_)) /
                     10.0f);
  }

  JoistType Type(const Project& project) {
    static constexpr float kDeadLoads[] = {400, 520, 620, 750, 900};
    static constexpr float kLiveLoads[] = {150, 200, 300, 500};
    static constexpr float kConcretes[] = {150, 200, 250, 300};
    static constexpr float kSteels[] = {2400, 3000, 4000};
    static constexpr float kBlocks[] = {16, 20, 25, 30};
    static constexpr float kSpacings[] = {40, 50, 60};
    static constexpr float kSlabs[] = {4, 5, 6};
    static constexpr Whole kMain[] = {6, 8, 10, 12, 14, 16, 18, 20, 22};
    static constexpr Whole kExtra[] = {6, 8, 10, 12, 14, 16, 18};
    JoistType type;
    type.mark = NextJoistMark(project);
    type.span = Span();
    if (Chance(0.5)) type.overrides[0] = Pick(kDeadLoads);
    if (Chance(0.4)) type.overrides[1] = Pick(kLiveLoads);
    if (Chance(0.3)) type.overrides[2] = Pick(kConcretes);
    if (Chance(0.3)) type.overrides[3] = Pick(kSteels);
    if (Chance(0.4)) type.overrides[5] = Pick(kBlocks);
    if (Chance(0.3)) type.overrides[6] = Pick(kSpacings);
    if (Chance(0.3)) type.overrides[7] = Pick(kSlabs);
    if (Chance(0.5)) {
      type.bars.lightest_passing = true;
    } else {
      type.bars.main = Pick(kMain);
      type.bars.extra = Pick(kExtra);
    }
    return type;
  }

 private:
  std::mt19937 random_;
};

std::string Name(const JoistType& type) {
  return type.mark + " at " + FormatSingle(type.span, kPoint) + " m";
}

TEST(FiguresAgree, FloorSchedulesOnRandomFloors) {
  RandomFloors random(20261230);
  int types = 0, shown = 0, below_zero = 0, no_pair = 0, not_acceptable_types = 0;
  for (int floor = 0; floor < 8; ++floor) {
    Project project = NewProject();
    project.joists.clear();
    for (int i = 0; i < 33; ++i) project.joists.push_back(random.Type(project));
    const std::vector<ScheduleRow> rows = FloorSchedule(project, kPoint);
    const TableView view = ViewFloorSchedule(rows, kPoint);
    const json schedule = json::parse(cli::ScheduleJson(project, rows, kPoint));
    const auto csv = CsvRecords(cli::ScheduleCsv(project, rows, kPoint));
    ASSERT_GE(csv.size(), rows.size() + 1);
    const NumberFormat slash{"/"};
    const auto slash_csv =
        CsvRecords(cli::ScheduleCsv(project, FloorSchedule(project, slash), slash));
    ASSERT_EQ(slash_csv.size(), csv.size());

    for (std::size_t i = 0; i < rows.size(); ++i) {
      const JoistType& type = project.joists[i];
      const std::string name = Name(type);
      SCOPED_TRACE(name);
      ++types;
      const ScheduleRow& row = rows[i];
      const json& joist = schedule["joists"][i];
      const std::vector<TableCell>& cells = view.rows[i].cells;
      const std::vector<std::string>& record = csv[i + 1];
      ASSERT_EQ(record.size(), cells.size());
      if (!row.design.outcome.completed()) continue;
      below_zero += row.design.record.N < 0;

      if (type.bars.lightest_passing) {
        const BarSuggestions found =
            SuggestBarPairs(FieldsFor(project, type, kPoint), kPoint, project.pair_rule);
        const BarSuggestion* lightest = found.lightest();
        EXPECT_EQ(row.design.no_pair_passes, lightest == nullptr);
        if (lightest != nullptr) {
          EXPECT_EQ(row.design.fields.List1, lightest->list1);
          EXPECT_EQ(row.design.fields.List2, lightest->list2);
          // The pair is one the rule allows, and of least steel among those it allows, by
          // the areas of the arrangements printed.
          EXPECT_TRUE(project.pair_rule.Allows(*lightest));
          const double first = *ArrangementArea(lightest->shown.arrangement);
          for (const BarSuggestion& pair : found.pairs) {
            if (pair.within_rule) {
              EXPECT_LE(first, *ArrangementArea(pair.shown.arrangement) + 1e-9);
            }
          }
        }
      }

      const std::string& bars = cells[kArrangementCell].text;
      // A type that fails a check of the section with every pair is never called acceptable,
      // and one labelled not acceptable fails, its failing checks ending in the advice.
      if (type.bars.lightest_passing && !row.design.no_pair_passes) {
        const std::string& choice = cells[kChoiceCell].text;
        const bool not_acceptable =
            choice.starts_with(kNotAcceptablePrefix) && choice.ends_with(kDeeperSectionEnd);
        EXPECT_EQ(not_acceptable, NoBarChangeMends(row.design.failing_with_every_pair)) << choice;
        EXPECT_EQ(record[kChoiceCell], choice);
        if (not_acceptable) {
          EXPECT_FALSE(row.passed);
          EXPECT_TRUE(
              cells[kFailingCell].text.ends_with(SectionAdvice(row.design.failing_with_every_pair)))
              << cells[kFailingCell].text;
          ++not_acceptable_types;
        }
      }
      if (row.design.no_pair_passes) {
        ++no_pair;
        EXPECT_TRUE(joist["arrangement"].is_null());
        EXPECT_TRUE(joist["provided"].is_null());
        EXPECT_TRUE(joist["weight_per_metre"].is_null());
        EXPECT_FALSE(ArrangementArea(bars)) << bars;
        EXPECT_EQ(cells[kProvidedCell].text, kNone);
        EXPECT_EQ(cells[kWeightCell].text, kNone);
        EXPECT_EQ(record[kProvidedCell], kNone);
        EXPECT_EQ(record[kWeightCell], kNone);
        EXPECT_EQ(record[kMainCell], kNone);
        // The As names the bars it was computed with, the pair the JSON gives.
        const std::string basis = "(با ميلگرد اصلي T" +
                                  std::to_string(joist["bars"]["main"].get<int>()) + " و تقويتي T" +
                                  std::to_string(joist["bars"]["extra"].get<int>()) + ")";
        EXPECT_NE(cells[kAsCell].text.find(basis), std::string::npos) << cells[kAsCell].text;
        continue;
      }
      ++shown;
      // JSON: its own arrangement, area and weight; and its cells.
      const std::string arrangement = joist["arrangement"];
      EXPECT_EQ(arrangement, bars);
      ExpectArrangementFigures("JSON", arrangement, joist["provided"], joist["weight_per_metre"]);
      // The schedule's cells and the CSV: the full figures, and those for people.
      ExpectArrangementFigures("cells", bars, Number(cells[kProvidedCell].full),
                               Number(cells[kWeightCell].full));
      ExpectRounded("provided cell", cells[kProvidedCell].text, Number(cells[kProvidedCell].full));
      ExpectRounded("weight cell", cells[kWeightCell].text, Number(cells[kWeightCell].full));
      ExpectArrangementFigures("CSV", record[kArrangementCell], Number(record[kProvidedCell]),
                               Number(record[kWeightCell]));
      // The diameters' columns are the bars of the arrangement, as the JSON gives them.
      const int main = joist["bars"]["main"].get<int>();
      EXPECT_EQ(record[kMainCell], std::to_string(main));
      EXPECT_TRUE(arrangement.starts_with("2T" + std::to_string(main))) << arrangement;
      const bool reinforced = arrangement.find(" + ") != std::string::npos;
      EXPECT_EQ(joist["bars"]["reinforcing_needed"], reinforced);
      if (reinforced) {
        const int extra = joist["bars"]["extra"].get<int>();
        EXPECT_EQ(record[kExtraCell], std::to_string(extra));
        EXPECT_TRUE(arrangement.ends_with("T" + std::to_string(extra))) << arrangement;
      } else {
        // No reinforcing bar anywhere: not a diameter in the JSON beside "لازم نيست".
        EXPECT_TRUE(joist["bars"]["extra"].is_null()) << joist["bars"];
        EXPECT_EQ(record[kExtraCell], "لازم نيست");
      }
      // Under "/" the screen differs but the CSV's figures are the same bytes.
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (cells[c].kind == CellKind::kFigure) {
          EXPECT_EQ(slash_csv[i + 1][c], record[c]) << view.columns[c].key;
        }
      }
      // The type's calculation sheet.
      const DesignView sheet =
          ViewDesign(row.design.fields, row.design.outcome, row.design.record, kPoint);
      ExpectArrangementFigures("sheet", sheet.bars.arrangement, sheet.bars.provided.value,
                               0.785 * sheet.bars.provided.value);
      EXPECT_EQ(sheet.bars.bars.front().text, arrangement);
      ExpectRounded("sheet's provided line", sheet.bars.provided_line.result.text,
                    *ArrangementArea(arrangement));
    }
  }
  // The floors hold every kind of row the reference found wrong.
  EXPECT_GT(shown, 50);
  EXPECT_GT(below_zero, 5);
  EXPECT_GT(no_pair, 5);
  EXPECT_GT(not_acceptable_types, 0);
  EXPECT_EQ(types, 8 * 33);
  std::printf("%d types: %d with bars shown, %d with N below 0, %d where no pair passes\n", types,
              shown, below_zero, no_pair);
}

// Span tables and suggestions of random inputs: the table's arrangement cell, its JSON and
// its chart's provided line; each suggestion's cells and JSON.
TEST(FiguresAgree, SpanTablesAndSuggestionsOnRandomInputs) {
  RandomFloors random(1405);
  int rows_checked = 0, suggestions_checked = 0;
  for (int table = 0; table < 6; ++table) {
    Project project = NewProject();
    const JoistType type = random.Type(project);
    JoistFields base = FieldsFor(project, type, kPoint);
    if (type.bars.lightest_passing) {
      base.List1 = IndexFromDiameter(BarList::kList1, 12);
      base.List2 = IndexFromDiameter(BarList::kList2, 8);
    }
    for (const SpanTableMode mode : {SpanTableMode::kChosenBars, SpanTableMode::kBestBars}) {
      const std::vector<SpanRow> rows = SpanTable(base, kPoint, 2, 8, 0.5, mode);
      const TableView view = ViewSpanTable(rows, kPoint);
      const json object = json::parse(cli::SpanTableJson(rows, 2, 8, 0.5, kPoint, false, mode));
      const SpanChartView chart = ViewSpanChart(rows, kPoint);
      const ChartSeries& provided = chart.series[3];
      std::size_t point = 0;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(FormatDouble(rows[i].span, kPoint) + " m");
        const json& entry = object["rows"][i];
        const std::string& cell = view.rows[i].cells[kArrangementColumn].text;
        if (entry["arrangement"].is_null()) {
          EXPECT_FALSE(ArrangementArea(cell)) << cell;
          continue;
        }
        ++rows_checked;
        EXPECT_EQ(entry["arrangement"], cell);
        ExpectArrangementFigures("span table JSON", cell, entry["provided"],
                                 entry["weight_per_metre"]);
        if (mode == SpanTableMode::kBestBars) {
          // The inputs of the span, as the table took them (a failed check empties a box).
          JoistFields inputs = base;
          inputs.Text5 = FormatDouble(rows[i].span, kPoint);
          const BarSuggestions found = SuggestBarPairs(inputs, kPoint);
          ASSERT_FALSE(found.pairs.empty());
          EXPECT_EQ(found.pairs.front().shown.arrangement, cell);
        }
        ASSERT_LT(point, provided.spans.size());
        EXPECT_EQ(provided.spans[point], rows[i].span);
        ExpectArrangementFigures("chart", cell, provided.values[point],
                                 0.785 * provided.values[point]);
        ++point;
      }
      EXPECT_EQ(point, provided.spans.size());
    }

    for (const float span : {random.Span(), random.Span()}) {
      JoistFields fields = base;
      fields.Text5 = FormatSingle(span, kPoint);
      const BarSuggestions found = SuggestBarPairs(fields, kPoint);
      const TableView view = ViewSuggestions(found.pairs, kPoint);
      const json object = json::parse(cli::SuggestJson(fields, found, kPoint));
      for (std::size_t i = 0; i < found.pairs.size(); ++i) {
        ++suggestions_checked;
        const std::vector<TableCell>& cells = view.rows[i].cells;
        const json& entry = object["suggestions"][i];
        EXPECT_EQ(entry["arrangement"], cells[kPairArrangementColumn].text);
        ExpectArrangementFigures("suggestion cells", cells[kPairArrangementColumn].text,
                                 Number(cells[kProvidedColumn].full),
                                 Number(cells[kWeightColumn].full));
        ExpectArrangementFigures("suggestion JSON", entry["arrangement"].get<std::string>(),
                                 entry["provided"], entry["weight"]);
      }
    }
  }
  EXPECT_GT(rows_checked, 30);
  EXPECT_GT(suggestions_checked, 10);
  std::printf("%d span rows and %d suggestions\n", rows_checked, suggestions_checked);
}

}  // namespace
}  // namespace zelvar
