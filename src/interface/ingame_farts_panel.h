#pragma once

#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"
#include "interface/ingame_button.h"

namespace grubbin {

class Fart;

/// One fart power. Its icon fills while it recharges, and each scroll that the hero carries is a use without waiting.
class IngameFartsPanelButtonFart : public IngameButton {
 public:
  void UpdateIngameButton() override;
  void OnClick() override;

  void IngameFartPanelButtonSetWith(Ref<Fart> fart);
  void CalculateFartCounter();
  void StartFartCooldown();
  void ResetFartCooldown();
  float GetFartTime() const { return fartTime; }
  Ref<Fart> GetMyFart() const { return myFart; }

  /// The button's own copy.
  Ref<Fart> myFart;
  bool fartEnabled = true;
  int fartCounter = 0;
  /// What is left of the cooldown.
  float fartTime = 0;
  bool sizeUpOnce = false;

 private:
  void ShowCooldown();
};

/// The row of fart buttons. It also shows a fart's discovery card when the first scroll of it is found.
class IngameFartsPanel : public SingletonBehaviour<IngameFartsPanel> {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override { RefreshFartButons(); }
  void Update() override;

  void AddFartToThePanelWith(Ref<Fart> fart);
  void RefreshFartButons();
  void PostponeRefreshFartButons() { postponeRefreshFartButtons = true; }
  void ShowFartRecipe(Ref<Fart> fart) { Start(ShowFartRecipeSequence(fart)); }
  bool IsAnyButtonClicked();
  /// Every fart is ready at once: after play is left, a revival and the fountain's drink.
  void ResetFartCooldowns();
  void Hide(std::string_view blocker);
  void Show(std::string_view blocker);
  const std::vector<Ref<Fart>>& GetFartList() const { return fartsList; }
  const std::vector<Ref<IngameFartsPanelButtonFart>>& GetFartButtons() const { return fartButtons; }

  Ref<IngameFartsPanelButtonFart> fartForPanelTemplate;
  float spaceX = 1;
  std::vector<Ref<Fart>> fartsList;

  std::vector<Ref<IngameFartsPanelButtonFart>> fartButtons;
  bool postponeRefreshFartButtons = false;

 private:
  Sequence ShowFartRecipeSequence(Ref<Fart> fart);
  void LayOut();
};

}  // namespace grubbin
