#pragma once
// The arrangement of the pile group as an SVG drawing, to scale. A space analysis is drawn in
// plan (Y to the right, Z downward on the page, X into it): every pile head with its number, the
// plan projection of its axis down to the tip (the batter direction), the cap outline, the origin
// and the horizontal load at the origin of every load case and combination. A plane analysis is
// drawn in elevation (Y to the right, X downward): every pile row from its head to its tip with
// its number and its number of piles, and the horizontal load.

#include <string>

#include "results/run_results.h"

namespace korva::cli {

// Empty when the run's input could not be read again (the arrangement is not known) or it has
// no piles.
std::string GroupPlanSvg(const results::RunResults& run);

}  // namespace korva::cli
