#pragma once

// What the dead load of a floor is made of: its layers (finish, mortar, the slab, the blocks,
// the plaster below), each a thickness of a material of known unit weight, or a load given
// as it is. DL is their sum, the figure the DL box holds and the run reads.
//
// The program knows no unit weight of its own: the engineer types each, or takes it from the
// list of materials they keep.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"

namespace zelvar {

struct DeadLoadLayer {
  std::string name;          // "موزاييک"; one line, as a project detail
  bool by_thickness = true;  // a thickness of a material, or a load as it is
  float thickness = 0;       // cm, above 0
  float unit_weight = 0;     // kg/m3, above 0
  float load = 0;            // kg/m2, 0 or more; only when !by_thickness

  bool operator==(const DeadLoadLayer&) const = default;
};
using DeadLoadLayers = std::vector<DeadLoadLayer>;

inline constexpr std::size_t kMaxDeadLoadLayers = 50;

// DL is the first of the eight inputs (floor_project.h): the floor's and a type's own.
inline constexpr std::size_t kDeadLoadInput = 0;

// The load of one layer, kg/m2: thickness / 100 × unit weight, or its load, on the figures
// as their boxes show them.
//   5 cm of 2100 kg/m3 -> 105 ; 0.7 cm of 1300 -> 9.1 ; a load of 100 -> 100
double LayerLoad(const DeadLoadLayer& layer);

// The formula of a layer's load given by its thickness, in words: "ضخامت ÷ 100 × وزن مخصوص".
std::string LayerLoadRule(const NumberFormat& format);

// DL of the layers: their loads added in order, then held as the DL box holds a figure
// (a Single, as FormatSingle writes it and ParseSingle reads it back). 0 for no layers.
//   {5 cm × 2100, 2 cm × 2100, 100} -> 247
float DeadLoadSum(const DeadLoadLayers& layers);

// Why `layers` may not stand in a project as the layers of the dead load `dl`, in words;
// "" when they may. The count, each name (ProjectText::kLayerName), each figure (finite; a
// thickness and a unit weight above 0, a load 0 or more), and dl equal to DeadLoadSum.
//   {5 cm × 2100} with dl 620 -> "... 105 ... 620 ..."
std::string DeadLoadProblem(const DeadLoadLayers& layers, float dl);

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
