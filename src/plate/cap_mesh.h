#pragma once
// The mesh of a flexible cap: quadratic serendipity quadrilaterals (8 nodes) over the cap's plan,
// m elements along Y and n along Z, in the plane X = 0.
//
// Node rows run along Y: n+1 main rows of 2m+1 nodes (corner and mid-side nodes alternating)
// and, between two main rows, a middle row of m+1 nodes at the corner positions only. Rows are
// numbered main row 1, middle row 1, main row 2, ..., main row n+1, and nodes consecutively row
// by row with Y increasing along a row. Main row 1 lies at Z = W/2 - Zc, every following row
// W/(2n) lower; Y runs from Yc - L/2 to Yc + L/2. So the mesh centre is at Y = Yc, Z = -Zc.

#include <cstdint>

#include "plate/plate_model.h"

namespace korva::plate {

struct CapPlan {
  double length = 0.0;     // along Y
  double width = 0.0;      // along Z
  double centre_y = 0.0;   // Yc
  double centre_z = 0.0;   // Zc (the mesh centre lies at Z = -Zc)
  int32_t elements_y = 1;  // m
  int32_t elements_z = 1;  // n
};

// NPOIN = (2m+1)(n+1) + (m+1)n.
int32_t CapMeshNodeCount(int32_t m, int32_t n);

// Fills model.nodes and model.elements (material 1) and their counts in model.control.
// Element (i, j), i along Y and j along Z, has the number (j-1)m + i and its nodes in element
// order: corners c1 = Rj + 2(i-1), c2 = c1 + 2, c3 = R(j+1) + 2i, c4 = R(j+1) + 2(i-1), then the
// mid-side nodes c1 + 1, Mj + i, c4 + 1, Mj + i - 1, with Rj the first node of main row j and
// Mj = Rj + 2m + 1 the first of middle row j. m = n = 1 gives 1, 3, 8, 6, 2, 5, 7, 4.
void BuildCapMesh(const CapPlan& plan, PlateModel& model);

}  // namespace korva::plate
