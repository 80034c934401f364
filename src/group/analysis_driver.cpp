/*
 * Runs all analyses of a run in a fixed order. WriteRunHeadings first writes the results banner
 * and title to the report and summary, and a bare form of both to the data and status files. Each
 * load case, and then each load combination, then writes its own headings and puts its control
 * values in force. It then forms its load at the origin, sets its distributed loads and their
 * axial parts at the pile heads, and hands the load to the solver that matches the model's
 * analysis type. Envelope reports follow the cases and then the combinations, and Table N comes
 * last.
 */
#include "group/analysis_driver.h"

#include "group/cap_estimation.h"
#include "group/cap_solver.h"
#include "group/distributed_loads.h"
#include "group/group_layouts.h"
#include "group/reduction_factors.h"
#include "input/echo_text.h"
#include "plane/plane_cap_solver.h"
#include "report/envelope_report.h"
#include "report/envelopes.h"
#include "report/plane_envelope_report.h"
#include "soil/printed_curves.h"
#include "soil/py_dispatch.h"

namespace korva::group {

namespace {

// Cap degrees of freedom in a space and in a plane analysis; DofsOf picks one by the same test as
// SolverOf, so the passes and the estimation table agree with the solver.
constexpr int32_t kSpaceDofs = 6;
constexpr int32_t kPlaneDofs = 3;

// The report layouts of this file, as the report writes them.
constexpr std::string_view kProceeding = "(/,/,/,'     COMPUTATION IS PROCEEDING......')";
constexpr std::string_view kResultsBanner =
    "(/,/,/,/,17X,'*****',5X,'COMPUTATION RESULTS',5X,'*****',/)";
constexpr std::string_view kTitleInReport = "(/,/,5X,20A4)";
constexpr std::string_view kResultsBannerInData = "('COMPUTATION RESULTS')";
constexpr std::string_view kTitleInData = "(20A4)";
constexpr std::string_view kCaseStartedProgress =
    "('- ANALYSIS FOR LOAD CASE ',I3,'/',I3,' STARTED',/,/)";
constexpr std::string_view kCaseResultsBanner =
    "(/,/,/,/,17X,'*****',5X,'LOAD CASES RESULTS ',5X,'*****')";
constexpr std::string_view kCaseResultsBannerInData = "('LOAD CASES RESULTS ')";
constexpr std::string_view kCaseName = "(/,/,/,5X,'LOAD CASE : ',I5,/,5X,'CASE NAME : ',A80)";
constexpr std::string_view kCaseLoadType = "(5X,'LOAD TYPE : ',A32)";
constexpr std::string_view kCaseNumberInData = "('LOAD CASE : ',I5)";
constexpr std::string_view kTotalLoadInRuntime = "(/,5X,'ANALYSIS DUE TO TOTAL LOAD')";
constexpr std::string_view kTotalLoadInStatus = "(6X,'ANALYSIS DUE TO TOTAL LOAD')";
constexpr std::string_view kCaseFinishedProgress =
    "('- ANALYSIS FOR LOAD CASE ',I3,'/',I3,' FINISHED',/,/)";
constexpr std::string_view kCaseFinishedInRuntime =
    "('     ANALYSIS FOR LOAD CASE ',I3,'/',I3,' FINISHED',/,/)";
constexpr std::string_view kCombinationStartedProgress =
    "('- ANALYSIS FOR LOAD COMB. ',I3,'/',I3,' STARTED',/,/)";
constexpr std::string_view kCombinationResultsBanner =
    "(/,/,/,/,17X,'*****',5X,'LOAD COMBINATIONS RESULTS ',5X,'*****')";
constexpr std::string_view kCombinationResultsBannerInData = "('LOAD COMBINATIONS RESULTS ')";
constexpr std::string_view kCombinationName =
    "(/,/,/,5X,'LOAD COMB. : ',I5,/,5X,'COMB. NAME : ',A80)";
constexpr std::string_view kCombinationNumberInData = "('LOAD COMB. : ',I5)";
constexpr std::string_view kCombinationFinishedProgress =
    "('- ANALYSIS FOR LOAD COMB. ',I3,'/',I3,' FINISHED',/,/)";
constexpr std::string_view kCombinationFinishedInRuntime =
    "('     ANALYSIS FOR LOAD COMB. ',I3,'/',I3,' FINISHED',/,/)";
constexpr std::string_view kTableNHeading = "(/,/,/,/,/,5X,'* TABLE N *   PRINTED P-Y CURVES')";

// The span that AnalysisDriverLayouts returns; a layout constant left out of this list is not part
// of it.
constexpr std::string_view kLayouts[] = {kProceeding,
                                         kResultsBanner,
                                         kTitleInReport,
                                         kResultsBannerInData,
                                         kTitleInData,
                                         kCaseStartedProgress,
                                         kCaseResultsBanner,
                                         kCaseResultsBannerInData,
                                         kCaseName,
                                         kCaseLoadType,
                                         kCaseNumberInData,
                                         kTotalLoadInRuntime,
                                         kTotalLoadInStatus,
                                         kCaseFinishedProgress,
                                         kCaseFinishedInRuntime,
                                         kCombinationStartedProgress,
                                         kCombinationResultsBanner,
                                         kCombinationResultsBannerInData,
                                         kCombinationName,
                                         kCombinationNumberInData,
                                         kCombinationFinishedProgress,
                                         kCombinationFinishedInRuntime,
                                         kTableNHeading};

// The cap solver of the run's analysis type, and its number of degrees of freedom.
CapSolverFunction SolverOf(const model::ProjectModel& m) {
  // A plane model always gets plane::SolveCapPlane; every other model gets the space SolveCap.
  return m.IsPlane() ? CapSolverFunction(plane::SolveCapPlane) : CapSolverFunction(SolveCap);
}
int32_t DofsOf(const model::ProjectModel& m) { return m.IsPlane() ? kPlaneDofs : kSpaceDofs; }

void WriteRunHeadings(run::Run& run) {
  const model::ProjectModel& m = run.model;
  run.runtime.Write(kProceeding);
  // The report and the summary take the banner with its report spacing, while the data and status
  // files take the bare forms below.
  for (text::TextOut* out : {&run.output_report, &run.summary}) {
    out->Write(kResultsBanner);
    out->Write(kTitleInReport, input::TitlePieces(m.title));
  }
  for (text::TextOut* out : {&run.results_data, &run.analysis_status}) {
    out->Write(kResultsBannerInData);
    out->Write(kTitleInData, input::TitlePieces(m.title));
  }
}

// The control values of an analysis become the ones in force; the p-y rules start from its
// number of cycles.
void UseControl(run::Run& run, int32_t number, const model::AnalysisControl& control,
                bool combination, double bending_rf, double shear_rf) {
  // Overwrites the control in force, so each analysis starts from its own values and not from
  // those of the analysis before it.
  model::ControlParameters& c = run.model.control;
  c.current = control;
  c.analysis_number = number;
  c.analysing_combination = combination;
  c.bending_rf = bending_rf;
  c.shear_rf = shear_rf;
  // The soil carry state restarts at every analysis, from the cycle count of this analysis's
  // control.
  run.State<soil::SoilCarryState>().StartAnalysis(control.cycles);
}

void AnalyseCase(run::Run& run, int32_t number) {
  const model::ProjectModel& m = run.model;
  const int32_t count = static_cast<int32_t>(m.load_cases.size());
  // `number` counts from 1, as RunAnalyses passes it, so the case is at index number - 1.
  const model::LoadCase& lc = m.load_cases[number - 1];
  run.WriteProgress(text::Format(kCaseStartedProgress, number, count));
  // The banners and the envelope reset come only with the first case, so the envelopes gather
  // every case of the run.
  if (number == 1) {
    for (text::TextOut* out : {&run.output_report, &run.summary}) {
      out->Write(kCaseResultsBanner);
    }
    for (text::TextOut* out : {&run.results_data, &run.analysis_status}) {
      out->Write(kCaseResultsBannerInData);
    }
    report::ResetEnvelopes(run);
  }
  for (text::TextOut* out : {&run.output_report, &run.summary, &run.runtime}) {
    out->Write(kCaseName, number, lc.name);
  }
  for (text::TextOut* out : {&run.output_report, &run.summary}) {
    out->Write(kCaseLoadType, input::LoadTypeText(lc.load_type));
  }
  for (text::TextOut* out : {&run.results_data, &run.analysis_status}) {
    out->Write(kCaseNumberInData, number);
  }
  // A load case analyses with reduction factors of 1.0 for bending and shear; only combinations
  // pass factors of their own.
  UseControl(run, number, lc.control, false, 1.0, 1.0);

  // The estimation passes load the cap one degree of freedom at a time, without distributed
  // loads; the total-load pass then takes the case's load at the origin, its distributed loads
  // along the piles and their axial parts at the pile heads.
  const CapLoad case_load = CaseLoadAtOrigin(m, number);
  // A flexible cap (space analysis only) has no six-by-six cap stiffness to estimate: the
  // estimation passes belong to the rigid cap.
  const bool estimate =
      lc.estimate_cap_stiffness >= 1 && (m.IsPlane() || m.control.flexible_cap == 0);
  const CapSolverFunction solve = SolverOf(m);
  // The passes run before CaseDistributedLoads, which is what keeps distributed loads out of them.
  if (estimate) RunFlexibilityPasses(run, number, case_load, DofsOf(m), solve);
  CapAnalysis analysis;
  analysis.number = number;
  analysis.count = count;
  analysis.load = case_load;
  CaseDistributedLoads(run, number, lc.scale);
  // Called after the case's distributed loads are set, and given the load at the origin that the
  // total-load pass will solve.
  AxialLoadsAtHeads(run, analysis.load);
  // The estimation table and the total-load heading go between the passes and the total-load solve
  // only when passes ran.
  if (estimate) {
    WriteStiffnessEstimation(run, number, DofsOf(m));
    run.runtime.Write(kTotalLoadInRuntime);
  }
  run.analysis_status.Write(kTotalLoadInStatus);
  // The total-load solve; the solver itself writes the results of the case.
  solve(run, analysis);

  run.WriteProgress(text::Format(kCaseFinishedProgress, number, count));
  run.runtime.Write(kCaseFinishedInRuntime, number, count);
}

void AnalyseCombination(run::Run& run, int32_t number) {
  const model::ProjectModel& m = run.model;
  const int32_t count = static_cast<int32_t>(m.combinations.size());
  // Combinations count from 1 like cases, and index their own list.
  const model::LoadCombination& lc = m.combinations[number - 1];
  run.WriteProgress(text::Format(kCombinationStartedProgress, number, count));
  if (number == 1) {
    for (text::TextOut* out : {&run.output_report, &run.summary}) {
      out->Write(kCombinationResultsBanner);
    }
    for (text::TextOut* out : {&run.results_data, &run.analysis_status}) {
      out->Write(kCombinationResultsBannerInData);
    }
    // Resetting again here keeps the combination envelopes free of the case results.
    report::ResetEnvelopes(run);
  }
  for (text::TextOut* out : {&run.output_report, &run.summary, &run.runtime}) {
    out->Write(kCombinationName, number, lc.name);
  }
  for (text::TextOut* out : {&run.results_data, &run.analysis_status}) {
    out->Write(kCombinationNumberInData, number);
  }
  // Marks the analysis as a combination and puts the combination's own bending and shear reduction
  // factors in force.
  UseControl(run, number, lc.control, true, lc.bending_rf, lc.shear_rf);

  // A combination has no estimation passes: its load goes straight to the total-load solve.
  CapAnalysis analysis;
  analysis.combination = true;
  analysis.number = number;
  analysis.count = count;
  analysis.load = CombinationLoadAtOrigin(m, number);
  CombinationDistributedLoads(run, number);
  AxialLoadsAtHeads(run, analysis.load);
  run.analysis_status.Write(kTotalLoadInStatus);
  // Set before the solve, the combination flag lets the solver tell this analysis from a case with
  // the same number.
  SolverOf(m)(run, analysis);

  run.WriteProgress(text::Format(kCombinationFinishedProgress, number, count));
  run.runtime.Write(kCombinationFinishedInRuntime, number, count);
}

void WriteEnvelopes(run::Run& run, int32_t which) {
  // Picks the plane or space envelope writer by analysis type; `which` selects the case or
  // combination envelopes, and the minimum is written before the maximum.
  const auto write =
      run.model.IsPlane() ? report::WritePlaneEnvelopeReport : report::WriteEnvelopeReport;
  write(run, which, report::kMinimumEnvelope);
  write(run, which, report::kMaximumEnvelope);
}

}  // namespace

text::LayoutSpan AnalysisDriverLayouts() { return kLayouts; }

void RunAnalyses(run::Run& run, int32_t saved_kpyop) {
  const model::ProjectModel& m = run.model;
  WriteRunHeadings(run);
  // Set once, before the first analysis of the run.
  run.State<report::Envelopes>().first = true;

  const int32_t cases = static_cast<int32_t>(m.load_cases.size());
  for (int32_t c = 1; c <= cases; ++c) AnalyseCase(run, c);
  // No envelope report is written unless one is requested and at least one case exists; with no
  // cases the loop above does nothing.
  if (m.case_envelopes.requested >= 1 && cases >= 1) {
    WriteEnvelopes(run, report::kEnvelopeOfCases);
  }

  const int32_t combinations = static_cast<int32_t>(m.combinations.size());
  for (int32_t k = 1; k <= combinations; ++k) AnalyseCombination(run, k);
  if (m.combination_envelopes.requested >= 1 && combinations >= 1) {
    WriteEnvelopes(run, report::kEnvelopeOfCombinations);
  }

  // The saved input code decides Table N, because the run's own code is 0 during the analyses; 0
  // means no table.
  if (saved_kpyop != 0) WritePrintedPyCurves(run, saved_kpyop);
}

void WritePrintedPyCurves(run::Run& run, int32_t kpyop) {
  run.output_report.Write(kTableNHeading);
  // The print code goes to the printing alone: the model keeps the analysis code 0, so nothing
  // that runs later takes the run for one that prints its curves.
  const ReductionFactors& f = run.State<ReductionFactors>();
  // The reduction factors come from the run state as the last analysis left them.
  const int32_t status = soil::PrintRequestedPyCurves(run, kpyop, {f.p, f.y});
  // Only the first failure is kept: a status already set is not overwritten, and a printing status
  // of 0 changes nothing.
  if (status != 0 && run.status == run::kStatusOk) run.status = status;
}

}  // namespace korva::group
