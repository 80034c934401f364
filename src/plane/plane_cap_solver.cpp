#include "plane/plane_cap_solver.h"

#include <cmath>
#include <string>
#include <vector>

#include "group/cap_completion.h"
#include "group/failure_warnings.h"
#include "group/group_evaluation.h"
#include "group/load_stepping.h"
#include "input/prepared_data.h"
#include "plane/plane_evaluation.h"
#include "plane/plane_layouts.h"
#include "report/envelopes.h"
#include "report/pile_results_work.h"
#include "report/pile_section.h"
#include "report/plane_cap_table.h"
#include "report/plane_extreme_tables.h"
#include "report/plane_pile_section.h"
#include "soil/py_dispatch.h"

namespace korva::plane {

namespace {

using group::CapAnalysis;
using group::CapSolution;

// A correction or a step increment at most this large counts as settled.
constexpr double kTinyNorm = 1.0e-10;

// The report layouts of this file, as the report writes them.
constexpr std::string_view kEstimationProgress =
    "('- ANALYSIS FOR LOAD CASE ',I3,'/',I3,/,' DOF:',I3,'/',I3,' STEP:',I5,"
    "' TCUR:',F10.4,' ITERATION:',I5,/)";
constexpr std::string_view kProgress =
    "('- ANALYSIS FOR LOAD CASE ',I3,'/',I3,/,' STEP:',I5,' TCUR:',F10.4,"
    "' ITERATION:',I5,/)";
constexpr std::string_view kGlobalIterations = "(/,'     GLOBAL ITERATIONS')";
constexpr std::string_view kStepLine = "(5X,'STEP ',I5,', TCUR ',F10.4,', DTCUR ',F10.4)";
constexpr std::string_view kZeroDeterminant =
    "(/,/,5X,'** WARNING **  ','DETERMINANT OF STIFFNESS MATRIX IS ZERO')";
constexpr std::string_view kIterationLine =
    "(5X,'ITERATION ',I4,', ErrDsp ',E13.5,', ErrRot ',E13.5)";
constexpr std::string_view kNoCapConvergence =
    "(/,/,5X,'** WARNING **  ','PILE CAP DISPL DOES NOT CONVERGE AFTER,',I5,2X,"
    "'ITERATIONS')";

constexpr std::string_view kLayouts[] = {kEstimationProgress, kProgress,        kGlobalIterations,
                                         kStepLine,           kZeroDeterminant, kIterationLine,
                                         kNoCapConvergence};

void WriteProgress(run::Run& run, const CapAnalysis& a, int32_t step, double tcur,
                   int32_t iteration) {
  // The plane analysis names every analysis a load case in its iteration messages.
  const std::string text =
      a.estimation_dof > 0 ? text::Format(kEstimationProgress, a.number, a.count, a.estimation_dof,
                                          a.estimation_point, step, tcur, iteration)
                           : text::Format(kProgress, a.number, a.count, step, tcur, iteration);
  run.WriteProgress(text);
}

// The rows' reaction with the warnings switch on; the failure warnings of this evaluation go to
// the warnings work file.
Vec3 ReactionWithWarnings(run::Run& run, const Vec3& u) {
  group::StartFailureWarnings(run);
  const Vec3 r = SumPileReactionsPlane(run, u);
  group::KeepFailureWarnings(run);
  return r;
}

bool Settled(double err, double n, double total, double tol) {
  return err <= tol || n <= kTinyNorm || total <= kTinyNorm;
}

// The translational and rotational size of a plane displacement.
double TranslationNorm(const Vec3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1]); }
double RotationNorm(const Vec3& v) { return std::abs(v[2]); }

