// The lateral pile analysis runs 13 times per pile in every cap iteration, so a call must not
// touch the heap: its arrays are fixed-size members of the run's solver state. The global
// allocation functions of this test program count the allocations made while a test asks them to.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "lateral_test_model.h"
#include "pile/lateral_loads.h"
#include "text/format.h"

// The sanitizer build keeps its own allocation functions (they find mismatched new and delete in
// the whole suite), so the counting ones exist only in the ordinary build.
#ifndef __SANITIZE_ADDRESS__
#define KORVA_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

#ifdef KORVA_COUNT_ALLOCATIONS
void* Allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
  return std::malloc(size == 0 ? 1 : size);
}
#endif
}  // namespace

#ifdef KORVA_COUNT_ALLOCATIONS
// Every ordinary (not over-aligned) allocation function goes through malloc and free, so that
// memory taken by one form and given back by another stays consistent. (The compiler cannot see
// that operator new here is malloc, and warns about the free in operator delete.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

namespace korva::pile {
namespace {

using testing::LateralModel;

// Allocations made by `call` once the run has met the pile (the first call creates the working
// states of the run and the pile's equivalent depths).
template <class Call>
long AllocationsOfACall(Call call) {
  call();
  allocations = 0;
  counting = true;
  call();
  counting = false;
  return allocations.load();
}

TEST(LateralPileAllocation, ACallAllocatesNothing) {
#ifndef KORVA_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocations are counted in the build without sanitizers";
#endif
  // The counter sees what it should: a report line is a new string.
  ASSERT_GT(AllocationsOfACall([] {
              const std::string line = text::Format("(5X,'NUMBER OF ITERATIONS IN LLP = ',I5)", 7);
              EXPECT_EQ(line.size(), 41u);
            }),
            0);

  struct Case {
    const char* what;
    bool input_curves, nonlinear_ei;
    int32_t increments;
  };
  const Case cases[] = {
      {"soft clay, 100 increments", false, false, 100},
      {"soft clay, moment-curvature curves", false, true, 50},
      {"input p-y curves", true, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LateralModel t(600.0, c.increments);
    t.Pile().connect_z = model::kConnectRes;
    t.Pile().spr_z = 1.0e9;
    if (c.input_curves) {
      model::UserPySet set;
      for (double x : {0.0, 1200.0}) {
        model::UserPyCurve curve;
        curve.x = x;
        curve.points = {{0.0, 0.0}, {500.0, 0.5}, {800.0, 5.0}};
        set.curves.push_back(curve);
      }
      t.run.model.control.user_py_curves = 1;
      t.run.model.user_py_sets = {set};
      t.Pile().py_curve = 1;
    }
    if (c.nonlinear_ei) {
      const double ei = 29.0e6 * 2550.0;
      model::MomentCurvatureCurve curve;
      curve.points = {{0.0, 0.0}, {ei * 2.0e-5, 2.0e-5}, {1.2 * ei * 2.0e-5, 1.0e-3}};
      t.run.model.moment_curvature_sets.push_back({{curve}});
      t.run.model.control.user_moment_curvature = 1;
      t.run.model.properties[0].sections[0].nlei_y = 1;
      t.run.model.properties[0].sections[0].nlei_z = 1;
    }
    t.Prepare();
    auto& loads = t.run.State<PileLateralLoads>().piles;
    loads = {{{0.0, 5.0, 2.0}, {300.0, 0.0, 1.0}}};
    LateralResult r;
    const long count = AllocationsOfACall(
        [&] { r = t.Analyse({.uy = 0.6, .theta_y = 0.001, .uz = -0.3, .axial = 2.0e5}); });
    ASSERT_EQ(r.status, 0);
    ASSERT_TRUE(t.State().converged);
    EXPECT_GE(t.State().iterations, 3);
    EXPECT_EQ(count, 0);
  }
}

}  // namespace
}  // namespace korva::pile
