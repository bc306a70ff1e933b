/*
 * Taps, waits and reads its way through the HUD in a running game: its sliding in and out, hearts
 * and counters, message lines, the poop, fart and coin buttons, the hints with their trails of
 * sparks, and the popup. A test builds a Playtest for its chamber, acts through touches or direct
 * calls, runs frames and then reads the widgets' fields. Sparks are followed by SparkWatch, which
 * has to be asked frame by frame; TrailWhile turns its births into places along a way, and the
 * narrow-window test sets bounds on these. Some checks step a frame or two first, so that the
 * widgets have caught up.
 */
#include <set>

#include "chamber_objects/item.h"
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "core/texts_from_csv.h"
#include "economy/coin_shop_screen.h"
#include "economy/inventory_screen.h"
#include "economy/item_shop_screen.h"
#include "economy/recipe_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "front_end/menu_button.h"
#include "hero/fart.h"
#include "interface/camera_manager.h"
#include "interface/fade_manager.h"
#include "interface/hud_helpers.h"
#include "interface/ingame_button_cancel_attack.h"
#include "interface/ingame_button_inventory.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_coins_button.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_hearts.h"
#include "interface/ingame_map.h"
#include "interface/ingame_poops_panel.h"
#include "interface/ingame_popup.h"
#include "interface/ingame_resource.h"
#include "interface/interface.h"
#include "interface/interface_attach_to.h"
#include "story/characters/wizards.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "support/game/story.h"
#include "support/game/yard.h"
#include "world/world.h"

namespace grubbin {
namespace {

Ref<Recipe> RecipeOf(std::string_view poop) {
  return RecipesManager::Instance()->GetRecipeWith("Recipe_" + std::string(poop));
}

int ActiveCount(const IngameHearts::Pieces& pieces) {
  return static_cast<int>(
      std::ranges::count_if(pieces, [](const auto& piece) { return piece->GetNode().IsActiveSelf(); }));
}

/// Tells which of the interface's sparks were born since it last looked.
class SparkWatch {
 public:
  // Gives the places of the sparks that were not alive at the last call. The first call reports
  // those already flying as well, so call it once and drop the result to start from now. Sparks
  // are told apart by address.
  std::vector<Vec2> Newborn() {
    std::vector<Vec2> born;
    std::set<const BigParticle*> live;
    for (const auto& spark : LiveParticles("Particles/SparkleInterface")) {
      live.insert(spark.Get());
      if (!live_.contains(spark.Get())) born.push_back(spark->GetNode().Position());
    }
    live_ = std::move(live);
    return born;
  }

