#pragma once

#include "engine/base/per_run.h"
#include "interface/ingame_button.h"

namespace grubbin {

class Recipe;

/// Makes the hero poop the current recipe, and offers carrots to one who is left with nothing.
class IngameButtonPoop : public IngameButton {
 public:
  /// The most poops of all kinds together that the button makes: as many as the formation has places for.
  static constexpr int kLargestSquad = 15;

  void Describe(Fields& fields) override;
  void OnFirstActive() override;
  void OnDisabled() override;

  void UpdateIngameButton() override;
  void OnClick() override;
  void OnClickDisabled() override;
  void UpdateButtonsColors(bool enabled) override;

  void SwitchCurrentRecipeTo(Ref<Recipe> recipe);
  void SwitchCurrentRecipeToNext() { SwitchCurrentRecipeTo(GetNextPoop()); }
  static Ref<Recipe> GetCurreentRecipe() { return *currentRecipe; }
  /// The upgraded kind when that is bought and its ingredients are there, else the current one.
  static Ref<Recipe> GetRecipeIfCanBeMade();
  void RefreshPoopButtonsStates();
  /// The next recipe of the panel that can be made; none when there is no other.
  static Ref<Recipe> GetNextPoop();
  static bool IsMaxPoopsMade(Ref<Recipe> recipe);
  bool CanShowAddCarrot() const;

  static inline PerRun<Ref<Recipe>> currentRecipe;
  static inline PerRun<Ref<Recipe>> currentUpgradeRecipe;

  Ref<Node> meshTutorial;
  Ref<Node> addCarrotSceneObject;

  bool poopInProgress = false;
  bool afterAddCarrotAcceptInProgress = false;

 private:
  Sequence PoopSequence();
  Sequence MakePoopSequence();
  Sequence AfterAddCarrotAcceptSequence();
};

/// Cycles the poop button through the recipes of the poops panel.
class IngameChangePoopButton : public IngameButton {
 public:
  void UpdateIngameButton() override;
  void OnClick() override;
};

}  // namespace grubbin
