// DesignRun on arbitrary texts in the eight input boxes, arbitrary list indices (also -1 and
// indices off the lists) and whatever an earlier run left in the output boxes.

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/design_view.h"
#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/joist_outputs.h"
#include "calc/messages.h"
#include "fuzz_support.h"

namespace zelvar::fuzz {
namespace {

// The default of each input box, so that most runs get past their first step.
constexpr std::string_view kTypicalInputs[] = {"620", "200", "200", "3000", "5.8", "20", "50", "5"};

Whole ListIndex(FuzzedDataProvider& in) {
  if (in.ConsumeIntegralInRange<int>(0, 7) == 0) return in.ConsumeIntegral<Whole>();
  return in.ConsumeIntegralInRange<Whole>(-2, 10);
}

bool Failed(const DesignRecord& record, CheckId id) {
  const Check* check = record.find(id);
  return check != nullptr && !check->passed;
}

// A number the run wrote: it reads back, or is a Double beyond the Single range.
bool IsNumberText(std::string_view text, const NumberFormat& format) {
  const ParsedSingle parsed = ParseSingle(text, format);
  return parsed.ok() || parsed.error == ParseError::kOverflow;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string Describe(const JoistFields& fields) {
  std::string out;
  for (const auto& entry : JoistBoxes()) {
    out += std::string(entry.name) + "=" + fields.*entry.text + "|";
  }
  return out + "List1=" + FormatWhole(fields.List1) + "|List2=" + FormatWhole(fields.List2);
}

void CheckCompleted(const JoistFields& f, const DesignRecord& record, const NumberFormat& format,
                    const std::string& input) {
  namespace m = messages;
  ZELVAR_FUZZ_CHECK(record.last_step == kLastDesignStep, input);

  // The message line shows the last failing depth check, else the slab thickness message.
  std::string_view expected_line;
  if (Failed(record, CheckId::kSlabThickness)) expected_line = m::M1;
  if (Failed(record, CheckId::kLeastDepth)) expected_line = m::M2;
  if (Failed(record, CheckId::kSlabStress)) expected_line = m::M3;
  if (Failed(record, CheckId::kFlangeCapacity)) expected_line = m::M4;
  if (Failed(record, CheckId::kUpperSteel)) expected_line = m::M5;
  ZELVAR_FUZZ_CHECK(f.Text17 == expected_line, input);
  // The inputs to enlarge are emptied, and only they.
  const bool slab_to_enlarge =
      Failed(record, CheckId::kSlabThickness) || Failed(record, CheckId::kSlabStress);
  const bool block_to_enlarge = Failed(record, CheckId::kLeastDepth) ||
                                Failed(record, CheckId::kFlangeCapacity) ||
                                Failed(record, CheckId::kUpperSteel);
  ZELVAR_FUZZ_CHECK(f.Text12.empty() == slab_to_enlarge, input);
  ZELVAR_FUZZ_CHECK(f.Text10.empty() == block_to_enlarge, input);

  ZELVAR_FUZZ_CHECK(!f.Text9.empty() && IsNumberText(f.Text9, format), input);
  ZELVAR_FUZZ_CHECK(f.Text20 == m::kAreaUnit, input);
  ZELVAR_FUZZ_CHECK(f.Text24 == m::kAreaCaption, input);
  ZELVAR_FUZZ_CHECK(f.Text25 == "2T" + FormatWhole(record.d1) + "  + ", input);
  ZELVAR_FUZZ_CHECK(!f.Text26.empty() && IsNumberText(f.Text26, format), input);
  ZELVAR_FUZZ_CHECK(f.Text27 == "T" + FormatWhole(record.d2), input);
  ZELVAR_FUZZ_CHECK(f.Text8.empty() || f.Text8 == m::M6 || f.Text8 == m::M7, input);
  ZELVAR_FUZZ_CHECK(f.Text22 == f.Text25 && f.Text23 == f.Text26 && f.Text28 == f.Text27, input);
  ZELVAR_FUZZ_CHECK(f.Text29.empty() || f.Text29 == m::M8, input);
  ZELVAR_FUZZ_CHECK(f.Text30 == (f.Text29.empty() ? std::string_view(" ") : m::M9), input);
  ZELVAR_FUZZ_CHECK(StartsWith(f.Text21, "T") && IsNumberText(f.Text21.substr(1), format), input);
  ZELVAR_FUZZ_CHECK(f.Text14 == " T 8 " || f.Text14 == " T 10 " || f.Text14 == " T 12 ", input);
  ZELVAR_FUZZ_CHECK(
      EndsWith(f.Text15, " cm") && IsNumberText(f.Text15.substr(0, f.Text15.size() - 3), format),
      input);
  ZELVAR_FUZZ_CHECK(f.Text16 == "12", input);
  ZELVAR_FUZZ_CHECK(f.Text7 == "T6", input);
  ZELVAR_FUZZ_CHECK(!f.Text19.empty() && ParseSingle(f.Text19, format).ok(), input);
}

}  // namespace
}  // namespace zelvar::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvar;
  using namespace zelvar::fuzz;
  FuzzedDataProvider in(data, size);
  const NumberFormat& format = PickFormat(in);