 private:
  std::set<const BigParticle*> live_;
};

/// The least-squares slope of y over x.
float Slope(const std::vector<Vec2>& points) {
  Vec2 mean(0);
  for (const Vec2 point : points) mean += point / static_cast<float>(points.size());
  // The points need at least two different x, or the variance is zero. For (0, 0) and (1, 5.5) the
  // covariance sum is 2.75 and the variance sum 0.5, which gives 5.5.
  float covariance = 0;
  float variance = 0;
  for (const Vec2 point : points) {
    covariance += (point.x - mean.x) * (point.y - mean.y);
    variance += (point.x - mean.x) * (point.x - mean.x);
  }
  return covariance / variance;
}

// Makes one poop with the button and waits until it is done. A failed ASSERT here leaves this
// helper but not the test that called it. Within this namespace the function hides the type of the
// same name, so the tests write grubbin::Poop for the type.
void Poop(Playtest& game) {
  game.Tap(Hud()->buttonPoop);
  ASSERT_TRUE(game.RunUntil([] { return !Hud()->buttonPoop->poopInProgress; }));
  game.Step(2);
}

TEST(Hud, SlidesBackOnlyWhenEveryHolderHasLetGo) {
  Playtest game({.chamber = "arena"});
  Hud()->HideIngameInterface("one");
  Hud()->HideIngameInterface("two");
  game.Run(1s);
  Hud()->ShowIngameInterface("one");
  Hud()->ShowIngameInterface("");
  game.Run(1s);
  // "two" still holds the HUD, so it must be off by its full distance a second after "one" let go.
  EXPECT_FALSE(Hud()->buttonPoop->isVisible);
  EXPECT_EQ(Hud()->topSceneObject->LocalPosition().y, Hud()->showHideDistanceXY.y);

  Hud()->ShowIngameInterface("two");
  game.Run(1s);
  EXPECT_TRUE(Hud()->buttonPoop->isVisible);
  EXPECT_EQ(Hud()->topSceneObject->LocalPosition(), Vec2(0));
}

TEST(Hud, StaysOffWhenItIsHiddenAgainWhileItWaitsForAFade) {
  Playtest game({.chamber = "arena"});
  Hud()->HideIngameInterface("one");
  game.Run(1s);
  FadeManager::Instance()->StartFadeOut(1);
  Hud()->ShowIngameInterface("one");
  game.Run(0.5s);
  EXPECT_FALSE(Hud()->showInterface);
  // The first holder has let go, but the HUD waits for the fade. A new holder in that time must
  // cancel the waiting, so the HUD stays off after the fade's second is over.
  Hud()->HideIngameInterface("two");
  game.Run(2s);
  EXPECT_FALSE(Hud()->showInterface);
}

TEST(Hud, AHiddenButtonStillKeepsATouchFromTheWorld) {
  Playtest game({.chamber = "arena"});
  const Vec2 start = game.Hero()->GetPosition();
  ASSERT_FALSE(Hud()->changePoopButton->IsVisible());
  game.Tap(Hud()->changePoopButton);
  game.Run(1s);
  EXPECT_EQ(game.Hero()->GetPosition(), start);
}

TEST(Hud, HeartsAndCountersFollowTheHero) {
  Playtest game({.chamber = "arena"});
  const auto row = Hud()->hearts;
  // Two halves make a heart: a maximum of 8 gives 4 sockets, and 7 gives 3 whole hearts and a half
  // one in the fourth place, index 3. The end piece then sits at 4 - 0.5 = 3.5 widths.
  game.Hero()->SetMaxHeartsHalves(8);
  game.Hero()->SetHeartsHalves(7);
  EXPECT_EQ(row->sockets.size(), 4u);
  EXPECT_EQ(ActiveCount(row->hearts), 3);
  EXPECT_EQ(ActiveCount(row->heartHalves), 1);
  EXPECT_TRUE(row->heartHalves[3]->GetNode().IsActiveSelf());
  EXPECT_FLOAT_EQ(row->end2->GetNode().LocalPosition().x, 3.5f * row->width);

  EXPECT_FALSE(Hud()->gemsIndicator->cointsCounterIcon->IsEnabled());
  Player::CollectGems(2);
  EXPECT_TRUE(Hud()->gemsIndicator->cointsCounterIcon->IsEnabled());

  // Coins and hearts change here while the HUD is off, and must be right as soon as it is back: 10
  // halves call for a fifth socket, index 4.
  Hud()->HideIngameInterfaceImmediately();
  Player::CollectCoins(128);
  game.Hero()->SetMaxHeartsHalves(10);
  EXPECT_FALSE(row->sockets.back()->IsEnabled());
  Hud()->ShowIngameInterfaceImmediately();
  EXPECT_EQ(Hud()->poopcoinsIndicator->cointsCounterText->text, "128");
  EXPECT_TRUE(row->sockets.at(4)->IsEnabled());
}

// Every line shown overlaps no other line and none of the HUD's pieces.
void ExpectLinesClear(const std::string& when) {
  const std::vector<Shown> hud = HudPiecesShown();
  std::vector<std::vector<Shown>> lines;
  for (const auto& line : MessageTextInfosManager::Instance()->Lines()) lines.push_back(ShownBelow(line->GetNode()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const Shown& part : lines[i]) {
      const std::string piece = Overlapped(part, hud);
      EXPECT_EQ(piece, "") << part.path << " stands over the HUD " << when;
      // Starts after i, so a pair of lines is compared once and a line's own parts may overlap
      // each other.
      for (std::size_t j = i + 1; j < lines.size(); ++j) {
        EXPECT_EQ(Overlapped(part, lines[j]), "") << part.path << " stands over another line " << when;
      }
    }
  }
}

// The first news comes as a quest's line fades, and more pick-ups than the stack holds follow, a frame or a few apart;
// then they age, and the oldest fade as the stack settles.
// The boss's bar puts the quest button away.
TEST(Hud, MessageLinesStandClearOfOneAnotherAndOfTheHud) {
  for (const auto& [shape, boss] : std::vector<std::pair<Vec2i, bool>>{
           {{1280, 720}, false}, {{1280, 720}, true}, {{800, 600}, true}, {{2560, 1080}, false}, {{960, 1080}, true}}) {
    SCOPED_TRACE(fmt::format("{} x {}{}", shape.x, shape.y, boss ? " with a boss" : ""));
    Playtest game({.chamber = "arena", .squad = {"Poops/APoop"}, .screen = shape});
    JumpToQuest(QuestId::kKillAllButtcrawlers);
    Player::CollectGems(2);
    if (boss) BossHealthBar::Instance()->Show(BossHealthBar::kMainBlocker);
    game.Run(1s);
    int frame = 0;
    // The frame number runs on from one call to the next, so a failure tells its place in the
    // whole sequence. The loop ends at the first failure instead of repeating it for the frames
    // after it.
    const auto watch = [&](int frames) {
      for (const int end = frame + frames; frame < end && !HasFailure(); ++frame) {
        ExpectLinesClear(fmt::format("at frame {}", frame));
        game.Step();
      }
    };

    const Ref<MessageTextInfosManager> lines = MessageTextInfosManager::Instance();
    lines->ShowTextInfo("quest_common_update", QuestManager::GetCurrentQuest()->questIcon,
                        MessageTextInfo::TextInfoType::UpdatedQuest);
    game.Run(5.2s);
    ASSERT_LT(lines->Lines().front()->color.a, 1) << "The quest's line has yet to fade.";
    for (const auto& [item, frames] : std::vector<std::pair<std::string, int>>{{"Items/Coin", 1},
                                                                               {"Items/Carrot", 6},
                                                                               {"Items/Mushroom", 6},
                                                                               {"Items/Gem", 1},
                                                                               {"Items/Pod", 1},
                                                                               {"Items/ButtcrawlerLeg", 6},
                                                                               {"Items/Coin", 6},
                                                                               {"Items/Carrot", 1},
                                                                               {"Items/Jalapeno", 1},
                                                                               {"Items/Log", 6}}) {
      lines->ShowTextInfo(item, Resources::Load<Item>("Elements/" + item)->GetIcon(),
                          MessageTextInfo::TextInfoType::AddItem, 2);
      watch(frames);
    }
    // Longer than the 5.2 s after which the quest's line was fading, so the lines of the pick-ups
    // age and fade under watch too.
    watch(7 * kFramesPerSecond);
  }
}

TEST(PoopButton, PoopsUpToTheLimitAndThenRefuses) {
  Playtest game({.chamber = "arena"});
  Give("Items/Carrot", 400);
  EXPECT_EQ(Hud()->buttonPoop->additionalText->text, "+99");
  const int limit = RecipeOf("APoop")->product->GetMaxNumber();
  game.Step();
  for (int i = 0; i < limit; ++i) Poop(game);
  const auto panelButton = Hud()->poopsPanel->poopButtonsList.at(0);
  EXPECT_EQ(panelButton->additionalText->text, fmt::format("{0}/{0}", limit));
  EXPECT_EQ(panelButton->additionalText->color, Interface::Instance()->interfaceButtonTextDisabledColor);

  // One tap past the limit is answered by a message, a sound and a thrill of about 0.55 s, and
  // must make no poop.
  game.Tap(Hud()->buttonPoop);
  EXPECT_TRUE(IsMessageShown(Localised("log_pooplimitreached")));
  EXPECT_TRUE(IsInterfaceSoundPlaying("click_disabled"));
  EXPECT_NEAR(game.TimeUntil([] { return !Hud()->buttonPoop->attachToScript->thrillInProgress; }), 0.55f, 0.06f);
  EXPECT_EQ(Count(game.Hero()->myPoops), limit);
}

TEST(PoopButton, ChangesToAKindWithoutALimitOfItsOwnAndMakesIt) {
  Playtest game({.chamber = "arena"});
  Hud()->poopsPanel->AddPoopToThePanelWith(RecipeOf("Firepoop"));
  // The second call must add nothing: a kind has one button, so with the first kind's the panel
  // holds two.
  Hud()->poopsPanel->AddPoopToThePanelWith(RecipeOf("Firepoop"));
  game.Step(2);
  ASSERT_EQ(Hud()->poopsPanel->poopButtonsList.size(), 2u);
  EXPECT_TRUE(Hud()->changePoopButton->IsVisible());
  // The button shows with two kinds in the panel, but it is still disabled here, before the hero
  // has jalapenos.
  EXPECT_FALSE(Hud()->changePoopButton->IsEnabled());

  Give("Items/Jalapeno", 9);
  game.Step();
  game.Tap(Hud()->changePoopButton);
  ASSERT_EQ(IngameButtonPoop::GetCurreentRecipe(), RecipeOf("Firepoop"));
  Poop(game);
  EXPECT_EQ(Hud()->poopsPanel->GetPanelButtonFor(game.Hero()->myPoops.at(0))->additionalText->text, "1/15");
}

TEST(PoopButton, OffersCarrotsToAStrandedHeroAlsoAfterTheQuestsAreMadeAnew) {
  Playtest game({.chamber = "arena"});
  QuestManager::LoadQuests();
  game.Step(2);
  EXPECT_FALSE(Hud()->buttonPoop->addCarrotSceneObject->IsActiveSelf());
  // Looked up after LoadQuests, so the state is set on the new quest. The offer has to follow that
  // one and not a quest kept from before.
  QuestManager::GetQuestWith("Tutorial")->state = Quest::QuestState::Completed;
  game.Step(2);
  EXPECT_TRUE(Hud()->buttonPoop->addCarrotSceneObject->IsActiveSelf());

  game.Tap(Hud()->buttonPoop);
  EXPECT_FALSE(Hud()->buttonPoop->addCarrotSceneObject->IsActiveSelf());
  game.Run(5s);
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), 3);
}

