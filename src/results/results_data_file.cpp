/*
 * Reads the results data file with one Reader that keeps the current line index, a context saying
 * how an unlabelled line is read, and flags for the pile-top records already seen. Read checks the
 * opening heading, takes the title, and starts a new AnalysisResults at each analysis heading.
 * Record then sends every other line, by its trimmed text, to a handler that may consume further
 * lines through Next. The order is enforced: the flexibility heading comes before DOF and level
 * records, Table L before Table M, then each pile heading, its global and then local top values,
 * then its node lines. Running out of lines marks the analysis cut short instead of failing.
 */
#include "results/results_data_file.h"

#include <cmath>

#include "results/node_columns.h"
#include "results/text_fields.h"

namespace korva::results {
namespace {

// These are the only two accepted counts of cap values per line; the count found in Table L then
// decides space or plane for the rest of the analysis.
constexpr int kSpaceDofs = 6;
constexpr int kPlaneDofs = 3;

// Column positions of the records (0-based), as their layouts place them.
// Table L: each value a real in 18 columns followed by 5 blanks.
constexpr size_t kCapWidth = 18, kCapStride = 23;
// Pile top, ordinary form: 3 blanks, then reals in 17 columns.
constexpr size_t kTopFirst = 3, kTopWidth = 17;
// Pile top, envelope form: 5 blanks, the displacements each a real in 15 columns followed by 2
// blanks, 5 blanks, the forces the same way, then the stress.
constexpr size_t kEnvelopeTopFirst = 5, kEnvelopeTopWidth = 15, kEnvelopeTopStride = 17,
                 kEnvelopeTopGap = 5;
// Node lines: x within columns 5 to 21 (space: 6 blanks and 16 columns; plane: 5 blanks, 13
// columns and 4 blanks), then the values in 16 columns each.
constexpr size_t kNodeXFirst = 5, kNodeXWidth = 17, kNodeValuesFirst = 22, kNodeWidth = 16;
// Estimation lines: 5 blanks, N in 5 columns, 4 blanks, then reals in 18 columns each followed
// by 4 blanks (the diagonal of a stiffness matrix: 14 blanks, then the reals).
constexpr size_t kPointFirst = 5, kPointWidth = 5, kEstimationFirst = 14, kEstimationWidth = 18,
                 kEstimationStride = 22;

constexpr std::string_view kComputationResults = "COMPUTATION RESULTS";
constexpr std::string_view kCaseResults = "LOAD CASES RESULTS";
constexpr std::string_view kCombinationResults = "LOAD COMBINATIONS RESULTS";
constexpr std::string_view kFlexibility = "* PILE CAP FLEXIBILITY ESTIMATION *";
constexpr std::string_view kDofHeading = "CAP FLEX.,";
constexpr std::string_view kStiffness = "* PILE CAP STIFFNESS ESTIMATION *";
constexpr std::string_view kLevelHeading = "N:";
constexpr std::string_view kNotFormed = "STIFFNESS MATRIX NOT FORMED";
constexpr std::string_view kTableL = "* TABLE L *   COMPUTATION ON PILE CAP";
constexpr std::string_view kCapLoad = "* EQUIVALENT CONC. LOAD AT ORIGIN *";
constexpr std::string_view kCapDisplacement = "* DISPLACEMENT OF PILE CAP AT ORIGIN *";
constexpr std::string_view kTableM = "* TABLE M *   COMPUTATION ON INDIVIDUAL PILE";
constexpr std::string_view kPileHeading = "* PILE GROUP *";
constexpr std::string_view kTopGlobal = "* PILE TOP DISP. AND REACT. GLOBAL";
constexpr std::string_view kTopLocal = "* PILE TOP DISP. AND REACT. LOCAL";
constexpr std::string_view kNodes = "* EFFECTS FOR LATERALLY LOADED PILE *";

// Wraps a heading in double quotes so a failure message shows the exact text that was expected.
std::string Quoted(std::string_view s) {
  std::string q;
  q.reserve(s.size() + 2);
  q.append(1, '"').append(s).append(1, '"');
  return q;
}

// Rejects NaN, infinities, fractions and magnitudes of 1e9 or more, so a later cast to int stays
// in range.
bool IsWholeNumber(double v) { return std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 1e9; }

class Reader {
 public:
  Reader(std::string_view text, const std::string& file) : lines_(SplitLines(text)), file_(file) {}

