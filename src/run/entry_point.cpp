#include "run/entry_point.h"

#include "run/run.h"

namespace korva::run {

int32_t Rovida8(int32_t interface_value) {
  if (interface_value != 13) return kStatusWrongInterface;
  Run run;
  return run.status;
}

}  // namespace korva::run
