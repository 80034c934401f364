#pragma once
// The two-pile group whose results tests/reference/results_report.f90 writes with gfortran:
// pile 1 of 4 increments over 240, pile 2 of 3 increments over 150, node and pile-top values by
// formula, and the call sequence of a solved analysis. Any change here must be made there too.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/project_model.h"
#include "model/units.h"
#include "report/cap_table.h"
#include "report/envelopes.h"
#include "report/extreme_tables.h"
#include "report/pile_print_pass.h"
#include "report/pile_results_work.h"
#include "report/pile_section.h"
#include "run/run.h"

namespace korva::report::testing {

inline constexpr int kPiles = 2;
inline constexpr int32_t kIncrements[kPiles] = {4, 3};
inline constexpr double kLength[kPiles] = {240.0, 150.0};
inline constexpr int32_t kGlobalIterations = 7;

inline constexpr double kBase[13] = {0.5,   -0.25,  1.5e5,  -2.5e4, 1200.0, -340.0, 15.5,
                                     -7.25, 2500.0, 3.0e10, 1.5e10, 0.35,   0.125};
inline constexpr double kPattern[5] = {1.0, -0.5, 1.0, -2.0, 0.75};
inline constexpr double kTopBase[13] = {0.012,  -0.034, 0.056,  -1.2e-3, 2.3e-4, -3.4e-5, 1.5e5,
                                        -2.5e3, 3.5e3,  -4.5e4, 5.5e5,   -6.5e5, 1.25e3};
inline constexpr std::array<double, 6> kCapLoad = {1.0e5, -2.5e4, 3.75e3, -1.2e6, 4.5e5, 2.25e4};
inline constexpr std::array<double, 6> kCapDisplacement = {0.0123,  -0.456, 0.0789,
                                                           -1.5e-4, 2.5e-5, 3.25e-3};

// Item i (1..13) at node k of pile g in analysis a (1 or 2). EI is constant along the piles and
// the same in both; the tip carries no moment and a shear of -4.0E-15 along z; pile 2 has no
// deflection along z at its head. Analysis 2 has the opposite sign on items 1 to 9.
inline double NodeValue(int a, int g, int k, int i) {
  double v = (i == 10 || i == 11) ? kBase[i - 1] : kBase[i - 1] * kPattern[(k + i + g) % 5];
  if (k == kIncrements[g - 1] && (i == 3 || i == 4)) v = 0.0;
  if (k == kIncrements[g - 1] && i == 6) v = -4.0e-15;
  if (g == 2 && k == 0 && i == 2) v = 0.0;
  if (a == 2) v *= i <= 9 ? -0.5 : (i <= 11 ? 0.5 : 1.5);
  return v;
}

inline std::vector<NodeItems> NodeRows(int a, int g) {
  std::vector<NodeItems> rows(static_cast<size_t>(kIncrements[g - 1] + 1));
  for (int k = 0; k <= kIncrements[g - 1]; ++k) {
    for (int i = 1; i <= kNodeItems; ++i) {
      rows[static_cast<size_t>(k)][static_cast<size_t>(i - 1)] = NodeValue(a, g, k, i);
    }
  }
  return rows;
}

// Pile-top value j (1..13: six displacements, six forces, the stress).
inline double TopValue(int a, int g, int j, bool local) {
  double v;
  if (local) {
    v = j == 1 ? kTopBase[0] : kTopBase[j - 1] * (g == 1 ? -0.5 : 2.0);
  } else {
    v = (j == 3 || j == 13) ? kTopBase[j - 1] : kTopBase[j - 1] * (g == 1 ? 1.25 : 0.75);
  }
  if (a == 2) v *= j == 13 ? 2.0 : -0.5;
  return v;
}

inline PileTopValues TopValues(int a, int g, bool local) {
  PileTopValues t;
  for (int j = 1; j <= 6; ++j)
    t.displacement[static_cast<size_t>(j - 1)] = TopValue(a, g, j, local);
  for (int j = 7; j <= 12; ++j) t.force[static_cast<size_t>(j - 7)] = TopValue(a, g, j, local);
  t.stress = TopValue(a, g, 13, local);
  return t;
}

inline void CapValues(int a, std::array<double, 6>& load, std::array<double, 6>& displacement) {
  load = kCapLoad;
  displacement = kCapDisplacement;
  if (a == 2) {
    for (double& v : load) v *= -0.5;
    load[0] = kCapLoad[0] * 2.0;
    for (double& v : displacement) v *= -0.5;
  }
}

// The fixture model: two pile rows on two properties, units code 1 (English) or 2 (SI).
inline void SetUpModel(run::Run& run, int units_code) {
  model::ProjectModel& m = run.model;
  m.control.units_code = units_code;
  m.control.analysis_type = 3;
  m.units = model::UnitLabelsFor(units_code);
  m.properties.clear();
  m.pile_groups.clear();
  for (int g = 0; g < kPiles; ++g) {
    model::PileProperty p;
    p.pile_type = model::kDrivenPile;
    p.increments = kIncrements[g];
    p.length = kLength[g];
    m.properties.push_back(p);
    model::PileGroup row;
    row.property = g + 1;
    m.pile_groups.push_back(row);
  }
}

// What the cap solver writes after solving analysis a: Table L, the global iterations, the cap
// envelope, the Table M heading, the print pass of every pile and the extreme tables.
inline void SolvedAnalysis(run::Run& run, int a, const PrintControls& controls) {
  std::array<double, 6> load, displacement;
  CapValues(a, load, displacement);
  WriteCapTable(run, load, displacement, TableForm::kOrdinary);
  WriteGlobalIterations(run, kGlobalIterations);
  Envelopes& env = run.State<Envelopes>();
  UpdateCapEnvelope(env.cap, load, displacement, env.first);
  WriteTableMHeading(run, controls.print_option);
  text::TextOut& work = OpenPileResultsWork(run);
  for (int g = 1; g <= kPiles; ++g) {
    const std::vector<NodeItems> rows = NodeRows(a, g);
    PilePrintInput pile;
    pile.pile = g;
    pile.increments = kIncrements[g - 1];
    pile.h = kLength[g - 1] / kIncrements[g - 1];
    pile.iterations = 4 + g;
    pile.global = TopValues(a, g, false);
    pile.local = TopValues(a, g, true);
    pile.nodes = rows;
    WritePilePrintPass(run, pile, controls, env.piles, env.first, work);
  }
  ClosePileResultsWork(run);
  WriteExtremeTables(run, kPiles, controls.combination);
  env.first = false;
}

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/report/fixtures/" + name,
                   std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing fixture " << name;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Empties the in-memory run files (the work file keeps its own text).
inline void ClearRunFiles(run::Run& run) {
  for (text::TextOut* f :
       {&run.output_report, &run.summary, &run.results_data, &run.runtime, &run.analysis_status}) {
    f->ClearText();
  }
}

}  // namespace korva::report::testing
