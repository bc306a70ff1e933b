/*
 * Links each per-run state into a list on construction, and walks that list to reset them.
 */
#include "engine/base/per_run.h"

namespace grubbin {
namespace {

// Set before any constructor runs, so static objects in different source files can link themselves
// in any order.
constinit detail::PerRunBase* first = nullptr;

}  // namespace

detail::PerRunBase::PerRunBase() : next_(std::exchange(first, this)) {}

void ResetPerRunState() {
  for (detail::PerRunBase* state = first; state; state = state->next_) state->Reset();
}

}  // namespace grubbin
