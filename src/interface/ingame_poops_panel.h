#pragma once

#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"
#include "interface/ingame_button.h"

namespace grubbin {

class Poop;
class Recipe;

/// One poop kind in the panel, with how many of it the hero has and may have.
class IngamePoopsPanelButtonPoop : public IngameButton {
 public:
  void Describe(Fields& fields) override;
  void UpdateIngameButton() override;
  void OnClick() override;
  void UpdateButtonsColors(bool enabled) override;
  void OnDisabled() override { blockColorize = false; }

  void SetWith(Ref<Recipe> recipe);
  void RefreshNumber();
  /// Marks the poops of this kind on the ground.
  void SelectThis();
  void UnselectThis();
  void HurtButton(float redTime) { Start(HurtSequence(redTime)); }
  void StartThrill(float amplitude, float time) { Start(ThrillSequence(amplitude, time)); }
  void SetDefaultPosition() { defaultPosition = GetNode().LocalPosition(); }
  Ref<Recipe> GetMyRecipe() const { return myRecipe; }

  Ref<Node> meshTutorial;
  Ref<SpriteRenderer> indicatorSpriteRenderer;

  Ref<Recipe> myRecipe;
  Vec2 defaultPosition;

 private:
  Sequence HurtSequence(float redTime);
  Sequence ThrillSequence(float amplitude, float time);
};

/// The row with a button for each poop recipe that the hero has found.
class IngamePoopsPanel : public SingletonBehaviour<IngamePoopsPanel> {
 public:
  /// Holds the panel back until the first poop is made.
  static constexpr std::string_view kWaitForFirstPoop = "canpoopwaitfortutorial";

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override;

  void AddPoopToThePanelWith(Ref<Recipe> recipe);
  void ClearPanelPoopButtons();
  /// The cancel-attack button goes and comes with the panel.
  void Hide(std::string_view blocker);
  void Show(std::string_view blocker);
  bool IsAnyButtonClicked();

  /// None stands for all of them.
  void RefreshNumbersWith(Ref<Recipe> recipe);
  void RefreshNumbersWith(Ref<Poop> poop);
  void RefreshNumbersWith(int index);
  void RefreshNumbersWith(std::string_view elementId);
  void ResetAllButtons();

  void HurtPoop(Ref<Poop> poop, float redTime);
  Ref<IngamePoopsPanelButtonPoop> GetPanelButtonFor(Ref<Poop> poop) const;
  void SetButtonGreyedFor(Ref<Poop> poop, bool greyed);
  void SelectThisPoop(Ref<Recipe> recipe);
  Ref<Recipe> GetSelectedRecipe() const { return selectedRecipe; }
  const std::vector<Ref<IngamePoopsPanelButtonPoop>>& GetPanelPoopButtonsList() const { return poopButtonsList; }
  static int HowManyPoopsReadyToAttack(Ref<Poop> poop);

  Ref<IngamePoopsPanelButtonPoop> poopForPanelTemplate;
  float spaceX = 1;

  std::vector<Ref<IngamePoopsPanelButtonPoop>> poopButtonsList;
  Ref<Recipe> selectedRecipe;

 private:
  void LayOut();
};

}  // namespace grubbin
