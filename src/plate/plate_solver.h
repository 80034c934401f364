#pragma once
// The plate finite-element solver of a flexible cap: reads the numeric plate model named by the
// plate run list, applies the cap load in load steps and, in every step, iterates until the
// out-of-balance forces vanish, with the stiffness and forces of every pile taken from the pile
// analysis. Writes the plate report, the plate step results and the plate iteration log.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plate/pile_support.h"
#include "plate/plate_axes.h"
#include "plate/shell_element.h"

namespace korva::plate {

// The tolerance on the relative corrections (single-precision value of 1.0E-4).
inline constexpr double kPlateTolerance = double(1.0e-4f);
// Norms at or below this count as converged (single-precision value of 1.0E-10).
inline constexpr double kPlateNegligible = double(1.0e-10f);

struct PlatePileResult {
  Vec6 head_displacement{};  // cap order, global axes
  Vec6 force{};              // the pile's force and moment on the cap at its head
};

struct PlateOutcome {
  // 0; a plate stop (kStatusPlateModelRejected, kStatusPlateZeroArea, kStatusPlateZeroPivot,
  // kStatusPlateFileError) with `message`; or the nonzero status a pile analysis returned
  // (`pile_status` true).
  int32_t status = 0;
  bool pile_status = false;
  std::string message;

  int32_t steps = 0;        // converged steps
  double load_level = 0.0;  // load factor of the last converged step, (TCUR - TINI) / (TEND - TINI)
  bool full_load = false;   // the last converged step was the step at TEND
  std::vector<std::array<double, 2>> node_xy;            // plate coordinates (x = Z, y = Y)
  std::vector<Vec6> displacements;                       // total, plate order, per node
  std::vector<std::vector<GaussResultants>> resultants;  // per element, last converged step
  std::vector<PlatePileResult> piles;  // the final pile analyses (when a step converged)
};

// Runs the plate analysis named by the run list `run_list` (plate/plate_files.h): reads the
// model (entry 2), writes the plate report (entry 3), the step results (entry 4) and the
// iteration log (entry 5); entry 1 is not used. Piles are asked through `piles` with their pile
// point numbers (1 to NCTSTI).
//
//  1. The title (its first 72 characters) and the control values are echoed; the control
//     diagnosis (CHECK1) runs, then the checks this solver adds (8-node elements, no edge loads
//     or edge stiffnesses, DT and DTMIN above 0, counts the file can hold).
//  2. The sections are read and echoed; the element diagnosis (CHECK2) runs and prints the
//     largest front width. After a diagnosis error the rest of the model file is listed as
//     post-disaster data cards and the solver stops. Material values that cannot make a plate
//     (E or the thickness 0 or below, Poisson's ratio outside -1 to 0.5) stop it too.
//  3. The system is assembled (plate/plate_system.h): zero-area elements and points outside
//     the plate stop the solver.
//  4. Load stepping from TINI + DT while TCUR <= TEND, the last step clipped to TEND; a step that
//     does not converge within MAXITER iterations is retried from the last converged state with
//     half the increment, and the stepping ends ("error, REQUIRED INCREMENT LESS THAN MINIMUM
//     SPECIFIED") when the increment falls below DTMIN.
//  5. Every iteration assembles the tangent (the constant stiffness plus, for every pile, the
//     pile-head tangent at its current head displacement, minus because the tangent is that of
//     the force on the cap), builds the residual from the external load times
//     (TCUR - TINI) / (TEND - TINI) (1 when TEND = TINI), the plate's internal forces and the
//     piles' responses at the current displacement, and solves for the correction. The
//     translational part converges when ERR1 = D / U <= 1.0E-4 or RHS, D or U <= 1.0E-10, the
//     rotational part likewise with ERR2 = R / RU; never in the first iteration of a step.
//  6. A converged step writes the displacement, reaction and stress tables to the plate report
//     and the nodal values to the step results.
//  7. After the last step, when a step converged, every pile is analysed once more at its final
//     head displacement (PileSupport::Response).
// A zero pivot stops the solver ("NEGATIVE OR ZERO PIVOT ENCOUNTERED FOR VARIABLE NO."); a
// nonzero status of a pile analysis stops it at once and is returned as it is.
PlateOutcome SolvePlate(const std::string& run_list, PileSupport& piles);

}  // namespace korva::plate
