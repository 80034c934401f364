#pragma once
// The shared error state of one cap analysis, and the counters of piles that may fail.
//
// Non-fatal trouble inside one analysis is kept here rather than in the status word: a pile whose
// lateral analysis does not converge (or whose input p-y curves do not reach one of its nodes), a
// singular cap stiffness, piles pushed beyond the ends of their axial or torsional curves. The cap
// solver resets it at the start of each of its iterations, reads it after every group evaluation
// and turns what is left at the end into the completion code of the analysis. The run goes on
// with the next load case or combination.

#include <cstdint>

namespace korva::group {

inline constexpr int32_t kCapErrorNone = 0;
// A pile analysis did not converge, or input p-y curves end above a pile node: the group
// evaluation that met it is not meaningful and the cap solver discards it.
inline constexpr int32_t kCapErrorPileNotConverged = 1;
// The tangent stiffness of the cap is singular.
inline constexpr int32_t kCapErrorSingularStiffness = 2;
// Some piles may fail in bearing, pull-out or torsion (set after the step loop).
inline constexpr int32_t kCapErrorPilesMayFail = 3;

struct CapErrors {
  int32_t state = kCapErrorNone;  // 0 to 3, above
  // Piles of the last group evaluation that went beyond an end of their curves.
  int32_t bearing_failures = 0;
  int32_t pull_out_failures = 0;
  int32_t torsion_failures = 0;

  // Start of a cap iteration: no error, no counted piles.
  void Reset() { *this = CapErrors{}; }
};

}  // namespace korva::group
