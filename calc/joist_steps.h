#pragma once

// The arithmetic of the joist design, one function per step, written once over numbers.
//
// The plain run (DesignRun) calls each step with PlainArithmetic on its DesignRecord: floats
// and doubles, no text, the checks of term.h. The calculation sheet calls the same steps with
// DescribedArithmetic on a DescribedRecord of Terms, which compute the same values in the
// same order and write each quantity's line: "Mu = 100 × Le² × q ÷ 8" with its figures. A
// formula is therefore written here and nowhere else; a changed factor or order changes the
// run and its sheet together.
//
// A new step is a function here of the form
//   template <class A, class R>
//   void Step(A& a, R& r) {
//     r.x = a.Name("x", kUnit, Finite(a.K(kFactor) * r.y));
//   }
// reading the quantities of earlier steps from `r` and writing its own into it (a member of
// DesignRecord and of DescribedRecord alike). a.K(...) is a constant of design_factors.h, and
// a.Name(...) gives a quantity its line on the sheet and its symbol in later formulas; an
// intermediate kept unnamed is written out where it is used. Its call goes into Design::Run
// (joist_design.cpp), where the run writes its boxes and checks, and into DescribeDesign
// (joist_steps.cpp), and a check row of design_view.cpp lists the steps whose lines it shows.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "design_factors.h"
#include "design_record.h"
#include "design_step.h"
#include "figure_text.h"
#include "number_text.h"
#include "term.h"

namespace zelvar {

// Units of the design notes.
namespace units {
inline constexpr std::string_view kCm = "cm";
inline constexpr std::string_view kM = "m";
inline constexpr std::string_view kMm = "mm";
inline constexpr std::string_view kCm2 = "cm2";
inline constexpr std::string_view kCm3 = "cm3";
inline constexpr std::string_view kKgPerM2 = "kg/m2";
inline constexpr std::string_view kKgPerM = "kg/m";
inline constexpr std::string_view kKgPerCm = "kg/cm";
inline constexpr std::string_view kKgPerCm2 = "kg/cm2";
inline constexpr std::string_view kKgCm = "kg.cm";
inline constexpr std::string_view kKg = "kg";
inline constexpr std::string_view kNone = "";
}  // namespace units

// The plain run's arithmetic: a constant is the number itself and a name writes nothing.
struct PlainArithmetic {
  template <class T>
  static constexpr T K(T factor) {
    return factor;
  }
  template <class T>
  static constexpr T Name(std::string_view, std::string_view, T x) {
    return x;
  }
};

// The sheet's arithmetic: constants carry their figure as FormatDouble writes it in
// `format`, and every named quantity adds its line to the step being described.
class DescribedArithmetic {
 public:
  explicit DescribedArithmetic(NumberFormat format) : format_(std::move(format)) {}

  Term<double> K(double factor) const { return NumberTerm(factor, FormatDouble(factor, format_)); }
  Term<double> K(int factor) const { return K(static_cast<double>(factor)); }
  Term<float> K(float factor) const { return NumberTerm(factor, FormatSingle(factor, format_)); }

  template <class T>
  Term<T> Name(std::string_view quantity, std::string_view unit, const Term<T>& term) {
    lines_[static_cast<std::size_t>(step_)].push_back(LineOf(quantity, term, unit, format_));
    return SymbolTerm(term.value, quantity, FormatFigure(term.value, format_));
  }

  // The step whose lines the next names add to; before the first, DesignStep::kNone holds
  // the lines of a quantity outside the run's steps (the heel's row, the joist length).
  void Begin(DesignStep step) { step_ = step; }
  std::span<const FormulaLine> Lines(DesignStep step) const {
    return lines_[static_cast<std::size_t>(step)];
  }

