#pragma once
// A fixed set of threads that work through the tasks of one loop at a time: the piles of a group
// evaluation, each evaluated on whichever thread is free. The thread that calls ForEach works on
// the tasks too (as worker 0) and returns when every task has run; the pool belongs to one run,
// so two runs in one process have their own threads.
//
//   run::WorkerPool pool(run.threads);
//   pool.ForEach(piles, [&](int32_t i, int32_t worker) { ... workspaces[worker] ... });
//
// A task learns which worker runs it so that it can use that worker's scratch; which worker
// takes which task is not fixed, so a task's result must not depend on it.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace korva::run {

class WorkerPool {
 public:
  // Starts workers - 1 threads beside the caller's. A thread the system refuses leaves the pool
  // smaller (at least the caller's own thread remains).
  explicit WorkerPool(int32_t workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The number of workers, the calling thread included.
  int32_t Workers() const { return static_cast<int32_t>(threads_.size()) + 1; }

  // Runs task(i, worker) for i = 0..count-1, each once, on the workers (worker from 0 to
  // Workers() - 1; the caller is worker 0), and returns when all have run. When tasks throw, the
  // exception of the task with the lowest index is thrown here after all tasks have stopped.
  void ForEach(int32_t count, const std::function<void(int32_t index, int32_t worker)>& task);

 private:
  void Work(int32_t worker);
  void RunTasks(int32_t worker);

  std::mutex mutex_;
  std::condition_variable start_;  // a new loop for the threads
  std::condition_variable done_;   // a thread has finished its share of the loop
  std::vector<std::thread> threads_;
  // The loop under way (guarded by mutex_, except that next_ hands out the task indices).
  const std::function<void(int32_t, int32_t)>* task_ = nullptr;
  int32_t count_ = 0;
  int32_t next_ = 0;
  int32_t busy_ = 0;  // threads still working on the loop
  uint64_t loop_ = 0;
  bool stopping_ = false;
  int32_t failed_index_ = -1;
  std::exception_ptr failure_;
};

}  // namespace korva::run
