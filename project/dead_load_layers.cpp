#include "project/dead_load_layers.h"

#include "calc/design_factors.h"
#include "calc/joist_steps.h"
#include "calc/number_text.h"

namespace zelvar {
namespace {

// A layer's load from its thickness, cm, and its unit weight, kg/m3.
template <class A, class F>
auto LoadByThickness(A& a, const F& thickness, const F& unit_weight) {
  return AsShownSingle(thickness) / a.K(factors::kCmPerMetre) * AsShownSingle(unit_weight);
}

}  // namespace

// The arithmetic is on the figures as typed (0.7 cm, not the Single 0.69999999 it is held
// as), so 0.7 cm of 1300 kg/m3 is 9.1 kg/m2 as the engineer's own sum gives it.
double LayerLoad(const DeadLoadLayer& layer) {
  if (!layer.by_thickness) return AsShownSingle(layer.load);
  PlainArithmetic a;
  return LoadByThickness(a, layer.thickness, layer.unit_weight);
}

std::string LayerLoadRule(const NumberFormat& format) {
  DescribedArithmetic a(format);
  return LoadByThickness(a, SymbolTerm(0.0f, "ضخامت", std::string()),
                         SymbolTerm(0.0f, "وزن مخصوص", std::string()))
      .text.symbols;
}

float DeadLoadSum(const DeadLoadLayers& layers) {
  double sum = 0;
  for (const DeadLoadLayer& layer : layers) sum += LayerLoad(layer);
  return BoxFigure(static_cast<float>(sum));
}

std::string DeadLoadSumDiffers(float dl, float sum, std::string_view whose_sum,
                               const NumberFormat& format) {
  return "DL = " + FormatSingle(dl, format) + " kg/m2 با " + std::string(whose_sum) + " (" +
         FormatSingle(sum, format) + " kg/m2) برابر نيست.";
}

}  // namespace zelvar
