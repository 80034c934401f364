#pragma once
// The p-y curve of one node as its criterion forms it: the constants that do not depend on the
// deflection (the ultimate resistance, the curve's breakpoints and exponents at the node's depth
// and width), and the evaluation that turns a deflection into a soil resistance and a secant
// modulus.
//
// The criteria (one file each) form these at every node from the soil, the width and the depth,
// which takes most of the work of a p-y dispatch (trigonometry of the sand wedge, depth factors,
// averages of the soil lists). The secant-modulus iteration of the lateral pile solver asks for
// new moduli at the same nodes again and again with only the deflections changed, so the
// dispatch keeps each node's curve (node_curve_cache.h) and later evaluates the curve alone. The
// evaluations here are the criteria's own: a criterion evaluates its current node through the
// same functions, so a kept curve gives the modulus the criterion gives, to the last bit.
//
// What may change between two dispatches of the same pile is handed in at every evaluation
// (CurveInputs): MinDeflection as the p-y rules have carried it to the node, and the pile's p-
// and y-multipliers.

#include <cstdint>
#include <variant>

#include "model/project_model.h"
#include "soil/sand_curve_shape.h"

namespace korva::soil {

// What a curve reads beside the deflection when it is evaluated.
struct CurveInputs {
  double min_deflection = 0.0;  // MinDeflection at the node
  double pm = 1.0;              // p-multiplier of the pile
  double ym = 1.0;              // y-multiplier of the pile
  bool print = false;           // printing the curve rather than analysing the pile
};

// The secant modulus of the criteria that keep to the frame: below MinDeflection the curve's
// small-deflection modulus (without multipliers), else p pm / (y ym).
template <class Curve>
double FrameSecantModulus(const Curve& curve, double y, double p, const CurveInputs& in) {
  if (y < in.min_deflection) return curve.SmallDeflectionModulus(in);
  return p * in.pm / (y * in.ym);
}

// Soil types 1 (and codes outside the table): the cube-root curve of soft clay.
struct SoftClayCurve {
  bool static_loading = true;
  double pu = 0.0, y50 = 0.0, zz = 0.0, xr = 0.0;
  double Resistance(double y, const CurveInputs& in) const;
  double SmallDeflectionModulus(const CurveInputs& in) const;
  double SecantModulus(double y, double p, const CurveInputs& in) const {
    return FrameSecantModulus(*this, y, p, in);
  }
};

// Soil type 2: stiff clay below the water table.
struct StiffClayBelowWaterCurve {
  bool static_loading = true;
  double pc = 0.0, es0 = 0.0, y50 = 0.0, as = 0.0, ac = 0.0, yp = 0.0;
  double Resistance(double y, const CurveInputs& in) const;
  double SmallDeflectionModulus(const CurveInputs& /*in*/) const { return es0; }
  double SecantModulus(double y, double p, const CurveInputs& in) const {
    return FrameSecantModulus(*this, y, p, in);
  }
};

// Soil types 3 and 10: stiff clay above the water table (10 bounded by its initial line).
struct StiffClayAboveWaterCurve {
  bool static_loading = true;
  bool initial_k = false;
  double pu = 0.0, y50 = 0.0, es0 = 0.0, stretch = 1.0;
  double Resistance(double y, const CurveInputs& in) const;
  double SmallDeflectionModulus(const CurveInputs& in) const;
  double SecantModulus(double y, double p, const CurveInputs& in) const {
    return FrameSecantModulus(*this, y, p, in);
  }
};

// Soil types 4 and 7: the sand curve shape with its initial modulus kx.
struct SandNodeCurve {
  SandCurve shape;
  double kx = 0.0;
  double Resistance(double y, const CurveInputs& /*in*/) const { return shape.At(y); }
  double SmallDeflectionModulus(const CurveInputs& /*in*/) const { return kx; }
  double SecantModulus(double y, double p, const CurveInputs& in) const {
    return FrameSecantModulus(*this, y, p, in);
  }
};

// Soil type 8: the hyperbolic tangent of API sand.
struct ApiSandCurve {
  double zz = 0.0, pu = 0.0, kx = 0.0;
  double Resistance(double y, const CurveInputs& in) const;
  double SmallDeflectionModulus(const CurveInputs& /*in*/) const { return kx; }
  double SecantModulus(double y, double p, const CurveInputs& in) const {
    return FrameSecantModulus(*this, y, p, in);
  }
};

// Soil type 11: the empirical curve of liquefied sand, entered at the deflection without its
// y-multiplier.
struct LiquefiedSandCurve {
  bool english = true;
  double a = 0.0, b_coef = 0.0, c = 0.0, pd = 0.0, limit = 0.0, pu = 0.0;
  double Resistance(double y, const CurveInputs& in) const;
  double SmallDeflectionModulus(const CurveInputs& in) const { return SecantModulus(0.0, 0.0, in); }
  double SecantModulus(double y, double p, const CurveInputs& in) const;
  // The curve without its caps.
  double Fitted(double y) const;
  // Deflection i (from 1) of the printed curve: 10^(0.128 i) mm in the run's length unit.
  double ListDeflection(int i) const;
};

// Soil type 6: vuggy limestone; its rising branches carry the p-multiplier.
struct VuggyLimestoneCurve {
  double su = 0.0, es0 = 0.0, y1 = 0.0, p1 = 0.0, y2 = 0.0, residual = 0.0;
  double Resistance(double y, const CurveInputs& in) const;
  double SmallDeflectionModulus(const CurveInputs& in) const { return es0 / in.ym; }
  double SecantModulus(double y, double p, const CurveInputs& in) const;
};

// Soil type 9: weak rock.
struct WeakRockCurve {
  double pur = 0.0, kir = 0.0, yrm = 0.0, ya = 0.0;
  double Resistance(double y, const CurveInputs& in) const;
  double SmallDeflectionModulus(const CurveInputs& /*in*/) const { return kir; }
  double SecantModulus(double y, double p, const CurveInputs& in) const;
};

// Soil type 5: the user's curve set of the pile, evaluated at the node's X (or just above the
// head for the cap-level curve): the moduli of the two curves around X interpolated in X.
struct UserSetCurve {
  const model::UserPySet* set = nullptr;
  double x = 0.0;
  // The modulus at deflection `deflection` (raised to MinDeflection), and the soil resistance p.
  double Modulus(double deflection, const CurveInputs& in, double& p) const;
};

// The curve kept for one node; std::monostate stands for a node without soil (modulus 0).
using NodeCurve =
    std::variant<std::monostate, SoftClayCurve, StiffClayBelowWaterCurve, StiffClayAboveWaterCurve,
                 SandNodeCurve, ApiSandCurve, LiquefiedSandCurve, VuggyLimestoneCurve,
                 WeakRockCurve, UserSetCurve>;

// The node's secant modulus at deflection y >= 0, and p, the soil resistance the curve gives
// there (what the cap-level pass keeps for an embedded cap), in the order the frame forms them:
// the resistance first, then the modulus from it.
inline double CurveModulus(const NodeCurve& curve, double y, const CurveInputs& in, double& p) {
  return std::visit(
      [&](const auto& c) -> double {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, std::monostate>) {
          p = 0.0;
          return 0.0;
        } else if constexpr (std::is_same_v<C, UserSetCurve>) {
          return c.Modulus(y, in, p);
        } else {
          p = c.Resistance(y, in);
          return c.SecantModulus(y, p, in);
        }
      },
      curve);
}

}  // namespace korva::soil
