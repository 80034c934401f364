#pragma once
// The two-row bent whose plane results tests/reference/plane_results_report.f90 writes with
// gfortran: row 1 of 4 increments over 240, row 2 of 3 increments over 150, node and head values
// by formula, and the call sequence of a solved plane analysis. Any change here must be made
// there too.

#include <array>
#include <string>
#include <vector>

#include "report/envelopes.h"
#include "report/pile_results_work.h"
#include "report/pile_section.h"
#include "report/plane_cap_table.h"
#include "report/plane_extreme_tables.h"
#include "report/plane_pile_section.h"
#include "report/plane_values.h"
#include "report_fixture.h"
#include "run/run.h"

namespace korva::report::testing {

inline constexpr double kPlaneBase[8] = {0.5, 1.5e5, 1200.0, 15.5, 2500.0, 3.0e10, 0.35, 0.125};
inline constexpr double kPlaneTopBase[7] = {0.012, -0.034, 2.3e-4, 1.5e5, -2.5e3, -4.5e4, 1.25e3};
inline constexpr std::array<double, 3> kPlaneCapLoad = {1.0e5, -2.5e4, -1.2e6};
inline constexpr std::array<double, 3> kPlaneCapDisplacement = {0.0123, -0.456, 3.25e-3};

// Item i (1..8) at node k of row g in analysis a (1 or 2). EI is constant along the piles; the tip
// carries no moment and a shear of -4.0E-15; row 2 has no deflection at its head. Analysis 2 has
// the opposite sign on items 1 to 5.
inline double PlaneNodeValue(int a, int g, int k, int i) {
  double v = i == 6 ? kPlaneBase[i - 1] : kPlaneBase[i - 1] * kPattern[(k + i + g) % 5];
  if (k == kIncrements[g - 1] && i == 2) v = 0.0;
  if (k == kIncrements[g - 1] && i == 3) v = -4.0e-15;
  if (g == 2 && k == 0 && i == 1) v = 0.0;
  if (a == 2) v *= i <= 5 ? -0.5 : (i == 6 ? 0.5 : 1.5);
  return v;
}

inline std::vector<PlaneNodeItems> PlaneNodeRows(int a, int g) {
  std::vector<PlaneNodeItems> rows(static_cast<size_t>(kIncrements[g - 1] + 1));
  for (int k = 0; k <= kIncrements[g - 1]; ++k) {
    for (int i = 1; i <= kPlaneNodeItems; ++i) {
      rows[static_cast<size_t>(k)][static_cast<size_t>(i - 1)] = PlaneNodeValue(a, g, k, i);
    }
  }
  return rows;
}

// Head value j (1..7: three displacements, three forces, the stress).
inline double PlaneTopValue(int a, int g, int j, bool local) {
  double v;
  if (local) {
    v = j == 1 ? kPlaneTopBase[0] : kPlaneTopBase[j - 1] * (g == 1 ? -0.5 : 2.0);
  } else {
    v = (j == 3 || j == 7) ? kPlaneTopBase[j - 1] : kPlaneTopBase[j - 1] * (g == 1 ? 1.25 : 0.75);
  }
  if (a == 2) v *= j == 7 ? 2.0 : -0.5;
  return v;
}

inline PlaneTopValues PlaneTops(int a, int g, bool local) {
  PlaneTopValues t;
  for (int j = 1; j <= 3; ++j) t.displacement[j - 1] = PlaneTopValue(a, g, j, local);
  for (int j = 4; j <= 6; ++j) t.force[j - 4] = PlaneTopValue(a, g, j, local);
  t.stress = PlaneTopValue(a, g, 7, local);
  return t;
}

inline void PlaneCapValues(int a, std::array<double, 6>& load,
                           std::array<double, 6>& displacement) {
  load = {};
  displacement = {};
  for (int i = 0; i < 3; ++i) {
    load[i] = kPlaneCapLoad[i] * (a == 2 ? -0.5 : 1.0);
    displacement[i] = kPlaneCapDisplacement[i] * (a == 2 ? -0.5 : 1.0);
  }
  if (a == 2) load[0] = kPlaneCapLoad[0] * 2.0;
}

// The fixture bent: the two rows of the space fixture, as a plane analysis.
inline void SetUpPlaneModel(run::Run& run, int units_code) {
  SetUpModel(run, units_code);
  run.model.control.analysis_type = 2;
}

// What the plane cap solver writes after solving analysis a: Table L, the iterations, the cap
// envelope, the Table M heading, the print pass of every row and the extreme tables.
inline void PlaneSolvedAnalysis(run::Run& run, int a, const PrintControls& controls) {
  std::array<double, 6> load, displacement;
  PlaneCapValues(a, load, displacement);
  WritePlaneCapTable(run, load, displacement, TableForm::kOrdinary);
  WritePlaneIterations(run, kGlobalIterations);
  Envelopes& env = run.State<Envelopes>();
  UpdateCapEnvelope(env.cap, load, displacement, env.first);
  WriteTableMHeading(run, controls.print_option);
  text::TextOut& work = OpenPileResultsWork(run);
  for (int g = 1; g <= kPiles; ++g) {
    const std::vector<PlaneNodeItems> rows = PlaneNodeRows(a, g);
    PlaneRowPrintInput row;
    row.row = g;
    row.increments = kIncrements[g - 1];
    row.h = kLength[g - 1] / kIncrements[g - 1];
    row.iterations = 4 + g;
    row.global = PlaneTops(a, g, false);
    row.local = PlaneTops(a, g, true);
    row.nodes = rows;
    WritePlanePrintPass(run, row, controls, env.piles, env.first, work);
  }
  ClosePileResultsWork(run);
  WritePlaneExtremeTables(run, kPiles, controls.combination);
  env.first = false;
}

}  // namespace korva::report::testing
