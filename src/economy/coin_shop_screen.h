#pragma once

#include "economy/strip_shop_screen.h"
#include "interface/screen_effects.h"

namespace grubbin {

class Quest;

/// The shop with the town portal and the advert that pays coins.
class CoinShopScreen : public SingletonBehaviour<CoinShopScreen>, public StripShop {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override { UpdateStrip(); }

  void ShowCoinShopScreen();
  void HideCoinShopScreen(bool unpauseGamePlay = true);
  void ImmediatelyShowCoinShopScreen();
  void ImmediatelyHideCoinShopScreen();
  /// The next opening draws sparks around the portal, and so unlocks it.
  void PostponeShowPortalOnStart() { showPortalOnStart = true; }
  /// Switches the tabs, the exit and the slots off while an advert is on its way.
  void SetBuyProcessing(bool processing);

  Ref<Quest> GetTownfartExplainedQuest() const { return questTownfartExplained; }
  bool IsTownfartSparklesInProgress() const { return isTownfartSparklesInProgress; }

  Slots coinShopSlots;

  bool showPortalOnStart = false;
  Ref<Quest> questTownfartExplained;
  bool isTownfartSparklesInProgress = false;

 private:
  Sequence TownfartSparklesSequence();
  void UnlockPortal();
  void Reset();
};

}  // namespace grubbin