  ResultsDataFile Read() {
    ResultsDataFile data;
    if (lines_.empty()) return data;
    // A non-empty file must open with this heading; an empty file gives no title and no analyses.
    if (Trimmed(lines_[0]) != kComputationResults) Fail(0, "\"COMPUTATION RESULTS\"");
    if (lines_.size() < 2) return data;
    // Only trailing blanks and carriage returns are cut. On an all-blank line find_last_not_of
    // gives npos, and npos + 1 wraps to 0, so the title is empty.
    data.title = std::string(lines_[1].substr(0, lines_[1].find_last_not_of(" \r") + 1));
    for (n_ = 2; n_ < lines_.size(); ++n_) {
      const std::string_view line = lines_[n_];
      const std::string_view t = Trimmed(line);
      // Blank lines and the two section headings carry no data and are skipped in any context.
      if (t.empty() || t == kCaseResults || t == kCombinationResults) continue;
      if (const std::optional<AnalysisId> id = AnalysisHeading(line)) {
        data.analyses.push_back({});
        data.analyses.back().id = *id;
        data.analyses.back().line = static_cast<int>(n_ + 1);
        // Resetting the context keeps a line after the heading from being read as a point or
        // stiffness row of the previous analysis.
        context_ = Context::kNone;
        continue;
      }
      // A record before the first analysis heading has no analysis to belong to.
      if (data.analyses.empty()) Fail(n_, "a load case or load combination heading");
      Record(data.analyses.back(), line, t);
    }
    return data;
  }

 private:
  enum class Context { kNone, kDofPoints, kStiffnessRows, kTableM };

  [[noreturn]] void Fail(size_t index, const std::string& what) const {
    ThrowFormatError(file_, index + 1, what, lines_[index]);
  }

  // The line after the current one, which must be there unless the file was cut short.
  std::optional<std::string_view> Next(AnalysisResults& a) {
    // Sets cut_short so each caller can return quietly; n_ stays on the last line.
    if (n_ + 1 >= lines_.size()) {
      a.cut_short = true;
      return std::nullopt;
    }
    return lines_[++n_];
  }

  void Record(AnalysisResults& a, std::string_view line, std::string_view t) {
    if (t == kFlexibility) {
      // emplace replaces any earlier estimation of the same analysis with an empty one.
      a.estimation.emplace();
      context_ = Context::kNone;
    } else if (StartsWith(t, kDofHeading)) {
      DofHeading(a, t);
    } else if (t == kStiffness) {
      // Calling Estimation here only makes a missing flexibility heading fail. Unlabelled lines
      // are then rejected until an "N:" heading arrives.
      Estimation(a);
      context_ = Context::kNone;
    } else if (StartsWith(t, kLevelHeading)) {
      LevelHeading(a, t);
    } else if (StartsWith(t, kNotFormed)) {
      // Accepted only right after a level heading, before any of its rows, and it marks that level
      // as having no matrix.
      if (context_ != Context::kStiffnessRows || !Estimation(a).levels.back().rows.empty()) {
        Fail(n_, "the stiffness matrix of a load level");
      }
      Estimation(a).levels.back().formed = false;
      context_ = Context::kNone;
    } else if (t == kTableL) {
      TableL(a);
    } else if (t == kTableM) {
      // Table M needs Table L, because the pile-top and node readers take the DOF count from
      // a.cap.
      if (!a.cap) Fail(n_, "Table L before Table M");
      context_ = Context::kTableM;
    } else if (StartsWith(t, kPileHeading)) {
      PileHeading(a, t);
    } else if (t == kTopGlobal || t == kTopLocal) {
      PileTopLine(a, t == kTopGlobal);
    } else if (t == kNodes) {
      NodeLines(a);
    } else if (context_ == Context::kDofPoints) {
      PointLine(a, line);
    } else if (context_ == Context::kStiffnessRows) {
      StiffnessRow(a, line);
    } else {
      Fail(n_, "a record of the results data file");
    }
  }

  CapEstimation& Estimation(AnalysisResults& a) {
    if (!a.estimation) Fail(n_, "\"* PILE CAP FLEXIBILITY ESTIMATION *\" first");
    return *a.estimation;
  }

