#pragma once

#include <string>

#include "story/character.h"
#include "story/characters/vendors.h"

// The figures whose whole part is one short scene.
namespace grubbin {

/// Taunts the hero once on the road, and runs off for good. He has the farmer's wares, but takes no taps.
class Character_KnucklepoopFirst : public Vendor {
 public:
  void OnAwakeAndRegisterDelegates() override;
  bool CanShowExplanationMark() override;

 private:
  std::string_view QuestToMe() const override;
  void ShopAction() const override;
  void OnGeneratedDelegate();
  Sequence FirstTalkSequence();

  Ref<TileObject> helper_;
};

/// Lorella on her visit to the wizard, whose scene moves her.
class Character_LorellaInButtdalfHouse : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  float GetTileObjectSpeed() override;

 private:
  void OnGeneratedDelegate();
};

/// Laments the ruined house in town.
class Character_FartyTown : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;

  /// Goes into the ruin, and stays there.
  Sequence WalkToHouseSequence();
};

/// Cries for its socks in the winter adventure, and opens the way home once it has them.
class Charater_AdventureAPoops : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

 private:
  void OnGeneratedDelegate();
  Sequence DuckAppearSequence(std::string text, float delay, bool showTownfartToMenu);

  bool duckAppearedOnce_ = false;
};

}  // namespace grubbin
