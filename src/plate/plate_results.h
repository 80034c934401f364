#pragma once
// What a converged load step of the plate solver writes: the displacement, reaction and stress
// tables of the plate report, and the nodal values of the plate step results.

#include <Eigen/Core>
#include <cstdint>
#include <vector>

#include "plate/plate_system.h"
#include "text/text_out.h"

namespace korva::plate {

using ElementResultants = std::vector<std::vector<GaussResultants>>;

// The resultants at the Gauss points of every element for the total displacement `u`.
ElementResultants PlateResultants(const PlateSystem& system, const Eigen::VectorXd& u);

// Nodal values: each resultant carried from the Gauss points of every element that shares the
// node, as an average weighted by the inverse squared distance between Gauss point and node.
std::vector<Resultants> NodalResultants(const PlateSystem& system, const ElementResultants& r);

// The step heading, the DISPLACEMENTS table (total displacement) and the REACTIONS table (the
// forces the supports, piles and restraints, exert on the plate at the nodes: the plate's
// internal forces less the applied load), plate axes.
void WriteStepTables(text::TextOut& report, int32_t step, double tcur, const Eigen::VectorXd& u,
                     const Eigen::VectorXd& reactions);

// The STRESSES table per element and Gauss point, then the MAXIMUM and MINIMUM STRESSES with
// the element and Gauss point where each occurs (the first one in element order on a tie).
void WriteStressTables(text::TextOut& report, const ElementResultants& r);

// The step's record in the plate step results; `first` adds the file's two heading lines.
void WriteStepResults(text::TextOut& steps, bool first, int32_t step, const Eigen::VectorXd& u,
                      const std::vector<Resultants>& nodal);

}  // namespace korva::plate