  void DofHeading(AnalysisResults& a, std::string_view t) {
    // "CAP FLEX., 1, FORCE X"
    const std::string_view rest = t.substr(kDofHeading.size());
    // Example: "CAP FLEX., 1, FORCE X" leaves " 1, FORCE X"; the text before the comma parses to 1
    // and the label becomes "FORCE X".
    const size_t comma = rest.find(',');
    const std::optional<double> dof =
        comma == rest.npos ? std::nullopt : FieldNumber(rest.substr(0, comma));
    if (!dof || !IsWholeNumber(*dof) || *dof < 1 || *dof > kSpaceDofs) {
      Fail(n_, "\"CAP FLEX., \" with a degree of freedom from 1 to 6");
    }
    EstimationDof d;
    d.dof = static_cast<int>(*dof);
    d.label = std::string(Trimmed(rest.substr(comma + 1)));
    Estimation(a).dofs.push_back(d);
    context_ = Context::kDofPoints;
  }

  void PointLine(AnalysisResults& a, std::string_view line) {
    EstimationDof& dof = Estimation(a).dofs.back();
    const std::optional<double> n = CellAt(line, kPointFirst, kPointWidth);
    const std::optional<std::vector<double>> v =
        CellsFrom(line, kEstimationFirst, kEstimationWidth, kEstimationStride);
    // A point: N, the force, the displacement in the DOF, then the displacements of every DOF;
    // a DOF not considered: -N and one zero.
    if (!n || !IsWholeNumber(*n) || *n == 0 || !v ||
        !(v->size() == 1 || v->size() == 2 + kSpaceDofs || v->size() == 2 + kPlaneDofs)) {
      Fail(n_, "a load-displacement line of the estimation (N, the force and the displacements)");
    }
    EstimationPoint p;
    // A negative N marks an unsolved point, and its number is stored positive. Zero is rejected
    // above because it cannot carry the sign.
    p.point = static_cast<int>(std::abs(*n));
    p.solved = *n > 0;
    p.force = (*v)[0];
    if (v->size() > 1) {
      p.displacement_in_dof = (*v)[1];
      p.displacements.assign(v->begin() + 2, v->end());
      // Set as soon as one point carries full values; a later one-cell line does not clear it.
      dof.considered = true;
    }
    dof.points.push_back(p);
  }

  void LevelHeading(AnalysisResults& a, std::string_view t) {
    // "N:    1  FACTOR :    0.2500"
    const size_t factor_at = t.find("FACTOR :");
    // Example: in "N:    1  FACTOR :    0.2500", the text between "N:" and "FACTOR :" parses to 1,
    // and the text after the eight characters of "FACTOR :" parses to 0.25.
    const std::optional<double> n =
        factor_at == t.npos
            ? std::nullopt
            : FieldNumber(t.substr(kLevelHeading.size(), factor_at - kLevelHeading.size()));
    const std::optional<double> factor =
        factor_at == t.npos ? std::nullopt : FieldNumber(t.substr(factor_at + 8));
    if (!n || !IsWholeNumber(*n) || !factor) Fail(n_, "\"N:\" with a point and its FACTOR");
    StiffnessLevel level;
    level.point = static_cast<int>(*n);
    level.factor = *factor;
    // Starts as formed; a following NOT FORMED line clears it.
    level.formed = true;
    Estimation(a).levels.push_back(level);
    context_ = Context::kStiffnessRows;
  }

  void StiffnessRow(AnalysisResults& a, std::string_view line) {
    StiffnessLevel& level = Estimation(a).levels.back();
    // A row number in the first 14 columns marks a full-matrix row; blanks there mark the single
    // line of diagonal terms.
    const bool numbered = !Trimmed(line.substr(0, std::min(line.size(), kEstimationFirst))).empty();
    const std::optional<std::vector<double>> v =
        CellsFrom(line, kEstimationFirst, kEstimationWidth, kEstimationStride);
    if (!v || !(v->size() == kSpaceDofs || v->size() == kPlaneDofs)) {
      Fail(n_, "a row of a stiffness matrix");
    }
    if (numbered) {
      const std::optional<double> k = CellAt(line, kPointFirst, kPointWidth);
      // Numbered rows must run 1, 2, … in order, and none may follow a diagonal line.
      if (!k || *k != static_cast<double>(level.rows.size() + 1) || level.diagonal_only) {
        Fail(n_, "row " + std::to_string(level.rows.size() + 1) + " of a stiffness matrix");
      }
    } else {
      // A diagonal line is accepted only as the first and only line of its level.
      if (!level.rows.empty()) Fail(n_, "one line of diagonal terms");
      level.diagonal_only = true;
    }
    level.rows.push_back(*v);
  }

