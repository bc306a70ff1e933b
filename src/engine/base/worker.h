#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace grubbin {

/// Runs tasks one after another on a thread of its own, in the order they were added.
class Worker {
 public:
  Worker();
  /// Waits for the task that runs; those that have not started are dropped.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Add(std::function<void()> task);

 private:
  void Run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> tasks_;
  // Last, so that it stops before what it reads goes.
  std::jthread thread_;
};

}  // namespace grubbin
