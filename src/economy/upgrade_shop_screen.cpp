/*
 * Keeps the registry of upgrades by name and drives the shop panel that sells them. Other code
 * reads values and levels through the name lookup, which OnCreated fills from the two slot lists;
 * the same lists feed the passes that reset, hide or recolour the slots. Choosing a slot leads to
 * SetDetails, which repaints the frames, the description and the offer together and hands the slot
 * to the buy button. Opening the screen hides the HUD and holds play under one token, and closing
 * has to release both under the same token.
 */
#include "economy/upgrade_shop_screen.h"

#include "core/globals.h"
#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "economy/shop_buttons.h"
#include "economy/shop_folds_screen.h"
#include "economy/upgrade_buttons.h"
#include "economy/upgrade_slot.h"
#include "engine/base/problems.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/menu_button_switcher.h"
#include "interface/interface.h"
#include "interface/play_state.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "upgradescreen";
// Index into folds, counted from 0, so the screen opens on the second entry. With fewer than two
// folds at() throws.
constexpr std::size_t kFirstFold = 1;
constexpr float kLockedAlpha = 0.5f;

}  // namespace

void UpgradeShopScreen::Describe(Fields& fields) {
  fields("upgradeGrubbinSlots", upgradeGrubbinSlots);
  fields("upgradePoopsSlots", upgradePoopsSlots);
  fields("meshSceneObject", meshSceneObject);
  fields("detailsOrnament", detailsOrnament);
  fields("padHints", padHints);
  fields("folds", folds);
  fields("headerText", headerText);
  fields("titleText", titleText);
  fields("helpText", helpText);
  fields("mainText", mainText);
  fields("rankText", rankText);
  fields("costText", costText);
  fields("buyButton", buyButton);
  fields("bigIconSpriteRenderer", bigIconSpriteRenderer);
  fields("detailsUpgradeLevel", detailsUpgradeLevel);
  fields("detailsLockIcon", detailsLockIcon);
  fields("frameSelectedColor", frameSelectedColor);
  fields("frameLockedColor", frameLockedColor);
  fields("frameLockedFartColor", frameLockedFartColor);
  fields("frameDefaultColor", frameDefaultColor);
  fields("frameDefaultFartColor", frameDefaultFartColor);
}

void UpgradeShopScreen::OnLoaded(std::string_view) {
  std::set<std::string> names;
  for (const auto& slot : AllSlots()) {
    // The names are the keys of upgradeSlotsDict. With a duplicate the later slot would take the
    // place of the earlier one there, so loading stops instead.
    if (!names.insert(slot->Name()).second) throw std::invalid_argument("two upgrades are named " + slot->Name());
  }
}

void UpgradeShopScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, &UpgradeShopScreen::Reset);
  for (const auto& slot : AllSlots()) upgradeSlotsDict[slot->GetUpgradeName()] = slot;
  ImmediatelyHideUpgradeScreen();
  // Runs once the registry is filled and applies the starting level, such as the hearts of a hero
  // who already exists. No discovery shows, since that needs level 1.
  for (const auto& slot : AllSlots()) slot->UpgradeSlotUpdate(0);
}

// Undoes what UpgradeSequence sets at its start, because a purchase cut short by the reset would
// not reach its own lines that do so. Levels and locks are left as they are.
void UpgradeShopScreen::Reset() {
  SetUpgradeInProgress(false);
  buyButton->RemoveEnableBlocker(UpgradeButtonBuy::kBuying);
  ImmediatelyHideUpgradeScreen();
}

std::vector<Ref<UpgradeSlot>> UpgradeShopScreen::AllSlots() const {
  std::vector<Ref<UpgradeSlot>> slots = upgradeGrubbinSlots;
  slots.insert(slots.end(), upgradePoopsSlots.begin(), upgradePoopsSlots.end());
  return slots;
}

// Reports a missing name but stays silent for an empty one, which means no upgrade. Either way the
// caller gets a null slot, which the getters turn into 0.
Ref<UpgradeSlot> UpgradeShopScreen::RequireSlot(std::string_view operation, std::string_view name) const {
  const auto slot = GetUpgradeSlot(name);
  if (!slot && !name.empty()) ReportProblem("{}: ERROR: name: {} is not added to upgradeSlotsDict", operation, name);
  return slot;
}

float UpgradeShopScreen::GetUpgradeValueWith(std::string_view name) const {
  const auto slot = RequireSlot("GetUpgradeValueWith", name);
  return slot ? slot->GetValueForCurrentLevel() : 0;
}

int UpgradeShopScreen::GetUpgradeLevelWith(std::string_view name) const {
  const auto slot = RequireSlot("GetUpgradeLvelWith", name);
  return slot ? slot->level : 0;
}

void UpgradeShopScreen::ResetUpgradesLKevels() {
  // Writes the field directly, so neither the hero's hearts nor the pips follow until
  // UpgradeSlotUpdate or RefreshUpgradeLevel runs.
  for (const auto& slot : AllSlots()) slot->level = 0;
}

void UpgradeShopScreen::ResetUpgradesLocks() {
  for (const auto& slot : AllSlots()) slot->ResetLock();
}

// While the flag is set the slots ignore clicks and the exit button is hidden, so the selection
// stays the same until the purchase is done.
void UpgradeShopScreen::SetUpgradeInProgress(bool inProgress) {
  upgradeInProgress = inProgress;
  ShopFoldsScreen::Instance()->exitButton->SetHiddenBy(ExitButtonFromShops::kUpgrading, inProgress);
}

