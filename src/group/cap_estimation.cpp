/*
 * Runs the cap flexibility estimation of one load case and later turns its results into stiffness
 * matrices. RunFlexibilityPasses loads one DOF at a time at each load level, hands each analysis
 * to the given solver, and lets WritePointLines store each solved point in the two work files.
 * After each DOF, WriteDofTables reads the second file back into the load-displacement and
 * flexibility tables. The first file stays open through every DOF and must be closed by
 * WriteStiffnessEstimation, which reads it back, assembles one flexibility matrix per level and
 * inverts it; the passes must therefore come first.
 */
#include "group/cap_estimation.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "group/distributed_loads.h"
#include "group/group_layouts.h"
#include "group/pile_transform.h"
#include "run/report_cells.h"
#include "run/work_file.h"

namespace korva::group {

namespace {

// A DOF whose load in the case is smaller than this is not estimated.
constexpr double kNoLoad = 1.0e-12;
// A point whose applied force is smaller than this gives the displacements themselves.
constexpr double kNoForce = 1.0e-14;

// The report layouts of this file, as the report writes them.
constexpr std::string_view kPointRecord = "(5X,I5,2X,1P,7(G18.8,3X))";
constexpr std::string_view kDofForceX = "(5X,'DOF   : 1 (FORCE X)')";
constexpr std::string_view kDofForceY = "(5X,'DOF   : 2 (FORCE Y)')";
constexpr std::string_view kDofForceZ = "(5X,'DOF   : 3 (FORCE Z)')";
constexpr std::string_view kDofMomentX = "(5X,'DOF   : 4 (MOMENT X)')";
constexpr std::string_view kDofMomentY = "(5X,'DOF   : 5 (MOMENT Y)')";
constexpr std::string_view kDofMomentZ = "(5X,'DOF   : 6 (MOMENT Z)')";
constexpr std::string_view kPlaneDofMomentZ = "(5X,'DOF   : 3 (MOMENT Z)')";
constexpr std::string_view kDataDofForceX = "(5X,'CAP FLEX., 1, FORCE X')";
constexpr std::string_view kDataDofForceY = "(5X,'CAP FLEX., 2, FORCE Y')";
constexpr std::string_view kDataDofForceZ = "(5X,'CAP FLEX., 3, FORCE Z')";
constexpr std::string_view kDataDofMomentX = "(5X,'CAP FLEX., 4, MOMENT X')";
constexpr std::string_view kDataDofMomentY = "(5X,'CAP FLEX., 5, MOMENT Y')";
constexpr std::string_view kDataDofMomentZ = "(5X,'CAP FLEX., 6, MOMENT Z')";
constexpr std::string_view kPlaneDataDofMomentZ = "(5X,'CAP FLEX., 3, MOMENT Z')";
constexpr std::string_view kPlaneForceDisplacementHeading =
    "(/,5X,'    N',7X,'FORCE,',A3,5X,'VERT. DISP,',A2,4X,'HOR. DISP Y,',A2,4X,"
    "'ROTATION Z,',A3)";
constexpr std::string_view kPlaneMomentDisplacementHeading =
    "(/,5X,'    N',5X,'MOMENT,',A2,A1,A3,3X,'VERT. DISP,',A2,4X,'HOR. DISP Y,',A2,4X,"
    "'ROTATION Z,',A3)";
constexpr std::string_view kSpaceForceDisplacementHeading =
    "(/,5X,'    N',7X,'FORCE,',A3,5X,'VERT. DISP,',A2,4X,'HOR. DISP Y,',A2,4X,"
    "'HOR. DISP Z,',A2,5X,'ROTATION X ,',A3,4X,'ROTATION Y,',A3,4X,'ROTATION Z,',A3)";
constexpr std::string_view kSpaceMomentDisplacementHeading =
    "(/,5X,'    N',5X,'MOMENT,',A2,A1,A3,3X,'VERT. DISP,',A2,4X,'HOR. DISP Y,',A2,4X,"
    "'HOR. DISP Z,',A2,5X,'ROTATION X ,',A3,4X,'ROTATION Y,',A3,4X,'ROTATION Z,',A3)";
constexpr std::string_view kFlexibilityHeading = "(/,5X,'    N',3X,6(7X,A1,I1,I1,8X))";
constexpr std::string_view kPlaneForceFlexibilityUnits =
    "(5X,'     ',3X,5X,A2,A1,A3,7X,5X,A2,A1,A3,7X,4X,A3,A1,A3,7X)";
constexpr std::string_view kPlaneMomentFlexibilityUnits =
    "(5X,'       ',3X,2X,A2,A1,A2,A1,A3,9X,A2,A1,A2,A1,A3,9X,A3,A1,A2,A1,A3,8X)";
constexpr std::string_view kSpaceForceFlexibilityUnits =
    "(5X,'     ',3X,5X,A2,A1,A3,7X,5X,A2,A1,A3,7X,5X,A2,A1,A3,7X,4X,A3,A1,A3,7X,4X,A3,A1,A3,"
    "7X,4X,A3,A1,A3,7X)";
constexpr std::string_view kSpaceMomentFlexibilityUnits =
    "(5X,'       ',3X,2X,A2,A1,A2,A1,A3,9X,A2,A1,A2,A1,A3,9X,A2,A1,A2,A1,A3,8X,A3,A1,A2,A1,"
    "A3,8X,A3,A1,A2,A1,A3,8X,A3,A1,A2,A1,A3,7X)";
constexpr std::string_view kNoConvergenceLine = "(5X,I5,5X,'NO CONVERGENCE ON PILE CAP')";
constexpr std::string_view kFlexibilityEstimationHeading =
    "(/,/,5X,'* PILE CAP FLEXIBILITY ESTIMATION *')";
constexpr std::string_view kFlexibilityEstimationLine =
    "(5X,'* PILE CAP FLEXIBILITY ESTIMATION *')";
constexpr std::string_view kBlankLine = "()";
constexpr std::string_view kDofNotConsidered =
    "(/,'             DOF NOT CONSIDERED',' SINCE APPLIED FORCE AT CAP IS ZERO')";
constexpr std::string_view kDofPointInStatus = "(6X,'DOF : ',I5,' POINT : ',I5)";
constexpr std::string_view kDofSkippedStatus =
    "('    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO')";
constexpr std::string_view kDofPointInRuntime = "(5X,'DOF : ',I5,' POINT : ',I5)";
constexpr std::string_view kStiffnessEstimationHeading =
    "(/,/,5X,'* PILE CAP STIFFNESS ESTIMATION *')";
constexpr std::string_view kStiffnessEstimationLine = "(5X,'* PILE CAP STIFFNESS ESTIMATION *')";
constexpr std::string_view kLoadLevelLine = "(/,4X,'   N:',I5,'  FACTOR :',F10.4)";
constexpr std::string_view kLoadLevelInData = "(4X,'   N:',I5,'  FACTOR :',F10.4)";
constexpr std::string_view kStiffnessNotFormed =
    "(5X,'STIFFNESS MATRIX NOT FORMED: THE FLEXIBILITY MATRIX OF THIS LOAD LEVEL IS',"
    "' SINGULAR')";
constexpr std::string_view kStiffnessColumnNumbers = "(5X,' DOF ',4X,7(I9,9X))";

// The heading of the diagonal stiffnesses has one group per DOF: a layout of six groups would
// write the "K" of a fourth group after the three of the plane analysis. Its layout is formed
// from the number of DOFs; the two forms it takes, in the plane analysis (3 DOFs) and in the
// space analysis (6 DOFs), are listed with the layouts of this file.
std::string DiagonalHeadingLayout(int32_t dofs) {
  // The repeat count is the DOF count: DiagonalHeadingLayout(3) gives "(/,5X,'
  // ',3X,3(7X,'K',I1,I1,8X))", which equals kPlaneDiagonalHeading, and 6 gives
  // kSpaceDiagonalHeading.
  return "(/,5X,'     ',3X," + std::to_string(dofs) + "(7X,'K',I1,I1,8X))";
}
constexpr std::string_view kPlaneDiagonalHeading = "(/,5X,'     ',3X,3(7X,'K',I1,I1,8X))";
constexpr std::string_view kSpaceDiagonalHeading = "(/,5X,'     ',3X,6(7X,'K',I1,I1,8X))";

// Every layout this file writes, handed out through CapEstimationLayouts; the two diagonal
// headings stand for the strings DiagonalHeadingLayout forms.
constexpr std::string_view kLayouts[] = {kPointRecord,
                                         kDofForceX,
                                         kDofForceY,
                                         kDofForceZ,
                                         kDofMomentX,
                                         kDofMomentY,
                                         kDofMomentZ,
                                         kPlaneDofMomentZ,
                                         kDataDofForceX,
                                         kDataDofForceY,
                                         kDataDofForceZ,
                                         kDataDofMomentX,
                                         kDataDofMomentY,
                                         kDataDofMomentZ,
                                         kPlaneDataDofMomentZ,
                                         kPlaneForceDisplacementHeading,
                                         kPlaneMomentDisplacementHeading,
                                         kSpaceForceDisplacementHeading,
                                         kSpaceMomentDisplacementHeading,
                                         kFlexibilityHeading,
                                         kPlaneForceFlexibilityUnits,
                                         kPlaneMomentFlexibilityUnits,
                                         kSpaceForceFlexibilityUnits,
                                         kSpaceMomentFlexibilityUnits,
                                         kNoConvergenceLine,
                                         kFlexibilityEstimationHeading,
                                         kFlexibilityEstimationLine,
                                         kBlankLine,
                                         kDofNotConsidered,
                                         kDofPointInStatus,
                                         kDofSkippedStatus,
                                         kDofPointInRuntime,
                                         kStiffnessEstimationHeading,
                                         kStiffnessEstimationLine,
                                         kLoadLevelLine,
                                         kLoadLevelInData,
                                         kStiffnessNotFormed,
                                         kStiffnessColumnNumbers,
                                         kPlaneDiagonalHeading,
                                         kSpaceDiagonalHeading};

// Run-wide holders of the two cap estimation work files.
struct CapEstimationWork {
  // Holds each point's flexibility column, DOF after DOF; it is opened once per flexibility pass
  // and closed only in WriteStiffnessEstimation.
  run::WorkFile first{"first cap estimation work file"};
  // Reopened for writing at each loaded DOF and closed before WriteDofTables reads it back, so it
  // holds the points of one DOF only.
  run::WorkFile second{"second cap estimation work file"};
};

// The DOF lines of the space analysis, in its numbering (the plane's third DOF is its moment).
constexpr std::string_view kSpaceDofLabels[] = {kDofForceX,  kDofForceY,  kDofForceZ,
                                                kDofMomentX, kDofMomentY, kDofMomentZ};
constexpr std::string_view kSpaceDataDofLabels[] = {kDataDofForceX,  kDataDofForceY,
                                                    kDataDofForceZ,  kDataDofMomentX,
                                                    kDataDofMomentY, kDataDofMomentZ};

// m counts from 1; plane DOFs 1 and 2 reuse the FORCE X and FORCE Y lines, and only the plane's
// third DOF takes its own moment line.
std::string_view DofLabel(int32_t m, int32_t dofs) {
  if (dofs == 3 && m == 3) return kPlaneDofMomentZ;
  return kSpaceDofLabels[m - 1];
}

std::string_view DofDataLabel(int32_t m, int32_t dofs) {
  if (dofs == 3 && m == 3) return kPlaneDataDofMomentZ;
  return kSpaceDataDofLabels[m - 1];
}

void WritePointRecord(text::TextOut& out, int32_t n, const std::vector<double>& values) {
  out.Write(kPointRecord, n, values);
}

// For example UnitColumn(2, 3) is {0, 1, 0}; it stands in for the column of a skipped or unsolved
// point so the flexibility matrix keeps a non-zero column there.
std::vector<double> UnitColumn(int32_t m, int32_t dofs) {
  std::vector<double> c(dofs, 0.0);
  c[m - 1] = 1.0;
  return c;
}

// The records of a work file: per line the point number and its reals.
struct PointRecord {
  // Negative for a point that reached no solution (-N written by WritePointLines).
  int32_t n = 0;
  std::vector<double> values;
};

// Reads a whole work file: blank lines are skipped, the first word of a line is the point number
// and every later word a real; any word that is not a number stops the run with the file name and
// line number.
std::vector<PointRecord> ParseRecords(run::Run& run, const std::string& text, const char* what) {
  std::vector<PointRecord> out;
  std::istringstream lines(text);
  int line_number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++line_number;
    std::istringstream words(line);
    PointRecord r;
    std::string word;
    if (!(words >> word)) continue;
    try {
      r.n = std::stoi(word);
      while (words >> word) r.values.push_back(std::stod(word));
    } catch (const std::exception&) {
      run.Fatal(run::kStatusRunFileWriteFailed,
                std::string("the ") + what + ", line " + std::to_string(line_number) +
                    ": a point record holds \"" + word + "\" where a number is due");
    }
    out.push_back(std::move(r));
  }
  return out;
}

// index counts from 0; the record must also hold at least `values` reals, so a short or missing
// record ends the run rather than being read out of range.
const PointRecord& RecordAt(run::Run& run, const std::vector<PointRecord>& records,
                            std::size_t index, std::size_t values, const char* what) {
  if (index >= records.size() || records[index].values.size() < values) {
    run.Fatal(run::kStatusRunFileWriteFailed,
              std::string("the ") + what + " holds fewer point records than the analysis wrote" +
                  " (record " + std::to_string(index + 1) + " is missing or short)");
  }
  return records[index];
}

// The lines of one point written by the solver in place of Table L and Table M.
void WritePointLines(run::Run& run, int32_t m, int32_t n, int32_t dofs, const CapSolution& sol,
                     text::TextOut& first, text::TextOut& second) {
  // A partial completion still counts: its columns come from the last converged state.
  const bool solved = sol.completion == kCompletedFull || sol.completion == kCompletedPartial;
  if (!solved) {
    // No solution at this point: the unit column, and -N with zeros in the DOF's records.
    WritePointRecord(second, -n, std::vector<double>(7, 0.0));
    WritePointRecord(second, -n, std::vector<double>(6, 0.0));
    WritePointRecord(first, n, UnitColumn(m, dofs));
    return;
  }
  std::vector<double> column(dofs, 0.0);
  // The reaction is opposite in sign to the applied force; for example r[m-1] = -200 gives force
  // 200, and a displacement of 0.01 gives the flexibility 5e-05.
  const double force = -sol.r[m - 1];
  for (int32_t k = 0; k < dofs; ++k) {
    // The test is on the applied load sol.p, but the division uses the reaction; when the applied
    // load is below kNoForce the raw displacement is stored instead of a ratio.
    column[k] = std::abs(sol.p[m - 1]) >= kNoForce ? sol.u[k] / force : sol.u[k];
  }
  std::vector<double> record1{force};
  // Record 1 is the force followed by six displacement slots, padded with zeros past dofs, so
  // WriteDofTables finds the force at values[0] and displacement k at values[1 + k].
  for (int32_t k = 0; k < 6; ++k) record1.push_back(k < dofs ? sol.u[k] : 0.0);
  WritePointRecord(second, n, record1);
  std::vector<double> record2 = column;
  // Record 2 is padded to six reals, matching the read of WriteDofTables.
  record2.resize(6, 0.0);
  WritePointRecord(second, n, record2);
  // Only dofs reals go to the first file; WriteStiffnessEstimation asks for exactly dofs.
  WritePointRecord(first, n, column);
  (void)run;
}

// Plane DOFs 1 and 2, and space DOFs 1 to 3, are forces; the rest are moments, whose unit is
// printed as length, dash, force.
void LoadDisplacementHeading(run::Run& run, int32_t m, int32_t dofs) {
  const model::UnitLabels& u = run.model.units;
  const std::string& l = u.LengthUnit;
  const std::string& f = u.ForceUnit3;
  const std::string& r = u.RotUnit;
  if (dofs == 3) {
    if (m <= 2) {
      run.output_report.Write(kPlaneForceDisplacementHeading, f, l, l, r);
    } else {
      run.output_report.Write(kPlaneMomentDisplacementHeading, l, model::kLabelDash, f, l, l, r);
    }
    return;
  }
  if (m <= 3) {
    run.output_report.Write(kSpaceForceDisplacementHeading, f, l, l, l, r, r, r);
  } else {
    run.output_report.Write(kSpaceMomentDisplacementHeading, l, model::kLabelDash, f, l, l, l, r, r,
                            r);
  }
}

// Each column label is "S", the displacement DOF k, then the loaded DOF m; for m = 2 and dofs = 3
// the labels are S12, S22, S32.
void FlexibilityHeading(run::Run& run, text::TextOut& out, int32_t m, int32_t dofs) {
  std::vector<text::Value> labels;
  for (int32_t k = 1; k <= dofs; ++k) {
    labels.emplace_back(std::string("S"));
    labels.emplace_back(int64_t{k});
    labels.emplace_back(int64_t{m});
  }
  out.Put(text::FormatValues(kFlexibilityHeading, labels));
  const model::UnitLabels& u = run.model.units;
  const std::string& l = u.LengthUnit;
  const std::string& f = u.ForceUnit3;
  const std::string& r = u.RotUnit;
  const char* s = model::kLabelSlash;
  const char* d = model::kLabelDash;
  // The unit rows print displacement or rotation per force, or per length-force when the loaded
  // DOF is a moment.
  if (dofs == 3) {
    if (m <= 2) {
      out.Write(kPlaneForceFlexibilityUnits, l, s, f, l, s, f, r, s, f);
    } else {
      out.Write(kPlaneMomentFlexibilityUnits, l, s, l, d, f, l, s, l, d, f, r, s, l, d, f);
    }
    return;
  }
  if (m <= 3) {
    out.Write(kSpaceForceFlexibilityUnits, l, s, f, l, s, f, l, s, f, r, s, f, r, s, f, r, s, f);
  } else {
    out.Write(kSpaceMomentFlexibilityUnits, l, s, l, d, f, l, s, l, d, f, l, s, l, d, f, r, s, l, d,
              f, r, s, l, d, f, r, s, l, d, f);
  }
}

void NoConvergenceLine(text::TextOut& out, int32_t n) { out.Write(kNoConvergenceLine, n); }

// The tables of DOF m from its records in the second work file.
void WriteDofTables(run::Run& run, int32_t m, int32_t dofs, int32_t points) {
  const char* what = "second cap estimation work file";
  CapEstimationWork& work = run.State<CapEstimationWork>();
  const std::vector<PointRecord> records =
      ParseRecords(run, work.second.ReadBack(run, run.files.cap_work_2), what);

  LoadDisplacementHeading(run, m, dofs);
  for (int32_t i = 0; i < points; ++i) {
    const PointRecord& r = RecordAt(run, records, 2 * i, 7, what);
    // An unsolved point gets a no-convergence line in the report, but the results data below still
    // gets its row with -N and zeros.
    if (r.n < 0) {
      NoConvergenceLine(run.output_report, -r.n);
    } else {
      run::WriteBlanks(run.output_report, 5);
      run::WriteIntCell(run.output_report, 5, r.n);
      run::WriteBlanks(run.output_report, 4);
      run::WriteRealCell(run.output_report, 14, 5, r.values[0]);
      run::WriteBlanks(run.output_report, 4);
      for (int32_t k = 0; k < dofs; ++k) {
        run::WriteRealCell(run.output_report, 14, 5, r.values[1 + k]);
        run::WriteBlanks(run.output_report, 4);
      }
      run::EndLine(run.output_report);
    }
    text::TextOut& data = run.results_data;
    run::WriteBlanks(data, 5);
    run::WriteIntCell(data, 5, r.n);
    run::WriteBlanks(data, 4);
    run::WriteRealCell(data, 18, 8, r.values[0]);
    run::WriteBlanks(data, 4);
    // values[m] is the displacement in the loaded DOF itself, since values[0] holds the force; for
    // m = 1 this is values[1], the vertical displacement.
    run::WriteRealCell(data, 18, 8, r.values[m]);
    run::WriteBlanks(data, 4);
    for (int32_t k = 0; k < dofs; ++k) {
      run::WriteRealCell(data, 18, 8, r.values[1 + k]);
      run::WriteBlanks(data, 4);
    }
    run::EndLine(data);
  }

  // The flexibility table goes to the report and the summary, not to the results data.
  for (text::TextOut* out : {&run.output_report, &run.summary}) {
    FlexibilityHeading(run, *out, m, dofs);
    for (int32_t i = 0; i < points; ++i) {
      const PointRecord& r = RecordAt(run, records, 2 * i + 1, 6, what);
      if (r.n < 0) {
        NoConvergenceLine(*out, -r.n);
        continue;
      }
      run::WriteBlanks(*out, 5);
      run::WriteIntCell(*out, 5, r.n);
      run::WriteBlanks(*out, 4);
      for (int32_t k = 0; k < dofs; ++k) {
        run::WriteRealCell(*out, 14, 5, r.values[k]);
        run::WriteBlanks(*out, 4);
      }
      run::EndLine(*out);
    }
  }
}

void WriteBoth(run::Run& run, std::string_view layout) {
  run.output_report.Write(layout);
  run.summary.Write(layout);
}

}  // namespace

