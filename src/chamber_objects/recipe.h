#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace grubbin {

class Item;
class Poop;

/// What the hero must carry to poop one companion of a kind. Its node is named "Recipe_" and the poop's name.
class Recipe : public Component {
 public:
  enum class AccessType { NotAccessible, Accessible };

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;

  const std::string& GetProductId() const;
  const std::string& GetRecpeName() const { return recipeName; }
  void SetRecpeName(std::string_view name) { recipeName = name; }

  bool CanBeDone() const { return HowManyCanBeDone() > 0; }
  int HowManyCanBeDone() const;
  /// Takes the ingredients out of `items` if they are all there.
  bool CanBeDoneWith(OrderedMap<int>& items) const;
  /// Puts its poop on the poops panel.
  void OnCommonPoopRecipe();

  Ref<Poop> product;
  std::vector<Ref<Item>> ingredients;
  std::vector<int> ingredientsCount;
  /// Whether the player has discovered it.
  AccessType accessType = AccessType::NotAccessible;

  std::string recipeName;

 private:
  int HowManyCanBeDoneWith(const OrderedMap<int>& items) const;
};

}  // namespace grubbin
