#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "front_end/menu_button.h"

namespace grubbin {

class InterfaceAttachTo;
class Item;
class SpriteRenderer;
class Text;

/// One priced offer in a shop's strip. Buying it ends in the reward popup, which grants the goods as it closes.
class ShopSlot : public MenuButton {
 public:
  enum class Type { Default, Ad, Portal };

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void Update() override;
  Sequence OnClickUp() override;

  virtual void OnClickAction();
  virtual bool CanClick() const { return false; }
  virtual Sprite GetIconSprite() const;
  virtual std::string GetNameText() const;
  virtual std::string GetPrizeText() const;
  virtual void ActionOnReward() {}
  virtual Color GetFrameColor() const;
  virtual void UpdateTexts();
  virtual bool OpensFastTravel() const { return false; }

  /// `idx` counts the slots of a screen that hop, so that they do so one after another.
  void OnShow(int& idx);
  void OnHide();
  /// Puts it on its place in the strip.
  void SetRestPosition(Vec2 position);

  bool IsSlotCanBeEnabledBecauseOfCosts() const;
  void UpdateSlotEnabled();
  void SetEnableButton(bool enable);
  std::string GetCostString() const;
  /// `black` is for a light background.
  static std::string PriceText(int coins, int gems, bool black);
  bool IsSlotEnabled() const { return mySlotEnabled; }
  void SetRewardShowing();

  void ClickOnMe();
  void ClickOnMeNot();
  void UpdateClickInside();

  std::string shopId;
  std::string nameText;
  int costInCoins = 0;
  int costInGems = 0;
  Type type = Type::Default;
  std::vector<Ref<Item>> itemsToGet;
  std::vector<int> itemsToGetCount;
  bool slotLocked = false;
  Ref<SpriteRenderer> iconSpriteRenderer;
  Ref<Text> nameLabel;
  Ref<Text> costLabel;
  Ref<Text> ingredientsLabel;
  Ref<Text> prizeLabel;
  Ref<Text> purchaseLabel;
  Ref<Text> mostPopularLabel;
  Ref<Text> bestValueLabel;
  Ref<InterfaceAttachTo> meshAttachTo;
  Ref<InterfaceAttachTo> actionButtonInterfaceAttachTo;
  Ref<SpriteRenderer> actionButtonSpriteRenderer;
  std::vector<Ref<SpriteRenderer>> frameSpriteRenderer;

  Vec2 startPosition;
  bool isClickInside = false;
  float timer = 0;
  bool mySlotEnabled = true;
  bool waitForUnclick = true;

 protected:
  static constexpr float kIconScale = 150;

  /// For the labels that a slot may lack.
  static void SetLabel(Ref<Text> label, std::string_view textId);

 private:
  Sequence FlashingSequence(int idx);
  bool IsListeningToPointer();
  /// Buys, or shakes the button. Tells which.
  bool TryToBuy();

  SequenceHandle flashingSequence_;
};

}  // namespace grubbin
