// The two runs the buttons start, timed on the worked cases: the default joist with T10 main
// bars and T8 reinforcing bars, the same over a 7.5 m span (depth and upper steel checks
// fail), a run that stops at an unreadable box, and the tie bar for the default area.

#include <benchmark/benchmark.h>

#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/tie_design.h"

namespace zelvar {
namespace {

JoistFields DefaultJoist(const NumberFormat& format) {
  JoistFields fields;
  ResetDefaults(fields, format);
  fields.List1 = 2;  // T10
  fields.List2 = 1;  // T8
  return fields;
}

// Each iteration starts from the boxes as the user left them, as a press of the button does.
void RunDesign(benchmark::State& state, const JoistFields& start, const NumberFormat& format) {
  for (auto _ : state) {
    JoistFields fields = start;
    RunOutcome outcome = DesignRun(fields, format);
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(fields.Text19.data());
  }
}

void BM_DesignRunDefaults(benchmark::State& state) {
  const NumberFormat format{"."};
  RunDesign(state, DefaultJoist(format), format);
}
BENCHMARK(BM_DesignRunDefaults);

void BM_DesignRunDefaultsSlash(benchmark::State& state) {
  const NumberFormat format{"/"};
  RunDesign(state, DefaultJoist(format), format);
}
BENCHMARK(BM_DesignRunDefaultsSlash);

void BM_DesignRunLongSpan(benchmark::State& state) {
  const NumberFormat format{"."};
  JoistFields fields = DefaultJoist(format);
  fields.Text5 = "7.5";
  RunDesign(state, fields, format);
}
BENCHMARK(BM_DesignRunLongSpan);

void BM_DesignRunInputError(benchmark::State& state) {
  const NumberFormat format{"."};
  JoistFields fields = DefaultJoist(format);
  fields.Text10.clear();  // emptied by an earlier failed check
  RunDesign(state, fields, format);
}
BENCHMARK(BM_DesignRunInputError);

void BM_DesignRunWithRecord(benchmark::State& state) {
  const NumberFormat format{"."};
  const JoistFields start = DefaultJoist(format);
  for (auto _ : state) {
    JoistFields fields = start;
    DesignRecord record;
    RunOutcome outcome = DesignRun(fields, format, &record);
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(record.checks.data());
  }
}
BENCHMARK(BM_DesignRunWithRecord);

void BM_TieBarRun(benchmark::State& state) {
  const NumberFormat format{"."};
  TieFields start;
  ResetTieDefaults(start);
  for (auto _ : state) {
    TieFields fields = start;
    RunOutcome outcome = TieBarRun(fields, format);
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(fields.Text2.data());
  }
}
BENCHMARK(BM_TieBarRun);

}  // namespace
}  // namespace zelvar

BENCHMARK_MAIN();
