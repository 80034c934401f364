#include "group/cap_solver.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "group/cap_completion.h"
#include "group/failure_warnings.h"
#include "group/group_evaluation.h"
#include "group/group_layouts.h"
#include "group/load_stepping.h"
#include "group/reduction_factors.h"
#include "plate/flexible_cap.h"
#include "report/cap_table.h"
#include "report/envelopes.h"
#include "report/extreme_tables.h"
#include "report/pile_print_pass.h"
#include "report/pile_results_work.h"
#include "report/pile_section.h"
#include "soil/py_dispatch.h"

namespace korva::group {

namespace {

// Convergence bounds of the cap iteration: absolute sizes of a correction or of the increment
// below which the displacement counts as settled, and the looser ones allowed after many
// iterations of one step.
constexpr double kTinyNorm = 1.0e-12;
constexpr double kTinyNormLate = 1.0e-8;
constexpr int32_t kLateIteration = 40;

// The report layouts of this file, as the report writes them.
constexpr std::string_view kCombinationEstimationProgress =
    "('- ANALYSIS FOR LOAD COMB ',I3,'/',I3,/,' DOF:',I3,'/',I3,"
    "' STEP:',I5,' TCUR:',F9.3,' ITERATION:',I5,/)";
constexpr std::string_view kCaseEstimationProgress =
    "('- ANALYSIS FOR LOAD CASE ',I3,'/',I3,/,' DOF:',I3,'/',I3,"
    "' STEP:',I5,' TCUR:',F9.3,' ITERATION:',I5,/)";
constexpr std::string_view kCombinationProgress =
    "('- ANALYSIS FOR LOAD COMB ',I3,'/',I3,/,' STEP:',I5,' TCUR:',"
    "F10.4,' ITERATION:',I5,/)";
constexpr std::string_view kCaseProgress =
    "('- ANALYSIS FOR LOAD CASE ',I3,'/',I3,/,' STEP:',I5,' TCUR:',"
    "F10.4,' ITERATION:',I5,/)";
constexpr std::string_view kCompletedStatus = "('    1 ANALYSIS COMPLETED')";
constexpr std::string_view kGlobalIterations = "(/,'     GLOBAL ITERATIONS')";
constexpr std::string_view kStepLine = "(5X,'STEP ',I5,', TCUR ',F10.4,', DTCUR ',F10.4)";
constexpr std::string_view kZeroDeterminant =
    "(/,/,5X,'** WARNING **  ','DETERMINANT OF STIFFNESS MATRIX IS ZERO')";
constexpr std::string_view kNotFinite =
    "(/,/,5X,'** WARNING **  ','THE CAP DISPLACEMENT IS NOT A FINITE NUMBER:',"
    "' THE LOAD STEP FAILS')";
constexpr std::string_view kIterationLine =
    "(5X,'ITERATION ',I4,', ErrDsp ',E13.5,', ErrRot ',E13.5)";
constexpr std::string_view kTranslationErrors = "('ERR1 ',7E13.5)";
constexpr std::string_view kRotationErrors = "('ERR2 ',7E13.5)";
constexpr std::string_view kNoCapConvergence =
    "(/,/,5X,'** WARNING **  ','PILE CAP DISPL DOES NOT CONVERGE AFTER,',I5,2X,"
    "'ITERATIONS')";

constexpr std::string_view kLayouts[] = {kCombinationEstimationProgress,
                                         kCaseEstimationProgress,
                                         kCombinationProgress,
                                         kCaseProgress,
                                         kCompletedStatus,
                                         kGlobalIterations,
                                         kStepLine,
                                         kZeroDeterminant,
                                         kNotFinite,
                                         kIterationLine,
                                         kTranslationErrors,
                                         kRotationErrors,
                                         kNoCapConvergence};

void WriteProgress(run::Run& run, const CapAnalysis& a, int32_t step, double tcur,
                   int32_t iteration) {
  std::string text;
  if (a.estimation_dof > 0) {
    text = a.combination
               ? text::Format(kCombinationEstimationProgress, a.number, a.count, a.estimation_dof,
                              a.estimation_point, step, tcur, iteration)
               : text::Format(kCaseEstimationProgress, a.number, a.count, a.estimation_dof,
                              a.estimation_point, step, tcur, iteration);
  } else {
    text = a.combination
               ? text::Format(kCombinationProgress, a.number, a.count, step, tcur, iteration)
               : text::Format(kCaseProgress, a.number, a.count, step, tcur, iteration);
  }
  run.WriteProgress(text);
}

// The p- and y-multipliers of the rows for the cap displacement u: computed factors are formed
// again in the direction of the movement, then the two directions are combined.
void UpdateReductionFactors(run::Run& run, const Vec6& u, const CapLoad& load) {
  const int32_t option = run.model.control.group_reduction_option;
  if (option == 0) return;
  if (option == 1) {
    ComputeReductionAlongY(run, u[1] < 0.0 ? -1.0 : 1.0);
    ComputeReductionAlongZ(run, u[2] < 0.0 ? -1.0 : 1.0);
  }
  CombineReductionFactors(run, u, load);
}

// The group reaction with the warnings switch on; the failure warnings of this evaluation go to
// the warnings work file, which holds them until the next reaction.
Vec6 ReactionWithWarnings(run::Run& run, const Vec6& u) {
  StartFailureWarnings(run);
  const Vec6 r = SumPileReactions(run, u);
  KeepFailureWarnings(run);
  return r;
}

bool AllFinite(const Vec6& v) {
  for (double x : v) {
    if (!std::isfinite(x)) return false;
  }
  return true;
}

bool Settled(double err, double n, double total, int32_t iteration, double tol) {
  if (err <= tol || n <= kTinyNorm || total <= kTinyNorm) return true;
  return iteration > kLateIteration && (n <= kTinyNormLate || total <= kTinyNormLate);
}

// The values one pile hands to its print pass, from its workspace after its evaluation.
void PrintPile(run::Run& run, int32_t g, const pile::PileHeadResult& result,
               pile::PileWorkspace& ws, text::TextOut& work,
               std::vector<report::NodeItems>& nodes) {
  const pile::LateralPileState& s = ws.lateral;
  // A pile whose lateral analysis did not settle has no results to print.
  if (result.not_converged && !s.converged) return;
  const PileHeadTransform tr = BuildPileTransform(run.model.pile_groups[g - 1]);
  report::PilePrintInput in;
  in.pile = g;
  in.increments = s.n;
  in.h = s.h;
  in.iterations = s.iterations;
  in.local.displacement = s.local_head_displacement;
  in.local.force = s.local_head_forces;
  in.local.stress = s.head_stress;
  in.global.displacement = MatVec6(tr.qt, s.local_head_displacement);
  in.global.force = MatVec6(tr.qt, s.local_head_forces);
  in.global.stress = s.head_stress;
  nodes.resize(s.n + 1);
  for (int32_t m = pile::kHeadIndex; m <= s.n + 4; ++m) {
    // From here on the moments are written with the sign of the report, +EI y''.
    nodes[m - pile::kHeadIndex] = {
        s.plane_y.y[m],     s.plane_z.y[m],     -s.plane_y.moment[m],  -s.plane_z.moment[m],
        s.plane_y.shear[m], s.plane_z.shear[m], s.plane_y.reaction[m], s.plane_z.reaction[m],
        s.stress[m],        s.plane_y.ei[m],    s.plane_z.ei[m],       s.bending_ratio[m],
        s.shear_ratio[m]};
  }
  in.nodes = nodes;
  const model::ControlParameters& control = run.model.control;
  const report::PrintControls controls{control.current.print_option, control.current.print_interval,
                                       control.analysing_combination};
  report::Envelopes& env = run.State<report::Envelopes>();
  if (report::WritePilePrintPass(run, in, controls, env.piles, env.first, work)) {
    // The print pass sets MinDeflection back after the nodes it prints.
    run.State<soil::SoilCarryState>().min_deflection = soil::kMinDeflectionReset;
  }
}

// The results of an ordinary analysis that reached a converged state.
void WriteResults(run::Run& run, const CapSolution& sol) {
  const model::ControlParameters& control = run.model.control;
  if (control.group_reduction_option != 0) WriteCombinedReductionFactors(run);
  report::WriteCapTable(run, sol.p, sol.u, report::TableForm::kOrdinary);
  report::WriteGlobalIterations(run, sol.iterations);
  report::Envelopes& env = run.State<report::Envelopes>();
  report::UpdateCapEnvelope(env.cap, sol.p, sol.u, env.first);
  WriteSolvedStatus(run, sol.fraction);

  // Final print pass: every pile once more at the solved displacement, writing its results.
  report::WriteTableMHeading(run, control.current.print_option);
  text::TextOut& work = report::OpenPileResultsWork(run);
  std::vector<report::NodeItems> nodes;
  SumPileReactions(run, sol.u,
                   [&](int32_t g, const pile::PileHeadResult& r, pile::PileWorkspace& ws) {
                     PrintPile(run, g, r, ws, work, nodes);
                   });
  report::ClosePileResultsWork(run);
  report::WriteExtremeTables(run, static_cast<int32_t>(run.model.pile_groups.size()),
                             control.analysing_combination);
  env.first = false;
}

// The piles under a flexible cap: their tangents and forces from the group's pile evaluations.
class GroupPileSupport : public plate::PileSupport {
 public:
  explicit GroupPileSupport(run::Run& run) : run_(run) {}
  int32_t Tangent(int32_t pile, const std::array<double, 6>& u_head,
                  std::array<double, 36>& k) override {
    k = PileHeadTangent(run_, pile, Transform(pile), u_head);
    return 0;
  }
  int32_t Response(int32_t pile, const std::array<double, 6>& u_head,
                   std::array<double, 6>& f) override {
    f = EvaluatePileHead(run_, pile, Transform(pile), u_head, false).force;
    return 0;
  }

