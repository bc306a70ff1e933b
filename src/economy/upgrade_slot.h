#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "front_end/menu_button.h"

namespace grubbin {

class InterfaceAttachTo;
class SpriteRenderer;

/// One upgrade, named by its node: a level, a value for each level, and a price for the next.
class UpgradeSlot : public MenuButton {
 public:
  static constexpr int kMostLevels = 3;

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void Update() override;
  void OnClick() override;

  const std::string& GetUpgradeName() const { return Name(); }
  int GetLevel() const { return level; }
  int GetMaxLevel() const { return static_cast<int>(upgradeLevels.size()); }
  float GetValueForCurrentLevel() const { return GetValueFor(level); }
  float GetValueFor(int lev) const { return valuePerLevel.at(lev); }
  /// Only below the maximum level.
  int GetCostCoins() const { return costCoins.at(level); }
  int GetCostGems() const { return costGems.at(level); }
  bool IsLocked() const;
  bool CanBeBought() const;

  /// Restores a level, with no cost and no effect.
  void SetLevel(int lev);
  /// Changes the level and applies what follows from it at once.
  void UpgradeSlotUpdate(int newLevel);
  void UnlockConnectedSlots();
  void MakeUpgrade();
  void MakeUpgradeDebug();
  void ResetLock() { locked = lockedAtStart_.value_or(locked); }

  std::string GetTitleText() const { return TextOf("title"); }
  std::string GetDescriptionText() const { return TextOf("description"); }
  std::string GetLevelText(int rank, bool addNextLevelHeaderText) const;

  void Show();
  void Hide();
  void SetFrame(bool selected);
  void RefreshUpgradeLevel();

  /// One pip a level, each under a parent that is its socket.
  std::vector<Ref<Node>> upgradeLevels;
  std::vector<Ref<UpgradeSlot>> connectedUpgrades;
  Ref<SpriteRenderer> frameSpriteRenderer;
  Ref<SpriteRenderer> iconSpriteRenderer;
  Ref<SpriteRenderer> lockerSpriteRenderer;
  Sprite bigIconSprite;
  Ref<InterfaceAttachTo> attachTo;
  bool locked = true;
  bool cannotbeUnlocked = false;
  bool fartUpgrade = false;
  std::string recipeRequiered;
  Ref<Node> meshTutorial;
  std::vector<float> valuePerLevel{2, 3, 4, 5};
  std::vector<int> costCoins{10, 10, 10};
  std::vector<int> costGems{0, 0, 0};

  int level = 0;
  bool showMeshTutorial = true;
  bool postponeSizeUp = false;

 private:
  std::string TextOf(std::string_view suffix) const;
  void Unlock();
  void ShowDiscovery();
  Sequence UpgradeSequence();
  Sequence SparklesSequence();
  Sequence SizeUpSequence();

  std::optional<bool> lockedAtStart_;
  std::optional<Vec2> touchPos_;
};

bool IsRecipeAccessible(std::string_view recipeName);

/// Lights the first `level` pips, and hides their sockets altogether unless `shown`.
void ShowPips(const std::vector<Ref<Node>>& pips, int level, bool shown);

}  // namespace grubbin
