/*
 * Drives the title and the screens reached from it (consent, slots, options, adventures) with
 * simulated taps, drags and pad input, then checks screen state, timing and stored records. Each
 * test builds its own Playtest; those that go past the title call OpenMainMenu first, and call it
 * again after a restart or a return from play. Input takes effect only as game time passes, so the
 * Run and Step calls between actions belong to what is tested. Expected durations are measured
 * with TimeUntil and compared within a tolerance. Tests of persistence write the fake store before
 * the game is built, or restart the game and read the values back.
 */
#include "core/global_settings.h"
#include "core/input_manager.h"
#include "core/music_manager.h"
#include "core/my_music.h"
#include "core/texts_from_csv.h"
#include "economy/inventory_screen.h"
#include "economy/shop_folds_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/base/problems.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "front_end/buttons/adventure_buttons.h"
#include "front_end/buttons/privacy_buttons.h"
#include "front_end/buttons/setting_buttons.h"
#include "front_end/buttons/slot_buttons.h"
#include "front_end/menu_adventures_screen.h"
#include "front_end/menu_button_switcher.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/titlescreen.h"
#include "interface/fade_manager.h"
#include "interface/ingame_popup.h"
#include "saves/save_slots_manager.h"
#include "support/game/story.h"
#include "support/game/yard.h"

