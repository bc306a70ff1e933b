#pragma once

#include <functional>

#include "core/singleton_behaviour.h"
#include "interface/screen_effects.h"

namespace grubbin {

class ShopSlot;
class SpriteRenderer;
class Text;

/// Presents what a shop slot or the prize wheel gives, and grants it when the player taps it away.
class RewardShopScreen : public SingletonBehaviour<RewardShopScreen> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  void ShowRewardWith(Ref<ShopSlot> slot, bool withSave = false, std::function<void()> additionalActionOnEnd = {});
  void SetRewardAndDescriptionTextWith(Ref<ShopSlot> slot);
  void SetVisible(bool shown);
  bool IsVisible() const { return visible; }
  bool IsShowInProgress() const { return showInProgress; }

  float fadeInTime = 0.6f;
  Ref<Node> meshSceneObject;
  Ref<SpriteRenderer> iconSpriteRenderer;
  Ref<Text> nameLabel;
  Ref<Text> descriptionLabel;
  Ref<Text> contentsLabel;
  Ref<Node> turningBackground;

  bool visible = false;
  /// Until the reward has been granted, a little longer than `visible`.
  bool showInProgress = false;
  /// Of the background, in radians.
  float angle = 0;

 private:
  Sequence ShowSequence(Ref<ShopSlot> slot, bool withSave, std::function<void()> additionalActionOnEnd);
  Sequence PresentSequence();

  SparkList sparklesInterfaceList_;
};

}  // namespace grubbin
