#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace grubbin {

class Fart;
class Item;
class Recipe;
class Sprite;
class SpriteRenderer;
class Text;
class Tooltip;

/// What the slots of the inventory share: an icon, a count on a plate, and a tooltip that shows under a touch.
class InventorySlot : public Component {
 public:
  void Describe(Fields& fields) override;

  void ShowTooltip() const;

  Ref<SpriteRenderer> icon;
  Ref<SpriteRenderer> countBackground;
  Ref<Text> countText;
  Ref<Tooltip> tooltip;
  Vec2 tooltipOffset;

 protected:
  void ShowContents(const Sprite& picture, int number);
  void HideContents();
  /// `radius` counts in the slot's own scale.
  bool IsTouched(float radius) const;
};

/// One cell of the grid: coins, gems or an item.
class Itemslot : public InventorySlot {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  void SetItemWith(Ref<Item> item, int number, bool forCoins = false, bool forGems = false);
  void ClearItemSlot();
  void SetTooltip();
  void UpdateCountTextMask();
  /// Relative to the item's own icon scale.
  void ScaleIcon(float factor);
  Ref<Item> GetMyItem() const { return myItem; }
  int GetCount() const { return count; }

  Ref<SpriteRenderer> background;
  /// The heights, from the camera, between which the grid shows.
  Vec2 maskYRange;

  int count = -1;
  Ref<Item> myItem;
  bool slotForCoins = false;
  bool slotForGems = false;

 private:
  bool IsInMask(const Node& node) const;
};

/// A slot of the two short rows, which shows a lock until there is something for it.
class LockableSlot : public InventorySlot {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  Ref<SpriteRenderer> lock;

 protected:
  void Lock(std::string_view tooltipId);
  void Unlock(const Sprite& picture, int number);
};

/// A poop recipe, with how many of it the ingredients would make.
class Poopslot : public LockableSlot {
 public:
  void Clear();
  void SetWith(Ref<Recipe> recipe);
  void SetTooltip();
  Ref<Recipe> GetParentRecipe() const { return recipeParent; }

  Ref<Recipe> recipeParent;
};

/// A fart, with how many scrolls of it the hero carries.
class Fartslot : public LockableSlot {
 public:
  void Clear();
  void SetWith(Ref<Fart> fart);
  void SetTooltip();
  Ref<Fart> GetMyFart() const { return myFart; }

  Ref<Fart> myFart;
};

}  // namespace grubbin
