#include "plate/plate_linear_solve.h"

#include <cmath>
#include <string>
#include <vector>

namespace korva::plate {

namespace {

// The original column of column j of the column-permuted matrix that SparseLU factorises.
int64_t OriginalColumn(const Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int>& perm,
                       int64_t j) {
  const auto& idx = perm.indices();
  for (Eigen::Index i = 0; i < idx.size(); ++i) {
    if (idx(i) == j) return i;
  }
  return j;
}

}  // namespace

std::optional<ZeroPivot> PlateLinearSolver::Factorize(const Eigen::SparseMatrix<double>& a) {
  const Eigen::Index n = a.cols();
  // A variable whose column holds nothing at all cannot be solved for.
  double largest_diagonal = 0.0;
  std::vector<double> column_size(static_cast<size_t>(n), 0.0);
  for (Eigen::Index j = 0; j < n; ++j) {
    for (Eigen::SparseMatrix<double>::InnerIterator it(a, j); it; ++it) {
      column_size[static_cast<size_t>(j)] += std::fabs(it.value());
      if (it.row() == j) largest_diagonal = std::max(largest_diagonal, std::fabs(it.value()));
    }
  }
  for (Eigen::Index j = 0; j < n; ++j) {
    if (column_size[static_cast<size_t>(j)] == 0.0) return ZeroPivot{j + 1, 0.0};
  }
  if (analysed_size_ != n || analysed_entries_ != a.nonZeros()) {
    lu_.analyzePattern(a);
    analysed_size_ = n;
    analysed_entries_ = a.nonZeros();
  }
  lu_.factorize(a);
  if (lu_.info() != Eigen::Success) {
    // "... ZERO COLUMN AT k": k counts the permuted columns from 1.
    const std::string message = lu_.lastErrorMessage();
    const size_t at = message.rfind("AT ");
    int64_t column = 0;
    if (at != std::string::npos) column = std::stoll(message.substr(at + 3)) - 1;
    return ZeroPivot{OriginalColumn(lu_.colsPermutation(), column) + 1, 0.0};
  }
  // The diagonal of U sits in the supernodes of L.
  const auto& l = lu_.matrixL().m_mapL;
  using Supernodal = std::decay_t<decltype(l)>;
  for (Eigen::Index j = 0; j < n; ++j) {
    for (typename Supernodal::InnerIterator it(l, j); it; ++it) {
      if (it.row() != j) continue;
      if (std::fabs(it.value()) <= kZeroPivotRatio * largest_diagonal) {
        return ZeroPivot{OriginalColumn(lu_.colsPermutation(), j) + 1, it.value()};
      }
      break;
    }
  }
  return std::nullopt;
}

Eigen::VectorXd PlateLinearSolver::Solve(const Eigen::VectorXd& b) { return lu_.solve(b); }

}  // namespace korva::plate
