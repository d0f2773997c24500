#pragma once

// A dead load's owners: the floor's DL and layers and a type's own, and the edits that keep a
// DL with layers their sum.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"
#include "project/dead_load_layers.h"

namespace zelvar {

struct Project;
struct JoistType;

// The build-up of a type's dead load: its own layers, else the floor's where its DL is the
// floor's; empty where its DL was typed without layers.
const DeadLoadLayers& EffectiveDeadLoadLayers(const Project& project, const JoistType& type);

// The edits of a dead load, one owner at each level: the floor's DL and layers (the floor
// menu's layer editor, the floor's DL box), and a type's own DL and layers (the schedule's
// type editor, the type's DL boxes). Every editor makes its edit through these, so that a DL
// with layers is always their sum and the project file always takes the project: a DL typed
// that is not the sum of the layers it had lets them go, and the editor says so
// (LayersLetGoMessage).

// What an edit of a DL did to the layers it had.
struct DeadLoadEdit {
  bool layers_let_go = false;
  float sum = 0;  // the sum of the layers let go, kg/m2
};

// The floor's DL typed as `dl`: the floor's layers stay where they sum to it, else they go.
//   layers of 334, dl 334 -> kept ; layers of 334, dl 400 -> let go, DL 400
DeadLoadEdit SetFloorDeadLoad(Project& project, float dl);

// A type's own DL typed as `dl`, or none (nullopt: the type takes the floor's). Its own
// layers stay where they sum to `dl`, else they go: a DL of its own cleared lets them go too.
DeadLoadEdit SetTypeDeadLoad(JoistType& type, std::optional<float> dl);

// The floor's layers from its layer editor: the floor's DL is their sum. No layers: the
// floor's DL stays as it was, a figure typed.
void SetFloorLayers(Project& project, DeadLoadLayers layers);

// A type's own layers from its layer editor: its own DL is their sum. No layers: the type
// has no DL of its own and takes the floor's.
void SetTypeLayers(JoistType& type, DeadLoadLayers layers);

// The words an editor shows when an edit let layers go, naming whose they were ("سقف",
// "تيرچه J1"), the DL typed and the sum of the layers:
//   "لايه هاي بار مرده سقف کنار گذاشته شد: DL = 400 kg/m2 با جمع آنها (334 kg/m2) برابر نيست."
std::string LayersLetGoMessage(std::string_view whose, float dl, float sum,
                               const NumberFormat& format);

}  // namespace zelvar
