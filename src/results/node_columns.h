#pragma once
// The quantities of the along-pile lines of the results data file, in the order of their
// columns. A space analysis gives per node the deflection, bending moment, shear and soil
// reaction of both lateral planes, the stress and both flexural rigidities; an envelope adds the
// four resultants (the square root of the sum of the squares of the two planes); a load
// combination adds the bending and shear demand-to-capacity ratios. A plane analysis has one
// lateral plane.

#include <string>
#include <vector>

#include "model/units.h"

namespace korva::results {

// What a quantity is measured in, for its unit label.
enum class Dimension {
  kLength,
  kForce,
  kMoment,
  kForcePerLength,
  kStress,
  kFlexuralRigidity,
  kRotation,
  kRatio,
};

struct NodeColumn {
  std::string name;   // "deflection_y": the key in the JSON file and the CSV heading
  std::string label;  // "deflection, y-dir": for charts
  Dimension dimension = Dimension::kLength;
};

// The columns of a node line of the results data file: x first, then the node values.
// `space`: a space analysis (else plane); `envelope`: an envelope report; `combination`: a load
// combination or its envelope.
std::vector<NodeColumn> NodeColumns(bool space, bool envelope, bool combination);

// The unit label of a dimension in the run's units, without padding blanks: "M", "KN-M",
// "KN/M**2", "KN-M**2", "RAD"; empty for a ratio.
std::string UnitLabel(const model::UnitLabels& units, Dimension dimension);

}  // namespace korva::results
