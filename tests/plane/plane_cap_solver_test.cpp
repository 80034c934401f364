// The plane cap solver on small bents: a single row against the beam on an elastic foundation,
// the same bent entered as a space model, a linear bent against K^-1 P, statics of the row
// forces, the plane edge cases (a vertical row loaded down, a horizontal row, a zero load, a
// partial solution), the completion codes, failing piles and a row below the soil.

#include "plane/plane_cap_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../run/run_test_support.h"
#include "group/group_evaluation.h"
#include "plane/plane_evaluation.h"
#include "plane/row_response.h"
#include "plane_model.h"

namespace korva::plane {
namespace {

using testing::AnalysePlane;
using testing::GroupRun;
using testing::PlaneCase;
using testing::PlaneDesc;
using testing::PlaneRecord;
using testing::ReadPlaneResults;
using testing::RowDesc;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The row forces of every analysis, times NPILES and carried to the origin, balance its Table L
// load.
void ExpectStatics(const GroupRun& r, double tolerance) {
  const std::vector<PlaneRecord> records = ReadPlaneResults(r.results());
  ASSERT_FALSE(records.empty());
  for (const PlaneRecord& rec : records) {
    if (rec.envelope) continue;
    const std::array<double, 3> sum = testing::RowForcesAtOrigin(rec, r.run->model.pile_groups);
    double scale = 0.0;
    for (double v : rec.load) scale = std::max(scale, std::abs(v));
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(sum[i], rec.load[i], tolerance * scale) << "component " << i + 1;
    }
  }
}

TEST(PlaneCapSolver, ASingleRowUnderAFreeCapIsABeamOnAnElasticFoundation) {
  // One vertical row of three piles at the origin with "FIX" heads on p = 1000 y springs; the
  // cap is free to rotate, so each pile is a long free-headed beam pushed by H/3: the head
  // deflects 2 (H/3) beta / k with the slope -2 (H/3) beta^2 / k (x downward).
  PlaneDesc desc;
  desc.increments = 100;
  desc.length = 1200.0;
  desc.rows[0].npiles = 3;
  const double h_load = 30000.0;
  desc.cases[0].loads = {{0, h_load, 0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  EXPECT_TRUE(Has(r.status(), "    1 ANALYSIS COMPLETED\n")) << r.status();
  const std::vector<PlaneRecord> rec = ReadPlaneResults(r.results());
  ASSERT_EQ(rec.size(), 1u);
  const double ei = 29.0e6 * 300.0;
  const double beta = std::pow(1000.0 / (4.0 * ei), 0.25);
  const double y0 = 2.0 * (h_load / 3.0) * beta / 1000.0;
  const double slope = -2.0 * (h_load / 3.0) * beta * beta / 1000.0;
  const double bh2 = std::pow(beta * desc.length / desc.increments, 2.0);
  EXPECT_NEAR(rec[0].displacement[1], y0, bh2 * std::abs(y0));
  EXPECT_NEAR(rec[0].displacement[2], slope, bh2 * std::abs(slope));
  EXPECT_EQ(rec[0].displacement[0], 0.0);
  // Each pile of the row carries a third of the load and no moment.
  ASSERT_EQ(rec[0].rows.size(), 1u);
  EXPECT_NEAR(rec[0].rows[0].local.at(4), h_load / 3.0, 1e-4 * h_load);
  EXPECT_NEAR(rec[0].rows[0].local.at(5), 0.0, 1e-4 * h_load);
  ExpectStatics(r, 1e-5);
}

// The same bent entered as a space model: each row's piles placed in a line across the plane
// (along Z, centred on the plane), vertical or battered in the XY plane (ALPHA 0, BETA 90 minus
// the slope), the loads in the plane, the same soil and curves.
group::testing::GroupDesc AsSpaceModel(const PlaneDesc& p) {
  group::testing::GroupDesc s;
  s.units = p.units;
  s.piles.clear();
  for (const RowDesc& r : p.rows) {
    for (int j = 0; j < r.npiles; ++j) {
      group::testing::PileDesc pile;
      pile.x = r.vert;
      pile.y = r.hor;
      pile.z = (j - 0.5 * (r.npiles - 1)) * r.spacing;
      pile.alpha = 0.0;
      pile.beta = 90.0 - r.slope;
      pile.ground = r.ground;
      pile.connect_y = r.connect;
      pile.connect_z = 2;
      pile.spring_y = r.spring;
      pile.axial_multiplier = r.axial_multiplier;
      s.piles.push_back(pile);
    }
  }
  s.length = p.length;
  s.e = p.e;
  s.width = p.width;
  s.inertia = p.inertia;
  s.area = p.area;
  s.increments = p.increments;
  s.soft_clay = p.soft_clay;
  s.es = p.es;
  s.ka = p.ka;
  s.axial_reach = p.axial_reach;
  s.cases.assign(p.cases.begin(), p.cases.end());
  return s;
}

TEST(PlaneCapSolver, APlaneBentAndTheSameStructureInSpaceAgree) {
  // Three rows in a soft clay: a battered row of two piles, a vertical row of three with a
  // rotational spring, and a battered row of one, under a vertical load, a horizontal load and a
  // moment. The plane solver takes forward differences of 1.0E-5 and the space solver central
  // differences of 1.0E-7; both stop at the same tolerance on the cap displacement.
  PlaneDesc p;
  p.soft_clay = true;
  p.rows = {RowDesc{.hor = -48.0, .slope = -12.0, .npiles = 2},
            RowDesc{.hor = 0.0, .connect = 3, .spring = 2.0e9, .npiles = 3},
            RowDesc{.vert = 6.0, .hor = 48.0, .slope = 15.0, .npiles = 1}};
  p.cases[0].loads = {{3.0e5, 4.5e4, -8.0e5, 0, 0, 0, 0, 0, 0}};
  p.cases[0].tol_reaction = 1.0e-7;
  p.cases[0].tol_deflection = 1.0e-8;
  const GroupRun plane = AnalysePlane(p);
  ASSERT_EQ(plane.stop_status, 0) << plane.run->error_stream.Text();
  const GroupRun space = group::testing::Analyse(AsSpaceModel(p));
  ASSERT_EQ(space.stop_status, 0) << space.run->error_stream.Text();
  EXPECT_TRUE(Has(plane.status(), "    1 ANALYSIS COMPLETED\n"));
  EXPECT_TRUE(Has(space.status(), "    1 ANALYSIS COMPLETED\n"));

  const std::vector<PlaneRecord> pr = ReadPlaneResults(plane.results());
  const std::vector<group::testing::ResultsRecord> sr =
      group::testing::ReadResults(space.results());
  ASSERT_EQ(pr.size(), 1u);
  ASSERT_EQ(sr.size(), 1u);
  // The cap: vertical, horizontal and rotation against the space DOFs 1, 2 and 6 (the others
  // stay at rest in space). Found: 1.4E-8, 2.7E-7 and 2.9E-5 relative, the last 1.1E-10 rad.
  const int space_dof[3] = {0, 1, 5};
  for (int i = 0; i < 3; ++i) {
    const double s = sr[0].displacement[space_dof[i]];
    EXPECT_NEAR(pr[0].displacement[i], s, (i < 2 ? 1e-5 : 1e-4) * std::abs(s)) << "U" << i + 1;
  }
  for (int i : {2, 3, 4}) EXPECT_NEAR(sr[0].displacement[i], 0.0, 1e-12);
  // Each pile of a row carries in space what the plane row gives one of its piles: the head
  // forces along X and Y and the moment about Z (found within 5E-8 of the largest force).
  double largest = 0.0;
  for (const auto& row : pr[0].rows) {
    for (int i = 3; i < 6; ++i) largest = std::max(largest, std::abs(row.global.at(i)));
  }
  std::size_t pile = 0;
  for (std::size_t row = 0; row < p.rows.size(); ++row) {
    const std::vector<double>& in_plane = pr[0].rows.at(row).global;
    for (int j = 0; j < p.rows[row].npiles; ++j, ++pile) {
      SCOPED_TRACE(pile + 1);
      const std::vector<double>& in_space = sr[0].piles.at(pile).global;
      EXPECT_NEAR(in_plane.at(3), in_space.at(6), 1e-6 * largest);
      EXPECT_NEAR(in_plane.at(4), in_space.at(7), 1e-6 * largest);
      EXPECT_NEAR(in_plane.at(5), in_space.at(11), 1e-6 * largest);
      // The head displacements along X and Y likewise.
      EXPECT_NEAR(in_plane.at(0), in_space.at(0), 1e-5 * std::abs(in_space.at(0)) + 1e-9);
      EXPECT_NEAR(in_plane.at(1), in_space.at(1), 1e-5 * std::abs(in_space.at(1)) + 1e-9);
    }
  }
  ExpectStatics(plane, 1e-6);
}

TEST(PlaneCapSolver, EachPileOfARowBringsTheAxialPartOfItsDistributedLoadToTheCap) {
  // A battered row of three piles and a vertical row of two; a global load along the battered
  // row, with its axial part carried to the heads. Every pile of the row carries the load, as
  // the lateral part shows (each pile's analysis takes it, and the row's reaction counts it
  // three times), so the cap takes the axial part three times too: the same load at the origin
  // as the same bent entered as a space model, three piles each carrying the load.
  PlaneDesc p;
  p.rows = {RowDesc{.vert = 6.0, .hor = -30.0, .slope = 14.0, .npiles = 3},
            RowDesc{.hor = 30.0, .npiles = 2}};
  p.load_sets = {{{0.0, 20.0}, {300.0, 5.0}}};
  p.cases[0].loads = {{2.0e5, 1.0e4, 0, 0, 0, 0, 0, 0, 0}};
  p.cases[0].axial_head = 1;
  p.cases[0].lines = {{.axis = 1, .ini = 1, .end = 1, .inc = 1, .set_y = 1, .factor_y = 1.0}};
  const GroupRun plane = AnalysePlane(p);
  ASSERT_EQ(plane.stop_status, 0) << plane.run->error_stream.Text();
  const std::vector<PlaneRecord> pr = ReadPlaneResults(plane.results());
  ASSERT_EQ(pr.size(), 1u);

  // By hand: along one pile, the trapezoidal sum of the load at the nodes 12 apart (20 down to
  // 5 over 300, then 0 from the next node on), its axial part along (cos, sin) of the batter.
  const double pi = 2.0 * std::asin(1.0);
  const double s = std::sin(14.0 * pi / 180.0), c = std::cos(14.0 * pi / 180.0);
  const double along = 0.5 * (20.0 + 5.0) * 300.0 + 0.5 * 12.0 * 5.0;
  const double fx = 3.0 * along * s * c, fy = 3.0 * along * s * s;
  EXPECT_NEAR(pr[0].load[0], 2.0e5 + fx, 1e-3);
  EXPECT_NEAR(pr[0].load[1], 1.0e4 + fy, 1e-4);
  EXPECT_NEAR(pr[0].load[2], 6.0 * fy - (-30.0) * fx, 1e-3);

  group::testing::GroupDesc space = AsSpaceModel(p);
  space.load_sets = p.load_sets;
  space.cases[0].lines[0].end = 3;  // the three piles of the battered row
  const GroupRun sp = group::testing::Analyse(space);
  ASSERT_EQ(sp.stop_status, 0) << sp.run->error_stream.Text();
  const std::vector<group::testing::ResultsRecord> sr = group::testing::ReadResults(sp.results());
  ASSERT_EQ(sr.size(), 1u);
  EXPECT_NEAR(pr[0].load[0], sr[0].load[0], 1e-3);
  EXPECT_NEAR(pr[0].load[1], sr[0].load[1], 1e-4);
  EXPECT_NEAR(pr[0].load[2], sr[0].load[5], 1e-3);
  ExpectStatics(plane, 1e-5);
}

// Solves A x = b (3 by 3, row-major) by Gaussian elimination with partial pivoting.
std::array<double, 3> Solve3(std::array<std::array<double, 3>, 3> a, std::array<double, 3> b) {
  for (int c = 0; c < 3; ++c) {
    int p = c;
    for (int r = c + 1; r < 3; ++r) {
      if (std::abs(a[r][c]) > std::abs(a[p][c])) p = r;
    }
    std::swap(a[c], a[p]);
    std::swap(b[c], b[p]);
    for (int r = c + 1; r < 3; ++r) {
      const double f = a[r][c] / a[c][c];
      for (int k = c; k < 3; ++k) a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  std::array<double, 3> x{};
  for (int r = 2; r >= 0; --r) {
    double s = b[r];
    for (int k = r + 1; k < 3; ++k) s -= a[r][k] * x[k];
    x[r] = s / a[r][r];
  }
  return x;
}

TEST(PlaneCapSolver, ALinearBentMovesByTheInverseOfItsStiffness) {
  PlaneDesc desc = testing::LinearBent();
  // Small loads: the axial forces they give the piles barely change their lateral stiffness.
  desc.cases[0].loads = {{500.0, 200.0, 3000.0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  const std::vector<PlaneRecord> rec = ReadPlaneResults(r.results());
  ASSERT_EQ(rec.size(), 1u);
  const std::array<double, 3> expected =
      Solve3(testing::BentStiffness(*r.run, desc.ka), rec[0].load);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(rec[0].displacement[i], expected[i], 1e-4 * std::abs(expected[i]))
        << "component " << i + 1;
  }
  ExpectStatics(r, 1e-5);
}

TEST(PlaneCapSolver, StaticsOfNonlinearBentsAndAnAxialLoadAtTheHeads) {
  // Rows in a soft clay under loads that bend the piles well into their curves; one case adds a
  // global distributed load along the rows with its axial part carried to the heads.
  PlaneDesc desc = testing::LinearBent();
  desc.soft_clay = true;
  desc.load_sets = {{{0.0, 20.0}, {300.0, 5.0}}};
  PlaneCase loaded;
  loaded.loads = {{6.0e5, 8.0e4, -1.5e6, 0, 0, 0, 24.0, -12.0, 0}};
  loaded.load_factor = 0.5;
  PlaneCase distributed;
  distributed.loads = {{2.0e5, 1.0e4, 0, 0, 0, 0, 0, 0, 0}};
  distributed.axial_head = 1;
  distributed.lines = {{.axis = 1, .ini = 1, .end = 3, .inc = 1, .set_y = 1, .factor_y = 1.0}};
  desc.cases = {loaded, distributed};
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  EXPECT_EQ(r.status(),
            "COMPUTATION RESULTS\nPLANE TEST MODEL" + std::string(64, ' ') +
                "\nLOAD CASES RESULTS \nLOAD CASE :     1\n      ANALYSIS DUE TO TOTAL LOAD\n"
                "    1 ANALYSIS COMPLETED\nLOAD CASE :     2\n      ANALYSIS DUE TO TOTAL LOAD\n"
                "    1 ANALYSIS COMPLETED\n");
  const std::vector<PlaneRecord> rec = ReadPlaneResults(r.results());
  ASSERT_EQ(rec.size(), 2u);
  // The second case's load at the origin holds the axial parts of the distributed load: along
  // each pile of a battered row, its load along Y times the sine of the batter, integrated, and
  // the row brings it from each of its NPILES piles.
  double axial_vertical = 0.0, axial_horizontal = 0.0, axial_moment = 0.0;
  const double pi = 2.0 * std::asin(1.0);
  for (const RowDesc& row : desc.rows) {
    const double s = std::sin(row.slope * pi / 180.0), c = std::cos(row.slope * pi / 180.0);
    // The trapezoidal sum of the load at the nodes, 12 in apart: 20 down to 5 over 300, then
    // 0 from the next node on.
    const double along = 0.5 * (20.0 + 5.0) * 300.0 + 0.5 * 12.0 * 5.0;
    const double n = row.npiles;
    axial_vertical += n * along * s * c;
    axial_horizontal += n * along * s * s;
    axial_moment += n * (row.vert * along * s * s - row.hor * along * s * c);
  }
  // As the results data file writes them (nine digits).
  EXPECT_NEAR(rec[1].load[0], 2.0e5 + axial_vertical, 1e-3);
  EXPECT_NEAR(rec[1].load[1], 1.0e4 + axial_horizontal, 1e-4);
  EXPECT_NEAR(rec[1].load[2], axial_moment, 1e-3);
  // The piles take the load at the origin; the lateral part of the distributed load goes into
  // the soil along the piles.
  ExpectStatics(r, 1e-5);
}

TEST(PlaneCapSolver, AVerticalRowAtTheOriginLoadedDownOnlySettles) {
  PlaneDesc desc;
  desc.soft_clay = true;
  desc.rows[0].npiles = 2;
  desc.cases[0].loads = {{2.0e5, 0, 0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::vector<PlaneRecord> rec = ReadPlaneResults(r.results());
  ASSERT_EQ(rec.size(), 1u);
  // Exactly: no horizontal movement, no rotation (written as 0, not as a tiny number).
  EXPECT_EQ(rec[0].displacement[1], 0.0);
  EXPECT_EQ(rec[0].displacement[2], 0.0);
  EXPECT_NEAR(rec[0].displacement[0], 2.0e5 / (2.0 * desc.ka), 1e-8);
  EXPECT_NEAR(rec[0].rows[0].local.at(3), 1.0e5, 1e-3);
  EXPECT_EQ(rec[0].rows[0].local.at(4), 0.0);
  EXPECT_EQ(rec[0].rows[0].local.at(5), 0.0);
}

TEST(PlaneCapSolver, AHorizontalRowCarriesTheHorizontalLoadAxially) {
  // SLOPE 90: the row's axis is the horizontal cap direction; its lateral axis is vertical.
  PlaneDesc desc;
  desc.rows[0].slope = 90.0;
  desc.rows[0].npiles = 4;
  const double h_load = 8.0e4;
  desc.cases[0].loads = {{0, h_load, 0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::vector<PlaneRecord> rec = ReadPlaneResults(r.results());
  ASSERT_EQ(rec.size(), 1u);
  const std::vector<double>& local = rec[0].rows.at(0).local;
  EXPECT_NEAR(local.at(0), h_load / (4.0 * desc.ka), 1e-8);  // axial displacement
  EXPECT_NEAR(local.at(3), h_load / 4.0, 1e-6 * h_load);     // axial force
  EXPECT_NEAR(local.at(4), 0.0, 1e-6 * h_load);              // lateral force
  EXPECT_NEAR(rec[0].displacement[1], h_load / (4.0 * desc.ka), 1e-8);
  EXPECT_NEAR(rec[0].displacement[0], 0.0, 1e-12);
  // In global axes the head force is along Y.
  EXPECT_NEAR(rec[0].rows[0].global.at(4), h_load / 4.0, 1e-6 * h_load);
  EXPECT_NEAR(rec[0].rows[0].global.at(3), 0.0, 1e-6 * h_load);
}

TEST(PlaneCapSolver, AZeroLoadLeavesTheCapWhereItIs) {
  PlaneDesc desc = testing::LinearBent();
  desc.soft_clay = true;
  desc.cases[0].loads.clear();
  desc.cases[0].load_factor = 0.25;
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::vector<PlaneRecord> rec = ReadPlaneResults(r.results());
  ASSERT_EQ(rec.size(), 1u);
  for (double u : rec[0].displacement) EXPECT_EQ(u, 0.0);
  EXPECT_TRUE(Has(r.status(), "    1 ANALYSIS COMPLETED\n"));
  // Every step settles in its second iteration on the absolute bounds, up to TCUR = 1.
  EXPECT_TRUE(Has(r.runtime(), "     STEP     4, TCUR     1.0000, DTCUR     0.2500\n"));
  EXPECT_FALSE(Has(r.runtime(), "     STEP     5"));
  EXPECT_TRUE(Has(r.report(), "\n\n          NUMBER OF ITERATIONS =   2\n"));
}

TEST(PlaneCapSolver, ALoadBeyondThePeakOfTheCurveGivesAPartialSolution) {
  // One vertical pile whose load-settlement curve softens after 1.0E5 at 1 in. The first step
  // (62.5 % of 1.3E5) is on the straight part; the step to the full load never settles, and its
  // halved increment is below the smallest one: the results are those of 62.5 %.
  PlaneDesc desc;
  desc.ls_points = {{-2.0e5, -1.0}, {0.0, 0.0}, {1.0e5, 1.0}, {5.0e4, 2.0}, {4.0e4, 100.0}};
  desc.cases[0].loads = {{1.3e5, 0, 0, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].load_factor = 0.625;
  desc.cases[0].min_load_factor = 0.5;
  desc.cases[0].max_iter_foundation = 10;
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0);
  EXPECT_TRUE(Has(r.status(), "    2 SOLUTION AT    62.50 % OF THE TOTAL LOAD\n")) << r.status();
  for (const std::string& file : {r.report(), r.summary()}) {
    EXPECT_TRUE(Has(file,
                    "\n       Warning:\n       Korva could not get a solution for 100% for the "
                    "load\n\n       Results are for    62.50% of the total load\n"))
        << file;
  }
  EXPECT_TRUE(Has(r.report(),
                  "\n\n     ** WARNING **  PILE CAP DISPL DOES NOT CONVERGE AFTER,   10  "
                  "ITERATIONS\n"));
  const std::vector<PlaneRecord> rec = ReadPlaneResults(r.results());
  ASSERT_EQ(rec.size(), 1u);
  // The load, the percentage and the displacement belong to the converged 62.5 %.
  EXPECT_EQ(rec[0].load[0], 0.625 * 1.3e5);
  EXPECT_NEAR(rec[0].displacement[0], 0.625 * 1.3e5 / 1.0e5, 1e-8);
}

TEST(PlaneCapSolver, APinnedRowAtTheOriginGivesTheRotationNoStiffness) {
  PlaneDesc desc;
  desc.rows[0].connect = 1;
  desc.cases[0].loads = {{0, 1.0e4, 0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0);
  const std::string warning = "\n\n     ** WARNING **  DETERMINANT OF STIFFNESS MATRIX IS ZERO\n";
  EXPECT_TRUE(Has(r.report(), warning));
  EXPECT_TRUE(Has(r.runtime(), warning));
  EXPECT_TRUE(
      Has(r.status(), "      ANALYSIS DUE TO TOTAL LOAD\n    7 SINGULAR STIFFNESS MATRIX \n"));
  // The warning on the cap is left out after a singular stiffness, and no results are made up.
  EXPECT_FALSE(Has(r.report(), "PILE CAP DISPL DOES NOT CONVERGE"));
  EXPECT_FALSE(Has(r.report(), "* TABLE L *"));
}

TEST(PlaneCapSolver, RowsThatNeverSettleStillSayTheCapDidNotConverge) {
  // One solve per pile analysis: every evaluation ends with "NO CLOSURE OF A LLP". Unlike the
  // space solver, the plane solver still writes its own warning on the cap.
  PlaneDesc desc = testing::LinearBent();
  desc.cases[0].loads = {{500.0, 200.0, 0, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].max_iter_pile = 1;
  desc.cases[0].min_load_factor = 0.3;
  desc.cases[0].max_iter_foundation = 5;
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0);
  EXPECT_TRUE(Has(r.report(),
                  "\n\n     ** WARNING **  NO CLOSURE OF A LLP AFTER     1  ITERATIONS"
                  "          PILE GROUP    1\n"));
  EXPECT_TRUE(Has(r.report(),
                  "\n\n     ** WARNING **  PILE CAP DISPL DOES NOT CONVERGE AFTER,    5  "
                  "ITERATIONS\n"));
  EXPECT_TRUE(
      Has(r.status(), "      ANALYSIS DUE TO TOTAL LOAD\n    6 NO CONVERGENCE ON PILES   \n"))
      << r.status();
  EXPECT_FALSE(Has(r.report(), "* TABLE L *"));
}

TEST(PlaneCapSolver, ARowBeyondItsCurveWarnsAndTheOthersCarryTheLoad) {
  // Row 1 has a short load-settlement curve (its piles carry 1.0E5 at most); row 2 a long one.
  PlaneDesc desc;
  desc.rows = {RowDesc{.hor = -24.0, .npiles = 2, .ls_curve = 1},
               RowDesc{.hor = 24.0, .npiles = 2, .ls_curve = 2}};
  desc.ls_points = {{-1.0e5, -0.05}, {0.0, 0.0}, {1.0e5, 0.05}};
  desc.more_ls_curves = {{{-2.0e7, -10.0}, {0.0, 0.0}, {2.0e7, 10.0}}};
  desc.cases[0].loads = {{4.0e6, 0, 0, 0, 0, 0, 0, 0, 0}};
  const GroupRun r = AnalysePlane(desc);
  ASSERT_EQ(r.stop_status, 0) << r.run->error_stream.Text();
  EXPECT_TRUE(Has(r.status(), "    1 ANALYSIS COMPLETED\n")) << r.status();
  EXPECT_TRUE(Has(r.report(),
                  "\n     ** WARNING **  SOME PILES, MAY FAIL IN BEARING!\n"
                  "                    AXIAL DISPLACEMENT ESTIMATED IS LARGER THAN\n"
                  "                    MAXIMUM DISPLACEMENT DEFINED IN LOAD-SETTLEMENT CURVE\n"
                  "\n     ** WARNING **  APPARENT FAILURE IN BEARING       PILE GROUP    1\n"))
      << r.report();
  EXPECT_TRUE(Has(r.runtime(),
                  "\n     ** WARNING **  SOME PILES, MAY FAIL IN BEARING!\n"
                  "\n     ** WARNING **  APPARENT FAILURE IN BEARING       PILE GROUP    1\n"));
  EXPECT_FALSE(Has(r.report(), "TORSION"));
  EXPECT_EQ(r.run->State<group::GroupEvaluationState>().errors.state, group::kCapErrorPilesMayFail);
  ExpectStatics(r, 1e-5);
}

TEST(PlaneCapSolver, ARowBelowTheDeepestLayerEndsTheRunWithStatus13) {
  // Preparation meets the row below the soil before any curve is generated or any analysis
  // runs: status 13, the message naming the row, and no analysis line.
  PlaneDesc desc;
  desc.soft_clay = true;
  desc.clay_bottom = 400.0;  // the piles reach 600
  const GroupRun r = testing::AnalysePlane(desc);
  EXPECT_EQ(r.stop_status, run::kStatusPlanePileBelowSoil);
  EXPECT_EQ(r.run->status, run::kStatusPlanePileBelowSoil);
  EXPECT_TRUE(Has(r.report(),
                  "pile group 1 reaches below the deepest soil layer: its tip is at "
                  "X = 600"))
      << r.report();
  EXPECT_EQ(r.status(), "");
}

}  // namespace
}  // namespace korva::plane
