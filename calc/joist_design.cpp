#include "joist_design.h"

#include <cfloat>
#include <cmath>

#include "messages.h"

namespace zelvar {
namespace {

// A step that cannot be computed. Thrown inside the run only, caught by DesignRun.
struct StepFailure {
  ArithmeticError why;
};

double Finite(double x) {
  if (!std::isfinite(x)) throw StepFailure{ArithmeticError::kOutOfRange};
  return x;
}

double Quotient(double numerator, double divisor) {
  if (divisor == 0) throw StepFailure{ArithmeticError::kZeroDivisor};
  return Finite(numerator / divisor);
}

double Root(double x) {
  if (x < 0) throw StepFailure{ArithmeticError::kNegativeSquareRoot};
  return std::sqrt(x);
}

// Rounds a Double to the nearest Single; a value beyond the Single range cannot be held.
float Single(double x) {
  if (!(std::fabs(Finite(x)) <= FLT_MAX)) throw StepFailure{ArithmeticError::kOutOfRange};
  return static_cast<float>(x);
}

float FiniteSingle(float x) {
  if (!std::isfinite(x)) throw StepFailure{ArithmeticError::kOutOfRange};
  return x;
}

double RatioOf(double demand, double limit) {
  if (limit == 0) return 0;
  const double ratio = demand / limit;
  return std::isfinite(ratio) ? ratio : 0;
}

constexpr BarList kMainList = BarList::kList1;
constexpr BarList kReinforcingList = BarList::kList2;

class Design {
 public:
  Design(JoistFields& fields, const NumberFormat& format, DesignRecord& r)
      : f_(fields), format_(format), r_(r) {}

