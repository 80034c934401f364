// The threads of a run: every task of a loop runs once, on a worker the pool names; a task that
// throws hands its exception (the lowest task's) to the caller and leaves the pool usable; a pool
// of one worker is the caller alone.

#include "run/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace korva::run {
namespace {

TEST(WorkerPool, EveryTaskRunsOnceOnAWorkerOfThePool) {
  WorkerPool pool(3);
  ASSERT_GE(pool.Workers(), 1);
  ASSERT_LE(pool.Workers(), 3);
  for (const int32_t count : {0, 1, 2, 7, 500}) {
    std::vector<std::atomic<int>> runs(count);
    std::vector<int32_t> workers(count, -1);
    pool.ForEach(count, [&](int32_t i, int32_t worker) {
      ++runs[i];
      workers[i] = worker;
    });
    for (int32_t i = 0; i < count; ++i) {
      EXPECT_EQ(runs[i].load(), 1) << count << " tasks, task " << i;
      EXPECT_GE(workers[i], 0);
      EXPECT_LT(workers[i], pool.Workers());
    }
  }
}

TEST(WorkerPool, TasksRunAtOnceOnTheThreadsOfThePool) {
  // Two tasks that each wait for the other to start can only finish on two threads.
  WorkerPool pool(2);
  if (pool.Workers() < 2) GTEST_SKIP() << "the system gave the pool no second thread";
  std::atomic<int> started{0};
  std::set<std::thread::id> threads;
  std::mutex m;
  pool.ForEach(2, [&](int32_t, int32_t) {
    ++started;
    while (started.load() < 2) std::this_thread::yield();
    std::lock_guard<std::mutex> lock(m);
    threads.insert(std::this_thread::get_id());
  });
  EXPECT_EQ(threads.size(), 2u);
}

TEST(WorkerPool, TheLowestFailingTaskIsThrownAndThePoolGoesOn) {
  WorkerPool pool(2);
  std::atomic<int> ran{0};
  try {
    pool.ForEach(40, [&](int32_t i, int32_t) {
      ++ran;
      if (i == 17 || i == 31) throw std::runtime_error("task " + std::to_string(i));
    });
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "task 17");
  }
  EXPECT_EQ(ran.load(), 40);  // the other tasks still ran
  int32_t sum = 0;
  std::vector<int32_t> values(10, 0);
  pool.ForEach(10, [&](int32_t i, int32_t) { values[i] = i; });
  for (int32_t v : values) sum += v;
  EXPECT_EQ(sum, 45);
}

TEST(WorkerPool, OneWorkerIsTheCallingThread) {
  WorkerPool pool(1);
  EXPECT_EQ(pool.Workers(), 1);
  const std::thread::id caller = std::this_thread::get_id();
  pool.ForEach(5, [&](int32_t, int32_t worker) {
    EXPECT_EQ(worker, 0);
    EXPECT_EQ(std::this_thread::get_id(), caller);
  });
}

}  // namespace
}  // namespace korva::run
