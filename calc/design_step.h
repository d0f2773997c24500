#pragma once

// The steps of the joist design run and of the tie run, in the order the runs make them.
// A run names the step it stopped at (RunOutcome) and the last one it completed
// (DesignRecord::last_step) with these values, never with bare numbers.

namespace zelvar {

// The joist design, numbered as the design notes number its steps: a run that ends early at
// kTensileSteel has completed kFlangeCapacity. Steps compare in run order.
enum class DesignStep : int {
  kNone = 0,               // no step completed: the inputs could not be read
  kReadInputs = 1,         // the eight inputs and both bar lists are read
  kFactoredLoad = 2,       // wu = 1.5 LL + 1.25 DL
  kSlabThickness = 3,      // t >= 5 cm                                (M1)
  kLeastDepth = 4,         // hmin < h                                 (M2)
  kSlabStress = 5,         // the slab between joists: fs <= fa        (M3)
  kJoistMoment = 6,        // q and Mu
  kEffectiveDepth = 7,     // d
  kFlangeCapacity = 8,     // Mu < Mc                                  (M4)
  kTensileSteel = 9,       // As from the moment, with its 10 % margin
  kUpperSteelLimit = 10,   // rb and Asmax
  kLowerSteelLimit = 11,   // rmin and Asmin; As raised to Asmin
  kUpperSteelCheck = 12,   // As < Asmax                               (M5)
  kAreaBox = 13,           // Text9, Text20, Text24
  kReinforcingCount = 14,  // A1, Arem and Nf
  kMainBarsBox = 15,       // Text25
  kCountBox = 16,          // N, Text26 and Text27
  kTooManyMainBars = 17,   // N < 0                                    (M6)
  kTooFewBars = 18,        // N > 2                                    (M7)
  kShear = 19,             // Vd <= Vc                                 (M8, M9)
  kBarE = 20,              // Text21
  kBarC = 21,              // Text14
  kDetailing = 22,         // Text15, Text16, Text7, Text19
};

// The last step of a completed design run.
inline constexpr DesignStep kLastDesignStep = DesignStep::kDetailing;

// The tie run, numbered in the same way.
enum class TieStep : int {
  kNone = 0,
  kReadArea = 2,  // Text1 is read
  kDiameter = 4,  // the square root of the bar area
};

// The number of a step as reports and JSON print it: DesignStep::kTensileSteel -> 9.
constexpr int StepNumber(DesignStep step) { return static_cast<int>(step); }
constexpr int StepNumber(TieStep step) { return static_cast<int>(step); }

// The step before `step` in run order; kNone before kReadInputs and before kNone.
constexpr DesignStep PreviousStep(DesignStep step) {
  return step == DesignStep::kNone ? DesignStep::kNone
                                   : static_cast<DesignStep>(static_cast<int>(step) - 1);
}

}  // namespace zelvar
