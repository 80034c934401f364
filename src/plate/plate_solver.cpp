/*
 * Drives the plate analysis of a flexible cap from the run list to the returned outcome.
 * SolvePlate reads the run list and hands the files to Analyse, which reads, echoes and checks the
 * model in stages, builds the PlateSystem and passes it to RunSteps. RunSteps advances the load
 * factor step by step, and IterateStep solves each step by repeated AssembleIteration,
 * factorization and solve. Each converged step's tables and nodal values go to the report and the
 * step results through plate_results.h. The three outputs live together in PlateOutputs and stay
 * open until SolvePlate closes them. Checks end the run by throwing PlateStop, a pile analysis's
 * nonzero status travels out as PileStatus, and SolvePlate turns either into the outcome's status.
 */
#include "plate/plate_solver.h"

#include <cmath>
#include <string>
#include <string_view>

#include "plate/plate_diagnosis.h"
#include "plate/plate_files.h"
#include "plate/plate_layouts.h"
#include "plate/plate_linear_solve.h"
#include "plate/plate_model_reader.h"
#include "plate/plate_results.h"
#include "plate/plate_stop.h"
#include "plate/plate_system.h"
#include "plate/short_number.h"
#include "run/status.h"
#include "text/format.h"
#include "text/input_error.h"
#include "text/text_out.h"

