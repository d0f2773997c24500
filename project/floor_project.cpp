#include "project/floor_project.h"

#include <charconv>

#include "calc/bar_advice.h"
#include "calc/bar_suggestions.h"
#include "calc/design_view.h"
#include "calc/doubled_joist.h"
#include "project/solar_date.h"

namespace zelvar {
namespace {

// Numbers of marks the program counts on from: nine digits, so that the next one always fits
// a mark and an int.
constexpr int kLargestMarkNumber = 999999999;

// The number after `prefix` in `mark`, or 0 when the mark is not prefix + digits of at most
// kLargestMarkNumber.
int MarkNumber(std::string_view mark, std::string_view prefix) {
  if (!mark.starts_with(prefix) || mark.size() == prefix.size()) return 0;
  long long number = 0;
  const char* end = mark.data() + mark.size();
  const auto [stop, error] = std::from_chars(mark.data() + prefix.size(), end, number);
  return error == std::errc{} && stop == end && number > 0 && number <= kLargestMarkNumber
             ? static_cast<int>(number)
             : 0;
}

// prefix + the number after the highest in use; one in use beyond the counted numbers
// ("J1000000000") is stepped over.
template <typename Items>
std::string NextMark(const Items& items, std::string_view prefix) {
  long long highest = 0;
  for (const auto& item : items)
    highest = std::max<long long>(highest, MarkNumber(item.mark, prefix));
  const auto taken = [&](const std::string& mark) {
    for (const auto& item : items) {
      if (item.mark == mark) return true;
    }
    return false;
  };
  std::string mark;
  do {
    mark = std::string(prefix) + std::to_string(++highest);
  } while (taken(mark));
  return mark;
}

}  // namespace

std::string_view FloorInputKey(std::size_t input) {
  return input < kFloorInputCount ? kJoistInputs[input].key : std::string_view{};
}

FloorInputs DefaultFloorInputs() {
  JoistFields fields;
  const NumberFormat format;
  ResetDefaults(fields, format);
  FloorInputs inputs{};
  const auto boxes = JoistInputBoxes();
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    inputs[i] = ParseSingle(fields.*boxes[i].text, format).value;
  }
  return inputs;
}

Project NewProject() {
  Project project;
  // The documents of a new project are issued today until the engineer says otherwise.
  project.details.date = TodaySolarHijri();
  JoistType first;
  first.span = project.floor[kSpanInput];
  project.joists.push_back(first);
  project.pair_rule = PracticalPairs();
  return project;
}

bool HoldsOnlyThePlaceholder(const Project& project) {
  if (project.joists.size() != 1) return false;
  return project.joists.front() == NewProject().joists.front();
}

FloorInputs EffectiveInputs(const Project& project, const JoistType& type) {
  FloorInputs inputs = project.floor;
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    if (type.overrides[i]) inputs[i] = *type.overrides[i];
  }
  inputs[kSpanInput] = type.span;
  return inputs;
}

FloorInputs DesignInputs(const Project& project, const JoistType& type) {
  FloorInputs inputs = EffectiveInputs(project, type);
  if (type.doubled) {
    for (const std::size_t load : {kDeadLoadInput, JoistInputIndex(&JoistFields::Text2)}) {
      inputs[load] = LoadOnEachDoubledJoist(inputs[load]);
    }
  }
  return inputs;
}

std::string NextJoistMark(const Project& project) { return NextMark(project.joists, "J"); }
std::string NextTieMark(const Project& project) { return NextMark(project.ties, "K"); }

JoistFields FieldsFor(const Project& project, const JoistType& type, const NumberFormat& format) {
  JoistFields fields;
  const FloorInputs inputs = DesignInputs(project, type);
  const auto boxes = JoistInputBoxes();
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    fields.*boxes[i].text = FormatSingle(inputs[i], format);
  }
  if (!type.bars.lightest_passing) {
    fields.List1 = IndexFromDiameter(BarList::kList1, type.bars.main);
    fields.List2 = IndexFromDiameter(BarList::kList2, type.bars.extra);
  }
  return fields;
}

JoistDesign DesignJoistType(const Project& project, const JoistType& type,
                            const NumberFormat& format) {
  JoistDesign design;
  design.fields = FieldsFor(project, type, format);
  if (type.bars.lightest_passing) {
    const BarSuggestions pairs = SuggestBarPairs(design.fields, format, project.pair_rule);
    // The lightest pair within the rule whose bottom bars also lie in one row in the heel
    // with the floor's least gap; where none does, the lightest within the rule, whose heel
    // check then fails.
    const BarSuggestion* lightest = pairs.lightest();
    for (const BarSuggestion& pair : pairs.pairs) {
      if (pair.within_rule && PlaceInHeel(pair.shown, project.detailing.least_gap).fits) {
        lightest = &pair;
        break;
      }
    }
    if (lightest != nullptr) {
      design.fields.List1 = lightest->list1;
      design.fields.List2 = lightest->list2;
    } else {
      // Inputs that cannot be read or designed end the run below as they end any pair's.
      design.no_pair_passes = pairs.status == SuggestionStatus::kNoPairSuits;
      if (design.no_pair_passes) design.why_no_pair = WhyNoPair(pairs, format);
      design.fields.List1 = 0;
      design.fields.List2 = 0;
    }
    design.failing_with_every_pair = pairs.failing_with_every_pair;
  }
  design.outcome = DesignRun(design.fields, format, &design.record);
  if (!type.bars.lightest_passing && design.outcome.completed()) {
    std::vector<CheckId> failed;
    for (const Check& check : design.record.checks) {
      if (!check.passed) failed.push_back(check.id);
    }
    if (NoBarChangeMends(failed)) {
      design.failing_with_every_pair =
          SuggestBarPairs(FieldsFor(project, type, format), format, project.pair_rule)
              .failing_with_every_pair;
    }
  }
  return design;
}

}  // namespace zelvar
