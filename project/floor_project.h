#pragma once

// A floor as an engineer designs it: the project's details, the data every joist of the floor
// shares (the eight inputs of the main window), the joist types with their spans, counts,
// own inputs and bars, and the intermediate ties across them.
//
// Figures are held as the Singles a box holds after ParseSingle: a project shows the same
// figures under any decimal separator, and the project file stores them as JSON numbers.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/bar_lengths.h"
#include "calc/bar_suggestions.h"
#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/joist_inputs.h"
#include "calc/run_outcome.h"
#include "project/dead_load_layers.h"

namespace zelvar {

// The eight inputs in the order the run reads them, as the table of inputs lists them:
// Text1, Text2, Text3, Text4, Text5, Text10, Text11, Text12.
inline constexpr std::size_t kFloorInputCount = kJoistInputCount;
// Text5, the span: each joist type has its own.
inline constexpr std::size_t kSpanInput = JoistInputIndex(&JoistFields::Text5);
using FloorInputs = std::array<float, kFloorInputCount>;

// The key of each input in the project file and the reports made from it (the table of
// inputs' key): "dl", "ll", "fc", "fy", "span", "block", "spacing", "slab"; empty past the
// last input.
std::string_view FloorInputKey(std::size_t input);

// The inputs of ResetDefaults: 620, 200, 200, 3000, 5.8, 20, 50, 5.
FloorInputs DefaultFloorInputs();

// The bars of a joist type: a main and a reinforcing diameter in mm as the lists offer them
// (-1 while nothing is chosen, as a list with no selection), or the lightest pair that
// passes, as the bar suggestions rank them.
struct BarChoice {
  bool lightest_passing = false;
  Whole main = -1;   // d1, mm: 6 to 22 by 2, or -1
  Whole extra = -1;  // d2, mm: 6 to 18 by 2, or -1

  bool operator==(const BarChoice&) const = default;
};

struct JoistType {
  std::string mark = "J1";  // "J1", "J2", ...: 1 to kMaxMarkLength characters
  float span = 5.8f;        // Le, m
  int count = 1;            // joists of this type on the floor, 1 to kMaxJoistCount
  // Inputs this type holds apart from the floor's; never the span, which is `span`.
  std::array<std::optional<float>, kFloorInputCount> overrides{};
  BarChoice bars;
  std::string note;
  // The type's own build-up of its dead load, in place of the floor's; when given, its DL
  // override is their sum. Empty: none of its own.
  DeadLoadLayers dl_layers;
  // Built as a doubled joist: two joists side by side in each rib, each designed for half
  // the dead and half the live load (EffectiveInputs halves them).
  bool doubled = false;

  bool operator==(const JoistType&) const = default;
};

// An intermediate tie: its mark and the longitudinal steel area it must carry, as typed into
// the tie window, and the joist types whose spans it runs across.
struct Tie {
  std::string mark = "K1";
  float area = kDefaultTieArea;  // cm2
  std::string note;
  std::vector<std::string> crosses;  // marks of joist types, each once; empty: crosses none

  bool operator==(const Tie&) const = default;
};

struct ProjectDetails {
  std::string name;
  std::string client;
  std::string site;
  std::string engineer;
  std::string licence;  // the engineer's licence number
  std::string date;     // the issue date of the documents, as the engineer writes it, "1405/10/09"
  std::string notes;
  std::string revision;  // of the submitted documents, as the engineer numbers it: "0", "2"

  bool operator==(const ProjectDetails&) const = default;
};

struct Project {
  ProjectDetails details;
  FloorInputs floor = DefaultFloorInputs();
  // The build-up of the floor's dead load; when given, floor DL is their sum. Empty: DL as typed.
  DeadLoadLayers dl_layers;
  std::vector<JoistType> joists;
  std::vector<Tie> ties;
  // The pairs "lightest passing" may choose from. A project made before the rule existed
  // allows every pair, so that its designs stay as they were saved; a new one is practical.
  PairRule pair_rule = EveryPair();
  // What every joist of the floor assumes besides its inputs: the bearing on each support
  // (the joist is Le + 2 x bearing long) and the least clear gap between its bottom bars.
  Detailing detailing;
  // The floors built alike from this one: the quantities' totals are multiplied by it.
  int identical_floors = kDefaultIdenticalFloors;

