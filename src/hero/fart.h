#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace grubbin {

class IngameFartsPanelButtonFart;

/// A power that the hero fires from the farts panel. A use spends one of its scrolls, or starts a cooldown when he has
/// none. Its templates lie in the folder "Farts".
class Fart : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The upgrade that unlocks it and sets its strength.
  virtual std::string_view GetUpgradeFartUnlockedId() const { return ""; }
  virtual float GetCooldownTime() const { return static_cast<float>(cooldownTime); }
  virtual void OnClickedFart([[maybe_unused]] Ref<IngameFartsPanelButtonFart> fartButton) {}

  bool IsFartUnlocked() const;
  /// "fart_heal_name" and "fart_heal_description" for the scroll "Items/ScrollFartHeal".
  std::string GetFartNameTextId() const { return TextId("name"); }
  std::string GetFartDescriptionTextId() const { return TextId("description"); }

  int fartIdx = -1;
  Sprite fartIcon;
  Sprite fartRecipeIcon;
  Sprite fartIllustration;
  Sprite iconPadShortcut;
  std::string padShortcutButton;
  bool disabledInTown = false;
  /// Its scroll.
  std::string itemId;
  int cooldownTime = 10;
  std::string playerSoundToPlayOnAction;

 protected:
  /// How far a fart carries.
  static constexpr float kRadius = 5;

  /// What every use has in common: the noise, the shake and the price.
  void StartFart(IngameFartsPanelButtonFart& fartButton, float thrillMul);

 private:
  std::string TextId(std::string_view suffix) const;
};

}  // namespace grubbin
