#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"
#include "core/token_list.h"
#include "engine/base/color.h"

namespace grubbin {

class Enemy;
class IngameButton;
class IngameButtonCancelAttack;
class IngameButtonInventory;
class IngameButtonPoop;
class IngameChangePoopButton;
class IngameCoinsButton;
class IngameFartsPanel;
class IngameHearts;
class IngameMapButton;
class IngamePoopsPanel;
class IngameQuestButton;
class IngameQuestTracking;
class IngameResource;
class InterfaceAttachTo;
class Quest;
class QuestSubscreen;
class RecipeScreen;

/// The root of the HUD. It slides out while anybody holds one of its tokens, keeps the quest markers up to date, and
/// runs the hints that point at a button until it is pressed.
class IngameInterface : public SingletonBehaviour<IngameInterface> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override { UpdateQuestTracking(); }

  void HideIngameInterface(std::string_view blocker);
  /// "" removes nothing and only looks whether the list is empty.
  void ShowIngameInterface(std::string_view blocker);
  void ResetVisibleBlockers() { visibleBlockers.Clear(); }
  bool IsInterfaceVisible() const { return visibleBlockers.IsEmpty(); }
  bool IsHideInProgress() const { return hideInProgress; }
  bool IsShowInProgress() const { return showInProgress; }
  /// These two switch the elements and take no token.
  void HideIngameInterfaceImmediately(bool duringShowSequence = false, std::string_view showBlocker = {});
  void ShowIngameInterfaceImmediately(bool duringShowSequence = false);

  /// Whether the touch lies on a button, and so is not meant for the world.
  bool IsAnyButtonClicked(bool touchClickCheck);
  /// Where the buttons, the counters, the hearts and the boss's bar are drawn now.
  std::vector<Rect> PiecesShown() const;

  void SetResourcesValuesTo(int coins, int gems);
  void SetHPIndicatorTo(int halvesHearts, int maxHP);
  void RefreshButtonPoopNumberText();
  void SendPoopsToFightWith(Ref<Enemy> enemy);

  void UpdateQuestTracking();
  void LookForNewTrackingEntries(Ref<Quest> quest);
  void ClearIngameQuestTrackingEntries();
  const std::vector<Ref<IngameQuestTracking>>& GetQuestTrackingList() const { return questTrackingList; }

  static Color RandomParticleColor();

  // The first poop and the hints

  void StartTutorialSequence();
  /// Back to the time before the first poop.
  void ResetStates();
  void OnCanPoo(bool showTutorial);
  void OnCanBuyCoins(bool showTutorial);
  /// Needs a second button in the poops panel.
  void OnCanChangePoop();
  bool IsFirstPoop() const;
  void OnFirstPoop();
  bool IsCanPooExplainMeshShowing() const { return canPooExplainMeshShowing; }
  bool IsCanBuyCoinsExplainMeshShowing() const { return canBuyCoinsExplainMeshShowing; }
  bool IsChangePoopExplainMeshShowing() const { return changePoopExplainMeshShowing; }

  Ref<IngameQuestTracking> questTrackingTemplate;
  Ref<IngameQuestButton> questButton;
  Ref<IngameMapButton> mapButton;
  Ref<IngameCoinsButton> coinsButton2;
  Ref<IngameChangePoopButton> changePoopButton;
  Ref<IngameButtonPoop> buttonPoop;
  Ref<IngameButtonCancelAttack> buttonCancelAttack;
  Ref<IngameButtonInventory> buttonInventory;
  Ref<IngameHearts> hearts;
  Ref<InterfaceAttachTo> heartsAttachToScript;
  Ref<IngamePoopsPanel> poopsPanel;
  Ref<IngameFartsPanel> fartsPanel;
  Ref<IngameResource> poopcoinsIndicator;
  Ref<IngameResource> gemsIndicator;
  Ref<QuestSubscreen> questSubscreen;
  Ref<RecipeScreen> recipeScreen;
  Ref<Node> tileObjectInterfaceTemplate;
  Ref<Node> topSceneObject;
  Ref<Node> bottomSceneObject;
  Ref<Node> leftSceneObject;
  /// How far the left stripe slides, and how far the other two.
  Vec2 showHideDistanceXY{5, 3};
  float showHideTime = 3;

  /// Whether the elements are switched on.
  bool showInterface = true;
  TokenList visibleBlockers;
  /// 1 with the stripes in place, 0 with them out.
  float showHideProgress = 0;
  bool hideInProgress = false;
  bool showInProgress = false;
  std::vector<Ref<IngameQuestTracking>> questTrackingList;
  bool firstPoop = false;
  bool canPooExplainMeshShowing = false;
  bool canBuyCoinsExplainMeshShowing = false;
  bool changePoopExplainMeshShowing = false;

 private:
  Sequence HideSequence();
  Sequence ShowSequence();
  void Slide(float direction);
  void EndSlideAt(float progress);
  void Reset();
  std::array<Ref<IngameButton>, 6> SlidingButtons() const;

  Sequence CanPooSequence();
  Sequence CanBuyCoinsSequence();
  Sequence CanChangePoopSequence(Ref<IngameButton> target);
  void SetPoopingAvailable(bool available);
  void FocusOnPoopButton(bool focused);
  void FocusOnCoinsButton(bool focused);
  void ResetHints();

  int questTrackingCountOld_ = -1;
  Ref<Quest> questTrackingOld_;
};

}  // namespace grubbin
