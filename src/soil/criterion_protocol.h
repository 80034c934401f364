#pragma once
// The frame that every p-y criterion runs in, and the interface a criterion implements.
//
// RunCriterionProtocol(env, layer, criterion) does, for one layer of the current pile:
//   passes     pass 1 (the cap-level pass) when the cap is embedded (cap option > 0) and the layer
//              holds the head node: node 1 only, with the cap width when the option is 1; then
//              pass 2 over the layer's nodes JF..JL.
//   per node   reset LayerResistanceSum(layer) at JF; z = X - X(head) - GROUND; modulus 0 and
//              skip when z < 1.0E-6; in PrintMode pass 1 stops below the cap base and pass 2
//              (cap option 1) skips the nodes printed as the cap-level curve; b = pile width
//              (cap width in the cap-level pass);
//              criterion.ReadSoil -> a nonzero status ends the criterion at once;
//              zz, the depth for the ultimate resistance: z in the first layer; in a lower layer
//              X - XT(layer) + EquivalentDepth(pile, layer), the equivalent depth computed by
//              criterion.EquivalentDepth at the layer's first node in the analysis (KPYOP 0) when
//              not yet known (kept in the pile's carried depths), plus the correction of the
//              criterion's DepthRule;
//              criterion.Ultimate (pu and the curve constants at zz);
//              analysis: y = |NodeDeflection(j)| (the cap deflection in the cap-level pass),
//              p = criterion.Resistance(y), modulus = criterion.SecantModulus(y, p), and in the
//              cap-level pass p is kept as the cap-level resistance;
//              PrintMode: criterion.PrintHeading, the depth line for the plot output file, and
//              for each deflection of the default list (or of the request) the scaled point for
//              the output report and the plot output file (all to the env's log);
//              criterion.AddLayerResistance (its LayerResistanceSum increments).
//
// A new criterion derives from PyCriterion, keeps the values of the current node as members, and
// overrides the options below where it departs from the frame. Criteria that depart too far
// (user curves) write their own node loop with the same helpers. Values that must persist between
// nodes belong in DispatchState; values carried between dispatches in DispatchState::carry. A
// criterion writes nothing to the run: its warnings and printed lines go to env.out.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/project_model.h"
#include "pile/section_table.h"
#include "run/message_log.h"
#include "soil/py_dispatch.h"
#include "soil/soil_profile.h"

namespace korva::soil {

// How a criterion forms the depth zz of a lower layer.
enum class DepthRule {
  kGroundDepth,      // no equivalent depth: zz = z in every layer
  kEquivalent,       // X - XT(layer) + EquivalentDepth, minus GS when XB(1) < 1.0E-10 (clays)
  kEquivalentPlain,  // X - XT(layer) + EquivalentDepth, no correction (sand)
  kEquivalentApi,    // as kEquivalent, but zz = X - XT(1) when XB(1) or XB(2) < -1.0E-8
};

// One node of one pass, as the frame has worked it out.
struct NodeSite {
  int32_t layer = 0;
  int32_t node = 0;              // j
  int32_t pass = 2;              // 1 the cap-level pass, 2 the ordinary pass
  bool first_node = false;       // j = JF(layer)
  bool first_evaluated = false;  // the first node of the layer evaluated in this pass
  bool last_node = false;        // j = JL(layer)
  bool cap_level = false;        // pass 1 with cap option 1: cap width, p kept unscaled
  double x = 0.0;                // X of the node
  double z = 0.0;                // depth below the ground line
  double zz = 0.0;               // depth for the ultimate resistance (set after ReadSoil)
  double b = 0.0;                // width: the pile's, or the cap's in the cap-level pass
  double h = 0.0;                // node spacing
};

// What a criterion sees while it treats a layer: the run-wide data it reads, the dispatch state of
// the pile, and the log that receives its warnings and printed lines.
struct CriterionEnv {
  const model::ProjectModel& model;
  const SoilProfile& profile;
  DispatchState& state;
  const pile::SectionTable& sections;
  run::MessageLog& out;
  bool static_loading = true;  // loading type of the current analysis
  bool print = false;          // printing the curve (PrintMode, or KPYOP for some criteria)
  int32_t kpyop = 0;
  int32_t cap_option = 0;

