#pragma once

#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"
#include "engine/base/color.h"
#include "engine/base/ordered_map.h"

namespace grubbin {

class SpriteRenderer;
class Text;
class UpgradeButtonBuy;
class UpgradeFold;
class UpgradeSlot;

/// Holds every upgrade and answers its value by name. It is also the shop in which they are bought: two trees behind
/// folds, and a panel with the details of the selected one.
class UpgradeShopScreen : public SingletonBehaviour<UpgradeShopScreen> {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnCreated() override;

  // The registry. "" stands for no upgrade and reads 0.

  float GetUpgradeValueWith(std::string_view name) const;
  int GetUpgradeLevelWith(std::string_view name) const;
  /// None for an unknown name.
  Ref<UpgradeSlot> GetUpgradeSlot(std::string_view name) const { return upgradeSlotsDict.Get(name); }
  const OrderedMap<Ref<UpgradeSlot>>& GetUpgradeSlotsDict() const { return upgradeSlotsDict; }
  /// The hero's tree, then the poops'.
  std::vector<Ref<UpgradeSlot>> AllSlots() const;
  void ResetUpgradesLKevels();
  /// Locks again what was authored as locked.
  void ResetUpgradesLocks();
  void SetUpgradeInProgress(bool inProgress);
  bool GetUpgradeInProgress() const { return upgradeInProgress; }

  // The screen

  void ShowUpgradeScreen();
  void HideUpgradeScreen();
  void ImmediatelyShowUpgradeScreen();
  void ImmediatelyHideUpgradeScreen();
  bool IsVisible() const { return visible; }
  /// None shows the help text.
  void SetDetails(Ref<UpgradeSlot> selected);
  void SetAllFoldsGreyed();
  void SizeUpUpgradeSlotsPossibleToBoughtInActiveFold();

  std::vector<Ref<UpgradeSlot>> upgradeGrubbinSlots;
  std::vector<Ref<UpgradeSlot>> upgradePoopsSlots;
  /// Everything that shows: the background, the folds, the trees and the details.
  Ref<Node> meshSceneObject;
  Ref<Node> detailsOrnament;
  Ref<Node> padHints;
  std::vector<Ref<UpgradeFold>> folds;
  Ref<Text> headerText;
  Ref<Text> titleText;
  Ref<Text> helpText;
  Ref<Text> mainText;
  Ref<Text> rankText;
  Ref<Text> costText;
  Ref<UpgradeButtonBuy> buyButton;
  Ref<SpriteRenderer> bigIconSpriteRenderer;
  std::vector<Ref<Node>> detailsUpgradeLevel;
  Ref<Node> detailsLockIcon;
  Color frameSelectedColor;
  Color frameLockedColor{0.22f, 0.04f, 0.04f, 1};
  Color frameLockedFartColor{0.22f, 0.04f, 0.54f, 1};
  Color frameDefaultColor{0.36f, 0.08f, 0.08f, 1};
  Color frameDefaultFartColor{0.36f, 0.08f, 0.08f, 1};

  OrderedMap<Ref<UpgradeSlot>> upgradeSlotsDict;
  bool visible = false;
  bool upgradeInProgress = false;

 private:
  Ref<UpgradeSlot> RequireSlot(std::string_view operation, std::string_view name) const;
  void ShowDescriptionOf(const UpgradeSlot& selected);
  void ShowOfferOf(Ref<UpgradeSlot> selected);
  void Reset();
};

}  // namespace grubbin