  // Steps 2 to 22, each writing its boxes as it ends. `step_` tells a failure where it was.
  void Run() {
    step_ = 2;
    // Factored load: 1.5 for the live load, 1.25 for the dead load.
    r_.wu = Finite(1.5 * r_.LL + 1.25 * r_.DL);
    Done();

    step_ = 3;
    if (r_.t < 5) {
      f_.Text17 = messages::M1;
      f_.Text12.clear();
    } else {
      f_.Text17.clear();
    }
    AddCheck(CheckId::kSlabThickness, 5, r_.t, !(r_.t < 5));
    Done();

    step_ = 4;
    // The least depth for lattice joists: the divisor is 6700.
    r_.hmin = Finite((r_.Fy / 6700.0 + 0.4) * (r_.Le / 20.0 * 100));
    r_.h = FiniteSingle(r_.hb + r_.t);
    const bool deep_enough = r_.hmin < r_.h;
    if (!deep_enough) {
      f_.Text17 = messages::M2;
      f_.Text10.clear();
    }
    AddCheck(CheckId::kLeastDepth, r_.hmin, r_.h, deep_enough);
    Done();

    step_ = 5;
    // The slab spans between joist webs, 10 cm wide, and bends as a 1 m strip.
    r_.ls = Single((r_.s - 10.0) / 100);
    r_.Ms = Finite(100 * (Finite(static_cast<double>(r_.ls) * r_.ls) * r_.wu / 12));
    r_.Sx = Finite(Finite(static_cast<double>(r_.t) * r_.t) * 100 / 6);
    r_.fs = Quotient(r_.Ms, r_.Sx);
    r_.fa = Finite(1.14 * Root(r_.fc));
    const bool slab_holds = !(r_.fa < r_.fs);
    if (!slab_holds) {
      f_.Text17 = messages::M3;
      f_.Text12.clear();
    }
    AddCheck(CheckId::kSlabStress, r_.fs, r_.fa, slab_holds);
    Done();

    step_ = 6;
    r_.q = Finite(r_.wu * Single(r_.s / 100.0));
    r_.Mu = Finite(100 * (Finite(static_cast<double>(r_.Le) * r_.Le) * r_.q / 8));
    Done();

    step_ = 7;
    // Effective depth: the total depth less 2 cm of cover and half the main bar.
    r_.d = Finite((r_.h - 2.0) - r_.d1 / 20.0);
    Done();

    step_ = 8;
    // The slab flange, as wide as the joist spacing, must carry the joist moment.
    const float half_slab = Single(r_.t / 2.0);
    r_.Mc = Finite((r_.d - half_slab) * Finite(r_.fc * 0.51 * r_.t * r_.s));
    const bool flange_holds = r_.Mu < r_.Mc;
    if (!flange_holds) {
      f_.Text17 = messages::M4;
      f_.Text10.clear();
    }
    AddCheck(CheckId::kFlangeCapacity, r_.Mu, r_.Mc, flange_holds);
    Done();

    step_ = 9;
    r_.K = Finite(r_.fc * 0.51 * r_.s);
    const double d_squared_k = Finite(Finite(r_.d * r_.d) * r_.K);
    const double lever = Root(1 - Quotient(2 * r_.Mu, d_squared_k));
    double as = Finite((1 - lever) * Quotient(Finite(r_.d * r_.K), 0.85 * r_.Fy));
    // A 10 % margin on the area from the moment.
    as = Finite(1.1 * as);
    r_.As_required = as;
    Done();

    step_ = 10;
    r_.rb = Finite(Quotient(6000, r_.Fy + 6000.0) * Finite(Quotient(r_.fc, r_.Fy) * 0.51));
    // The web is 10 cm wide.
    r_.Asmax = Finite(r_.d * (10 * r_.rb));
    Done();

    step_ = 11;
    const float r1 = Single(Quotient(14, r_.Fy));
    const double r2 = Finite(Quotient(Root(r_.fc), r_.Fy) * 0.79);
    r_.rmin = r1 > r2 ? r1 : r2;
    r_.Asmin = Finite(r_.d * (10 * r_.rmin));
    AddCheck(CheckId::kLowerSteel, r_.Asmin, as, !(as < r_.Asmin));
    if (as < r_.Asmin) as = r_.Asmin;
    r_.As = as;
    Done();

    step_ = 12;
    const bool below_upper = r_.As < r_.Asmax;
    if (!below_upper) {
      f_.Text17 = messages::M5;
      f_.Text10.clear();
    }
    AddCheck(CheckId::kUpperSteel, r_.As, r_.Asmax, below_upper);
    Done();

    step_ = 13;
    f_.Text9 = FormatDouble(r_.As, format_);
    f_.Text20 = messages::kAreaUnit;
    f_.Text24 = messages::kAreaCaption;
    Done();

    step_ = 14;
    const double main_radius = r_.d1 / 20.0;
    r_.A1 = Finite(3.14 * (main_radius * main_radius * 2));
    r_.Arem = Finite(r_.As - r_.A1);
    // One reinforcing bar has 3.14 x d2^2 / 400 cm2, d2 in mm.
    r_.Nf = Quotient(Finite(r_.Arem * 400), static_cast<double>(r_.d2) * r_.d2 * 3.14);
    Done();

    step_ = 15;
    f_.Text25 = "2T" + FormatWhole(r_.d1) + "  + ";
    Done();

    step_ = 16;
    r_.N = Finite(r_.Nf + 1);
    f_.Text26 = FormatDouble(std::floor(r_.N), format_);
    f_.Text27 = "T" + FormatWhole(r_.d2);
    Done();

    step_ = 17;
    if (r_.N < 0) {
      f_.Text8 = messages::M6;
    } else {
      f_.Text8.clear();
    }
    CopyArrangement();
    Done();

    step_ = 18;
    if (r_.N > 2) f_.Text8 = messages::M7;
    CopyArrangement();
    AddCheck(CheckId::kBarChoice, r_.N, 2, !(r_.N < 0) && !(r_.N > 2));
    Done();

    step_ = 19;
    r_.Vu = Finite(r_.Le * r_.q / 2);
    r_.Vd = Finite(r_.Vu - Finite(r_.d / 100 * r_.q));
    // What the concrete of the 10 cm web carries.
    r_.Vc = Finite(r_.d * (Root(r_.fc) * 0.4158 * 10));
    const bool shear_holds = !(r_.Vd > r_.Vc);
    if (!shear_holds) {
      f_.Text29 = messages::M8;
      f_.Text30 = messages::M9;
    } else {
      f_.Text29.clear();
      f_.Text30 = " ";
    }
    AddCheck(CheckId::kShear, r_.Vd, r_.Vc, shear_holds);
    Done();

    step_ = 20;
    r_.xE = Finite(10 * std::floor(1 + Root(r_.As) / 3.14));
    f_.Text21 = "T" + FormatDouble(r_.xE, format_);
    Done();

    step_ = 21;
    f_.Text14 = r_.Le < 4 ? " T 8 " : " T 10 ";
    if (r_.Le > 5.6f) f_.Text14 = " T 12 ";
    Done();

    step_ = 22;
    // A fifth of the span, in cm, along bar E.
    f_.Text15 = FormatDouble(std::floor(Finite(r_.Le * 0.2 * 100)), format_) + " cm";
    f_.Text16 = "12";
    f_.Text7 = "T6";
    r_.hl = FiniteSingle(r_.hb - r_.t / 2.0f);
    f_.Text19 = FormatSingle(r_.hl, format_);
    Done();
  }

