#pragma once

// A quantity of the design with the two texts a hand calculation writes for it: its formula
// in symbols and the same formula with the figures put in. The design's steps are written once
// over numbers (joist_steps.h); the plain run computes them with float and double, the sheet
// with Term, whose operators compute the same value in the same order and types while they
// write the texts, so the sheet can only print what the run computed.
//
//   Term<float> Fy = SymbolTerm(3000.0f, "Fy", "3000");
//   Term<double> k = NumberTerm(6700.0, "6700");
//   Fy / k + NumberTerm(0.4, "0.4")  -> value 0.847761..., symbols "Fy ÷ 6700 + 0.4",
//                                       figures "3000 ÷ 6700 + 0.4"
//
// A Term<float> plus a Term<float> is a Term<float>, as float plus float is a float; any
// double on either side makes a Term<double>. Single() rounds to a float where the run does.
// The checks of the run (Finite, Quotient, Root, Single, FiniteSingle) throw
// ArithmeticFailure, as they do over plain numbers.
//
// Texts: juxtaposition binds tightest, then × and ÷, then + and −, and parentheses are
// written only where that reading would change the value: "100 × ls² × wu ÷ 12" for
// 100 × (ls² × wu ÷ 12), "Fy ÷ (Fy + 6000)", "(d − t ÷ 2) × 0.51 f'c t s". A factor before a
// symbol or a root is written beside it in the symbols ("1.5 LL", "1.14 √f'c") and with × in
// the figures ("1.5 × 200"). Grouped() keeps parentheses the reader needs to see a quantity
// whole: "(Le ÷ 20 × 100)".

#include <cfloat>
#include <cmath>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "number_text.h"
#include "run_outcome.h"

namespace zelvar {

// A step that cannot be computed; the run catches it and ends with kArithmeticError.
struct ArithmeticFailure {
  ArithmeticError why;
};

// ---------------------------------------------------------------------------------------
// The checks over plain numbers, as the run makes them.

// `x` when finite; kOutOfRange otherwise.
inline double Finite(double x) {
  if (!std::isfinite(x)) throw ArithmeticFailure{ArithmeticError::kOutOfRange};
  return x;
}

// A float sum or difference that stayed a float: kOutOfRange when it overflowed.
inline float FiniteSingle(float x) {
  if (!std::isfinite(x)) throw ArithmeticFailure{ArithmeticError::kOutOfRange};
  return x;
}

// numerator / divisor: kZeroDivisor for a divisor of 0, kOutOfRange for a result beyond
// the Double range.
inline double Quotient(double numerator, double divisor) {
  if (divisor == 0) throw ArithmeticFailure{ArithmeticError::kZeroDivisor};
  return Finite(numerator / divisor);
}

// The square root: kNegativeSquareRoot below 0.
inline double Root(double x) {
  if (x < 0) throw ArithmeticFailure{ArithmeticError::kNegativeSquareRoot};
  return std::sqrt(x);
}

// A Double rounded to the nearest Single; kOutOfRange beyond the Single range.
inline float Single(double x) {
  if (!(std::fabs(Finite(x)) <= FLT_MAX)) throw ArithmeticFailure{ArithmeticError::kOutOfRange};
  return static_cast<float>(x);
}

// x × x, in double.
inline double Square(double x) { return x * x; }

// The larger of the two, `a` when they are equal.
inline double Max(double a, double b) { return a < b ? b : a; }

inline double Floor(double x) { return std::floor(x); }

// Plain numbers have no parentheses to keep.
template <class T>
requires std::is_arithmetic_v<T> T Grouped(T x) { return x; }

// The value of a plain number, for a step that chooses its formula by a value.
template <class T>
requires std::is_arithmetic_v<T> T ValueOf(T x) { return x; }

// ---------------------------------------------------------------------------------------
// Terms.

// How tightly a text binds, loosest first: a sum, a product (× ÷), factors written side by
// side, and an atom (a figure, a symbol, a root, a square, a function, a group).
enum class Binding : unsigned char { kSum, kProduct, kJuxtaposed, kAtom };

// What a term is, for writing products side by side.
enum class TermKind : unsigned char {
  kNumber,      // a constant of the design: "6700"
  kSymbol,      // an input or a named quantity: "Fy"
  kRoot,        // "√f'c"
  kJuxtaposed,  // factors side by side: "0.51 f'c t"
  kOther,
};

// The two texts of a term.
struct TermText {
  std::string symbols;  // "Fy ÷ 6700 + 0.4"
  std::string figures;  // "3000 ÷ 6700 + 0.4"
  Binding symbols_binding = Binding::kAtom;
  Binding figures_binding = Binding::kAtom;
  TermKind kind = TermKind::kOther;
};

enum class TermOperation : unsigned char { kAdd, kSubtract, kMultiply, kDivide };

// The texts of `left` `operation` `right`, with the parentheses each side needs.
TermText CombineTerms(TermOperation operation, const TermText& left, const TermText& right);

// The texts of a function of one or two terms: "√x", "x²", "floor(x)", "max(a , b)", "(x)".
TermText RootText(const TermText& x);
TermText SquareText(const TermText& x);
TermText FloorText(const TermText& x);
TermText MaxText(const TermText& a, const TermText& b);
TermText GroupedText(const TermText& x);

template <class T>
struct Term {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);
  T value = 0;
  TermText text;
};

