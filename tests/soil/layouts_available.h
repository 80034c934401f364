#pragma once
// Tests that read report text need the layout interpreter; until it is on main they skip.

#include <gtest/gtest.h>

#include <stdexcept>

#include "text/format.h"

#define KORVA_REQUIRE_LAYOUTS()                                               \
  do {                                                                        \
    try {                                                                     \
      (void)::korva::text::Format("(I1)", 1);                                 \
    } catch (const std::logic_error&) {                                       \
      GTEST_SKIP() << "the layout interpreter is not built in this checkout"; \
    }                                                                         \
  } while (0)
