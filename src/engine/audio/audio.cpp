/*
 * Holds the sound device of a run, the playbacks and a queue of clips to decode ahead. Sources and
 * clips enter themselves through Begin and Prepare; Update then moves every playback on, drops
 * those that are over and prepares one clip. With no device the playbacks still advance, and are
 * given null.
 */
#include "engine/audio/audio.h"

#include <deque>

#include "engine/audio/audio_device.h"
#include "engine/audio/playback.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace grubbin {
namespace {

struct AudioState {
  std::unique_ptr<AudioDevice> device;
  std::vector<Playback> playbacks;  // After the device, whose voices they hold.
  std::deque<AudioClip> unprepared;
  bool isLoopback = false;
};

PerRun<AudioState> state;

// One clip a frame: a template's sounds are ready soon after it loads, and no frame pays for them all.
void PrepareNextClip() {
  // Clips made before a device is opened wait in the queue.
  if (!state->device || state->unprepared.empty()) return;
  const AudioClip clip = std::move(state->unprepared.front());
  state->unprepared.pop_front();
  // A file that could not be read has length 0 and is skipped.
  if (clip.Length() > 0) state->device->Prepare(clip);
}

}  // namespace

void Audio::OpenSpeakers() {
  if (state->device) return;
  state->device = AudioDevice::OpenSpeakers();
  if (!state->device) LogWarning("There is no sound device; playing without sound.");
}

void Audio::OpenLoopback() {
  if (state->device) throw std::logic_error("A sound device is open already");
  state->device = AudioDevice::OpenLoopback();
  state->isLoopback = state->device != nullptr;
}

std::vector<Vec2> Audio::Record(float seconds) {
  if (!state->isLoopback) throw std::logic_error("Only the loop-back device can be recorded");
  return state->device->Record(static_cast<int>(std::lround(seconds * AudioDevice::kLoopbackRate)));
}

void Audio::Update() {
  // The predicate does the work. Advancing can stop a source but not start one, so the vector does
  // not grow during the loop.
  std::erase_if(state->playbacks, [](Playback& playback) { return !playback.Update(state->device.get()); });
  PrepareNextClip();
}

void Audio::SetSuspended(bool suspended) {
  // The loop-back device renders only when Record asks, so it cannot run ahead.
  if (state->device && !state->isLoopback) state->device->SetSuspended(suspended);
}

std::size_t Audio::DecodedBytes() { return state->device ? state->device->DecodedBytes() : 0; }

void Audio::Prepare(const AudioClip& clip) { state->unprepared.push_back(clip); }

void Audio::Begin(AudioSource& source) { state->playbacks.emplace_back(source); }

}  // namespace grubbin
