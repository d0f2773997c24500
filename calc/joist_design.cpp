#include "joist_design.h"

#include <cfloat>
#include <cmath>

#include "design_factors.h"
#include "joist_inputs.h"
#include "messages.h"

namespace zelvar {
namespace {

using namespace factors;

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
    step_ = DesignStep::kFactoredLoad;
    // Factored load: 1.5 for the live load, 1.25 for the dead load.
    r_.wu = Finite(kLiveLoadFactor * r_.LL + kDeadLoadFactor * r_.DL);
    Done();

    step_ = DesignStep::kSlabThickness;
    if (r_.t < kLeastSlabThickness) {
      f_.Text17 = messages::M1;
      f_.Text12.clear();
    } else {
      f_.Text17.clear();
    }
    AddCheck(CheckId::kSlabThickness, kLeastSlabThickness, r_.t, !(r_.t < kLeastSlabThickness));
    Done();

    step_ = DesignStep::kLeastDepth;
    // The least depth for lattice joists: the divisor is 6700.
    r_.hmin = Finite((r_.Fy / kLeastDepthDivisor + kLeastDepthTerm) *
                     (r_.Le / kLeastDepthSpanDivisor * kCmPerMetre));
    r_.h = FiniteSingle(r_.hb + r_.t);
    const bool deep_enough = r_.hmin < r_.h;
    if (!deep_enough) {
      f_.Text17 = messages::M2;
      f_.Text10.clear();
    }
    AddCheck(CheckId::kLeastDepth, r_.hmin, r_.h, deep_enough);
    Done();

    step_ = DesignStep::kSlabStress;
    // The slab spans between joist webs, 10 cm wide, and bends as a 1 m strip.
    r_.ls = Single((r_.s - kWebWidth) / kCmPerMetre);
    r_.Ms = Finite(kCmPerMetre *
                   (Finite(static_cast<double>(r_.ls) * r_.ls) * r_.wu / kSlabMomentDivisor));
    r_.Sx = Finite(Finite(static_cast<double>(r_.t) * r_.t) * kCmPerMetre / kSectionModulusDivisor);
    r_.fs = Quotient(r_.Ms, r_.Sx);
    r_.fa = Finite(kSlabStressFactor * Root(r_.fc));
    const bool slab_holds = !(r_.fa < r_.fs);
    if (!slab_holds) {
      f_.Text17 = messages::M3;
      f_.Text12.clear();
    }
    AddCheck(CheckId::kSlabStress, r_.fs, r_.fa, slab_holds);
    Done();

    step_ = DesignStep::kJoistMoment;
    r_.q = Finite(r_.wu * Single(r_.s / kCmPerMetre));
    r_.Mu = Finite(kCmPerMetre *
                   (Finite(static_cast<double>(r_.Le) * r_.Le) * r_.q / kJoistMomentDivisor));
    Done();

    step_ = DesignStep::kEffectiveDepth;
    // Effective depth: the total depth less 2 cm of cover and half the main bar.
    r_.d = Finite((r_.h - kCover) - r_.d1 / kRadiusCmPerDiameterMm);
    Done();

    step_ = DesignStep::kFlangeCapacity;
    // The slab flange, as wide as the joist spacing, must carry the joist moment.
    const float half_slab = Single(r_.t / 2.0);
    r_.Mc = Finite((r_.d - half_slab) * Finite(r_.fc * kConcreteBlockFactor * r_.t * r_.s));
    const bool flange_holds = r_.Mu < r_.Mc;
    if (!flange_holds) {
      f_.Text17 = messages::M4;
      f_.Text10.clear();
    }
    AddCheck(CheckId::kFlangeCapacity, r_.Mu, r_.Mc, flange_holds);
    Done();

    step_ = DesignStep::kTensileSteel;
    r_.K = Finite(r_.fc * kConcreteBlockFactor * r_.s);
    const double d_squared_k = Finite(Finite(r_.d * r_.d) * r_.K);
    const double lever = Root(1 - Quotient(2 * r_.Mu, d_squared_k));
    double as = Finite((1 - lever) * Quotient(Finite(r_.d * r_.K), kSteelStressFactor * r_.Fy));
    // A 10 % margin on the area from the moment.
    as = Finite(kSteelMargin * as);
    r_.As_required = as;
    Done();

