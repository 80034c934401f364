// The references between the records of the input data file that the analysis follows: a pile
// row's property and curves, a section's cross section and moment-curvature sets, a combination
// term's load case, a distributed-load line's sets and piles, a print request's pile. Each one
// that points at nothing would send the analysis into data that does not exist, so the run stops
// before any analysis and names every such reference.

#include <cstdlib>

#include "input/input_reader.h"
#include "model/input_location.h"

namespace korva::input {
namespace {

// User soil p-y curves for a layer.
constexpr int32_t kSoilTypeUserCurves = 5;

struct Noun {
  const char* singular;
  const char* plural;
};
constexpr Noun kPileGroups{"pile group", "pile groups"};
constexpr Noun kProperties{"pile property", "pile properties"};
constexpr Noun kCrossSections{"cross section", "cross sections"};
constexpr Noun kLoadCases{"load case", "load cases"};
constexpr Noun kLoadSets{"distributed load set", "distributed load sets"};
constexpr Noun kPySets{"user p-y curve set", "user p-y curve sets"};
constexpr Noun kLsCurves{"user load-settlement curve", "user load-settlement curves"};
constexpr Noun kTrCurves{"user torque-rotation curve", "user torque-rotation curves"};
constexpr Noun kMcSets{"moment-curvature set", "moment-curvature sets"};

class Checker {
 public:
  explicit Checker(const model::ProjectModel& m) : m_(m) {}

  std::vector<std::string> Run() {
    CheckLoadCases();
    CheckCombinations();
    CheckPileGroups();
    CheckProperties();
    CheckPrintRequests();
    return faults_;
  }

 private:
  static std::string Number(size_t index) { return std::to_string(index + 1); }

  void Fault(int line, const std::string& text) {
    faults_.push_back(model::InputLocation(m_, line) + ": " + text);
  }

  // Whether `ref` names one of `count` items; if not, a fault "<who> refers to <noun> <ref>, but
  // ...". `how` says what the reference is, e.g. " as its pile property".
  // `ref` is 64-bit so that the negated or absolute value of any 32-bit reference is exact.
  bool Refers(int line, const std::string& who, int64_t ref, size_t count, Noun noun,
              const std::string& how = {}) {
    if (ref >= 1 && static_cast<size_t>(ref) <= count) return true;
    std::string text = who + " refers to " + noun.singular + " " + std::to_string(ref) + how;
    if (count == 0) {
      text += std::string(", but no ") + noun.plural + " are given";
    } else if (ref > 0) {
      text += count == 1 ? std::string(", but only 1 ") + noun.singular + " is given"
                         : ", but only " + std::to_string(count) + " " + noun.plural + " are given";
    } else {
      text += std::string("; ") + noun.plural + " are numbered from 1 to " + std::to_string(count);
    }
    Fault(line, text);
    return false;
  }

  void CheckLoadCases() {
    const size_t npiles = m_.pile_groups.size();
    for (size_t i = 0; i < m_.load_cases.size(); ++i) {
      const model::LoadCase& lc = m_.load_cases[i];
      for (size_t k = 0; k < lc.distributed_load_lines.size(); ++k) {
        const model::DistributedLoadLine& d = lc.distributed_load_lines[k];
        const int line = d.input_line;
        const std::string who = "distributed-load line " + Number(k) + " of load case " + Number(i);
        // Set 0 puts no load in that plane; the plane analysis uses only SET_Y.
        if (d.set_y != 0) {
          Refers(line, who, d.set_y, m_.distributed_load_sets.size(), kLoadSets, " as SET_Y");
        }
        if (d.set_z != 0 && !m_.IsPlane()) {
          Refers(line, who, d.set_z, m_.distributed_load_sets.size(), kLoadSets, " as SET_Z");
        }
        CheckPileRange(line, who, d, npiles);
      }
    }
  }

