// The plate solver on pile springs: a very stiff plate moves as the rigid cap would, a thin cap
// bends between its piles in equilibrium at every step, load steps and their halving, and the
// solver's stops (diagnoses, pile points outside the plate, pile statuses, increments of 0).

#include "plate/plate_solver.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "../run/run_test_support.h"
#include "plate/cap_plate_model.h"
#include "plate/plate_diagnosis.h"
#include "plate/plate_files.h"
#include "plate/plate_model_files.h"
#include "plate_fixture.h"
#include "run/status.h"

namespace korva::plate {
namespace {

using korva::testing::TempFolder;
using testing::HeadSpring;
using testing::LinearPiles;
using testing::Matrix6;
using testing::Numbers;
using testing::PileRow;
using testing::ReadFile;
using testing::SetFlexibleCap;
using testing::TableAfter;
using testing::Vector6;

struct Solved {
  PlateOutcome out;
  std::string report, log, steps;
};

// Writes the cap's plate model and run list in a fresh folder and runs the plate solver.
Solved SolveCapPlate(run::Run& run, const std::array<double, 6>& load, PileSupport& piles) {
  TempFolder folder;
  const PlateModel model = BuildCapPlateModel(run, load);
  const PlateFiles files = PlateFilesFor(folder / "cap.out");
  WritePlateModel(model, files.numeric_model, files.keyword_model);
  WriteRunList(folder / "ravuv.dat", files);
  Solved s;
  s.out = SolvePlate(folder / "ravuv.dat", piles);
  s.report = ReadFile(files.report);
  s.log = ReadFile(files.iteration_log);
  s.steps = ReadFile(files.step_results);
  return s;
}

// The lever matrix of a pile head at (x, y, z): head displacement = T cap displacement.
Matrix6 Lever(double x, double y, double z) {
  Matrix6 t = Matrix6::Identity();
  t(0, 4) = z;
  t(0, 5) = -y;
  t(1, 3) = -z;
  t(1, 5) = x;
  t(2, 3) = y;
  t(2, 4) = -x;
  return t;
}

size_t NodeAt(const PlateOutcome& out, double y, double z) {
  for (size_t n = 0; n < out.node_xy.size(); ++n) {
    if (std::fabs(out.node_xy[n][0] - z) < 1e-9 && std::fabs(out.node_xy[n][1] - y) < 1e-9) {
      return n;
    }
  }
  ADD_FAILURE() << "no node at Y = " << y << ", Z = " << z;
  return 0;
}

// A plate a thousand times stiffer than concrete, 1.5 thick, on five linear pile springs: it
// moves as a rigid cap, U = K^-1 P with K = sum T^T k T, also with the pile heads below the
// plate's plane (the heads then follow the plate through their lever arm), and with piles whose
// torsion carries most of the torque about X (the heads turn with the plate's concrete, not
// with its weakly held drilling freedom).
TEST(PlateSolver, VeryStiffPlateMovesAsTheRigidCap) {
  struct Case {
    double head_x, torsion;
  };
  for (const Case& c : {Case{0.0, 2e4}, Case{0.6, 2e4}, Case{0.0, 2e7}}) {
    SCOPED_TRACE(c.torsion);
    const double head_x = c.head_x;
    run::Run run;
    SetFlexibleCap(run, 4.0, 3.0, 1.5, 4, 4, 2.5e10, 0.2);
    const std::array<std::array<double, 2>, 5> at{
        {{-1.5, 1.0}, {1.5, 1.0}, {1.5, -1.0}, {-1.5, -1.0}, {0.5, 0.25}}};
    std::vector<Matrix6> springs;
    for (size_t i = 0; i < at.size(); ++i) {
      run.model.pile_groups.push_back(PileRow(head_x, at[i][0], at[i][1]));
      springs.push_back(HeadSpring(4e5 + 5e4 * double(i), 3e4 + 2e3 * double(i), 9e4, c.torsion,
                                   -2.5e4 + 1e3 * double(i)));
    }
    const std::array<double, 6> load{800.0, 60.0, -45.0, 120.0, 300.0, -250.0};
    LinearPiles piles(springs);
    const Solved s = SolveCapPlate(run, load, piles);
    ASSERT_EQ(s.out.status, 0) << s.out.message << s.report;
    ASSERT_TRUE(s.out.full_load);

    Matrix6 k = Matrix6::Zero();
    for (size_t i = 0; i < at.size(); ++i) {
      const Matrix6 t = Lever(head_x, at[i][0], at[i][1]);
      k += t.transpose() * springs[i] * t;
    }
    const Vector6 expected = k.fullPivLu().solve(Eigen::Map<const Vector6>(load.data()));
    const Vec6 got = PlateToCap(s.out.displacements[NodeAt(s.out, 0.0, 0.0)]);
    for (int d = 0; d < 6; ++d) {
      SCOPED_TRACE(d);
      EXPECT_NEAR(got[static_cast<size_t>(d)], expected(d), 0.01 * std::fabs(expected(d)));
    }
    ASSERT_EQ(s.out.piles.size(), at.size());
    for (size_t i = 0; i < at.size(); ++i) {
      const Vector6 f = -springs[i] * Lever(head_x, at[i][0], at[i][1]) * expected;
      for (int d = 0; d < 6; ++d) {
        EXPECT_NEAR(s.out.piles[i].force[static_cast<size_t>(d)], f(d),
                    0.01 * f.cwiseAbs().maxCoeff())
            << "pile " << i + 1 << ", component " << d + 1;
      }
    }
  }
}

// A 0.3 thick concrete cap 6 by 6 on four corner piles under a central vertical load, in four
// steps: the centre sinks more than the corners, the plate and the piles share the load
// symmetrically, and the reactions of every step carry that step's load.
TEST(PlateSolver, ThinCapBendsBetweenCornerPilesInEquilibrium) {
  run::Run run;
  SetFlexibleCap(run, 6.0, 6.0, 0.3, 4, 4, 3e7, 0.2, 0.25);
  std::vector<Matrix6> springs;
  for (const auto& yz : {std::array<double, 2>{-3.0, 3.0}, {3.0, 3.0}, {3.0, -3.0}, {-3.0, -3.0}}) {
    run.model.pile_groups.push_back(PileRow(0.0, yz[0], yz[1]));
    springs.push_back(HeadSpring(2e6, 1e5, 1e5, 1e4, 0.0));
  }
  LinearPiles piles(springs);
  const double p = 1000.0;
  const Solved s = SolveCapPlate(run, {p, 0.0, 0.0, 0.0, 0.0, 0.0}, piles);
  ASSERT_EQ(s.out.status, 0) << s.out.message;
  EXPECT_EQ(s.out.steps, 4);
  EXPECT_TRUE(s.out.full_load);

  // Plate z is up: a downward load gives negative UZ.
  auto uz = [&](double y, double z) { return s.out.displacements[NodeAt(s.out, y, z)][2]; };
  const double centre = uz(0.0, 0.0), corner = uz(3.0, 3.0);
  EXPECT_LT(centre, 0.0);
  EXPECT_LT(centre, 1.5 * corner);  // a clearly larger sag than at the piles
  for (const auto& yz : {std::array<double, 2>{-3.0, 3.0}, {3.0, -3.0}, {-3.0, -3.0}}) {
    EXPECT_NEAR(uz(yz[0], yz[1]), corner, 1e-9 * std::fabs(corner));
  }
  EXPECT_NEAR(uz(1.5, 0.0), uz(-1.5, 0.0), 1e-9 * std::fabs(centre));
  EXPECT_NEAR(uz(0.0, 1.5), uz(0.0, -1.5), 1e-9 * std::fabs(centre));
  EXPECT_NEAR(uz(1.5, 0.0), uz(0.0, 1.5), 1e-9 * std::fabs(centre));
  for (const PlatePileResult& pile : s.out.piles) EXPECT_NEAR(pile.force[0], -p / 4, 1e-6 * p);

  // Every step's reactions: the supports push the plate up with the step's share of the load.
  size_t from = 0;
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    from = s.report.find("   STEP =", from);
    ASSERT_NE(from, std::string::npos);
    double sum[6] = {};
    for (const std::string& row : TableAfter(s.report, "X-FORCE", from)) {
      const std::vector<double> v = Numbers(row);
      ASSERT_EQ(v.size(), 7u) << row;
      for (int d = 0; d < 6; ++d) sum[d] += v[static_cast<size_t>(d + 1)];
    }
    EXPECT_NEAR(sum[2], 0.25 * step * p, 1e-4 * p);
    EXPECT_NEAR(sum[0], 0.0, 1e-4 * p);
    EXPECT_NEAR(sum[1], 0.0, 1e-4 * p);
    ++from;
  }
  // The step results: the heading once, a record per step, 25 + 12 nodes each.
  EXPECT_EQ(s.steps.rfind("STEP_DATA\n14\nUX UY UZ ROTX ROTY ROTZ SXX SYY SXY MOM_X MOM_Y MOM_XY "
                          "SH_XZ SH_YZ\nSTEP       1\n",
                          0),
            0u);
  EXPECT_NE(s.steps.find("\nSTEP       4\n"), std::string::npos);
  EXPECT_EQ(s.steps.substr(s.steps.size() - 14), "END_STEP_DATA\n");
}

// The step lines of the iteration log: (step, TCUR, increment).
std::vector<std::array<double, 3>> StepLines(const std::string& log) {
  std::vector<std::array<double, 3>> lines;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("STEP ", 0) != 0) continue;
    std::array<double, 3> v{};
    std::sscanf(line.c_str(), "STEP %lf TCUR = %lf DT = %lf", &v[0], &v[1], &v[2]);
    lines.push_back(v);
  }
  return lines;
}

