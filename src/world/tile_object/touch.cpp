// What a tap does to a tile object, and the poops that it sends.
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "chamber_objects/tile_object_bell.h"
#include "core/cursor_touch.h"
#include "core/message_text_infos_manager.h"
#include "enemies/enemy.h"
#include "engine/base/lists.h"
#include "engine/host/launch.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "hero/poop.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "interface/selection_marker.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "world/tile_object.h"
#include "world/tile_object_interface.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kRangeOfPlayer = 3;
constexpr float kPadReach = 3 * World::tileSize;
// Counted on the larger of the two axes, so 4 allows a square of 9 x 9 cells centred on the
// camera's cell.
constexpr int kPadCellsAroundCamera = 4;

/// Of the hero's poops that this recipe makes, the first with the lowest rank. One that gets no rank is passed over.
Ref<Poop> LowestRankedPoop(Ref<Recipe> recipe, const std::function<std::optional<float>(Poop&)>& rankOf) {
  Ref<Poop> best;
  float bestRank = 0;
  for (const Ref<Poop>& poop : Player::Instance()->myPoops) {
    if (poop->elementId != recipe->product->elementId) continue;
    const std::optional<float> rank = rankOf(*poop);
    // The comparison with bestRank counts only once there is a best, as its starting 0 is no rank.
    // Equal ranks keep the earlier poop: with 5, 2 and 2 the second is returned.
    if (!rank || (best && *rank >= bestRank)) continue;
    best = poop;
    bestRank = *rank;
  }
  return best;
}

}  // namespace

bool TileObject::IsClickedOnTileObject(Vec2 clickPosition) {
  if (Launch::Current().developer && Input::Pressed(Key::R)) Node::Create("pos")->SetPosition(clickPosition);
  return collider2DForClicking && tileObjectEnabled && collider2DForClicking->Contains(clickPosition);
}

// One tap count pays for both searches: the lambda holds it by reference and TryToSendPoopOnMe
// lowers it. With 2 taps, one recipe and one idle poop, the first pass sends that poop, the second
// finds none, and the search among busy poops starts with the 1 tap left. That search is skipped
// if the idle one succeeds.
void TileObject::OnTouchUp(int tapCount) {
  const Ref<Player> hero = Player::Instance();
  hero->PlayerStopMove(!PlayerUserInterface::Instance()->IsPoopingInProgress());

  const Ref<Recipe> selected = IngameInterface::Instance()->poopsPanel->selectedRecipe;
  const std::vector<Ref<Recipe>> recipes = selected ? std::vector{selected} : recipeOrder;
  Ref<Poop> lastFound;

  // A pass over the recipes counts as a success only if its last attempt is one.
  const auto sendFrom = [&](Ref<Poop> (TileObject::*choose)(Ref<Recipe>)) {
    bool success = false;
    do {
      success = false;
      for (const Ref<Recipe>& recipe : recipes) {
        // Leaving here keeps the result of the recipe before: with 1 tap and two recipes, a send
        // for the first ends the pass as a success.
        if (tapCount < 1) break;
        const Ref<Poop> poop = (this->*choose)(recipe);
        if (poop) lastFound = poop;
        success = TryToSendPoopOnMe(poop, tapCount);
      }
    } while (success && tapCount > 0);
    return success;
  };

  if (sendFrom(&TileObject::GetPoopToAttackMeFromIdle) || sendFrom(&TileObject::GetPoopToAttackMeFromAttacking)) {
    // Success means that the last attempt had a poop, so lastFound is set here.
    lastFound->PlayCommandSound();
  } else if (myEnemy && !poopsAttackingMe.empty()) {
    // Urging on a fight is no mistake.
    poopsAttackingMe.front()->PlayCommandSound();
  } else {
    RefuseTap();
  }
}

void TileObject::RefuseTap() {
  if (selectionMarker) selectionMarker->ShowUnderTileObjectWith(SelectionMarker::Type::NotPossible);
  if (!Ref(this).As<TileObject_Bell>()) return;
  if (RecipesManager::Instance()->GetRecipeWith("Recipe_Mushpoop")->accessType == Recipe::AccessType::NotAccessible) {
    MessageTextInfosManager::Instance()->ShowInfo("log_donthave_poop");
  }
}