  // The piles of a distributed-load line are walked as the load distribution walks them: a last
  // pile of 0 means the first pile alone, a reversed range is swapped, an increment of 0 visits
  // the first and the last pile, and the walk runs upward while the pile number is from 1 to the
  // last pile.
  void CheckPileRange(int line, const std::string& who, const model::DistributedLoadLine& d,
                      size_t npiles) {
    int64_t first = d.ini_pile;
    int64_t last = d.end_pile == 0 ? first : d.end_pile;
    if (last < first) std::swap(first, last);
    const std::string range = "INI_PILE " + std::to_string(d.ini_pile) + ", END_PILE " +
                              std::to_string(d.end_pile) + ", INC_PILE " +
                              std::to_string(d.inc_pile);
    if (d.inc_pile < 0) {
      Fault(line, who + " (" + range +
                      ") has a negative pile increment; the piles are taken in increasing "
                      "order, so give a positive INC_PILE (or 0 for the first and last pile)");
      return;
    }
    if (first < 1) {
      Fault(line, who + " (" + range + ") starts at pile " + std::to_string(first) +
                      " and so loads no pile; piles are numbered from 1");
      return;
    }
    int64_t inc = d.inc_pile;
    if (inc == 0) inc = last == first ? 1 : last - first;
    const int64_t highest = first + (last - first) / inc * inc;
    if (highest > static_cast<int64_t>(npiles)) {
      Fault(line, who + " (" + range + ") loads pile " + std::to_string(highest) +
                      (npiles == 0 ? std::string(", but no piles are given")
                                   : ", but only " + std::to_string(npiles) + " pile " +
                                         (npiles == 1 ? "group is" : "groups are") + " given"));
    }
  }

  void CheckCombinations() {
    for (size_t i = 0; i < m_.combinations.size(); ++i) {
      const model::LoadCombination& c = m_.combinations[i];
      for (size_t k = 0; k < c.terms.size(); ++k) {
        Refers(c.terms[k].input_line, "term " + Number(k) + " of load combination " + Number(i),
               c.terms[k].load_case, m_.load_cases.size(), kLoadCases);
      }
    }
  }

  // Whether a generated axial or torsional curve exists for `property`: preparation generates
  // one for every property used by a pile row whose curve reference is 0, from the soil layers.
  bool Generated(int32_t property, bool torsion) const {
    if (m_.soil_layers.empty()) return false;
    for (const model::PileGroup& g : m_.pile_groups) {
      if (g.property == property && (torsion ? g.tr_curve : g.ls_curve) == 0) return true;
    }
    return false;
  }

  void CheckAxialCurve(int line, const std::string& who, int32_t ref, bool torsion) {
    const char* label = torsion ? "T-R CURVE" : "L-S CURVE";
    const char* kind = torsion ? "torque-rotation" : "load-settlement";
    const std::vector<model::UserCurve>& user =
        torsion ? m_.user_torque_rotation : m_.user_load_settlement;
    if (ref > 0) {
      if (Refers(line, who, ref, user.size(), torsion ? kTrCurves : kLsCurves)) {
        CheckCurvePoints(line, who, ref, user[ref - 1].points.size(), kind);
      }
    } else if (ref == 0) {
      if (m_.soil_layers.empty()) {
        Fault(line, who + " asks for a " + kind + " curve generated from the soil layers (" +
                        label + " 0), but no soil layers are given");
      }
    } else if (const int64_t property = -int64_t{ref};
               Refers(line, who, property, m_.properties.size(), kProperties,
                      std::string(" for its generated ") + kind + " curve (" + label + " " +
                          std::to_string(ref) + ")") &&
               !Generated(static_cast<int32_t>(property), torsion)) {
      Fault(line, who + " uses the " + kind + " curve generated for pile property " +
                      std::to_string(property) + " (" + label + " " + std::to_string(ref) +
                      "), but that curve is generated only for a property used by a pile group "
                      "with " +
                      label + " 0" +
                      (m_.soil_layers.empty() ? " and from soil layers, and none are given"
                                              : ", and there is none"));
    }
  }

  // A load-settlement or torque-rotation curve is interpolated between points, so it needs two.
  void CheckCurvePoints(int line, const std::string& who, int32_t ref, size_t points,
                        const char* kind) {
    if (points >= 2) return;
    Fault(line, who + " uses user " + kind + " curve " + std::to_string(ref) + ", which has " +
                    std::to_string(points) + (points == 1 ? " point" : " points") +
                    "; a curve needs at least 2");
  }

  // Whether the pile reaches into soil layer `layer` (its nodes run from the head X down the
  // pile length).
  bool Reaches(const model::PileGroup& g, const model::SoilLayer& layer) const {
    const double length = m_.properties[g.property - 1].length;
    return g.cor_x < layer.x_bottom && g.cor_x + length > layer.x_top;
  }

