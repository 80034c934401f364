#pragma once
// Group reduction factors for closely spaced piles. A pile that stands near others in the
// direction of movement carries less lateral soil resistance than a lone pile; each pile row gets
// a p-multiplier ("P-FACTOR", on the soil resistance) and a y-multiplier ("Y-FACTOR", on the
// deflection) that the p-y criteria apply to the curves of that row.
//
// GroupReductionOption: 0 none (every factor 1.0), 1 computed here from the pile positions,
// 2 given by the user per pile row and direction. Analysis preparation fills the factors once
// (InitReductionFactors, then the computation for Table K); the space cap solver recomputes them
// in every iteration from the direction of the cap movement and combines the two directions.
//
// The pile solver reads the effective factors `p[i]`, `y[i]` of row i (0-based).

#include <array>
#include <cstdint>
#include <vector>

#include "run/run.h"

namespace korva::group {

struct ReductionFactors {
  // Per pile row, for movement along global Y and along global Z (space analysis).
  std::vector<double> p_along_y, y_along_y, p_along_z, y_along_z;
  // Effective factors used by the pile analysis (the only ones in a plane analysis).
  std::vector<double> p, y;

  // Work data of one computation, one entry per individual pile (a plane row stands for
  // NPILES piles side by side). Sized once, reused by every computation.
  std::vector<double> longitudinal;  // along the movement, in pile diameters
  std::vector<double> transverse;    // across the movement, in pile diameters
  std::vector<double> product;       // product of the pair factors of the pile
  std::vector<int32_t> first_pile;   // per row: index of its first pile; one extra entry at the end
};

// Pair factor of pile a with respect to pile b, given dL = longitudinal(a) - longitudinal(b) and
// dT = transverse(a) - transverse(b) in pile diameters and the direction of movement `sign`
// (+1.0 or -1.0): side by side, in line (leading or trailing) or skewed.
double PairReductionFactor(double dL, double dT, double sign);

// The pile diameter that scales the pile positions: the width of the first section of the
// property of pile row 1 (0 when the model has no such section).
double ReductionPileDiameter(const model::ProjectModel& model);

// Sets the factors of every row from the input: all 1.0 without reduction (option 0), else the
// user factors of the row (the current factors and the factors along Y from PFactorY, YFactorY;
// along Z from PFactorZ, YFactorZ). With user factors (option 2 or any other nonzero code but
// 1) a factor that would make the p-y curves meaningless (a Y-FACTOR of zero or below, a P-FACTOR
// below zero) is a fatal input error naming the pile row.
void InitReductionFactors(run::Run& run);

// Computed factors for movement along Y, in the direction `sign` (-1.0 when the movement is
// toward -Y, else +1.0). Fills the effective factors, and in a space analysis also the factors
// along Y. A pile diameter of zero is a fatal input error (the positions cannot be scaled), and
// so are two piles on one spot (the spacing rules would leave them no soil resistance).
void ComputeReductionAlongY(run::Run& run, double sign);

// Computed factors for movement along Z (space analysis): longitudinal CorZ, transverse CorY.
void ComputeReductionAlongZ(run::Run& run, double sign);

// Effective factors of a space analysis from the factors along Y and along Z, weighted by the
// direction of the cap displacement `u` (DOF 2 and 3), or of the load `load` when the cap has
// not moved horizontally, or along Y when neither gives a direction.
void CombineReductionFactors(run::Run& run, const std::array<double, 6>& u,
                             const std::array<double, 6>& load);

// The table of combined factors that the cap solver writes after an analysis, to the output
// report and the output summary file.
void WriteCombinedReductionFactors(run::Run& run);

}  // namespace korva::group