TEST(PoopsPanel, AnUpgradedKindsButtonCountsWhatSharesItsLimit) {
  Playtest game({.chamber = "arena"});
  const auto panel = Hud()->poopsPanel;
  panel->AddPoopToThePanelWith(RecipeOf("Spikey"));
  game.Step(2);
  const auto buttonOf = [&](std::string_view kind) {
    for (const auto& button : panel->poopButtonsList)
      if (button->myRecipe == RecipeOf(kind)) return button;
    throw std::logic_error("no button");
  };
  const int limit = RecipeOf("APoop")->product->GetMaxNumber();
  // The rest holds only if both kinds have one limit, and it must be at least 2 so that the loop
  // below makes a spiky poop for front() to find.
  ASSERT_EQ(RecipeOf("Spikey")->product->GetMaxNumber(), limit);
  ASSERT_GE(limit, 2);

  std::vector<Ref<TileObject>> spiky;
  // Starts at 1 to leave one place free: with a limit of 5 it makes 4, and both buttons read 4/5
  // although no APoop has been added.
  for (int i = 1; i < limit; ++i) spiky.push_back(game.AddPoop("Poops/Spikey"));
  for (const std::string_view kind : {"APoop", "Spikey"})
    EXPECT_EQ(buttonOf(kind)->additionalText->text, fmt::format("{}/{}", limit - 1, limit)) << kind;

  game.AddPoop("Poops/APoop");
  game.Step();
  for (const std::string_view kind : {"APoop", "Spikey"}) {
    EXPECT_EQ(buttonOf(kind)->additionalText->text, fmt::format("{0}/{0}", limit)) << kind;
    EXPECT_EQ(buttonOf(kind)->additionalText->color, Interface::Instance()->interfaceButtonTextDisabledColor) << kind;
  }

  game.Hero()->RemovePoop(spiky.front().As<grubbin::Poop>());
  EXPECT_EQ(buttonOf("Spikey")->additionalText->text, fmt::format("{}/{}", limit - 1, limit));

  // A higher limit shows on both at once.
  const Ref<UpgradeSlot> upgrade = UpgradeShopScreen::Instance()->GetUpgradeSlot("ApoopNumber");
  upgrade->UpgradeSlotUpdate(upgrade->level + 1);
  const int raised = RecipeOf("APoop")->product->GetMaxNumber();
  ASSERT_GT(raised, limit);
  for (const std::string_view kind : {"APoop", "Spikey"})
    EXPECT_EQ(buttonOf(kind)->additionalText->text, fmt::format("{}/{}", limit - 1, raised)) << kind;
}