Ref<Poop> TileObject::GetPoopToAttackMeFromIdle(Ref<Recipe> recipe) {
  return LowestRankedPoop(recipe, [this](Poop& poop) {
    return poop.CanAttack(this) ? std::optional(Distance(poop.GetPosition(), GetPosition())) : std::nullopt;
  });
}

// Taking the lowest timestamp takes the poop whose attack began first: of 12 and 20 it is the one
// with 12. Unlike the idle search this one changes the poop it returns, which is called off its
// old target before TryToSendPoopOnMe gives it the new one.
Ref<Poop> TileObject::GetPoopToAttackMeFromAttacking(Ref<Recipe> recipe) {
  const Ref<Poop> longestAtIt = LowestRankedPoop(recipe, [this](Poop& poop) {
    // One that is on this object already is left alone: started anew by every tap, it would never land a blow.
    const bool busyElsewhere =
        poop.GetAttackTimestamp() != Poop::kNotAttacking && poop.enemyTarget.GetAnyTileObject() != this;
    return busyElsewhere ? std::optional(poop.GetAttackTimestamp()) : std::nullopt;
  });
  if (longestAtIt) longestAtIt->CancelAttack(true, false);
  return longestAtIt;
}

// A tap is spent only when the poop accepts the attack, so the caller's count stays as it was on a
// refusal. An enemy on this object is attacked in place of the object itself.
bool TileObject::TryToSendPoopOnMe(Ref<Poop> poop, int& tapCount) {
  if (!poop || !canSendPoopsOnMe) return false;
  if (!(myEnemy ? poop->AttackEnemy(myEnemy) : poop->AttackTileObject(this))) return false;
  PlayerUserInterface::Instance()->SetSelectedTileObject(this);
  --tapCount;
  return true;
}

// A limit of -1 means none, while 0 is full from the start, because an empty list already has 0 >=
// 0.
bool TileObject::IsMaxPoopsSent() { return maxPoopsToSend != -1 && Count(poopsAttackingMe) >= maxPoopsToSend; }
void TileObject::AddPoopAttacking(Ref<Poop> poop) { poopsAttackingMe.push_back(poop); }
void TileObject::RemovePoopAttacking(Ref<Poop> poop) { RemoveFirst(poopsAttackingMe, poop); }

void TileObject::UpdatePoopsAttackingMe() {
  // A poop that has moved on to another target still has one and is not dropped here; that takes
  // RemovePoopAttacking.
  std::erase_if(poopsAttackingMe,
                [](const Ref<Poop>& poop) { return !poop || poop->dead || !poop->enemyTarget.HasAnyTarget(); });

  const int count = Count(poopsAttackingMe);
  if (!tileObjectInterface || count == oldPoopAttackingMeCount_) return;
  oldPoopAttackingMeCount_ = count;
  const bool shown = count > 0 && !dead && !Player::Instance()->playerDead;
  // One poop gives the icon without a number, three give it with "3".
  tileObjectInterface->SetAttackInProgressIcon(shown, count > 1 ? std::to_string(count) : "");
}

void TileObject::OnTouchTileObject() {
  const Ref<Quest> quest = myCharacter ? QuestManager::GetCurrentQuest() : nullptr;
  if (quest) quest->OnStartConversationQuest(this);
  OnTouchAction();
}

bool TileObject::IsInRangeOfPlayer() {
  return Distance(Player::Instance()->GetPosition(), GetPosition()) < kRangeOfPlayer;
}

void TileObject::OfferToPadCursor() {
  if (myItem || myPoop || myEnemy || canSendPoopsOnMe || !isVisible || !tileParent || !IsEnable()) return;
  // An exit stays on offer even when it is dead; other dead objects drop out.
  if (dead && !Ref(this).As<TileObject_StartExit>()) return;

  const Ref<Player> hero = Player::Instance();
  if (World::Instance()->IsConversationInProgress() || hero->IsGamePlayPaused() || !hero->IsInputEnabled()) return;

  const Vec2i apart = glm::abs(tileParent->GetCell() - World::GetTiledPosition(Camera::Main()->GetNode().Position()));
  if (std::max(apart.x, apart.y) > kPadCellsAroundCamera) return;
  if (Distance(hero->GetPosition(), GetPosition()) < kPadReach) CursorTouch::Instance()->SetInteractiveTileObject(this);
}

}  // namespace grubbin
