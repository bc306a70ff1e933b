/*
 * Runs one upgrade of the shop from the touch to the purchase: a tap shows its details, and
 * UpgradeSequence pays, raises the level, applies the effects and opens the connected slots.
 * SetLevel restores a level without payment or effects. The level is also the index into the value
 * and price lists, so OnLoaded checks their lengths first. The slots share the screen's
 * upgradeInProgress flag, which keeps them from reacting to input during a purchase.
 */
#include "economy/upgrade_slot.h"

#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "core/input_manager.h"
#include "core/music_manager.h"
#include "core/texts_from_csv.h"
#include "economy/recipe_screen.h"
#include "economy/shop_folds_screen.h"
#include "economy/upgrade_buttons.h"
#include "economy/upgrade_shop_screen.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/fart.h"
#include "hero/fart_manager.h"
#include "hero/player.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "interface/interface_attach_to.h"
#include "interface/play_state.h"
#include "interface/screen_effects.h"

namespace grubbin {
namespace {

/// In the slot's own scale.
constexpr float kTouchRadius = 1.5f;
constexpr float kSizeUpDelay = 0.2f;
constexpr float kMusicFadeOutTime = 0.5f;
constexpr float kMusicFadeInTime = 2;
// Radians between two sparks, drawn at random from 9 to 32.4 degrees, so one round takes about 12
// to 40 sparks.
const Vec2 kSparkStep = Vec2(0.05f, 0.18f) * kPi;
const Vec2 kSparkGap{0.03f, 0.05f};

}  // namespace

void ShowPips(const std::vector<Ref<Node>>& pips, int level, bool shown) {
  for (int i = 0; i < Count(pips); ++i) {
    // The socket is the parent, so hiding it hides the pip too, whatever the pip's own state.
    pips[i]->Parent()->SetActive(shown);
    pips[i]->SetActive(i < level);
  }
}

void UpgradeSlot::Describe(Fields& fields) {
  MenuButton::Describe(fields);
  fields("upgradeLevels", upgradeLevels);
  fields("connectedUpgrades", connectedUpgrades);
  fields("frameSpriteRenderer", frameSpriteRenderer);
  fields("iconSpriteRenderer", iconSpriteRenderer);
  fields("lockerSpriteRenderer", lockerSpriteRenderer);
  fields("bigIconSprite", bigIconSprite);
  fields("attachTo", attachTo);
  fields("locked", locked);
  fields("cannotbeUnlocked", cannotbeUnlocked);
  fields("fartUpgrade", fartUpgrade);
  fields("recipeRequiered", recipeRequiered);
  fields("meshTutorial", meshTutorial);
  fields("valuePerLevel", valuePerLevel);
  fields("costCoins", costCoins);
  fields("costGems", costGems);
}

void UpgradeSlot::OnLoaded(std::string_view) {
  const int levels = GetMaxLevel();
  if (levels > kMostLevels) throw std::invalid_argument(fmt::format("an upgrade has at most {} pips", kMostLevels));
  // Values are read at levels 0 to the maximum, prices only below it. Three pips therefore need
  // four values and three prices, which is what the default lists hold.
  if (Count(valuePerLevel) <= levels || Count(costCoins) < levels || Count(costGems) < levels) {
    throw std::invalid_argument("an upgrade needs a value for every level, and a price for every pip");
  }
}

// Two conditions can hold a slot shut. Unlock clears only the flag, so a slot with a required
// recipe stays locked until that recipe is accessible; an empty recipe name sets no condition.
bool UpgradeSlot::IsLocked() const {
  return locked || (!recipeRequiered.empty() && !IsRecipeAccessible(recipeRequiered));
}

bool IsRecipeAccessible(std::string_view recipeName) {
  // Expects the name of a known recipe, since the result is used without a null test.
  return RecipesManager::Instance()->GetRecipeWith(recipeName)->accessType == Recipe::AccessType::Accessible;
}

bool UpgradeSlot::CanBeBought() const {
  // The level test has to stand before the prices: at the maximum level at() could throw, and &&
  // stops before it is reached.
  return !IsLocked() && level < GetMaxLevel() && Player::GetCollectedCoins() >= GetCostCoins() &&
         Player::GetCollectedGems() >= GetCostGems();
}

void UpgradeSlot::Unlock() {
  // Only the first unlock stores the authored flag. Without the test a second call would store the
  // cleared one, and ResetLock could not lock the slot again.
  if (!lockedAtStart_) lockedAtStart_ = locked;
  locked = false;
}

void UpgradeSlot::UnlockConnectedSlots() {
  for (const auto& slot : connectedUpgrades) {
    // Passes over slots that are open already and those that never open this way. A slot still
    // waiting for its recipe can come through again on a later call, which changes nothing more.
    if (!slot->IsLocked() || slot->cannotbeUnlocked) continue;
    slot->Unlock();
    slot->RefreshUpgradeLevel();
  }
}

void UpgradeSlot::SetLevel(int lev) {
  // Keeps the level a valid index: with three pips 5 becomes 3 and -1 becomes 0. Level 0 returns
  // early, because an upgrade that is not owned opens neither itself nor its neighbours.
  level = std::clamp(lev, 0, GetMaxLevel());
  if (level == 0) return;
  Unlock();
  UnlockConnectedSlots();
}

void UpgradeSlot::UpgradeSlotUpdate(int newLevel) {
  level = newLevel;
  // The value is in whole hearts and the hero's maximum in halves, so a value of 3 gives 6. There
  // may be no hero yet when the shop sets its slots to level 0.
  if (const auto hero = Player::DoesInstanceExist(); hero && Name() == "GrubbinHearts") {
    hero->SetMaxHeartsHalves(2 * static_cast<int>(GetValueForCurrentLevel()));
    hero->ResetHeartsHalves();
  }
  if (Name() == "ApoopNumber") IngamePoopsPanel::Instance()->RefreshNumbersWith("Poops/APoop");
  // Only the first level introduces something new; later levels take effect without a card.
  if (level == 1) ShowDiscovery();
}

void UpgradeSlot::ShowDiscovery() {
  const auto hud = IngameInterface::Instance();
  const auto card = hud->recipeScreen;
  if (Name() == "ApoopNuggets") {
    card->SetWith("nuggets_name", "nuggets_descr", card->nuggetsIllustration, true);
    hud->Start(card->ShowRecipeSequence("Poops/Nugget"));
  } else if (Name() == "ApoopSpikey") {
    const auto recipe = RecipesManager::Instance()->GetRecipeWith("Recipe_Spikey");
    card->SetWith(recipe);
    hud->Start(card->ShowRecipeSequence(recipe->GetProductId()));
  } else if (Name() == "FartPower" || Name() == "FartHeal" || Name() == "FartFreeze") {
    const auto fart = FartManager::GetFartWith(Name());
    if (!card->IsRecipeLaunched(fart->itemId)) hud->fartsPanel->ShowFartRecipe(fart);
  }
}

void UpgradeSlot::MakeUpgrade() {
  // A debug run can upgrade a slot that is not on screen. The level then rises at once, free of
  // charge, without touching the connected slots, and stops at the maximum.
  if (IsDebugRun() && !GetNode().IsActiveInHierarchy()) {
    UpgradeSlotUpdate(std::min(level + 1, GetMaxLevel()));
  } else {
    Start(UpgradeSequence());
  }
}

// Unlike the shortcut in MakeUpgrade, this also unlocks the slot and its connected ones. It costs
// nothing either.
void UpgradeSlot::MakeUpgradeDebug() {
  if (level >= GetMaxLevel()) return;
  Unlock();
  UpgradeSlotUpdate(level + 1);
  UnlockConnectedSlots();
}

// The caller must have checked CanBeBought, as neither the level nor the balance is tested here.
// The flag and the blocker are set before the first wait, so they cover the whole purchase.
Sequence UpgradeSlot::UpgradeSequence() {
  const auto shop = UpgradeShopScreen::Instance();
  shop->SetUpgradeInProgress(true);
  shop->buyButton->Shake();
  shop->buyButton->AddEnableBlocker(UpgradeButtonBuy::kBuying);
  MusicManager::Instance()->Pause(kMusicFadeOutTime);
  PlayInterfaceSound("fanfare");
  co_await SparklesSequence();

  // Payment comes before the level rises, because both prices are read at the current level: going
  // from 0 to 1 costs entry 0. After the rise they would be those of the next step, and after the
  // last step there may be none.
  Player::SpendCoins(GetCostCoins());
  Player::SpendGems(GetCostGems());
  ShopFoldsScreen::Instance()->RefreshResourcesNumbers();
  UpgradeSlotUpdate(level + 1);
  UnlockConnectedSlots();

  shop->buyButton->RemoveEnableBlocker(UpgradeButtonBuy::kBuying);
  MusicManager::Instance()->UnPause(kMusicFadeInTime);
  RefreshUpgradeLevel();
  // Waits until level and locks are final, so the panel shows the next level and its price.
  shop->SetDetails(this);
  shop->SetUpgradeInProgress(false);
  shop->SizeUpUpgradeSlotsPossibleToBoughtInActiveFold();
}

Sequence UpgradeSlot::SparklesSequence() {
  for (float angle = 0; angle < kTwoPi; angle += Globals::RandomFromTheRange(kSparkStep)) {
    SparkAt(GetNode().Position() + DirectionOf(angle));
    co_await Seconds(Globals::RandomFromTheRange(kSparkGap));
  }
}

std::string UpgradeSlot::TextOf(std::string_view suffix) const {
  // The key comes from the node's name in lower case: the title of ApoopNumber is looked up as
  // upgradescreen_apoopnumber_title. Renaming a node therefore needs new text keys.
  return Localised(fmt::format("upgradescreen_{}_{}", ToLower(Name()), suffix));
}

std::string UpgradeSlot::GetLevelText(int rank, bool addNextLevelHeaderText) const {
  const std::string text = TextOf(fmt::format("level{}", rank));
  if (!addNextLevelHeaderText) return text;
  return fmt::format("<color=#FDAEB1><size=75%>{}\n</color><size=100%>{}", Localised("upgradescreen_nextlevel"), text);
}

void UpgradeSlot::Show() {
  meshObject->SetActive(true);
  RefreshUpgradeLevel();
  showMeshTutorial = true;
  // Forgets a touch stored before the slot showed, so its release does not count as a tap here.
  touchPos_.reset();
  if (CanBeBought()) postponeSizeUp = true;
}

void UpgradeSlot::Hide() { meshObject->SetActive(false); }

void UpgradeSlot::RefreshUpgradeLevel() {
  // A slot that is unlocked at level 0 shows neither locker nor pips, and its icon stays at
  // progress 0: open, but not yet owned.
  const bool owned = !IsLocked() && level > 0;
  lockerSpriteRenderer->SetEnabled(IsLocked());
  iconSpriteRenderer->progress = owned ? 1 : 0;
  ShowPips(upgradeLevels, level, owned);
}

void UpgradeSlot::SetFrame(bool selected) {
  // Every slot has a frame of its own, which already stands on it: only its colour tells the chosen one.
  const auto shop = UpgradeShopScreen::Instance();
  // Selection goes before the lock, so a chosen slot looks selected even while it is locked.
  if (selected) {
    frameSpriteRenderer->color = shop->frameSelectedColor;
  } else if (IsLocked()) {
    frameSpriteRenderer->color = fartUpgrade ? shop->frameLockedFartColor : shop->frameLockedColor;
  } else {
    frameSpriteRenderer->color = fartUpgrade ? shop->frameDefaultFartColor : shop->frameDefaultColor;
  }
}

void UpgradeSlot::OnClick() {
  const auto shop = UpgradeShopScreen::Instance();
  if (shop->upgradeInProgress) return;
  shop->SetDetails(this);
  PlayInterfaceSound("click_upgrade");
}

void UpgradeSlot::Update() {
  // Reading the mark also clears it, so one Show starts one size-up.
  if (std::exchange(postponeSizeUp, false)) Start(SizeUpSequence());
  const auto shop = UpgradeShopScreen::Instance();
  if (shop->upgradeInProgress || IsPopupOpen() || IsDiscoveryShowing()) return touchPos_.reset();

  const auto input = InputManager::Instance();
  if (InputManager::IsPad()) {
    if (input->GetAButton()) shop->buyButton->OnClick();
  } else if (input->GetClick()) {
    touchPos_ = input->GetClickPosition();
  } else if (const auto released = std::exchange(touchPos_, {});
             released && input->GetClickUp() &&
             Distance(*released, GetNode().Position()) < kTouchRadius * GetNode().LocalScale().x) {
    showMeshTutorial = false;
    OnClick();
  }

  if (!meshTutorial) return;
  // The hand is for touch input only and goes away once the slot has been tapped or owns a level.
  // Show brings it back for a slot still at level 0.
  meshTutorial->SetActive(!InputManager::IsPad() && showMeshTutorial && level == 0);
  meshTutorial->SetLocalPosition(Globals::GetTutorialHandLocalPosition(1));
}

Sequence UpgradeSlot::SizeUpSequence() {
  co_await Seconds(kSizeUpDelay);
  attachTo->SizeUpAttachSize();
}

}  // namespace grubbin
