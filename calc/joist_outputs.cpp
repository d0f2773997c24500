/*
 * Builds constant tables of output captions and of the record's quantities at compile time, and
 * looks both up by exact name. A quantity pairs its name with a plain function that reads one
 * member of whatever record the caller passes, so the tables hold no run's data. Lookups scan from
 * the front and return a pointer into static storage, or nullptr when nothing matches.
 */
#include "joist_outputs.h"

#include <array>
#include <type_traits>
#include <utility>

#include "joist_inputs.h"

namespace zelvar {
namespace {

using R = DesignRecord;

// The captions of the table of outputs.
constexpr auto kOutputCaptions = [] {
  std::array<OutputCaption, kJoistOutputCount> all{};
  std::size_t at = 0;
  for (const JoistOutput& output : kJoistOutputs) all[at++] = output.caption;
  return all;
}();

// A quantity read from the record's member, widened exactly.
template <auto member>
constexpr bool kHeldAsSingle =
    std::is_same_v<std::remove_cvref_t<decltype(std::declval<const R&>().*member)>, float>;

// The member is a template argument, so the lambda captures nothing and converts to the plain
// function pointer that DesignQuantity stores.
template <auto member>
constexpr DesignQuantity Member(std::string_view name) {
  return {name, [](const R& r) { return static_cast<double>(r.*member); }, kHeldAsSingle<member>};
}

// Input `index` of the table of inputs, read from its member of the record.
template <std::size_t index>
constexpr DesignQuantity Input() {
  return {kJoistInputs[index].quantity,
          [](const R& r) { return static_cast<double>(r.*kJoistInputs[index].figure); },
          kHeldAsSingle<kJoistInputs[index].figure>};
}

// Input needs its index as a template argument, which a loop variable cannot be, so the sequence 0
// to 7 is expanded into one call per input.
constexpr auto kInputQuantities = []<std::size_t... index>(std::index_sequence<index...>) {
  return std::array<DesignQuantity, sizeof...(index)>{Input<index>()...};
}
(std::make_index_sequence<kJoistInputCount>{});

// The names must match the quantity names in kJoistOutputs, such as "As" for Text9, since
// FindDesignQuantity compares text.
constexpr DesignQuantity kStepQuantities[] = {
    Member<&R::d1>("d1"),     Member<&R::d2>("d2"),
    Member<&R::wu>("wu"),     Member<&R::hmin>("hmin"),
    Member<&R::h>("h"),       Member<&R::ls>("ls"),
    Member<&R::Ms>("Ms"),     Member<&R::Sx>("Sx"),
    Member<&R::fs>("fs"),     Member<&R::fa>("fa"),
    Member<&R::q>("q"),       Member<&R::Mu>("Mu"),
    Member<&R::d>("d"),       Member<&R::Mc>("Mc"),
    Member<&R::K>("K"),       Member<&R::As_required>("As_required"),
    Member<&R::rb>("rb"),     Member<&R::Asmax>("Asmax"),
    Member<&R::rmin>("rmin"), Member<&R::Asmin>("Asmin"),
    Member<&R::As>("As"),     Member<&R::A1>("A1"),
    Member<&R::Arem>("Arem"), Member<&R::Nf>("Nf"),
    Member<&R::N>("N"),       Member<&R::Vu>("Vu"),
    Member<&R::Vd>("Vd"),     Member<&R::Vc>("Vc"),
    Member<&R::xE>("xE"),     Member<&R::xC>("xC"),
    Member<&R::lE>("lE"),     Member<&R::hl>("hl"),
};

// The inputs, then the bars and the quantities of each step.
constexpr auto kAllQuantities = [] {
  // The 8 inputs take places 0 to 7, so d1 lands at 8 and the 32 entries of kStepQuantities end at
  // 39.
  std::array<DesignQuantity, kJoistInputCount + std::size(kStepQuantities)> all{};
  std::size_t at = 0;
  for (const DesignQuantity& quantity : kInputQuantities) all[at++] = quantity;
  for (const DesignQuantity& quantity : kStepQuantities) all[at++] = quantity;
  return all;
}();

}  // namespace

std::span<const DesignQuantity> DesignQuantities() { return kAllQuantities; }

const DesignQuantity* FindDesignQuantity(std::string_view name) {
  for (const DesignQuantity& quantity : kAllQuantities) {
    if (quantity.name == name) return &quantity;
  }
  return nullptr;
}

const JoistOutput* FindJoistOutput(std::string_view box) {
  for (const JoistOutput& output : kJoistOutputs) {
    if (output.box() == box) return &output;
  }
  return nullptr;
}

std::span<const OutputCaption> JoistOutputCaptions() { return kOutputCaptions; }

// The pointer leads into kJoistOutputs, not the copy in kOutputCaptions; an input box such as
// "Text1" gives nullptr.
const OutputCaption* FindOutputCaption(std::string_view field) {
  const JoistOutput* output = FindJoistOutput(field);
  return output != nullptr ? &output->caption : nullptr;
}

}  // namespace zelvar