    step_ = DesignStep::kUpperSteelLimit;
    r_.rb = Finite(Quotient(kBalancedStress, r_.Fy + kBalancedStress) *
                   Finite(Quotient(r_.fc, r_.Fy) * kConcreteBlockFactor));
    // The web is 10 cm wide.
    r_.Asmax = Finite(r_.d * (kWebWidth * r_.rb));
    Done();

    step_ = DesignStep::kLowerSteelLimit;
    const float r1 = Single(Quotient(kLeastRatioStress, r_.Fy));
    const double r2 = Finite(Quotient(Root(r_.fc), r_.Fy) * kLeastRatioFactor);
    r_.rmin = r1 > r2 ? r1 : r2;
    r_.Asmin = Finite(r_.d * (kWebWidth * r_.rmin));
    AddCheck(CheckId::kLowerSteel, r_.Asmin, as, !(as < r_.Asmin));
    if (as < r_.Asmin) as = r_.Asmin;
    r_.As = as;
    Done();

    step_ = DesignStep::kUpperSteelCheck;
    const bool below_upper = r_.As < r_.Asmax;
    if (!below_upper) {
      f_.Text17 = messages::M5;
      f_.Text10.clear();
    }
    AddCheck(CheckId::kUpperSteel, r_.As, r_.Asmax, below_upper);
    Done();

    step_ = DesignStep::kAreaBox;
    f_.Text9 = FormatDouble(r_.As, format_);
    f_.Text20 = messages::kAreaUnit;
    f_.Text24 = messages::kAreaCaption;
    Done();

    step_ = DesignStep::kReinforcingCount;
    const double main_radius = r_.d1 / kRadiusCmPerDiameterMm;
    r_.A1 = Finite(kPi * (main_radius * main_radius * kMainBarCount));
    r_.Arem = Finite(r_.As - r_.A1);
    // One reinforcing bar has 3.14 x d2^2 / 400 cm2, d2 in mm.
    r_.Nf = Quotient(Finite(r_.Arem * kBarAreaDivisor), static_cast<double>(r_.d2) * r_.d2 * kPi);
    Done();

    step_ = DesignStep::kMainBarsBox;
    f_.Text25.assign("2T").append(FormatWhole(r_.d1)).append("  + ");
    Done();

    step_ = DesignStep::kCountBox;
    r_.N = Finite(r_.Nf + 1);
    f_.Text26 = FormatDouble(std::floor(r_.N), format_);
    f_.Text27.assign("T").append(FormatWhole(r_.d2));
    Done();

    step_ = DesignStep::kTooManyMainBars;
    if (r_.N < 0) {
      f_.Text8 = messages::M6;
    } else {
      f_.Text8.clear();
    }
    CopyArrangement();
    Done();

    step_ = DesignStep::kTooFewBars;
    if (r_.N > kMostReinforcingBars) f_.Text8 = messages::M7;
    CopyArrangement();
    AddCheck(CheckId::kBarChoice, r_.N, kMostReinforcingBars,
             !(r_.N < 0) && !(r_.N > kMostReinforcingBars));
    Done();

    step_ = DesignStep::kShear;
    r_.Vu = Finite(r_.Le * r_.q / 2);
    r_.Vd = Finite(r_.Vu - Finite(r_.d / kCmPerMetre * r_.q));
    // What the concrete of the 10 cm web carries.
    r_.Vc = Finite(r_.d * (Root(r_.fc) * kShearStressFactor * kWebWidth));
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

    step_ = DesignStep::kBarE;
    r_.xE = Finite(kMmPerCm * std::floor(1 + Root(r_.As) / kPi));
    f_.Text21.assign("T").append(FormatDouble(r_.xE, format_));
    Done();

    step_ = DesignStep::kBarC;
    f_.Text14 = r_.Le < kBarCShortSpan ? " T 8 " : " T 10 ";
    if (r_.Le > kBarCLongSpan) f_.Text14 = " T 12 ";
    Done();

    step_ = DesignStep::kDetailing;
    // A fifth of the span, in cm, along bar E.
    f_.Text15 = FormatDouble(std::floor(Finite(r_.Le * kBarESpanFraction * kCmPerMetre)), format_);
    f_.Text15.append(" cm");
    f_.Text16 = "12";
    f_.Text7 = "T6";
    r_.hl = FiniteSingle(r_.hb - r_.t / 2.0f);
    f_.Text19 = FormatSingle(r_.hl, format_);
    Done();
  }

