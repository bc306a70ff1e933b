#pragma once

#include <string>

#include "chamber_objects/tile_object_enviroment.h"
#include "engine/base/per_run.h"

namespace grubbin {

/// Watches, unseen, for an adventure's goal, and then has the guide declare it won.
class TileObject_AdventureObserver : public TileObject {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  std::string adventureId;

 private:
  void Watch();
  Sequence DuckAppearSequence(std::string text);

  bool logicLaunched_ = false;
};

/// A talking chest that gives its contents to whoever says yes. With a pad it bites first.
class TileObject_AdvertisChest : public TileObject_Enviroment {
 public:
  void Describe(Fields& fields) override;
  void OnEnviromentAwake() override;
  void OnTouchAction() override;

  /// Its answers are this with "_yes" and "_no".
  std::string conversationKey;

 private:
  void OnConversationEventDelegate(const std::string& answer);
  void AfterAdContunue();

  /// The one that was last spoken to.
  static inline PerRun<Ref<TileObject_AdvertisChest>> currentAdvertisChest_;
};

}  // namespace grubbin