namespace grubbin {
namespace {

using testing::HasSubstr;

// Stands on the vertical middle line of the screen, x 640, near an edge, where the tests expect no
// button to take the touch.
constexpr Vec2 kEmptyPixel{640, 8};

// This and the next two helpers look the screen up on each call, so they stay right after a scene
// change or restart, where a kept reference might not. Options() is the title's own screen; the
// one used during play belongs to InventoryScreen.
Ref<Titlescreen> Title() { return Titlescreen::Instance(); }
Ref<MenuSlotsScreen> Slots() { return Title()->slotsScreenInstance; }
Ref<MenuOptionsScreen> Options() { return Title()->optionsScreenInstance; }
// Needs a button to be selected already, since the selection is dereferenced unchecked; the pad
// tests call it once a push has moved the focus.
Ref<MenuButton> Focus() { return (*MenuButtonSwitcher::selectedMenuButton)->myMenuButton; }

/// "" while no card shows.
std::string ChapterOnCard() {
  // The tests poll this across scene changes, so a missing manager, a missing label and a hidden
  // label all have to give the same empty answer.
  const auto fades = FadeManager::DoesInstanceExist();
  const Ref<Text> label = fades ? fades->chapterRichText : nullptr;
  return label && label->GetNode().IsActiveInHierarchy() ? label->text : "";
}

template <class Button>
Ref<Button> ButtonIn(Ref<Node> popup) {
  // The type chooses the button: a popup with accept and cancel answers is asked for the exact
  // class, while a plain MenuButton matches whichever is found first.
  return popup->GetComponentInChildren<Button>();
}

/// From the first frames of the scene "menu".
void OpenMainMenu(Playtest& game) {
  // Pad and touch runs share this path: a pad presses A on whatever has the focus and ignores the
  // pixel.
  const auto confirm = [&game](Vec2 pixel) {
    InputManager::IsPad() ? game.Press(PadButton::AButtonPad) : game.TapPixel(pixel);
    game.Run(1.2s);
  };
  // An ASSERT that fails here leaves only this helper, so the calling test carries on with its
  // next line.
  ASSERT_TRUE(game.RunUntilScene("menu"));
  // The title takes no taps during its first second, so an earlier confirmation would be lost.
  game.Run(1.2s);
  // The question shows only when the settings hold no answer yet, so after a restart with a stored
  // answer this step is skipped.
  if (Title()->popupGDPRObject->IsActiveSelf()) {
    confirm(Playtest::PixelOf(ButtonIn<MenuButton>(Title()->popupGDPRObject)->GetNode()));
  }
  // This one starts the slide to the menu, which takes about 0.95 seconds and so ends within the
  // 1.2 seconds that confirm runs.
  confirm(kEmptyPixel);
  ASSERT_TRUE(Title()->IsStartCompleted());
}

// How long the axis is held matters for sliders, which keep stepping: 0.05 seconds takes a volume
// from 1 to 0.9, and 0.28 seconds takes it to 0.7.
void Push(Playtest& game, PadAxis axis, float value, GameTime time = 0.5s) {
  InputFeed::SetPadAxis(axis, value);
  game.Run(time);
  // Back at rest for two frames, so that the next call counts as a new push and not as the old one
  // still held.
  InputFeed::SetPadAxis(axis, 0);
  game.Step(2);
}

TEST(Title, AFreshInstallAsksForConsentInTheDarkAndThenSlidesToTheMenu) {
  Playtest game({.scene = "menu"});
  game.Run(1.5s);
  game.TapPixel(kEmptyPixel);
  // The tap came after the first second, so it is the open question that holds the start back
  // here.
  EXPECT_FALSE(Title()->startInProgress);
  EXPECT_EQ(FadeManager::Instance()->fadePlainSpriteRenderer->color.a, 1);
  // The track does not begin at zero: 46.3 is its starting point, and 1.55 stands for the 1.5
  // seconds run plus the frames of the tap, which makes 47.85.
  EXPECT_NEAR(MusicManager::Instance()->GetMyMusicWith("menu")->audioSource->Time(), 46.3f + 1.55f, 0.15f);

  game.Tap(Title()->privacyPolicyMeshObject->Find("Privacy"));
  EXPECT_TRUE(Title()->privacyPolicyObject->IsActiveInHierarchy());
  game.Tap(Title()->menuButtonClosePrivacyPolicy);
  game.Tap(ButtonIn<MenuButton>(Title()->popupGDPRObject));
  EXPECT_THAT(game.Record("settings"), HasSubstr("adsConsent=1"));
  // The dark lifts only after the answer, and the alpha must have reached exactly 0 by the end of
  // this wait.
  game.Run(1.1s);
  EXPECT_EQ(FadeManager::Instance()->fadePlainSpriteRenderer->color.a, 0);

  game.TapPixel(kEmptyPixel);
  EXPECT_NEAR(game.TimeUntil([] { return Title()->IsStartCompleted(); }), 0.95f, 0.08f);
  EXPECT_NEAR(Camera::Main()->GetNode().Position().y, -11.34f, 0.001f);
}

TEST(Title, AStoredRefusalAndAnUnknownLanguageOpenItWithoutAQuestion) {
  PlaytestOptions options{.scene = "menu"};
  // The record must be in the store before the game is built, as the title decides from it whether
  // to ask. The value 2 is a refusal, and 1 is what accepting writes.
  options.services.store->committed["settings"] = "language=xx\nadsConsent=2\n";
  options.services.Restart();
  Playtest game(options);
  game.Run(0.5s);
  game.TapPixel(kEmptyPixel);
  EXPECT_FALSE(Title()->startInProgress) << "The first second takes no taps.";
  EXPECT_FALSE(Title()->popupGDPRObject->IsActiveSelf());
  EXPECT_EQ(game.Fakes().adverts->consent, false);
  // Each also holds for an empty list, so this allows reports about the unknown language and fails
  // on any other problem.
  EXPECT_THAT(TakeProblems(), testing::Each(HasSubstr("in language:xx is missing")));
}

// Each motto is set in a font of its own, and the CJK ones in large files: the title makes ready only the one that its
// language shows, and another as soon as the options choose its language.
TEST(Title, MakesReadyOnlyTheMottoOfItsLanguage) {
  // Takes the waiting requests and keeps only the mottos, so the other pictures of the title do
  // not disturb the comparison.
  const auto mottosAsked = [] {
    std::vector<std::string> names;
    for (const Picture::PreloadRequest& request : Picture::TakePreloadRequests()) {
      const std::string& name = request.picture->Name();
      if (name.starts_with("front_end/title#motto")) names.push_back(name);
    }
    return names;
  };
  // English uses the plain name without a suffix; the other languages append their code, as in
  // motto.jp.
  for (const auto& [language, motto] : {std::pair{"en", "motto"}, {"jp", "motto.jp"}, {"pt_br", "motto.pt_br"}}) {
    PlaytestOptions options{.scene = "menu"};
    options.services.store->committed["settings"] = fmt::format("language={}\nadsConsent=1\n", language);
    options.services.Restart();
    Playtest game(options);
    game.Step(2);
    // Throws away what the first two frames requested, so that the check sees only what
    // PreloadPictures asks for.
    Picture::TakePreloadRequests();
    PreloadPictures(Title()->GetNode());
    EXPECT_THAT(mottosAsked(), testing::ElementsAre(fmt::format("front_end/title#{}", motto))) << language;

    // This language is not among the three of the loop, so each round makes a real change and must
    // request exactly one new motto.
    GlobalSettings::SetLanguage("ch_trad");
    Options()->ReloadTexts();
    EXPECT_THAT(mottosAsked(), testing::ElementsAre("front_end/title#motto.ch_trad")) << language;
  }
}

TEST(Title, TheCogStaysOverEveryScreenButThePrivacyTextAndLeavesNoQuestionOfTheSlotsOpen) {
  Playtest game({.scene = "menu"});
  const auto cog = Title()->menuOptionsButton;
  game.Run(1.5s);
  // Before the slide to the menu the cog is still hidden, although the title already takes taps.
  EXPECT_FALSE(cog->IsVisible());
  OpenMainMenu(game);
  game.Tap(Title()->menuButtonCredits);
  game.Tap(cog);
  ASSERT_TRUE(Options()->IsVisible());

  // The text's panel reaches into the cog's corner.
  game.Tap(Options()->buttonPrivacyPolicy);
  ASSERT_TRUE(Options()->privacyPolicyObject->IsActiveInHierarchy());
  EXPECT_FALSE(cog->IsVisible());
  // The drawn child is checked as well as the button, so a cog that only stopped answering but
  // stayed on screen would fail.
  EXPECT_FALSE(cog->meshObject->Children().front()->IsActiveInHierarchy());
  game.Tap(Options()->buttonClosePrivacyPolicy);
  ASSERT_TRUE(Options()->IsVisible());
  EXPECT_TRUE(cog->IsVisible());

  game.Tap(Options()->buttonBackToMenu);
  game.Tap(Title()->menuButtonStartButton);
  EXPECT_TRUE(cog->IsVisible());

  game.Tap(Slots()->buttonSaveToCloud);
  ASSERT_TRUE(Slots()->IsPopupOpen());
  // While the question is open the cog must not react; otherwise the options would cover a
  // question that is still waiting. After the cancel the same tap works.
  game.Tap(cog);
  EXPECT_FALSE(Options()->IsVisible());
  game.Tap(ButtonIn<MenuButton_DeleteSlotCancel>(Slots()->popupObject));
  game.Tap(cog);
  EXPECT_TRUE(Options()->IsVisible());
  EXPECT_FALSE(Slots()->buttonSlot[0]->IsVisible());
}

TEST(Slots, ASecondGameInheritsNothingAndTheFirstStillResumes) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop}});
  Player::CollectCoins(25);
  Player::AddItemToInventory(kCarrot, 4);
  const auto options = InventoryScreen::Instance()->optionsScreenInstance;
  // Leaves play through the options and their confirmation popup, then passes the title again. The
  // 0.3 seconds let the popup come up before its button is tapped.
  const auto returnToTitle = [&] {
    options->Show();
    game.Tap(options->buttonMainMenu);
    game.Run(0.3s);
    game.Tap(IngamePopup::Instance()->acceptButton);
    OpenMainMenu(game);
  };
  returnToTitle();
  game.Tap(Title()->menuButtonStartButton);
  EXPECT_THAT(Slots()->buttonSlot[0]->statusText->text, HasSubstr("25"));

  game.Tap(Slots()->buttonSlot[1]);
  EXPECT_NEAR(game.TimeUntil([] { return Stage::SceneName() == "intro"; }), 0.6f, 0.06f);
  // Two taps on an empty spot are enough to end the intro.
  game.TapPixel(kEmptyPixel);
  game.TapPixel(kEmptyPixel);
  EXPECT_NEAR(game.TimeUntil([] { return Stage::SceneName() == "loading"; }), 0.5f, 0.1f);
  EXPECT_TRUE(game.RunUntil([] { return ChapterOnCard() == Localised("chapter1_name"); }));
  ASSERT_TRUE(game.RunUntil([] { return !ConversationOnScreen().empty(); }, 20s));
  // The conversation has to be gone through before the hero can reach the tutorial chamber.
  Listen(game);
  ASSERT_TRUE(game.RunUntilInChamber("chamber_tutorial"));
  // One sum covers coins, carrots and poops: none of these counts goes below zero, so a total of 0
  // means that the 25 coins, the 4 carrots and the squad all stayed with the first game.
  EXPECT_EQ(Player::GetCollectedCoins() + Held(kCarrot) + Count(game.Hero()->myPoops), 0);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 5);

  returnToTitle();
  game.Tap(Title()->menuButtonStartButton);
  game.Tap(Slots()->buttonSlot[0]);
  ASSERT_TRUE(game.RunUntilInChamber("arena"));
  EXPECT_EQ(Player::GetCollectedCoins(), 25);
}