 private:
  NumberFormat format_;
  DesignStep step_ = DesignStep::kNone;
  std::array<std::vector<FormulaLine>, static_cast<std::size_t>(kLastDesignStep) + 1> lines_;
};

// The quantities of DesignRecord as Terms, under the same names.
struct DescribedRecord {
  Term<float> DL, LL, fc, Fy, Le, hb, s, t;
  Term<double> d1, d2;
  Term<double> wu, hmin;
  Term<float> h, ls;
  Term<double> Ms, Sx, fs, fa, q, Mu, d, Mc, K, As_required, rb, Asmax, rmin, Asmin, As;
  Term<double> A1, Arem, Nf, N, As_provided, T, a, Mr, Vu, Vd, Vc, xE, lE;
  Term<float> hl;
};

namespace steps {

using namespace factors;
using namespace units;

// Step 2: the factored load, 1.5 for the live load and 1.25 for the dead load.
template <class A, class R>
void FactoredLoad(A& a, R& r) {
  r.wu = a.Name("wu", kKgPerM2, Finite(a.K(kLiveLoadFactor) * r.LL + a.K(kDeadLoadFactor) * r.DL));
}

// Step 4: the least depth of a lattice joist floor, whose divisor is 6700, and the depth.
template <class A, class R>
void LeastDepth(A& a, R& r) {
  r.hmin = a.Name("hmin", kCm,
                  Finite((r.Fy / a.K(kLeastDepthDivisor) + a.K(kLeastDepthTerm)) *
                         Grouped(r.Le / a.K(kLeastDepthSpanDivisor) * a.K(kCmPerMetre))));
  r.h = a.Name("h", kCm, FiniteSingle(r.hb + r.t));
}

// Step 5: the slab spans between joist webs, 10 cm wide, and bends as a 1 m strip.
template <class A, class R>
void SlabStress(A& a, R& r) {
  r.ls = a.Name("ls", kM, Single((r.s - a.K(kWebWidth)) / a.K(kCmPerMetre)));
  r.Ms = a.Name("Ms", kKgCm,
                Finite(a.K(kCmPerMetre) * (Finite(Square(r.ls)) * r.wu / a.K(kSlabMomentDivisor))));
  r.Sx = a.Name("Sx", kCm3,
                Finite(Finite(Square(r.t)) * a.K(kCmPerMetre) / a.K(kSectionModulusDivisor)));
  r.fs = a.Name("fs", kKgPerCm2, Quotient(r.Ms, r.Sx));
  r.fa = a.Name("fa", kKgPerCm2, Finite(a.K(kSlabStressFactor) * Root(r.fc)));
}

// Step 6: the line load on a joist and the moment of the simply supported span.
template <class A, class R>
void JoistMoment(A& a, R& r) {
  r.q = a.Name("q", kKgPerM, Finite(r.wu * Single(r.s / a.K(kCmPerMetre))));
  r.Mu = a.Name("Mu", kKgCm,
                Finite(a.K(kCmPerMetre) * (Finite(Square(r.Le)) * r.q / a.K(kJoistMomentDivisor))));
}

// Step 7: the total depth less 2 cm of cover and half the main bar.
template <class A, class R>
void EffectiveDepth(A& a, R& r) {
  r.d = a.Name("d", kCm, Finite((r.h - a.K(kCover)) - r.d1 / a.K(kRadiusCmPerDiameterMm)));
}

// Step 8: the slab flange, as wide as the joist spacing, must carry the joist moment.
template <class A, class R>
void FlangeCapacity(A& a, R& r) {
  const auto half_slab = Single(r.t / a.K(2.0));
  r.Mc = a.Name("Mc", kKgCm,
                Finite((r.d - half_slab) * Finite(a.K(kConcreteBlockFactor) * r.fc * r.t * r.s)));
}

// Step 9: the steel the moment needs, with a 10 % margin.
template <class A, class R>
void TensileSteel(A& a, R& r) {
  r.K = a.Name("K", kKgPerCm, Finite(r.fc * a.K(kConcreteBlockFactor) * r.s));
  const auto d_squared_k = Finite(Finite(Square(r.d)) * r.K);
  const auto lever = Root(a.K(1.0) - Quotient(a.K(2.0) * r.Mu, d_squared_k));
  r.As_required =
      a.Name("As(Mu)", kCm2,
             Finite(a.K(kSteelMargin) *
                    Finite((a.K(1.0) - lever) *
                           Quotient(Finite(r.d * r.K), a.K(kSteelStressFactor) * r.Fy))));
}

// Step 10: the balanced ratio and the most steel the 10 cm web takes.
template <class A, class R>
void UpperSteelLimit(A& a, R& r) {
  r.rb = a.Name("ρb", kNone,
                Finite(Quotient(a.K(kBalancedStress), r.Fy + a.K(kBalancedStress)) *
                       Finite(a.K(kConcreteBlockFactor) * Quotient(r.fc, r.Fy))));
  r.Asmax = a.Name("Asmax", kCm2, Finite(r.rb * a.K(kWebWidth) * r.d));
}

// Step 11: the least ratio and the least steel of the web; As is raised to it.
template <class A, class R>
void LowerSteelLimit(A& a, R& r) {
  const auto by_stress = Single(Quotient(a.K(kLeastRatioStress), r.Fy));
  const auto by_strength = Finite(a.K(kLeastRatioFactor) * Quotient(Root(r.fc), r.Fy));
  r.rmin = a.Name("ρmin", kNone, Max(by_stress, by_strength));
  r.Asmin = a.Name("Asmin", kCm2, Finite(r.rmin * a.K(kWebWidth) * r.d));
  r.As = a.Name("As", kCm2, Max(r.As_required, r.Asmin));
}

// Step 14: the two main bars, the area left for the reinforcing bars, and how many bars of
// 3.14 x d2^2 / 400 cm2 it takes (d2 in mm).
template <class A, class R>
void ReinforcingCount(A& a, R& r) {
  r.A1 =
      a.Name("A1", kCm2,
             Finite(a.K(kPi) * (Square(r.d1 / a.K(kRadiusCmPerDiameterMm)) * a.K(kMainBarCount))));
  r.Arem = Finite(r.As - r.A1);
  r.Nf =
      a.Name("Nf", kNone, Quotient(Finite(r.Arem * a.K(kBarAreaDivisor)), a.K(kPi) * Square(r.d2)));
}

// Step 16: the count N, and the whole bars shown, which it returns.
template <class A, class R>
auto CountBox(A& a, R& r) {
  r.N = Finite(r.Nf + a.K(1.0));
  return a.Name("n", kNone, Floor(r.N));
}

// The area of one bar of diameter `d` mm, in cm2: 3.14 d² ÷ 400.
template <class A, class D>
auto OneBarArea(A& a, const D& d) {
  return a.K(kPi) * Square(d) / a.K(kBarAreaDivisor);
}

// The area of the bars shown: the two main bars and the `n` reinforcing bars shown by
// CountBox, none below a count of 1, which never takes steel away from the main bars.
template <class A, class R, class N>
auto ProvidedArea(A& a, const R& r, const N& n) {
  if (!(ValueOf(n) > 0)) return a.Name("As,provided", kCm2, Finite(r.A1));
  return a.Name("As,provided", kCm2, Finite(r.A1 + n * OneBarArea(a, r.d2)));
}

// After the bar choice (step 18): the bars provided, proven in the terms of the steel area's
// own formula. The two main bars and the reinforcing bars shown give As,provided; at 0.85 Fy
// they take the force T, which a concrete block at 0.51 f'c balances over the flange width s
// to the depth a, and T on the lever d − a ÷ 2 carries Mr. `n` is the count shown by
// CountBox.
template <class A, class R, class N>
void ProvidedSteel(A& a, R& r, const N& n) {
  r.As_provided = ProvidedArea(a, r, n);
  r.T = a.Name("T", kKg, Finite(r.As_provided * (a.K(kSteelStressFactor) * r.Fy)));
  r.a = a.Name("a", kCm, Quotient(r.T, a.K(kConcreteBlockFactor) * r.fc * r.s));
  r.Mr = a.Name("Mr", kKgCm, Finite(r.T * (r.d - r.a / a.K(2.0))));
}

// Step 19: the shear at d from the support against what the concrete of the 10 cm web
// carries.
template <class A, class R>
void Shear(A& a, R& r) {
  r.Vu = a.Name("Vu", kKg, Finite(r.Le * r.q / a.K(2.0)));
  r.Vd = a.Name("Vd", kKg, Finite(r.Vu - Finite(r.d / a.K(kCmPerMetre) * r.q)));
  r.Vc = a.Name("Vc", kKg, Finite(a.K(kShearStressFactor) * Root(r.fc) * a.K(kWebWidth) * r.d));
}

// Step 20: the diameter of bar E, mm.
template <class A, class R>
void BarE(A& a, R& r) {
  r.xE = a.Name("xE", kMm, Finite(a.K(kMmPerCm) * Floor(a.K(1.0) + Root(r.As) / a.K(kPi))));
}

// Step 22: a fifth of the span, in cm, along bar E, and the lattice height figure.
template <class A, class R>
void Detailing(A& a, R& r) {
  r.lE = a.Name("lE", kCm, Floor(Finite(r.Le * a.K(kBarESpanFraction) * a.K(kCmPerMetre))));
  r.hl = a.Name("hl", kCm, FiniteSingle(r.hb - r.t / a.K(2.0f)));
}

// The length of a joist over the span Le, m, resting a bearing b, cm, on each support, from
// the figures as their boxes show them: a span of 4.35 m is 435 cm.
template <class A, class S, class B>
auto JoistLength(A& a, const S& span, const B& bearing) {
  return AsShownDouble(AsShownSingle(span) * a.K(kCmPerMetre)) + a.K(2.0) * AsShownSingle(bearing);
}

// The bottom bars in one row across the heel: the clear width b inside the cover, the width w
// that the two main bars d1 and the `n` reinforcing bars d2 take, and the clear gap g between
// each two. Returns {b, w, g}, mm.
template <class A, class D, class N>
auto HeelRow(A& a, const D& d1, const D& d2, const N& n) {
  const auto b = a.Name("b", kMm, (a.K(kWebWidth) - a.K(2.0) * a.K(kCover)) * a.K(kMmPerCm));
  const auto w = a.Name("w", kMm, a.K(kMainBarCount) * d1 + n * d2);
  const auto g = a.Name("g", kMm, (b - w) / Grouped(n + a.K(kMainBarCount - 1)));
  return std::array{b, w, g};
}

}  // namespace steps

// The lines of every step of a completed run, described from the inputs `record` holds:
// each quantity with its formula, its figures and its value, which is the record's own.
// A record of a run that did not complete describes the steps it reached; a step that cannot
// be computed ends the description there. Never throws.
class DesignDescription {
 public:
  explicit DesignDescription(const NumberFormat& format) : arithmetic_(format) {}
  std::span<const FormulaLine> Lines(DesignStep step) const { return arithmetic_.Lines(step); }

 private:
  friend DesignDescription DescribeDesign(const DesignRecord&, const NumberFormat&);
  DescribedArithmetic arithmetic_;
};
DesignDescription DescribeDesign(const DesignRecord& record, const NumberFormat& format);

}  // namespace zelvar
