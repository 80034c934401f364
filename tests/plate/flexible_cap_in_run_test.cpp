// The flexible cap inside a whole run, with the piles of the group analysis: a very stiff plate
// moves as the rigid cap of the same model does.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../group/group_model.h"

namespace korva::plate {
namespace {

using group::testing::Analyse;
using group::testing::GroupDesc;
using group::testing::GroupRun;
using group::testing::LinesOf;
using group::testing::Numbers;
using group::testing::PileDesc;
using group::testing::ReadResults;

// Four piles at the corners of a 96 by 96 cap in soft clay, heads at X = 0, loaded down, along Y
// and about Z.
GroupDesc FourCornerPiles() {
  GroupDesc desc;
  desc.soft_clay = true;
  desc.piles.clear();
  for (double y : {-36.0, 36.0}) {
    for (double z : {-36.0, 36.0}) desc.piles.push_back(PileDesc{.y = y, .z = z});
  }
  desc.cases[0].loads = {{4.0e5, 4.0e4, 6.0e5, 0, 0, 0, 0, 0, 0}};
  desc.cases[0].load_factor = 0.5;
  return desc;
}

// The same model as a flexible cap: FlexibleCap 1 and the plate record (centre, 4 by 4 elements,
// modulus and Poisson's ratio) after the cap record.
std::string AsPlate(const std::string& rigid, double modulus, double thickness) {
  std::string input = rigid;
  const std::string control = "1 3 0 0 ";
  input.replace(input.find(control), control.size(), "1 3 0 1 ");
  const std::string cap = "CAP\n0 0 0\n";
  input.replace(input.find(cap), cap.size(),
                "CAP\n96 96 " + std::to_string(thickness) + "\n0 0 4 4 " + std::to_string(modulus) +
                    " 0.2\n");
  return input;
}

// Runs `desc` with a rigid cap and with a very stiff plate (concrete is about 4.0E6 psi: a
// thousand times that, 60 in thick), and compares the plate's displacement at the cap origin and
// its pile forces on the cap with Table L and Table M of the rigid cap, on the components
// `compared` (0-based: X, Y, Z, rotations about X, Y, Z).
void ExpectStiffPlateMovesAsRigidCap(const GroupDesc& desc, const std::vector<int>& compared) {
  const std::string rigid_input = group::testing::GroupInput(desc);
  const GroupRun rigid = Analyse(rigid_input);
  ASSERT_EQ(rigid.stop_status, 0);
  const auto table_l = ReadResults(rigid.results());
  ASSERT_EQ(table_l.size(), 1u);

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("korva-stiff-plate-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const GroupRun plate = Analyse(AsPlate(rigid_input, 4.0e9, 60.0), (dir / "cap.out").string());
  std::filesystem::remove_all(dir);
  ASSERT_EQ(plate.stop_status, 0) << plate.run->error_stream.Text();
  EXPECT_NE(plate.status().find("    1 ANALYSIS COMPLETED\n"), std::string::npos);
  const std::vector<std::string> lines = LinesOf(plate.report());
  std::vector<double> origin;
  std::vector<std::vector<double>> forces;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("DISPLACEMENT OF PLATE NODE") != std::string::npos) {
      origin = Numbers(lines.at(i + 3));
    }
    if (lines[i].find("PILE FORCES ON THE CAP") != std::string::npos) {
      for (int p = 1; p <= 4; ++p) {
        std::vector<double> f = Numbers(lines.at(i + 2 + p));
        f.erase(f.begin());
        forces.push_back(f);
      }
    }
  }
  ASSERT_EQ(origin.size(), 6u) << plate.report();
  ASSERT_EQ(forces.size(), 4u);
  const auto& u = table_l[0].displacement;
  for (int i : compared) {
    EXPECT_NEAR(origin[i], u[i], 0.01 * std::abs(u[i])) << "component " << i + 1;
  }
  // The pile forces on the cap are the reactions of the pile-top forces of Table M.
  for (int p = 0; p < 4; ++p) {
    const auto& top = table_l[0].piles[p].global;
    for (int i : compared) {
      EXPECT_NEAR(forces[p][i], -top[6 + i], 0.01 * std::abs(top[6 + i]) + 1e-6 * 4.0e5)
          << "pile " << p + 1 << " component " << i + 1;
    }
  }
}

TEST(FlexibleCapInRun, AVeryStiffPlateMovesAsTheRigidCap) {
  ExpectStiffPlateMovesAsRigidCap(FourCornerPiles(), {0, 1, 5});
}

// All six load components, the torsion among them: every component of the displacement and of
// the pile forces. The cap is thicker (60) than half its width (48): the eight tangential forces
// of the torsion act at the edges of the plate, not beside it. The piles' torsion carries most
// of the torque: their heads turn with the plate's in-plane rotation.
TEST(FlexibleCapInRun, AVeryStiffPlateUnderEveryLoadComponentMovesAsTheRigidCap) {
  GroupDesc desc = FourCornerPiles();
  // Fx, Fy, Mz, Fz, My, Mx as the input orders them.
  desc.cases[0].loads = {{4.0e5, 4.0e4, 6.0e5, -3.0e4, -5.0e5, 1.0e5, 0, 0, 0}};
  ExpectStiffPlateMovesAsRigidCap(desc, {0, 1, 2, 3, 4, 5});
}

}  // namespace
}  // namespace korva::plate