text::LayoutSpan CapEstimationLayouts() { return kLayouts; }

// The solver is called once per loaded DOF and load level; only the DOF block layout of the first
// work file ties these passes to WriteStiffnessEstimation.
void RunFlexibilityPasses(run::Run& run, int32_t case_number, const CapLoad& case_load,
                          int32_t dofs, const CapSolverFunction& solve) {
  const model::ProjectModel& m = run.model;
  const model::LoadCase& lc = m.load_cases[case_number - 1];
  const auto& levels = lc.stiffness_load_levels;
  const int32_t points = static_cast<int32_t>(levels.size());
  CapEstimationWork& work = run.State<CapEstimationWork>();

  // The estimation points carry only the cap load of one DOF; the caller applies the case's
  // distributed loads again afterwards.
  ClearDistributedLoads(run);
  WriteBoth(run, kFlexibilityEstimationHeading);
  run.results_data.Write(kFlexibilityEstimationLine);
  run.runtime.Write(kFlexibilityEstimationLine);
  run.runtime.Flush();
  // Every DOF writes exactly `points` records here, so the block of DOF m starts at record (m - 1)
  // * points; WriteStiffnessEstimation reads by that offset.
  text::TextOut& first = work.first.OpenForWriting(run, run.files.cap_work_1);

  for (int32_t dof = 1; dof <= dofs; ++dof) {
    WriteBoth(run, kBlankLine);
    WriteBoth(run, DofLabel(dof, dofs));
    run.results_data.Write(DofDataLabel(dof, dofs));

    // A DOF with no load in the case is not analysed, but still writes its unit columns so the
    // block layout of the first file holds.
    if (std::abs(case_load[dof - 1]) < kNoLoad) {
      WriteBoth(run, kDofNotConsidered);
      for (int32_t n = 1; n <= points; ++n) {
        run.analysis_status.Write(kDofPointInStatus, dof, n);
        run.analysis_status.Write(kDofSkippedStatus);
      }
      for (int32_t n = 1; n <= points; ++n) {
        WritePointRecord(first, n, UnitColumn(dof, dofs));
        run::WriteBlanks(run.results_data, 5);
        // The results data marks each skipped point with -N and a zero force.
        run::WriteIntCell(run.results_data, 5, -n);
        run::WriteBlanks(run.results_data, 4);
        run::WriteRealCell(run.results_data, 18, 8, 0.0);
        run::EndLine(run.results_data);
      }
      continue;
    }

    // Opening for writing starts the second file afresh for this DOF.
    text::TextOut& second = work.second.OpenForWriting(run, run.files.cap_work_2);
    for (int32_t n = 1; n <= points; ++n) {
      CapAnalysis a;
      a.number = case_number;
      a.count = static_cast<int32_t>(m.load_cases.size());
      // Only this DOF is loaded, scaled by the level: a case load of 100 with levels 0.5 and 1.0
      // gives points at 50 and 100.
      a.load[dof - 1] = case_load[dof - 1] * levels[n - 1];
      a.estimation_dof = dof;
      a.estimation_dofs = dofs;
      a.estimation_point = n;
      // The callback captures dof, n and both work files by reference, so it is valid only while
      // this iteration's solve call runs.
      a.estimation_lines = [&](run::Run& r, const CapSolution& sol) {
        WritePointLines(r, dof, n, dofs, sol, first, second);
      };
      run.runtime.Write(kDofPointInRuntime, dof, n);
      run.runtime.Flush();
      run.analysis_status.Write(kDofPointInStatus, dof, n);
      solve(run, a);
    }
    // The file must be closed before WriteDofTables reads it back.
    work.second.Close(run);
    WriteDofTables(run, dof, dofs, points);
  }
}

