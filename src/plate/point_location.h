#pragma once
// Locating a point of the plate (a load point, a pile head) in the element that contains it,
// with its natural coordinates there.

#include <optional>
#include <vector>

#include "plate/shell_element.h"

namespace korva::plate {

struct PointInElement {
  size_t element = 0;  // index into the element list
  double s = 0.0;
  double t = 0.0;
};

// The natural coordinates (s, t) of the plate point (x, y) in the element `g`, by Newton
// iteration on the isoparametric map from the element centre. Returns false when the iteration
// does not settle (a point far outside a distorted element) or meets a zero Jacobian.
bool NaturalCoordinates(const ElementGeometry& g, double x, double y, double& s, double& t);

// The first element, in element order, whose closed area holds (x, y) (natural coordinates
// within 1 + 1.0E-8). A side shared by two elements goes to the first; the plate is continuous
// there, so either gives the same displacement and spreads a force alike. A point outside the
// plate by at most 1.0E-3 of an element's natural extent is taken onto that element's edge
// (the model file rounds node and point coordinates differently); one further out gives nothing.
std::optional<PointInElement> LocatePoint(const std::vector<ElementGeometry>& elements, double x,
                                          double y);

}  // namespace korva::plate
