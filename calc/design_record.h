#pragma once

// What a joist design run computed: every quantity of its steps and the checks it made, in
// the order made. The run fills it (joist_design.h); the tables of inputs and outputs, the
// steps' arithmetic and every report read it.

#include <cstddef>
#include <memory>

#include "design_step.h"
#include "number_text.h"

namespace zelvar {

// The checks of a run, in the order the run makes them.
enum class CheckId {
  kSlabThickness,   // t >= 5 cm                        (M1)
  kLeastDepth,      // hmin < h                         (M2)
  kSlabStress,      // fs <= fa, slab between joists    (M3)
  kFlangeCapacity,  // Mu < Mc                          (M4)
  kUpperSteel,      // As < Asmax                       (M5)
  kLowerSteel,      // As >= Asmin before the limit is applied (never a message: As is raised)
  kBarChoice,       // 0 <= N <= 2                      (M6, M7)
  kShear,           // Vd <= Vc                         (M8, M9)
  // The bars provided, proven: the concrete block they need stays in the slab (a <= t) and
  // they carry the moment (Mr >= Mu). Made after the bar choice; it writes no box.
  kProvidedSteel,
  // Not a check of the run: the bottom bars lie in one row in the heel with the floor's
  // least clear gap (bar_lengths.h). Sheets and schedules add it after the run's checks.
  kHeelPlacement,
};

// A check holds what the design needs (demand) against what the section gives or the rule
// allows (limit); a ratio above 1 is a failure, and where equality fails the check says so.
//   slab thickness   5 cm least       against t
//   least depth      hmin             against h          (equal fails)
//   slab stress      fs               against fa         (equal passes)
//   flange capacity  Mu               against Mc         (equal fails)
//   upper steel      As               against Asmax      (equal fails)
//   lower steel      Asmin            against As from the moment (a failure raises As)
//   bar choice       N                against 2          (also fails below 0)
//   shear            Vd               against Vc         (equal passes)
//   heel placement   width the row needs against the heel's 60 mm (equal passes)
//   provided steel   a against t, or Mu against Mr, whichever is nearer its limit
//                    (equal passes); fails when a > t or Mr < Mu
struct Check {
  CheckId id;
  double demand = 0;
  double limit = 0;
  double ratio = 0;  // demand / limit; 0 when the limit is 0
  bool passed = false;
};

// The checks of a run in the order made. A run makes each check once at most, so the list
// lives in the record itself and a run allocates nothing for it. A range of checks:
//   for (const Check& check : record.checks) ...
class CheckList {
 public:
  static constexpr std::size_t kCapacity = 9;  // one of each check the run makes

  CheckList() {}  // the slots beyond size() are never read, so they are not filled

  const Check* begin() const { return slots_.items; }
  const Check* end() const { return slots_.items + size_; }
  const Check* data() const { return slots_.items; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Check& operator[](std::size_t i) const { return slots_.items[i]; }

  // Adds a check after the others; a check beyond the capacity is a fault of the run and
  // is not kept.
  void push_back(const Check& check) {
    if (size_ < kCapacity) std::construct_at(&slots_.items[size_++], check);
  }

 private:
  union Slots {
    Slots() {}
    Check items[kCapacity];
  };
  Slots slots_;
  std::size_t size_ = 0;
};

// Every quantity of a run, for calculation sheets and tools. A quantity of a step the run
// did not reach stays 0. The record never changes what the run writes into the boxes.
struct DesignRecord {
  // Inputs as read.
  float DL = 0, LL = 0, fc = 0, Fy = 0, Le = 0, hb = 0, s = 0, t = 0;
  Whole d1 = 0, d2 = 0;
  double wu = 0;    // factored load, kg/m2
  double hmin = 0;  // least total depth, cm
  float h = 0;      // total depth, cm
  float ls = 0;     // slab span between joists, m
  double Ms = 0, Sx = 0, fs = 0, fa = 0;
  double q = 0, Mu = 0;  // line load kg/m, joist moment kg.cm
  double d = 0;          // effective depth, cm
  double Mc = 0;         // flange capacity, kg.cm
  double K = 0;
  double As_required = 0;  // As from the moment, with its 10 % raise
  double rb = 0, Asmax = 0;
  double rmin = 0, Asmin = 0;
  double As = 0;  // As after the lower limit: what Text9 shows
  double A1 = 0, Arem = 0, Nf = 0, N = 0;
  // The bars provided, proven: their area (ProvidedArea), the force they take at 0.85 Fy,
  // the depth of the concrete block that balances it over the flange of width s, and the
  // moment they carry. kg, cm, kg.cm.
  double As_provided = 0, T = 0, a = 0, Mr = 0;
  double Vu = 0, Vd = 0, Vc = 0;
  double xE = 0;                             // diameter of bar E, mm
  Whole xC = 0;                              // diameter of bar C, mm (Text14)
  double lE = 0;                             // length along bar E, cm (Text15)
  float hl = 0;                              // lattice height figure, cm (hb - t / 2)
  DesignStep last_step = DesignStep::kNone;  // the last step completed
  CheckList checks;                          // in the order made

  const Check* find(CheckId id) const;

  // The steel the arrangement shows: the two main bars (A1) plus the max(0, floor(N))
  // reinforcing bars of 3.14 x d2^2 / 400 cm2 each. When the main bars alone exceed the need
  // (N < 0) no reinforcing bar is shown and none is taken away. Meaningful once the run has
  // written the count box (DesignStep::kCountBox).
  //   defaults with T10 / T8 -> 1.57 + 6 x 0.5024 = 4.5844 cm2
  //   2T22 at 3 m            -> A1 = 3.14 x 1.1^2 x 2 = 7.5988 cm2 (N below 0)
  // Defined with the run (joist_design.cpp), by the step that computes As_provided.
  double ProvidedArea() const;
};

}  // namespace zelvar
