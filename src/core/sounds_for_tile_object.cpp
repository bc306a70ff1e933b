/*
 * Keeps a table from name to `MySound` for the children of one node and passes each request on to
 * the sound it names. `Sounds` fills the table once, first turning the entries listed in data into
 * child nodes, and the other methods reach the sounds through it. Most lookups go through
 * `Require`, which reports an unknown name and returns null, so that the caller then does nothing.
 * The node is also moved to the main camera's depth: when first active, before a sound plays, and
 * each frame for a player or a moving object.
 */
#include "core/sounds_for_tile_object.h"

#include "core/music_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/problems.h"
#include "engine/render/camera.h"
#include "engine/resources/fields.h"
#include "world/tile_object.h"

namespace grubbin {

SoundsForTileObject::Listed SoundsForTileObject::Listed::FromData(const Data& data) {
  // A value that is not a map is the clip list itself, so `hurt: effects/hit` leaves volume, pitch
  // and the rest at their defaults.
  if (!data.IsMap()) return {.clipsList = ClipList::FromData(data)};
  Listed listed;
  Fields fields;
  fields("clipsList", listed.clipsList);
  fields("volume", listed.volume);
  fields("pitch", listed.pitch);
  fields("probabilityToPlayPercentage", listed.probabilityToPlayPercentage);
  fields("randomSeek", listed.randomSeek);
  fields("ownSource", listed.ownSource);
  for (const Data& entry : data.Entries()) fields.Load(entry, nullptr);
  if (listed.pitch <= 0) data.Fail("a pitch must be above 0");
  // The pitch belongs to a source, so it must not be the shared one.
  listed.ownSource = listed.ownSource || listed.pitch != 1;
  return listed;
}

void SoundsForTileObject::Describe(Fields& fields) { fields("sounds", sounds); }

const OrderedMap<Ref<MySound>>& SoundsForTileObject::Sounds() {
  // A template leaves here before the flag is touched, so it gains no child nodes. Otherwise the
  // flag is set before the work starts, and a nested call gets the table as it stands instead of
  // collecting again.
  if (GetNode().IsTemplate() || std::exchange(collected_, true)) return mySoundsDict_;

  audioSource = GetNode().GetComponent<AudioSource>();
  if (!audioSource && !sounds.empty()) audioSource = GetNode().AddComponent<AudioSource>();
  for (const auto& [name, listed] : sounds) {
    // A node already found under that name wins, and the listed entry is then ignored.
    if (!GetNode().Find(name)) AddListed(name, listed);
  }
  // This must follow the loop above, so that the nodes just made are collected together with those
  // that were there before.
  for (const Ref<Node>& child : GetNode().Children()) {
    if (const auto sound = child->GetComponent<MySound>()) {
      mySoundsDict_[child->Name()] = sound;
    } else {
      ReportProblem("SoundsForTileObject error: wrong MySound in {}   ({})", OwnerName(), child->Name());
    }
  }
  return mySoundsDict_;
}

void SoundsForTileObject::AddListed(const std::string& name, const Listed& listed) {
  const Ref<Node> node = Node::Create(name, &GetNode());
  // The pitch is applied only here. An entry with pitch 1.2 and no `ownSource` still gets a
  // source, because `FromData` switches `ownSource` on for any pitch other than 1.
  if (listed.ownSource) node->AddComponent<AudioSource>()->pitch = listed.pitch;
  const Ref<MySound> sound = node->AddComponent<MySound>();
  sound->clipsList = listed.clipsList;
  sound->volume = listed.volume;
  sound->probabilityToPlayPercentage = listed.probabilityToPlayPercentage;
  sound->randomSeek = listed.randomSeek;
}

void SoundsForTileObject::OnFirstActive() {
  // `DoesInstanceExist` is asked rather than `Instance`, so a scene without a music manager logs
  // no error and the source keeps its own settings.
  const Ref<MusicManager> music = MusicManager::DoesInstanceExist();
  if (audioSource && music) music->SetAudioSourceParams(*audioSource);
  if (!audioSource && !Sounds().empty()) LogInfo("audioSource == null   {}", OwnerName());
  SetPositionOnCameraZ();
}

void SoundsForTileObject::LateUpdate() {
  if (myPlayer || (myTileOject && myTileOject->isMoving)) SetPositionOnCameraZ();
}

void SoundsForTileObject::SetPositionOnCameraZ() {
  // Without a main camera the depth stays as it was.
  if (const Ref<Camera> camera = Camera::Main()) GetNode().SetDepth(camera->GetNode().Depth());
}

void SoundsForTileObject::Play(std::string_view name, bool loop, float intervalBettweenLoopsMin,
                               float intervalBettweenLoopsMax, float delay) {
  const Ref<MySound> sound = Require("Play", name);
  if (!sound) return;
  // A pooled object that stands still may have been put somewhere else since its first frame.
  SetPositionOnCameraZ();
  sound->Play({loop, intervalBettweenLoopsMin, intervalBettweenLoopsMax, delay});
}

void SoundsForTileObject::Stop(std::string_view name, bool stopIndependentSourceAudioToo) {
  if (name.empty()) {
    // "" is handled before any lookup, since `Require` would report it as a missing sound.
    for (const auto& [key, sound] : Sounds()) sound->Stop(stopIndependentSourceAudioToo);
  } else if (const Ref<MySound> sound = Require("Stop", name)) {
    sound->Stop(stopIndependentSourceAudioToo);
  }
}

bool SoundsForTileObject::IsPlaying(std::string_view name) {
  if (name.empty()) return std::ranges::any_of(Sounds(), [](const auto& entry) { return entry.second->IsPlaying(); });
  const Ref<MySound> sound = Require("IsPlaying", name);
  // An unknown name counts as not playing once it is reported, so `WaitForSoundPlaying` ends at
  // once instead of waiting forever.
  return sound && sound->IsPlaying();
}

void SoundsForTileObject::SetVolumePostMultiplier(std::string_view name, float multiplier) {
  if (const Ref<MySound> sound = Require("SetVolume", name)) sound->SetVolumePostMultiplier(multiplier);
}

// The name is taken by value because the coroutine lives on after the call returns, when a view
// could point at a string that is gone. With "" it waits until none of the sounds plays.
Sequence SoundsForTileObject::WaitForSoundPlaying(std::string name) {
  while (IsPlaying(name)) co_await NextFrame();
}

void SoundsForTileObject::SetMute(bool mute) {
  for (const auto& [name, sound] : Sounds()) sound->SetMute(mute);
}

void SoundsForTileObject::SetMinMaxDistanceForIndependentAudioSource(std::string_view name, float min, float max) {
  // The lookup bypasses `Require`, so an unknown name is passed over without a report, as is a
  // sound that has no independent source.
  const Ref<MySound> sound = GetMySoundWith(name);
  if (const Ref<AudioSource> source = sound ? sound->GetMyIndependentAudioSource() : nullptr) {
    source->minDistance = min;
    source->maxDistance = max;
  }
}

Ref<MySound> SoundsForTileObject::Require(std::string_view operation, std::string_view name) {
  const Ref<MySound> sound = GetMySoundWith(name);
  // A problem rather than a log line, so that a misnamed sound fails a test instead of staying silent unnoticed.
  if (!sound) {
    ReportProblem("Error in SoundsTileObject.{}() in sceneObject:'{}' - sound '{}' doesn't exist", operation,
                  OwnerName(), name);
  }
  return sound;
}

std::string SoundsForTileObject::OwnerName() const {
  // The sounds sit on a node of their own, so reports name its parent, which is the object they
  // belong to. A node without a parent gives its own name.
  const Ref<Node> owner = GetNode().Parent();
  return owner ? owner->Name() : Name();
}

}  // namespace grubbin