 private:
  PileHeadTransform Transform(int32_t pile) const {
    return BuildPileTransform(run_.model.pile_groups.at(pile - 1));
  }
  run::Run& run_;
};

// A flexible cap is analysed as a plate on the piles instead of as a rigid body.
CapSolution SolveFlexibleCap(run::Run& run, const CapAnalysis& analysis) {
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  st.errors.Reset();
  st.cap_deflection = 0.0;
  GroupPileSupport piles(run);
  const int32_t status = plate::RunFlexibleCap(run, analysis.load, piles);
  if (status != 0) {
    run.status = status;
    throw run::StopRun{status};
  }
  CapSolution sol;
  sol.completion = kCompletedFull;
  // The model export solves nothing but completes what was asked of it; its analysis gets its
  // one completion line like every other.
  if (run.model.control.flexible_cap == 2) {
    run.analysis_status.Write(kCompletedStatus);
  }
  return sol;
}

}  // namespace

text::LayoutSpan CapSolverLayouts() { return kLayouts; }

CapSolution SolveCap(run::Run& run, const CapAnalysis& analysis) {
  const model::ControlParameters& control = run.model.control;
  if (control.flexible_cap >= 1) return SolveFlexibleCap(run, analysis);
  const model::AnalysisControl& c = control.current;
  GroupEvaluationState& st = run.State<GroupEvaluationState>();
  CapSolution sol;

  // Preparation.
  st.errors.Reset();
  st.cap_deflection = 0.0;
  const CapLoad& ptotal = analysis.load;
  LoadStepper steps(c.load_factor, c.min_load_factor);
  int32_t iteration = 0;
  int32_t flag = 0;
  Vec6 u{}, uprev{}, r{};
  Vec6 r_converged{};  // the reaction of the last converged state
  const bool embedded = control.cap_embedded > 0;
  const int32_t limit = c.max_iter_foundation;
  bool told_not_finite = false;
  const bool reduction = control.group_reduction_option != 0;
  // The reduction factors as the last converged state left them. The iterations of a later step
  // that fails recompute them for displacements that are then thrown away; the results of the
  // converged state are printed with the factors that gave its reactions.
  ReductionFactors converged_factors;
  bool iterated_since_converged = false;
  run.runtime.Write(kGlobalIterations);

  while (steps.Running()) {
    const int32_t step = steps.BeginStep();
    const double tcur = steps.Fraction();
    run.runtime.Write(kStepLine, step, tcur, steps.Increment());
    flag = 0;
    Vec6 du_step{};
    iteration = 0;
    while (flag == 0) {
      ++iteration;
      ++st.cap_iterations;
      st.errors.Reset();
      WriteProgress(run, analysis, step, tcur, iteration);
      CapLoad p{};
      for (int i = 0; i < 6; ++i) p[i] = tcur * ptotal[i];
      UpdateReductionFactors(run, u, p);
      iterated_since_converged = true;

      double err_dsp = 0.0, err_rot = 0.0;
      SplitNorm dn{}, total{};
      bool failed = false;
      // The failure counters are those of this reaction (the tangents evaluate the piles with
      // the warnings switch off).
      r = ReactionWithWarnings(run, u);
      if (st.errors.state == kCapErrorPileNotConverged) {
        failed = true;
      } else {
        Mat6 k = AssembleCapStiffness(run, u);
        if (embedded) {
          const Vec6 fcap = CapPassiveForce(run, u);
          const Mat6 kcap = CapPassiveTangent(run, u);
          for (int i = 0; i < 6; ++i) r[i] += fcap[i];
          for (int i = 0; i < 36; ++i) k[i] += kcap[i];
        }
        Vec6 residual{};
        for (int i = 0; i < 6; ++i) residual[i] = -p[i] - r[i];
        if (st.errors.state == kCapErrorPileNotConverged) {
          failed = true;
        } else if (!InvertInPlace(k, 6)) {
          run.output_report.Write(kZeroDeterminant);
          run.runtime.Write(kZeroDeterminant);
          st.errors.state = kCapErrorSingularStiffness;
          failed = true;
        } else {
          const Vec6 du = MatVec6(k, residual);
          Vec6 u_next = u, step_next = du_step;
          for (int i = 0; i < 6; ++i) {
            u_next[i] += du[i];
            step_next[i] += du[i];
          }
          dn = SplitNorms(du);
          total = SplitNorms(step_next);
          if (!AllFinite(r) || !AllFinite(u_next) ||
              !AllFinite({dn.translation, dn.rotation, total.translation, total.rotation, 0, 0})) {
            // A load far beyond what the numbers can hold (or piles that give no finite force)
            // leaves no displacement to apply: the iteration fails like a singular one, and the
            // steps are cut until the analysis ends without a made-up result.
            if (!told_not_finite) {
              run.output_report.Write(kNotFinite);
              run.runtime.Write(kNotFinite);
              told_not_finite = true;
            }
            failed = true;
          } else {
            u = u_next;
            du_step = step_next;
            err_dsp =
                total.translation != 0.0 ? dn.translation / total.translation : dn.translation;
            err_rot = total.rotation != 0.0 ? dn.rotation / total.rotation : dn.rotation;
            run.runtime.Write(kIterationLine, iteration, err_dsp, err_rot);
            run.runtime.Write(kTranslationErrors, err_dsp, dn.translation, total.translation);
            run.runtime.Write(kRotationErrors, err_rot, dn.rotation, total.rotation);
          }
        }
      }
      if (failed) {
        iteration = limit + 1;
      } else if (iteration == 1) {
        continue;  // the first iteration of a step never completes it
      }

      const bool converged =
          !failed &&
          Settled(err_dsp, dn.translation, total.translation, iteration, c.tol_reaction) &&
          Settled(err_rot, dn.rotation, total.rotation, iteration, c.tol_reaction);
      if (converged) {
        flag = 1;
        for (int i = 0; i < 6; ++i) uprev[i] += du_step[i];
        u = uprev;
        r_converged = r;
        if (reduction) converged_factors = run.State<ReductionFactors>();
        iterated_since_converged = false;
        steps.Converged();
      } else if (iteration > limit) {
        u = uprev;
        flag = -1;
        if (steps.Failed()) {
          if (st.errors.state == kCapErrorNone) {
            run.output_report.Write(kNoCapConvergence, limit);
            run.runtime.Write(kNoCapConvergence, limit);
          }
        }
      }
    }
  }

  // After the step loop: piles that may fail, then the completion.
  int32_t state = st.errors.state;
  WriteFailureWarnings(run, st.errors, state);
  st.errors.state = state;

  // A partial solution reports the last converged state: its piles take again the reduction
  // factors of that state, not those of the failed iterations after it.
  if (reduction && steps.AnyConverged() && iterated_since_converged) {
    run.State<ReductionFactors>() = converged_factors;
  }

  sol.u = u;
  // The reaction that belongs to the reported state (an estimation point divides by it).
  sol.r = steps.AnyConverged() ? r_converged : r;
  sol.fraction = steps.ConvergedFraction();
  sol.iterations = iteration;
  sol.steps = steps.Step();
  for (int i = 0; i < 6; ++i) sol.p[i] = sol.fraction * ptotal[i];
  sol.completion =
      CompletionCode(state, steps.AnyConverged(), analysis.estimation_dof > 0, sol.fraction);
  FinishAnalysis(run, analysis, sol, [&] { WriteResults(run, sol); });
  return sol;
}

}  // namespace korva::group
