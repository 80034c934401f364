/*
 * Runs the tasks of one loop at a time on the pool's threads and on the caller. ForEach publishes
 * the task under the mutex and bumps loop_ to wake the threads. Each worker takes indices from
 * next_ until they run out. ForEach then waits for busy_ to reach zero and rethrows the kept
 * failure.
 */
#include "run/worker_pool.h"

#include <system_error>

namespace korva::run {

WorkerPool::WorkerPool(int32_t workers) {
  // The loop starts at w = 1 because worker 0 is the thread that calls ForEach.
  for (int32_t w = 1; w < workers; ++w) {
    try {
      threads_.emplace_back([this, w] { Work(w); });
    } catch (const std::system_error&) {
      break;  // the system gives no more threads: the pool works with those it has
    }
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex so that a thread between its predicate check and its wait cannot miss
    // the wake.
    stopping_ = true;
  }
  start_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::RunTasks(int32_t worker) {
  for (;;) {
    int32_t i = 0;
    const std::function<void(int32_t, int32_t)>* task = nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (next_ >= count_) return;
      i = next_++;
      task = task_;
    }
    try {
      (*task)(i, worker);
    } catch (...) {
      std::lock_guard<std::mutex> lock(mutex_);
      // Keeps the lowest failing index: if tasks 5 and 2 both throw, in either order, task 2's
      // exception is the one rethrown.
      if (failed_index_ < 0 || i < failed_index_) {
        failed_index_ = i;
        failure_ = std::current_exception();
      }
    }
  }
}

void WorkerPool::Work(int32_t worker) {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Comparing loop_ with the last loop seen makes each thread join each loop once and ignore
      // spurious wakes.
      start_.wait(lock, [&] { return stopping_ || loop_ != seen; });
      if (stopping_) return;
      seen = loop_;
    }
    RunTasks(worker);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --busy_;
    }
    done_.notify_one();
  }
}

void WorkerPool::ForEach(int32_t count,
                         const std::function<void(int32_t index, int32_t worker)>& task) {
  if (count <= 0) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    failed_index_ = -1;
    failure_ = nullptr;
    busy_ = static_cast<int32_t>(threads_.size());
    ++loop_;
  }
  start_.notify_all();
  RunTasks(0);
  std::exception_ptr failure;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // Waits for every thread, so that no thread still uses task_ after ForEach returns; task_
    // points to the caller's argument.
    done_.wait(lock, [&] { return busy_ == 0; });
    task_ = nullptr;
    count_ = 0;
    failure = failure_;
    failure_ = nullptr;
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace korva::run
