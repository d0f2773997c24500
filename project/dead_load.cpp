#include "project/dead_load.h"

#include <cmath>

#include "calc/design_factors.h"
#include "calc/joist_steps.h"
#include "project/floor_project.h"
#include "project/project_rules.h"

namespace zelvar {
namespace {

// A layer's load from its thickness, cm, and its unit weight, kg/m3.
template <class A, class F>
auto LoadByThickness(A& a, const F& thickness, const F& unit_weight) {
  return AsShownSingle(thickness) / a.K(factors::kCmPerMetre) * AsShownSingle(unit_weight);
}

// "DL = 400 kg/m2 با جمع آنها (334 kg/m2) برابر نيست."
std::string SumDiffers(float dl, float sum, std::string_view whose_sum,
                       const NumberFormat& format) {
  return "DL = " + FormatSingle(dl, format) + " kg/m2 با " + std::string(whose_sum) + " (" +
         FormatSingle(sum, format) + " kg/m2) برابر نيست.";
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

std::string DeadLoadProblem(const DeadLoadLayers& layers, float dl) {
  const NumberFormat point;
  if (layers.size() > kMaxDeadLoadLayers) {
    return "بار مرده بيش از " + std::to_string(kMaxDeadLoadLayers) + " لايه دارد.";
  }
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const DeadLoadLayer& layer = layers[i];
    const std::string at = "لايه " + std::to_string(i + 1) + " بار مرده: ";
    const TextCheck name = CheckText(ProjectText::kLayerName, layer.name);
    if (!name.ok()) return at + TextMessage(ProjectText::kLayerName, name, layer.name);
    // A layer the table and the sheet name: a name of blanks would be a row of figures alone.
    if (TrimmedMark(layer.name).empty()) {
      return at + std::string(TextCaption(ProjectText::kLayerName)) +
             " خالي است؛ نامي مانند «موزاييک» بنويسيد.";
    }
    const auto figure = [&](ProjectFigure which, float value) {
      const FigureFault fault = CheckFigure(which, value);
      return fault == FigureFault::kNone ? std::string() : FigureMessage(which, fault, point);
    };
    std::string problem = layer.by_thickness
                              ? figure(ProjectFigure::kLayerThickness, layer.thickness)
                              : figure(ProjectFigure::kLayerLoad, layer.load);
    if (problem.empty() && layer.by_thickness) {
      problem = figure(ProjectFigure::kLayerUnitWeight, layer.unit_weight);
    }
    if (!problem.empty()) return at + problem;
  }
  if (layers.empty()) return {};
  const float sum = DeadLoadSum(layers);
  if (!std::isfinite(sum)) return "جمع لايه هاي بار مرده بيش از حد بزرگ است.";
  if (sum != dl) {
    return "بار مرده " + SumDiffers(dl, sum, "جمع لايه هاي آن", point);
  }
  return {};
}

const DeadLoadLayers& EffectiveDeadLoadLayers(const Project& project, const JoistType& type) {
  static const DeadLoadLayers kNone;
  if (!type.dl_layers.empty()) return type.dl_layers;
  return type.overrides[kDeadLoadInput] ? kNone : project.dl_layers;
}

DeadLoadEdit SetFloorDeadLoad(Project& project, float dl) {
  DeadLoadEdit edit;
  if (!project.dl_layers.empty() && DeadLoadSum(project.dl_layers) != dl) {
    edit = {true, DeadLoadSum(project.dl_layers)};
    project.dl_layers.clear();
  }
  project.floor[kDeadLoadInput] = dl;
  return edit;
}

DeadLoadEdit SetTypeDeadLoad(JoistType& type, std::optional<float> dl) {
  DeadLoadEdit edit;
  if (!type.dl_layers.empty() && (!dl || DeadLoadSum(type.dl_layers) != *dl)) {
    edit = {true, DeadLoadSum(type.dl_layers)};
    type.dl_layers.clear();
  }
  type.overrides[kDeadLoadInput] = dl;
  return edit;
}

void SetFloorLayers(Project& project, DeadLoadLayers layers) {
  if (!layers.empty()) project.floor[kDeadLoadInput] = DeadLoadSum(layers);
  project.dl_layers = std::move(layers);
}

void SetTypeLayers(JoistType& type, DeadLoadLayers layers) {
  if (layers.empty()) {
    type.overrides[kDeadLoadInput].reset();
  } else {
    type.overrides[kDeadLoadInput] = DeadLoadSum(layers);
  }
  type.dl_layers = std::move(layers);
}

std::string LayersLetGoMessage(std::string_view whose, float dl, float sum,
                               const NumberFormat& format) {
  return "لايه هاي بار مرده " + std::string(whose) +
         " کنار گذاشته شد: " + SumDiffers(dl, sum, "جمع آنها", format);
}

}  // namespace zelvar