void UpgradeShopScreen::ShowUpgradeScreen() {
  HideHud(kToken);
  ImmediatelyShowUpgradeScreen();
  HoldPlay(kToken);
  if (!InputManager::IsPad()) return;
  // A pad has no touch to choose with, so one upgrade is selected from the start, and its OnClick
  // fills the details. The name has to be in the registry, because the slot is used without a null
  // test.
  const auto first = GetUpgradeSlot("ApoopNumber");
  MenuButtonSwitcher::Of(*first)->SetFirstSelection();
  first->OnClick();
}

void UpgradeShopScreen::HideUpgradeScreen() {
  ShowHud(kToken);
  ImmediatelyHideUpgradeScreen();
  RestoreLights();
  ReleasePlay(kToken);
}

void UpgradeShopScreen::ImmediatelyShowUpgradeScreen() {
  meshSceneObject->SetActive(true);
  headerText->text = Localised("upgradeshop_header");
  padHints->SetActive(InputManager::IsPad());
  // The order matters: greying covers all folds, including the one made active next.
  SetAllFoldsGreyed();
  folds.at(kFirstFold)->SetActiveFold();
  // Drops the selection of the previous visit, so the help text shows.
  SetDetails(nullptr);
  ShopFoldsScreen::Instance()->ShowShopFoldsScreen("upgrades");
  visible = true;
}

void UpgradeShopScreen::ImmediatelyHideUpgradeScreen() {
  meshSceneObject->SetActive(false);
  for (const auto& slot : AllSlots()) slot->Hide();
  visible = false;
}

void UpgradeShopScreen::SetAllFoldsGreyed() {
  for (const auto& fold : folds) fold->SetGreyed();
}

void UpgradeShopScreen::SizeUpUpgradeSlotsPossibleToBoughtInActiveFold() {
  for (const auto& fold : folds) {
    if (!fold->IsActiveFold()) continue;
    // Show refreshes the slot in any case and marks it for growing only if it can be bought, so
    // after a purchase the fold reflects the new balance and any new unlocks.
    for (const auto& slot : fold->slotsInFold) slot->Show();
  }
}

void UpgradeShopScreen::SetDetails(Ref<UpgradeSlot> selected) {
  for (const auto& slot : AllSlots()) slot->SetFrame(slot == selected);

  const bool any = static_cast<bool>(selected);
  const std::array<Ref<Component>, 5> parts{titleText, mainText, rankText, bigIconSpriteRenderer, buyButton};
  for (const auto& part : parts) part->GetNode().SetActive(any);
  detailsOrnament->SetActive(any);
  detailsLockIcon->SetActive(any && selected->IsLocked());
  // Level 2 of 3 lights two pips and leaves the third socket empty. A locked upgrade, or none,
  // hides the sockets as well.
  ShowPips(detailsUpgradeLevel, any ? selected->level : 0, any && !selected->IsLocked());
  helpText->SetEnabled(!any);
  helpText->text = Localised("upgradescreen_notselected");

  if (any) ShowDescriptionOf(*selected);
  // Called for null too, because the price and the buy button have to be switched off then.
  ShowOfferOf(selected);
}

void UpgradeShopScreen::ShowDescriptionOf(const UpgradeSlot& selected) {
  titleText->text = selected.GetTitleText();
  bigIconSpriteRenderer->sprite = selected.bigIconSprite;
  bigIconSpriteRenderer->progress = selected.IsLocked() ? 0 : 1;
  mainText->color.a = rankText->color.a = selected.IsLocked() ? kLockedAlpha : 1;
  mainText->text = selected.GetDescriptionText();
  if (selected.level > 0) mainText->text += " " + selected.GetLevelText(selected.level, false);
  // At level 1 of 3 the main text ends with the text of level 1 and the rank text announces level
  // 2. At level 3 the rank text is empty.
  const bool hasNext = selected.level < selected.GetMaxLevel() && !selected.cannotbeUnlocked;
  rankText->text = hasNext ? selected.GetLevelText(selected.level + 1, true) : "";
}

void UpgradeShopScreen::ShowOfferOf(Ref<UpgradeSlot> selected) {
  // The prices are indexed by the current level and need to exist only below the maximum, so this
  // test has to come before they are read.
  const bool hasPrice = selected && selected->level < selected->GetMaxLevel();
  costText->SetEnabled(hasPrice);
  if (hasPrice) {
    costText->text = Globals::GetCoinsGemsText(
        selected->GetCostCoins(), selected->GetCostGems(),
        {.questionMarkIfNoResources = true, .hideGemsZero = true, .iconScalePercentage = 150});
  }

  buyButton->myUpgradeSlot = selected;
  buyButton->SetBlockingColorize(false);
  // Nothing is left to offer at the top level or for an upgrade that cannot be unlocked, so the
  // button goes away. The token matches the Show below, which brings the button back for another
  // slot.
  if (selected && (!hasPrice || selected->cannotbeUnlocked)) {
    buyButton->Hide("max");
    return;
  }
  if (selected) buyButton->Show("max");
  const bool buyable = selected && selected->CanBeBought();
  // A lock or too few coins or gems disables the button without hiding it, and the empty
  // background tells the player so.
  buyButton->SetDisabledBy("cantbedone", !buyable);
  buyButton->spriteRendererBackground->progress = buyable ? 1 : 0;
  if (buyable) buyButton->Pulse();
}

}  // namespace grubbin