  void CheckPyCurve(int line, const std::string& who, const model::PileGroup& g,
                    bool property_valid) {
    const size_t nsets = m_.user_py_sets.size();
    // A pile takes all its p-y curves from a user set when the user curves are switched on and
    // its reference is not negative.
    if (m_.control.user_py_curves == 1 && g.py_curve >= 0) {
      if (Refers(line, who, g.py_curve, nsets, kPySets,
                 " for its p-y curves (P-Y CURVE " + std::to_string(g.py_curve) +
                     "; a negative number uses the soil layers)")) {
        CheckPySet(line, who, g.py_curve);
      }
      return;
    }
    // Otherwise a layer of soil type 5 takes its curves from set |P-Y CURVE|.
    if (!property_valid) return;
    for (size_t i = 0; i < m_.soil_layers.size(); ++i) {
      const model::SoilLayer& layer = m_.soil_layers[i];
      if (layer.soil_type != kSoilTypeUserCurves || !Reaches(g, layer)) continue;
      const int64_t set = std::abs(int64_t{g.py_curve});
      if (Refers(line, who, set, nsets, kPySets,
                 " for the user p-y curves of soil layer " + Number(i) + " (P-Y CURVE " +
                     std::to_string(g.py_curve) + ")")) {
        CheckPySet(line, who, set);
      }
      return;
    }
  }

  void CheckPySet(int line, const std::string& who, int64_t set) {
    const model::UserPySet& s = m_.user_py_sets[set - 1];
    for (size_t k = 0; k < s.curves.size(); ++k) {
      if (s.curves[k].points.empty()) {
        Fault(line, who + " uses user p-y curve set " + std::to_string(set) + ", whose curve " +
                        Number(k) + " has no points");
      }
    }
  }

  void CheckPileGroups() {
    for (size_t i = 0; i < m_.pile_groups.size(); ++i) {
      const model::PileGroup& g = m_.pile_groups[i];
      const int line = g.input_line;
      const std::string who = "pile group " + Number(i);
      const bool property_valid = Refers(line, who, g.property, m_.properties.size(), kProperties);
      if (property_valid && m_.properties[g.property - 1].sections.empty()) {
        Fault(line, who + " uses pile property " + std::to_string(g.property) +
                        ", which has no sections; a pile needs at least one section");
      }
      CheckPyCurve(line, who, g, property_valid);
      CheckAxialCurve(line, who, g.ls_curve, false);
      if (!m_.IsPlane()) CheckAxialCurve(line, who, g.tr_curve, true);
    }
  }

  bool UsedByPiles(int32_t property) const {
    for (const model::PileGroup& g : m_.pile_groups) {
      if (g.property == property) return true;
    }
    return false;
  }

  void CheckMomentCurvatureSet(int line, const std::string& who, int32_t set, const char* label) {
    if (!Refers(line, who, set, m_.moment_curvature_sets.size(), kMcSets,
                std::string(" as ") + label)) {
      return;
    }
    const model::MomentCurvatureSet& s = m_.moment_curvature_sets[set - 1];
    if (s.curves.empty()) {
      Fault(line,
            who + " uses moment-curvature set " + std::to_string(set) + ", which has no curves");
    }
    for (size_t k = 0; k < s.curves.size(); ++k) {
      // The rigidity at small curvature is the slope to the second point.
      if (s.curves[k].points.size() < 2) {
        Fault(line, who + " uses moment-curvature set " + std::to_string(set) + ", whose curve " +
                        Number(k) + " has fewer than 2 points");
      }
    }
  }

  void CheckProperties() {
    const bool moment_curvature = m_.control.user_moment_curvature == 1;
    for (size_t p = 0; p < m_.properties.size(); ++p) {
      const model::PileProperty& prop = m_.properties[p];
      const bool used = UsedByPiles(static_cast<int32_t>(p + 1));
      for (size_t j = 0; j < prop.sections.size(); ++j) {
        const model::PileSection& s = prop.sections[j];
        const int line = s.input_line;
        const std::string who = "section " + Number(j) + " of pile property " + Number(p);
        Refers(line, who, s.cross_section, m_.cross_sections.size(), kCrossSections);
        // Sets are followed only along piles that are analysed with nonlinear rigidity.
        if (moment_curvature && used) {
          CheckMomentCurvatureSet(line, who, s.nlei_y, m_.IsPlane() ? "SET_NLEI" : "SET NLEIy");
          if (!m_.IsPlane()) CheckMomentCurvatureSet(line, who, s.nlei_z, "SET NLEIz");
        }
      }
    }
  }

  void CheckPrintRequests() {
    for (size_t i = 0; i < m_.py_print_requests.size(); ++i) {
      Refers(m_.py_print_requests[i].input_line, "p-y print request " + Number(i),
             m_.py_print_requests[i].pile_group, m_.pile_groups.size(), kPileGroups);
    }
  }

  const model::ProjectModel& m_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> ValidateReferences(const model::ProjectModel& model) {
  return Checker(model).Run();
}

}  // namespace korva::input