// The values one row hands to its print pass, from its workspace after its evaluation.
void PrintRow(run::Run& run, int32_t g, const RowResponse& row, pile::PileWorkspace& ws,
              text::TextOut& work, std::vector<report::PlaneNodeItems>& nodes) {
  const pile::LateralPileState& s = ws.lateral;
  // A row whose lateral analysis did not settle has no results to print.
  if (row.head.not_converged && !s.converged) return;
  report::PlaneRowPrintInput in;
  in.row = g;
  in.increments = s.n;
  in.h = s.h;
  in.iterations = s.iterations;
  in.local.displacement = row.local_displacement;
  in.local.force = row.local_force;
  in.local.stress = s.head_stress;
  // In global axes: the head displacement and force turned back from the row's axes (the
  // rotation and the moment are the same in both); the stress is that of the head.
  const auto& prepared = run.State<input::PreparedData>().piles;
  const double angle =
      static_cast<std::size_t>(g - 1) < prepared.size() ? prepared[g - 1].angle : 0.0;
  const double c = std::cos(angle), sn = std::sin(angle);
  const Vec3& ul = row.local_displacement;
  const Vec3& fl = row.local_force;
  in.global.displacement = {c * ul[0] - sn * ul[1], sn * ul[0] + c * ul[1], ul[2]};
  in.global.force = {c * fl[0] - sn * fl[1], sn * fl[0] + c * fl[1], fl[2]};
  in.global.stress = s.head_stress;
  nodes.resize(s.n + 1);
  for (int32_t m = pile::kHeadIndex; m <= s.n + 4; ++m) {
    nodes[m - pile::kHeadIndex] = {s.plane_y.y[m],        s.plane_y.moment[m], s.plane_y.shear[m],
                                   s.plane_y.reaction[m], s.stress[m],         s.plane_y.ei[m],
                                   s.bending_ratio[m],    s.shear_ratio[m]};
  }
  in.nodes = nodes;
  const model::ControlParameters& control = run.model.control;
  const report::PrintControls controls{control.current.print_option, control.current.print_interval,
                                       control.analysing_combination};
  report::Envelopes& env = run.State<report::Envelopes>();
  if (report::WritePlanePrintPass(run, in, controls, env.piles, env.first, work)) {
    // The print pass sets MinDeflection back after the nodes it prints.
    run.State<soil::SoilCarryState>().min_deflection = soil::kMinDeflectionReset;
  }
}

// The results of an ordinary analysis that reached a converged state.
void WriteResults(run::Run& run, const CapSolution& sol) {
  const model::ControlParameters& control = run.model.control;
  report::WritePlaneCapTable(run, sol.p, sol.u, report::TableForm::kOrdinary);
  report::WritePlaneIterations(run, sol.iterations);
  report::Envelopes& env = run.State<report::Envelopes>();
  report::UpdateCapEnvelope(env.cap, sol.p, sol.u, env.first);
  group::WriteSolvedStatus(run, sol.fraction);

  // Print pass: every row once more at the solved displacement, writing its results.
  report::WriteTableMHeading(run, control.current.print_option);
  text::TextOut& work = report::OpenPileResultsWork(run);
  std::vector<report::PlaneNodeItems> nodes;
  SumPileReactionsPlane(run, {sol.u[0], sol.u[1], sol.u[2]},
                        [&](int32_t g, const RowResponse& r, pile::PileWorkspace& ws) {
                          PrintRow(run, g, r, ws, work, nodes);
                        });
  report::ClosePileResultsWork(run);
  report::WritePlaneExtremeTables(run, static_cast<int32_t>(run.model.pile_groups.size()),
                                  control.analysing_combination);
  env.first = false;
}

}  // namespace

text::LayoutSpan PlaneCapSolverLayouts() { return kLayouts; }

