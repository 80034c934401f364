#pragma once
// The results data file read back into numbers: per load case, load combination and envelope its
// cap stiffness and flexibility estimation (load-displacement lines of each degree of freedom,
// stiffness matrices of each load level), Table L (the load at the origin and the cap
// displacement) and per pile the pile-top values in global and local axes and the values at every
// node. Space analyses have six cap degrees of freedom, plane analyses three; the records of both
// are read, each by the columns its layout gives.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/analysis_id.h"

namespace korva::results {

// Pile-top values: displacements (6 in space, 3 in a plane), forces (as many) and the stress.
struct PileTop {
  std::vector<double> displacements, forces;
  double stress = 0.0;
};

struct PileResults {
  int pile = 0;  // pile (plane: pile row) number
  int line = 0;  // line of its "* PILE GROUP *" heading
  PileTop global, local;
  // Per node from the head: x, then the node values (NodeColumns of the analysis).
  std::vector<std::vector<double>> nodes;
};

struct CapResults {
  std::vector<double> load;          // at the origin, per degree of freedom
  std::vector<double> displacement;  // of the cap at the origin
};

// One load level of one estimated degree of freedom.
struct EstimationPoint {
  int point = 0;
  // false for a point without a solution, and for every point of a degree of freedom that is
  // not considered (no load in it): its line holds only zeros.
  bool solved = false;
  double force = 0.0;                 // the applied force (or moment) in the degree of freedom
  double displacement_in_dof = 0.0;   // the cap displacement in that degree of freedom
  std::vector<double> displacements;  // the cap displacements in every degree of freedom
};

struct EstimationDof {
  int dof = 0;
  std::string label;        // "FORCE X", "MOMENT Z"
  bool considered = false;  // false: no load in it, so it was not estimated
  std::vector<EstimationPoint> points;
};

struct StiffnessLevel {
  int point = 0;
  double factor = 0.0;
  bool formed = false;         // false: the flexibility matrix of the level was singular
  bool diagonal_only = false;  // only the diagonal terms were printed
  // The rows of the stiffness matrix; with diagonal_only one row holding the diagonal.
  std::vector<std::vector<double>> rows;
};

struct CapEstimation {
  std::vector<EstimationDof> dofs;
  std::vector<StiffnessLevel> levels;  // empty when the stiffness printout was not asked for
};

struct AnalysisResults {
  AnalysisId id;
  int line = 0;  // line of its heading
  std::optional<CapEstimation> estimation;
  // Table L; absent when no load step converged (or for a flexible cap, whose results are in
  // the plate files).
  std::optional<CapResults> cap;
  std::vector<PileResults> piles;
  // The file ended inside this analysis (the run stopped): what is here is complete, the rest
  // is missing.
  bool cut_short = false;
};

struct ResultsDataFile {
  std::string title;  // the run title, without trailing blanks
  std::vector<AnalysisResults> analyses;
};

// Reads the text of a results data file; `file_name` names it in messages. An empty file (a run
// that stopped before its analyses) gives no analyses. A file whose lines are not those the
// analysis writes throws FileFormatError naming the line.
ResultsDataFile ReadResultsDataFile(std::string_view text, const std::string& file_name);

// The number of cap degrees of freedom of an analysis: 6 in space, 3 in a plane, 0 when it has
// neither a Table L nor estimation lines to tell.
int CapDofs(const AnalysisResults& analysis);

}  // namespace korva::results
