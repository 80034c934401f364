#pragma once
// The depth factors of the stiff clay below the water table: AS for static loading and AC for
// cyclic loading, against the ratio r of the depth to the pile width.

namespace korva::soil {

// Linear in the table r = 0, 1, ..., 5 (AS) or 0..3 (AC); the first segment extended below r = 0
// and the last one beyond the table.
double ClayFactorAs(double r);
double ClayFactorAc(double r);

}  // namespace korva::soil
