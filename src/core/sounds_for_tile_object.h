#pragma once

#include <string>
#include <string_view>

#include "core/my_sound.h"
#include "engine/base/ordered_map.h"

namespace grubbin {

class Player;
class TileObject;

/// The named sounds of one object: each child of its node is a `MySound`. It has a node of its own, because it keeps
/// that at the camera's depth. A template may list the children in short:
///
///     SoundsForTileObject:
///       sounds:
///         hurt: effects/hit
///         walk: {clipsList: effects/walk_light, volume: 0.5, ownSource: true}
///
/// A sound that loops, or that must not be cut off by the object's next one, needs its own source.
class SoundsForTileObject : public Component {
 public:
  struct Listed {
    static Listed FromData(const Data& data);

    ClipList clipsList;
    float volume = 1;
    float pitch = 1;
    int probabilityToPlayPercentage = 100;
    bool randomSeek = false;
    bool ownSource = false;
  };

  void Describe(Fields& fields) override;
  void OnCreated() override { Sounds(); }
  void OnFirstActive() override;
  void LateUpdate() override;

  /// A name that no sound has is reported, here and in the next three; ask `IsExist` where a sound is optional.
  void Play(std::string_view name, bool loop = false, float intervalBettweenLoopsMin = 0,
            float intervalBettweenLoopsMax = 0, float delay = 0);
  /// "" stops them all.
  void Stop(std::string_view name, bool stopIndependentSourceAudioToo = true);
  /// "" asks for any.
  bool IsPlaying(std::string_view name);
  void SetVolumePostMultiplier(std::string_view name, float multiplier);
  Sequence WaitForSoundPlaying(std::string name);

  void SetMute(bool mute);
  bool IsExist(std::string_view name) { return Sounds().Contains(name); }
  Ref<MySound> GetMySoundWith(std::string_view name) { return Sounds().Get(name); }
  void SetMinMaxDistanceForIndependentAudioSource(std::string_view name, float min, float max);
  void SetPositionOnCameraZ();

  OrderedMap<Listed> sounds;

  Ref<AudioSource> audioSource;
  /// Its owner sets one of these.
  Ref<TileObject> myTileOject;
  Ref<Player> myPlayer;

 private:
  /// Collected on first use, since the owner is created before its holder and may play a sound at once.
  const OrderedMap<Ref<MySound>>& Sounds();
  void AddListed(const std::string& name, const Listed& listed);
  Ref<MySound> Require(std::string_view operation, std::string_view name);
  std::string OwnerName() const;

  OrderedMap<Ref<MySound>> mySoundsDict_;
  bool collected_ = false;
};

}  // namespace grubbin
