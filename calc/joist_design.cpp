#include "joist_design.h"

#include <cfloat>
#include <cmath>

#include "design_factors.h"
#include "joist_inputs.h"
#include "joist_outputs.h"
#include "joist_steps.h"
#include "messages.h"
#include "term.h"

namespace zelvar {
namespace {

using namespace factors;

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
  // The arithmetic of each step is in joist_steps.h; here are the checks and the boxes.
  void Run() {
    PlainArithmetic a;
    step_ = DesignStep::kFactoredLoad;
    steps::FactoredLoad(a, r_);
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
    steps::LeastDepth(a, r_);
    const bool deep_enough = r_.hmin < r_.h;
    if (!deep_enough) {
      f_.Text17 = messages::M2;
      f_.Text10.clear();
    }
    AddCheck(CheckId::kLeastDepth, r_.hmin, r_.h, deep_enough);
    Done();

    step_ = DesignStep::kSlabStress;
    steps::SlabStress(a, r_);
    const bool slab_holds = !(r_.fa < r_.fs);
    if (!slab_holds) {
      f_.Text17 = messages::M3;
      f_.Text12.clear();
    }
    AddCheck(CheckId::kSlabStress, r_.fs, r_.fa, slab_holds);
    Done();

    step_ = DesignStep::kJoistMoment;
    steps::JoistMoment(a, r_);
    Done();

    step_ = DesignStep::kEffectiveDepth;
    steps::EffectiveDepth(a, r_);
    Done();

    step_ = DesignStep::kFlangeCapacity;
    steps::FlangeCapacity(a, r_);
    const bool flange_holds = r_.Mu < r_.Mc;
    if (!flange_holds) {
      f_.Text17 = messages::M4;
      f_.Text10.clear();
    }
    AddCheck(CheckId::kFlangeCapacity, r_.Mu, r_.Mc, flange_holds);
    Done();

    step_ = DesignStep::kTensileSteel;
    steps::TensileSteel(a, r_);
    Done();

    step_ = DesignStep::kUpperSteelLimit;
    steps::UpperSteelLimit(a, r_);
    Done();

    step_ = DesignStep::kLowerSteelLimit;
    steps::LowerSteelLimit(a, r_);
    AddCheck(CheckId::kLowerSteel, r_.Asmin, r_.As_required, !(r_.As_required < r_.Asmin));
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
    steps::ReinforcingCount(a, r_);
    Done();

    step_ = DesignStep::kMainBarsBox;
    f_.Text25.assign("2T").append(FormatWhole(r_.d1)).append("  + ");
    Done();

    step_ = DesignStep::kCountBox;
    const double shown = steps::CountBox(a, r_);
    f_.Text26 = FormatDouble(shown, format_);
    f_.Text27.assign("T").append(FormatWhole(r_.d2));
    Done();

    step_ = DesignStep::kTooManyMainBars;
    if (r_.N < 0) {
      f_.Text8 = messages::M6;
    } else {
      f_.Text8.clear();
    }
    // The arrangement boxes show what the count boxes hold.
    f_.Text22 = f_.Text25;
    f_.Text23 = f_.Text26;
    f_.Text28 = f_.Text27;
    Done();

    step_ = DesignStep::kTooFewBars;
    if (r_.N > kMostReinforcingBars) f_.Text8 = messages::M7;
    AddCheck(CheckId::kBarChoice, r_.N, kMostReinforcingBars,
             !(r_.N < 0) && !(r_.N > kMostReinforcingBars));
    // The bars shown, proven: the block of concrete they need within the slab, and the
    // moment they carry no less than Mu. Nothing is written: the boxes are the window's.
    steps::ProvidedSteel(a, r_, shown);
    {
      const bool block_in_slab = !(r_.a > r_.t);
      const bool carries = !(r_.Mr < r_.Mu);
      // The figures of the nearer of the two limits.
      const bool block_governs = RatioOf(r_.a, r_.t) >= RatioOf(r_.Mu, r_.Mr);
      AddCheck(CheckId::kProvidedSteel, block_governs ? r_.a : r_.Mu,
               block_governs ? static_cast<double>(r_.t) : r_.Mr, block_in_slab && carries);
    }
    Done();

    step_ = DesignStep::kShear;
    steps::Shear(a, r_);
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
    steps::BarE(a, r_);
    f_.Text21.assign("T").append(FormatDouble(r_.xE, format_));
    Done();

    step_ = DesignStep::kBarC;
    f_.Text14 = r_.Le < kBarCShortSpan ? " T 8 " : " T 10 ";
    r_.xC = r_.Le < kBarCShortSpan ? 8 : 10;
    if (r_.Le > kBarCLongSpan) {
      f_.Text14 = " T 12 ";
      r_.xC = 12;
    }
    Done();

    step_ = DesignStep::kDetailing;
    steps::Detailing(a, r_);
    f_.Text15 = FormatDouble(r_.lE, format_);
    f_.Text15.append(" cm");
    f_.Text16 = FormatWhole(kBarELeg);
    f_.Text7.assign("T").append(FormatWhole(kZigzagDiameter));
    f_.Text19 = FormatSingle(r_.hl, format_);
    Done();
  }

  DesignStep step() const { return step_; }

 private:
  void Done() { r_.last_step = step_; }

  void AddCheck(CheckId id, double demand, double limit, bool passed) {
    r_.checks.push_back({id, demand, limit, RatioOf(demand, limit), passed});
  }

  JoistFields& f_;
  const NumberFormat& format_;
  DesignRecord& r_;
  DesignStep step_ = DesignStep::kReadInputs;
};

}  // namespace

double DesignRecord::ProvidedArea() const {
  PlainArithmetic a;
  try {
    return steps::ProvidedArea(a, *this, std::floor(N));
  } catch (const ArithmeticFailure&) {
    // Beyond the Double range, as the sum itself would be.
    return HUGE_VAL;
  }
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
  } catch (const ArithmeticFailure& failure) {
    outcome.status = RunStatus::kArithmeticError;
    outcome.step = design.step();
    outcome.arithmetic_error = failure.why;
  }
  return outcome;
}

DesignStep StepWritingBox(std::string_view box) {
  const JoistOutput* output = FindJoistOutput(box);
  return output != nullptr ? output->step : DesignStep::kNone;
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
