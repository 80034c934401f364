/*
 * Builds the run's working soil profile, then copies each of its layers into an echo record: the
 * soil type, the top and bottom X, and nine values at the top and nine at the bottom.
 */
#include "input/prepare_soil.h"

#include "soil/soil_profile.h"

namespace korva::input {

std::vector<SoilLayerEcho> PrepareSoilProfile(run::Run& run) {
  soil::BuildSoilProfile(run);
  // The profile is read back from the run state that BuildSoilProfile has just filled.
  const soil::SoilProfile& p = run.State<soil::SoilProfile>();
  // The profile lists are 1-based, so layer i goes to element i - 1.
  std::vector<SoilLayerEcho> layers(p.nl);
  for (int32_t i = 1; i <= p.nl; ++i) {
    SoilLayerEcho& layer = layers[i - 1];
    layer.soil_type = p.soil_type[i];
    layer.x_top = p.xt[i];
    layer.x_bottom = p.xb[i];
    // Points 2i-1 and 2i of every list hold the top and the bottom of layer i.
    for (int32_t r = 0; r < 2; ++r) {
      // For example, layer 3 reads point 5 for its top and point 6 for its bottom.
      const int32_t k = 2 * i - 1 + r;
      auto& values = r == 0 ? layer.top : layer.bottom;
      values[model::kUnitWeight] = p.w[k];
      values[model::kCohesion] = p.c[k];
      values[model::kFrictionAngle] = p.phi[k];
      values[model::kSubgradeModulus] = p.k[k];
      values[model::kRockModulus] = p.er[k];
      values[model::kE50] = p.e50[k];
      values[model::kRQD] = p.rqd[k];
      values[model::kFMAX] = p.fmax[k];
      values[model::kTIPMAX] = p.tipmax[k];
    }
  }
  return layers;
}

}  // namespace korva::input