TEST(Slots, HoldingOneAsksToDeleteItAndThatTouchCannotAnswer) {
  Playtest game({.chamber = "arena"});
  game.QuitAndRestart();
  OpenMainMenu(game);
  game.Tap(Title()->menuButtonStartButton);
  const auto slot = Slots()->buttonSlot[0];
  // The touch is put down and not lifted; the question has to appear by itself after about 3
  // seconds of holding.
  game.Press(Playtest::PixelOf(slot->GetNode()));
  EXPECT_NEAR(game.TimeUntil([] { return Slots()->IsPopupOpen(); }), 3, 0.1f);

  const auto accept = ButtonIn<MenuButton_DeleteSlotAccept>(Slots()->popupObject);
  // The finger slides onto the accept button and lifts there. It went down on the slot, so it must
  // not count as an answer, and the question stays open until a fresh tap.
  game.DragTo(Playtest::PixelOf(accept->GetNode()));
  game.Release();
  game.Run(0.2s);
  ASSERT_TRUE(Slots()->IsPopupOpen());

  game.Tap(accept);
  // Joining both records checks at once that neither the header nor the chamber is left.
  EXPECT_EQ(game.Record("slot1.header") + game.Record("slot1.arena"), "");
  game.Run(1s);
  // One second is longer than a slot needs to leave the menu, so this shows that neither the hold
  // nor the answer started a game.
  EXPECT_EQ(Stage::SceneName(), "menu");
  EXPECT_EQ(slot->emptyText->text, Localised("menu_slotempty"));
  EXPECT_EQ(slot->frameSpriteRenderers.at(0)->progress, 0);
}

