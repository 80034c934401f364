/*
 * Joins the lateral and pile-head layout lists into one, lateral layouts first.
 */
#include "pile/pile_layouts.h"

namespace korva::pile {

std::vector<std::string_view> PileLayouts() {
  return text::JoinLayouts({LateralPileLayouts(), PileHeadResponseLayouts()});
}

}  // namespace korva::pile
