#include "engine/base/worker.h"

namespace grubbin {

Worker::Worker() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

Worker::~Worker() {
  thread_.request_stop();
  thread_.join();
}

void Worker::Add(Order order, std::function<void()> task) {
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

void Worker::Run(const std::stop_token& stop) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, stop, [this] { return !tasks_.empty(); });
      if (stop.stop_requested()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}

}  // namespace grubbin
