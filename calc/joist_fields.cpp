/*
 * Gives the rest of the program one view of the boxes and bar lists, and one rule for reading an
 * input. The box tables and item texts are built at compile time, the joist boxes from the tables
 * of inputs and outputs, and handed out as spans over constants. Reading parses first and then
 * applies the box's lower limit, while index and diameter are converted by the same formula that
 * makes the item texts.
 */
#include "joist_fields.h"

#include <array>

#include "joist_inputs.h"
#include "joist_outputs.h"
#include "messages.h"

namespace zelvar {
namespace {

using J = JoistFields;

// The output boxes, from the table of outputs, in the order a run first writes them.
constexpr auto kOutputBoxes = [] {
  // The count must match the table: too small stops the build, too large leaves entries with no
  // name and a null member pointer.
  std::array<BoxEntry<J>, kJoistOutputCount> boxes{};
  std::size_t at = 0;
  for (const JoistOutput& output : kJoistOutputs) boxes[at++] = {output.box(), output.text};
  return boxes;
}();

// The inputs, from the table of inputs, then the outputs.
constexpr auto kJoistBoxes = [] {
  // Inputs must come first, since JoistInputBoxes takes the leading kJoistInputCount entries.
  std::array<BoxEntry<J>, kJoistInputCount + std::size(kOutputBoxes)> boxes{};
  std::size_t at = 0;
  for (const JoistInput& input : kJoistInputs) boxes[at++] = {input.box(), input.text};
  for (const BoxEntry<J>& box : kOutputBoxes) boxes[at++] = box;
  return boxes;
}();

constexpr BoxEntry<TieFields> kTieBoxes[] = {
    {"Text1", &TieFields::Text1},
    {"Text2", &TieFields::Text2},
    {"Text3", &TieFields::Text3},
};

// The bars of the lists, mm: from 6 by 2, to 22 for the main bars and 18 for the reinforcing.
constexpr Whole kSmallestBar = 6;
constexpr Whole kBarStep = 2;
constexpr std::size_t kList1Count = 9;
constexpr std::size_t kList2Count = 7;

constexpr Whole ListDiameter(std::size_t index) {
  return static_cast<Whole>(kSmallestBar + kBarStep * static_cast<Whole>(index));
}

// An item as the window writes it: three blanks, "T" and the diameter in two places, a blank
// before a one-digit diameter.   6 -> "   T 6" ; 10 -> "   T10"
struct ItemText {
  // There is no terminating null, so a view of it needs its length given.
  char chars[6];
};
template <std::size_t count>
constexpr std::array<ItemText, count> ItemTexts() {
  std::array<ItemText, count> items{};
  for (std::size_t i = 0; i < count; ++i) {
    const int mm = ListDiameter(i);
    // Two places hold diameters below 100 only: 22 gives '2' and '2'.
    items[i] = {{' ', ' ', ' ', 'T', mm < 10 ? ' ' : static_cast<char>('0' + mm / 10),
                 static_cast<char>('0' + mm % 10)}};
  }
  return items;
}
constexpr auto kList1Texts = ItemTexts<kList1Count>();
constexpr auto kList2Texts = ItemTexts<kList2Count>();

template <std::size_t count>
constexpr std::array<std::string_view, count> Views(const std::array<ItemText, count>& texts) {
  std::array<std::string_view, count> views{};
  // The views point into `texts`, which must outlive them; here both are constants of the file.
  for (std::size_t i = 0; i < count; ++i) views[i] = {texts[i].chars, sizeof texts[i].chars};
  return views;
}
constexpr auto kList1Items = Views(kList1Texts);
constexpr auto kList2Items = Views(kList2Texts);

}  // namespace

std::span<const BoxEntry<JoistFields>> JoistInputBoxes() {
  return std::span(kJoistBoxes).first(kJoistInputCount);
}
std::span<const BoxEntry<JoistFields>> JoistOutputBoxes() { return kOutputBoxes; }
std::span<const BoxEntry<JoistFields>> JoistBoxes() { return kJoistBoxes; }
std::span<const BoxEntry<TieFields>> TieBoxes() { return kTieBoxes; }

ParseError JoistInputRefusal(std::string_view box, float value) {
  const JoistInput* input = FindJoistInput(box);
  switch (input != nullptr ? input->least : InputLeast::kAny) {
    case InputLeast::kAboveZero:
      // Written as what is accepted, so NaN, which fails every comparison, is refused; testing
      // `value <= 0` for refusal would let it through.
      return value > 0 ? ParseError::kNone : ParseError::kNotAboveZero;
    case InputLeast::kZero:
      return value >= 0 ? ParseError::kNone : ParseError::kBelowZero;
    case InputLeast::kAny:
      break;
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

// Check IsListIndex first, as an unselected -1 would come back looking like a diameter.
Whole DiameterFromIndex(BarList list, Whole index) {
  if (!IsListIndex(list, index)) return index;
  return ListDiameter(static_cast<std::size_t>(index));
}

Whole IndexFromDiameter(BarList list, int mm) {
  // The list's length ends the search: 20 is index 7 on List1, but List2 stops at 18 and gives -1.
  for (Whole index = 0; IsListIndex(list, index); ++index) {
    if (DiameterFromIndex(list, index) == mm) return index;
  }
  return -1;
}

void ResetDefaults(JoistFields& fields, const NumberFormat& format) {
  for (const JoistInput& input : kJoistInputs)
    fields.*input.text = FormatDouble(input.start, format);
}

void ResetTieDefaults(TieFields& fields) {
  // The default format will do, as "2" has no decimal separator.
  fields.Text1 = FormatSingle(kDefaultTieArea, NumberFormat{});
}

}  // namespace zelvar
