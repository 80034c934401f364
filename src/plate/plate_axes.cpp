/*
 * Maps six-component vectors between cap and plate order through kPlateAxisLinks and builds the
 * rigid-body lever matrix. Each sign is ±1, so PlateToCap undoes CapToPlate: cap X = 3 becomes UZ
 * = -3 and comes back as 3.
 */
#include "plate/plate_axes.h"

namespace korva::plate {

Vec6 CapToPlate(const Vec6& cap) {
  Vec6 plate{};
  for (int p = 0; p < 6; ++p) {
    const AxisLink& link = kPlateAxisLinks[p];
    plate[p] = link.sign * cap[link.cap_index];
  }
  return plate;
}

Vec6 PlateToCap(const Vec6& plate) {
  Vec6 cap{};
  for (int p = 0; p < 6; ++p) {
    const AxisLink& link = kPlateAxisLinks[p];
    cap[link.cap_index] = link.sign * plate[p];
  }
  return cap;
}

Mat6 LeverMatrix(double dx, double dy, double dz) {
  Mat6 l{};
  for (int i = 0; i < 6; ++i) l[i + 6 * i] = 1.0;
  // translation of the head = translation + rotation x offset
  auto set = [&l](int row, int col, double v) { l[row + 6 * col] = v; };
  set(0, 4, dz);
  set(0, 5, -dy);
  set(1, 3, -dz);
  set(1, 5, dx);
  set(2, 3, dy);
  set(2, 4, -dx);
  return l;
}

}  // namespace korva::plate
