#include "joist_steps.h"

#include "captions.h"
#include "joist_inputs.h"

namespace zelvar {

DesignDescription DescribeDesign(const DesignRecord& record, const NumberFormat& format) {
  DesignDescription description(format);
  if (record.last_step < DesignStep::kReadInputs) return description;
  DescribedArithmetic& a = description.arithmetic_;
  DescribedRecord r;
  // The inputs as the run read them: a Single as its box shows it, a bar by its diameter.
  const auto input = [&](float DesignRecord::*figure) {
    for (const JoistInput& entry : kJoistInputs) {
      if (entry.figure == figure) {
        return SymbolTerm(record.*figure, entry.symbol(), FormatSingle(record.*figure, format));
      }
    }
    return Term<float>{};
  };
  r.DL = input(&DesignRecord::DL);
  r.LL = input(&DesignRecord::LL);
  r.fc = input(&DesignRecord::fc);
  r.Fy = input(&DesignRecord::Fy);
  r.Le = input(&DesignRecord::Le);
  r.hb = input(&DesignRecord::hb);
  r.s = input(&DesignRecord::s);
  r.t = input(&DesignRecord::t);
  r.d1 = SymbolTerm<double>(record.d1, captions::kList1.symbol, FormatWhole(record.d1));
  r.d2 = SymbolTerm<double>(record.d2, captions::kList2.symbol, FormatWhole(record.d2));

  // Each step as the run makes it, up to the last the run completed.
  const auto step = [&](DesignStep which, auto describe) {
    if (record.last_step < which) return false;
    a.Begin(which);
    describe();
    return true;
  };
  Term<double> shown;  // the count of reinforcing bars the run shows
  try {
    step(DesignStep::kFactoredLoad, [&] { steps::FactoredLoad(a, r); }) &&
        step(DesignStep::kLeastDepth, [&] { steps::LeastDepth(a, r); }) &&
        step(DesignStep::kSlabStress, [&] { steps::SlabStress(a, r); }) &&
        step(DesignStep::kJoistMoment, [&] { steps::JoistMoment(a, r); }) &&
        step(DesignStep::kEffectiveDepth, [&] { steps::EffectiveDepth(a, r); }) &&
        step(DesignStep::kFlangeCapacity, [&] { steps::FlangeCapacity(a, r); }) &&
        step(DesignStep::kTensileSteel, [&] { steps::TensileSteel(a, r); }) &&
        step(DesignStep::kUpperSteelLimit, [&] { steps::UpperSteelLimit(a, r); }) &&
        step(DesignStep::kLowerSteelLimit, [&] { steps::LowerSteelLimit(a, r); }) &&
        step(DesignStep::kReinforcingCount, [&] { steps::ReinforcingCount(a, r); }) &&
        step(DesignStep::kCountBox, [&] { shown = steps::CountBox(a, r); }) &&
        step(DesignStep::kTooFewBars, [&] { steps::ProvidedSteel(a, r, shown); }) &&
        step(DesignStep::kShear, [&] { steps::Shear(a, r); }) &&
        step(DesignStep::kBarE, [&] { steps::BarE(a, r); }) &&
        step(DesignStep::kDetailing, [&] { steps::Detailing(a, r); });
  } catch (const ArithmeticFailure&) {
    // The run ended at this step too: what was described stands.
  }
  return description;
}

}  // namespace zelvar
