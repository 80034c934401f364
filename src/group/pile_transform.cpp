/*
 * Builds the cap-to-head matrices of one pile row and provides the column-major 6 by 6 products,
 * split norms and in-place inversion the cap solver uses; BuildPileTransform fills T and Q and
 * takes their transposes, and MatVec6 and MatMat6 both go through MatMul6.
 */
#include "group/pile_transform.h"

#include <cmath>
#include <utility>

namespace korva::group {

PileHeadTransform BuildPileTransform(const model::PileGroup& row) {
  PileHeadTransform tr;
  const double ca = std::cos(row.alpha), sa = std::sin(row.alpha);
  const double cb = std::cos(row.beta), sb = std::sin(row.beta);
  tr.cos_alpha = ca;
  tr.sin_alpha = sa;
  tr.cos_beta = cb;
  tr.sin_beta = sb;

  // T starts as the identity; the entries below add rotation × head position. For example, with
  // cor_y = 2, a rotation of 0.01 about Z gives the head an X translation of −0.02.
  for (int i = 0; i < 6; ++i) At(tr.t, i, i) = 1.0;
  // Head translation = cap translation + (cap rotation x head position).
  At(tr.t, 0, 4) = row.cor_z;
  At(tr.t, 0, 5) = -row.cor_y;
  At(tr.t, 1, 3) = -row.cor_z;
  At(tr.t, 1, 5) = row.cor_x;
  At(tr.t, 2, 3) = row.cor_y;
  At(tr.t, 2, 4) = -row.cor_x;

  const double r[3][3] = {{sb, ca * cb, sa * cb}, {-cb, ca * sb, sa * sb}, {0.0, -sa, ca}};
  // The same R fills both diagonal blocks, and the off-diagonal blocks stay zero.
  for (int block = 0; block < 2; ++block) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) At(tr.q, 3 * block + i, 3 * block + j) = r[i][j];
    }
  }
  // R's rows are orthonormal, so Qt, its transpose, undoes Q.
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      At(tr.tt, i, j) = At(tr.t, j, i);
      At(tr.qt, i, j) = At(tr.q, j, i);
    }
  }
  return tr;
}

void MatMul6(const double* a, const double* b, int m, double* c) {
  for (int col = 0; col < m; ++col) {
    for (int i = 0; i < 6; ++i) {
      double sum = 0.0;
      // Sums A(i,k)·B(k,col). Since c is written while b is still being read, c must not share
      // storage with b.
      for (int k = 0; k < 6; ++k) sum += a[k * 6 + i] * b[col * 6 + k];
      c[col * 6 + i] = sum;
    }
  }
}

Vec6 MatVec6(const Mat6& a, const Vec6& v) {
  Vec6 out{};
  MatMul6(a.data(), v.data(), 1, out.data());
  return out;
}

Mat6 MatMat6(const Mat6& a, const Mat6& b) {
  Mat6 out{};
  MatMul6(a.data(), b.data(), 6, out.data());
  return out;
}

SplitNorm SplitNorms(const Vec6& v) {
  return {std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]),
          std::sqrt(v[3] * v[3] + v[4] * v[4] + v[5] * v[5])};
}

bool InvertInPlace(std::span<double> a, int n) {
  constexpr int kMaxOrder = 6;
  if (n < 1 || n > kMaxOrder || a.size() < static_cast<std::size_t>(n * n)) return false;
  const auto el = [&](int r, int c) -> double& { return a[c * n + r]; };
  int pivot_flag[kMaxOrder] = {};
  int row_of[kMaxOrder] = {}, col_of[kMaxOrder] = {};
  // Each pass pivots on the largest-magnitude element among the rows and columns not yet pivoted.
  for (int pass = 0; pass < n; ++pass) {
    double largest = 0.0;
    int prow = -1, pcol = -1;
    for (int j = 0; j < n; ++j) {
      if (pivot_flag[j] == 1) continue;
      for (int k = 0; k < n; ++k) {
        if (pivot_flag[k] == 0) {
          // A value equal to the largest so far replaces it: the last such element wins.
          if (std::abs(el(j, k)) >= largest) {
            largest = std::abs(el(j, k));
            prow = j;
            pcol = k;
          }
        } else if (pivot_flag[k] > 1) {
          return false;
        }
      }
    }
    if (pcol < 0) return false;
    ++pivot_flag[pcol];
    // The pivot row is swapped onto the diagonal; the matching column swaps are undone at the end.
    if (prow != pcol) {
      for (int l = 0; l < n; ++l) std::swap(el(prow, l), el(pcol, l));
    }
    row_of[pass] = prow;
    col_of[pass] = pcol;
    const double pivot = el(pcol, pcol);
    if (pivot == 0.0) return false;
    // Setting the pivot to 1 before scaling the row leaves 1/pivot in its place, as in-place
    // Gauss-Jordan requires.
    el(pcol, pcol) = 1.0;
    for (int l = 0; l < n; ++l) el(pcol, l) /= pivot;
    for (int ll = 0; ll < n; ++ll) {
      if (ll == pcol) continue;
      const double factor = el(ll, pcol);
      el(ll, pcol) = 0.0;
      for (int l = 0; l < n; ++l) el(ll, l) -= el(pcol, l) * factor;
    }
  }
  // Undoing the column swaps in reverse pass order restores the inverse's column order.
  for (int l = n - 1; l >= 0; --l) {
    if (row_of[l] == col_of[l]) continue;
    for (int k = 0; k < n; ++k) std::swap(el(k, row_of[l]), el(k, col_of[l]));
  }
  return true;
}

}  // namespace korva::group
