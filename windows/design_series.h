#pragma once

// Many joist design runs from one field set: the same design at a series of spans, and the
// same design with every pair of bars from the two lists. Each run is a full DesignRun on a
// copy of the fields, so a row is exactly what the main window would show for it.

#include <vector>

#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "calc/run_outcome.h"

namespace zelvar {

// One run: the boxes as it left them, how it ended and its quantities.
struct SeriesRun {
  JoistFields fields;
  RunOutcome outcome;
  DesignRecord record;
};

// The design of `base` at spans from, from + step, ... up to `to`; the span box Text5 of each
// copy holds FormatSingle of the span rounded to a Single, so it reads back as that Single.
// A span within a ten-thousandth of a step beyond `to` still counts, so 3 to 7.5 by 0.1 ends
// at 7.5. Needs from > 0, step > 0 and from <= to; otherwise the series is empty.
//   (3, 7.5, 0.25) -> 19 runs at 3, 3.25, ..., 7.5
std::vector<SeriesRun> DesignAtSpans(const JoistFields& base, const NumberFormat& format,
                                     float from, float to, float step);

// A pair of bars that suits the required area: the run with List1 = main_index and
// List2 = reinforcing_index completed, its bar choice check passed (0 <= N <= 2) and its As
// stayed below the upper steel limit.
struct BarPair {
  Whole main_index = -1;
  Whole reinforcing_index = -1;
  int reinforcing_count = 0;  // floor(N): the bars beside the two main bars
  double required = 0;        // As of the run, cm2
  double provided = 0;        // 2 main bars and the reinforcing bars, pi as 3.14, cm2
  double excess = 0;          // provided - required, cm2
  SeriesRun run;
};

// Every List1 x List2 pair that suits `base` (its own list selections are ignored), lightest
// first: by provided area, then by fewer bars, then by the smaller main bar. Empty when no
// pair suits, or when the inputs of `base` cannot be read.
std::vector<BarPair> SuitableBarPairs(const JoistFields& base, const NumberFormat& format);

}  // namespace zelvar
