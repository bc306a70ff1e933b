/*
 * Runs queued tasks on one thread and collects their problems until the main thread asks for them.
 * The mutex guards the queue and the problem list, and is not held while a task runs, so tasks can
 * be added meanwhile.
 */
#include "engine/base/worker.h"

#include <fmt/format.h>

#include "engine/base/problems.h"

namespace grubbin {

Worker::Worker(Task whenIdle)
    : whenIdle_(std::move(whenIdle)), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

Worker::~Worker() { Stop(); }

void Worker::Add(Order order, Task task) {
  {
    const std::scoped_lock lock(mutex_);
    if (order == Order::First) {
      tasks_.push_front(std::move(task));
    } else {
      tasks_.push_back(std::move(task));
    }
  }
  wake_.notify_one();
}

void Worker::Stop() {
  // Already joined by an earlier call, as when the destructor follows an explicit Stop.
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
  const std::scoped_lock lock(mutex_);
  tasks_.clear();
}

void Worker::ReportProblems() {
  std::vector<std::string> problems;
  {
    const std::scoped_lock lock(mutex_);
    // Taken out under the lock but reported after it, so that the thread is not held up by the
    // logging.
    problems.swap(problems_);
  }
  for (std::string& problem : problems) ReportProblemText(std::move(problem));
}

void Worker::Run(const std::stop_token& stop) {
  bool ranSinceIdle = false;
  const auto idle = [&] {
    // The flag is cleared first, so the idle task runs once for each busy spell.
    if (std::exchange(ranSinceIdle, false) && whenIdle_) RunOne(whenIdle_);
  };
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      if (tasks_.empty() && ranSinceIdle) {
        // RunOne locks the same mutex to store a problem, so it must be free here. The loop then
        // starts over, because tasks may have arrived meanwhile.
        lock.unlock();
        idle();
        continue;
      }
      wake_.wait(lock, stop, [this] { return !tasks_.empty(); });
      // A stop wins over waiting tasks, which stay in the queue for Stop to clear.
      if (stop.stop_requested()) break;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    RunOne(task);
    ranSinceIdle = true;
  }
  idle();
}

void Worker::RunOne(const Task& task) {
  std::string problem;
  // An exception that left the thread's function would end the whole program, so it becomes a
  // problem text.
  try {
    task(problem);
  } catch (const std::exception& error) {
    problem = fmt::format("a task of the thread alongside play failed: {}", error.what());
  } catch (...) {
    problem = "a task of the thread alongside play failed";
  }
  if (problem.empty()) return;
  const std::scoped_lock lock(mutex_);
  problems_.push_back(std::move(problem));
}

}  // namespace grubbin