CapSolution SolveCapPlane(run::Run& run, const CapAnalysis& analysis) {
  const model::ControlParameters& control = run.model.control;
  const model::AnalysisControl& c = control.current;
  group::GroupEvaluationState& st = run.State<group::GroupEvaluationState>();
  CapSolution sol;

  // Preparation.
  st.errors.Reset();
  st.cap_deflection = 0.0;
  const Vec3 ptotal = {analysis.load[0], analysis.load[1], analysis.load[2]};
  group::LoadStepper steps(c.load_factor, c.min_load_factor);
  int32_t iteration = 0;
  int32_t flag = 0;
  Vec3 u{}, uprev{}, r0{}, fcap{};
  // The force of the rows on the cap at the last converged state, less the resistance of an
  // embedded cap: minus the load applied there.
  Vec3 converged_reaction{};
  const bool embedded = control.cap_embedded > 0;
  const int32_t limit = c.max_iter_foundation;
  run.runtime.Write(kGlobalIterations);

  while (steps.Running()) {
    const int32_t step = steps.BeginStep();
    const double tcur = steps.Fraction();
    run.runtime.Write(kStepLine, step, tcur, steps.Increment());
    flag = 0;
    Vec3 du_step{};
    iteration = 0;
    while (flag == 0) {
      ++iteration;
      ++st.cap_iterations;
      st.errors.Reset();
      WriteProgress(run, analysis, step, tcur, iteration);

      double err_dsp = 0.0, err_rot = 0.0;
      double nt = 0.0, nr = 0.0, total_t = 0.0, total_r = 0.0;
      bool failed = false;
      // The failure counters are those of this reaction (the other evaluations run with the
      // warnings switch off).
      fcap = {0.0, 0.0, 0.0};
      r0 = ReactionWithWarnings(run, u);
      if (st.errors.state == group::kCapErrorPileNotConverged) {
        failed = true;
      } else {
        Vec3 p = {tcur * ptotal[0], tcur * ptotal[1], tcur * ptotal[2]};
        Mat3 kcap{};
        if (embedded) {
          // The resistance of the cap at U from what the reaction left, and its tangent.
          fcap = PlaneCapResistance(run, u);
          kcap = PlaneCapResistanceTangent(run, u, fcap);
          for (int i = 0; i < 3; ++i) p[i] += fcap[i];
        }
        Vec3 residual{};
        for (int i = 0; i < 3; ++i) residual[i] = p[i] - r0[i];
        Mat3 k = PlaneTangent(run, u, r0);
        for (int i = 0; i < 9; ++i) k[i] -= kcap[i];
        Vec3 du{};
        if (st.errors.state == group::kCapErrorPileNotConverged) {
          failed = true;
        } else if (!SolveByCofactors(k, residual, du)) {
          run.output_report.Write(kZeroDeterminant);
          run.runtime.Write(kZeroDeterminant);
          st.errors.state = group::kCapErrorSingularStiffness;
          failed = true;
        } else {
          for (int i = 0; i < 3; ++i) {
            u[i] += du[i];
            du_step[i] += du[i];
          }
          nt = TranslationNorm(du);
          nr = RotationNorm(du);
          total_t = TranslationNorm(du_step);
          total_r = RotationNorm(du_step);
          err_dsp = total_t != 0.0 ? nt / total_t : nt;
          err_rot = total_r != 0.0 ? nr / total_r : nr;
          run.runtime.Write(kIterationLine, iteration, err_dsp, err_rot);
        }
      }
      if (failed) {
        iteration = limit + 1;
      } else if (iteration == 1) {
        continue;  // the first iteration of a step never completes it
      }

      const bool converged = !failed && Settled(err_dsp, nt, total_t, c.tol_reaction) &&
                             Settled(err_rot, nr, total_r, c.tol_reaction);
      if (converged) {
        flag = 1;
        for (int i = 0; i < 3; ++i) uprev[i] += du_step[i];
        u = uprev;
        for (int i = 0; i < 3; ++i) converged_reaction[i] = fcap[i] - r0[i];
        steps.Converged();
      } else if (iteration > limit) {
        u = uprev;
        flag = -1;
        if (steps.Failed()) {
          // Left out after a singular stiffness only: a row that did not converge still says
          // that the cap did not settle.
          if (st.errors.state != group::kCapErrorSingularStiffness) {
            run.output_report.Write(kNoCapConvergence, limit);
            run.runtime.Write(kNoCapConvergence, limit);
          }
        }
      }
    }
  }

  // After the step loop: rows that may fail, then the completion.
  int32_t state = st.errors.state;
  group::WriteFailureWarnings(run, st.errors, state);
  st.errors.state = state;

  for (int i = 0; i < 3; ++i) {
    sol.u[i] = u[i];
    sol.r[i] = converged_reaction[i];
    sol.p[i] = steps.ConvergedFraction() * ptotal[i];
  }
  sol.fraction = steps.ConvergedFraction();
  sol.iterations = iteration;
  sol.steps = steps.Step();
  sol.completion =
      group::CompletionCode(state, steps.AnyConverged(), analysis.estimation_dof > 0, sol.fraction);
  group::FinishAnalysis(run, analysis, sol, [&] { WriteResults(run, sol); });
  return sol;
}

}  // namespace korva::plane