TEST(PlateSolver, LoadStepsRunUpToTheFullLoad) {
  struct Case {
    double dt;
    std::vector<double> tcur;
  };
  for (const Case& c : {Case{0.3, {0.3, 0.6, 0.9, 1.0}}, Case{1.0, {1.0}}, Case{0.5, {0.5, 1.0}}}) {
    SCOPED_TRACE(c.dt);
    run::Run run;
    SetFlexibleCap(run, 4.0, 4.0, 0.5, 2, 2, 3e7, 0.2, c.dt);
    for (const double y : {-2.0, 2.0}) run.model.pile_groups.push_back(PileRow(0.0, y, 0.0));
    LinearPiles piles({HeadSpring(1e6, 1e5, 1e5, 1e4, 0.0), HeadSpring(1e6, 1e5, 1e5, 1e4, 0.0)});
    const Solved s = SolveCapPlate(run, {500.0, 10.0, 0.0, 0.0, 0.0, 0.0}, piles);
    ASSERT_EQ(s.out.status, 0) << s.out.message;
    const auto lines = StepLines(s.log);
    ASSERT_EQ(lines.size(), c.tcur.size());
    for (size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k][0], double(k + 1));
      EXPECT_NEAR(lines[k][1], c.tcur[k], 1e-12);
    }
    EXPECT_EQ(s.out.steps, static_cast<int32_t>(c.tcur.size()));
    EXPECT_TRUE(s.out.full_load);
    // Linear springs: every step converges in its two iterations.
    EXPECT_EQ(piles.tangent_calls, 2 * 2 * static_cast<int>(c.tcur.size()));
  }
}

