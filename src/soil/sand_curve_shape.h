#pragma once
// The p-y curve shape shared by sand (soil type 4) and silt (soil type 7).
//
// The curve runs along the initial straight line kx y, joins a parabola C y^(1/n) at yk, reaches
// pm at ym = b/60, rises (or, for silt, may fall) linearly to pu at yu = 3b/80 and stays at pu:
//
//   p
//   |            ym    yu
//   |             *-----*-----------  pu
//   |          .*
//   |       .*   parabola
//   |    .*
//   |  / initial line kx y
//   +------------------------------- y

namespace korva::soil {

class SandCurve {
 public:
  // Fits the curve to the ultimate resistance pu, the resistance pm at ym, the width b and the
  // initial modulus kx at depth zz. At the ground line (zz <= 0) the parabola is not used: the
  // curve is the initial line up to ym.
  void Fit(double pu, double pm, double b, double kx, double zz);

  // Soil resistance at deflection y >= 0, never above the initial line kx y.
  double At(double y) const;

  double ym() const { return ym_; }
  double yu() const { return yu_; }

 private:
  double pu_ = 0.0, pm_ = 0.0, kx_ = 0.0;
  double yu_ = 0.0, ym_ = 0.0;
  double slope_ = 0.0;     // m, of the line from (ym, pm) to (yu, pu)
  double exponent_ = 0.0;  // 1/n of the parabola
  double c_ = 0.0;         // C of the parabola
  double yk_ = 0.0;        // where the parabola meets the initial line
};

}  // namespace korva::soil
