#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace grubbin {

/// Runs tasks one after another on a thread of its own, in the order they were added, but for those put first.
class Worker {
 public:
  enum class Order { First, Last };

  Worker();
  /// Waits for the task that runs; those that have not started are dropped.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  /// First: before every task that has not started.
  void Add(Order order, std::function<void()> task);
  void Add(std::function<void()> task) { Add(Order::Last, std::move(task)); }

 private:
  void Run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> tasks_;
  // Last, so that it stops before what it reads goes.
  std::jthread thread_;
};

}  // namespace grubbin