TEST(Slots, ADamagedStoreIsToldInThePlayersLanguageUntilItsOkIsPressed) {
  PlaytestOptions options{.scene = "menu"};
  options.services.store->committed["settings"] = "language=de\nadsConsent=1\n";
  options.services.Restart();
  options.services.store->setAsideFile = "/data/grubbin/saves-damaged-2.db";
  Playtest game(options);
  OpenMainMenu(game);
  // The restart before the slots are opened shows that the message is kept until it has been seen
  // and confirmed.
  game.QuitAndRestart();
  OpenMainMenu(game);
  // A copy and not a reference, taken before OK is pressed, to compare with the store afterwards.
  auto records = game.Fakes().store->committed;
  game.Tap(Title()->menuButtonStartButton);
  ASSERT_TRUE(Slots()->IsPopupOpen());
  // The path is broken after its last slash, so the folder and the file name stand on lines of
  // their own.
  EXPECT_EQ(Slots()->popupText->text,
            TextsFromCSV::GetText("menu_savesdamaged", "de", true) + "\n/data/grubbin/\nsaves-damaged-2.db");
  // A message has one answer only: cancel is hidden and accept moves to the middle, x 640.
  EXPECT_FALSE(Slots()->popupCancelButton->IsVisible());
  EXPECT_NEAR(Playtest::PixelOf(Slots()->popupAcceptButton->GetNode()).x, 640, 0.01f);

  game.Run(0.2s);
  game.Tap(Slots()->popupAcceptButton);
  EXPECT_FALSE(Slots()->IsPopupOpen());
  game.Tap(Slots()->buttonBackToMenu);
  game.Tap(Title()->menuButtonStartButton);
  EXPECT_FALSE(Slots()->IsPopupOpen());
  // erase returns the number of keys removed, so 1 proves that the note was stored before. With it
  // gone from the copy, the next check shows that OK removed this key and touched no other record.
  EXPECT_EQ(records.erase(SaveSlotsManager::kSetAsideKey), 1);
  EXPECT_EQ(game.Fakes().store->committed, records);
  game.QuitAndRestart();
  OpenMainMenu(game);
  game.Tap(Title()->menuButtonStartButton);
  EXPECT_FALSE(Slots()->IsPopupOpen());

  game.Press(Playtest::PixelOf(Slots()->buttonSlot[0]->GetNode()));
  ASSERT_TRUE(game.RunUntil([] { return Slots()->IsPopupOpen(); }, 4s));
  EXPECT_TRUE(Slots()->popupCancelButton->IsVisible()) << "A question has both answers again.";
  // The two buttons mirror each other about x 640: with cancel at 740, accept would have to be at
  // 1280 - 740 = 540. This also shows that accept has left the middle.
  EXPECT_NEAR(Playtest::PixelOf(Slots()->popupAcceptButton->GetNode()).x,
              2 * 640 - Playtest::PixelOf(Slots()->popupCancelButton->GetNode()).x, 0.01f);
}

