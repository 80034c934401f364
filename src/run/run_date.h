#pragma once
// The date and time of a run, taken once per run from the local clock.

#include "run/run.h"

namespace korva::run {

// The local date and time now.
RunDate LocalClock();

// "January" to "December" for months 1 to 12; empty for any other value.
const char* MonthName(int month);

}  // namespace korva::run
