#pragma once
// Equivalent depth of the top of a lower soil layer: the depth at which a pile in a uniform
// deposit of that layer's soil would have gathered, from the ground line down, the resistance S
// that the pile has gathered in all the layers above. The criteria of the lower layer then use
// X - XT(layer) + equivalent depth in place of the depth below ground.
//
// Each form integrates the layer's own ultimate resistance I(z) from 0 to z and solves I(z) = S:
// in closed form for the soft clay and the stiff clay above the water table, by stepping for the
// stiff clay below the water table (40 steps) and the cohesionless soils (50 steps). Below the
// transition depth the integral grows at the deep (flow) resistance rate.
//
// A soil that gives no resistance at any depth (zero strength, zero unit weight and strength, or
// a zero friction angle) leaves the depth undecided; these forms return 0 for it.

#include "soil/sand_wedge.h"

namespace korva::soil {

// Soft clay (and any soil type code outside the table): strength c, width b, average effective
// unit weight gamma.
double EquivalentDepthSoftClay(double s, double b, double c, double gamma, bool static_loading);

// Stiff clay above the water table (types 3 and 10), with the average strength ca.
double EquivalentDepthStiffClayAbove(double s, double b, double c, double ca, double gamma);

// Stiff clay below the water table (type 2), stepped with the factors AS (static) or AC (cyclic).
double EquivalentDepthStiffClayBelow(double s, double b, double c, double ca, double gamma,
                                     bool static_loading);

// Sand (type 4, A from the sand factor tables) and API sand (type 8, A = max(3 - 0.8 z/b, 0.9)
// static, 0.9 cyclic), stepped with the coefficients of `wedge` (its K0 is the criterion's).
// zn is the node's depth below ground, used for the deep rate after the last step.
enum class SandKind { kSand, kApiSand };
double EquivalentDepthSand(double s, double b, double gamma, const SandWedge& wedge, SandKind kind,
                           bool static_loading, double zn);

// Silt (type 7): the sand integrand plus the clay term 3 c b + gamma b z + 0.5 c z.
double EquivalentDepthSilt(double s, double b, double c, double gamma, const SandWedge& wedge,
                           bool static_loading, double zn);

}  // namespace korva::soil
