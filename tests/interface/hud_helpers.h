/*
 * Gives the interface tests short ways to read and feed the running game: lookups of the HUD, its
 * state and its messages, a way to hand the hero items, and snapshots of what is drawn. The
 * snapshots build on one another: ShownBelow lists the visible renderers under a node,
 * HudPiecesShown joins those lists for the HUD, and Overlapped looks for a clash with such a list.
 * The helpers go through singletons, so make the Playtest first.
 */
#pragma once

#include <string_view>
#include "core/sounds_for_tile_object.h"
#include "interface/interface.h"

#include "core/message_text_infos_manager.h"
#include "enemies/boss_health_bar.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "interface/big_particle.h"
#include "interface/ingame_button_cancel_attack.h"
#include "interface/ingame_button_inventory.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_coins_button.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_hearts.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_map.h"
#include "interface/ingame_poops_panel.h"
#include "interface/ingame_resource.h"
#include "story/ingame_quest_button.h"
#include "support/game/playtest.h"

namespace grubbin {

inline Ref<IngameInterface> Hud() { return IngameInterface::Instance(); }

/// On no button of the HUD or of any screen.
inline const Vec2 kEmptyPixel{640, 4};

// Also refreshes the number on the poop button, so a test can read it without running a frame.
inline void Give(std::string_view itemId, int count) {
  Player::AddItemToInventory(itemId, count);
  Hud()->RefreshButtonPoopNumberText();
}

inline bool IsPlayFree() {
  return Player::Instance()->IsInputEnabled() && !Player::Instance()->IsGamePlayPaused() && Hud()->IsInterfaceVisible();
}

// Compares the whole text, so pass it as it is shown, already localised.
inline bool IsMessageShown(std::string_view text) {
  return std::ranges::any_of(MessageTextInfosManager::Instance()->Lines(),
                             [&](const auto& line) { return line->textMesh->text == text; });
}

inline bool IsInterfaceSoundPlaying(std::string_view name) {
  return Interface::Instance()->soundsForInterface->IsPlaying(name);
}

struct Shown {
  std::string path;
  Rect bounds;
};

/// Each renderer below the node that shows something now.
inline std::vector<Shown> ShownBelow(const Node& node) {
  std::vector<Shown> shown;
  for (const Ref<Renderer>& renderer : node.GetComponentsInChildren<Renderer>()) {
    const Rect bounds = renderer->Bounds();
    const bool empty = bounds.Size().x <= 0 || bounds.Size().y <= 0;
    // An unseen renderer could still have bounds, and would then count as an overlap. The alpha
    // read is that of the renderer's own colour.
    if (renderer->IsActiveAndEnabled() && renderer->color.a > 0 && !empty) {
      shown.push_back({renderer->GetNode().Path(), bounds});
    }
  }
  return shown;
}

/// The hearts, the counters, the boss bar and the buttons, as the HUD shows them now.
inline std::vector<Shown> HudPiecesShown() {
  const Ref<IngameInterface> hud = Hud();
  std::vector<Shown> pieces;
  for (const Node* piece :
       {&hud->hearts->GetNode(), &hud->poopcoinsIndicator->GetNode(), &hud->gemsIndicator->GetNode(),
        &hud->coinsButton2->GetNode(), &hud->questButton->GetNode(), &hud->mapButton->GetNode(),
        &hud->buttonInventory->GetNode(), &hud->poopsPanel->GetNode(), &hud->buttonCancelAttack->GetNode(),
        &hud->fartsPanel->GetNode(), &hud->changePoopButton->GetNode(), &hud->buttonPoop->GetNode(),
        &BossHealthBar::Instance()->GetNode()}) {
    // A piece that is put away adds nothing, so what is hidden cannot be overlapped.
    std::ranges::move(ShownBelow(*piece), std::back_inserter(pieces));
  }
  return pieces;
}

/// Names the first piece of `pieces` that overlaps `shown`, or gives "".
inline std::string Overlapped(const Shown& shown, const std::vector<Shown>& pieces) {
  const auto over =
      std::ranges::find_if(pieces, [&](const Shown& piece) { return piece.bounds.Overlaps(shown.bounds); });
  return over == pieces.end() ? "" : over->path;
}

// Finds the particles by element id, in the whole stage and not just below the HUD.
inline std::vector<Ref<BigParticle>> LiveParticles(std::string_view id) {
  std::vector<Ref<BigParticle>> particles = Stage::FindAllOfType<BigParticle>();
  std::erase_if(particles, [&](const auto& particle) { return particle->elementId != id; });
  return particles;
}

}  // namespace grubbin
