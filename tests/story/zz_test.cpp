/*
 * Walks through the title's screens and the cutscenes and writes pictures of them to /tmp/story
 * for someone to look at. It makes no checks of its own. The menu's taps build on one another, as
 * each starts from the screen that the last one left.
 */
#include "engine/base/time.h"
#include "front_end/buttons/slot_buttons.h"
#include "front_end/cutscenes/cutscene_player.h"
#include "front_end/menu_adventures_screen.h"
#include "front_end/menu_button.h"
#include "front_end/menu_credits_screen.h"
#include "front_end/menu_options_screen.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/titlescreen.h"
#include "interface/fade_manager.h"
#include "support/game/playtest.h"
namespace grubbin {
TEST(ZZ, Menu) {
  Playtest g({.scene = "menu"});
  g.Run(1.2s);
  auto t = Titlescreen::Instance();
  int n = 0;
  // Waits a little before each picture, and numbers the files in the order taken.
  auto shot = [&] {
    g.Run(0.3s);
    g.Screenshot(fmt::format("/tmp/story/m{}.png", n++));
  };
  g.Tap(t->popupGDPRObject->GetComponentInChildren<MenuButton>());
  g.Run(2.7s);
  shot();
  g.TapPixel({100, 100});
  g.Run(1.5s);
  shot();
  g.Tap(t->menuButtonOptions);
  shot();
  g.Tap(t->optionsScreenInstance->buttonPrivacyPolicy);
  shot();
  g.Tap(t->optionsScreenInstance->buttonClosePrivacyPolicy);
  g.Tap(t->optionsScreenInstance->buttonBackToMenu);
  g.Tap(t->menuButtonCredits);
  shot();
  g.Tap(t->creditsScreenInstance->buttonBackToMenu);
  g.Tap(t->menuButtonAdventures);
  shot();
  g.Tap(t->slotsScreenInstance->buttonSaveToCloud);
  shot();
  t->slotsScreenInstance->HidePopup(false);
  g.Run(1s);
  g.Tap(t->slotsScreenInstance->buttonSlot[0]);
  shot();
}
TEST(ZZ, Cuts) {
  for (std::string s : {"intro", "outro_1", "outro_2", "outro_final"}) {
    Playtest g({.scene = s});
    int n = 0;
    // The frame limit ends the loop for a scene that does not end by itself.
    while (Stage::SceneName() == s && Time::Frame() < 6000) {
      g.Step();
      // The step may have changed the scene, so its name is checked again. The picture is taken as
      // a fade begins, and the inner loop waits the fade out, so each gives one file.
      if (Stage::SceneName() == s && FadeManager::Instance()->FadeOutInProgress) {
        g.Screenshot(fmt::format("/tmp/story/c_{}_{}.png", s, n++), 640, 360);
        std::cout << s << " " << Stage::TimeSinceSceneLoad() - 1 << "\n";
        while (Stage::SceneName() == s && FadeManager::Instance()->FadeOutInProgress && Time::Frame() < 6000) g.Step();
      }
    }
  }
}
}  // namespace grubbin