// Piles that carry at most 200 of a 1000 load: the step at 0.25 fails, the increment is halved
// to 0.125 (converges), the next step at 0.25 fails again and 0.0625 is below DTMIN = 0.1.
TEST(PlateSolver, FailingStepIsHalvedDownToTheMinimumIncrement) {
  run::Run run;
  SetFlexibleCap(run, 4.0, 4.0, 0.5, 2, 2, 3e7, 0.2, 0.25, 0.1);
  run.model.control.current.max_iter_foundation = 8;
  std::vector<Matrix6> springs;
  for (const auto& yz : {std::array<double, 2>{-2.0, 2.0}, {2.0, 2.0}, {2.0, -2.0}, {-2.0, -2.0}}) {
    run.model.pile_groups.push_back(PileRow(0.0, yz[0], yz[1]));
    springs.push_back(HeadSpring(1e6, 1e5, 1e5, 1e4, 0.0));
  }
  LinearPiles piles(springs, 50.0);
  const Solved s = SolveCapPlate(run, {1000.0, 0.0, 0.0, 0.0, 0.0, 0.0}, piles);
  ASSERT_EQ(s.out.status, 0) << s.out.message;
  const auto lines = StepLines(s.log);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (std::array<double, 3>{1, 0.25, 0.25}));
  EXPECT_EQ(lines[1], (std::array<double, 3>{1, 0.125, 0.125}));
  EXPECT_EQ(lines[2], (std::array<double, 3>{2, 0.25, 0.125}));
  EXPECT_NE(s.log.find("\nerror, REQUIRED INCREMENT LESS THAN MINIMUM SPECIFIED\n"),
            std::string::npos);
  EXPECT_EQ(s.out.steps, 1);
  EXPECT_FALSE(s.out.full_load);
  EXPECT_DOUBLE_EQ(s.out.load_level, 0.125);
  ASSERT_EQ(s.out.piles.size(), 4u);  // the final pile analyses at the converged state
  for (const PlatePileResult& pile : s.out.piles) EXPECT_NEAR(pile.force[0], -31.25, 1e-6);
}

