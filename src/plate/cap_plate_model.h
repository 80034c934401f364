#pragma once
// The plate model of a flexible cap for the analysis under way: the cap's mesh and material, the
// load at the cap origin, the pile points and the load stepping values of the analysis.

#include <array>
#include <vector>

#include "plate/plate_model.h"
#include "run/run.h"

namespace korva::plate {

// The title of every plate model file.
inline constexpr const char* kPlateModelTitle = "TEST OF KORVA5_FC";

// Most plate elements along Y or along Z: a 50 by 50 mesh already has 7701 nodes (46206
// equations, about half a minute and 1.5 GB per analysis).
inline constexpr int32_t kMaxPlateElementsPerSide = 50;

// The torsional moment P(4) about the vertical axis as eight tangential forces in the plane of
// the cap, around the origin at the distance a (and a / sqrt(2) along both axes for the four
// diagonal points), each of magnitude F = P(4) / (8a) so that together they make P(4) about X
// and no net force. Records in the order (0, a, 0), (0, 0, a), (0, -a, 0), (0, 0, -a),
// (0, b, b), (0, -b, b), (0, -b, -b), (0, b, -b) with b = a sqrt(2) / 2.
std::vector<PointValues> TorsionCouple(double p4, double a);

// The lever a of the torsion couple: the smallest of the thickness, length and width as read,
// and no more than the distance from the cap origin to the nearest edge of the plate, so that
// the eight forces act on the plate (a cap thicker than half its length or width, or a mesh
// placed off the origin, would put them beside it). When the origin lies on or beyond an edge,
// the smallest of the three.
double TorsionLever(const model::PileCap& cap);

// Builds the plate model from the cap and pile data of `run` and the equivalent load `load` at
// the cap origin (cap order):
//  - the mesh of plate/cap_mesh.h over LENGTH,YY by WIDTH,ZZ as read (PileCap::width_zz_as_read;
//    preparation replaces PileCap::width_zz by the cap diagonal), placed by the plate record;
//  - material 1: the plate modulus and Poisson's ratio, the cap thickness;
//  - load record 1 at the origin with P(1), P(2), P(3), 0, P(5), P(6), and, when |P(4)| is above
//    1.0E-10, the eight records of TorsionCouple with a = TorsionLever;
//  - one pile point per pile row: CorX, CorY, CorZ, |cos ALPHA|, |cos(third angle) cos BETA|,
//    |sin(third angle) cos BETA| (each 0.0 below 1.0E-10), and three times 0.0 for a pinned head
//    (CONNECTY = 1) or 1.0 otherwise;
//  - load stepping DT, TINI = 0, TEND = 1, DTMIN, MAXITER and the tolerance from the load factor,
//    minimum load factor, iteration limit and reaction tolerance of the analysis.
// Throws PlateStop (kStatusPlateModelRejected) when the cap cannot be meshed: a length, width or
// thickness of 0 or less, or a number of plate elements along Y or Z outside 1 to 50.
PlateModel BuildCapPlateModel(run::Run& run, const std::array<double, 6>& load);

}  // namespace korva::plate
