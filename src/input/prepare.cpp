// Analysis preparation: the working data and the input echo, table by table.

#include "input/prepare.h"

#include "group/analysis_driver.h"
#include "group/case_load.h"
#include "group/reduction_factors.h"
#include "input/echo.h"
#include "input/input_layouts.h"
#include "input/pile_tips.h"
#include "input/prepare_curves.h"
#include "input/prepare_soil.h"
#include "input/prepared_data.h"

namespace korva::input {

namespace {

// The report layouts of this file, as the report writes them.
constexpr std::string_view kAnalysisCompleted = "(1X,'    ANALYSIS COMPLETED')";

constexpr std::string_view kLayouts[] = {kAnalysisCompleted};

}  // namespace

text::LayoutSpan PrepareLayouts() { return kLayouts; }

namespace {

void PrepareLoads(run::Run& run) {
  model::ProjectModel& m = run.model;
  WriteTableCHeading(run);
  WriteLoadCasesHeader(run);
  for (size_t i = 0; i < m.load_cases.size(); ++i) {
    model::LoadCase& c = m.load_cases[i];
    ApplyDefaultStiffnessLevels(c);
    m.control.current = c.control;
    const auto number = static_cast<int32_t>(i + 1);
    WriteLoadCase(run, number, group::CaseLoadAtOrigin(m, number));
  }
  if (!m.load_cases.empty() && m.case_envelopes.requested >= 1) {
    m.control.current.print_option = m.case_envelopes.print_option;
    m.control.current.print_interval = m.case_envelopes.print_interval;
    WriteCaseEnvelopes(run);
  }
  WriteCombinations(run);
  if (!m.combinations.empty()) {
    m.control.current = m.combinations.back().control;
    if (m.combination_envelopes.requested >= 1) {
      m.control.current.print_option = m.combination_envelopes.print_option;
      m.control.current.print_interval = m.combination_envelopes.print_interval;
    }
  }
  WriteDistributedLoadSets(run);
}

// Table K: the factors as the input asks for them, computed in the direction of the load of
// load case 1 when the option computes them.
void PrepareReductionFactors(run::Run& run) {
  const model::ProjectModel& m = run.model;
  const int32_t option = m.control.group_reduction_option;
  if (option == 0) return;
  const group::CapLoad load = group::CaseLoadAtOrigin(m, 1);
  if (option == 1) {
    group::ComputeReductionAlongY(run, load[1] < 0.0 ? -1.0 : 1.0);
    if (m.IsSpace()) group::ComputeReductionAlongZ(run, load[2] < 0.0 ? -1.0 : 1.0);
  }
  WriteTableK(run, load);
}

}  // namespace

void PrepareAnalysis(run::Run& run) {
  model::ProjectModel& m = run.model;

  WriteEchoHeading(run);

  WriteTableB(run);
  ReplaceCapWidth(m);

  PrepareLoads(run);

  PreparePiles(run);
  WriteTableD(run);
  ConvertPileAngles(run);

  PrepareSections(run);
  WriteTableE(run);

  const std::vector<SoilLayerEcho> layers = PrepareSoilProfile(run);
  WriteTableF(run, layers);
  CheckPileTipsInProfile(run);

  if (m.control.KPYOP == 1) WritePyPrintRequests(run);

  if (m.control.user_py_curves == 1) {
    WriteTableG(run);
  }

  WriteHeadCurveTableHeading(run, HeadCurveKind::kLoadSettlement);
  if (m.control.user_load_settlement == 1) {
    WriteUserHeadCurves(run, HeadCurveKind::kLoadSettlement);
  }
  PrepareGeneratedCurves(run, HeadCurveKind::kLoadSettlement, !layers.empty());

  if (m.IsSpace()) {
    WriteHeadCurveTableHeading(run, HeadCurveKind::kTorqueRotation);
    if (m.control.user_torque_rotation == 1) {
      WriteUserHeadCurves(run, HeadCurveKind::kTorqueRotation);
    }
    PrepareGeneratedCurves(run, HeadCurveKind::kTorqueRotation, !layers.empty());
  }

  if (m.control.user_moment_curvature == 1) {
    WriteTableJ(run);
  }

  PrepareReductionFactors(run);

  // The analysis, with the p-y print code of the input kept aside: the p-y curves are printed in
  // analysis mode while the piles are analysed, and in print mode only for Table N at the end.
  const int32_t kpyop = m.control.KPYOP;
  m.control.KPYOP = 0;
  group::RunAnalyses(run, kpyop);

  run.runtime.Write(kAnalysisCompleted);
  run.runtime.Flush();
}

}  // namespace korva::input