// A constant of the design: its figure is its symbol.
//   NumberTerm(0.4, "0.4")
template <class T>
Term<T> NumberTerm(T value, std::string figure) {
  TermText text{figure, std::move(figure), Binding::kAtom, Binding::kAtom, TermKind::kNumber};
  return {value, std::move(text)};
}

// An input or a quantity named on a line of its own: "Fy" with its figure "3000".
template <class T>
Term<T> SymbolTerm(T value, std::string_view symbol, std::string figure) {
  TermText text{std::string(symbol), std::move(figure), Binding::kAtom, Binding::kAtom,
                TermKind::kSymbol};
  return {value, std::move(text)};
}

template <class A, class B>
auto operator+(const Term<A>& a, const Term<B>& b) {
  return Term<decltype(a.value + b.value)>{a.value + b.value,
                                           CombineTerms(TermOperation::kAdd, a.text, b.text)};
}

template <class A, class B>
auto operator-(const Term<A>& a, const Term<B>& b) {
  return Term<decltype(a.value - b.value)>{a.value - b.value,
                                           CombineTerms(TermOperation::kSubtract, a.text, b.text)};
}

template <class A, class B>
auto operator*(const Term<A>& a, const Term<B>& b) {
  return Term<decltype(a.value * b.value)>{a.value * b.value,
                                           CombineTerms(TermOperation::kMultiply, a.text, b.text)};
}

template <class A, class B>
auto operator/(const Term<A>& a, const Term<B>& b) {
  return Term<decltype(a.value / b.value)>{a.value / b.value,
                                           CombineTerms(TermOperation::kDivide, a.text, b.text)};
}

template <class T>
Term<double> Finite(const Term<T>& x) {
  return {Finite(static_cast<double>(x.value)), x.text};
}

inline Term<float> FiniteSingle(const Term<float>& x) { return {FiniteSingle(x.value), x.text}; }

template <class A, class B>
Term<double> Quotient(const Term<A>& numerator, const Term<B>& divisor) {
  return {Quotient(numerator.value, divisor.value),
          CombineTerms(TermOperation::kDivide, numerator.text, divisor.text)};
}

template <class T>
Term<double> Root(const Term<T>& x) {
  return {Root(x.value), RootText(x.text)};
}

template <class T>
Term<float> Single(const Term<T>& x) {
  return {Single(x.value), x.text};
}

template <class T>
Term<double> Square(const Term<T>& x) {
  return {Square(x.value), SquareText(x.text)};
}

