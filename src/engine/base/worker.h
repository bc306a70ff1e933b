#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace grubbin {

/// Runs tasks one after another on a thread of its own, in the order they were added, but for those put first. What a
/// task finds wrong, and what it throws, waits for the main thread to report it.
class Worker {
 public:
  enum class Order { First, Last };
  /// Sets `problem` to what it found wrong, if anything.
  using Task = std::function<void(std::string& problem)>;

  /// `whenIdle` runs on the thread each time it has run all the tasks there were, and as it stops if it ran any since,
  /// so that it may let go of what only its tasks use.
  explicit Worker(Task whenIdle = {});
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  /// First: before every task that has not started.
  void Add(Order order, Task task);
  void Add(Task task) { Add(Order::Last, std::move(task)); }
  /// Waits for the task that runs; those that have not started are dropped.
  void Stop();
  /// On the main thread: reports the problems of the tasks run since the last call.
  void ReportProblems();

 private:
  void Run(const std::stop_token& stop);
  void RunOne(const Task& task);

  const Task whenIdle_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Task> tasks_;
  std::vector<std::string> problems_;
  // Last, so that it stops before what it reads goes.
  std::jthread thread_;
};

}  // namespace grubbin
