// Analysis preparation from input files: the echo tables in their order, the working data the
// analysis will use, the generated curves, and the stop on a generator failure.

#include "input/prepare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../run/run_test_support.h"
#include "axial/generated_curves.h"
#include "group/reduction_factors.h"
#include "input/prepare_curves.h"
#include "input/prepared_data.h"
#include "reader_fixture.h"
#include "run/entry_point.h"

namespace korva::input {
namespace {

using testing::Edit;
using testing::kBaseInput;
using testing::kDeleteLine;
using testing::ReadResult;

constexpr const char* kCompletionLine = "     ANALYSIS COMPLETED\n";

// Reads `content` and prepares the analysis; stop_status holds the code of a run that stopped.
ReadResult Prepare(const std::string& content, const std::string& name = "prepare.dat") {
  ReadResult r = testing::ReadText(name, content);
  EXPECT_EQ(r.stop_status, 0) << "the input was not read: " << r.error_stream();
  if (r.stop_status != 0) return r;
  try {
    PrepareAnalysis(*r.run);
  } catch (const run::StopRun& stop) {
    r.stop_status = stop.status;
  }
  return r;
}

// The positions of `headings` in `text`, which must all be present and in this order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& headings) {
  size_t at = 0;
  for (const std::string& h : headings) {
    const size_t found = text.find(h, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << h;
    at = found + h.size();
  }
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(PrepareAnalysis, EveryExampleIsEchoedAndPrepared) {
  struct Example {
    const char* file;
    std::vector<std::string> tables;
    std::vector<std::string> absent;
  } examples[] = {
      {"single-pile.dat",
       {"INPUT INFORMATION", "* TABLE C *", "* TABLE D *", "* TABLE E *", "* TABLE F *",
        "* TABLE H *", "LOAD-SETTLEMENT CURVES GENERATED INTERNALLY", "* TABLE I *",
        "TORQUE-ROTATION CURVES GENERATED INTERNALLY"},
       {"* TABLE B *", "* TABLE G *", "* TABLE J *", "* TABLE K *"}},
      {"battered-group.dat",
       {"INPUT INFORMATION", "* TABLE B *", "* TABLE C *", "** LOAD COMBINATIONS **", "* TABLE D *",
        "* TABLE E *", "* TABLE F *", "* TABLE H *", "* TABLE I *", "* TABLE K *"},
       {}},
      {"plane-two-rows.dat",
       {"ANALYSIS TYPE = 2D ANALYSIS", "* TABLE B *", "* TABLE C *", "* TABLE D *", "* TABLE E *",
        "* TABLE F *", "* TABLE H *", "* TABLE K *", "PILE DIAMETER ="},
       {"* TABLE I *"}},
      {"all-sections.dat",
       {"* TABLE B *", "* TABLE C *", "* TABLE D *", "* TABLE E *", "* TABLE F *",
        "* DATA TO PRINT GENERATED P-Y CURVES *", "* TABLE G *", "* TABLE H *",
        "USER DEFINED LOAD-SETTLEMENT CURVE", "* TABLE I *", "USER DEFINED TORQUE-ROTATION CURVE",
        "* TABLE J *", "* TABLE K *"},
       {}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.file);
    ReadResult r = Prepare(testing::FileText(testing::ExamplePath(e.file)), e.file);
    EXPECT_EQ(r.stop_status, 0) << r.error_stream();
    EXPECT_EQ(r.run->status, 0);
    const std::string report = r.report();
    ExpectInOrder(report, e.tables);
    for (const std::string& a : e.absent) EXPECT_EQ(report.find(a), std::string::npos) << a;
    EXPECT_EQ(report.find("FATAL"), std::string::npos);
    EXPECT_TRUE(EndsWith(r.runtime(), kCompletionLine));
  }
}

TEST(PrepareAnalysis, SpaceCapIsEchoedAsGivenAndAnalysedWithItsDiagonal) {
  ReadResult r = Prepare(Edit(kBaseInput, {{6, "3 4 0"}}));
  ASSERT_EQ(r.stop_status, 0);
  EXPECT_NE(r.report().find("     WIDTH, ZZ    ( IN ) =    4.000       \n"), std::string::npos);
  EXPECT_EQ(r.model().cap.width_zz, 5.0);
  EXPECT_EQ(r.model().cap.length_yy, 3.0);
}

TEST(PrepareAnalysis, WorkingDataOfTheBaseModel) {
  ReadResult r = Prepare(Edit(kBaseInput, {{37, "0 0 0 15 80 0"}}));
  ASSERT_EQ(r.stop_status, 0);
  const model::ProjectModel& m = r.model();
  const double pi = 2.0 * std::asin(1.0);
  // Table D showed the degrees; the analysis holds radians.
  EXPECT_NE(r.report().find("      15.0000      80.0000"), std::string::npos);
  EXPECT_DOUBLE_EQ(m.pile_groups[0].alpha, 15.0 * pi / 180.0);
  EXPECT_DOUBLE_EQ(m.pile_groups[0].beta, 80.0 * pi / 180.0);
  // Both rows ask for generated curves of property 1: they record minus the property number,
  // and the one property has both curves, 19 points each.
  for (const model::PileGroup& g : m.pile_groups) {
    EXPECT_EQ(g.ls_curve, -1);
    EXPECT_EQ(g.tr_curve, -1);
  }
  EXPECT_EQ(axial::GeneratedLoadSettlement(*r.run, 1).point_count, 19);
  EXPECT_EQ(axial::GeneratedTorqueRotation(*r.run, 1).point_count, 19);
  EXPECT_EQ(r.run->State<PreparedData>().min_increments, 50);
  EXPECT_EQ(r.run->State<PreparedData>().piles.size(), 2u);
  // Without group reduction every factor is 1.
  const auto& f = r.run->State<group::ReductionFactors>();
  EXPECT_EQ(f.p, (std::vector<double>{1.0, 1.0}));
  EXPECT_EQ(f.y, (std::vector<double>{1.0, 1.0}));
  // The generated curves are also in the plot output file.
  EXPECT_NE(r.run->plot.Text().find(
                "     * LOAD-SETTLEMENT CURVES *\n         1\n         1    1   19\n"),
            std::string::npos);
  EXPECT_NE(r.run->plot.Text().find("     * TORQUE-ROTATION CURVES *\n"), std::string::npos);
}

TEST(PrepareAnalysis, ProfileWithoutLayersGeneratesNoCurve) {
  // Without soil layers the piles must bring their own axial and torsional curves.
  const std::string user_curves =
      "LOAD-SETTLEMENT CURVES\n1\n1 2\n0 0\n100.0 0.1\n"
      "TORQUE-ROTATION CURVES\n1\n1 2\n0 0\n50.0 0.01\n";
  ReadResult r = Prepare(Edit(kBaseInput,
                              {{4, "1 3 0 0 0 1 1 0 0 0 1 0"},
                               {35, "2 2 1 0 1 1"},
                               {38, "2 2 1 0 1 1"},
                               {53, "0"},
                               {54, kDeleteLine},
                               {55, kDeleteLine},
                               {56, kDeleteLine},
                               {57, kDeleteLine},
                               {58, kDeleteLine}},
                              user_curves));
  ASSERT_EQ(r.stop_status, 0) << r.error_stream();
  const std::string report = r.report();
  EXPECT_NE(report.find("\n\n\n     * TABLE F *   SOIL DATA\n\n       NO SOIL LAYERS DEFINED\n"),
            std::string::npos);
  EXPECT_EQ(report.find("GENERATED INTERNALLY"), std::string::npos);
  // The plot output file holds no generated curve: only Table N, whose one request finds no soil.
  EXPECT_EQ(r.run->plot.Text(), "     * GENERATED P-Y CURVES *\n         1\n    1    1    0\n");
  EXPECT_EQ(r.model().pile_groups[0].ls_curve, 1);
  EXPECT_TRUE(EndsWith(r.runtime(), kCompletionLine));
}

TEST(PrepareAnalysis, GeneratorFailureStopsAtOnceWithoutCompletionLine) {
  // A driven pile with its tip in soft clay of zero E50: the load-settlement curve cannot be
  // generated.
  ReadResult r = Prepare(
      Edit(kBaseInput, {{57, "0.03 4.0 0 0 0 0.0 0 0 0"}, {58, "0.03 6.0 0 0 0 0.0 0 0 0"}}));
  EXPECT_EQ(r.stop_status, run::kStatusLoadSettlementZeroE50);
  EXPECT_EQ(r.run->status, run::kStatusLoadSettlementZeroE50);
  const std::string report = r.report();
  EXPECT_NE(report.find("THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE"),
            std::string::npos);
  EXPECT_NE(report.find("* TABLE H *"), std::string::npos);
  EXPECT_EQ(report.find("GENERATED INTERNALLY"), std::string::npos);
  EXPECT_EQ(report.find("* TABLE I *"), std::string::npos);
  EXPECT_EQ(r.runtime().find("ANALYSIS COMPLETED"), std::string::npos);
}

TEST(PrepareAnalysis, UserLoadSettlementCurvesEverywhereGenerateNone) {
  // Switch 6 on, both rows on user curve 1: Table H shows only the user curve, while the
  // torque-rotation curve of property 1 is still generated.
  const std::string user_curve = "LOAD-SETTLEMENT CURVES\n1\n1 3\n-100.0 -0.1\n0 0\n100.0 0.1\n";
  ReadResult r = Prepare(
      Edit(kBaseInput, {{4, "1 3 0 0 0 1 0 0 0 0 1 0"}, {35, "2 2 1 0 1 0"}, {38, "2 2 1 0 1 0"}},
           user_curve));
  ASSERT_EQ(r.stop_status, 0) << r.error_stream();
  const std::string report = r.report();
  ExpectInOrder(report, {"* TABLE H *", "USER DEFINED LOAD-SETTLEMENT CURVE", "* TABLE I *",
                         "TORQUE-ROTATION CURVES GENERATED INTERNALLY"});
  EXPECT_EQ(report.find("LOAD-SETTLEMENT CURVES GENERATED INTERNALLY"), std::string::npos);
  EXPECT_EQ(r.model().pile_groups[0].ls_curve, 1);
  EXPECT_EQ(r.model().pile_groups[0].tr_curve, -1);
}

TEST(PrepareAnalysis, PropertyUsedByNoPileIsNotGenerated) {
  // Two properties; both rows use property 2: only curve 2 is listed.
  ReadResult r = Prepare(Edit(kBaseInput, {{35, "2 2 2 0 0 0"},
                                           {38, "2 2 2 0 0 0"},
                                           {42, "2"},
                                           {45,
                                            "0.0 600.0 1 0 0\n2 1\n40 480.0 29000000.0 1\n"
                                            "0.0 480.0 1 0 0"}}));
  ASSERT_EQ(r.stop_status, 0) << r.error_stream();
  const std::string report = r.report();
  EXPECT_NE(report.find("     LOAD-SETTLEMENT CURVES GENERATED INTERNALLY \n\n"
                        "       NUM OF CURVES  1\n\n"
                        "        CURVE  2          NUM OF POINTS 19\n"),
            std::string::npos);
  EXPECT_EQ(r.model().pile_groups[1].ls_curve, -2);
  EXPECT_EQ(axial::GeneratedLoadSettlement(*r.run, 1).point_count, 0);
  EXPECT_EQ(axial::GeneratedLoadSettlement(*r.run, 2).point_count, 19);
}

TEST(PrepareAnalysis, ComputedReductionFactorsFollowTheLoadOfCaseOne) {
  // Reduction option 1; the two piles stand 3 diameters apart along Y (CorY 0 and 36, D 12).
  // Case 1 pushes toward -Y: pile 1 leads, pile 2 trails.
  ReadResult r = Prepare(
      Edit(kBaseInput, {{4, "1 3 0 0 0 0 0 1 0 0 1 0"}, {15, "1000.0 -100.0 0 0 0 0 0 0 0"}}));
  ASSERT_EQ(r.stop_status, 0) << r.error_stream();
  const auto& f = r.run->State<group::ReductionFactors>();
  EXPECT_DOUBLE_EQ(f.p_along_y[0], group::PairReductionFactor(-3.0, 0.0, -1.0));
  EXPECT_DOUBLE_EQ(f.p_along_y[1], group::PairReductionFactor(3.0, 0.0, -1.0));
  EXPECT_NEAR(f.p_along_y[0], 0.7 * std::pow(3.0, 0.26), 1e-6);
  EXPECT_NEAR(f.p_along_y[1], 0.48 * std::pow(3.0, 0.38), 1e-6);
  // Side by side for movement along Z.
  EXPECT_NEAR(f.p_along_z[0], 0.64 * std::pow(3.0, 0.34), 1e-6);
  const std::string report = r.report();
  ExpectInOrder(report, {"* TABLE K *", "PILE DIAMETER =     12.000  IN",
                         "THE DIRECTION OF Y-FORCE (-)", "THE DIRECTION OF Z-FORCE (+)"});
}

TEST(PrepareAnalysis, PlaneBentReductionFactorsFromTheRowsOfPiles) {
  // The plane example: two rows 60 in apart along the movement (5 diameters of 12 in), each
  // standing for 4 piles at 36 in (3 diameters) across the plane, at +1.5, -1.5, +4.5 and -4.5
  // diameters. The horizontal load of case 1 is positive: the row at HOR +30 leads.
  ReadResult r = Prepare(testing::FileText(testing::ExamplePath("plane-two-rows.dat")));
  ASSERT_EQ(r.stop_status, 0) << r.error_stream();
  const double across[] = {1.5, -1.5, 4.5, -4.5};
  double mean[2] = {0.0, 0.0};
  for (int row = 0; row < 2; ++row) {
    for (double t_a : across) {
      double product = 1.0;
      for (int other = 0; other < 2; ++other) {
        for (double t_b : across) {
          if (other == row && t_b == t_a) continue;
          product *= group::PairReductionFactor(5.0 * (row - other), t_a - t_b, 1.0);
        }
      }
      mean[row] += product / 4.0;
    }
  }
  const auto& f = r.run->State<group::ReductionFactors>();
  EXPECT_DOUBLE_EQ(f.p[0], mean[0]);
  EXPECT_DOUBLE_EQ(f.p[1], mean[1]);
  EXPECT_EQ(f.y, (std::vector<double>{1.0, 1.0}));
  // Worked out separately from the pair rules: 0.7415 for the trailing row, 0.8972 for the
  // leading one.
  EXPECT_NE(r.report().find("\n\n\n     * TABLE K *   REDUCTION FACTORS        \n\n"
                            "       PILE DIAMETER =     12.000  IN\n\n"
                            "       REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS\n"
                            "                                        \n"
                            "            GROUP NO     P-FACTOR     Y-FACTOR        \n\n"
                            "                1           0.7415       1.0000 \n"
                            "                2           0.8972       1.0000 \n"),
            std::string::npos)
      << r.report();
}

TEST(PrepareAnalysis, NoCurveIsGeneratedWithoutSoilLayers) {
  run::Run run;
  model::PileGroup g;
  g.property = 1;
  run.model.properties.resize(1);
  run.model.pile_groups = {g};
  PrepareGeneratedCurves(run, HeadCurveKind::kLoadSettlement, /*profile_has_layers=*/false);
  EXPECT_EQ(run.output_report.Text(), "");
  EXPECT_EQ(run.model.pile_groups[0].ls_curve, 0);
}

// A whole run through ROVIDA8 in a temporary folder.
struct RunFolder {
  korva::testing::TempFolder dir;
  explicit RunFolder(const std::string& input) {
    korva::testing::WriteWholeFile(dir / "model.dat", input);
    std::string names = "0.1.0\nhost\nhost\n0\n" + (dir / "model.dat") + "\n";
    for (const char* ext :
         {"out", "sum", "plt", "run", "sts", "res", "prg", "tz", "cap1", "cap2", "piles", "warn"}) {
      names += (dir / (std::string("model.") + ext)) + "\n";
    }
    korva::testing::WriteWholeFile(dir / "Names.dat", names);
  }
  int32_t Execute() const {
    korva::testing::StandardErrorCapture capture;
    return run::Rovida8(
        13, run::RunOptions{dir / "Names.dat", [] { return run::RunDate{2024, 3, 7, 14, 5, 9}; }});
  }
  std::string File(const std::string& ext) const {
    return korva::testing::ReadWholeFile(dir / ("model." + ext));
  }
};

TEST(PrepareAnalysisInARun, ExamplesRunToTheCompletionLine) {
  for (const char* name :
       {"single-pile.dat", "battered-group.dat", "plane-two-rows.dat", "all-sections.dat"}) {
    SCOPED_TRACE(name);
    const std::string input = testing::FileText(testing::ExamplePath(name));
    RunFolder f(input);
    EXPECT_EQ(f.Execute(), 0);
    const std::string report = f.File("out");
    ExpectInOrder(report, {"Time and Date of Analysis", "INPUT INFORMATION", "* TABLE C *",
                           "* TABLE D *", "* TABLE E *", "* TABLE F *", "* TABLE H *"});
    EXPECT_NE(f.File("plt").find("     * LOAD-SETTLEMENT CURVES *\n"), std::string::npos);
    EXPECT_TRUE(EndsWith(f.File("run"), kCompletionLine));
    EXPECT_EQ(f.File("dat"), input);
  }
}

TEST(PrepareAnalysisInARun, GeneratorFailureEndsTheRunWithItsStatus) {
  const std::string input =
      Edit(kBaseInput, {{57, "0.03 4.0 0 0 0 0.0 0 0 0"}, {58, "0.03 6.0 0 0 0 0.0 0 0 0"}});
  RunFolder f(input);
  EXPECT_EQ(f.Execute(), run::kStatusLoadSettlementZeroE50);
  const std::string runtime = f.File("run");
  EXPECT_NE(runtime.find("THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE"),
            std::string::npos);
  EXPECT_EQ(runtime.find("ANALYSIS COMPLETED"), std::string::npos);
  EXPECT_EQ(f.File("dat"), input);
}

}  // namespace
}  // namespace korva::input