TEST(PoopsPanel, TheHornCallsTheSquadBack) {
  Playtest game({.chamber = "arena", .squad = {"Poops/APoop", "Poops/Spikey"}});
  const auto enemy = game.Place("Enemies/Buttling", {5, 0});
  game.Tap(enemy);
  game.Step(5);
  // Without an attack under way, the horn would have nothing to call back and the check below
  // would pass by itself.
  ASSERT_FALSE(enemy->GetPoopsAttacking().empty());
  game.Tap(Hud()->buttonCancelAttack);
  game.Step(5);
  EXPECT_TRUE(enemy->GetPoopsAttacking().empty());

  // The spiky poop has no button of its own, and is hurt on that of its base.
  const auto spiky = game.Find<grubbin::Poop>("Poops/Spikey");
  Hud()->poopsPanel->SetButtonGreyedFor(spiky, true);
  Hud()->poopsPanel->HurtPoop(spiky, 0.2f);
  const auto icon = Hud()->poopsPanel->poopButtonsList.at(0)->spriteRendererIcon;
  // Hurting by 0.2 after greying must leave the icon whole and pure red, not filled by a part or
  // still grey.
  EXPECT_EQ(icon->progress, 1);
  EXPECT_EQ(icon->color, (Color{1, 0, 0, 1}));
}

