#pragma once

#include <string_view>
#include "core/sounds_for_tile_object.h"
#include "interface/interface.h"

#include "core/message_text_infos_manager.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "interface/big_particle.h"
#include "interface/ingame_interface.h"
#include "support/game/playtest.h"

namespace grubbin {

inline Ref<IngameInterface> Hud() { return IngameInterface::Instance(); }

/// On no button of the HUD or of any screen.
inline const Vec2 kEmptyPixel{640, 4};

inline void Give(std::string_view itemId, int count) {
  Player::AddItemToInventory(itemId, count);
  Hud()->RefreshButtonPoopNumberText();
}

inline bool IsPlayFree() {
  return Player::Instance()->IsInputEnabled() && !Player::Instance()->IsGamePlayPaused() && Hud()->IsInterfaceVisible();
}

inline bool IsMessageShown(std::string_view text) {
  return std::ranges::any_of(MessageTextInfosManager::Instance()->Lines(),
                             [&](const auto& line) { return line->textMesh->text == text; });
}

inline bool IsInterfaceSoundPlaying(std::string_view name) {
  return Interface::Instance()->soundsForInterface->IsPlaying(name);
}

inline std::vector<Ref<BigParticle>> LiveParticles(std::string_view id) {
  std::vector<Ref<BigParticle>> particles = Stage::FindAllOfType<BigParticle>();
  std::erase_if(particles, [&](const auto& particle) { return particle->elementId != id; });
  return particles;
}

}  // namespace grubbin
