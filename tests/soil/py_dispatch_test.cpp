/*
 * Tests how pile nodes are placed along a pile and assigned to soil layers, and how a soil type
 * code picks its p-y criterion. Each test builds a SoilRun, calls testing::Prepare to get the
 * DispatchState held in the run, and only then calls AssignNodesToLayers, which fills the node
 * count, spacing, node positions and each layer's first and last node (jf, jl) in that state.
 * Ranges wraps that sequence so the table-driven test can compare the node ranges of every layer
 * at once.
 */
#include "soil/py_dispatch.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "layouts_available.h"
#include "soil_test_model.h"

namespace korva::soil {
namespace {

using testing::Layer;

// First and last node numbers of one layer; the cases below expect {0, 0} for a layer that holds
// no node.
struct Range {
  int32_t jf, jl;
};

// Places pile 1 (head X, length, increments) in a soft-clay profile with the given layer
// boundaries and returns the ranges of its layers.
std::vector<Range> Ranges(double head_x, double length, int32_t increments,
                          const std::vector<double>& boundaries) {
  testing::SoilRun run;
  testing::SetEnglishStatic(run);
  testing::AddUniformProperty(run.model, length, increments, 1.0);
  testing::AddPile(run.model, 1, head_x, 0.0);
  // n boundaries make n - 1 layers, each running from one boundary down to the next.
  for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
    run.model.soil_layers.push_back(Layer(kSoftClay, boundaries[i], boundaries[i + 1], {}, {}));
  }
  // The returned state stays owned by run, so it must be read before run goes out of scope, which
  // is why the ranges are copied out.
  DispatchState& s = testing::Prepare(run);
  AssignNodesToLayers(run);
  std::vector<Range> r;
  // Layers are numbered from 1, so entry i of the result is layer i + 1's range.
  for (std::size_t i = 1; i < boundaries.size(); ++i) r.push_back({s.jf[i], s.jl[i]});
  return r;
}

TEST(NodePlacement, NodesGoToTheLayerThatHoldsThem) {
  struct Case {
    const char* what;
    double head_x, length;
    int32_t increments;
    std::vector<double> boundaries;
    std::vector<Range> ranges;
  };
  // Worked example for the first case: 30 / 6 gives a spacing of 5 and nodes 1 to 7 at 0, 5, ...,
  // 30. The node at 10 is node 3 and starts layer 2, and the node at 20 is node 5 and starts layer
  // 3, giving {1,2}, {3,4}, {5,7}.
  const Case cases[] = {
      {"a node on a boundary belongs to the lower layer",
       0.0,
       30.0,
       6,
       {0, 10, 20, 30},
       {{1, 2}, {3, 4}, {5, 7}}},
      {"a tip on the top of a layer: that layer holds the tip alone",
       0.0,
       20.0,
       4,
       {0, 10, 20, 30},
       {{1, 2}, {3, 5}, {5, 5}}},
      {"a layer below the tip holds no node",
       0.0,
       8.0,
       2,
       {0, 10, 20, 30},
       {{1, 3}, {0, 0}, {0, 0}}},
      {"nodes above the top of the profile belong to no layer",
       -10.0,
       40.0,
       8,
       {0, 10, 30},
       {{3, 4}, {5, 9}}},
      // Nodes at 0, 5, 10, 15: the layer 11-13 lies between nodes, and the node at 15 belongs to
      // the layer 13-30 (it is not handed to the thin layer).
      {"a layer thinner than the node spacing",
       0.0,
       30.0,
       6,
       {0, 11, 13, 30},
       {{1, 3}, {0, 0}, {4, 7}}},
      // 0.9 / 6 * 3 = 0.44999999999999996: the node is put on the boundary at 0.45.
      {"a node within rounding of a boundary", 0.0, 0.9, 6, {0, 0.45, 0.9}, {{1, 3}, {4, 7}}},
      // 37 * (12.3 / 37) = 12.300000000000002: the tip ends at the bottom of the profile.
      {"a tip within rounding of the profile bottom", 0.0, 12.3, 37, {0, 12.3}, {{1, 38}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Range> r = Ranges(c.head_x, c.length, c.increments, c.boundaries);
    ASSERT_EQ(r.size(), c.ranges.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(r[i].jf, c.ranges[i].jf) << "layer " << i + 1;
      EXPECT_EQ(r[i].jl, c.ranges[i].jl) << "layer " << i + 1;
    }
  }
}

TEST(NodePlacement, NodesRunFromTheHeadAtTheNodeSpacing) {
  testing::SoilRun run;
  testing::AddUniformProperty(run.model, 30.0, 6, 1.0);
  testing::AddPile(run.model, 1, 2.0, 0.0);
  run.model.soil_layers.push_back(Layer(kSoftClay, 0.0, 40.0, {}, {}));
  DispatchState& s = testing::Prepare(run);
  AssignNodesToLayers(run);
  EXPECT_EQ(s.nn, 7);
  EXPECT_EQ(s.h, 5.0);
  // Node j sits at head + h (j - 1), with h = 30 / 6 = 5, so node 7 is at 32 with head 2.
  for (int j = 1; j <= 7; ++j) EXPECT_EQ(s.node_x[j], 2.0 + 5.0 * (j - 1));
  EXPECT_FALSE(s.print_mode);
}

TEST(NodePlacement, APileOnInputCurvesGetsNodesButNoLayerRanges) {
  testing::SoilRun run;
  run.model.control.user_py_curves = 1;
  testing::AddUniformProperty(run.model, 30.0, 6, 1.0);
  testing::AddPile(run.model, 1, 0.0, 0.0);
  run.model.pile_groups[0].py_curve = 1;
  run.model.soil_layers.push_back(Layer(kSoftClay, 0.0, 10.0, {}, {}));  // shorter than the pile
  DispatchState& s = testing::Prepare(run);
  // With py_curve set, a 30-in pile in a 10-in profile is accepted, and jf and jl of the layer
  // stay 0.
  AssignNodesToLayers(run);  // no check against the profile either
  EXPECT_EQ(s.nn, 7);
  EXPECT_EQ(s.node_x[7], 30.0);
  EXPECT_EQ(s.jf[1], 0);
  EXPECT_EQ(s.jl[1], 0);
  // A negative reference means the generated curves: the profile check applies again.
  run.model.pile_groups[0].py_curve = -1;
  // Extending the layer to 40 puts the whole pile inside it. The profile is rebuilt before the
  // nodes are assigned again, and all 7 nodes then land in layer 1.
  run.model.soil_layers[0].x_bottom = 40.0;
  BuildSoilProfile(run);
  AssignNodesToLayers(run);
  EXPECT_EQ(s.jf[1], 1);
  EXPECT_EQ(s.jl[1], 7);
}

TEST(NodePlacement, APileBelowTheDeepestLayerStopsTheRun) {
  KORVA_REQUIRE_LAYOUTS();
  struct Case {
    int32_t fatal_status;
  };
  // Both status codes are passed in, and each must come back in the thrown StopRun and in
  // run.status. The 720-in pile passes the 600-in layer bottom, which the message prints as
  // 0.72E+03.
  for (int32_t code : {run::kStatusPileBelowSoil, run::kStatusPlanePileBelowSoil}) {
    testing::SoilRun run;
    testing::SetEnglishStatic(run);
    testing::AddUniformProperty(run.model, 720.0, 100, 24.0);
    testing::AddPile(run.model, 1, 0.0, 0.0);
    run.model.soil_layers.push_back(Layer(kSoftClay, 0.0, 600.0, {}, {}));
    testing::Prepare(run);
    try {
      AssignNodesToLayers(run, code);
      FAIL() << "expected StopRun";
    } catch (const run::StopRun& stop) {
      EXPECT_EQ(stop.status, code);
    }
    EXPECT_EQ(run.status, code);
    const std::string message =
        "\n\n\n     **** FATAL ERROR ****\n"
        "     THE PILE LENGTH,   0.72E+03( IN), EXTENDS BELOW THE\n"
        "     BOTTOM OF THE DEEPEST LAYER.\n";
    EXPECT_EQ(run.output_report.Text(), message);
    EXPECT_EQ(run.runtime.Text(), message);
  }
}

TEST(LayerDispatch, EverySoilTypeHasItsOwnCriterion) {
  std::set<LayerCriterion> seen;
  for (int32_t type = 1; type <= 11; ++type) {
    SCOPED_TRACE(type);
    LayerCriterion c = nullptr;
    ASSERT_NO_THROW(c = CriterionFor(type));
    ASSERT_NE(c, nullptr);
    seen.insert(c);
  }
  // Eleven distinct pointers show that no two codes from 1 to 11 share a criterion.
  EXPECT_EQ(seen.size(), 11u);
  // A code outside the table runs the soft clay.
  EXPECT_EQ(CriterionFor(0), CriterionFor(kSoftClay));
  EXPECT_EQ(CriterionFor(12), CriterionFor(kSoftClay));
}

}  // namespace
}  // namespace korva::soil