TEST(Hints, ThePoopHintHoldsPlayUntilTheFirstPoop) {
  Playtest game({.chamber = "arena"});
  Give("Items/Carrot", 3);
  Hud()->ResetStates();
  game.Step(2);
  EXPECT_FALSE(Hud()->coinsButton2->IsVisible());

  Hud()->OnCanPoo(true);
  SparkWatch sparks;
  std::vector<Vec2> born;
  EXPECT_NEAR(game.TimeUntil([&] { return !(born = sparks.Newborn()).empty(); }), 1, kFrameTime);
  EXPECT_EQ(game.Hero()->GetDeltaTime(), 0);
  EXPECT_TRUE(Hud()->buttonPoop->meshTutorial->IsActiveInHierarchy());

  // Each spark is born within 0.5 of a point that runs from the hero to the button.
  const Vec2 from = game.Hero()->GetPosition();
  const Vec2 to = Hud()->buttonPoop->GetNode().Position();
  std::vector<Vec2> flight;  // (seconds, distance along the way)
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
    // Projects each spark on the straight way from the hero to the button, so what it is off
    // sideways drops out and its distance along the way is left.
    for (const Vec2 spark : born)
      flight.emplace_back(static_cast<float>(frame) * kFrameTime, Dot(spark - from, Normalized(to - from)));
    game.Step();
    born = sparks.Newborn();
  }
  // A spark is born up to 0.5 off its point, so the speed fitted to a flight's fifty scatters by about 0.1 with the
  // random stream: within 0.35 of 5.5 holds for any stream, and a wrong speed still misses.
  EXPECT_NEAR(Slope(flight), 5.5f, 0.35f);
  // The point covers 0.6 of the way at 5.5 units a second: for a way of 11 units that is 6.6 / 5.5
  // = 1.2 s until the last spark.
  EXPECT_NEAR(flight.back().x, 0.6f * Distance(from, to) / 5.5f, 2 * kFrameTime) << "from 0.2 to 0.8 of the way";

  game.Tap(Hud()->buttonPoop);
  EXPECT_TRUE(Hud()->visibleBlockers.Has("firstpoop"));
  EXPECT_NEAR(game.TimeUntil([&] { return !game.Hero()->gameplayBlokcers.Has("canpoosequence"); }), 1, 0.05f);
  ASSERT_TRUE(game.RunUntil([] { return !Hud()->IsFirstPoop() && IsPlayFree(); }));
  game.Run(1s);
  const auto button = Hud()->poopsPanel->poopButtonsList.at(0);
  EXPECT_TRUE(button->isVisible);
  EXPECT_THAT(button->additionalText->text, testing::StartsWith("1/"));
  EXPECT_TRUE(Hud()->coinsButton2->isVisible);
}

/// Where a spark stands on the way of its trail, as the window shows both in the frame of its birth: how far along, as
/// a part of the way, and how far off it in the units of the interface that draws it.
struct OnTheWay {
  float along;
  float off;
};

