// Time of one lateral pile analysis: a 24 in steel pipe pile, 80 ft long in 100 increments, in
// 20 ft of soft clay over sand, with its head fixed against rotation and pushed 0.5 in sideways
// (English units). The cap solver makes this call 13 times per pile and iteration, so this is the
// figure that sets the speed of a group analysis. The counter "iterations" is the number of
// solves the call needed. The call must give the head forces and the number of solves it gave
// before the p-y curves of the nodes were kept between solves, to the last bit: a benchmark whose
// results moved reports an error instead of a time.

#include <benchmark/benchmark.h>

#include "model/project_model.h"
#include "pile/lateral_pile.h"
#include "pile/pile_workspace.h"
#include "pile/section_table.h"
#include "run/run.h"
#include "soil/soil_profile.h"

namespace {

using namespace korva;

model::SoilLayer Layer(int32_t type, double top, double bottom,
                       const std::array<double, model::kMaxSoilValues>& values) {
  model::SoilLayer l;
  l.soil_type = type;
  l.x_top = top;
  l.x_bottom = bottom;
  l.rows_given = 2;
  l.values_given = 9;
  l.rows[0] = l.rows[1] = values;
  return l;
}

void BuildModel(run::Run& run) {
  model::ProjectModel& m = run.model;
  m.control.units_code = 1;
  m.units = model::UnitLabelsFor(1);
  m.control.analysis_type = 3;
  m.control.current.loading_kind = 1;
  m.control.current.tol_deflection = 1.0e-5;
  m.control.current.max_iter_pile = 100;

  model::CrossSection cs;
  cs.name = "PIPE 24 x 0.5";
  cs.dimensions[model::kDiameter] = 24.0;
  cs.properties[model::kArea] = 36.9;
  cs.properties[model::kIz] = cs.properties[model::kIy] = 2549.0;
  m.cross_sections.push_back(cs);

  model::PileProperty p;
  p.pile_type = model::kDrivenPile;
  p.increments = 100;
  p.length = 960.0;
  p.e = 29.0e6;
  p.sections.push_back({0.0, 960.0, 1, 0, 0});
  m.properties.push_back(p);

  model::PileGroup g;
  g.connect_y = g.connect_z = model::kConnectFix;
  g.property = 1;
  g.py_curve = -1;
  m.pile_groups.push_back(g);

  // Soft clay: gamma' 0.0208 pci, c 3 psi, E50 0.02. Sand: gamma' 0.0365 pci, phi 35 degrees,
  // k 90 pci.
  m.soil_layers.push_back(
      Layer(1, 0.0, 240.0, {0.0208, 3.0, 0.0, 0.0, 0.0, 0.02, 0.0, 0.0, 0.0, 0.0}));
  m.soil_layers.push_back(
      Layer(4, 240.0, 1500.0, {0.0365, 0.0, 35.0, 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));

  pile::PrepareSectionStiffness(run);
  soil::BuildSoilProfile(run);
}

// The results of the call: head shear and moment of plane y (plane z carries nothing), and the
// number of solves.
constexpr double kHeadShear = 0x1.ffef92ba86c4ep+14;   // 32763.893289666907 lb
constexpr double kHeadMoment = 0x1.8f3ccb6dd0454p+21;  // 3270553.4286199007 lb-in
constexpr int32_t kSolves = 10;

void BM_LateralPileAnalysis(benchmark::State& state) {
  run::Run run;
  BuildModel(run);
  const pile::LateralHeadLoad head{.uy = 0.5};
  const pile::PileContext pile = pile::PileContextFor(run, 1);
  pile::PileWorkspace ws;
  pile::LateralResult r;
  for (auto _ : state) {
    r = pile::LateralPileAnalysis(pile, head, ws);
    benchmark::DoNotOptimize(r);
    if (r.status != 0) {
      state.SkipWithError("the soil-modulus computation failed");
      return;
    }
  }
  const pile::LateralPileState& s = ws.lateral;
  if (!s.converged) {
    state.SkipWithError("the pile analysis did not converge");
  } else if (r.vy != kHeadShear || r.my != kHeadMoment || r.vz != 0.0 || r.mz != 0.0 ||
             s.iterations != kSolves) {
    state.SkipWithError("the head forces or the number of solves are not those of the pile");
  }
  state.counters["iterations"] = s.iterations;
}
BENCHMARK(BM_LateralPileAnalysis)->Unit(benchmark::kMicrosecond);

}  // namespace
