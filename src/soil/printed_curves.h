#pragma once
// Table N, the printed p-y curves: the curves the engineer asked to see at chosen depths of
// chosen piles, to check the soil model. Each print request names a pile row g and a depth D (an
// X along the pile axis, as the soil layers and the pile nodes) and may give its own deflections.
// A request that can give a curve gets a heading and the criterion of the soil layer at D prints
// the curve, by running the p-y dispatch in PrintMode on a single node placed at D; a request
// that cannot gets one of the "CURVE NOT GENERATED" messages. Both the output report and the
// plot output file receive the curves; the plot file gets one "(I5,I5,I5)" line per request
// (curve number, pile row, number of points, 0 for a curve not generated) so that a host can
// read the curves that follow without knowing why one is missing.
//
// The printed curves use the values the dispatch would use for that pile at the end of the
// analyses: the loading kind of the control values in force (those of the last analysis), the
// number of cycles the run carries after it, the pile's equivalent depths and the p- and
// y-multipliers of the row in force. Each curve is worked out in a workspace of its own, so a
// curve does not depend on the requests before it, and nothing of the printing (PrintMode, the
// single node, the carried values the criteria change) reaches the run's state.
//
// Usage (the analysis drivers, after all analyses, when the input's p-y print code is not 0):
//   const auto& f = run.State<group::ReductionFactors>();
//   int32_t status = soil::PrintRequestedPyCurves(run, kpyop, {f.p, f.y});

#include <cstdint>
#include <span>
#include <vector>

#include "run/message_log.h"
#include "soil/py_dispatch.h"

namespace korva::run {
class Run;
}

namespace korva::soil {

// What becomes of one print request, in the order the cases are decided.
enum class PrintedCurveCase {
  kGenerated,            // an ordinary curve of pile g at D
  kCapLevel,             // the curve at the level of an embedded cap (cap width, no multipliers)
  kOnlyOneAtCapLevel,    // a further request at or above the cap base: not generated
  kAtOrAboveGround,      // D at or above the ground line of pile g: not generated
  kAtOrAboveSoilTop,     // D at or above the top of the soil profile: not generated
  kAtOrBelowSoilBottom,  // D at or below the bottom of the profile: not generated
  kUserCurveLayer,       // D in a layer of user-specified curves: not generated
  kNoPile,               // the pile row or its property is not in the model: not generated
};

struct PrintRequestPlan {
  PrintedCurveCase kind = PrintedCurveCase::kGenerated;
  // The layer holding the node of a generated curve (the first layer with D < XB), or the layer
  // of user curves that refuses the request.
  int32_t layer = 0;
  // Points of the curve: the request's deflections, or the criterion's 17 when it gives none.
  int32_t points = 0;
  // Depth of D below the ground line of pile g.
  double depth_below_ground = 0.0;
};

// Decides every request of in.model (request k is element k - 1). With an embedded cap
// (cap option > 0) a request whose depth below the ground line is not more than the cap
// embedment of its pile (the depth of the pile head, the cap base, below the ground line) is at
// cap level; only one curve at cap level can be printed, and it goes to the first such request
// that can give a curve, so that a request at the ground line or above the soil top does not use
// it up and leave the later ones refused with nothing printed. A depth at the bottom of a layer of
// user curves is in that layer (the first layer whose top and bottom enclose D); a depth at the
// top of such a layer is in it as well, since the dispatch would hand the node to it.
std::vector<PrintRequestPlan> PlanPrintRequests(const SoilInputs& in);

// The p- and y-multipliers of each pile row in force (element g - 1); a row without an entry
// takes 1.0.
struct PyMultipliers {
  std::span<const double> p;
  std::span<const double> y;
};

// Writes Table N's curves (after its title, which the driver writes) to `log`, for the output
// report and the plot output file, in request order. `in.kpyop` is the p-y print code of the
// input (1 or -1); `carried` holds the values the run carries after the analyses (the number of
// cycles and the equivalent depths of each pile; MinDeflection starts every curve at its run
// start value, the threshold the small-deflection warnings of the curves announce). Nothing of
// `carried` is changed. Returns 0, or the first nonzero status of a criterion (its warning is in
// the log; that curve is written with 0 points in the plot output file) or of a request whose
// pile is not in the model; the remaining requests are still printed.
int32_t PrintRequestedPyCurves(const SoilInputs& in, const SoilCarryState& carried,
                               const PyMultipliers& multipliers, run::MessageLog& log);

// The same for the run: its model, profile, sections and carried values, the loading of the
// control values in force, with `kpyop` the input's p-y print code; the lines go to the run's
// output report, plot output file (and runtime file and error stream for warnings).
int32_t PrintRequestedPyCurves(run::Run& run, int32_t kpyop, const PyMultipliers& multipliers);

}  // namespace korva::soil
