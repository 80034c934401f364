/*
 * Runs the flexible-cap branch. Plate file names come from the output report and are checked
 * against the run's own files, and the plate model is built. Then either only the model files are
 * written, or plot and heading records follow, the plate is solved on the pile support, and a
 * summary and a completion line are written. Report text goes through BothReports, so the output
 * report and the summary file get the same lines. Each PlateStop raised on the way ends in the one
 * catch of RunFlexibleCap.
 */
#include "plate/flexible_cap.h"

#include <algorithm>
#include <limits>
#include <string>

#include "plate/cap_plate_model.h"
#include "plate/plate_files.h"
#include "plate/plate_layouts.h"
#include "plate/plate_model_files.h"
#include "plate/plate_solver.h"
#include "plate/plate_stop.h"
#include "run/status.h"
#include "text/format.h"

namespace korva::plate {

namespace {

// The FlexibleCap control value that asks for the model files only; any other value goes on to
// solve the plate.
constexpr int32_t kModelExport = 2;

// The report layouts of this file, as the report writes them.
constexpr std::string_view kPlateReportLine = "(/,5X,'PLATE REPORT: ',A)";
constexpr std::string_view kStepsLine =
    "(5X,'LOAD STEPS CONVERGED =',I5,5X,'LOAD LEVEL REACHED =',F10.4)";
constexpr std::string_view kNearestNodeHeading =
    "(/,5X,'DISPLACEMENT OF PLATE NODE',I6,' (NEAREST TO THE CAP "
    "ORIGIN: Y =',1P,E12.4,', Z =',E12.4,')')";
constexpr std::string_view kNodeDisplacementColumns =
    "(/,15X,'VERTICAL',2X,'HORIZONTAL Y',2X,'HORIZONTAL Z',2X,"
    "'ANGLE ROT. X',2X,'ANGLE ROT. Y',2X,'ANGLE ROT. Z')";
constexpr std::string_view kSixValues = "(9X,1P,6E14.5)";
constexpr std::string_view kPileDisplacementsHeading =
    "(/,5X,'PILE HEAD DISPLACEMENTS (GLOBAL AXES)')";
constexpr std::string_view kPileDisplacementColumns =
    "(/,5X,'PILE',6X,'VERTICAL',2X,'HORIZONTAL Y',2X,'HORIZONTAL Z',"
    "2X,'ANGLE ROT. X',2X,'ANGLE ROT. Y',2X,'ANGLE ROT. Z')";
constexpr std::string_view kPileRow = "(5X,I4,1P,6E14.5)";
constexpr std::string_view kPileForcesHeading = "(/,5X,'PILE FORCES ON THE CAP (GLOBAL AXES)')";
constexpr std::string_view kPileForceColumns =
    "(/,5X,'PILE',4X,'VERT. LOAD',3X,'HOR. LOAD Y',3X,'HOR. LOAD Z',"
    "6X,'MOMENT X',6X,'MOMENT Y',6X,'MOMENT Z')";
constexpr std::string_view kSumHeading = "(/,5X,'SUM AT THE CAP ORIGIN')";
constexpr std::string_view kNoStepWarning =
    "(/,5X,'** WARNING **  ','NO LOAD STEP OF THE PLATE CONVERGED')";
constexpr std::string_view kNoStepStatus = "('    3 NO CONVERGENCE ON PILE CAP')";
constexpr std::string_view kCompletedStatus = "('    1 ANALYSIS COMPLETED')";
constexpr std::string_view kPartialSolutionWarning =
    "(/,5X,'  Warning:',/,5X,'  Korva could not get a solution for "
    "100% for the load',/,/,5X,'  Results are for ',F8.2,"
    "'% of the total load',/)";
constexpr std::string_view kPartialSolutionStatus =
    "('    2 SOLUTION AT ',F8.2,' % OF THE TOTAL LOAD')";
constexpr std::string_view kEstimationSwitchInPlot = "(I12)";
constexpr std::string_view kPileCountsInPlot = "(3I12)";
constexpr std::string_view kResultsBanner =
    "(/,/,/,17X,'*****',5X,'COMPUTATION RESULTS',5X,'*****',/)";
constexpr std::string_view kTableIHeading =
    "(/,/,/,5X,'* TABLE I *   COMPUTATION ON INDIVIDUAL PILE')";

constexpr std::string_view kLayouts[] = {kPlateReportLine,
                                         kStepsLine,
                                         kNearestNodeHeading,
                                         kNodeDisplacementColumns,
                                         kSixValues,
                                         kPileDisplacementsHeading,
                                         kPileDisplacementColumns,
                                         kPileRow,
                                         kPileForcesHeading,
                                         kPileForceColumns,
                                         kSumHeading,
                                         kNoStepWarning,
                                         kNoStepStatus,
                                         kCompletedStatus,
                                         kPartialSolutionWarning,
                                         kPartialSolutionStatus,
                                         kEstimationSwitchInPlot,
                                         kPileCountsInPlot,
                                         kResultsBanner,
                                         kTableIHeading};

// The first plot record is 0 while a combination is analysed or when the 1-based analysis number
// is not a load case: number 3 with two load cases gives 0. Otherwise it is that case's
// estimate_cap_stiffness.
int32_t EstimationSwitch(const model::ProjectModel& m) {
  const int32_t number = m.control.analysis_number;
  if (m.control.analysing_combination || number < 1 ||
      number > static_cast<int32_t>(m.load_cases.size())) {
    return 0;
  }
  return m.load_cases[static_cast<size_t>(number - 1)].estimate_cap_stiffness;
}

// The minimum increments over all pile properties, seeded from the first one; with no properties
// it stays 0. Increments 10, 6 and 8 give 6, and the plot record then carries 7.
int32_t SmallestIncrements(const model::ProjectModel& m) {
  int32_t smallest = 0;
  for (size_t p = 0; p < m.properties.size(); ++p) {
    smallest = p == 0 ? m.properties[p].increments : std::min(smallest, m.properties[p].increments);
  }
  return smallest;
}

void BothReports(run::Run& run, const std::string& text) {
  run.output_report.Put(text);
  run.summary.Put(text);
}

// Finds the node closest to the plate origin by squared distance. Strict less-than keeps the first
// of equally near nodes, and an empty list yields 0, so the caller checks for nodes first.
size_t NearestNode(const PlateOutcome& outcome) {
  size_t best = 0;
  double best_distance = std::numeric_limits<double>::infinity();
  for (size_t n = 0; n < outcome.node_xy.size(); ++n) {
    const double x = outcome.node_xy[n][0], y = outcome.node_xy[n][1];
    const double d = x * x + y * y;
    if (d < best_distance) {
      best = n;
      best_distance = d;
    }
  }
  return best;
}

void WriteSummary(run::Run& run, const PlateModel& model, const PlateOutcome& outcome,
                  const std::string& report_path) {
  BothReports(run, text::Format(kPlateReportLine, report_path));
  BothReports(run, text::Format(kStepsLine, outcome.steps, outcome.load_level));
  if (outcome.steps > 0 && !outcome.node_xy.empty()) {
    const size_t node = NearestNode(outcome);
    // node_xy holds plate x then plate y, that is global Z then Y, hence the swapped arguments;
    // the node number is printed 1-based.
    BothReports(run, text::Format(kNearestNodeHeading, node + 1, outcome.node_xy[node][1],
                                  outcome.node_xy[node][0]));
    BothReports(run, text::Format(kNodeDisplacementColumns));
    // Solver displacements are in plate order and are turned back to cap order to match the column
    // headings.
    BothReports(run, text::Format(kSixValues, PlateToCap(outcome.displacements[node])));
  }
  if (outcome.piles.empty()) return;
  BothReports(run, text::Format(kPileDisplacementsHeading));
  BothReports(run, text::Format(kPileDisplacementColumns));
  const text::Layout row(kPileRow);
  for (size_t i = 0; i < outcome.piles.size(); ++i) {
    BothReports(run, text::Format(row, i + 1, outcome.piles[i].head_displacement));
  }
  BothReports(run, text::Format(kPileForcesHeading));
  BothReports(run, text::Format(kPileForceColumns));
  // Sums the pile forces at the cap origin. lever[c + 6 * r] is row c, column r, so this adds the
  // transposed lever times f: a vertical force F at a head at Y = 2 adds F vertically and -2F
  // about Z. Piles of the model and of the outcome are paired by position.
  Vec6 sum{};
  for (size_t i = 0; i < outcome.piles.size(); ++i) {
    const Vec6& f = outcome.piles[i].force;
    BothReports(run, text::Format(row, i + 1, f));
    const std::array<double, 3>& at = model.piles[i].head;
    const Mat6 lever = LeverMatrix(at[0], at[1], at[2]);
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 6; ++c)
        sum[static_cast<size_t>(r)] += lever[c + 6 * r] * f[static_cast<size_t>(c)];
    }
  }
  BothReports(run, text::Format(kSumHeading));
  BothReports(run, text::Format(kSixValues, sum));
}

