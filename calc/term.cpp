#include "term.h"

#include "figure_text.h"

namespace zelvar {
namespace {

std::string Parenthesized(const std::string& text) { return "(" + text + ")"; }

std::string Side(const std::string& text, bool parenthesize) {
  return parenthesize ? Parenthesized(text) : text;
}

// Whether a side of `operation` needs parentheses to keep its value, by how tightly it binds.
// A sum inside a product does; a sum after a minus does; a divisor does unless it is an atom.
// A product after × or a sum after + reads the same without them.
bool LeftNeedsParentheses(TermOperation operation, Binding left) {
  const bool product = operation == TermOperation::kMultiply || operation == TermOperation::kDivide;
  return product && left == Binding::kSum;
}

bool RightNeedsParentheses(TermOperation operation, Binding right) {
  switch (operation) {
    case TermOperation::kAdd:
      return false;
    case TermOperation::kSubtract:
    case TermOperation::kMultiply:
      return right == Binding::kSum;
    case TermOperation::kDivide:
      return right != Binding::kAtom;
  }
  return true;
}

std::string_view Sign(TermOperation operation) {
  switch (operation) {
    case TermOperation::kAdd:
      return " + ";
    case TermOperation::kSubtract:
      return " − ";
    case TermOperation::kMultiply:
      return " × ";
    case TermOperation::kDivide:
      return " ÷ ";
  }
  return " ";
}

Binding BindingOf(TermOperation operation) {
  return operation == TermOperation::kAdd || operation == TermOperation::kSubtract
             ? Binding::kSum
             : Binding::kProduct;
}

std::string Join(TermOperation operation, const std::string& left, Binding left_binding,
                 const std::string& right, Binding right_binding) {
  std::string text = Side(left, LeftNeedsParentheses(operation, left_binding));
  text += Sign(operation);
  text += Side(right, RightNeedsParentheses(operation, right_binding));
  return text;
}

// A factor before a symbol or a root, or factors already side by side before one more
// symbol, are written side by side: "1.5 LL", "0.51 f'c t s", "1.14 √f'c".
bool SideBySide(const TermText& left, const TermText& right) {
  const bool factor = left.kind == TermKind::kNumber || left.kind == TermKind::kJuxtaposed;
  const bool symbol = right.kind == TermKind::kSymbol || right.kind == TermKind::kRoot;
  return factor && symbol;
}

// An atom keeps its text; anything else is put in parentheses before a ² or inside a √.
std::string AsAtom(const std::string& text, Binding binding) {
  return binding == Binding::kAtom ? text : Parenthesized(text);
}

}  // namespace

TermText CombineTerms(TermOperation operation, const TermText& left, const TermText& right) {
  TermText text;
  text.figures =
      Join(operation, left.figures, left.figures_binding, right.figures, right.figures_binding);
  text.figures_binding = BindingOf(operation);
  if (operation == TermOperation::kMultiply && SideBySide(left, right)) {
    text.symbols = left.symbols + " " + right.symbols;
    text.symbols_binding = Binding::kJuxtaposed;
    text.kind = TermKind::kJuxtaposed;
  } else {
    text.symbols =
        Join(operation, left.symbols, left.symbols_binding, right.symbols, right.symbols_binding);
    text.symbols_binding = BindingOf(operation);
  }
  return text;
}

TermText RootText(const TermText& x) {
  return {"√" + AsAtom(x.symbols, x.symbols_binding), "√" + AsAtom(x.figures, x.figures_binding),
          Binding::kAtom, Binding::kAtom, TermKind::kRoot};
}

TermText SquareText(const TermText& x) {
  return {AsAtom(x.symbols, x.symbols_binding) + "²", AsAtom(x.figures, x.figures_binding) + "²",
          Binding::kAtom, Binding::kAtom, TermKind::kOther};
}

TermText FloorText(const TermText& x) {
  return {"floor(" + x.symbols + ")", "floor(" + x.figures + ")", Binding::kAtom, Binding::kAtom,
          TermKind::kOther};
}

TermText MaxText(const TermText& a, const TermText& b) {
  return {"max(" + a.symbols + " , " + b.symbols + ")",
          "max(" + a.figures + " , " + b.figures + ")", Binding::kAtom, Binding::kAtom,
          TermKind::kOther};
}

TermText GroupedText(const TermText& x) {
  if (x.symbols_binding == Binding::kAtom && x.figures_binding == Binding::kAtom) return x;
  return {Parenthesized(x.symbols), Parenthesized(x.figures), Binding::kAtom, Binding::kAtom,
          TermKind::kOther};
}

std::string Figure::WithUnit() const {
  if (unit.empty()) return text;
  return text + " " + std::string(unit);
}

Figure MakeFigure(double value, std::string_view unit, const NumberFormat& format) {
  return {value, FormatFigure(value, format), FormatDouble(value, format), unit};
}

std::string FormulaLine::Symbols() const { return quantity + " = " + formula; }

std::string FormulaLine::Substituted() const {
  if (figures.empty()) return quantity + " = " + result.WithUnit();
  return quantity + " = " + figures + " = " + result.WithUnit();
}

std::string FormulaLine::Worked() const {
  if (figures.empty()) return Symbols() + " = " + result.WithUnit();
  return Symbols() + " = " + figures + " = " + result.WithUnit();
}

}  // namespace zelvar
