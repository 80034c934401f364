/*
 * Builds the loads of one analysis. It forms combination loads at the origin from case loads,
 * interpolates distributed load sets piecewise-linearly, fills per-node lateral load tables for
 * each pile row in the run's PileLateralLoads state, and carries the axial parts of those loads
 * back to the cap. CaseDistributedLoads and CombinationDistributedLoads clear the tables first and
 * then add each case with its multiplier. AxialLoadsAtHeads therefore reads whatever the last of
 * them built.
 */
#include "group/distributed_loads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "input/prepared_data.h"
#include "pile/lateral_loads.h"

namespace korva::group {

namespace {

// Depths closer than this to an end of a set take that end's load.
constexpr double kSetEndTolerance = 1.0e-8;

// A nonzero flag sends the along-pile component of AXIS 1 loads into the pile's axial sum instead
// of discarding it.
bool AxialFlag(const model::LoadCase& c) { return c.axial_as_head_load != 0; }

}  // namespace

// CaseLoadAtOrigin already includes each case's scale factor, so only the term factor is applied
// here; a term naming no case adds a zero load.
CapLoad CombinationLoadAtOrigin(const model::ProjectModel& model, int32_t number) {
  CapLoad p{};
  if (number < 1 || number > static_cast<int32_t>(model.combinations.size())) return p;
  for (const model::CombinationTerm& t : model.combinations[number - 1].terms) {
    const CapLoad c = CaseLoadAtOrigin(model, t.load_case);
    for (int i = 0; i < 6; ++i) p[i] += t.factor * c[i];
  }
  return p;
}

double DistributedLoadAt(const model::ProjectModel& model, int32_t set, double d) {
  if (set < 1 || set > static_cast<int32_t>(model.distributed_load_sets.size())) return 0.0;
  const auto& pts = model.distributed_load_sets[set - 1].points;
  if (pts.size() < 2) return 0.0;
  // The ends are tested before the range, so a depth just past either end within the tolerance
  // still takes that end's load rather than 0.
  if (std::abs(d - pts.front().depth) < kSetEndTolerance) return pts.front().load;
  if (std::abs(d - pts.back().depth) < kSetEndTolerance) return pts.back().load;
  if (d < pts.front().depth || d > pts.back().depth) return 0.0;
  for (std::size_t k = 1; k < pts.size(); ++k) {
    const auto& a = pts[k - 1];
    const auto& b = pts[k];
    if (d <= b.depth) {
      // Two points at one depth form a step; the later point's load is returned, which also avoids
      // dividing by zero.
      if (b.depth == a.depth) return b.load;
      // Example: points (0, 10) and (2, 20) at d = 0.5 give 10 + 10 × 0.5 / 2 = 12.5.
      return a.load + (b.load - a.load) * (d - a.depth) / (b.depth - a.depth);
    }
  }
  return pts.back().load;
}

void ClearDistributedLoads(run::Run& run) {
  pile::PileLateralLoads& loads = run.State<pile::PileLateralLoads>();
  // assign empties every row's table and zeroes every axial sum, sized to the current number of
  // pile rows.
  loads.piles.assign(run.model.pile_groups.size(), {});
  loads.axial.assign(run.model.pile_groups.size(), 0.0);
  loads.axial_present = false;
}

void AddCaseDistributedLoads(run::Run& run, int32_t case_number, double s) {
  const model::ProjectModel& m = run.model;
  if (case_number < 1 || case_number > static_cast<int32_t>(m.load_cases.size())) return;
  const model::LoadCase& lc = m.load_cases[case_number - 1];
  pile::PileLateralLoads& loads = run.State<pile::PileLateralLoads>();
  const std::size_t rows = m.pile_groups.size();
  // Resizing only when the size differs keeps existing tables, so successive cases of a
  // combination accumulate into the same nodes.
  if (loads.piles.size() != rows) loads.piles.resize(rows);
  if (loads.axial.size() != rows) loads.axial.resize(rows, 0.0);
  const bool plane = m.IsPlane();
  const auto& prepared = run.State<input::PreparedData>().piles;
  // asin(1) is π/2, used to turn a row angle into its complement.
  const double half_pi = std::asin(1.0);

  for (const model::DistributedLoadLine& line : lc.distributed_load_lines) {
    const double fy = line.factor_y * s;
    const double fz = line.factor_z * s;
    int64_t first = line.ini_pile, last = line.end_pile, inc = line.inc_pile;
    if (last == 0) last = first;
    if (last < first) std::swap(first, last);
    // Example: first 2, last 8 and increment 0 give increment 6, so only piles 2 and 8 are loaded.
    if (inc == 0) inc = first == last ? 1 : last - first;
    // A negative increment is refused with the input; it would never reach the last pile.
    if (inc < 0) inc = last - first + 1;
    // Pile numbers below 1 or beyond the number of rows end or skip the loop rather than index out
    // of range.
    for (int64_t p = first; p >= 1 && p <= last && p <= static_cast<int64_t>(rows); p += inc) {
      const model::PileGroup& row = m.pile_groups[p - 1];
      if (row.property < 1 || row.property > static_cast<int32_t>(m.properties.size())) continue;
      const model::PileProperty& prop = m.properties[row.property - 1];
      if (prop.increments < 1) continue;
      const int32_t n = prop.increments;
      const double h = prop.length / n;
      std::vector<pile::LateralLoadPoint>& table = loads.piles[p - 1];
      // The depth grid is rebuilt only when the node count differs; for example, length 10 with 4
      // increments gives depths 0, 2.5, 5, 7.5 and 10.
      if (table.size() != static_cast<std::size_t>(n + 1)) {
        table.assign(n + 1, {});
        for (int32_t k = 0; k <= n; ++k) table[k].depth = k * h;
      }
      double ca = 1.0, sa = 0.0, cb = 0.0, sb = 1.0, st = 1.0, ct = 0.0;
      if (plane) {
        const double angle =
            static_cast<std::size_t>(p - 1) < prepared.size() ? prepared[p - 1].angle : 0.0;
        // t is the angle of the row from the horizontal.
        st = std::sin(half_pi - angle);
        ct = std::cos(half_pi - angle);
      } else {
        ca = std::cos(row.alpha);
        sa = std::sin(row.alpha);
        cb = std::cos(row.beta);
        sb = std::sin(row.beta);
      }
      double qy_prev = 0.0, qz_prev = 0.0;
      // qy_prev and qz_prev carry the previous node's values so each segment's axial part can be
      // integrated.
      for (int32_t k = 0; k <= n; ++k) {
        const double d = table[k].depth;
        const double qy = fy * DistributedLoadAt(m, line.set_y, d);
        const double qz = plane ? 0.0 : fz * DistributedLoadAt(m, line.set_z, d);
        if (line.axis == 0) {
          table[k].qy += qy;
          table[k].qz += qz;
        } else if (plane) {
          table[k].qy += st * qy;
          if (AxialFlag(lc) && k > 0) {
            // Trapezoidal rule: each segment adds h/2 times the sum of its two end loads,
            // projected along the pile by ct; node 0 has no segment behind it.
            loads.axial[p - 1] += 0.5 * h * ct * (qy_prev + qy);
            loads.axial_present = true;
          }
        } else {
          // The global Y and Z loads are rotated into the pile's local y and z with the row's
          // alpha and beta angles.
          table[k].qy += ca * sb * qy + sa * sb * qz;
          table[k].qz += -sa * qy + ca * qz;
          if (AxialFlag(lc) && k > 0) {
            loads.axial[p - 1] += 0.5 * h * (ca * cb * (qy_prev + qy) + sa * cb * (qz_prev + qz));
            loads.axial_present = true;
          }
        }
        qy_prev = qy;
        qz_prev = qz;
      }
    }
  }
}

void CaseDistributedLoads(run::Run& run, int32_t case_number, double s) {
  ClearDistributedLoads(run);
  AddCaseDistributedLoads(run, case_number, s);
}

void CombinationDistributedLoads(run::Run& run, int32_t number) {
  ClearDistributedLoads(run);
  const model::ProjectModel& m = run.model;
  if (number < 1 || number > static_cast<int32_t>(m.combinations.size())) return;
  for (const model::CombinationTerm& t : m.combinations[number - 1].terms) {
    if (t.load_case < 1 || t.load_case > static_cast<int32_t>(m.load_cases.size())) continue;
    AddCaseDistributedLoads(run, t.load_case, m.load_cases[t.load_case - 1].scale * t.factor);
  }
}

void AxialLoadsAtHeads(run::Run& run, CapLoad& load) {
  const auto& loads = run.State<pile::PileLateralLoads>();
  if (!loads.axial_present) return;
  const model::ProjectModel& m = run.model;
  const bool plane = m.IsPlane();
  const auto& prepared = run.State<input::PreparedData>().piles;
  const double half_pi = std::asin(1.0);
  for (std::size_t i = 0; i < loads.axial.size() && i < m.pile_groups.size(); ++i) {
    const double a = loads.axial[i];
    // Rows with a zero axial sum add nothing and are skipped.
    if (a == 0.0) continue;
    const model::PileGroup& row = m.pile_groups[i];
    double fx = 0.0, fy = 0.0, fz = 0.0;
    if (plane) {
      // A row stands for NPILES piles, each carrying the load along it (its lateral part enters
      // each pile's analysis and the row's reaction counts it NPILES times): the cap takes the
      // axial part of every pile of the row.
      const double t = half_pi - (i < prepared.size() ? prepared[i].angle : 0.0);
      // In the plane analysis, the force is multiplied by the row's npiles; for example, npiles 3,
      // a = 2 and t = π/2 give fx = 6 and fy = 0. The space branch applies no such multiplier.
      fx = row.npiles * a * std::sin(t);
      fy = row.npiles * a * std::cos(t);
    } else {
      fx = a * std::sin(row.beta);
      fy = a * std::cos(row.alpha) * std::cos(row.beta);
      fz = a * std::sin(row.alpha) * std::cos(row.beta);
    }
    const double x = row.cor_x, y = row.cor_y, z = row.cor_z;
    if (plane) {
      load[0] += fx;
      load[1] += fy;
      // The moments are taken about the origin with the head coordinates, in the same way as
      // CaseLoadAtOrigin.
      load[2] += x * fy - y * fx;
    } else {
      load[0] += fx;
      load[1] += fy;
      load[2] += fz;
      load[3] += y * fz - z * fy;
      load[4] += z * fx - x * fz;
      load[5] += x * fy - y * fx;
    }
  }
}

}  // namespace korva::group
