/*
 * Holds the two ways the wheel can end: a prize that revives the hero, or a death that restarts
 * the scene. Draw turns the sector into plain data, and PrizeSequence applies it only after the
 * reward popup has closed. DeathOnCancel runs when the player leaves without a prize, and at once
 * on a pad.
 */
#include "chamber_objects/items_dropper.h"
#include "core/message_text_infos_manager.h"
#include "economy/reward_shop_screen.h"
#include "economy/wheel/wheel_parts.h"
#include "economy/wheel_of_fartune_screen.h"
#include "enemies/boss_health_bar.h"
#include "engine/base/random.h"
#include "engine/text/text.h"
#include "hero/fart_freeze.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_interface.h"
#include "interface/play_state.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

using FartuneType = WheelOfFartuneScreen::FartuneType;

constexpr std::string_view kBodyId = "Enviro_Blockers/GrubbinDeadBody";
constexpr float kCoinShare = 0.2f;
constexpr int kLeastCoins = 5;
constexpr int kMostCoins = 25;
constexpr int kMostScrolls = 4;
constexpr float kFreezeRadius = 4;
constexpr float kPauseAfterPopup = 0.25f;
constexpr float kPauseBeforeRestart = 1.3f;

// The defaults describe a prize without items that revives the hero with two halves, one whole
// heart. Draw sets only the fields in which a sector differs.
struct Prize {
  std::string text;
  int heartHalves = 2;
  std::string itemId;
  int itemCount = 0;
};

std::string IconTimes(std::string_view icon, int count) {
  return fmt::format("<sprite name=\"{}_black\"> x {}", icon, count);
}

Prize Draw(FartuneType type) {
  switch (type) {
    case FartuneType::Hearts:
      return {.text = IconTimes("heart", Player::Instance()->hpMaxHeartsHalves / 2), .heartHalves = Player::kAllHearts};
    case FartuneType::Coins: {
      // Worked out once, so the number in the popup and the number of coins dropped agree.
      const int coins = WheelOfFartuneScreen::CoinPrizeFor(Player::GetCollectedCoins());
      return {.text = ShopSlot::PriceText(coins, 0, true), .itemId = "Items/Coin", .itemCount = coins};
    }
    case FartuneType::Scrolls: {
      const int scrolls = Random::Range(1, kMostScrolls + 1);
      return {.text = IconTimes("scrollfartheal", scrolls), .itemId = "Items/ScrollFartHeal", .itemCount = scrolls};
    }
    case FartuneType::HalfHeart: return {.text = IconTimes("hearthalf", 1), .heartHalves = 1};
    // Freeze ends up here. Ad does not, because StartWheelSequence spins again on it and passes on
    // only real prizes.
    default: return {.text = IconTimes("freezefart", 1)};
  }
}

void LeaveBody(Player& hero) {
  const auto world = World::Instance();
  // Older bodies are marked before the new one exists; afterwards the loop would find that one too
  // and keep it out of the saved chamber.
  for (const auto& older : world->GetTileObjectsWith(kBodyId)) older->ignoreDuringChamberSaving = true;
  const auto body = world->CreateTileObjectIngame(hero.GetPosition(), kBodyId);
  body->Start(body->StartDeadFallSequence(&body->GetNode()));
}

}  // namespace

int WheelOfFartuneScreen::CoinPrizeFor(int coinsCollected) {
  // A fifth of the coins, rounded down, plus 5: 50 coins give 15 and 100 give 25. Above the limit
  // the prize falls back to the least, so 105 coins come to 26 and give 5.
  const int coins = static_cast<int>(kCoinShare * static_cast<float>(coinsCollected)) + kLeastCoins;
  return coins > kMostCoins ? kLeastCoins : coins;
}

Sequence WheelOfFartuneScreen::PrizeSequence(FartuneType type) {
  const Prize prize = Draw(type);
  co_await WaitForRewardPopup(type, "<size=200%>" + prize.text);

  const auto hero = Player::Instance();
  if (prize.itemCount > 0) {
    hero->itemsDropper->DropItems(
        {.itemIds = ItemIds{prize.itemId}, .itemCounters = {prize.itemCount}, .dragToPlayer = true});
  }
  hero->ReanimatePlayer(prize.heartHalves);
  IngameInterface::Instance()->fartsPanel->ResetFartCooldowns();
  if (type == FartuneType::Freeze) Fart_Freeze::StartFreeze(hero->GetPosition(), kFreezeRadius);
  hero->ClearInputAndGameplayPausedBlockers();
}

Sequence WheelOfFartuneScreen::WaitForRewardPopup(FartuneType type, std::string text) {
  const auto popup = RewardShopScreen::Instance();
  popup->descriptionLabel->text = std::move(text);
  // OnLoaded has made sure that each type but Ad has an entry with a template, so neither is
  // tested here.
  popup->ShowRewardWith(GetWheelPrizeEntryWith(type)->prizeTemplate);
  HideWheelOfFartune();
  co_await Until([] { return !IsRewardShowing(); });
  co_await Seconds(kPauseAfterPopup);
}

Sequence WheelOfFartuneScreen::DeathOnCancel() {
  HideWheelOfFartune();
  CameraManager::Instance()->blockCamera = true;
  const auto hero = Player::Instance();
  hero->SetVisible(false);
  // Takes the hero's position, so it has to run before the scene restarts.
  LeaveBody(*hero);
  hero->DropInventoryOnDeath();
  MessageTextInfosManager::Instance()->Hide("");
  co_await Seconds(kPauseBeforeRestart);

  // Counts as a tutorial death only in the tutorial chamber and while its quest is open. The world
  // is then remembered before the restart, which is told of it through the flag.
  const bool tutorialDeath =
      CurrentChamberId() == kTutorialChamberId && !QuestManager::IsCompleted(QuestId::kKillAllButtcrawlers);
  if (tutorialDeath) WorldGenerator::Instance()->RememberWorldAsAChamberLow("tutorialRestart");
  BossHealthBar::Instance()->Show(kToken);
  World::Instance()->RestartScene(tutorialDeath);
}

}  // namespace grubbin