namespace korva::plate {

namespace {

// Titles longer than this are cut to their first 72 characters before they become the report's
// first line.
constexpr size_t kTitleColumns = 72;

// The layouts of the plate report, the plate iteration log and the plate step results file.
constexpr std::string_view kControlEcho =
    "(/,/,' NPOIN =',I4,4X,' NELEM =',I4,4X,' NVFIX =',I4,4X,' NCASE =',I4,4X,' NTYPE =',I4,4X,"
    "' NNODE =',I4,4X,' NDOFN =',I4,/,/,' NMATS =',I4,4X,' NPROP =',I4,4X,' NGAUS =',I4,4X,"
    "' NDIME =',I4,4X,' NSTRE =',I4,4X,' NEVAB =',I4)";
constexpr std::string_view kLoadCountsEcho =
    "(/,' NNLOD =',I4,4X,' NNSTI =',I4,4X,' NDLOD =',I4,4X,' NDSTI =',I4,4X,' NCLOD =',I4,4X,"
    "' NCSTI =',I4,' NCTSTI =',I4)";
constexpr std::string_view kSteppingEcho =
    "(/,'    DT =',F10.4,4X,'  TINI =',F10.4,4X,' TEND  =',F10.4,4X,' DTMIN =',F10.4,4X,"
    "' MAXITER =',I5)";
constexpr std::string_view kPostDisasterHeading =
    "(/,/,' NOW FOLLOWING A LISTING OF POST-DISASTER DATA CARDS',/)";
constexpr std::string_view kDataCard = "(5X,80A1)";
constexpr std::string_view kNotEightNodes =
    "(/,/,' *** THIS SOLVER TAKES 8-NODE ELEMENTS ONLY: NNODE =',I4)";
constexpr std::string_view kEdgeItemsNotRead =
    "(/,/,' *** EDGE LOADS AND EDGE STIFFNESSES ARE NOT READ:',2I5)";
constexpr std::string_view kIncrementsNotPositive =
    "(/,/,' *** THE LOAD INCREMENTS MUST BE ABOVE 0: DT =',E13.5,"
    "' DTMIN =',E13.5)";
constexpr std::string_view kTooFewRecords =
    "(/,/,' *** THE CONTROL RECORD ASKS FOR MORE RECORDS THAN THE FILE HOLDS:',"
    "I12)";
constexpr std::string_view kMaterialRejected =
    "(/,/,' *** MATERIAL',I5,' CANNOT MAKE A PLATE: E =',E13.5,' NU =',E13.5,"
    "' THICKNESS =',E13.5)";
constexpr std::string_view kElementsHeading = "(/,/,' ELEMENT',3X,'PROPERTY',6X,'NODE NUMBERS')";
constexpr std::string_view kElementRow = "(1X,I7,3X,I8,6X,8I6)";
constexpr std::string_view kCoordinatesHeading = "(/,/,' NODAL POINT COORDINATES')";
constexpr std::string_view kCoordinateColumns = "(/,6X,'NODE',11X,'X',11X,'Y')";
constexpr std::string_view kCoordinateRow = "(1X,I9,2F12.4)";
constexpr std::string_view kRestraintsHeading = "(/,/,' RESTRAINED NODES')";
constexpr std::string_view kRestraintColumns =
    "(/,6X,'NODE',4X,'CODE',4X,'PRESCRIBED VALUES (X, Y, Z, ROT. X, ROT. Y, ROT. Z)')";
constexpr std::string_view kRestraintRow = "(1X,I9,I8.6,4X,6E13.5)";
constexpr std::string_view kMaterialsHeading = "(/,/,' MATERIAL PROPERTIES')";
constexpr std::string_view kMaterialColumns = "(/,4X,'NUMBER',13X,'E',12X,'NU',5X,'THICKNESS')";
constexpr std::string_view kMaterialRow = "(1X,I9,3E14.6)";
constexpr std::string_view kItemRow = "(1X,I9,6E13.5)";
constexpr std::string_view kNodalLoadsHeading = "(/,/,' NODAL LOADS')";
constexpr std::string_view kNodalStiffnessesHeading = "(/,/,' NODAL STIFFNESSES')";
constexpr std::string_view kDistributedLoadsHeading = "(/,/,' DISTRIBUTED LOADS')";
constexpr std::string_view kDistributedStiffnessesHeading = "(/,/,' DISTRIBUTED STIFFNESSES')";
constexpr std::string_view kPointRow = "(1X,I9,9E13.5)";
constexpr std::string_view kConcentratedLoadsHeading = "(/,/,' CONCENTRATED LOADS')";
constexpr std::string_view kConcentratedStiffnessesHeading = "(/,/,' CONCENTRATED STIFFNESSES')";
constexpr std::string_view kPilePointsHeading = "(/,/,' CONCENTRATED TOTAL STIFFNESSES')";
constexpr std::string_view kPilePointRow = "(1X,I9,3E13.5)";
constexpr std::string_view kIterationLogLine =
    "('ITER =',I5,' ERR1 =',E11.4,' D = ',E11.4,' U =',E11.4,' RHS = ',E11.4,/,'      ',5X,"
    "' ERR2 =',E11.4,' R = ',E11.4,' RU=',E11.4,' RRHS= ',E11.4)";
constexpr std::string_view kZeroPivot =
    "(' ',3X,'NEGATIVE OR ZERO PIVOT ENCOUNTERED FOR VARIABLE NO. ',I4,' OF VALUE ',E17.6)";
constexpr std::string_view kStepLogLine = "(/,'STEP ',I5,'   TCUR   =',F10.4,'  DT = ',F10.4)";
constexpr std::string_view kIncrementTooSmall =
    "('error, REQUIRED INCREMENT LESS THAN MINIMUM SPECIFIED')";
constexpr std::string_view kTitleLine = "(A)";
constexpr std::string_view kControlDiagnosis = "(/,/,' *** DIAGNOSIS BY CHECK1, ERROR',I3)";
constexpr std::string_view kUnusedNode = "(/,' CHECK WHY NODE',I4,' NEVER APPEARS')";
constexpr std::string_view kElementDiagnosis =
    "(/,/,' *** DIAGNOSIS BY CHECK2, ERROR',I3,6X,' ASSOCIATED NUMBER',I5)";
constexpr std::string_view kMaximumFront = "(/,/,' MAXIMUM FRONTWIDTH ENCOUNTERED =',I5)";
constexpr std::string_view kStopLine = "(/,/,' *** ',A)";
constexpr std::string_view kStepDataEnd = "('END_STEP_DATA')";

// All the layouts declared above, in the same order; PlateSolverLayouts hands this array out as
// one span.
constexpr std::string_view kLayouts[] = {kControlEcho,
                                         kLoadCountsEcho,
                                         kSteppingEcho,
                                         kPostDisasterHeading,
                                         kDataCard,
                                         kNotEightNodes,
                                         kEdgeItemsNotRead,
                                         kIncrementsNotPositive,
                                         kTooFewRecords,
                                         kMaterialRejected,
                                         kElementsHeading,
                                         kElementRow,
                                         kCoordinatesHeading,
                                         kCoordinateColumns,
                                         kCoordinateRow,
                                         kRestraintsHeading,
                                         kRestraintColumns,
                                         kRestraintRow,
                                         kMaterialsHeading,
                                         kMaterialColumns,
                                         kMaterialRow,
                                         kItemRow,
                                         kNodalLoadsHeading,
                                         kNodalStiffnessesHeading,
                                         kDistributedLoadsHeading,
                                         kDistributedStiffnessesHeading,
                                         kPointRow,
                                         kConcentratedLoadsHeading,
                                         kConcentratedStiffnessesHeading,
                                         kPilePointsHeading,
                                         kPilePointRow,
                                         kIterationLogLine,
                                         kZeroPivot,
                                         kStepLogLine,
                                         kIncrementTooSmall,
                                         kTitleLine,
                                         kControlDiagnosis,
                                         kUnusedNode,
                                         kElementDiagnosis,
                                         kMaximumFront,
                                         kStopLine,
                                         kStepDataEnd};

// The three output files of a run, kept together so that SolvePlate can write the closing marker
// and close each one whatever ended the analysis.
struct PlateOutputs {
  text::TextOut report;
  text::TextOut steps;
  text::TextOut log;
};

// Opens the report, the step results and the iteration log in that order; the first one that fails
// throws a file-error PlateStop, leaving any already opened for SolvePlate to close.
void OpenOutputs(const PlateFiles& files, PlateOutputs& out) {
  const std::pair<text::TextOut*, const std::string*> list[3] = {{&out.report, &files.report},
                                                                 {&out.steps, &files.step_results},
                                                                 {&out.log, &files.iteration_log}};
  for (const auto& [file, path] : list) {
    if (!file->Open(*path)) {
      throw PlateStop(run::kStatusPlateFileError, "cannot write the plate file " + *path);
    }
  }
}

// ---- echo and checks -------------------------------------------------------------------------

void EchoControl(text::TextOut& report, const PlateModel& m, const FixedSizes& f) {
  // NEVAB is not read but derived as NDOFN times NNODE, so NDOFN 6 and NNODE 8 would print 48.
  const PlateControl& c = m.control;
  report.Write(kControlEcho, c.npoin, c.nelem, c.nvfix, f.ncase, f.ntype, c.nnode, f.ndofn, c.nmats,
               f.nprop, c.ngaus, f.ndime, f.nstre, f.ndofn * c.nnode);
  report.Write(kLoadCountsEcho, c.nnlod, c.nnsti, c.ndlod, c.ndsti, c.nclod, c.ncsti, c.nctsti);
  const LoadStepping& s = m.stepping;
  report.Write(kSteppingEcho, s.dt, s.tini, s.tend, s.dtmin, s.maxiter);
}

// Copies every line the reader has not yet consumed into the report, each formatted with the
// data-card layout under the post-disaster heading, then stops the run with a model-rejected
// PlateStop carrying `message`; it never returns.
[[noreturn]] void PostDisaster(text::TextOut& report, const PlateModelReader& reader,
                               const std::string& message) {
  report.Write(kPostDisasterHeading);
  const text::Layout card(kDataCard);
  for (const std::string& line : reader.RemainingLines()) {
    report.Put(text::Format(card, text::Pieces(line, 1, 80)));
  }
  throw PlateStop(run::kStatusPlateModelRejected, message);
}

// Writes the formatted report line before throwing, so the report shows why the run stopped while
// `message` goes to the outcome.
[[noreturn]] void Reject(text::TextOut& report, const std::string& report_line,
                         const std::string& message) {
  report.Put(report_line);
  throw PlateStop(run::kStatusPlateModelRejected, message);
}

// What this solver needs beyond the control diagnosis.
void CheckSolverLimits(text::TextOut& report, const PlateModel& m, const PlateModelReader& r) {
  const PlateControl& c = m.control;
  // Checked before the sections are read, so no element is read with another node count.
  if (c.nnode != kNodesPerElement) {
    Reject(report, text::Format(kNotEightNodes, c.nnode),
           r.Path() + ": the plate solver takes 8-node elements only, the model has NNODE = " +
               std::to_string(c.nnode));
  }
  if (c.nedge_loads > 0 || c.nedge_stiffnesses > 0) {
    Reject(report, text::Format(kEdgeItemsNotRead, c.nedge_loads, c.nedge_stiffnesses),
           r.Path() + ": the plate solver reads no edge loads or edge stiffnesses");
  }
  const LoadStepping& s = m.stepping;
  // Written as !(x > 0) so that a NaN fails as well as zero or a negative value.
  if (!(s.dt > 0.0) || !(s.dtmin > 0.0)) {
    Reject(report, text::Format(kIncrementsNotPositive, s.dt, s.dtmin),
           r.Path() + ": the first load increment DT (" + ShortNumber(s.dt) +
               ") and the smallest increment DTMIN (" + ShortNumber(s.dtmin) +
               ") must be above 0, or the load would never advance; the model file holds them "
               "with four decimals, so the load factor and the minimum load factor of the "
               "analysis must be at least 0.0001");
  }
  // The records the control record asks for, summed in 64 bits so that large counts cannot
  // overflow, with negative counts adding nothing. Example: NPOIN 100, NELEM 30, NVFIX 10, NMATS 1
  // and the rest 0 give 141, which is rejected for a file of 120 lines.
  int64_t records = int64_t{c.npoin} + c.nelem;
  for (int32_t n :
       {c.nvfix, c.nmats, c.nnlod, c.nnsti, c.ndlod, c.ndsti, c.nclod, c.ncsti, c.nctsti}) {
    records += std::max(n, 0);
  }
  if (records > r.LineCount()) {
    Reject(report, text::Format(kTooFewRecords, records),
           r.Path() + ": the control record asks for " + std::to_string(records) +
               " records, more than the file's " + std::to_string(r.LineCount()) + " lines");
  }
}

void CheckMaterials(text::TextOut& report, const PlateModel& m) {
  for (const PlateMaterial& mat : m.materials) {
    // Poisson's ratio must lie strictly between -1 and 0.5; the first material in model order that
    // fails any of the four tests stops the run.
    if (mat.modulus > 0.0 && mat.thickness > 0.0 && mat.poisson > -1.0 && mat.poisson < 0.5) {
      continue;
    }
    Reject(report,
           text::Format(kMaterialRejected, mat.number, mat.modulus, mat.poisson, mat.thickness),
           "plate material " + std::to_string(mat.number) + " cannot make a plate: E = " +
               ShortNumber(mat.modulus) + ", nu = " + ShortNumber(mat.poisson) +
               ", thickness = " + ShortNumber(mat.thickness) +
               " (E and the thickness must be above 0, Poisson's ratio between -1 and 0.5)");
  }
}

// Echoes the model into the report in reading order; elements, coordinates and materials always
// get their headings, while restraints, item lists, concentrated points and piles are left out
// entirely when empty.
void EchoSections(text::TextOut& report, const PlateModel& m) {
  report.Write(kElementsHeading);
  const text::Layout element_row(kElementRow);
  for (const PlateElement& e : m.elements) {
    report.Put(text::Format(element_row, e.number, e.material, e.nodes));
  }
  report.Write(kCoordinatesHeading);
  report.Write(kCoordinateColumns);
  const text::Layout node_row(kCoordinateRow);
  for (const PlateNode& n : m.nodes)
    report.Put(text::Format(node_row, n.number, PlateX(n), PlateY(n)));
  if (!m.restraints.empty()) {
    report.Write(kRestraintsHeading);
    report.Write(kRestraintColumns);
    for (const PlateRestraint& r : m.restraints) {
      report.Write(kRestraintRow, r.node, r.code, r.values);
    }
  }
  report.Write(kMaterialsHeading);
  report.Write(kMaterialColumns);
  for (const PlateMaterial& mat : m.materials) {
    report.Write(kMaterialRow, mat.number, mat.modulus, mat.poisson, mat.thickness);
  }
  auto items = [&report](std::string_view heading, const std::vector<ItemValues>& list) {
    if (list.empty()) return;
    report.Write(heading);
    for (const ItemValues& v : list) report.Write(kItemRow, v.item, v.values);
  };
  items(kNodalLoadsHeading, m.nodal_loads);
  items(kNodalStiffnessesHeading, m.nodal_stiffnesses);
  items(kDistributedLoadsHeading, m.distributed_loads);
  items(kDistributedStiffnessesHeading, m.distributed_stiffnesses);
  auto points = [&report](std::string_view heading, const std::vector<PointValues>& list) {
    if (list.empty()) return;
    report.Write(heading);
    for (size_t k = 0; k < list.size(); ++k) {
      // Concentrated points are numbered by their position in the list, from 1 upward, not by a
      // number taken from the file.
      report.Write(kPointRow, k + 1, list[k].point, list[k].values);
    }
  };
  points(kConcentratedLoadsHeading, m.concentrated_loads);
  points(kConcentratedStiffnessesHeading, m.concentrated_stiffnesses);
  if (!m.piles.empty()) {
    report.Write(kPilePointsHeading);
    for (size_t k = 0; k < m.piles.size(); ++k) {
      // The pile number printed here, k + 1, is the same number that AssembleIteration and
      // RunSteps pass to PileSupport for this pile.
      report.Write(kPilePointRow, k + 1, m.piles[k].head);
    }
  }
}

// ---- iteration -------------------------------------------------------------------------------

struct Norms {
  // Square root of the summed squares of the entries whose index modulo 6 is 0 to 2; the rotation
  // field takes those with 3 to 5.
  double translation = 0.0;
  double rotation = 0.0;
};

// Treats the vector as node-major with six entries per node; entries flagged in `skip` are left
// out. Example: (3, 4, 0, 1, 0, 0) gives translation 5 and rotation 1.
Norms SplitNorms(const Eigen::VectorXd& v, const std::vector<char>* skip = nullptr) {
  double t = 0.0, r = 0.0;
  for (Eigen::Index i = 0; i < v.size(); ++i) {
    if (skip != nullptr && (*skip)[static_cast<size_t>(i)]) continue;
    (i % 6 < 3 ? t : r) += v(i) * v(i);
  }
  return {std::sqrt(t), std::sqrt(r)};
}

// Carries a pile analysis's nonzero status out of the solver; it is not a PlateStop, so SolvePlate
// catches it separately, sets pile_status and leaves the message empty.
class PileStatus : public std::exception {
 public:
  explicit PileStatus(int32_t status) : status_(status) {}
  int32_t Status() const { return status_; }

