/*
 * Builds the ordered list of node-line columns for the results data file, and turns a column's
 * dimension into a unit label from the run's length and force units. NodeColumns starts from x. It
 * then adds either one plane set or a set for each of two planes, the four resultants only for a
 * space envelope, and the two ratios for a combination. The list's size less one is the count of
 * values expected after x on a node line.
 */
#include "results/node_columns.h"

#include "results/text_fields.h"

namespace korva::results {

// Worked counts: a space envelope of a combination gives 1 + 12 + 4 + 2 = 19 columns, while a
// plane load case gives 1 + 6 = 7.
std::vector<NodeColumn> NodeColumns(bool space, bool envelope, bool combination) {
  std::vector<NodeColumn> c = {{"x", "depth below the pile head", Dimension::kLength}};
  if (space) {
    c.insert(c.end(),
             {
                 {"deflection_y", "deflection, y-dir", Dimension::kLength},
                 {"deflection_z", "deflection, z-dir", Dimension::kLength},
                 {"moment_z", "bending moment, z-dir", Dimension::kMoment},
                 {"moment_y", "bending moment, y-dir", Dimension::kMoment},
                 {"shear_y", "shear force, y-dir", Dimension::kForce},
                 {"shear_z", "shear force, z-dir", Dimension::kForce},
                 {"soil_reaction_y", "soil reaction, y-dir", Dimension::kForcePerLength},
                 {"soil_reaction_z", "soil reaction, z-dir", Dimension::kForcePerLength},
                 {"stress", "total stress", Dimension::kStress},
                 {"flexural_rigidity_z", "flexural rigidity, z-dir", Dimension::kFlexuralRigidity},
                 {"flexural_rigidity_y", "flexural rigidity, y-dir", Dimension::kFlexuralRigidity},
             });
    // Resultants are added only inside the space branch, so a plane envelope keeps just its six
    // plane columns.
    if (envelope) {
      c.insert(c.end(), {
                            {"deflection_resultant", "deflection, resultant", Dimension::kLength},
                            {"moment_resultant", "bending moment, resultant", Dimension::kMoment},
                            {"shear_resultant", "shear force, resultant", Dimension::kForce},
                            {"soil_reaction_resultant", "soil reaction, resultant",
                             Dimension::kForcePerLength},
                        });
    }
  } else {
    c.insert(c.end(), {
                          {"deflection", "deflection", Dimension::kLength},
                          {"moment", "bending moment", Dimension::kMoment},
                          {"shear", "shear force", Dimension::kForce},
                          {"soil_reaction", "soil reaction", Dimension::kForcePerLength},
                          {"stress", "total stress", Dimension::kStress},
                          {"flexural_rigidity", "flexural rigidity", Dimension::kFlexuralRigidity},
                      });
  }
  // The ratios come last, after any resultants, so their cells are the final values of a node
  // line.
  if (combination) {
    c.insert(c.end(), {
                          {"bending_demand_capacity", "bending demand/capacity", Dimension::kRatio},
                          {"shear_demand_capacity", "shear demand/capacity", Dimension::kRatio},
                      });
  }
  return c;
}

// Composes compound labels from the trimmed length and force units. For example, length "M" and
// force "KN" give "KN-M" for a moment, "KN/M**2" for a stress and "KN-M**2" for a flexural
// rigidity.
std::string UnitLabel(const model::UnitLabels& units, Dimension dimension) {
  const std::string length(Trimmed(units.LengthUnit));
  const std::string force(Trimmed(units.ForceUnit3));
  switch (dimension) {
    case Dimension::kLength:
      return length;
    case Dimension::kForce:
      return force;
    case Dimension::kMoment:
      return force + "-" + length;
    case Dimension::kForcePerLength:
      return force + "/" + length;
    case Dimension::kStress:
      return force + "/" + length + "**2";
    case Dimension::kFlexuralRigidity:
      return force + "-" + length + "**2";
    case Dimension::kRotation:
      // Rotation takes its own unit field instead of being built from length and force.
      return std::string(Trimmed(units.RotUnit));
    case Dimension::kRatio:
      return "";
  }
  // Reached only for a value outside the enumerators, which gets an empty label like a ratio.
  return "";
}

}  // namespace korva::results