// The sparks born while the game goes on, on the way from one point of the window to another.
std::vector<OnTheWay> TrailWhile(Playtest& game, const std::function<bool()>& going, const std::function<Vec2()>& from,
                                 const std::function<Vec2()>& to) {
  const Camera& drawing = *CameraManager::Instance()->interfaceCamera;
  // The view is twice HalfSize high, so with a half height of 5 a window of 1100 pixels has 110 to
  // the unit.
  const float pixelsPerUnit = Screen::Size().y / (2 * drawing.HalfSize().y);
  SparkWatch sparks;
  // Drops the sparks that were flying before, so that the trail holds just those born from here
  // on.
  sparks.Newborn();
  std::vector<OnTheWay> trail;
  EXPECT_TRUE(game.RunUntil([&] {
    const Vec2 start = from();
    const Vec2 way = to() - start;
    for (const Vec2 spark : sparks.Newborn()) {
      const Vec2 pixel = drawing.WorldToScreen(spark);
      // Zero at the start and one at the end, and not clamped, so a spark can lie before or past
      // them. The distance is taken to the nearest point of the way itself. For a way of (100, 0)
      // and a spark at (30, 4) from the start, along is 0.3 and the spark is 4 pixels off. The two
      // ends must differ, or the division is by zero.
      const float along = Dot(pixel - start, way) / Dot(way, way);
      trail.push_back({along, Distance(pixel, start + way * Clamp01(along)) / pixelsPerUnit});
    }
    return !going();
  }));
  return trail;
}

constexpr Vec2i kNarrowWindow{720, 1100};

// The poop hint's trail from the hero, with the camera off him as while he walks.
std::vector<OnTheWay> PoopHintsTrail() {
  Playtest game({.chamber = "arena", .screen = kNarrowWindow});
  Give("Items/Carrot", 3);
  Hud()->ResetStates();
  game.Step(2);
  const auto cameras = CameraManager::Instance();
  cameras->SetPositionTo(game.Hero()->GetPosition() + Vec2(2, 3));
  // Without the block the camera could follow the hero again, and the trail would no longer start
  // away from the middle of the view.
  cameras->SetBlockCamera(true);
  Hud()->OnCanPoo(true);
  // The lambda carries its own count of frames and ends the run after 3 s. The hero is turned into
  // pixels by the world's view and the button by the interface camera, as each is drawn.
  return TrailWhile(
      game, [frames = 3 * kFramesPerSecond]() mutable { return --frames > 0; },
      [&game] { return Playtest::PixelOf(game.Hero()->GetPosition()); },
      [cameras] { return cameras->interfaceCamera->WorldToScreen(Hud()->buttonPoop->GetNode().Position()); });
}

// With a pad the wizard who explains the portal points at the map's plate with a trail, while the camera holds on it.
std::vector<OnTheWay> WizardsTrail() {
  PlaytestOptions options = Yard(
      "W: Characters/ButtdalfRufus, M: Enviro_Blockers/PlateMap, "
      "t: {id: Others/Helper, helperName: CamraMoveToWizard}",
      {"....W..M", "@.t....."});
  options.controls = InputType::Pad;
  options.screen = kNarrowWindow;
  Playtest game(options);
  // Two tiles to the right of @ is the t of the map, the helper that sets off the wizard's talk.
  game.Teleport(game.Hero()->GetPosition() + Vec2(2 * World::tileSize, 0));
  EXPECT_TRUE(game.RunUntil([] { return ConversationOnScreen() == "buttdalf_townfart"; }));
  EXPECT_TRUE(game.SkipConversation());
  EXPECT_TRUE(game.RunUntil([] { return Hud()->recipeScreen->IsCardVisible(); }));
  game.Run(3s);
  const Vec2 plate = game.Find("Enviro_Blockers/PlateMap")->GetPosition();
  const Vec2 wizard = game.Find("Characters/ButtdalfRufus")->GetPosition();
  // The trail does not start at the wizard but kSparkTrailLength before the plate, on the straight
  // line between them.
  const Vec2 start = plate - Normalized(plate - wizard) * Character_ButtdalfRufus::kSparkTrailLength;
  game.Press(PadButton::AButtonPad);
  constexpr float kHeld = 0.01f;
  const auto onThePlate = [plate] { return Distance(Camera::Main()->GetNode().Position(), plate) < kHeld; };
  // The same condition keeps TrailWhile going, so the camera has to be on the plate first, or the
  // run would end in its first frame.
  EXPECT_TRUE(game.RunUntil(onThePlate));
  return TrailWhile(
      game, onThePlate, [start] { return Playtest::PixelOf(start); }, [plate] { return Playtest::PixelOf(plate); });
}

