/*
 * Plays short scenes for four figures, set off by where the hero stands, by a tap or by the
 * chamber's generation. The generated delegates pick between a looping figure and one that is
 * gone, going by flags or quest state. The scenes are coroutines that start a talk or a walk and
 * wait for it to end before the next step. The winter scene also blocks the hero's input under a
 * token, so the paths through it have to meet again at the release.
 */
#include "story/characters/scripted_appearances.h"

#include "chamber_objects/tile_object_helper.h"
#include "core/animation_framework.h"
#include "economy/item_shop_screen.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "hero/player.h"
#include "interface/play_state.h"
#include "story/character_duck_explain.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/staging.h"
#include "world/building.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kFleeingSpeedUp = 2;
constexpr float kLorellasSpeed = 0.6f;

constexpr std::string_view kDuckAppearedKey = "duckAppearedOnce";
constexpr float kFirstDuckDelay = 1;
constexpr int kSocksNeeded = 5;

}  // namespace

void Character_KnucklepoopFirst::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, &Character_KnucklepoopFirst::OnGeneratedDelegate);
  onUpdateGeneric.Add(this, [this] {
    // Asked on updates, so the tile test comes first: the first talk is claimed only once the hero
    // stands on the helper's tile, and that claim keeps later updates from starting the scene
    // again.
    if (Staging::IsHeroOnTileOf(helper_) && TakeFirstTalk()) Start(FirstTalkSequence());
  });
}

std::string_view Character_KnucklepoopFirst::QuestToMe() const { return QuestId::kTalkWithGrosswold; }
void Character_KnucklepoopFirst::ShopAction() const { ItemShopScreen::Instance()->ShowItemShopScreen(); }

// Asks IsActive of the quest, where the rule shared by the vendors asks IsCurrent. A finished
// first talk is enough to turn the mark off.
bool Character_KnucklepoopFirst::CanShowExplanationMark() {
  return !firstTalkDone && !QuestManager::IsActive(QuestToMe());
}

void Character_KnucklepoopFirst::OnGeneratedDelegate() {
  SetEnable(false);
  helper_ = World::Instance()->GetWorldHelper("KnucklepoopFirstHelper");
  // A finished first talk means he has already fled, so a chamber generated again does not bring
  // him back.
  if (firstTalkDone) {
    Vanish();
  } else {
    Loop("idle");
  }
}

Sequence Character_KnucklepoopFirst::FirstTalkSequence() {
  StopHero();
  Talk({"knucklepoop_first"});
  co_await ConversationObject::WaitForConversation();

  SetSpeedMultiplier("fast", kFleeingSpeedUp);
  const Vec2 hideout = World::Instance()->GetWorldHelper("FirstHelper")->GetPosition();
  Staging::StartWalk(this, Staging::CreateTargetPoint("FirstTarget", hideout));
  // Vanishing has to wait for the move to end, or he would be gone before he had run anywhere.
  co_await WaitForTileObjectMove();
  GetAnimationFramework()->StopAnimations(0, false, true);
  Vanish();
}

void Character_LorellaInButtdalfHouse::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &Character_LorellaInButtdalfHouse::OnGeneratedDelegate);
}

float Character_LorellaInButtdalfHouse::GetTileObjectSpeed() { return kLorellasSpeed; }

// She stays disabled until the recipe quest is completed. After that the dead flag is cleared
// before her idle loop starts.
void Character_LorellaInButtdalfHouse::OnGeneratedDelegate() {
  if (!QuestManager::IsCompleted(QuestId::kFindRecipe)) {
    Disabled();
  } else {
    dead = false;
    Loop("idle");
  }
}

void Character_FartyTown::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, [this] {
    // Applies a death that already happened, such as the one that ends WalkToHouseSequence,
    // instead of setting him idling again.
    if (IsDead()) {
      Kill({}, kStoredDeath);
    } else {
      Loop("idle");
    }
  });
}

void Character_FartyTown::OnTouchAction() {
  firstTalkDone = true;
  Talk({"buttbro_town_house_ruined"});
}

Sequence Character_FartyTown::WalkToHouseSequence() {
  const auto house = World::Instance()->GetTileObjectWith<Building_GrubbinHouseRuined>();
  myBody->SetEnabled(true);
  Staging::StartWalk(this, Staging::CreateTargetPoint("ButtBroTarget", house->GetActionPosition()));
  co_await WaitForTileObjectMove();
  // Comes after the walk, since a dead figure could not finish it. The silent mode is for a figure
  // who merely went indoors.
  Kill({}, {.silentMode = true});
}

void Charater_AdventureAPoops::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, &Charater_AdventureAPoops::OnGeneratedDelegate);
}

// Adds the duck flag to the keys of the base class. DeserializeFromDictionary reads it back under
// the same key, which keeps the opening scene from playing twice.
StoredKeys Charater_AdventureAPoops::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = Character::GetSerializedDictionary(tile);
  keys.Write(kDuckAppearedKey, duckAppearedOnce_);
  return keys;
}

void Charater_AdventureAPoops::DeserializeFromDictionary(const StoredKeys& data) {
  Character::DeserializeFromDictionary(data);
  data.Read(kDuckAppearedKey, duckAppearedOnce_);
}

void Charater_AdventureAPoops::OnGeneratedDelegate() {
  Loop("cry");
  // The exchange returns the old value and sets the flag before the scene starts. With false the
  // duck comes after one second; with true nothing starts, even if the earlier scene was cut
  // short.
  if (!std::exchange(duckAppearedOnce_, true)) {
    Start(DuckAppearSequence("adventure1_christmas_poopduck_socks_begin", kFirstDuckDelay, false));
  }
}

void Charater_AdventureAPoops::OnTouchAction() {
  firstTalkDone = true;
  // Four socks still get the weeping, five or more get the duck and the gate. The socks are
  // counted here, not consumed.
  if (Player::HowManyItemsCollected("Items/Adventure_SockChristmas") >= kSocksNeeded) {
    Start(DuckAppearSequence("adventure1_christmas_poopduck_socks_complete", 0, true));
  } else {
    Talk({"adventure1_christmas_apoops_weep"}, {.talkAnimation = "attack", .idleAnimation = "cry"});
  }
}

Sequence Charater_AdventureAPoops::DuckAppearSequence(std::string text, float delay, bool showTownfartToMenu) {
  constexpr std::string_view kToken = "duckappear";
  BlockHeroInput(kToken, true);
  if (delay > 0) co_await Seconds(delay);
  // Around where he stands once the wait is over. Nothing that follows may throw, or the hold would stay for good.
  std::vector<Ref<Tile>> tiles = Player::Instance()->GetTilesAround();
  if (tiles.empty()) {
    LogError("There is no tile around the hero for the duck to appear on");
  } else {
    const Ref<Tile> duckTile = Random::Pick(tiles);
    co_await Character_DuckExplain::Say(std::move(text), duckTile);
    if (showTownfartToMenu) {
      SetEnable(false);
      // Keeps the gate off the duck's tile when there is a choice: of three tiles, two remain to
      // pick from. A single tile is kept, since the pick below needs a non-empty list, and the
      // gate then shares it.
      if (tiles.size() > 1) std::erase(tiles, duckTile);
      const auto gate = Staging::CreateOn(Random::Pick(tiles), kTownfartId).As<TileObject_StartExit>();
      if (gate) gate->changeSceneOnExit = "menu";
      Loop("idle");
    }
  }
  // Reached with or without tiles, and must use the same token as the block above.
  BlockHeroInput(kToken, false);
}

}  // namespace grubbin
