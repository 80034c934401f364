// The plate model of a flexible cap and its two model files: mesh, elements, loads with the
// torsion couple, pile records, load stepping, and the files' layouts against gfortran.

#include "plate/cap_plate_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plate/cap_mesh.h"
#include "plate/plate_files.h"
#include "plate/plate_model_files.h"
#include "plate/plate_stop.h"
#include "plate_fixture.h"
#include "run/status.h"
#include "text/format.h"

namespace korva::plate {
namespace {

using testing::Pi;
using testing::PileRow;
using testing::ReadReference;
using testing::SetFlexibleCap;

// The cap of tests/plate/reference/plate_model_files.f90.
run::Run& ReferenceCap(run::Run& run) {
  SetFlexibleCap(run, 6.0, 4.0, 1.2, 2, 1, 2.5e7, 0.2, 0.25, 0.01);
  run.model.cap.plate_y = 0.5;
  run.model.cap.plate_z = -0.25;
  run.model.control.current.max_iter_foundation = 40;
  run.model.properties[0].increments = 10;
  run.model.pile_groups.push_back(PileRow(0.0, -2.0, 1.0, 0.0, 90.0, model::kConnectFix));
  run.model.pile_groups.push_back(PileRow(0.3, 2.0, -1.0, 30.0, 80.0, model::kConnectPin));
  return run;
}

constexpr std::array<double, 6> kReferenceLoad{1200.0, 35.0, -20.0, 150.0, 80.0, -60.0};

TEST(CapPlateModel, MeshOfTwoByOneElements) {
  run::Run run;
  SetFlexibleCap(run, 6.0, 4.0, 1.0, 2, 1, 2.5e7, 0.2);
  run.model.cap.plate_y = 1.0;
  run.model.cap.plate_z = 0.5;
  // An empty load array leaves the fourth load component zero, so the model gets no torsion
  // couple.
  const PlateModel model = BuildCapPlateModel(run, {});
  // A mesh of m by n eight-node elements has (2m+1)(2n+1) - mn nodes: here 5 x 3 - 2 = 13; the
  // single element of the next test gives 9 - 1 = 8.
  EXPECT_EQ(model.control.npoin, 13);
  EXPECT_EQ(CapMeshNodeCount(2, 1), 13);
  ASSERT_EQ(model.nodes.size(), 13u);
  ASSERT_EQ(model.elements.size(), 2u);
  // Numbering runs row by row along Y: nodes 1 to 5 on the first edge, 6 to 8 on the middle line
  // (corners only), 9 to 13 on the far edge. Each element lists its corners first, then the
  // mid-side nodes in the same turn.
  EXPECT_EQ(model.elements[1].nodes, (std::array<int32_t, 8>{3, 5, 13, 11, 4, 8, 12, 7}));
  EXPECT_EQ(model.elements[0].nodes, (std::array<int32_t, 8>{1, 3, 11, 9, 2, 7, 10, 6}));
  // Centre at Y = Yc, Z = -Zc; the mesh spans the width as read (4), not the diagonal.
  struct Expect {
    int node;
    double y, z;
  };
  // With Yc = 1 and L = 6, Y runs from -2 to 4. With Zc = 0.5 and W = 4, Z runs from 1.5 down to
  // -2.5, which is where nodes 1, 5 and 13 sit.
  for (const Expect& e : {Expect{1, -2.0, 1.5}, Expect{5, 4.0, 1.5}, Expect{6, -2.0, -0.5},
                          Expect{7, 1.0, -0.5}, Expect{8, 4.0, -0.5}, Expect{13, 4.0, -2.5}}) {
    SCOPED_TRACE(e.node);
    const PlateNode& n = model.nodes[static_cast<size_t>(e.node - 1)];
    EXPECT_EQ(n.number, e.node);
    // Every node lies in the plane X = 0.
    EXPECT_DOUBLE_EQ(n.x, 0.0);
    EXPECT_DOUBLE_EQ(n.y, e.y);
    EXPECT_DOUBLE_EQ(n.z, e.z);
  }
  ASSERT_EQ(model.materials.size(), 1u);
  // One material serves all elements and carries the thickness as given to SetFlexibleCap.
  EXPECT_EQ(model.materials[0].thickness, 1.0);
  for (const PlateElement& e : model.elements) EXPECT_EQ(e.material, 1);
}

TEST(CapPlateModel, OneElementNumbersItsNodesAsTheLayoutShows) {
  run::Run run;
  SetFlexibleCap(run, 2.0, 2.0, 0.5, 1, 1, 3e7, 0.2);
  const PlateModel model = BuildCapPlateModel(run, {});
  EXPECT_EQ(model.elements[0].nodes, (std::array<int32_t, 8>{1, 3, 8, 6, 2, 5, 7, 4}));
}

TEST(CapPlateModel, TorsionGetsEightRecordsOnlyWhenItIsThere) {
  struct Case {
    double p4;
    size_t records;
  };
  // A fourth load component of magnitude up to 1.0E-10 counts as none, while 2.0E-10 already adds
  // the eight records of the couple.
  for (const Case& c :
       {Case{0.0, 1}, Case{1.0e-11, 1}, Case{-1.0e-10, 1}, Case{2.0e-10, 9}, Case{-500.0, 9}}) {
    SCOPED_TRACE(c.p4);
    run::Run run;
    SetFlexibleCap(run, 5.0, 3.0, 1.0, 2, 2, 3e7, 0.2);
    const PlateModel model = BuildCapPlateModel(run, {10.0, 20.0, 30.0, c.p4, 50.0, 60.0});
    ASSERT_EQ(model.concentrated_loads.size(), c.records);
    EXPECT_EQ(model.control.nclod, static_cast<int32_t>(c.records));
    // The origin record carries everything but the torsion.
    EXPECT_EQ(model.concentrated_loads[0].point, (std::array<double, 3>{}));
    EXPECT_EQ(model.concentrated_loads[0].values,
              (std::array<double, 6>{10.0, 20.0, 30.0, 0.0, 50.0, 60.0}));
  }
}

// The eight forces have no resultant and make exactly P(4) about X at the origin, at the lever
// a = the smallest of thickness, length and width, or the distance from the origin to the
// nearest edge of the plate where that is less: every force acts on the plate.
TEST(CapPlateModel, TorsionCoupleMakesTheMomentAboutX) {
  struct Case {
    double thickness, length, width, yc, zc, lever;
  };
  // A worked case: Yc = 2 puts the edge Y = Yc - L/2 at -0.5, so the lever shrinks from 1 to 0.5.
  // Zc = -1.2 moves the Z centre to 1.2 and its lower edge to -0.3.
  for (const Case& c : {Case{1.0, 5.0, 3.0, 0.0, 0.0, 1.0},
                        // Thicker than half the width, or than half the length.
                        Case{4.0, 5.0, 3.0, 0.0, 0.0, 1.5}, Case{6.0, 2.5, 3.0, 0.0, 0.0, 1.25},
                        // A mesh placed off the origin: 0.5 from the edge Y = Yc - L/2, 0.3
                        // from the edge Z = -Zc - W/2.
                        Case{1.0, 5.0, 3.0, 2.0, 0.0, 0.5}, Case{1.0, 5.0, 3.0, 0.0, -1.2, 0.3}}) {
    SCOPED_TRACE(c.lever);
    run::Run run;
    SetFlexibleCap(run, c.length, c.width, c.thickness, 2, 2, 3e7, 0.2);
    run.model.cap.plate_y = c.yc;
    run.model.cap.plate_z = c.zc;
    const double p4 = -740.0;
    const PlateModel model = BuildCapPlateModel(run, {0.0, 0.0, 0.0, p4, 0.0, 0.0});
    ASSERT_EQ(model.concentrated_loads.size(), 9u);
    double fy = 0.0, fz = 0.0, mx = 0.0, farthest = 0.0;
    // Record 0 is the origin record, so only records 1 to 8 belong to the couple.
    for (size_t k = 1; k < model.concentrated_loads.size(); ++k) {
      const PointValues& p = model.concentrated_loads[k];
      EXPECT_EQ(p.point[0], 0.0);
      EXPECT_EQ(p.values[0], 0.0);
      for (int d = 3; d < 6; ++d) EXPECT_EQ(p.values[static_cast<size_t>(d)], 0.0);
      fy += p.values[1];
      fz += p.values[2];
      // Moment about X of a force (Fy, Fz) at (y, z) is y Fz - z Fy.
      mx += p.point[1] * p.values[2] - p.point[2] * p.values[1];
      // The largest distance of a couple point from the origin is checked against the lever.
      farthest = std::max(farthest, std::hypot(p.point[1], p.point[2]));
      const double tol = 1e-12;
      // Every point must stay within the plate's extent in Y and Z, up to rounding.
      EXPECT_GE(p.point[1], c.yc - 0.5 * c.length - tol);
      EXPECT_LE(p.point[1], c.yc + 0.5 * c.length + tol);
      EXPECT_GE(p.point[2], -c.zc - 0.5 * c.width - tol);
      EXPECT_LE(p.point[2], -c.zc + 0.5 * c.width + tol);
    }
    EXPECT_NEAR(fy, 0.0, 1e-12);
    EXPECT_NEAR(fz, 0.0, 1e-12);
    EXPECT_NEAR(mx, p4, 1e-9);
    EXPECT_NEAR(farthest, c.lever, 1e-12);
  }
}

TEST(CapPlateModel, PileRecordsMarkPositionDirectionAndFixity) {
  run::Run run;
  SetFlexibleCap(run, 5.0, 3.0, 1.0, 2, 2, 3e7, 0.2);
  run.model.pile_groups.push_back(PileRow(0.5, 1.5, -1.0, 0.0, 90.0, model::kConnectFix));
  run.model.pile_groups.push_back(PileRow(0.0, -1.5, 1.0, 60.0, 70.0, model::kConnectPin));
  run.model.pile_groups.push_back(PileRow(0.0, 0.0, 0.0, 90.0, 90.0, model::kConnectRes));
  const PlateModel model = BuildCapPlateModel(run, {});
  ASSERT_EQ(model.piles.size(), 3u);
  // One pile record is written for each row. pile_springs is 1 here, with no case showing it
  // otherwise.
  EXPECT_EQ(model.control.nctsti, 3);
  EXPECT_EQ(model.control.pile_springs, 1);
  EXPECT_EQ(model.piles[0].head, (std::array<double, 3>{0.5, 1.5, -1.0}));
  // In the records shown, marks[0] and marks[1] are the cosines of PileRow's fourth and fifth
  // angles (cos 60 = 0.5 below). A fixed head sets marks[3] to marks[5] to 1.
  EXPECT_EQ(model.piles[0].marks, (std::array<double, 6>{1.0, 0.0, 0.0, 1.0, 1.0, 1.0}));
  EXPECT_NEAR(model.piles[1].marks[0], 0.5, 1e-15);
  EXPECT_NEAR(model.piles[1].marks[1], std::cos(70.0 * Pi() / 180.0), 1e-15);
  EXPECT_EQ(model.piles[1].marks[2], 0.0);
  EXPECT_EQ(model.piles[1].marks[3], 0.0);  // pinned head
  EXPECT_EQ(model.piles[2].marks[0], 0.0);  // cos 90 degrees is below 1.0E-10
  EXPECT_EQ(model.piles[2].marks[5], 1.0);
}

TEST(CapPlateModel, LoadSteppingComesFromTheAnalysis) {
  // The last two SetFlexibleCap arguments reappear as dt and dtmin, as the checks below show.
  run::Run run;
  SetFlexibleCap(run, 5.0, 3.0, 1.0, 2, 2, 3e7, 0.2, 0.2, 0.005);
  // maxiter and tolerance are taken from the current analysis control's max_iter_foundation and
  // tol_reaction.
  run.model.control.current.max_iter_foundation = 33;
  run.model.control.current.tol_reaction = 0.0025;
  const LoadStepping s = BuildCapPlateModel(run, {}).stepping;
  EXPECT_EQ(s.dt, 0.2);
  EXPECT_EQ(s.tini, 0.0);
  // The load is always stepped from 0 to 1.
  EXPECT_EQ(s.tend, 1.0);
  EXPECT_EQ(s.dtmin, 0.005);
  EXPECT_EQ(s.maxiter, 33);
  EXPECT_EQ(s.tolerance, 0.0025);
}

TEST(CapPlateModel, CapThatCannotBeMeshedIsRefused) {
  struct Case {
    double length, width, thickness;
    int32_t m, n;
    const char* says;
  };
  // Divisions of 0, -1 or 51, or a zero width or thickness, are refused. The message must name the
  // offending value or item.
  for (const Case& c : {Case{5.0, 3.0, 1.0, 0, 2, "0 along Y"}, Case{5.0, 3.0, 1.0, 2, -1, "-1"},
                        Case{5.0, 3.0, 1.0, 51, 2, "51"}, Case{5.0, 0.0, 1.0, 2, 2, "WIDTH"},
                        Case{5.0, 3.0, 0.0, 2, 2, "THICKNESS"}}) {
    SCOPED_TRACE(c.says);
    run::Run run;
    SetFlexibleCap(run, c.length, c.width, c.thickness, c.m, c.n, 3e7, 0.2);
    try {
      BuildCapPlateModel(run, {});
      // Reaching this line means BuildCapPlateModel returned instead of throwing PlateStop.
      ADD_FAILURE() << "no stop";
    } catch (const PlateStop& stop) {
      // The stop carries the plate-model-rejected run status.
      EXPECT_EQ(stop.Status(), run::kStatusPlateModelRejected);
      EXPECT_NE(std::string(stop.what()).find(c.says), std::string::npos) << stop.what();
    }
  }
}

TEST(PlateModelFiles, LayoutsMatchTheFortranReference) {
  run::Run run;
  // The reference cap has nonzero torsion in kReferenceLoad, so the files include the eight couple
  // records.
  const PlateModel model = BuildCapPlateModel(ReferenceCap(run), kReferenceLoad);
  // Both model files must match the gfortran reference text byte for byte.
  EXPECT_EQ(NumericModelText(model), ReadReference("plate_model.dat"));
  EXPECT_EQ(KeywordModelText(model), ReadReference("plate_model.key"));
  // The run list is built for the output path "job/model.out" and compared with its reference.
  EXPECT_EQ(RunListText(PlateFilesFor("job/model.out")), ReadReference("plate_run_list.txt"));
  // The plot text is built with Fortran edit descriptors, so its 12-wide integer fields match the
  // reference layout.
  const std::string plot = text::Format("(I12)", 1) + text::Format("(3I12)", 2, 11, 2);
  EXPECT_EQ(plot, ReadReference("plate_plot.txt"));
}

}  // namespace
}  // namespace korva::plate