  // The soil parameter functions at X with this run's profile.
  double Strength(double x, int32_t& status) const;
  double FrictionAngle(double x, int32_t& status) const;
  double AverageUnitWeight(double x, int32_t& status) const;
  double AverageStrength(double x) const;
  double Strain50(double x) const { return Strain50At(profile, x); }
  double SubgradeModulus(double x) const { return SubgradeModulusAt(profile, x); }
  double RockModulus(double x) const { return RockModulusAt(profile, x); }
  double Rqd(double x) const { return RqdAt(profile, x); }
  // Width of the current pile at X (its section at X - X(head)).
  double PileWidth(double x) const;
  // The number of cycles in force (carried between dispatches).
  double Cycles() const { return state.carry.cycles; }
  // A criterion's rule for the number of cycles, applied at its node.
  void ApplyCycles(CyclesRule rule) const;
  // MinDeflection as a criterion sets it at its node.
  void SetMinDeflection(double value) const;
  // What the curves read beside the deflection: MinDeflection in force, the multipliers.
  CurveInputs Inputs() const {
    return {state.carry.min_deflection, PMultiplier(), YMultiplier(), print};
  }
  double PMultiplier() const { return state.pile.p_multiplier; }
  // A line for the output report (the printed blocks and warnings of the criteria).
  template <class... Args>
  void Report(std::string_view layout, const Args&... values) const {
    out.Write(run::kToReport, layout, values...);
  }
  double YMultiplier() const { return state.pile.y_multiplier; }
};

class PyCriterion {
 public:
  virtual ~PyCriterion() = default;

  // Options of the frame.
  virtual bool HasCapLevelPass() const { return true; }
  virtual DepthRule Depth() const { return DepthRule::kEquivalent; }
  // Most criteria print in PrintMode; some decide by KPYOP (printing whenever KPYOP is not 0).
  virtual bool PrintsByKpyop() const { return false; }

  // Soil parameters at the node (site.b and site.x are set; site.zz is not yet). A nonzero
  // return (the status of a parameter function, or the criterion's own) ends the criterion.
  virtual int32_t ReadSoil(CriterionEnv& env, const NodeSite& site) = 0;
  // Equivalent depth of the top of this (lower) layer for the resistance S gathered above it,
  // with the values ReadSoil has just read at the layer's first node (site.b is the pile width).
  virtual double EquivalentDepth(CriterionEnv& env, const NodeSite& site, double s) = 0;
  // Ultimate resistance and the curve's constants at site.zz.
  virtual void Ultimate(CriterionEnv& env, const NodeSite& site) = 0;
  // Soil resistance p (force per length) at deflection y >= 0, without multipliers.
  virtual double Resistance(double y) const = 0;
  // Modulus used below MinDeflection.
  virtual double SmallDeflectionModulus(const CriterionEnv& env) const = 0;
  // Node secant modulus for deflection y and resistance p: the small-deflection modulus below
  // MinDeflection, else p pm / (y ym).
  virtual double SecantModulus(const CriterionEnv& env, double y, double p) const = 0;
  // The 17 deflections of the printed curve when the request gives none.
  virtual void DefaultDeflections(std::span<double, kDefaultCurvePoints> y) const = 0;
  // LayerResistanceSum increments of this node.
  virtual void AddLayerResistance(CriterionEnv& env, const NodeSite& site) = 0;
  // The curve of the node as Ultimate formed it, for the dispatches that replay this one.
  virtual NodeCurve Curve() const = 0;

  // PrintMode: the block above the points (output report).
  virtual void PrintHeading(CriterionEnv& env, const NodeSite& site) = 0;
  // PrintMode: anything the criterion writes for point i (from 1) before its line; (y, p) are
  // the printed, scaled values.
  virtual void BeforePrintedPoint(CriterionEnv& /*env*/, int32_t /*i*/, double /*y*/,
                                  double /*p*/) {}
  // Layout of a point line in the output report and in the plot output file.
  virtual std::string_view ReportPointLayout() const;
  virtual std::string_view PlotPointLayout() const;
  // The printed values of a point: y times ym and p times pm (both 1 in the cap-level pass).
  virtual void PrintedPoint(const CriterionEnv& env, const NodeSite& site, double y, double p,
                            double& y_out, double& p_out) const;
  // The free-format line the plot output file receives before the points: the depth below
  // the ground line.
  virtual void PlotDepthLine(CriterionEnv& env, const NodeSite& site);
};

// Runs `criterion` over layer `layer` of the current pile; returns 0 or the status that ended it.
int32_t RunCriterionProtocol(CriterionEnv& env, int32_t layer, PyCriterion& criterion);

// The first-layer rule of the clay criteria: when the ground line lies at or above the pile head
// (GS <= 0) and the first layer has gathered no resistance, it is given -0.5 pu GS (the soil
// between the ground line and the head). Applied at every node but the first of a lower layer.
void ApplyFirstLayerRule(CriterionEnv& env, const NodeSite& site, double pu);

// Average strength ca of the clay criteria (and, with scale 0.5, of the weak rock): in the first
// layer scale * AverageStrengthAbove(X); in a lower layer the running trapezoidal mean of the
// nodes' strengths from the first node evaluated in the layer, or in PrintMode
// (scale * StrengthAt(XT(layer)) + c) / 2. `c` is the node's (already scaled) strength.
double AverageStrength(CriterionEnv& env, const NodeSite& site, double c, double scale = 1.0);

}  // namespace korva::soil