template <class A, class B>
Term<double> Max(const Term<A>& a, const Term<B>& b) {
  return {Max(a.value, b.value), MaxText(a.text, b.text)};
}

template <class T>
Term<double> Floor(const Term<T>& x) {
  return {Floor(x.value), FloorText(x.text)};
}

template <class T>
Term<T> Grouped(const Term<T>& x) {
  return {x.value, GroupedText(x.text)};
}

template <class T>
T ValueOf(const Term<T>& x) {
  return x.value;
}

// The figure a box shows for the quantity, read back (number_text.h); the texts stay.
inline Term<double> AsShownSingle(const Term<float>& x) { return {AsShownSingle(x.value), x.text}; }
inline Term<double> AsShownDouble(const Term<double>& x) {
  return {AsShownDouble(x.value), x.text};
}

// ---------------------------------------------------------------------------------------
// Lines of a calculation.

// A quantity of a run, for people and for files.
struct Figure {
  double value = 0;
  std::string text;       // FormatFigure: "4.542", "226019"
  std::string full;       // FormatDouble: "4.54160233277327"
  std::string_view unit;  // "cm2"; empty for a pure number

  // "4.542 cm2"; the text alone when there is no unit.
  std::string WithUnit() const;
};

// `value` with its unit, to engineering precision and in full.
//   MakeFigure(226018.764865399, "kg.cm", ".") -> {"226019", "226018.764865399", "kg.cm"}
Figure MakeFigure(double value, std::string_view unit, const NumberFormat& format);

// One line of a calculation, as a hand calculation writes it:
//   hmin = (Fy ÷ 6700 + 0.4) × (Le ÷ 20 × 100) = (3000 ÷ 6700 + 0.4) × (5.8 ÷ 20 × 100)
//        = 24.59 cm
// The factors in `formula` and `figures` are the design's own constants (design_factors.h),
// formatted from them with FormatDouble, so a changed factor changes the text. Figures put
// in are to engineering precision; a Single input shows as the box held it ("5.8").
struct FormulaLine {
  std::string quantity;  // "hmin"
  std::string formula;   // "(Fy ÷ 6700 + 0.4) × (Le ÷ 20 × 100)"; never empty
  std::string figures;   // "(3000 ÷ 6700 + 0.4) × (5.8 ÷ 20 × 100)"; empty when the
                         // formula is one symbol, whose figure is the result, or constants
                         // alone
  Figure result;         // 24.59 cm

  // "hmin = (Fy ÷ 6700 + 0.4) × (Le ÷ 20 × 100)"
  std::string Symbols() const;
  // "hmin = (3000 ÷ 6700 + 0.4) × (5.8 ÷ 20 × 100) = 24.59 cm"; "hmin = 24.59 cm" when
  // there are no figures to put in.
  std::string Substituted() const;
  // The step as one line of a hand calculation: the formula, the figures put in, the result.
  // "hmin = (Fy ÷ 6700 + 0.4) × (Le ÷ 20 × 100) = (3000 ÷ 6700 + 0.4) × (5.8 ÷ 20 × 100)
  // = 24.59 cm"; "As,provided = A1 = 2.261 cm2" when there are no figures to put in.
  std::string Worked() const;
};

// The line of `quantity`, computed as `term`.
//   LineOf("h", SymbolTerm(20.0f, "hb", "20") + SymbolTerm(5.0f, "t", "5"), "cm", ".")
//   -> "h = hb + t", "h = 20 + 5 = 25 cm"
template <class T>
FormulaLine LineOf(std::string_view quantity, const Term<T>& term, std::string_view unit,
                   const NumberFormat& format) {
  // One symbol, or constants alone, have no figures to put in.
  const bool no_figures =
      term.text.kind == TermKind::kSymbol || term.text.figures == term.text.symbols;
  return {std::string(quantity), term.text.symbols, no_figures ? std::string() : term.text.figures,
          MakeFigure(term.value, unit, format)};
}

}  // namespace zelvar
