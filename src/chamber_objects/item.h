#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "world/tile_object.h"

namespace grubbin {

/// Something that lies on a tile until the hero comes near, and then flies to him. By itself it goes into his
/// inventory; the kinds do other things on arrival.
class Item : public TileObject {
 public:
  enum class DropType { All, Regular, Collectable, Story, Scroll, Gem };

  /// `exchangeForACoinDividedByBase` counts in such parts of a coin.
  static constexpr int exchangeForACoinBase = 9000;

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override { OnItemAwake(); }

  virtual bool CanBeCollected() { return !dropInProgress; }
  bool IsInRangeOfPlayer() override;
  /// Starts its flight to the hero, once.
  void CollectMe();
  virtual void OnCollectItem();

  /// What the inventory gets for it.
  const std::string& GetItemId() const { return overrideItemId.empty() ? elementId : overrideItemId; }
  const Sprite& GetIcon() const { return itemIcon; }
  bool IsCollected() const { return isCollected; }
  bool IsCollectingMeInProgress() const { return collectMeInProgress; }

  /// Throws it in an arc from `fromPosition` to where it stands now.
  void StartDropAnimation(Ref<TileObject> droppedFromTileObject, Vec2 fromPosition, bool dragToPlayer);

  bool IsTileObjectSparking(bool forContainer) const;
  /// Makes `sparkling` glitter in this item's colour, and gives the name by which to stop that. Works on a template.
  std::string StartSparking(TileObject& sparkling) const;
  static void StopSparking(TileObject& sparkling, std::string& sparksName);

  /// Pulls `sceneObject`, or else `tileObject`, to the hero. It goes on during a pause held only by `ignoreBlocker`.
  static Sequence MagnetToPlayerSequence(Ref<Node> sceneObject, Ref<TileObject> tileObject, std::string ignoreBlocker);

  Sprite itemIcon;
  float iconScale = 1;
  bool idleScalingAnimation = true;
  bool refreshFartPanelAfterCollect = false;
  bool canBeAddedToInventory = true;
  bool canBeSaved = true;
  std::string overrideItemId;
  int overrideItemCount = 1;
  int exchangeForACoinDividedByBase = 0;
  DropType dropType = DropType::Regular;

  bool isCollected = false;
  bool collectMeInProgress = false;
  bool dropInProgress = false;

 protected:
  void OnItemAwake();
  void StopOwnSparks() { StopSparking(*this, itemSparksName_); }

 private:
  void OnGeneratedDelegate();
  void OnIdleAnimationUpdate();
  Sequence CollectSequence();
  Sequence DropSequence(Ref<TileObject> droppedFromTileObject, Vec2 fromPosition, bool dragToPlayer);

  static inline PerRun<int> itemSparksCounter_{0};
  std::string itemSparksName_;
  float animTime_ = 0;
};

}  // namespace grubbin