TEST(Slots, AFinishedTransferSwitchesBothCloudButtonsOff) {
  Playtest game({.scene = "menu"});
  OpenMainMenu(game);
  game.Tap(Title()->menuButtonStartButton);
  game.Tap(Slots()->buttonSaveToCloud);
  game.Tap(ButtonIn<MenuButton_DeleteSlotAccept>(Slots()->popupObject));
  ASSERT_TRUE(game.RunUntil([] { return Slots()->saveToCloudUsed; }));
  game.Run(1s);
  // The or inside the negation means that either button still being on fails the test.
  EXPECT_FALSE(Slots()->buttonSaveToCloud->IsEnabled() || Slots()->buttonLoadFromCloud->IsEnabled());
}

TEST(Slots, TheErrorOfATransferKeepsTheSlotsUnderItOff) {
  PlaytestOptions options{.scene = "menu"};
  options.services.cloud->canSignIn = false;
  Playtest game(options);
  OpenMainMenu(game);
  game.Tap(Title()->menuButtonStartButton);
  game.Tap(Slots()->buttonSaveToCloud);
  game.Tap(ButtonIn<MenuButton_DeleteSlotAccept>(Slots()->popupObject));
  game.Run(1s);
  EXPECT_THAT(Slots()->popupText->text, HasSubstr("(100)"));

  // The slot lies under the error message. Had it taken the tap, the scene would have left the
  // menu within the second that follows the dismissal.
  game.Tap(Slots()->buttonSlot[1]);
  game.Tap(ButtonIn<MenuButton_DeleteSlotAccept>(Slots()->popupObject));
  game.Run(1s);
  EXPECT_EQ(Stage::SceneName(), "menu");
  EXPECT_FALSE(Slots()->IsPopupOpen());
  EXPECT_TRUE(Slots()->buttonSlot[1]->IsEnabled());
}

