#include "project/floor_schedule.h"

#include <cmath>
#include <cstdio>

#include "calc/bar_suggestions.h"
#include "calc/check_terms.h"
#include "calc/run_outcome.h"

namespace zelvar {
namespace {

constexpr ScheduleColumnInfo kColumns[] = {
    {ScheduleColumn::kMark, "mark", "علامت"},
    {ScheduleColumn::kSpan, "span", "دهانه Le (m)"},
    {ScheduleColumn::kCount, "count", "تعداد"},
    {ScheduleColumn::kOverrides, "own-inputs", "ورودي هاي ويژه"},
    {ScheduleColumn::kBars, "bars", "ميلگرد کششي"},
    {ScheduleColumn::kAs, "as", "As (cm2)"},
    {ScheduleColumn::kProvided, "provided", "فولاد تامين شده (cm2)"},
    {ScheduleColumn::kWeight, "weight", "وزن ميلگرد پايين در متر (kg/m)"},
    {ScheduleColumn::kVerdict, "verdict", "نتيجه"},
    {ScheduleColumn::kFailing, "failing", "کنترل هاي ناموفق"},
};

constexpr std::string_view kInputSymbols[kFloorInputCount] = {"DL", "LL", "f'c", "Fy",
                                                               "Le", "hb", "s",   "t"};

// PLACEHOLDER until the presentation rows land: 4 significant digits.
std::string Figure(double value, const NumberFormat& format) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4g", value);
  std::string out = text;
  const std::size_t dot = out.find('.');
  if (dot != std::string::npos) out.replace(dot, 1, format.decimal_separator);
  return out;
}

// PLACEHOLDER until the presentation rows land: the arrangement of the bars.
std::string Arrangement(const DesignRecord& record) {
  std::string text = "2T" + FormatWhole(record.d1);
  const double bars = std::floor(record.N);
  if (bars > 0) text += " + " + FormatDouble(bars, NumberFormat{}) + "T" + FormatWhole(record.d2);
  return text;
}

}  // namespace

ScheduleRow ScheduleRowFor(const Project& project, const JoistType& type,
                           const NumberFormat& format) {
  ScheduleRow row;
  row.type = type;
  row.design = DesignJoistType(project, type, format);
  const DesignRecord& record = row.design.record;
  for (const Check& check : record.checks) {
    if (!check.passed && check.id != CheckId::kLowerSteel) row.failing.push_back(check.id);
  }
  row.passed = row.design.outcome.completed() && row.failing.empty();
  if (row.design.outcome.completed()) {
    row.provided_area = record.ProvidedArea();
    row.weight_per_metre = kSteelKgPerCm2Metre * row.provided_area;
  }
  return row;
}

std::vector<ScheduleRow> FloorSchedule(const Project& project, const NumberFormat& format) {
  std::vector<ScheduleRow> rows;
  rows.reserve(project.joists.size());
  for (const JoistType& type : project.joists) rows.push_back(ScheduleRowFor(project, type, format));
  return rows;
}

long long TotalJoistCount(const Project& project) {
  long long total = 0;
  for (const JoistType& type : project.joists) total += type.count;
  return total;
}

std::span<const ScheduleColumnInfo> ScheduleColumns() { return kColumns; }

std::vector<std::string> ScheduleCells(const ScheduleRow& row, const NumberFormat& format) {
  const JoistDesign& design = row.design;
  const bool completed = design.outcome.completed();
  std::vector<std::string> cells;
  for (const ScheduleColumnInfo& info : kColumns) {
    std::string cell;
    switch (info.column) {
      case ScheduleColumn::kMark:
        cell = row.type.mark;
        break;
      case ScheduleColumn::kSpan:
        cell = FormatSingle(row.type.span, format);
        break;
      case ScheduleColumn::kCount:
        cell = std::to_string(row.type.count);
        break;
      case ScheduleColumn::kOverrides:
        for (std::size_t i = 0; i < kFloorInputCount; ++i) {
          if (!row.type.overrides[i]) continue;
          if (!cell.empty()) cell += " ، ";
          cell += std::string(kInputSymbols[i]) + " = " + FormatSingle(*row.type.overrides[i], format);
        }
        break;
      case ScheduleColumn::kBars:
        if (row.type.bars.lightest_passing) {
          cell = design.no_pair_passes ? "هيچ جفت ميلگردي قابل قبول نيست"
                                       : "سبکترين قابل قبول: ";
        }
        if (completed && !design.no_pair_passes) cell += Arrangement(design.record);
        break;
      case ScheduleColumn::kAs:
        if (completed) cell = Figure(design.record.As, format);
        break;
      case ScheduleColumn::kProvided:
        if (completed) cell = Figure(row.provided_area, format);
        break;
      case ScheduleColumn::kWeight:
        if (completed) cell = Figure(row.weight_per_metre, format);
        break;
      case ScheduleColumn::kVerdict:
        cell = !completed ? "ناتمام" : row.passed ? "قبول" : "رد";
        break;
      case ScheduleColumn::kFailing:
        if (!completed) {
          cell = OutcomeMessage(design.outcome, format);
          break;
        }
        for (const CheckId id : row.failing) {
          if (!cell.empty()) cell += "، ";
          cell += CheckCaption(id);
        }
        break;
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace zelvar
