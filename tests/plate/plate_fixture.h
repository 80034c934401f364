#pragma once
// Small flexible caps for the plate tests: a run with a cap, its plate record and pile rows;
// piles that behave as linear springs (a constant 6 by 6 stiffness per pile, in the cap's axes
// and order); and the few lines that read results back from the plate files.

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "plate/pile_support.h"
#include "run/run.h"

namespace korva::plate::testing {

inline double Pi() { return 2.0 * std::asin(1.0); }

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string ReadReference(const std::string& name) {
  return ReadFile(std::string(KORVA_SOURCE_DIR) + "/tests/plate/reference/" + name);
}

using Matrix6 = Eigen::Matrix<double, 6, 6>;
using Vector6 = Eigen::Matrix<double, 6, 1>;

// A pile head spring in cap order: the force on the cap is -k u.
inline Matrix6 HeadSpring(double axial, double lateral, double rocking, double torsion,
                          double coupling) {
  Matrix6 k = Matrix6::Zero();
  k(0, 0) = axial;
  k(1, 1) = k(2, 2) = lateral;
  k(3, 3) = torsion;
  k(4, 4) = k(5, 5) = rocking;
  // Lateral movement along Y goes with rotation about Z, along Z with rotation about Y (as for a
  // fixed-head pile; the signs keep k positive definite for |coupling| below the square root of
  // lateral times rocking).
  k(1, 5) = k(5, 1) = coupling;
  k(2, 4) = k(4, 2) = -coupling;
  return k;
}

// Piles that answer as linear springs: Response f = -k u, Tangent -k (column-major).
// `limit_x`, when above 0, caps the magnitude of the vertical force of every pile (a pile that
// runs out of capacity), while the tangent stays the elastic one.
class LinearPiles : public PileSupport {
 public:
  explicit LinearPiles(std::vector<Matrix6> springs, double limit_x = 0.0)
      : springs_(std::move(springs)), limit_x_(limit_x) {}

  int32_t Tangent(int32_t pile, const std::array<double, 6>&, std::array<double, 36>& k) override {
    ++tangent_calls;
    if (pile < 1 || pile > static_cast<int32_t>(springs_.size())) return 99;
    if (fail_status != 0) return fail_status;
    Eigen::Map<Matrix6>(k.data()) = -springs_[static_cast<size_t>(pile - 1)];
    return 0;
  }
  int32_t Response(int32_t pile, const std::array<double, 6>& u,
                   std::array<double, 6>& f) override {
    ++response_calls;
    if (pile < 1 || pile > static_cast<int32_t>(springs_.size())) return 99;
    const Vector6 force =
        -springs_[static_cast<size_t>(pile - 1)] * Eigen::Map<const Vector6>(u.data());
    Eigen::Map<Vector6>(f.data()) = force;
    if (limit_x_ > 0.0) f[0] = std::clamp(f[0], -limit_x_, limit_x_);
    last_head[static_cast<size_t>(pile - 1)] = u;
    return 0;
  }

  int32_t fail_status = 0;
  int tangent_calls = 0;
  int response_calls = 0;
  std::array<std::array<double, 6>, 16> last_head{};

 private:
  std::vector<Matrix6> springs_;
  double limit_x_;
};

// A pile row of a space analysis: head at (x, y, z), batter angles in degrees (held in radians
// after preparation), head connection code along Y.
inline model::PileGroup PileRow(double x, double y, double z, double alpha_deg = 0.0,
                                double beta_deg = 90.0, int32_t connect_y = 2) {
  model::PileGroup g;
  g.cor_x = x;
  g.cor_y = y;
  g.cor_z = z;
  g.alpha = alpha_deg * Pi() / 180.0;
  g.beta = beta_deg * Pi() / 180.0;
  g.connect_y = connect_y;
  g.connect_z = connect_y;
  g.property = 1;
  return g;
}

// A space analysis with a flexible cap (FlexibleCap = 1) of L by W by T, the mesh centred on
// the origin, m by n elements, plate modulus e and Poisson's ratio nu; control values of one
// analysis: first increment dt, smallest increment dtmin, 20 iterations, tolerance 0.001.
inline void SetFlexibleCap(run::Run& run, double length, double width, double thickness, int32_t m,
                           int32_t n, double e, double nu, double dt = 1.0, double dtmin = 0.01) {
  model::ProjectModel& model = run.model;
  model.control.units_code = 2;
  model.control.analysis_type = 3;
  model.control.flexible_cap = 1;
  model.cap.length_yy = length;
  model.cap.width_zz = std::sqrt(length * length + width * width);  // as preparation leaves it
  model.cap.width_zz_as_read = width;
  model.cap.thickness_xx = thickness;
  model.cap.plate_elements_y = m;
  model.cap.plate_elements_z = n;
  model.cap.plate_modulus = e;
  model.cap.plate_poisson = nu;
  model.control.current.load_factor = dt;
  model.control.current.min_load_factor = dtmin;
  model.control.current.max_iter_foundation = 20;
  model.control.current.tol_reaction = 0.001;
  model::PileProperty property;
  property.increments = 30;
  model.properties.push_back(property);
}

// The lines of a text between the line holding `start` and the next empty line after it.
inline std::vector<std::string> TableAfter(const std::string& text, const std::string& start,
                                           size_t from = 0) {
  std::vector<std::string> rows;
  size_t at = text.find(start, from);
  if (at == std::string::npos) return rows;
  std::istringstream in(text.substr(text.find('\n', at) + 1));
  std::string line;
  bool started = false;
  while (std::getline(in, line)) {
    if (line.find_first_not_of(' ') == std::string::npos) {
      if (started) break;
      continue;
    }
    started = true;
    rows.push_back(line);
  }
  return rows;
}

// The numbers of a table row.
inline std::vector<double> Numbers(const std::string& row) {
  std::istringstream in(row);
  std::vector<double> v;
  double x;
  while (in >> x) v.push_back(x);
  return v;
}

}  // namespace korva::plate::testing