  // Reads a heading line that must match, then the value line below it. If the file ends, it
  // returns an empty vector, with cut_short already set by Next.
  std::vector<double> CapLine(AnalysisResults& a, std::string_view heading) {
    const std::optional<std::string_view> h = Next(a);
    if (!h) return {};
    if (Trimmed(*h) != heading) Fail(n_, Quoted(heading));
    const std::optional<std::string_view> line = Next(a);
    if (!line) return {};
    const std::optional<std::vector<double>> v = CellsFrom(*line, 0, kCapWidth, kCapStride);
    if (!v || !(v->size() == kSpaceDofs || v->size() == kPlaneDofs)) {
      Fail(n_, "a line of the " + std::to_string(kSpaceDofs) +
                   " (plane: " + std::to_string(kPlaneDofs) + ") cap values");
    }
    return *v;
  }

  void TableL(AnalysisResults& a) {
    if (a.cap) Fail(n_, "one Table L in an analysis");
    CapResults cap;
    cap.load = CapLine(a, kCapLoad);
    // On a cut-short file, a.cap stays unset because the table is incomplete.
    if (a.cut_short) return;
    cap.displacement = CapLine(a, kCapDisplacement);
    if (a.cut_short) return;
    // Both lines must agree in length, so load.size() alone later gives the DOF count.
    if (cap.displacement.size() != cap.load.size()) Fail(n_, "as many displacements as loads");
    a.cap = cap;
    context_ = Context::kNone;
  }

  void PileHeading(AnalysisResults& a, std::string_view t) {
    const std::optional<double> g = FieldNumber(t.substr(kPileHeading.size()));
    if (context_ != Context::kTableM) Fail(n_, "\"* TABLE M *\" before the piles");
    if (!g || !IsWholeNumber(*g) || *g < 1) Fail(n_, "\"* PILE GROUP *\" with a pile number");
    // A pile that got no node lines before the next pile heading fails here. A last pile without
    // node lines is dropped in ReadResultsDataFile.
    if (!a.piles.empty() && a.piles.back().nodes.empty()) {
      Fail(n_, "the node lines of pile " + std::to_string(a.piles.back().pile));
    }
    PileResults p;
    p.pile = static_cast<int>(*g);
    p.line = static_cast<int>(n_ + 1);
    a.piles.push_back(p);
    // Resetting the flags makes each pile need its own global and local lines.
    have_global_ = have_local_ = false;
  }

  PileResults& CurrentPile(AnalysisResults& a) {
    if (context_ != Context::kTableM || a.piles.empty()) Fail(n_, "a \"* PILE GROUP *\" heading");
    return a.piles.back();
  }

  void PileTopLine(AnalysisResults& a, bool global) {
    PileResults& pile = CurrentPile(a);
    // Global values are allowed only before either record of this pile; local values only after
    // the global values and before another local record.
    if ((global && (have_global_ || have_local_)) || (!global && (!have_global_ || have_local_))) {
      Fail(n_, "the global and then the local pile-top values, once each");
    }
    const std::optional<std::string_view> line = Next(a);
    if (!line) return;
    // a.cap is set here, because the Table M context is entered only after this analysis's Table
    // L.
    const size_t dofs = a.cap->load.size();
    std::vector<double> v;
    if (a.id.IsEnvelope()) {
      // Example with 6 DOFs: displacement j = 0 sits at column 5 and j = 5 at column 90; force j =
      // 6 at 5 + 102 + 5 = 112; the stress j = 12 at 214. The loop stops at the first missing
      // cell.
      for (size_t j = 0; j < 2 * dofs + 1; ++j) {
        const size_t column =
            kEnvelopeTopFirst + kEnvelopeTopStride * j + (j >= dofs ? kEnvelopeTopGap : 0);
        const std::optional<double> cell = CellAt(*line, column, kEnvelopeTopWidth);
        if (!cell) break;
        v.push_back(*cell);
      }
      // Text past the last expected cell clears v, so the count check below fails.
      if (!Trimmed(line->substr(std::min(
                       line->size(),
                       kEnvelopeTopFirst + kEnvelopeTopStride * (2 * dofs + 1) + kEnvelopeTopGap)))
               .empty()) {
        v.clear();
      }
    } else if (const auto cells = CellsFrom(*line, kTopFirst, kTopWidth, kTopWidth)) {
      v = *cells;
    }
    // Six DOFs need 13 values and three DOFs need 7.
    if (v.size() != 2 * dofs + 1) {
      Fail(n_, "the " + std::to_string(dofs) + " pile-top displacements, " + std::to_string(dofs) +
                   " forces and the stress");
    }
    PileTop& top = global ? pile.global : pile.local;
    // The first dofs values are displacements, the next dofs are forces, and the last is the
    // stress.
    top.displacements.assign(v.begin(), v.begin() + static_cast<long>(dofs));
    top.forces.assign(v.begin() + static_cast<long>(dofs), v.begin() + static_cast<long>(2 * dofs));
    top.stress = v.back();
    (global ? have_global_ : have_local_) = true;
  }

