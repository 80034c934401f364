/*
 * Joins the plane cap solver's layouts into the one list of the plane module.
 */
#include "plane/plane_layouts.h"

namespace korva::plane {

std::vector<std::string_view> PlaneLayouts() {
  return text::JoinLayouts({PlaneCapSolverLayouts()});
}

}  // namespace korva::plane