  JoistFields fields;
  const auto inputs = JoistInputBoxes();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    fields.*inputs[i].text = BoxText(in, format, kTypicalInputs[i]);
  }
  fields.List1 = ListIndex(in);
  fields.List2 = ListIndex(in);
  if (in.ConsumeBool()) {
    for (const auto& entry : JoistOutputBoxes()) {
      fields.*entry.text = in.ConsumeRandomLengthString(12);
    }
  }

  const JoistFields before = fields;
  const std::string input = Describe(before);
  DesignRecord record;
  const RunOutcome outcome = DesignRun(fields, format, &record);

  // The record never changes what the run writes.
  JoistFields plain = before;
  const RunOutcome plain_outcome = DesignRun(plain, format);
  ZELVAR_FUZZ_CHECK(plain == fields && plain_outcome.status == outcome.status, input);

  // A box the run wrote never shows a non-number; an input is kept or emptied.
  for (const auto& entry : JoistBoxes()) {
    const std::string& text = fields.*entry.text;
    if (text != before.*entry.text) ZELVAR_FUZZ_CHECK(!ShowsNonNumber(text), input);
  }
  // The presentation of the run: no figure is a non-number and no arrangement shows a
  // zero or negative count of bars.
  const DesignView view = ViewDesign(fields, outcome, record, format);
  ZELVAR_FUZZ_CHECK(view.completed == outcome.completed(), input);
  ZELVAR_FUZZ_CHECK(!ShowsNonNumber(view.area.text) && !ShowsNonNumber(view.area.full), input);
  for (const CheckRow& check : view.checks) {
    ZELVAR_FUZZ_CHECK(!ShowsNonNumber(check.demand.text) && !ShowsNonNumber(check.limit.text) &&
                          !ShowsNonNumber(check.ratio_text) && !ShowsNonNumber(check.comparison),
                      input);
    for (const FormulaLine& line : check.lines) {
      ZELVAR_FUZZ_CHECK(!ShowsNonNumber(line.Substituted()), input);
    }
  }
  const std::string& bars = view.bars.arrangement;
  ZELVAR_FUZZ_CHECK(bars.find("+ 0T") == std::string::npos, input);
  ZELVAR_FUZZ_CHECK(bars.find("+ -") == std::string::npos, input);

  for (const auto& entry : inputs) {
    const std::string& text = fields.*entry.text;
    ZELVAR_FUZZ_CHECK(text == before.*entry.text || text.empty(), input);
  }

  switch (outcome.status) {
    case RunStatus::kInputError: {
      ZELVAR_FUZZ_CHECK(fields == before, input);
      bool found = false;
      for (const auto& entry : inputs) {
        // Readable and a figure its input takes (a span above 0, loads of 0 or more).
        const bool readable = ReadJoistInput(entry.name, before.*entry.text, format).ok();
        if (entry.name == outcome.field) {
          ZELVAR_FUZZ_CHECK(!readable, input);
          found = true;
          break;
        }
        ZELVAR_FUZZ_CHECK(readable, input);
      }
      ZELVAR_FUZZ_CHECK(found, input);
      break;
    }
    case RunStatus::kMissingDiameter:
      ZELVAR_FUZZ_CHECK(fields == before, input);
      ZELVAR_FUZZ_CHECK(outcome.field == "List1" || outcome.field == "List2", input);
      ZELVAR_FUZZ_CHECK(outcome.field == "List1" ? !IsListIndex(BarList::kList1, before.List1)
                                                 : !IsListIndex(BarList::kList2, before.List2),
                        input);
      break;
    case RunStatus::kArithmeticError:
      ZELVAR_FUZZ_CHECK(
          outcome.step >= DesignStep::kFactoredLoad && outcome.step <= kLastDesignStep, input);
      ZELVAR_FUZZ_CHECK(outcome.arithmetic_error != ArithmeticError::kNone, input);
      ZELVAR_FUZZ_CHECK(record.last_step == PreviousStep(outcome.step), input);
      // A run that ends before the step that first writes a box leaves the box as it was.
      for (const JoistOutput& output : kJoistOutputs) {
        if (outcome.step < output.step) {
          ZELVAR_FUZZ_CHECK(fields.*output.text == before.*output.text, input);
        }
      }
      break;
    case RunStatus::kCompleted:
      CheckCompleted(fields, record, format, input);
      // A run straight after one that emptied an input cannot read it.
      if (fields.Text10.empty() || fields.Text12.empty()) {
        const JoistFields after = fields;
        const RunOutcome again = DesignRun(fields, format);
        ZELVAR_FUZZ_CHECK(again.status == RunStatus::kInputError && fields == after, input);
      }
      break;
  }
  return 0;
}