TEST(PlateSolver, PileStatusStopsTheSolverAtOnce) {
  run::Run run;
  SetFlexibleCap(run, 4.0, 4.0, 0.5, 2, 2, 3e7, 0.2);
  run.model.pile_groups.push_back(PileRow(0.0, 0.0, 0.0));
  LinearPiles piles({HeadSpring(1e6, 1e5, 1e5, 1e4, 0.0)});
  piles.fail_status = 3;
  const Solved s = SolveCapPlate(run, {100.0, 0.0, 0.0, 0.0, 0.0, 0.0}, piles);
  EXPECT_EQ(s.out.status, 3);
  EXPECT_TRUE(s.out.pile_status);
  EXPECT_EQ(piles.tangent_calls, 1);
  EXPECT_EQ(s.out.steps, 0);
}

TEST(PlateSolver, IncrementsOfZeroAndPointsOffThePlateStopTheSolver) {
  struct Case {
    double dt, dtmin, pile_y;
    const char* says;
  };
  for (const Case& c :
       {Case{0.00004, 0.01, 0.0, "DT (0)"}, Case{0.25, 0.00001, 0.0, "DTMIN (0)"},
        Case{0.25, 0.01, 2.5, "pile point 1 at X = 0, Y = 2.5, Z = 0 lies outside"}}) {
    SCOPED_TRACE(c.says);
    run::Run run;
    SetFlexibleCap(run, 4.0, 4.0, 0.5, 2, 2, 3e7, 0.2, c.dt, c.dtmin);
    run.model.pile_groups.push_back(PileRow(0.0, c.pile_y, 0.0));
    LinearPiles piles({HeadSpring(1e6, 1e5, 1e5, 1e4, 0.0)});
    const Solved s = SolveCapPlate(run, {100.0, 0.0, 0.0, 0.0, 0.0, 0.0}, piles);
    EXPECT_EQ(s.out.status, run::kStatusPlateModelRejected);
    EXPECT_NE(s.out.message.find(c.says), std::string::npos) << s.out.message;
    EXPECT_EQ(piles.tangent_calls, 0);
    EXPECT_EQ(s.report.find("STEP ="), std::string::npos);
  }
}

// The model file keeps node coordinates with four decimals and pile heads with five significant
// digits: a pile at the edge of the cap may come back just outside the mesh, and is still found.
TEST(PlateSolver, PileAtTheCapEdgeIsFoundDespiteRounding) {
  run::Run run;
  SetFlexibleCap(run, 24.66732, 10.0, 1.0, 2, 2, 3e7, 0.2);
  for (const double y : {12.33366, -12.33366}) {
    for (const double z : {5.0, -5.0}) run.model.pile_groups.push_back(PileRow(0.0, y, z));
  }
  std::vector<Matrix6> springs(4, HeadSpring(1e6, 1e5, 1e5, 1e4, 0.0));
  LinearPiles piles(springs);
  const Solved s = SolveCapPlate(run, {100.0, 0.0, 0.0, 0.0, 0.0, 0.0}, piles);
  EXPECT_EQ(s.out.status, 0) << s.out.message;
}

// ---- diagnoses --------------------------------------------------------------------------------

Solved SolveText(const std::string& model_text, PileSupport& piles) {
  TempFolder folder;
  const PlateFiles files = PlateFilesFor(folder / "cap.out");
  korva::testing::WriteWholeFile(files.numeric_model, model_text);
  WriteRunList(folder / "ravuv.dat", files);
  Solved s;
  s.out = SolvePlate(folder / "ravuv.dat", piles);
  s.report = ReadFile(files.report);
  s.log = ReadFile(files.iteration_log);
  return s;
}