 private:
  int32_t status_;
};

// Gathers the displacements of the element holding the pile's point from `u` and applies the
// pile's map to get the six head values.
Vec6 HeadDisplacement(const PlateSystem& system, const PlatePile& pile, const Eigen::VectorXd& u) {
  const Eigen::Matrix<double, 6, 1> head = pile.map * system.Gather(pile.at.element, u);
  Vec6 out{};
  for (int d = 0; d < 6; ++d) out[static_cast<size_t>(d)] = head(d);
  return out;
}

// The tangent K and the residual r at the displacement u for the load factor `lambda`.
void AssembleIteration(const PlateSystem& system, PileSupport& piles, const Eigen::VectorXd& u,
                       double lambda, SparseMatrix& k, Eigen::VectorXd& r) {
  // Starts from the scaled external load less the internal forces of the constant stiffness; the
  // pile forces are added in the loop below.
  r = lambda * system.ExternalLoad() - system.ConstantStiffness() * u;
  std::vector<Eigen::Triplet<double>> triplets;
  // Room for one dense element block per pile.
  triplets.reserve(system.Piles().size() * kElementDofs * kElementDofs);
  for (size_t i = 0; i < system.Piles().size(); ++i) {
    const PlatePile& pile = system.Piles()[i];
    const Vec6 head = HeadDisplacement(system, pile, u);
    Mat6 tangent{};
    Vec6 force{};
    const auto number = static_cast<int32_t>(i + 1);
    // Tangent is asked before Response, and a nonzero status from either abandons the assembly at
    // once.
    if (int32_t s = piles.Tangent(number, head, tangent); s != 0) throw PileStatus(s);
    if (int32_t s = piles.Response(number, head, force); s != 0) throw PileStatus(s);
    const Eigen::Map<const Eigen::Matrix<double, 6, 6>> kt(tangent.data());
    const Eigen::Map<const Eigen::Matrix<double, 6, 1>> f(force.data());
    // The pile's force on the plate is map^T f; its stiffness is minus the tangent of f.
    const ElementMatrix ke = -(pile.map.transpose() * kt * pile.map);
    const ElementVector fe = pile.map.transpose() * f;
    const size_t e = pile.at.element;
    for (int a = 0; a < kElementDofs; ++a) {
      // Element entry a belongs to local node a / 6 and direction a % 6; for example a = 14 is
      // local node 2, direction 2, counted from 0.
      const int64_t row = system.Variable(e, a / 6, a % 6);
      r(row) += fe(a);
      for (int b = 0; b < kElementDofs; ++b) {
        // Entries at the same row and column, from piles that share an element or its nodes, are
        // summed by setFromTriplets.
        triplets.emplace_back(row, system.Variable(e, b / 6, b % 6), ke(a, b));
      }
    }
  }
  SparseMatrix pile_matrix(system.Variables(), system.Variables());
  pile_matrix.setFromTriplets(triplets.begin(), triplets.end());
  k = system.ConstantStiffness() + pile_matrix;
  // Restrained variables: their equation says the correction reaches the prescribed value.
  const std::vector<char>& fixed = system.Restrained();
  // Every stored entry in a restrained row becomes 1 on the diagonal and 0 elsewhere, so that
  // equation reads correction = residual.
  for (Eigen::Index col = 0; col < k.outerSize(); ++col) {
    for (SparseMatrix::InnerIterator it(k, col); it; ++it) {
      if (fixed[static_cast<size_t>(it.row())]) it.valueRef() = it.row() == col ? 1.0 : 0.0;
    }
  }
  for (size_t i = 0; i < fixed.size(); ++i) {
    if (fixed[i]) {
      const auto v = static_cast<Eigen::Index>(i);
      // The correction then brings the variable exactly onto its prescribed value scaled by the
      // load factor: prescribed 0.02, lambda 0.5 and u 0.004 give 0.006.
      r(v) = lambda * system.Prescribed()(v) - u(v);
    }
  }
}

struct StepState {
  Eigen::VectorXd total;  // ASDIS: total displacement at the last converged step
  // Number of the next step to converge; it advances only after a converged step, so a retry with
  // a halved increment keeps the same number.
  int32_t step = 1;
  // Becomes true after the first converged step, which alone writes the step results file's two
  // heading lines.
  bool wrote_step_header = false;
};

// Iterates one step at the load factor `lambda`. Returns true when it converged, with the
// step displacement in `step_displacement`.
bool IterateStep(const PlateSystem& system, PileSupport& piles, const LoadStepping& s,
                 double lambda, const Eigen::VectorXd& total, Eigen::VectorXd& step_displacement,
                 PlateLinearSolver& solver, PlateOutputs& out) {
  // Each attempt starts from a zero step displacement on top of `total`, so a retry discards
  // whatever the failed attempt reached.
  step_displacement = Eigen::VectorXd::Zero(system.Variables());
  SparseMatrix k;
  Eigen::VectorXd r;
  const text::Layout log_line(kIterationLogLine);
  for (int32_t iter = 1;; ++iter) {
    AssembleIteration(system, piles, total + step_displacement, lambda, k, r);
    // Taken before solving and without the restrained rows, whose entries are gaps to prescribed
    // values rather than out-of-balance forces.
    const Norms rhs = SplitNorms(r, &system.Restrained());
    // Factorize returns a pivot only when factorization fails; the variable number it carries
    // counts from 1.
    if (const auto pivot = solver.Factorize(k)) {
      out.report.Write(kZeroPivot, pivot->variable, pivot->value);
      // Example: variable 14 gives node 13 / 6 + 1 = 3 and degree of freedom 13 % 6 + 1 = 2.
      const int64_t node = (pivot->variable - 1) / 6 + 1;
      throw PlateStop(run::kStatusPlateZeroPivot,
                      "zero pivot for variable " + std::to_string(pivot->variable) + " (node " +
                          std::to_string(node) + ", degree of freedom " +
                          std::to_string((pivot->variable - 1) % 6 + 1) +
                          "): the plate system is singular, the cap is not held in some direction");
    }
    const Eigen::VectorXd correction = solver.Solve(r);
    step_displacement += correction;
    const Norms d = SplitNorms(correction);
    const Norms u = SplitNorms(step_displacement);
    // While the step displacement has no translation, the absolute correction is used in place of
    // the ratio.
    const double err1 = u.translation != 0.0 ? d.translation / u.translation : d.translation;
    double err2 = 0.0;
    // err2 stays 0 when the correction has no rotation, which by itself lets the rotational part
    // pass.
    if (d.rotation != 0.0) err2 = u.rotation != 0.0 ? d.rotation / u.rotation : d.rotation;
    out.log.Put(text::Format(log_line, iter, err1, d.translation, u.translation, rhs.translation,
                             err2, d.rotation, u.rotation, rhs.rotation));
    // The first iteration only logs, so every step takes at least two solves.
    if (iter == 1) continue;
    const bool translations = err1 <= kPlateTolerance || rhs.translation <= kPlateNegligible ||
                              d.translation <= kPlateNegligible ||
                              u.translation <= kPlateNegligible;
    const bool rotations = err2 <= kPlateTolerance || rhs.rotation <= kPlateNegligible ||
                           d.rotation <= kPlateNegligible || u.rotation <= kPlateNegligible;
    if (translations && rotations) return true;
    // Tested after the convergence check, so with MAXITER 3 iterations 1 to 4 run before the step
    // is given up.
    if (iter > s.maxiter) return false;
  }
}

// Drives the load from TINI + DT to TEND, adds each converged step to state.total and writes its
// output; on a failed step it halves the increment and tries again.
void RunSteps(const PlateSystem& system, PileSupport& piles, const LoadStepping& s,
              PlateOutputs& out, PlateOutcome& outcome) {
  StepState state;
  state.total = Eigen::VectorXd::Zero(system.Variables());
  PlateLinearSolver solver;
  double increment = s.dt;
  double tcur = s.tini + s.dt;
  Eigen::VectorXd step_displacement;
  while (tcur <= s.tend) {
    out.log.Write(kStepLogLine, state.step, tcur, increment);
    // The fraction of the way from TINI to TEND: TINI 0, TEND 2 and TCUR 0.5 give 0.25.
    const double lambda = s.tend == s.tini ? 1.0 : (tcur - s.tini) / (s.tend - s.tini);
    if (IterateStep(system, piles, s, lambda, state.total, step_displacement, solver, out)) {
      state.total += step_displacement;
      // The element stiffness's internal forces, without the piles' part, less the applied load at
      // this factor.
      const Eigen::VectorXd reactions =
          system.ElementStiffness() * state.total - lambda * system.ExternalLoad();
      WriteStepTables(out.report, state.step, tcur, state.total, reactions);
      const ElementResultants resultants = PlateResultants(system, state.total);
      WriteStressTables(out.report, resultants);
      WriteStepResults(out.steps, !state.wrote_step_header, state.step, state.total,
                       NodalResultants(system, resultants));
      state.wrote_step_header = true;
      outcome.steps = state.step;
      outcome.load_level = lambda;
      // Left false when the stepping stops on a too-small increment before reaching TEND.
      outcome.full_load = tcur >= s.tend;
      // Replaced at every converged step, so the outcome ends up with the last converged step's
      // values.
      outcome.resultants = resultants;
      tcur += increment;
      // Example: TINI 0, DT 0.3, TEND 1 give steps at 0.3, 0.6 and 0.9, then 1.2 is cut to 1.0;
      // afterwards 1.3 - 0.3 is not below 1, so the loop ends.
      if (tcur > s.tend && tcur - increment < s.tend) tcur = s.tend;
      ++state.step;
      continue;
    }
    // The halved increment is kept for every later step as well.
    increment *= 0.5;
    if (increment < s.dtmin) {
      out.log.Write(kIncrementTooSmall);
      break;
    }
    // Steps back from the failed TCUR by the new increment: after 0.5 has converged and 0.7 fails
    // with DT 0.2, 0.6 is tried with 0.1.
    tcur -= increment;
  }

  // Filled whether or not a step converged; with none, every displacement is zero.
  outcome.node_xy = system.NodeXY();
  outcome.displacements.assign(system.NodeXY().size(), Vec6{});
  // Node n owns entries 6n to 6n + 5 of the total displacement, in plate order.
  for (size_t n = 0; n < outcome.displacements.size(); ++n) {
    for (int d = 0; d < 6; ++d) {
      outcome.displacements[n][static_cast<size_t>(d)] =
          state.total(6 * static_cast<Eigen::Index>(n) + d);
    }
  }
  // The final pile analyses run only after at least one converged step, and a nonzero status there
  // still stops the run through PileStatus.
  if (outcome.steps > 0) {
    for (size_t i = 0; i < system.Piles().size(); ++i) {
      PlatePileResult result;
      result.head_displacement = HeadDisplacement(system, system.Piles()[i], state.total);
      if (int32_t st =
              piles.Response(static_cast<int32_t>(i + 1), result.head_displacement, result.force);
          st != 0) {
        throw PileStatus(st);
      }
      outcome.piles.push_back(result);
    }
  }
}

void Analyse(const PlateFiles& files, PileSupport& piles, PlateOutputs& out,
             PlateOutcome& outcome) {
  // The model file is opened before the outputs are.
  PlateModelReader reader(files.numeric_model);
  OpenOutputs(files, out);
  PlateModel model;
  reader.ReadHeader(model);
  out.report.Write(kTitleLine, model.title.substr(0, kTitleColumns));
  const FixedSizes fixed;
  EchoControl(out.report, model, fixed);

  // Every control error goes to both the log and the report; only the first one is named in the
  // stop message.
  const std::vector<int32_t> control_errors = ControlDiagnosis(model.control, fixed);
  for (int32_t e : control_errors) {
    const std::string line = text::Format(kControlDiagnosis, e);
    out.log.Put(line);
    out.report.Put(line);
  }
  if (!control_errors.empty()) {
    PostDisaster(out.report, reader,
                 reader.Path() +
                     ": the control record fails the control diagnosis (CHECK1, "
                     "error " +
                     std::to_string(control_errors.front()) + ")");
  }
  // Runs only once the control diagnosis has passed, and before any section is read, so the counts
  // are checked against the file's length first.
  CheckSolverLimits(out.report, model, reader);

  reader.ReadSections(model);
  EchoSections(out.report, model);
  const ElementDiagnosis diagnosis = DiagnoseElements(model);
  // Unused nodes are reported but do not stop the run; only diagnosis errors do, after the largest
  // front width has been printed.
  for (int32_t node : diagnosis.unused_nodes) {
    out.report.Write(kUnusedNode, node);
  }
  for (const auto& [error, count] : diagnosis.errors) {
    out.report.Write(kElementDiagnosis, error, count);
  }
  out.report.Write(kMaximumFront, diagnosis.max_front);
  if (!diagnosis.errors.empty()) {
    PostDisaster(out.report, reader,
                 reader.Path() + ": the elements fail the element diagnosis (CHECK2, error " +
                     std::to_string(diagnosis.errors.front().first) + ")");
  }
  // Runs after the echo, so a rejected value already appears in the report's material table.
  CheckMaterials(out.report, model);

  // Building the system can itself stop the run, and it writes to the report.
  const PlateSystem system(model, out.report);
  RunSteps(system, piles, model.stepping, out, outcome);
}

}  // namespace

text::LayoutSpan PlateSolverLayouts() { return kLayouts; }

// Every stop inside the run ends in one of the three catches, each setting the status; the files
// are then finished and closed in every case.
PlateOutcome SolvePlate(const std::string& run_list, PileSupport& piles) {
  PlateOutcome outcome;
  PlateOutputs out;
  std::string report_path;
  try {
    const PlateFiles files = ReadRunList(run_list);
    // Kept outside the try so that the message after a failed close can name the report.
    report_path = files.report;
    Analyse(files, piles, out, outcome);
  } catch (const PlateStop& stop) {
    outcome.status = stop.Status();
    outcome.message = stop.what();
  } catch (const text::InputError& error) {
    outcome.status = run::kStatusPlateFileError;
    outcome.message = error.what();
    // The message of an input error is also written to the report under the stop layout.
    out.report.Write(kStopLine, outcome.message);
  } catch (const PileStatus& pile) {
    outcome.status = pile.Status();
    // A pile status comes back as it is, with no message.
    outcome.pile_status = true;
  }
  // The end marker is written whenever the step results file was opened, also after a stop.
  if (out.steps.IsFile()) out.steps.Write(kStepDataEnd);
  // Bitwise & so that all three files are closed even when an earlier close fails.
  const bool closed = out.report.Close() & out.steps.Close() & out.log.Close();
  // A close failure replaces only a zero status, so an earlier stop keeps its own status and
  // message.
  if (!closed && outcome.status == 0) {
    outcome.status = run::kStatusPlateFileError;
    outcome.message = "the plate files (" + report_path +
                      " and the others) were not written "
                      "completely";
  }
  return outcome;
}

}  // namespace korva::plate
