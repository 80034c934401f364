#pragma once
// The linear solve of the plate iteration: a sparse direct LU factorisation (Eigen's SparseLU;
// the pile tangents from central differences need not be symmetric, so no LDLT). A pivot that
// is zero, or negligible beside the largest diagonal entry of the matrix (1.0E-12 of it, far
// below what any stiffness of the cap or its piles gives), means the plate is not held in some
// direction: the solve reports it instead of returning displacements made of rounding noise.

#include <Eigen/SparseCore>
#include <Eigen/SparseLU>
#include <cstdint>
#include <optional>

namespace korva::plate {

inline constexpr double kZeroPivotRatio = 1.0e-12;

struct ZeroPivot {
  int64_t variable = 0;  // 1-based equation number: 6 (node - 1) + degree of freedom
  double value = 0.0;
};

class PlateLinearSolver {
 public:
  // Factorises `a` (square, compressed). The sparsity pattern is analysed on the first call
  // and again whenever the size or the number of stored entries changes. Returns the first zero
  // pivot found, or nothing when the factorisation can be used.
  std::optional<ZeroPivot> Factorize(const Eigen::SparseMatrix<double>& a);
  // Solves with the last successful factorisation.
  Eigen::VectorXd Solve(const Eigen::VectorXd& b);

 private:
  Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>> lu_;
  Eigen::Index analysed_size_ = -1;
  Eigen::Index analysed_entries_ = -1;
};

}  // namespace korva::plate