TEST(PlateDiagnosis, ControlErrorsListTheRestOfTheModel) {
  const std::string model =
      " TEST OF KORVA5_FC\n"
      "       0       1       1       8       2       0       0       0       0       0       1"
      "       0       0       0       0       1\n"
      "    1.0000    0.0000    1.0000    0.0100        20  0.10000E-02\n"
      "       1       1       1       1       3       8       6       2       5       7       4\n";
  LinearPiles piles({});
  const Solved s = SolveText(model, piles);
  EXPECT_EQ(s.out.status, run::kStatusPlateModelRejected);
  EXPECT_NE(s.out.message.find("CHECK1, error 1"), std::string::npos) << s.out.message;
  const std::string diagnosis = "\n\n *** DIAGNOSIS BY CHECK1, ERROR  1\n";
  EXPECT_NE(s.report.find(diagnosis), std::string::npos) << s.report;
  EXPECT_NE(s.log.find(diagnosis), std::string::npos) << s.log;
  const std::string card =
      "       1       1       1       1       3       8       6       2"
      "       5       7       4";
  // A card is listed in 80 columns: the element record (88) is cut.
  EXPECT_NE(s.report.find("\n\n NOW FOLLOWING A LISTING OF POST-DISASTER DATA CARDS\n\n     " +
                          card.substr(0, 80) + "\n"),
            std::string::npos)
      << s.report;
}

TEST(PlateDiagnosis, ElementErrorsAreCountedAndStopTheSolver) {
  run::Run run;
  SetFlexibleCap(run, 4.0, 2.0, 0.5, 2, 1, 3e7, 0.2);
  PlateModel model = BuildCapPlateModel(run, {100.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  // A 14th node that no element uses, away from the origin; element 1 lists node 3 for its
  // last mid-side node 6, which no element uses then.
  model.nodes.push_back({14, 14, 0.0, 5.0, 5.0});
  model.control.npoin = 14;
  model.elements[0].nodes[7] = 3;
  LinearPiles piles({});
  const Solved s = SolveText(NumericModelText(model), piles);
  EXPECT_EQ(s.out.status, run::kStatusPlateModelRejected);
  for (const char* line :
       {"\n CHECK WHY NODE   6 NEVER APPEARS\n", "\n CHECK WHY NODE  14 NEVER APPEARS\n",
        "\n\n *** DIAGNOSIS BY CHECK2, ERROR 17       ASSOCIATED NUMBER    1\n",
        "\n\n *** DIAGNOSIS BY CHECK2, ERROR 18       ASSOCIATED NUMBER    2\n",
        "\n\n *** DIAGNOSIS BY CHECK2, ERROR 19       ASSOCIATED NUMBER    2\n",
        "\n\n MAXIMUM FRONTWIDTH ENCOUNTERED =   48\n",
        "\n\n NOW FOLLOWING A LISTING OF POST-DISASTER DATA CARDS\n"}) {
    EXPECT_NE(s.report.find(line), std::string::npos) << line << s.report;
  }
}

// Models this solver cannot take are refused before any load step, with what was wrong.
TEST(PlateDiagnosis, ModelsTheSolverCannotTakeAreRefused) {
  struct Case {
    std::function<void(PlateModel&)> change;
    const char* says;
  };
  const Case cases[] = {
      {[](PlateModel& m) { m.materials[0].poisson = 0.5; }, "Poisson's ratio between -1 and 0.5"},
      {[](PlateModel& m) { m.materials[0].thickness = 0.0; }, "thickness = 0"},
      {[](PlateModel& m) { m.control.nelem = 5000000; }, "asks for 5000"},
      {[](PlateModel& m) { m.control.nnode = 9; }, "8-node elements only"},
      {[](PlateModel& m) { m.control.nedge_loads = 1; }, "no edge loads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    run::Run run;
    SetFlexibleCap(run, 4.0, 2.0, 0.5, 2, 1, 3e7, 0.2);
    PlateModel model = BuildCapPlateModel(run, {100.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    c.change(model);
    LinearPiles piles({});
    const Solved s = SolveText(NumericModelText(model), piles);
    EXPECT_EQ(s.out.status, run::kStatusPlateModelRejected);
    EXPECT_NE(s.out.message.find(c.says), std::string::npos) << s.out.message;
    EXPECT_NE(s.report.find(" *** "), std::string::npos) << s.report;
  }
}

// The front of a 2 by 2 mesh: element 2 adds its five new nodes to the five that element 1
// leaves open, ten nodes of six variables.
TEST(PlateDiagnosis, FrontWidthFollowsTheElementOrder) {
  run::Run run;
  SetFlexibleCap(run, 2.0, 2.0, 0.5, 2, 2, 3e7, 0.2);
  const PlateModel model = BuildCapPlateModel(run, {});
  const ElementDiagnosis d = DiagnoseElements(model);
  EXPECT_TRUE(d.errors.empty());
  EXPECT_EQ(d.max_front, 60);
}

}  // namespace
}  // namespace korva::plate
