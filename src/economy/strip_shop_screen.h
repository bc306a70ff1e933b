#pragma once

#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"

namespace grubbin {

class ShopScreenExtension;
class ShopSlot;
class Text;

/// What the coin, item and scroll shops have in common: a header over a strip of slots, and a hold on play.
class StripShop {
 public:
  bool IsVisible() const { return visible; }

  Ref<ShopScreenExtension> shopScreenExtension;
  Ref<Node> meshSceneObject;
  Ref<Text> headerText;

  bool visible = false;

 protected:
  using Slots = std::vector<Ref<ShopSlot>>;

  void DescribeStrip(Fields& fields);
  void SetUpStrip(const Slots& slots);
  void UpdateStrip() const;
  void ShowStrip(const Slots& slots, std::string_view headerTextId, std::string_view tab);
  void HideStrip(const Slots& slots);
  /// Scrolls back, and gives the first slot the pad's focus.
  void GoToFirst(const Slots& slots) const;

  static void TakeOverPlay(std::string_view token);
  static void GiveBackPlay(std::string_view token);
};

}  // namespace grubbin
