/*
 * Keeps a dead load and its layers in step, for the floor and for a type. Typing a DL drops layers
 * whose sum differs; setting layers writes their sum into the DL. The lookup then reads an
 * override without layers as a typed figure.
 */
#include "project/dead_load.h"

#include "project/floor_project.h"

namespace zelvar {

const DeadLoadLayers& EffectiveDeadLoadLayers(const Project& project, const JoistType& type) {
  // Static, so the returned reference outlives the call.
  static const DeadLoadLayers kNone;
  if (!type.dl_layers.empty()) return type.dl_layers;
  return type.overrides[kDeadLoadInput] ? kNone : project.dl_layers;
}

DeadLoadEdit SetFloorDeadLoad(Project& project, float dl) {
  DeadLoadEdit edit;
  // Exact comparison works because DeadLoadSum rounds its total as the DL box does.
  if (!project.dl_layers.empty() && DeadLoadSum(project.dl_layers) != dl) {
    edit = {true, DeadLoadSum(project.dl_layers)};
    project.dl_layers.clear();
  }
  project.floor[kDeadLoadInput] = dl;
  return edit;
}

DeadLoadEdit SetTypeDeadLoad(JoistType& type, std::optional<float> dl) {
  DeadLoadEdit edit;
  // Clearing the DL drops even matching layers, which would otherwise still win in the lookup.
  if (!type.dl_layers.empty() && (!dl || DeadLoadSum(type.dl_layers) != *dl)) {
    edit = {true, DeadLoadSum(type.dl_layers)};
    type.dl_layers.clear();
  }
  type.overrides[kDeadLoadInput] = dl;
  return edit;
}

void SetFloorLayers(Project& project, DeadLoadLayers layers) {
  // Summed before the move below takes the layers away.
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
         " کنار گذاشته شد: " + DeadLoadSumDiffers(dl, sum, "جمع آنها", format);
}

}  // namespace zelvar
