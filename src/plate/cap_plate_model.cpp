/*
 * Builds the plate model of a flexible cap from the project. It checks the cap's dimensions and
 * element counts, then meshes the plan and adds one material from the cap's modulus, Poisson ratio
 * and thickness. The load goes in at the origin, with its torsion component turned into eight
 * point forces. Each row head becomes a spring point with direction marks and fixities. The
 * control counts and load stepping come from the current analysis control, and invalid cap data
 * stops the build with PlateStop.
 */
#include "plate/cap_plate_model.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "input/prepared_data.h"
#include "plate/cap_mesh.h"
#include "plate/plate_stop.h"
#include "plate/short_number.h"

namespace korva::plate {

namespace {

// Magnitudes at or below these are taken as zero (single-precision values of 1.0E-10).
constexpr double kNoTorsion = double(1.0e-10f);
constexpr double kNoDirection = double(1.0e-10f);

// Only the magnitude is kept, and a magnitude below 1.0E-10 is cleared to 0.
double Mark(double v) {
  const double a = std::fabs(v);
  return a < kNoDirection ? 0.0 : a;
}

void CheckCapData(const model::PileCap& cap) {
  if (cap.length_yy <= 0.0 || cap.width_zz_as_read <= 0.0 || cap.thickness_xx <= 0.0) {
    throw PlateStop(run::kStatusPlateModelRejected,
                    "the flexible cap needs a LENGTH,YY, WIDTH,ZZ and THICKNESS,XX above 0; the "
                    "pile cap record gives " +
                        ShortNumber(cap.length_yy) + ", " + ShortNumber(cap.width_zz_as_read) +
                        " and " + ShortNumber(cap.thickness_xx));
  }
  const int32_t m = cap.plate_elements_y;
  const int32_t n = cap.plate_elements_z;
  if (m < 1 || n < 1 || m > kMaxPlateElementsPerSide || n > kMaxPlateElementsPerSide) {
    throw PlateStop(run::kStatusPlateModelRejected,
                    "the flexible cap needs from 1 to " + std::to_string(kMaxPlateElementsPerSide) +
                        " plate elements along Y and along Z; the plate record of the pile cap "
                        "gives " +
                        std::to_string(m) + " along Y and " + std::to_string(n) + " along Z");
  }
}

}  // namespace

double TorsionLever(const model::PileCap& cap) {
  // The lever is the smallest cap dimension unless the plate edge nearest the origin is closer.
  // For example, L = 10, W = 4, T = 2 and plate_y = 4 give edges 9, 1, 2, 2, so the lever is 1.
  const double a = std::min({cap.thickness_xx, cap.length_yy, cap.width_zz_as_read});
  // The plate spans Y from Yc - L/2 to Yc + L/2 and Z from -Zc - W/2 to -Zc + W/2.
  const double half_l = 0.5 * cap.length_yy, half_w = 0.5 * cap.width_zz_as_read;
  const double edge = std::min(
      {half_l + cap.plate_y, half_l - cap.plate_y, half_w - cap.plate_z, half_w + cap.plate_z});
  // An origin on or beyond a plate edge (edge <= 0) falls back to the smallest dimension.
  return edge > 0.0 && edge < a ? edge : a;
}

std::vector<PointValues> TorsionCouple(double p4, double a) {
  // Each of the eight forces is tangent to the circle of radius a and makes the moment f a about
  // X. Together they give p4 with no net force.
  const double f = p4 / (8.0 * a);
  const double b = a * std::sqrt(2.0) / 2.0;
  const double g = f * std::sqrt(2.0) / 2.0;
  struct Row {
    double y, z, fy, fz;
  };
  const Row rows[8] = {{a, 0.0, 0.0, f}, {0.0, a, -f, 0.0}, {-a, 0.0, 0.0, -f}, {0.0, -a, f, 0.0},
                       {b, b, -g, g},    {-b, b, -g, -g},   {-b, -b, g, -g},    {b, -b, g, g}};
  std::vector<PointValues> out;
  for (const Row& r : rows) {
    PointValues p;
    p.point = {0.0, r.y, r.z};
    p.values = {0.0, r.fy, r.fz, 0.0, 0.0, 0.0};
    out.push_back(p);
  }
  return out;
}

PlateModel BuildCapPlateModel(run::Run& run, const std::array<double, 6>& load) {
  const model::ProjectModel& m = run.model;
  const model::PileCap& cap = m.cap;
  CheckCapData(cap);

  PlateModel model;
  model.title = kPlateModelTitle;
  CapPlan plan;
  plan.length = cap.length_yy;
  plan.width = cap.width_zz_as_read;
  plan.centre_y = cap.plate_y;
  plan.centre_z = cap.plate_z;
  plan.elements_y = cap.plate_elements_y;
  plan.elements_z = cap.plate_elements_z;
  BuildCapMesh(plan, model);

  model.materials.push_back({1, cap.plate_modulus, cap.plate_poisson, cap.thickness_xx});

  PointValues origin;
  // Component 3, the torsion, is left out here and applied as the couple below.
  origin.values = {load[0], load[1], load[2], 0.0, load[4], load[5]};
  model.concentrated_loads.push_back(origin);
  if (std::fabs(load[3]) > kNoTorsion) {
    for (const PointValues& p : TorsionCouple(load[3], TorsionLever(cap))) {
      model.concentrated_loads.push_back(p);
    }
  }

  const auto& prepared = run.State<input::PreparedData>().piles;
  for (size_t i = 0; i < m.pile_groups.size(); ++i) {
    const model::PileGroup& g = m.pile_groups[i];
    const double third = i < prepared.size() ? prepared[i].third_angle : 0.0;
    // A row pinned in Y gets zero fixity in all three rotations; any other connection gets full
    // fixity.
    const double fixity = g.connect_y == model::kConnectPin ? 0.0 : 1.0;
    PilePoint pile;
    pile.head = {g.cor_x, g.cor_y, g.cor_z};
    pile.marks = {Mark(std::cos(g.alpha)),
                  Mark(std::cos(third) * std::cos(g.beta)),
                  Mark(std::sin(third) * std::cos(g.beta)),
                  fixity,
                  fixity,
                  fixity};
    model.piles.push_back(pile);
  }

  PlateControl& c = model.control;
  c.nmats = 1;
  c.nnode = kNodesPerElement;
  c.ngaus = 2;
  c.nclod = static_cast<int32_t>(model.concentrated_loads.size());
  c.nctsti = static_cast<int32_t>(model.piles.size());
  c.pile_springs = 1;

  const model::AnalysisControl& a = m.control.current;
  // The load runs from 0 to 1 in steps of the current load factor, down to the minimum factor.
  model.stepping.dt = a.load_factor;
  model.stepping.tini = 0.0;
  model.stepping.tend = 1.0;
  model.stepping.dtmin = a.min_load_factor;
  model.stepping.maxiter = a.max_iter_foundation;
  model.stepping.tolerance = a.tol_reaction;
  return model;
}

}  // namespace korva::plate