/// A spark is born up to half a unit off its point of the way, and a trail runs from 0.2 of its way to 0.8.
constexpr float kFurthestOff = 0.55f;
// The offset at birth can also lie along the way, so the ends get 0.15 of slack: 0.2 + 0.15 and
// 0.8 - 0.15.
constexpr float kStartsBefore = 0.35f;
constexpr float kEndsAfter = 0.65f;

// The sparks are drawn by the interface, which a window narrower than 4:3 shows smaller than the world: a trail from a
// point of the world still runs from over it, close to its way and from near one end to near the other.
TEST(Hints, InANarrowWindowATrailOfSparksRunsOverItsWayInTheWorld) {
  const std::vector<std::pair<std::string, std::vector<OnTheWay> (*)()>> trails{{"the poop hint's", PoopHintsTrail},
                                                                                {"the wizard's", WizardsTrail}};
  for (const auto& [name, run] : trails) {
    SCOPED_TRACE(name);
    const std::vector<OnTheWay> trail = run();
    ASSERT_FALSE(trail.empty());
    const auto [nearest, furthest] = std::ranges::minmax(trail | std::views::transform(&OnTheWay::along));
    EXPECT_LT(std::ranges::max(trail | std::views::transform(&OnTheWay::off)), kFurthestOff) << "a spark off the way";
    EXPECT_LT(nearest, kStartsBefore) << "the trail starts further along its way";
    EXPECT_GT(furthest, kEndsAfter) << "the trail ends short of its way's end";
  }
}

TEST(Hints, AFirstPoopThatIsCancelledBringsTheHudBack) {
  Playtest game({.chamber = "arena", .squad = {"Poops/APoop"}});
  Give("Items/Carrot", 3);
  Hud()->firstPoop = true;
  game.Step(2);
  game.Tap(Hud()->buttonPoop);
  ASSERT_TRUE(Hud()->visibleBlockers.Has("firstpoop"));
  game.Tap(Hud()->buttonCancelAttack);
  EXPECT_TRUE(game.RunUntil(IsPlayFree));
  // Cancelling must not use up the first poop: the state stays set, so the next try counts as the
  // first again.
  EXPECT_TRUE(Hud()->IsFirstPoop());
}

TEST(Hints, TheChangeHintWaitsForTheSecondPanelButton) {
  Playtest game({.chamber = "arena"});
  Give("Items/Carrot", 4);
  Hud()->poopsPanel->AddPoopToThePanelWith(RecipeOf("Mushpoop"));
  Hud()->OnCanChangePoop();
  game.Step(2);
  // While the hint waits for the change, the poop button stays in view, but a tap on it makes
  // nothing and does not set play free.
  game.Tap(Hud()->buttonPoop);
  game.Run(2s);
  EXPECT_TRUE(Hud()->buttonPoop->isVisible);
  EXPECT_TRUE(game.Hero()->myPoops.empty());
  EXPECT_FALSE(IsPlayFree());

  game.Tap(Hud()->poopsPanel->poopButtonsList.at(1));
  EXPECT_TRUE(game.RunUntil(IsPlayFree, 1.1s));
  EXPECT_FALSE(Hud()->poopsPanel->selectedRecipe);
}

TEST(Hud, LeavingPlayEndsAHintAndClosesEveryScreen) {
  Playtest game({.chamber = "arena"});
  const auto hud = Hud();
  hud->OnCanBuyCoins(true);
  ItemShopScreen::Instance()->ShowItemShopScreen();
  IngamePopup::Instance()->Show("grubbin_text", "popup_universal_accept", "");
  hud->Start(hud->recipeScreen->ShowRecipeSequence("teleport"));
  game.Run(0.5s);
  Stage::LoadScene("menu");
  game.Run(0.5s);

  EXPECT_FALSE(hud->GetNode().IsActiveInHierarchy());
  // The node is inactive, yet no holder may be left behind, or the HUD would stay off when play
  // starts again.
  EXPECT_TRUE(hud->IsInterfaceVisible());
  EXPECT_FALSE(hud->canBuyCoinsExplainMeshShowing);
  EXPECT_TRUE(hud->bottomSceneObject->IsActiveSelf());
  EXPECT_FALSE(hud->buttonPoop->HasVisibleBlocker("canbuycoinssequence"));
  EXPECT_FALSE(ItemShopScreen::Instance()->visible || IngamePopup::Instance()->showInProgress ||
               hud->recipeScreen->showRecipeInProgress);
}

