/*
 * Builds two fixed project models in memory and compares the text the echo writes for them with
 * reference tables read from files. Control, Load, Section and SpacePile copy positional arguments
 * into model records in a fixed order, so each call in the fixtures is read against the order of
 * its builder's parameters. Fixture A switches on every optional input, so every optional table
 * appears in its echo; fixture B is a plane bent in SI units. Fixture loads a reference table and
 * ExpectSameText compares line by line, stopping after the first line that differs.
 */
#pragma once
// The two small models whose echo tests/reference/echo_tables.f90 writes with gfortran: a space
// group of two piles in English units (fixture A) and a plane bent of two rows in SI units
// (fixture B). Any change here must be made there too.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/project_model.h"
#include "model/units.h"
#include "run/run.h"

namespace korva::input::testing {

// The arguments fill the fields in order; Control(0, 100.0, ...) means loading kind 0 with 100
// cycles, followed by the reaction tolerance and then the deflection tolerance.
inline model::AnalysisControl Control(int kind, double cycles, double tol_reaction,
                                      double tol_deflection, int max_foundation, int max_pile,
                                      double load_factor, double min_load_factor, int print_option,
                                      int print_interval) {
  model::AnalysisControl c;
  c.loading_kind = kind;
  c.cycles = cycles;
  c.tol_reaction = tol_reaction;
  c.tol_deflection = tol_deflection;
  c.max_iter_foundation = max_foundation;
  c.max_iter_pile = max_pile;
  c.load_factor = load_factor;
  c.min_load_factor = min_load_factor;
  c.print_option = print_option;
  c.print_interval = print_interval;
  return c;
}

// Three forces, three moments, then the point where they act.
inline model::ConcentratedLoad Load(double fx, double fy, double fz, double mx, double my,
                                    double mz, double x, double y, double z) {
  model::ConcentratedLoad l;
  l.force_x = fx;
  l.force_y = fy;
  l.force_z = fz;
  l.moment_x = mx;
  l.moment_y = my;
  l.moment_z = mz;
  l.coord_x = x;
  l.coord_y = y;
  l.coord_z = z;
  return l;
}

// The ten properties are G, area, Iz, Iy, a zero slot, GJ and the two values named mn and vn,
// followed by two more zeros.
inline model::CrossSection Section(int type, std::string name, std::array<double, 8> dims, double g,
                                   double area, double iz, double iy, double gj, double mn,
                                   double vn) {
  model::CrossSection cs;
  cs.section_type = type;
  cs.name = std::move(name);
  cs.dimensions = dims;
  cs.properties = {g, area, iz, iy, 0.0, gj, mn, vn, 0.0, 0.0};
  return cs;
}

// Connection codes for Y and Z, property number, curve set numbers for p-y, load-settlement and
// torque-rotation, head coordinates, the two angles, the ground value and the two springs, in that
// order.
inline model::PileGroup SpacePile(int cy, int cz, int property, int py, int ls, int tr, double x,
                                  double y, double z, double alpha, double beta, double ground,
                                  double spr_y, double spr_z) {
  model::PileGroup g;
  g.connect_y = cy;
  g.connect_z = cz;
  g.property = property;
  g.py_curve = py;
  g.ls_curve = ls;
  g.tr_curve = tr;
  g.cor_x = x;
  g.cor_y = y;
  g.cor_z = z;
  g.alpha = alpha;
  g.beta = beta;
  g.ground = ground;
  g.spr_y = spr_y;
  g.spr_z = spr_z;
  return g;
}

// Fixture A: two piles in space, English units, every conditional section present.
inline void SetUpSpaceFixture(run::Run& run) {
  model::ProjectModel& m = run.model;
  m.title = "ECHO FIXTURE A: TWO PILES IN SPACE";
  // The units code and the labels from UnitLabelsFor(1) are set together, so the echoed labels
  // match the code.
  m.control.units_code = 1;
  m.control.analysis_type = 3;
  m.control.cap_embedded = 1;
  m.control.user_py_curves = 1;
  m.control.user_load_settlement = 1;
  m.control.user_torque_rotation = 1;
  m.control.group_reduction_option = 1;
  m.control.user_moment_curvature = 1;
  m.control.KPYOP = 1;
  m.units = model::UnitLabelsFor(1);
  m.cap.length_yy = 3.0;
  m.cap.width_zz = 4.0;
  m.cap.thickness_xx = 1.5;

  model::LoadCase dead;
  dead.name = "DEAD LOAD";
  dead.load_type = 0;
  dead.scale = 1.0;
  dead.control = Control(0, 100.0, 0.001, 1.0e-5, 100, 200, 0.25, 0.01, 2, 5);
  dead.estimate_cap_stiffness = 1;
  dead.axial_as_head_load = 1;
  dead.concentrated_loads = {Load(1000, 50, -20, 0, 100, -200, 0, 12, -6)};
  dead.distributed_load_lines = {{1, 1, 2, 1, 1, 1.0, 2, 0.5}, {0, 2, 0, 0, 1, -2.0, 0, 0.0}};
  model::LoadCase live;
  live.name = "LIVE LOAD";
  live.load_type = 15;
  live.scale = 1.5;
  live.control = Control(1, 0.0, 0.01, 0.001, 50, 100, 1.0, 0.1, 0, 1);
  model::LoadCase wind;
  wind.name = "WIND";
  wind.load_type = 4;
  wind.scale = 0.5;
  wind.control = Control(2, 0.0, 0.01, 0.001, 50, 100, 0.5, 0.05, 1, 1);
  wind.estimate_cap_stiffness = 1;
  // Two load levels go with estimate_cap_stiffness = 1 on this case.
  wind.stiffness_load_levels = {0.5, 1.0};
  wind.concentrated_loads = {Load(0, -300, 0, 0, 0, 0, 0, 0, 0)};
  m.load_cases = {dead, live, wind};
  m.case_envelopes = {1, 3, 2};

  model::LoadCombination factored;
  factored.name = "FACTORED DEAD AND LIVE";
  factored.control = Control(1, 0.0, 0.001, 1.0e-5, 100, 200, 0.25, 0.01, 2, 3);
  factored.bending_rf = 0.9;
  factored.shear_rf = 0.75;
  factored.terms = {{1, 1.2}, {2, 1.6}};
  model::LoadCombination bare;
  bare.name = "NO TERMS";
  // A combination with no terms, so the echo of an empty term list is also compared.
  bare.control = Control(0, 10.0, 0.001, 1.0e-5, 100, 200, 0.25, 0.01, 1, 1);
  bare.bending_rf = 1.0;
  bare.shear_rf = 1.0;
  m.combinations = {factored, bare};
  m.combination_envelopes = {1, 2, 4};
  // The second distributed load set is empty.
  m.distributed_load_sets = {{{{0.0, 10.0}, {120.0, 0.0}}}, {}};

  // Pile 1 uses property 1 with no user curves and no springs; pile 2 uses property 2, curve set 1
  // of each kind and springs in both directions.
  m.pile_groups = {SpacePile(1, 2, 1, 0, 0, 0, 0, -24, 0, 0, 90, 0, 0, 0),
                   SpacePile(3, 7, 2, 1, 1, 1, 6, 24, 12, 15, 80, -12, 1.0e6, 2.5e5)};
  model::PileProperty p1;
  p1.pile_type = 1;
  p1.increments = 40;
  p1.length = 480;
  p1.e = 29.0e6;
  // The third value of a section is its cross section number: property 1 uses cross sections 1 and
  // 2, property 2 uses cross section 3, and cross sections 4 and 5 are referenced by no section.
  p1.sections = {{0, 240, 1, 1, 2}, {240, 480, 2, 0, 0}};
  model::PileProperty p2;
  p2.pile_type = 2;
  p2.increments = 30;
  p2.length = 360;
  p2.e = 3.6e6;
  p2.sections = {{0, 360, 3, 1, 1}};
  m.properties = {p1, p2};
  m.cross_sections = {
      Section(1, "PIPE 24 X 0.5", {24, 23, 0, 0, 0, 0, 0, 0}, 11.2e6, 36.91, 2549, 2548, 5.7e10,
              1.5e7, 5.0e5),
      Section(0, "GENERAL SECTION WITH A NAME LONGER THAN ITS FIELD", {24, 0, 0, 0, 0, 0, 0, 0},
              1000, 452.4, 16286, 16286, 0, 0, 0),
      Section(2, "BOX 20 X 20", {22.57, 0, 20, 20.5, 18, 18.5, 0, 0}, 11.2e6, 76, 4585, 4585,
              1.0e11, 2.0e7, 6.0e5),
      Section(3, "W14X89", {14.2, 0, 14.5, 14.17, 0, 0, 0.71, 0.44}, 11.2e6, 26.1, 1110, 362, 4.3e7,
              5.0e6, 2.5e5),
      Section(5, "HP14X117", {14.21, 0, 14.885, 14.21, 0, 0, 0.805, 0.806}, 11.5e6, 34.4, 1220, 443,
              1.1e8, 6.4e6, 3.0e5),
  };

  // The first request carries no list of extra values; the second carries two.
  m.py_print_requests = {{1, 24.0, {}}, {2, 60.5, {0.1, 0.2}}};
  m.user_py_sets = {{{{12.0, {{0, 0}, {150, 0.5}}}, {48.0, {{0, 0}, {300, 0.2}, {450, 1.0}}}}}};
  m.user_load_settlement = {{{{-100, -0.2}, {0, 0}, {300, 0.4}}}};
  m.user_torque_rotation = {{{{0, 0}, {5000, 0.01}}}};
  m.moment_curvature_sets = {
      {{{0.0, {{0, 0}, {1.0e6, 0.0002}}}, {250000.0, {{0, 0}, {1.2e6, 0.0003}, {1.5e6, 0.002}}}}}};
}

// Fixture B: a plane bent of two rows in SI units.
inline void SetUpPlaneFixture(run::Run& run) {
  model::ProjectModel& m = run.model;
  m.title = "ECHO FIXTURE B: PLANE BENT";
  m.control.units_code = 2;
  m.control.analysis_type = 2;
  m.control.group_reduction_option = 1;
  m.control.user_moment_curvature = 1;
  m.units = model::UnitLabelsFor(2);
  m.cap.length_yy = 2.0;

  model::LoadCase lateral;
  lateral.name = "LATERAL";
  lateral.load_type = 1;
  lateral.scale = 1.0;
  lateral.control = Control(1, 0.0, 0.001, 1.0e-4, 100, 100, 0.5, 0.05, 1, 1);
  // The Z force and the moments about X and Y take no part in a plane analysis.
  lateral.concentrated_loads = {Load(500, 40, 99, 7, 8, 15, 0, 1.5, 3)};
  lateral.distributed_load_lines = {{0, 1, 2, 1, 1, 2.0, 1, 3.0}};
  m.load_cases = {lateral};

  model::PileGroup row1;
  row1.connect_y = 2;
  // Three and four piles per row; no spacing is set, so both rows keep the default.
  row1.npiles = 3;
  row1.property = 1;
  row1.cor_x = 0.0;
  row1.cor_y = -1.5;
  row1.alpha = 10.0;
  row1.ground = 0.5;
  model::PileGroup row2;
  row2.connect_y = 3;
  row2.npiles = 4;
  row2.property = 1;
  row2.cor_x = 0.2;
  row2.cor_y = 1.5;
  row2.alpha = -5.0;
  // Only row 2 has a spring.
  row2.spr_y = 5000.0;
  m.pile_groups = {row1, row2};
  model::PileProperty p;
  p.pile_type = 2;
  p.increments = 20;
  p.length = 15;
  p.e = 2.5e7;
  p.sections = {{0, 15, 1, 1, 0}};
  m.properties = {p};
  m.cross_sections = {Section(1, "DRILLED SHAFT 0.9 M", {0.9, 0, 0, 0, 0, 0, 0, 0}, 1.0e7, 0.636,
                              0.0322, 0.0322, 0, 1200, 800)};
}

// The reference text of an echo table, written by gfortran.
inline std::string Fixture(const std::string& name) {
  // The path is built from KORVA_SOURCE_DIR; a missing file fails the check here, but the test
  // goes on with an empty text, and the comparison then fails at its first line.
  std::ifstream in(std::string(KORVA_SOURCE_DIR) + "/tests/input/fixtures/echo_" + name);
  EXPECT_TRUE(in.good()) << "missing fixture " << name;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream s(text);
  // getline drops each newline, and a final newline gives no empty last line.
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// Compares line by line, naming the first lines that differ.
inline void ExpectSameText(const std::string& actual, const std::string& expected) {
  const std::vector<std::string> a = Lines(actual);
  const std::vector<std::string> e = Lines(expected);
  // Runs to the longer text, so a missing or extra line is reported as "<no line>".
  for (size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
    const std::string got = i < a.size() ? a[i] : "<no line>";
    const std::string want = i < e.size() ? e[i] : "<no line>";
    EXPECT_EQ(got, want) << "line " << i + 1;
    // Stops at the first difference, so one shifted line does not make every later line fail too.
    if (got != want) return;
  }
}

}  // namespace korva::input::testing
