/*
 * Holds what all farts share: their described data, the ids of their texts and the common part of
 * a use. A derived fart calls StartFart from its OnClickedFart and then adds its own effect.
 */
#include "hero/fart.h"

#include "core/sounds_for_tile_object.h"
#include "economy/recipe_screen.h"
#include "engine/base/strings.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_interface.h"

namespace grubbin {

void Fart::Describe(Fields& fields) {
  fields("fartIdx", fartIdx);
  fields("fartIcon", fartIcon);
  fields("fartRecipeIcon", fartRecipeIcon);
  fields("fartIllustration", fartIllustration);
  fields("iconPadShortcut", iconPadShortcut);
  fields("padShortcutButton", padShortcutButton);
  fields("disabledInTown", disabledInTown);
  fields("itemId", itemId);
  fields("cooldownTime", cooldownTime);
  fields("playerSoundToPlayOnAction", playerSoundToPlayOnAction);
}

bool Fart::IsFartUnlocked() const { return IngameInterface::Instance()->recipeScreen->IsRecipeLaunched(itemId); }

std::string Fart::TextId(std::string_view suffix) const {
  // Without a slash, npos + 1 wraps to 0 and the whole id is kept. "Items/ScrollFartFreeze"
  // becomes "ScrollFartFreeze", then "Freeze", then "freeze".
  const std::string scrollName = itemId.substr(itemId.find('/') + 1);
  return fmt::format("fart_{}_{}", ToLower(ReplaceAll(scrollName, "ScrollFart", "")), suffix);
}

void Fart::StartFart(IngameFartsPanelButtonFart& fartButton, float thrillMul) {
  constexpr float kShakeForce = 0.0333f;
  constexpr float kShakeTime = 0.2f;

  fartButton.Pulse();
  if (!playerSoundToPlayOnAction.empty()) Player::Instance()->soundsForObject->Play(playerSoundToPlayOnAction);
  // The multiplier scales both force and time: 1.4 gives about 0.047 for 0.28 seconds.
  CameraManager::Instance()->StartThrilling(kShakeForce * thrillMul, kShakeTime * thrillMul);

  // Tested before the scroll is consumed: the use that spends the last one still finds 1 and
  // starts no cooldown.
  if (fartButton.fartCounter == 0) fartButton.StartFartCooldown();
  Player::ConsumeItem(itemId, 1, true);
  IngameFartsPanel::Instance()->RefreshFartButons();
  fartButton.RemoveEnableBlocker("used");
}

}  // namespace grubbin
