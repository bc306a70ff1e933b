/*
 * Keeps the enabled listeners in the order in which they were switched on, so that switching off
 * the last one gives hearing back to the one before.
 */
#include "engine/audio/audio_listener.h"

#include "engine/base/per_run.h"
#include "engine/scene/node.h"

namespace grubbin {
namespace {

PerRun<std::vector<const AudioListener*>> listeners;

}  // namespace

std::optional<Vec3> AudioListener::ActivePosition() {
  if (listeners->empty()) return std::nullopt;
  return listeners->back()->GetNode().Position3();
}

void AudioListener::OnEnabled() { listeners->push_back(this); }

void AudioListener::OnDisabled() { std::erase(*listeners, this); }

}  // namespace grubbin