  DesignStep step() const { return step_; }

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
  DesignStep step_ = DesignStep::kReadInputs;
};

}  // namespace

const Check* DesignRecord::find(CheckId id) const {
  for (const Check& check : checks) {
    if (check.id == id) return &check;
  }
  return nullptr;
}

double DesignRecord::ProvidedArea() const {
  const double one_bar = factors::kPi * d2 * d2 / factors::kBarAreaDivisor;
  // A count below 0 shows no reinforcing bar: it never takes steel away from the main bars.
  const double shown = std::floor(N) > 0 ? std::floor(N) : 0;
  return A1 + shown * one_bar;
}

RunOutcome DesignRun(JoistFields& fields, const NumberFormat& format, DesignRecord* record) {
  RunOutcome outcome;
  outcome.run = RunKind::kJoist;
  // The record starts empty. The run's own, when the caller keeps none, is left as its
  // members' initializers make it: its unused check slots are never read.
  DesignRecord local;
  DesignRecord& r = record != nullptr ? (*record = DesignRecord{}) : local;

  // Step 1: every input is read before anything is written. A figure that reads but means
  // nothing for its input (a span of 0, a negative load) stops the run as an unreadable one
  // does, at the first such box in reading order.
  for (const JoistInput& input : kJoistInputs) {
    const ParsedSingle parsed = ReadJoistInput(input.box(), fields.*input.text, format);
    if (!parsed.ok()) {
      outcome.status = RunStatus::kInputError;
      outcome.field = input.box();
      outcome.input_error = parsed.error;
      outcome.step = DesignStep::kReadInputs;
      return outcome;
    }
    r.*input.figure = parsed.value;
  }
  // A run needs both bars chosen: there is no diameter to design with otherwise.
  if (!IsListIndex(kMainList, fields.List1)) {
    outcome.status = RunStatus::kMissingDiameter;
    outcome.field = "List1";
    outcome.step = DesignStep::kReadInputs;
    return outcome;
  }
  if (!IsListIndex(kReinforcingList, fields.List2)) {
    outcome.status = RunStatus::kMissingDiameter;
    outcome.field = "List2";
    outcome.step = DesignStep::kReadInputs;
    return outcome;
  }
  r.d1 = DiameterFromIndex(kMainList, fields.List1);
  r.d2 = DiameterFromIndex(kReinforcingList, fields.List2);
  r.last_step = DesignStep::kReadInputs;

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

namespace {

struct BoxStep {
  std::string_view box;
  DesignStep step;
};

// The first step of the run that writes each output box, as Run() above writes them.
constexpr BoxStep kBoxSteps[] = {
    {"Text17", DesignStep::kSlabThickness},
    {"Text9", DesignStep::kAreaBox},
    {"Text20", DesignStep::kAreaBox},
    {"Text24", DesignStep::kAreaBox},
    {"Text25", DesignStep::kMainBarsBox},
    {"Text26", DesignStep::kCountBox},
    {"Text27", DesignStep::kCountBox},
    {"Text8", DesignStep::kTooManyMainBars},
    {"Text22", DesignStep::kTooManyMainBars},
    {"Text23", DesignStep::kTooManyMainBars},
    {"Text28", DesignStep::kTooManyMainBars},
    {"Text29", DesignStep::kShear},
    {"Text30", DesignStep::kShear},
    {"Text21", DesignStep::kBarE},
    {"Text14", DesignStep::kBarC},
    {"Text15", DesignStep::kDetailing},
    {"Text16", DesignStep::kDetailing},
    {"Text7", DesignStep::kDetailing},
    {"Text19", DesignStep::kDetailing},
};

}  // namespace

DesignStep StepWritingBox(std::string_view box) {
  for (const BoxStep& entry : kBoxSteps) {
    if (entry.box == box) return entry.step;
  }
  return DesignStep::kNone;
}

DesignStep LastCompletedStep(const RunOutcome& outcome) {
  if (outcome.completed()) return kLastDesignStep;
  if (outcome.status != RunStatus::kArithmeticError) return DesignStep::kNone;
  return PreviousStep(outcome.step);
}

bool RunWroteBox(const RunOutcome& outcome, std::string_view box) {
  const DesignStep step = StepWritingBox(box);
  return step != DesignStep::kNone && step <= LastCompletedStep(outcome);
}

}  // namespace zelvar
