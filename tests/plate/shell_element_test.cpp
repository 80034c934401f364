// The flat shell element: rigid-body motion costs no energy (the drilling stiffness included),
// and constant membrane-stress and constant-curvature states are reproduced exactly on a
// distorted 2 by 2 mesh; an element of zero area stops the plate solver.

#include "plate/shell_element.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "../run/run_test_support.h"
#include "plate/plate_files.h"
#include "plate/plate_model_files.h"
#include "plate/plate_solver.h"
#include "plate_fixture.h"
#include "run/status.h"

namespace korva::plate {
namespace {

using korva::testing::TempFolder;

// A distorted element: straight sides, mid-side nodes halfway, no two sides parallel.
ElementGeometry DistortedElement() {
  const double cx[4] = {0.0, 2.2, 2.6, -0.3};
  const double cy[4] = {0.0, 0.4, 1.9, 1.4};
  ElementGeometry g;
  for (int i = 0; i < 4; ++i) {
    g.x[static_cast<size_t>(i)] = cx[i];
    g.y[static_cast<size_t>(i)] = cy[i];
    g.x[static_cast<size_t>(i + 4)] = 0.5 * (cx[i] + cx[(i + 1) % 4]);
    g.y[static_cast<size_t>(i + 4)] = 0.5 * (cy[i] + cy[(i + 1) % 4]);
  }
  return g;
}

// The element displacements of a rigid-body motion: translation (a, b, c) and rotation
// (wx, wy, wz) about the plate axes, at nodes in the plane z = 0.
ElementVector RigidMotion(const ElementGeometry& g, const std::array<double, 6>& r) {
  ElementVector u;
  for (int i = 0; i < kNodesPerElement; ++i) {
    const double x = g.x[static_cast<size_t>(i)], y = g.y[static_cast<size_t>(i)];
    u.segment<6>(6 * i) << r[0] - r[5] * y, r[1] + r[5] * x, r[2] + r[3] * y - r[4] * x, r[3], r[4],
        r[5];
  }
  return u;
}

TEST(ShellElement, RigidBodyMotionCostsNoEnergy) {
  const ElementGeometry g = DistortedElement();
  const ShellSection section{3.0e7, 0.2, 0.8};
  const ElementMatrix k = ShellStiffness(g, section, 2);
  EXPECT_LT((k - k.transpose()).norm(), 1e-9 * k.norm());
  const std::array<double, 6> modes[] = {{1, 0, 0, 0, 0, 0},
                                         {0, 1, 0, 0, 0, 0},
                                         {0, 0, 1, 0, 0, 0},
                                         {0, 0, 0, 1, 0, 0},
                                         {0, 0, 0, 0, 1, 0},
                                         {0, 0, 0, 0, 0, 1},
                                         {0.3, -0.2, 0.7, 0.01, -0.02, 0.05}};
  for (const auto& mode : modes) {
    const ElementVector u = RigidMotion(g, mode);
    EXPECT_LT((k * u).norm(), 1e-10 * k.norm() * u.norm());
  }
  // ROTZ alone (no in-plane rotation to go with it) is resisted: the drilling stiffness.
  ElementVector drill = ElementVector::Zero();
  for (int i = 0; i < kNodesPerElement; ++i) drill(6 * i + 5) = 1.0;
  const double g_t = section.modulus / (2.0 * (1.0 + section.poisson)) * section.thickness;
  ShapeAtPoint centre;
  ASSERT_TRUE(ShapeAt(g, 0.0, 0.0, centre));
  const double energy = drill.dot(k * drill);
  EXPECT_GT(energy, 0.5 * kDrillingFraction * g_t * centre.det_j);  // about the area times 1e-3 G t
  EXPECT_LT(energy, 20.0 * kDrillingFraction * g_t * centre.det_j);
}

// ---- patch tests through the plate solver ---------------------------------------------------

// A 2 by 2 mesh of general quadrilaterals on [0, 2] x [0, 2] (plate axes), its inner corner
// moved off the centre and the side corners moved along the sides.
struct Patch {
  PlateModel model;
  std::vector<std::array<double, 2>> xy;  // plate coordinates per node
  std::vector<bool> boundary;
};

// The corners corner[i][j] of the patch, i along x and j along y.
using PatchCorners = std::array<std::array<std::array<double, 2>, 3>, 3>;

// General quadrilaterals: no two sides of an element parallel.
constexpr PatchCorners kGeneralCorners{{{{{0.0, 0.0}, {0.0, 1.2}, {0.0, 2.0}}},
                                        {{{0.8, 0.0}, {1.1, 0.9}, {1.15, 2.0}}},
                                        {{{2.0, 0.0}, {2.0, 0.85}, {2.0, 2.0}}}}};
// Skewed parallelograms of four sizes: the rectangles of columns 0.8 and 1.2 wide and rows 1.2
// and 0.8 high, sheared by x' = x + 0.3 y.
constexpr PatchCorners kSkewedCorners{{{{{0.0, 0.0}, {0.36, 1.2}, {0.6, 2.0}}},
                                       {{{0.8, 0.0}, {1.16, 1.2}, {1.4, 2.0}}},
                                       {{{2.0, 0.0}, {2.36, 1.2}, {2.6, 2.0}}}}};

Patch DistortedPatch(const PatchCorners& corner = kGeneralCorners) {
  Patch p;
  std::map<std::pair<int, int>, int32_t> number;  // half-grid (i, j) to node number
  for (int j = 0; j <= 4; ++j) {
    for (int i = 0; i <= 4; ++i) {
      if (i % 2 == 1 && j % 2 == 1) continue;
      const auto& a = corner[static_cast<size_t>(i / 2)][static_cast<size_t>(j / 2)];
      const auto& b = corner[static_cast<size_t>((i + 1) / 2)][static_cast<size_t>((j + 1) / 2)];
      const double x = 0.5 * (a[0] + b[0]), y = 0.5 * (a[1] + b[1]);
      PlateNode node;
      node.number = static_cast<int32_t>(p.model.nodes.size()) + 1;
      node.attribute = node.number;
      node.y = y;
      node.z = x;
      p.model.nodes.push_back(node);
      p.xy.push_back({x, y});
      p.boundary.push_back(i == 0 || i == 4 || j == 0 || j == 4);
      number[{i, j}] = node.number;
    }
  }
  for (int ej = 0; ej < 2; ++ej) {
    for (int ei = 0; ei < 2; ++ei) {
      const int i = 2 * ei, j = 2 * ej;
      PlateElement e;
      e.number = static_cast<int32_t>(p.model.elements.size()) + 1;
      e.attribute = e.number;
      e.nodes = {number[{i, j}],         number[{i + 2, j}], number[{i + 2, j + 2}],
                 number[{i, j + 2}],     number[{i + 1, j}], number[{i + 2, j + 1}],
                 number[{i + 1, j + 2}], number[{i, j + 1}]};
      p.model.elements.push_back(e);
    }
  }
  p.model.title = "PATCH";
  p.model.materials.push_back({1, 2.0e5, 0.3, 0.1});
  PlateControl& c = p.model.control;
  c.npoin = static_cast<int32_t>(p.model.nodes.size());
  c.nelem = static_cast<int32_t>(p.model.elements.size());
  c.nctsti = 0;
  c.pile_springs = 0;
  p.model.stepping = {1.0, 0.0, 1.0, 0.1, 5, 0.001};
  return p;
}

// Writes the model and its run list into `folder` and solves it.
PlateOutcome SolveModel(const TempFolder& folder, const PlateModel& model, PileSupport& piles) {
  const PlateFiles files = PlateFilesFor(folder / "patch.out");
  WritePlateModel(model, files.numeric_model, files.keyword_model);
  WriteRunList(folder / "ravuv.dat", files);
  return SolvePlate(folder / "ravuv.dat", piles);
}

// Restrains every node: `code_inside` on inner nodes, `code_boundary` on boundary nodes, the
// prescribed values (cap order) from the exact field.
void Restrain(Patch& p, int32_t code_inside, int32_t code_boundary,
              const std::function<std::array<double, 6>(double, double)>& exact) {
  for (size_t n = 0; n < p.xy.size(); ++n) {
    PlateRestraint r;
    r.node = static_cast<int32_t>(n + 1);
    r.code = p.boundary[n] ? code_boundary : code_inside;
    r.values = exact(p.xy[n][0], p.xy[n][1]);
    p.model.restraints.push_back(r);
  }
  p.model.control.nvfix = static_cast<int32_t>(p.model.restraints.size());
}

TEST(ShellPatch, ConstantMembraneStressIsExact) {
  Patch p = DistortedPatch();
  // u = 1e-3 (1 + 2x + 0.5y), v = 1e-3 (-0.5 + 0.7x - 1.5y) in plate axes; in cap order the
  // model file gives Y = v and Z = u. Bending restrained, ROTZ free everywhere.
  auto exact = [](double x, double y) {
    const double u = 1e-3 * (1.0 + 2.0 * x + 0.5 * y), v = 1e-3 * (-0.5 + 0.7 * x - 1.5 * y);
    return std::array<double, 6>{0.0, v, u, 0.0, 0.0, 0.0};
  };
  Restrain(p, 100011, 111011, exact);
  TempFolder folder;
  testing::LinearPiles none({});
  const PlateOutcome out = SolveModel(folder, p.model, none);
  ASSERT_EQ(out.status, 0) << out.message;
  ASSERT_TRUE(out.full_load);
  const double e = 2.0e5, nu = 0.3, c = e / (1.0 - nu * nu);
  const double exx = 2e-3, eyy = -1.5e-3, gxy = 1.2e-3;
  const double sxx = c * (exx + nu * eyy), syy = c * (nu * exx + eyy),
               sxy = c * 0.5 * (1 - nu) * gxy;
  for (const auto& element : out.resultants) {
    for (const GaussResultants& g : element) {
      EXPECT_NEAR(g.values[0], sxx, 1e-9 * std::fabs(sxx));
      EXPECT_NEAR(g.values[1], syy, 1e-9 * std::fabs(sxx));
      EXPECT_NEAR(g.values[2], sxy, 1e-9 * std::fabs(sxx));
      for (int k = 3; k < 8; ++k) EXPECT_NEAR(g.values[static_cast<size_t>(k)], 0.0, 1e-9);
    }
  }
  for (size_t n = 0; n < p.xy.size(); ++n) {
    const auto want = exact(p.xy[n][0], p.xy[n][1]);
    EXPECT_NEAR(out.displacements[n][0], want[2], 1e-15);
    EXPECT_NEAR(out.displacements[n][1], want[1], 1e-15);
    // ROTZ follows the in-plane rotation 1/2 (v,x - u,y).
    EXPECT_NEAR(out.displacements[n][5], 0.5 * (0.7e-3 - 0.5e-3), 1e-15);
  }
}

// A model whose pile-spring switch is off: its pile points are read and located, and no pile is
// asked for a stiffness or a force; the membrane patch comes out as without them.
TEST(ShellPatch, PilePointsCarryNothingWithThePileSwitchOff) {
  Patch p = DistortedPatch();
  auto exact = [](double x, double y) {
    return std::array<double, 6>{
        0.0, 1e-3 * (0.7 * x - 1.5 * y), 1e-3 * (2.0 * x + 0.5 * y), 0.0, 0.0, 0.0};
  };
  Restrain(p, 100011, 111011, exact);
  p.model.piles.push_back({{0.0, 0.9, 1.1}, {1.0, 0.0, 0.0, 1.0, 1.0, 1.0}});
  p.model.control.nctsti = 1;
  p.model.control.pile_springs = 0;
  TempFolder folder;
  testing::LinearPiles stiff({testing::HeadSpring(1e6, 1e6, 1e6, 1e6, 0.0)});
  const PlateOutcome out = SolveModel(folder, p.model, stiff);
  ASSERT_EQ(out.status, 0) << out.message;
  EXPECT_EQ(stiff.tangent_calls, 0);
  EXPECT_EQ(stiff.response_calls, 0);
  EXPECT_TRUE(out.piles.empty());
  for (size_t n = 0; n < p.xy.size(); ++n) {
    const auto want = exact(p.xy[n][0], p.xy[n][1]);
    EXPECT_NEAR(out.displacements[n][0], want[2], 1e-15);
    EXPECT_NEAR(out.displacements[n][1], want[1], 1e-15);
  }
  EXPECT_NE(testing::ReadFile(folder / "patch.plate.out").find(" CONCENTRATED TOTAL STIFFNESSES"),
            std::string::npos);
}

// Constant curvature with no shear needs a quadratic deflection, which an 8-node serendipity
// element holds exactly only while its map is affine: the distorted mesh of this patch is one of
// skewed parallelograms of four sizes (on general quadrilaterals the moments come out some
// tenths of a percent off, a property of the element, not of the plate solver).
TEST(ShellPatch, ConstantCurvatureIsExact) {
  Patch p = DistortedPatch(kSkewedCorners);
  // w = 1e-3 (0.5 c1 x^2 + 0.5 c2 y^2 + c3 x y) with rotations that leave no shear:
  // ROTY = -w,x, ROTX = w,y. Cap order: X = -w, rotation about Y = ROTY, about Z = ROTX.
  const double c1 = 2.0, c2 = -1.0, c3 = 0.5;
  auto exact = [=](double x, double y) {
    const double w = 1e-3 * (0.5 * c1 * x * x + 0.5 * c2 * y * y + c3 * x * y);
    const double roty = -1e-3 * (c1 * x + c3 * y), rotx = 1e-3 * (c2 * y + c3 * x);
    return std::array<double, 6>{-w, 0.0, 0.0, 0.0, roty, rotx};
  };
  Restrain(p, 11000, 111011, exact);
  TempFolder folder;
  testing::LinearPiles none({});
  const PlateOutcome out = SolveModel(folder, p.model, none);
  ASSERT_EQ(out.status, 0) << out.message;
  const double e = 2.0e5, nu = 0.3, t = 0.1, d = e * t * t * t / (12.0 * (1.0 - nu * nu));
  const double kx = -1e-3 * c1, ky = -1e-3 * c2, kxy = -2e-3 * c3;
  const double mx = d * (kx + nu * ky), my = d * (nu * kx + ky), mxy = d * 0.5 * (1 - nu) * kxy;
  for (const auto& element : out.resultants) {
    for (const GaussResultants& g : element) {
      EXPECT_NEAR(g.values[3], mx, 1e-9 * std::fabs(mx));
      EXPECT_NEAR(g.values[4], my, 1e-9 * std::fabs(mx));
      EXPECT_NEAR(g.values[5], mxy, 1e-9 * std::fabs(mx));
      EXPECT_NEAR(g.values[6], 0.0, 1e-9 * std::fabs(mx));
      EXPECT_NEAR(g.values[7], 0.0, 1e-9 * std::fabs(mx));
    }
  }
  for (size_t n = 0; n < p.xy.size(); ++n) {
    const auto want = exact(p.xy[n][0], p.xy[n][1]);
    EXPECT_NEAR(out.displacements[n][2], -want[0], 1e-15);
  }
}

// Two elements side by side, the second one folded onto a line: its eight nodes lie on
// y = 3 + 0.3 x, each on a spot of its own.
TEST(ShellPatch, ElementOfZeroAreaStopsTheSolver) {
  PlateModel m;
  m.title = "ZERO AREA";
  const double square[8][2] = {{0, 0},   {1, 0},   {1, 1},   {0, 1},
                               {0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}};
  const double line_x[8] = {0.0, 5.0, 4.0, 2.0, 2.5, 4.5, 3.0, 1.0};
  for (int e = 0; e < 2; ++e) {
    PlateElement el;
    el.number = el.attribute = e + 1;
    for (int a = 0; a < 8; ++a) {
      PlateNode node;
      node.number = node.attribute = 8 * e + a + 1;
      node.z = e == 0 ? square[a][0] : line_x[a];
      node.y = e == 0 ? square[a][1] : 3.0 + 0.3 * line_x[a];
      m.nodes.push_back(node);
      el.nodes[static_cast<size_t>(a)] = node.number;
    }
    m.elements.push_back(el);
  }
  m.materials.push_back({1, 3.0e7, 0.2, 0.5});
  m.control.npoin = 16;
  m.control.nelem = 2;
  m.control.nctsti = 0;
  m.stepping = {1.0, 0.0, 1.0, 0.1, 5, 0.001};
  TempFolder folder;
  testing::LinearPiles none({});
  const PlateOutcome out = SolveModel(folder, m, none);
  EXPECT_EQ(out.status, run::kStatusPlateZeroArea);
  EXPECT_NE(out.message.find("plate element 2 "), std::string::npos) << out.message;
  const std::string report = testing::ReadFile(folder / "patch.plate.out");
  EXPECT_NE(report.find("\n\n PROGRAM HALTED IN SUBROUTINE JACOB2\n            ZERO OR NEGATIVE "
                        "AREA\n           ELEMENT NUMBER     2\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("STEP ="), std::string::npos);
}

}  // namespace
}  // namespace korva::plate
