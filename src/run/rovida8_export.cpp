// The exported entry point of the shared library, under both names the hosts look for.

#include <cstdint>

#include "run/entry_point.h"

extern "C" {

__attribute__((visibility("default"))) int32_t ROVIDA8(int32_t interface_value) {
  return korva::run::Rovida8(interface_value);
}

__attribute__((visibility("default"))) int32_t _ROVIDA8(int32_t interface_value) {
  return korva::run::Rovida8(interface_value);
}
}
