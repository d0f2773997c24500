#pragma once

// What the dead load of a floor is made of: its layers (finish, mortar, the slab, the blocks,
// the plaster below), each a thickness of a material of known unit weight, or a load given
// as it is. DL is their sum, the figure the DL box holds and the run reads.
//
// The program knows no unit weight of its own: the engineer types each, or takes it from the
// list of materials they keep.

#include <cstddef>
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

// The words that say the DL `dl` is not `sum`, the sum of layers named `whose_sum`:
//   (400, 334, "جمع آنها") -> "DL = 400 kg/m2 با جمع آنها (334 kg/m2) برابر نيست."
std::string DeadLoadSumDiffers(float dl, float sum, std::string_view whose_sum,
                               const NumberFormat& format);

}  // namespace zelvar