TEST(Options, ThePrivacyTextScrollsOnlyAsFarAsItReachesBelowItsWindow) {
  Playtest game({.scene = "menu"});
  OpenMainMenu(game);
  game.Tap(Title()->menuOptionsButton);
  game.Tap(Options()->buttonPrivacyPolicy);
  const Ref<Text> text = Options()->buttonClosePrivacyPolicy.As<MenuButton_ClosePrivacyPolicy>()->privacyPolicyText;
  const Ref<ClipRect> window = text->GetNode().Parent()->GetComponent<ClipRect>();
  ASSERT_TRUE(text->GetNode().IsActiveInHierarchy());
  // Starts 250 pixels below the middle of the window and moves in four equal parts, 75 pixels each
  // for a push of 300, so the scroll sees a moving finger and not one jump. A negative length
  // pulls the text down.
  const auto pushUp = [&](float pixels) {
    const Vec2 from = Playtest::PixelOf(window->GetNode()) - Vec2(0, 250);
    game.Press(from);
    for (int step = 1; step <= 4; ++step) game.DragTo(from + Vec2(0, pixels * static_cast<float>(step) / 4));
    game.Release();
  };

  // The whole text stands in its window, so a push leaves its heading in view.
  pushUp(300);
  EXPECT_EQ(text->GetNode().LocalPosition().y, 0);

  // A longer one stops where its last line reaches the window's foot, and comes back down to its start.
  text->text += "\n\n" + text->text;
  game.Step();
  // The subtracted part is the depth of the window's foot below the text's starting point. With a
  // text 14 high, a window 10 high and an offset of -2, the foot is 5 + 2 = 7 down, which leaves 7
  // to scroll.
  const float end = text->PreferredSize().y - (window->size.y / 2 - window->offset.y);
  // Without a real distance to scroll, the checks below would pass on a text that never moves.
  ASSERT_GT(end, 0.5f);
  pushUp(900);
  EXPECT_NEAR(text->GetNode().LocalPosition().y, end, 0.001f);
  pushUp(-900);
  EXPECT_EQ(text->GetNode().LocalPosition().y, 0);
}

TEST(Options, EveryButtonDimsBehindTheQuestionOfLeavingPlay) {
  Playtest game({.chamber = "arena"});
  const auto options = InventoryScreen::Instance()->optionsScreenInstance;
  options->Show();
  game.Step(2);
  ASSERT_TRUE(options->buttonSave->IsVisible());
  game.Tap(options->buttonMainMenu);
  game.Run(0.3s);
  ASSERT_TRUE(IngamePopup::Instance()->meshSceneObject->IsActiveInHierarchy());
  // The colour of one button serves as the measure for another, so the test demands an equal
  // dimming without fixing the shade.
  const Color dimmed = options->buttonPrivacyPolicy->captionText->color;
  EXPECT_LT(dimmed.a, 1);
  EXPECT_FALSE(options->buttonSave->IsEnabled());
  EXPECT_EQ(options->buttonSave->captionText->color, dimmed);

  game.Tap(IngamePopup::Instance()->cancelButton);
  game.Run(0.3s);
  EXPECT_TRUE(options->buttonSave->IsEnabled());
  EXPECT_EQ(options->buttonSave->captionText->color.a, 1);
}

