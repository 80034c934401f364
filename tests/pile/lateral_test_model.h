#pragma once
// A small run for the lateral pile tests: one property of one section with given rigidities, a
// pile row with its head at X = head_x, and a soil profile of soft clay from X = 0 down (English
// units, static loading). Tests change the fields they care about before Prepare().

#include <cstdint>

#include "model/project_model.h"
#include "pile/lateral_pile.h"
#include "pile/pile_workspace.h"
#include "pile/section_table.h"
#include "run/run.h"
#include "soil/py_dispatch.h"
#include "soil/soil_profile.h"

namespace korva::pile::testing {

struct LateralModel {
  run::Run run;

  // A 24 in steel pipe pile 50 ft long in 50 increments, EI = 29E6 * 2550 lb-in^2, head at the
  // ground surface (X = 0) with both planes pinned.
  LateralModel(double length = 600.0, int32_t increments = 50) {
    model::ProjectModel& m = run.model;
    m.control.units_code = 1;
    m.units = model::UnitLabelsFor(1);
    m.control.analysis_type = 3;
    m.control.current.loading_kind = 1;
    m.control.current.tol_deflection = 1.0e-5;
    m.control.current.max_iter_pile = 100;

    model::CrossSection cs;
    cs.name = "PIPE 24";
    cs.dimensions[model::kDiameter] = 24.0;
    cs.properties[model::kArea] = 37.1;
    cs.properties[model::kIz] = 2550.0;
    cs.properties[model::kIy] = 2550.0;
    cs.properties[model::kMn] = 1.2e7;
    cs.properties[model::kVn] = 6.0e5;
    m.cross_sections.push_back(cs);

    model::PileProperty p;
    p.pile_type = model::kDrivenPile;
    p.increments = increments;
    p.length = length;
    p.e = 29.0e6;
    model::PileSection s;
    s.to = length;
    s.cross_section = 1;
    p.sections.push_back(s);
    m.properties.push_back(p);

    model::PileGroup g;
    g.connect_y = g.connect_z = model::kConnectPin;
    g.property = 1;
    g.py_curve = -1;
    m.pile_groups.push_back(g);

    // Soft clay, c from 3 to 8 psi over 100 ft, gamma' 0.0208 pci, E50 0.02.
    model::SoilLayer l;
    l.soil_type = soil::kSoftClay;
    l.x_top = 0.0;
    l.x_bottom = 1200.0;
    l.rows_given = 2;
    l.values_given = 9;
    l.rows[0] = {0.0208, 3.0, 0.0, 0.0, 0.0, 0.02, 0.0, 0.0, 0.0, 0.0};
    l.rows[1] = {0.0208, 8.0, 0.0, 0.0, 0.0, 0.02, 0.0, 0.0, 0.0, 0.0};
    m.soil_layers.push_back(l);
  }

  model::PileGroup& Pile(int32_t g = 1) { return run.model.pile_groups[g - 1]; }
  model::AnalysisControl& Control() { return run.model.control.current; }

  // The working data the analysis preparation builds: sections and soil profile.
  void Prepare() {
    PrepareSectionStiffness(run);
    soil::BuildSoilProfile(run);
  }

  // One evaluation of pile g in the fixture's workspace, as the cap solver makes it: the
  // context of the run, the multipliers of the fixture, the values carried from the previous
  // evaluation; the messages go to the run files and the carried values back to the run.
  LateralResult Analyse(const LateralHeadLoad& head, int32_t g = 1) {
    PileContext ctx = PileContextFor(run, g);
    ctx.p_multiplier = p_multiplier;
    ctx.y_multiplier = y_multiplier;
    LateralResult r = LateralPileAnalysis(ctx, head, ws);
    r.messages.WriteTo(run);
    run.State<soil::SoilCarryState>().Keep(g, r.carry);
    not_converged = r.not_converged;
    if (r.status != 0) run.status = r.status;
    return r;
  }
  const LateralPileState& State() { return ws.lateral; }

  PileWorkspace ws;
  double p_multiplier = 1.0;
  double y_multiplier = 1.0;
  bool not_converged = false;  // of the last evaluation
};

}  // namespace korva::pile::testing