TEST(FartButton, ScrollsAreSpentBeforeACooldownBegins) {
  Playtest game({.chamber = "arena"});
  Hud()->recipeScreen->AddRecipeLaunched("Items/ScrollFartHeal");
  Give("Items/ScrollFartHeal", 2);
  Hud()->fartsPanel->RefreshFartButons();
  game.Step(2);
  const auto button = Hud()->fartsPanel->fartButtons.at(0);
  ASSERT_EQ(button->myFart->itemId, "Items/ScrollFartHeal");
  EXPECT_EQ(button->additionalText->text, "+2");
  EXPECT_FALSE(Hud()->fartsPanel->fartButtons.at(1)->IsVisible());

  for (int use = 0; use < 2; ++use) {
    game.Tap(button);
    // A use paid for by a scroll starts no cooldown, so both taps leave the time at zero.
    EXPECT_EQ(button->fartTime, 0);
    game.Run(1s);
  }
  game.Tap(button);
  game.Run(5s);
  // With the scrolls gone the third tap starts the cooldown. After 5 s the icon is half full, so
  // it lasts about 10 s in all.
  EXPECT_NEAR(button->spriteRendererIcon->progress, 0.5f, 0.01f);

  const float left = button->fartTime;
  IngamePopup::Instance()->Show("grubbin_text", "popup_universal_accept", "");
  game.Run(1s);
  IngamePopup::Instance()->Hide(true);
  FadeManager::Instance()->StartFadeOut(2);
  game.Run(1s);
  // One second passed under the popup and one within the 2 s fade; neither may take from the
  // cooldown, so the times are equal to the last digit.
  EXPECT_EQ(button->fartTime, left);
}

TEST(CoinsButton, AnnouncesWhatHasBecomeAffordableAndOpensItsShop) {
  Playtest game({.chamber = "arena"});
  const auto button = Hud()->coinsButton2;
  Player::CollectCoins(10);
  game.Run(4s);
  EXPECT_FALSE(button->showMessageTextInProgress) << "It only looks while there are coins and gems.";

  Player::CollectGems(1);
  ASSERT_TRUE(game.RunUntil([&] { return button->showMessageTextInProgress; }, 2.5s));
  EXPECT_EQ(button->messageText->text, Localised("log_newupgrade"));
  const auto textX = [&] { return button->messageText->GetNode().LocalPosition().x; };
  int nudges = 0;
  // Counts how often the text swings out, not for how many frames it is out. farLeft is fixed
  // once, 0.4 left of where the text stands now, and exchange gives the state of the frame before,
  // so out, out, back, out makes two nudges.
  const auto gone = [&, farLeft = textX() - 0.4f, wasOut = false]() mutable {
    const bool isOut = textX() < farLeft;
    if (!std::exchange(wasOut, isOut) && isOut) ++nudges;
    return !button->messageText->IsEnabled();
  };
  EXPECT_NEAR(game.TimeUntil(gone, 25s), 19, 0.4f);
  EXPECT_EQ(nudges, 6);

  game.Tap(button);
  EXPECT_TRUE(UpgradeShopScreen::Instance()->visible);
}

TEST(Popup, IgnoresTheTouchThatOpenedIt) {
  Playtest game({.chamber = "arena"});
  const auto popup = IngamePopup::Instance();
  // The touch goes down before the popup is shown and is let go over its accept button, which must
  // not count as a press of it.
  game.Press(kEmptyPixel);
  popup->Show("grubbin_text", "popup_universal_accept", "");
  game.DragTo(Playtest::PixelOf(popup->acceptButton->GetNode()));
  game.Release();
  game.Step(2);
  ASSERT_TRUE(popup->showInProgress);
  EXPECT_FALSE(popup->cancelButton->IsVisible());
  EXPECT_EQ(game.Hero()->GetDeltaTime(), 0);

  game.Tap(popup->acceptButton);
  EXPECT_FALSE(popup->showInProgress);
  EXPECT_TRUE(popup->popupAccept);
  EXPECT_TRUE(IsPlayFree());
}

}  // namespace
}  // namespace grubbin