// Reached also when no stiffness is asked for: the first work file is closed in both branches.
void WriteStiffnessEstimation(run::Run& run, int32_t case_number, int32_t dofs) {
  const model::LoadCase& lc = run.model.load_cases[case_number - 1];
  CapEstimationWork& work = run.State<CapEstimationWork>();
  if (lc.estimation_options[0] != 1) {
    work.first.Close(run);
    return;
  }
  WriteBoth(run, kStiffnessEstimationHeading);
  run.results_data.Write(kStiffnessEstimationLine);
  run.runtime.Write(kStiffnessEstimationLine);
  run.runtime.Flush();
  // Closed before ReadBack so every record of the passes is read.
  work.first.Close(run);

  const char* what = "first cap estimation work file";
  const auto& levels = lc.stiffness_load_levels;
  const int32_t points = static_cast<int32_t>(levels.size());
  const bool diagonal = lc.estimation_options[1] == 1;
  for (int32_t n = 1; n <= points; ++n) {
    // Column m of the flexibility matrix is the n-th line of the block of DOF m.
    const std::vector<PointRecord> records =
        ParseRecords(run, work.first.ReadBack(run, run.files.cap_work_1), what);
    std::vector<double> k(static_cast<std::size_t>(dofs * dofs), 0.0);
    for (int32_t m = 1; m <= dofs; ++m) {
      // Record of DOF m at level n: with dofs = 3 and points = 2, m = 2 and n = 1 read record
      // index 2, the first record of the second block.
      const PointRecord& r = RecordAt(run, records, (m - 1) * points + (n - 1), dofs, what);
      // The matrix is stored column by column, column m at offset (m - 1) * dofs; `at` below reads
      // it the same way.
      for (int32_t row = 0; row < dofs; ++row) k[(m - 1) * dofs + row] = r.values[row];
    }
    // A false return is the singular case handled below, in which the matrix is not printed.
    const bool formed = InvertInPlace(k, dofs);
    for (text::TextOut* out : {&run.output_report, &run.summary}) {
      out->Write(kLoadLevelLine, n, levels[n - 1]);
    }
    run.results_data.Write(kLoadLevelInData, n, levels[n - 1]);
    if (!formed) {
      // A singular flexibility matrix has no inverse: say so rather than print a partly
      // inverted matrix.
      WriteBoth(run, kStiffnessNotFormed);
      run.results_data.Write(kStiffnessNotFormed);
      continue;
    }
    // Row and column count from 1 and address the column-major storage.
    const auto at = [&](int32_t row, int32_t col) { return k[(col - 1) * dofs + (row - 1)]; };
    // Only K11 to Kdd are written, under a heading that has one group per DOF.
    if (diagonal) {
      std::vector<text::Value> pairs;
      for (int32_t m = 1; m <= dofs; ++m) {
        pairs.emplace_back(int64_t{m});
        pairs.emplace_back(int64_t{m});
      }
      const std::string heading = text::FormatValues(DiagonalHeadingLayout(dofs), pairs);
      run.output_report.Put(heading);
      run.summary.Put(heading);
      for (text::TextOut* out : {&run.output_report, &run.summary, &run.results_data}) {
        // The results data gets wider cells (18.8 against 14.5) and no heading.
        const bool data = out == &run.results_data;
        run::WriteBlanks(*out, 12);
        run::WriteBlanks(*out, 2);
        for (int32_t m = 1; m <= dofs; ++m) {
          run::WriteRealCell(*out, data ? 18 : 14, data ? 8 : 5, at(m, m));
          run::WriteBlanks(*out, 4);
        }
        run::EndLine(*out);
      }
      continue;
    }
    // Column numbers 1 to dofs head the full matrix in the report and the summary.
    std::vector<int32_t> numbers;
    for (int32_t m = 1; m <= dofs; ++m) numbers.push_back(m);
    for (text::TextOut* out : {&run.output_report, &run.summary}) {
      out->Write(kStiffnessColumnNumbers, numbers);
    }
    for (int32_t row = 1; row <= dofs; ++row) {
      // Each row goes to all three outputs before the next row is formed.
      for (text::TextOut* out : {&run.output_report, &run.summary, &run.results_data}) {
        const bool data = out == &run.results_data;
        run::WriteBlanks(*out, 5);
        run::WriteIntCell(*out, 5, row);
        run::WriteBlanks(*out, 4);
        for (int32_t col = 1; col <= dofs; ++col) {
          run::WriteRealCell(*out, data ? 18 : 14, data ? 8 : 5, at(row, col));
          run::WriteBlanks(*out, 4);
        }
        run::EndLine(*out);
      }
    }
  }
}

}  // namespace korva::group