  // A node line starts with blanks and holds numbers (a heading starts with "* " or a word).
  bool IsNodeLine(std::string_view line) const {
    // A node line must reach past column 22 and be blank in columns 0–4. A heading starting with
    // "* " or an analysis heading ends the run.
    if (line.size() <= kNodeValuesFirst || !Trimmed(line.substr(0, kNodeXFirst)).empty()) {
      return false;
    }
    const std::string_view t = Trimmed(line);
    return !StartsWith(t, "* ") && !AnalysisHeading(line);
  }

  void NodeLines(AnalysisResults& a) {
    PileResults& pile = CurrentPile(a);
    if (!have_local_ || !pile.nodes.empty()) {
      Fail(n_, "the pile-top values before the node values, and these once");
    }
    const bool space = a.cap->load.size() == kSpaceDofs;
    // The count excludes x. For example, a space load case expects 12 values and a space
    // combination envelope expects 18.
    const size_t values = NodeColumns(space, a.id.IsEnvelope(), a.id.IsCombination()).size() - 1;
    // Peeks at the following line before consuming it, so n_ is left on the last node line and
    // Read's loop resumes at the next record.
    while (n_ + 1 < lines_.size() && IsNodeLine(lines_[n_ + 1])) {
      const std::string_view line = lines_[++n_];
      const std::optional<double> x = CellAt(line, kNodeXFirst, kNodeXWidth);
      const std::optional<std::vector<double>> v =
          CellsFrom(line, kNodeValuesFirst, kNodeWidth, kNodeWidth);
      if (!x || !v || v->size() != values) {
        Fail(n_, "a node line with x and " + std::to_string(values) + " values");
      }
      std::vector<double> node{*x};
      node.insert(node.end(), v->begin(), v->end());
      pile.nodes.push_back(std::move(node));
    }
    // With no node lines, the end of the file marks the analysis cut short; otherwise the failure
    // names the following line.
    if (pile.nodes.empty()) {
      if (n_ + 1 >= lines_.size()) {
        a.cut_short = true;
      } else {
        Fail(n_ + 1, "the node lines of pile " + std::to_string(pile.pile));
      }
    }
  }

  std::vector<std::string_view> lines_;
  const std::string& file_;
  size_t n_ = 0;
  Context context_ = Context::kNone;
  bool have_global_ = false, have_local_ = false;
};

}  // namespace

ResultsDataFile ReadResultsDataFile(std::string_view text, const std::string& file_name) {
  ResultsDataFile data = Reader(text, file_name).Read();
  // A pile whose records stop before its node lines was cut off with the file.
  for (AnalysisResults& a : data.analyses) {
    // Only the last pile of an analysis can lack node lines, since PileHeading fails on any
    // earlier one. Dropping it leaves every kept pile with nodes.
    if (!a.piles.empty() && a.piles.back().nodes.empty()) {
      a.piles.pop_back();
      a.cut_short = true;
    }
  }
  return data;
}

// Prefers Table L, then the first point with full displacements, then the first level with rows.
// An analysis whose DOFs were all unconsidered and had no matrix printed gives 0.
int CapDofs(const AnalysisResults& analysis) {
  if (analysis.cap) return static_cast<int>(analysis.cap->load.size());
  if (analysis.estimation) {
    for (const EstimationDof& d : analysis.estimation->dofs) {
      for (const EstimationPoint& p : d.points) {
        if (!p.displacements.empty()) return static_cast<int>(p.displacements.size());
      }
    }
    for (const StiffnessLevel& l : analysis.estimation->levels) {
      // A diagonal-only row also holds one value per DOF, so the first row's width gives the count
      // either way.
      if (!l.rows.empty()) return static_cast<int>(l.rows[0].size());
    }
  }
  return 0;
}

}  // namespace korva::results