void WriteCompletion(run::Run& run, const PlateOutcome& outcome) {
  // With no converged step, the warning goes to both reports and status 3 is written. At full load
  // only status 1 is written, with no report line.
  if (outcome.steps == 0) {
    BothReports(run, text::Format(kNoStepWarning));
    run.analysis_status.Write(kNoStepStatus);
    return;
  }
  if (outcome.full_load) {
    run.analysis_status.Write(kCompletedStatus);
    return;
  }
  const double percent = 100.0 * outcome.load_level;
  BothReports(run, text::Format(kPartialSolutionWarning, percent));
  run.analysis_status.Write(kPartialSolutionStatus, percent);
}

}  // namespace

text::LayoutSpan FlexibleCapLayouts() { return kLayouts; }

int32_t RunFlexibleCap(run::Run& run, const std::array<double, 6>& load, PileSupport& piles) {
  const model::ProjectModel& m = run.model;
  try {
    // The plate file names and the run list path are all derived from the output report path, so
    // an empty name leaves nothing to derive them from.
    if (run.files.output_report.empty()) {
      throw PlateStop(run::kStatusPlateFileError,
                      "the plate files are named after the output report, and the run has none");
    }
    const PlateFiles files = PlateFilesFor(run.files.output_report);
    const std::string run_list = RunListPathFor(run.files.output_report);
    // Collisions are checked before anything is built or written, so export mode is covered too.
    CheckPlateFilesSpareRunFiles(run.files, files, run_list);
    const PlateModel model = BuildCapPlateModel(run, load);
    // Export ends here: the model files are written, but the plot file, the reports and the status
    // file get nothing.
    if (m.control.flexible_cap == kModelExport) {
      WritePlateModel(model, files.numeric_model, files.keyword_model);
      return run::kStatusOk;
    }

    // The plot records and both headings are written before the solver runs, so they stay in place
    // even when the solver then stops.
    run.plot.Write(kEstimationSwitchInPlot, EstimationSwitch(m));
    run.plot.Write(kPileCountsInPlot, m.pile_groups.size(), SmallestIncrements(m) + 1,
                   m.control.units_code);
    BothReports(run, text::Format(kResultsBanner));
    BothReports(run, text::Format(kTableIHeading));

    WritePlateModel(model, files.numeric_model, files.keyword_model);
    WriteRunList(run_list, files);
    const PlateOutcome outcome = SolvePlate(run_list, piles);
    // A failing pile analysis returns its own status directly, without the fatal report of the
    // catch. Any other solver failure becomes a PlateStop that names the plate report.
    if (outcome.pile_status) return outcome.status;
    if (outcome.status != run::kStatusOk) {
      throw PlateStop(outcome.status, "the plate solver stopped: " + outcome.message +
                                          " (see the plate report " + files.report + ")");
    }
    WriteSummary(run, model, outcome, files.report);
    WriteCompletion(run, outcome);
    return run::kStatusOk;
  } catch (const PlateStop& stop) {
    run.ReportFatal(stop.Status(), stop.what());
    return stop.Status();
  }
}

}  // namespace korva::plate
