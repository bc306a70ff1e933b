/*
 * Queues the services' answers and runs them in the order posted, at the next delivery.
 */
#include "engine/services/completion.h"

#include "engine/base/per_run.h"
#include "engine/base/problems.h"

namespace grubbin {
namespace {

struct Posted {
  Ref<Object> owner;
  std::function<void()> call;
};

PerRun<std::vector<Posted>> posted;

}  // namespace

void detail::PostCompletion(Ref<Object> owner, std::function<void()> call) {
  posted->push_back({owner, std::move(call)});
}

void DeliverCompletions() {
  // The queue is emptied first, so an answer posted by a handler waits for the following delivery.
  for (const Posted& completion : std::exchange(*posted, {})) {
    try {
      if (completion.owner) completion.call();
    } catch (const std::exception& error) {
      ReportProblem("A service's completion failed: {}", error.what());
    }
  }
}

}  // namespace grubbin