TEST(Options, ChangesActAtOnceAreStoredOnClosingAndSurviveARestart) {
  Playtest game({.scene = "menu"});
  OpenMainMenu(game);
  game.Tap(Title()->menuButtonOptions);
  // Turns a share of the slider's width into a screen pixel: 0 is the left end of its collider, 1
  // the right end.
  const auto pixelOn = [](Ref<MenuButton> slider, float share) {
    const Rect way = slider.As<MenuButton_SoundVolume>()->volumeCollider->Bounds();
    return Playtest::PixelOf(Vec2(Lerp(way.min.x, way.max.x, share), way.Centre().y));
  };
  game.Press(pixelOn(Options()->musicVolume, 0.5f));
  // The finger crosses the sound slider while it still holds the music slider, and the sound
  // volume must stay at 1.
  game.DragTo(pixelOn(Options()->soundVolume, 0.1f));
  game.DragTo(kEmptyPixel);
  game.Release();
  // Half volume in decibels: 20 times the base-10 logarithm of 0.5 is -6.02.
  EXPECT_NEAR(Mixer::Decibels("musicVol"), -6.02f, 0.05f);
  EXPECT_EQ(GlobalSettings::SoundsVolume(), 1) << "A drag keeps to its own slider.";
  game.TapPixel(pixelOn(Options()->soundVolume, 0.25f));
  for (const auto& control :
       {Options()->menuButtonLanguagesCarousel, Options()->adsTrackingToggle, Options()->controlsToggle}) {
    game.Tap(control);
  }

  // Counted after all the changes and before closing, so the difference of one shows that closing
  // writes them together in a single commit.
  const int commits = game.Fakes().store->commits;
  game.Tap(Options()->buttonBackToMenu);
  game.Run(4s);
  EXPECT_EQ(game.Fakes().store->commits, commits + 1);
  game.QuitAndRestart();
  EXPECT_NEAR(GlobalSettings::MusicVolume(), 0.5f, 0.01f);
  EXPECT_NEAR(GlobalSettings::SoundsVolume(), 0.25f, 0.01f);
  EXPECT_EQ(GlobalSettings::Language(), "de");
  // OpenMainMenu had accepted the question, so one tap on the toggle turns that into a refusal.
  EXPECT_EQ(GlobalSettings::AdsConsent(), GDPRConsent::Deny);
  EXPECT_EQ(GlobalSettings::ControlsType(), InputType::Touch);
}

TEST(Pad, OnePushIsOneStepAndTheOptionsRememberTheirFocusAndVolume) {
  Playtest game({.scene = "menu", .controls = InputType::Pad});
  OpenMainMenu(game);
  Push(game, PadAxis::VerticalLeftPad, -1);
  EXPECT_EQ(Focus(), Title()->menuButtonAdventures);
  Push(game, PadAxis::DPADVerticalPad, -1);
  game.Press(PadButton::AButtonPad);
  ASSERT_TRUE(Options()->IsVisible());

  Push(game, PadAxis::VerticalLeftPad, 1);
  ASSERT_EQ(Focus(), Options()->soundVolume);
  // Held long enough for three steps of 0.1, from 1 down to 0.7.
  Push(game, PadAxis::LTButtonPad, 1, 0.28s);
  EXPECT_NEAR(GlobalSettings::SoundsVolume(), 0.7f, 0.001f);
  game.Press(PadButton::BButtonPad);
  game.Run(4s);
  // Only the start of the number is compared, because the rest depends on how the float is written
  // out.
  EXPECT_THAT(game.Record("settings"), HasSubstr("soundsVolume=0."));

  // Reopens the options with A alone, so the menu's focus must still be on their button, and the
  // options must return to the slider that was left.
  game.Press(PadButton::AButtonPad);
  EXPECT_EQ(Focus(), Options()->soundVolume);
}

TEST(Pad, TheSlidersStillWorkAfterAPurchase) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  Player::CollectCoins(500);
  ShopFoldsScreen::SwitchTo("items");
  game.Run(0.7s);
  // Buy, put the reward away, and leave.
  for (const PadButton button : {PadButton::AButtonPad, PadButton::AButtonPad, PadButton::BButtonPad}) {
    game.Press(button);
    game.Run(1.5s);
  }
  ASSERT_GT(Held(kCarrot), 0);
  // The shop has to hand play back first, since the options are opened from play here.
  ASSERT_TRUE(game.RunUntilPlayable());

  game.Press(PadButton::OptionsButtonPad);
  Push(game, PadAxis::VerticalLeftPad, 1);
  // Short enough for a single step, from 1 to 0.9.
  Push(game, PadAxis::LTButtonPad, 1, 0.05s);
  EXPECT_NEAR(GlobalSettings::SoundsVolume(), 0.9f, 0.001f);
}

