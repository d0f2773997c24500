#include "joist_fields.h"

#include "messages.h"

namespace zelvar {
namespace {

using J = JoistFields;

constexpr BoxEntry<J> kJoistBoxes[] = {
    {"Text1", &J::Text1},
    {"Text2", &J::Text2},
    {"Text3", &J::Text3},
    {"Text4", &J::Text4},
    {"Text5", &J::Text5},
    {"Text10", &J::Text10},
    {"Text11", &J::Text11},
    {"Text12", &J::Text12},
    // Outputs, in the order a run first writes them.
    {"Text17", &J::Text17},
    {"Text9", &J::Text9},
    {"Text20", &J::Text20},
    {"Text24", &J::Text24},
    {"Text25", &J::Text25},
    {"Text26", &J::Text26},
    {"Text27", &J::Text27},
    {"Text8", &J::Text8},
    {"Text22", &J::Text22},
    {"Text23", &J::Text23},
    {"Text28", &J::Text28},
    {"Text29", &J::Text29},
    {"Text30", &J::Text30},
    {"Text21", &J::Text21},
    {"Text14", &J::Text14},
    {"Text15", &J::Text15},
    {"Text16", &J::Text16},
    {"Text7", &J::Text7},
    {"Text19", &J::Text19},
};
constexpr std::size_t kInputCount = 8;

constexpr BoxEntry<TieFields> kTieBoxes[] = {
    {"Text1", &TieFields::Text1},
    {"Text2", &TieFields::Text2},
    {"Text3", &TieFields::Text3},
};

constexpr std::string_view kList1Items[] = {"   T 6", "   T 8", "   T10", "   T12", "   T14",
                                            "   T16", "   T18", "   T20", "   T22"};
constexpr std::string_view kList2Items[] = {"   T 6", "   T 8", "   T10", "   T12",
                                            "   T14", "   T16", "   T18"};

}  // namespace

std::span<const BoxEntry<JoistFields>> JoistInputBoxes() {
  return std::span(kJoistBoxes).first(kInputCount);
}
std::span<const BoxEntry<JoistFields>> JoistOutputBoxes() {
  return std::span(kJoistBoxes).subspan(kInputCount);
}
std::span<const BoxEntry<JoistFields>> JoistBoxes() { return kJoistBoxes; }
std::span<const BoxEntry<TieFields>> TieBoxes() { return kTieBoxes; }

ParseError JoistInputRefusal(std::string_view box, float value) {
  if (box == "Text5") return value > 0 ? ParseError::kNone : ParseError::kNotAboveZero;
  if (box == "Text1" || box == "Text2") {
    return value >= 0 ? ParseError::kNone : ParseError::kBelowZero;
  }
  return ParseError::kNone;
}

ParsedSingle ReadJoistInput(std::string_view box, std::string_view text,
                            const NumberFormat& format) {
  const ParsedSingle parsed = ParseSingle(text, format);
  if (!parsed.ok()) return parsed;
  const ParseError refusal = JoistInputRefusal(box, parsed.value);
  if (refusal != ParseError::kNone) return {0.0f, refusal};
  return parsed;
}

std::span<const std::string_view> BarListItems(BarList list) {
  if (list == BarList::kList1) return kList1Items;
  return kList2Items;
}

bool IsListIndex(BarList list, Whole index) {
  return index >= 0 && static_cast<std::size_t>(index) < BarListItems(list).size();
}

Whole DiameterFromIndex(BarList list, Whole index) {
  if (!IsListIndex(list, index)) return index;
  return static_cast<Whole>(6 + 2 * index);
}

Whole IndexFromDiameter(BarList list, int mm) {
  for (Whole index = 0; IsListIndex(list, index); ++index) {
    if (DiameterFromIndex(list, index) == mm) return index;
  }
  return -1;
}

void ResetDefaults(JoistFields& fields, const NumberFormat& format) {
  fields.Text1 = "620";
  fields.Text2 = "200";
  fields.Text3 = "200";
  fields.Text4 = "3000";
  fields.Text5 = FormatDouble(5.8, format);
  fields.Text10 = "20";
  fields.Text11 = "50";
  fields.Text12 = "5";
}

void ResetTieDefaults(TieFields& fields) { fields.Text1 = FormatWhole(2); }

}  // namespace zelvar
