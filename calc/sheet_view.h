#pragma once

// The parts of a calculation sheet around its checks, for every front end that prints one:
// the summary a reviewer reads first (the verdict, what fails and what its message asks
// for, the bars), and the basis of the design (the rules, the support, the load combination
// and what each factor of the arithmetic does). The words and figures are made here once;
// the pages only lay them out.

#include <string>
#include <string_view>
#include <vector>

#include "design_view.h"
#include "number_text.h"

namespace zelvar {

// One check that failed, with the change its messages ask for.
struct SummaryFailure {
  CheckId id = CheckId::kSlabThickness;
  std::string_view name;  // CheckCaption: "برش"
  std::string change;     // the remedy the program found (CheckRow::remedy), or else the
                          // messages the check wrote, blanks trimmed, as one sentence;
                          // "" for a check that writes none
};

// What page 1 of a sheet says first.
struct DesignSummary {
  bool accepted = false;
  std::string_view verdict;  // "طرح قابل قبول است" (accepted) or "طرح قابل قبول نيست"
  std::vector<SummaryFailure> failures;  // in the order the run made the checks
  std::string arrangement;               // the bars shown: "2T10 + 6T8"; "—" when none
};

// The summary of a completed run's rows. Accepted when no check failed (the lower steel
// limit only raises As and is never a failure). A view of a run that did not complete is
// not accepted and names no check.
//   defaults, T10 / T8 -> not accepted; failures bar choice (M7's words) and shear (M8 and
//   M9 as one sentence); arrangement "2T10 + 6T8"
DesignSummary SummarizeDesign(const DesignView& view);

// The stamp across every printed drawing of a design that is not accepted: "قابل قبول نيست".
std::string_view NotAcceptedStamp();

// The captions of the summary's lines: "نتيجه کلي", "کنترل هاي رد شده", "ميلگرد کششي".
struct SummaryCaptions {
  std::string_view heading;      // "خلاصه طراحي"
  std::string_view verdict;      // "نتيجه کلي"
  std::string_view failures;     // "کنترل هاي رد شده و اصلاح لازم"
  std::string_view arrangement;  // "ميلگرد کششي کف تيرچه"
};
SummaryCaptions SummaryWords();

// One line of the design's basis: a topic, what it says in words, and the formula where
// it has one (left to right, as the design's steps write it: joist_steps.h, with the factors
// of design_factors.h as FormatDouble writes them in `format`).
struct BasisLine {
  std::string_view topic;  // "تکيه گاه"
  std::string words;       // "تيرچه با دو تکيه گاه ساده ..."
  std::string formula;     // "Mu = 100 × Le² × q ÷ 8"; "" when the line has none
};

// The basis of every joist design: the rules followed, the support (a simply supported
// joist, Mu = 100 × Le² × q ÷ 8), the load combination (wu = 1.5 LL + 1.25 DL) on a line of
// its own, then each factor of the arithmetic with what it does there. The formulas are the
// ones the steps compute and the check rows print, so a changed factor or order changes its
// line.
std::vector<BasisLine> DesignBasis(const NumberFormat& format);

// The heading of the basis block: "مبناي طراحي".
std::string_view DesignBasisHeading();

// The captions of the sign-off block that closes a sheet and follows a floor report's schedule:
// the issue date and the revision of the documents, then a column for each of those who sign
// (the designer, the checker, the approver) with the name, the licence and a box for the
// signature and the stamp.
struct SignOffCaptions {
  std::string_view heading;     // "امضا و مهر"
  std::string_view issue_date;  // "تاريخ صدور"
  std::string_view revision;    // "شماره بازنگري"
  std::string_view designer;    // "مهندس طراح"
  std::string_view checker;     // "مهندس کنترل کننده"
  std::string_view approver;    // "تاييد کننده"
  std::string_view name;        // "نام"
  std::string_view licence;     // "شماره پروانه اشتغال"
  std::string_view signature;   // "امضا و مهر"
};
SignOffCaptions SignOffWords();

}  // namespace zelvar