  int step() const { return step_; }

 private:
  void Done() { r_.last_step = step_; }

  void CopyArrangement() {
    f_.Text22 = f_.Text25;
    f_.Text23 = f_.Text26;
    f_.Text28 = f_.Text27;
  }

  void AddCheck(CheckId id, double demand, double limit, bool passed) {
    r_.checks.push_back({id, demand, limit, RatioOf(demand, limit), passed});
  }

  JoistFields& f_;
  const NumberFormat& format_;
  DesignRecord& r_;
  int step_ = 1;
};

}  // namespace

const Check* DesignRecord::find(CheckId id) const {
  for (const Check& check : checks) {
    if (check.id == id) return &check;
  }
  return nullptr;
}

double DesignRecord::ProvidedArea() const {
  const double one_bar = 3.14 * d2 * d2 / 400;
  return A1 + std::floor(N) * one_bar;
}

RunOutcome DesignRun(JoistFields& fields, const NumberFormat& format, DesignRecord* record) {
  RunOutcome outcome;
  outcome.run = RunKind::kJoist;
  DesignRecord local;
  DesignRecord& r = record != nullptr ? *record : local;
  r = DesignRecord{};

  // Step 1: every input is read before anything is written.
  float* const inputs[] = {&r.DL, &r.LL, &r.fc, &r.Fy, &r.Le, &r.hb, &r.s, &r.t};
  const auto boxes = JoistInputBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const ParsedSingle parsed = ParseSingle(fields.*boxes[i].text, format);
    if (!parsed.ok()) {
      outcome.status = RunStatus::kInputError;
      outcome.field = boxes[i].name;
      outcome.input_error = parsed.error;
      outcome.step = 1;
      return outcome;
    }
    *inputs[i] = parsed.value;
  }
  // A run needs both bars chosen: there is no diameter to design with otherwise.
  if (!IsListIndex(kMainList, fields.List1)) {
    outcome.status = RunStatus::kMissingDiameter;
    outcome.field = "List1";
    outcome.step = 1;
    return outcome;
  }
  if (!IsListIndex(kReinforcingList, fields.List2)) {
    outcome.status = RunStatus::kMissingDiameter;
    outcome.field = "List2";
    outcome.step = 1;
    return outcome;
  }
  r.d1 = DiameterFromIndex(kMainList, fields.List1);
  r.d2 = DiameterFromIndex(kReinforcingList, fields.List2);
  r.last_step = 1;

  Design design(fields, format, r);
  try {
    design.Run();
  } catch (const StepFailure& failure) {
    outcome.status = RunStatus::kArithmeticError;
    outcome.step = design.step();
    outcome.arithmetic_error = failure.why;
  }
  return outcome;
}

}  // namespace zelvar
