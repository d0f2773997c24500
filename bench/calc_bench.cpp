// The two runs the buttons start, timed on the worked cases: the default joist with T10 main
// bars and T8 reinforcing bars, the same over a 7.5 m span (depth and upper steel checks
// fail), a run that stops at an unreadable box, and the tie bar for the default area.
// BM_DesignRunFloor is what no design run can do without, timed the same way: the ratio
// BM_DesignRunDefaults / BM_DesignRunFloor is the price of the run's exactness and checks.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/messages.h"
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

// The floor of a design run: the same eight texts read (plain std::from_chars), the same
// arithmetic in the same order and precisions, the same comparisons, the same numbers
// formatted (plain shortest std::to_chars) and the same box strings assigned, but none of
// the run's guards, regional digits, separators, 7- and 15-digit rules or record.
void AssignNumber(std::string& box, auto value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  box.assign(buffer, end);
}

float ReadPlain(const std::string& text) {
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Out of line, as DesignRun is.
[[gnu::noinline]] void DesignFloor(JoistFields& f) {
  const float DL = ReadPlain(f.Text1), LL = ReadPlain(f.Text2), fc = ReadPlain(f.Text3),
              Fy = ReadPlain(f.Text4), Le = ReadPlain(f.Text5), hb = ReadPlain(f.Text10),
              s = ReadPlain(f.Text11), t = ReadPlain(f.Text12);
  const Whole d1 = static_cast<Whole>(6 + 2 * f.List1);
  const Whole d2 = static_cast<Whole>(6 + 2 * f.List2);

  const double wu = 1.5 * LL + 1.25 * DL;
  if (t < 5) {
    f.Text17 = messages::M1;
    f.Text12.clear();
  } else {
    f.Text17.clear();
  }
  const double hmin = (Fy / 6700.0 + 0.4) * (Le / 20.0 * 100);
  const float h = hb + t;
  if (!(hmin < h)) {
    f.Text17 = messages::M2;
    f.Text10.clear();
  }
  const float ls = static_cast<float>((s - 10.0) / 100);
  const double Ms = 100 * (static_cast<double>(ls) * ls * wu / 12);
  const double Sx = static_cast<double>(t) * t * 100 / 6;
  const double fs = Ms / Sx;
  const double fa = 1.14 * std::sqrt(fc);
  if (fa < fs) {
    f.Text17 = messages::M3;
    f.Text12.clear();
  }
  const double q = wu * static_cast<float>(s / 100.0);
  const double Mu = 100 * (static_cast<double>(Le) * Le * q / 8);
  const double d = (h - 2.0) - d1 / 20.0;
  const float half_slab = static_cast<float>(t / 2.0);
  const double Mc = (d - half_slab) * (fc * 0.51 * t * s);
  if (!(Mu < Mc)) {
    f.Text17 = messages::M4;
    f.Text10.clear();
  }
  const double K = fc * 0.51 * s;
  const double lever = std::sqrt(1 - 2 * Mu / (d * d * K));
  double as = 1.1 * ((1 - lever) * (d * K / (0.85 * Fy)));
  const double rb = 6000 / (Fy + 6000.0) * (fc / Fy * 0.51);
  const double Asmax = d * (10 * rb);
  const float r1 = static_cast<float>(14 / static_cast<double>(Fy));
  const double r2 = std::sqrt(fc) / Fy * 0.79;
  const double Asmin = d * (10 * (r1 > r2 ? r1 : r2));
  if (as < Asmin) as = Asmin;
  if (!(as < Asmax)) {
    f.Text17 = messages::M5;
    f.Text10.clear();
  }
  AssignNumber(f.Text9, as);
  f.Text20 = messages::kAreaUnit;
  f.Text24 = messages::kAreaCaption;
  const double main_radius = d1 / 20.0;
  const double A1 = 3.14 * (main_radius * main_radius * 2);
  const double Nf = (as - A1) * 400 / (static_cast<double>(d2) * d2 * 3.14);
  char buffer[8];
  f.Text25.assign("2T");
  f.Text25.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, d1).ptr);
  f.Text25.append("  + ");
  const double N = Nf + 1;
  AssignNumber(f.Text26, std::floor(N));
  f.Text27.assign("T");
  f.Text27.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, d2).ptr);
  if (N < 0) {
    f.Text8 = messages::M6;
  } else {
    f.Text8.clear();
  }
  if (N > 2) f.Text8 = messages::M7;
  f.Text22 = f.Text25;
  f.Text23 = f.Text26;
  f.Text28 = f.Text27;
  const double Vu = Le * q / 2;
  const double Vd = Vu - d / 100 * q;
  const double Vc = d * (std::sqrt(fc) * 0.4158 * 10);
  if (Vd > Vc) {
    f.Text29 = messages::M8;
    f.Text30 = messages::M9;
  } else {
    f.Text29.clear();
    f.Text30 = " ";
  }
  const double xE = 10 * std::floor(1 + std::sqrt(as) / 3.14);
  f.Text21.assign("T");
  f.Text21.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, xE).ptr);
  f.Text14 = Le < 4 ? " T 8 " : " T 10 ";
  if (Le > 5.6f) f.Text14 = " T 12 ";
  AssignNumber(f.Text15, std::floor(Le * 0.2 * 100));
  f.Text15.append(" cm");
  f.Text16 = "12";
  f.Text7 = "T6";
  AssignNumber(f.Text19, hb - t / 2.0f);
}

void BM_DesignRunFloor(benchmark::State& state) {
  const JoistFields start = DefaultJoist(NumberFormat{"."});
  for (auto _ : state) {
    JoistFields fields = start;
    DesignFloor(fields);
    benchmark::DoNotOptimize(fields.Text19.data());
  }
}
BENCHMARK(BM_DesignRunFloor);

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
    TieBarResult result = TieBarRun(fields, format);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(fields.Text2.data());
  }
}
BENCHMARK(BM_TieBarRun);

}  // namespace
}  // namespace zelvar

BENCHMARK_MAIN();
