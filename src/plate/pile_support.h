#pragma once
// The piles under a flexible cap, as the group analysis sees them. The plate solver asks them
// for the stiffness of every pile head in every iteration and for the head forces after the
// last step; the group analysis answers with its single-pile analyses.

#include <array>
#include <cstdint>

namespace korva::plate {

// Forces and displacements are in global axes and the cap's degree-of-freedom order: 1 X
// (vertical, positive downward), 2 Y, 3 Z, 4..6 rotations about X, Y, Z. Piles are numbered
// from 1 in the order of the pile rows.
class PileSupport {
 public:
  virtual ~PileSupport() = default;
  // The 6 by 6 tangent of Response at the head displacement `u_head`, by central differences,
  // held column-major: k[row + 6 * j] = d f(row) / d u_head(j). A stiff pile gives a
  // negative-definite tangent (its force opposes the displacement). A nonzero return is a fatal
  // status of the pile analysis: the plate solver stops and returns it.
  virtual int32_t Tangent(int32_t pile, const std::array<double, 6>& u_head,
                          std::array<double, 36>& k) = 0;
  // The force and moment the pile exerts ON THE CAP at its head for the head displacement
  // `u_head`. A nonzero return is a fatal status of the pile analysis, as for Tangent.
  virtual int32_t Response(int32_t pile, const std::array<double, 6>& u_head,
                           std::array<double, 6>& f) = 0;
};

}  // namespace korva::plate