  bool operator==(const Project&) const = default;
};

// Limits of a project, also what the project file reader accepts.
inline constexpr std::size_t kMaxJoistTypes = 500;
inline constexpr std::size_t kMaxTies = 500;
inline constexpr int kMaxJoistCount = 100000;
inline constexpr std::size_t kMaxMarkLength = 16;      // characters
inline constexpr std::size_t kMaxDetailLength = 1000;  // characters of a detail or a note
inline constexpr std::size_t kMaxNotesLength = 20000;  // characters of the project's notes
inline constexpr float kMaxBearing = 100;              // cm
inline constexpr float kMaxLeastBarGap = 60;  // mm: the heel is 60 mm wide inside its cover
inline constexpr int kMaxIdenticalFloors = 1000;

// What the program starts with: the default inputs and one joist type J1 of the default span
// with no bars chosen, so the main window shows exactly its start-up state; the practical
// pair rule (PracticalPairs); the issue date of its documents today's, in the Solar Hijri
// calendar ("1405/10/14").
Project NewProject();

// Whether `project` still holds only the joist type NewProject starts with, untouched: a
// placeholder that joist types imported from a CSV take the place of, so an import of J1...
// into a fresh project does not clash with it.
bool HoldsOnlyThePlaceholder(const Project& project);

// The inputs of a joist type: the floor's, its overrides over them, and its span. The DL and
// LL a doubled joist is designed for are half of these: DesignInputs.
FloorInputs EffectiveInputs(const Project& project, const JoistType& type);
// The inputs one joist of the type is designed for: EffectiveInputs, with DL and LL halved
// for a doubled joist (calc's LoadOnEachDoubledJoist: 620 -> 310, 0.1 -> 0.05).
FloorInputs DesignInputs(const Project& project, const JoistType& type);

// A new mark not used by any type of `project`: "J" followed by the smallest number above
// every "J<number>" in use.   {J1, J2} -> "J3" ; {} -> "J1" ; {J1, X} -> "J2"
std::string NextJoistMark(const Project& project);
std::string NextTieMark(const Project& project);

// The main window as a joist type fills it: the eight inputs of DesignInputs as FormatSingle
// texts in `format`, the lists at the chosen bars (-1 for none; the lightest pair is resolved
// by DesignJoistType), the output boxes empty.
JoistFields FieldsFor(const Project& project, const JoistType& type, const NumberFormat& format);

// One joist type designed as the main window designs it.
struct JoistDesign {
  JoistFields fields;  // after the run
  RunOutcome outcome;
  DesignRecord record;
  // With "lightest passing": no pair of the lists passes. The run is then made with the
  // first pair of the lists (T6 / T6), as the span table's lightest-pair mode makes it, and
  // `why_no_pair` says which checks fail with every pair (WhyNoPair).
  bool no_pair_passes = false;
  std::string why_no_pair;
  // The checks that fail with every pair of the lists (SuggestBarPairs), for "lightest
  // passing" and for chosen bars that fail a check of the section; where one of the
  // section's is among them no bar change mends the type (NoBarChangeMends, SectionAdvice).
  std::vector<CheckId> failing_with_every_pair;
};

// Designs `type` with the same DesignRun as the main window. "Lightest passing" takes the
// lightest pair of SuggestBarPairs for the type's inputs that the project's pair rule
// allows and whose bottom bars lie in one row in the heel with the floor's least gap (the
// lightest within the rule where none does); where pairs suit but none within the rule,
// none passes. Chosen bars whose run fails a
// check of the section are tried against every pair too, to tell whether another pair would mend
// it.
JoistDesign DesignJoistType(const Project& project, const JoistType& type,
                            const NumberFormat& format);

}  // namespace zelvar