TEST(Pad, TheOptionsButtonClosesOptionsOpenedFromTheInventoryBackIntoIt) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  const auto inventory = InventoryScreen::Instance();
  game.Press(PadButton::SelectButtonPad);
  game.Run(1s);
  ASSERT_TRUE(inventory->visible);
  game.Press(PadButton::YButtonPad);
  game.Run(0.5s);
  ASSERT_TRUE(inventory->optionsScreenInstance->IsVisible());

  game.Press(PadButton::OptionsButtonPad);
  game.Run(1s);
  EXPECT_FALSE(inventory->optionsScreenInstance->IsVisible());
  EXPECT_TRUE(inventory->visible) << "The inventory still holds play, so it must be on screen.";
  // Closing the inventory as well must give play back, so no hold may be left over from the
  // options.
  game.Press(PadButton::BButtonPad);
  EXPECT_TRUE(game.RunUntilPlayable(2s));
}

TEST(Pad, AShortPressStartsASlotOnceAndALongOneAsksToDeleteIt) {
  Playtest game({.scene = "menu", .controls = InputType::Pad});
  OpenMainMenu(game);
  game.Press(PadButton::AButtonPad);
  game.Step(2);
  // Set directly on the feed so that the button stays down until it is let go below, which a hold
  // of 3 seconds needs.
  InputFeed::SetPadButton(PadButton::AButtonPad, true);
  EXPECT_NEAR(game.TimeUntil([] { return Slots()->IsPopupOpen(); }), 3, 0.1f);
  InputFeed::SetPadButton(PadButton::AButtonPad, false);
  game.Run(0.2s);
  game.Press(PadButton::BButtonPad);
  game.Run(0.6s);

  game.Press(PadButton::AButtonPad);
  // The push to the neighbour and the second press come before the scene has changed, and must not
  // start another slot. Number 1 is buttonSlot[0], whose records are named slot1.
  Push(game, PadAxis::HorizontalLeftPad, 1, 0.1s);
  game.Press(PadButton::AButtonPad);
  ASSERT_TRUE(game.RunUntilScene("intro"));
  EXPECT_EQ(SaveSlotsManager::Instance()->GetCurrentSlotNumber(), 1);
}

TEST(Adventures, AnAnnouncedOneOnlyShakesAndAnAvailableOneStartsAfterItsNotice) {
  Playtest game({.scene = "menu"});
  OpenMainMenu(game);
  game.Tap(Title()->menuButtonAdventures);
  game.Tap(Slots()->buttonSlot[2]);
  const auto screen = Title()->adventuresScreenInstance;
  game.Tap(screen->adventureList.at(1));
  EXPECT_FALSE(screen->popupObject->IsActiveSelf());

  game.Tap(screen->adventureList[0]);
  // The back button lies behind the notice, so this tap must do nothing and leave the notice open.
  game.Tap(screen->buttonBackToMainMenu);
  ASSERT_TRUE(screen->popupObject->IsActiveSelf());
  game.Tap(screen->popupBetaAcceptButton);
  EXPECT_NEAR(game.TimeUntil([] { return Stage::SceneName() == "main"; }), 0.6f, 0.06f);
  game.Run(1s);
  EXPECT_EQ(game.ChamberId(), "chamber_adventure_christmas");
  // An adventure begins without a chapter card, unlike a new game in a slot.
  EXPECT_EQ(ChapterOnCard(), "");
  EXPECT_TRUE(SaveSlotsManager::Instance()->IsAdventureRunning());
}

}  // namespace
}  // namespace grubbin
