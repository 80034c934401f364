#pragma once
// Small hand-built models for the soil and section tests: one property of uniform width, soil
// layers given by their top and bottom rows, and pile rows.

#include <initializer_list>

#include "model/project_model.h"
#include "pile/section_table.h"
#include "run/run.h"
#include "soil/py_dispatch.h"
#include "soil/soil_profile.h"
#include "soil/user_py_curves.h"

namespace korva::soil::testing {

// A run for the soil tests, with the dispatch scratch of one pile evaluation that the tests drive
// by hand. The test run keeps the number of cycles in the model's current control values: every
// dispatch below starts from them and leaves the value the criteria carried on there, as the
// analysis of one load case would see it.
struct SoilRun : run::Run {
  DispatchState dispatch;
};

// Values of one soil-layer row by name (the order of the input row).
struct SoilRow {
  double gamma = 0.0, c = 0.0, phi_deg = 0.0, k = 0.0, er = 0.0, e50 = 0.0, rqd = 0.0, fmax = 0.0,
         tipmax = 0.0;
};

inline model::SoilLayer Layer(int32_t type, double top, double bottom, const SoilRow& t,
                              const SoilRow& b) {
  model::SoilLayer l;
  l.soil_type = type;
  l.x_top = top;
  l.x_bottom = bottom;
  l.rows_given = 2;
  l.values_given = 9;
  for (int r = 0; r < 2; ++r) {
    const SoilRow& v = r == 0 ? t : b;
    l.rows[r] = {v.gamma, v.c, v.phi_deg, v.k, v.er, v.e50, v.rqd, v.fmax, v.tipmax, 0.0};
  }
  return l;
}

// A property of `increments` elements over `length`, one section of a solid cross section of
// width `width`, modulus e.
inline void AddUniformProperty(model::ProjectModel& m, double length, int32_t increments,
                               double width, double e = 29.0e6) {
  model::CrossSection cs;
  cs.name = "TEST";
  cs.dimensions[model::kDiameter] = width;
  cs.properties[model::kArea] = width * width;
  m.cross_sections.push_back(cs);
  model::PileProperty p;
  p.pile_type = model::kDrivenPile;
  p.increments = increments;
  p.length = length;
  p.e = e;
  model::PileSection s;
  s.from = 0.0;
  s.to = length;
  s.cross_section = static_cast<int32_t>(m.cross_sections.size());
  p.sections.push_back(s);
  m.properties.push_back(p);
}

inline void AddPile(model::ProjectModel& m, int32_t property, double head_x, double ground) {
  model::PileGroup g;
  g.property = property;
  g.cor_x = head_x;
  g.ground = ground;
  m.pile_groups.push_back(g);
}

// English units, static loading, analysis mode (KPYOP 0).
inline void SetEnglishStatic(run::Run& run) {
  run.model.control.units_code = 1;
  run.model.units = model::UnitLabelsFor(1);
  run.model.control.current.loading_kind = 1;
  run.model.control.current.cycles = 0.0;
}

// The engine's dispatch functions on the test run's scratch. Their messages go to the run files
// at once; a fatal status of the node placement stops the run (run::StopRun), as in the analysis.
inline PileSoilContext PileSoilContextFor(SoilRun& run, int32_t pile) {
  return soil::PileSoilContextFor(run.model, pile);
}

inline void AssignNodesToLayers(SoilRun& run, int32_t fatal_status = run::kStatusPileBelowSoil) {
  run::MessageLog log;
  const int32_t status =
      soil::AssignNodesToLayers(SoilInputsOf(run), run.dispatch, log, fatal_status);
  log.WriteTo(run);
  if (status != 0) {
    run.status = status;
    throw run::StopRun{status};
  }
}

inline int32_t ComputeLayerSoilModuli(SoilRun& run) {
  run::MessageLog log;
  run.dispatch.carry.cycles = run.model.control.current.cycles;
  const int32_t status = soil::ComputeLayerSoilModuli(SoilInputsOf(run), run.dispatch, log);
  run.model.control.current.cycles = run.dispatch.carry.cycles;
  log.WriteTo(run);
  return status;
}

inline int32_t SetUpPrintNode(SoilRun& run, const PileSoilContext& pile, double depth,
                              std::span<const double> deflections) {
  return soil::SetUpPrintNode(SoilInputsOf(run), run.dispatch, pile, depth, deflections);
}

// The input-curve moduli of the current pile; false when the curves do not reach every node.
inline bool ComputeInputCurveModuli(SoilRun& run) {
  run::MessageLog log;
  const InputCurveStatus c = soil::ComputeInputCurveModuli(run.model, run.dispatch, log);
  log.WriteTo(run);
  return c.status == 0 && c.reaches;
}

inline double AverageStrengthAbove(SoilRun& run, const SoilProfile& p, double x) {
  run::MessageLog log;
  const double v = soil::AverageStrengthAbove(log, p, x);
  log.WriteTo(run);
  return v;
}

// Builds the sections and the profile, and makes pile `pile` the current pile of the dispatch.
inline DispatchState& Prepare(SoilRun& run, int32_t pile = 1) {
  pile::PrepareSectionStiffness(run);
  BuildSoilProfile(run);
  DispatchState& s = run.dispatch;
  s.pile = PileSoilContextFor(run, pile);
  return s;
}

}  // namespace korva::soil::testing

namespace korva::soil::testing {

// A pile 12 wide and 96 long in 4 elements (nodes at X = 0, 24, 48, 72, 96), head at X = 0 and
// the ground line at the head, in one layer of `type` from X = 0 to 100 with uniform values.
inline DispatchState& UniformClay(SoilRun& run, int32_t type, const SoilRow& row,
                                  bool static_loading = true) {
  SetEnglishStatic(run);
  run.model.control.current.loading_kind = static_loading ? 1 : 0;
  AddUniformProperty(run.model, 96.0, 4, 12.0);
  AddPile(run.model, 1, 0.0, 0.0);
  run.model.soil_layers.push_back(Layer(type, 0.0, 100.0, row, row));
  DispatchState& s = Prepare(run);
  AssignNodesToLayers(run);
  return s;
}

// Sets every node's deflection to y and runs the dispatch; returns its status.
inline int32_t ModuliAt(SoilRun& run, double y) {
  DispatchState& s = run.dispatch;
  for (int j = 1; j <= s.nn; ++j) s.node_deflection[j] = y;
  return ComputeLayerSoilModuli(run);
}

}  // namespace korva::soil::testing
