#pragma once
// The working soil profile of the analysis, built once per run from the soil layers, and its
// layers as Table F shows them.

#include <vector>

#include "input/echo.h"
#include "run/run.h"

namespace korva::input {

// Builds the working soil profile and returns its layers with the values the analysis uses
// (parameters that a soil type does not use are 0, friction angles in radians).
std::vector<SoilLayerEcho> PrepareSoilProfile(run::Run& run);

}  // namespace korva::input
