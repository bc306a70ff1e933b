/*
 * Plays the game frame by frame through a Playtest and checks how the camera follows, moves, zooms
 * and tells objects that it is near, and how the fades cover the screen with an iris, a plain
 * cover or a chapter card. The tests make their Playtest before they ask for the managers, and
 * read the managers' public fields between steps. Fades are measured as the area that the iris and
 * its four covers take up in the interface camera's view, and as sizes and places in window
 * pixels, in which the world and the interface can be compared.
 */
#include "engine/render/camera.h"
#include <set>

#include "core/texts_from_csv.h"
#include "economy/inventory_screen.h"
#include "economy/rewarded_ad.h"
#include "engine/base/time.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "hero/player_user_interface.h"
#include "interface/camera_manager.h"
#include "interface/fade_manager.h"
#include "interface/hud_helpers.h"
#include "interface/ingame_coins_button.h"
#include "interface/interface_attach_to.h"
#include "saves/save_slots_manager.h"
#include "saves/save_slots_settings.h"
#include "world/world.h"
#include "world/world_changer_info.h"

namespace grubbin {
namespace {

Ref<CameraManager> Cameras() { return CameraManager::Instance(); }

TEST(Camera, FollowsAWalkSmoothlyAndComesToRestOnTheHero) {
  Playtest game({.chamber = "arena"});
  game.Tap(game.Hero()->GetPosition() + Vec2(6, 0));
  float lastStep = 0;
  for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) {
    const float before = Cameras()->position.x;
    game.Step();
    const float step = Cameras()->position.x - before;
    ASSERT_GE(step, 0) << frame;
    // The first frame has no measured step before it. After that a step may differ from the last
    // by 0.008 units at most, so a step of 0.05 may be followed by 0.042 to 0.058, and a jerk or a
    // sudden stop fails.
    if (frame > 0) ASSERT_NEAR(step, lastStep, 0.008f) << frame;
    lastStep = step;
  }
  EXPECT_LT(Distance(Cameras()->position, game.Hero()->GetPosition()), 0.02f);
}

TEST(Camera, AHeldMoveFreezesUnderTheInventoryAndReturnsTwiceAsFast) {
  Playtest game({.chamber = "arena"});
  const Vec2 home = game.Hero()->GetPosition();
  Cameras()->MoveCameraTo(home + Vec2(16, 0), 8);
  game.Run(1s);
  EXPECT_TRUE(Hud()->visibleBlockers.Has("cameramove"));
  // Sent while the camera is still on its way out. It must not be stored and end the hold later,
  // which is checked once the camera has arrived.
  Cameras()->SendMoveEndEvent();

  InventoryScreen::Instance()->ShowInventory(false);
  const Vec2 frozen = Cameras()->position;
  game.Run(1s);
  EXPECT_EQ(Cameras()->position, frozen);
  InventoryScreen::Instance()->HideInventory(false);
  // The way out is 16 units at 8 a second, so 2 s. One second ran before the inventory opened and
  // the one under it counts for nothing, which leaves 1 s.
  EXPECT_NEAR(game.TimeUntil([] { return !Cameras()->moveInProgressOnlyMove; }), 1, 0.06f);

  game.Run(1s);
  ASSERT_TRUE(Cameras()->moveEventEnds) << "A release that came before the hold is lost.";
  Cameras()->SendMoveEndEvent();
  EXPECT_NEAR(game.TimeUntil([] { return !Cameras()->moveInProgress; }), 1, 0.06f);
  EXPECT_LT(Distance(Cameras()->position, home), 0.01f);
  EXPECT_TRUE(Hud()->IsInterfaceVisible());
}

TEST(Camera, ANewMoveTakesOverAndABlockMakesItWait) {
  Playtest game({.chamber = "arena"});
  const Vec2 home = Cameras()->position;
  Cameras()->MoveCameraTo(home + Vec2(16, 0), 8);
  game.Run(0.5s);
  Cameras()->blockCamera = true;
  const Vec2 blocked = Cameras()->position;
  // Asked for while the camera is blocked, so it has to be kept until the block is lifted. It
  // replaces the first move: the camera must end 4 units above home, not 16 to its right.
  Cameras()->MoveCameraTo(home + Vec2(0, 4), 8);
  game.Run(3s);
  EXPECT_EQ(Cameras()->position, blocked);
  Cameras()->blockCamera = false;
  game.Run(3s);
  EXPECT_LT(Distance(Cameras()->position, home + Vec2(0, 4)), 0.001f);
}

TEST(Camera, AZoomIsHeldUntilReleasedAndLeavesTheInterfaceAlone) {
  Playtest game({.chamber = "arena"});
  const Vec2 corner = Hud()->coinsButton2->GetNode().LocalPosition();
  Cameras()->AdditionalOrthoCameraTo(3, 1, CameraManager::OrthoChangeType::SinIn, false);
  game.Run(2s);
  EXPECT_FLOAT_EQ(Cameras()->mainCamera->orthographicSize, Camera::kBaseSize + 3);
  // Places the button anew while the zoom still stands. Without it an unchanged position would not
  // show that the attachment ignores the zoom.
  Hud()->coinsButton2->attachToScript->RefreshAttachment();
  EXPECT_EQ(Hud()->coinsButton2->GetNode().LocalPosition(), corner);

  Cameras()->SendOrthoEndEvent();
  game.Run(2s);
  EXPECT_NEAR(Cameras()->mainCamera->orthographicSize, Camera::kBaseSize, 0.001f);
}

// Near is within about a view of the world from its middle, and a window narrower than 4:3 shows less of the world
// across than a wide one.
TEST(Camera, TellsObjectsWhenItComesNearAndLeaves) {
  for (const Vec2i shape : {Vec2i{1280, 720}, Vec2i{720, 1100}}) {
    SCOPED_TRACE(fmt::format("{} x {}", shape.x, shape.y));
    Playtest game({.chamber = "arena", .screen = shape});
    const auto carrot = game.Place("Items/Carrot", {4, 0});
    game.Step(2);
    EXPECT_TRUE(carrot->IsVisibleOnScreen());
    // With following on, the camera could go back towards the hero between SetPositionTo and the
    // check.
    Cameras()->followingEnabled = false;
    const Vec2 view = Cameras()->mainCamera->View().Size();
    for (const auto& [views, near] :
         {std::pair{Vec2(0.5f, 0.5f), true}, {Vec2(1.2f, 0), false}, {Vec2(0, 0.5f), true}, {Vec2(0, -1.2f), false}}) {
      // Puts the carrot the given number of views from the middle: with (1.2, 0) the camera stands
      // 1.2 view widths to its left. The cases go near, far, near, far, so both coming near and
      // leaving are seen.
      Cameras()->SetPositionTo(carrot->GetPosition() - views * view);
      game.Step(2);
      EXPECT_EQ(carrot->IsVisibleOnScreen(), near)
          << fmt::format("a carrot {} views across and {} up from the middle", views.x, views.y);
    }
  }
}

// Adds up what the mask and its four covers take up of the interface camera's view. A gap lowers
// the sum and an overlap is counted twice, so a sum equal to the screen's area is the sign of a
// tiling.
float CoveredArea(const FadeManager& fades) {
  const Rect view = Cameras()->interfaceCamera->View();
  float area = 0;
  for (const auto& part :
       {fades.fadePoopMaskSpriteRenderer, fades.fadeFadeLeftSpriteRenderer, fades.fadeFadeRightSpriteRenderer,
        fades.fadeFadeTopSpriteRenderer, fades.fadeFadeBottomSpriteRenderer}) {
    // Clamped at zero on each axis, since a part wholly outside the view can give two negative
    // sides, and -2 by -3 would add an area of 6.
    const Vec2 size =
        glm::max(glm::min(part->Bounds().max, view.max) - glm::max(part->Bounds().min, view.min), Vec2(0));
    area += size.x * size.y;
  }
  return area;
}

TEST(Fades, TheIrisAndItsCoversTileTheScreen) {
  Playtest game({.chamber = "arena"});
  const auto fades = FadeManager::Instance();
  for (const Vec2 offset : {Vec2(0), Vec2(6, -3), Vec2(-14, 8)}) {
    for (const float factor : {0.0f, 0.05f, 0.2f, 1.0f}) {
      fades->DrawPoopBorder(Cameras()->position + offset, factor);
      EXPECT_NEAR(CoveredArea(*fades), fades->fadeScale.x * fades->fadeScale.y, 0.01f) << offset.x << " " << factor;
    }
  }
}

// In a window narrower than 4:3, which shows the interface smaller than the world, it still closes on its point.
TEST(Fades, InANarrowWindowTheIrisClosesOnItsPointAndStillCoversTheRest) {
  Playtest game({.chamber = "arena", .screen = {720, 1100}});
  const auto fades = FadeManager::Instance();
  const Node& mask = fades->fadePoopMaskSpriteRenderer->GetNode();
  for (const Vec2 offset : {Vec2(0), Vec2(2, -3)}) {
    const Vec2 point = Cameras()->position + offset;
    fades->DrawPoopBorder(point, 0.05f);
    // The mask belongs to the interface and the point to the world, and the two are shown at
    // different scales here, so they are compared in window pixels.
    EXPECT_LT(Distance(Playtest::PixelOf(mask), Playtest::PixelOf(point)), 1) << offset.x;
    EXPECT_NEAR(CoveredArea(*fades), fades->fadeScale.x * fades->fadeScale.y, 0.01f) << offset.x;
  }
}

// How wide the iris is drawn, in pixels, in each frame of a chamber change that shows it.
std::vector<float> IrisThroughAChamberChange(Vec2i shape) {
  Playtest game({.chamber = "arena", .screen = shape});
  const int loads = Stage::LoadCount();
  World::Instance()->ChangeScene("arena", "start", game.Hero()->GetPosition());
  std::vector<float> widths;
  const auto measure = [&widths] {
    // Fetched in each frame, because the measuring goes on across a scene load.
    const SpriteRenderer& mask = *FadeManager::Instance()->fadePoopMaskSpriteRenderer;
    const Camera& drawing = *Camera::ForLayer(mask.GetNode().Layer());
    const float width = drawing.WorldToScreen(mask.Bounds().max).x - drawing.WorldToScreen(mask.Bounds().min).x;
    if (width > 0) widths.push_back(width);
  };
  EXPECT_TRUE(game.RunUntil([&] {
    measure();
    return Stage::LoadCount() > loads;
  }));
  // The scene's components start in the frame after its load.
  game.Step();
  EXPECT_TRUE(game.RunUntil([&] {
    measure();
    return !FadeManager::Instance()->FadeInWithPoopInProgress;
  }));
  return widths;
}

// The interface that draws it is shown smaller in a window narrower than 4:3, and the iris is not.
TEST(Fades, InANarrowWindowTheIrisOfAChamberChangeIsAsLargeAsInA4By3WindowOfItsHeight) {
  const std::vector<float> narrow = IrisThroughAChamberChange({600, 900});
  const std::vector<float> square = IrisThroughAChamberChange({1200, 900});
  // The frames are compared by index, so both runs must show the iris equally often; the least
  // count keeps the comparison from passing on next to nothing.
  ASSERT_EQ(narrow.size(), square.size());
  ASSERT_GT(narrow.size(), 10u);
  for (std::size_t frame = 0; frame < narrow.size(); ++frame) {
    ASSERT_NEAR(narrow[frame], square[frame], 1) << "in frame " << frame << " of those that show it";
  }
}

// Every size the iris is drawn at in a fade must be asked for as the scene starts, so that its copies come with the
// scene's pictures rather than in a frame of the fade.
TEST(Fades, EverySizeOfTheIrisIsAskedForWithTheScenesPictures) {
  Playtest game({.chamber = "arena"});
  const int loads = Stage::LoadCount();
  World::Instance()->ChangeScene("arena", "start", game.Hero()->GetPosition());
  game.TimeUntil([&] {
    // The load is looked for before the requests are taken. Those of earlier frames are dropped,
    // while those made with the new scene stay for the loop below.
    if (Stage::LoadCount() > loads) return true;
    Picture::TakePreloadRequests();
    return false;
  });
  // The scene's components start in the frame after its load.
  game.Step();
  const auto fades = FadeManager::Instance();
  const SpriteRenderer& mask = *fades->fadePoopMaskSpriteRenderer;
  EXPECT_TRUE(fades->FadeInWithPoopInProgress);
  std::optional<Picture::PreloadRequest> asked;
  for (const Picture::PreloadRequest& request : Picture::TakePreloadRequests()) {
    if (request.picture == mask.sprite.GetPicture() && !request.interface) asked = request;
  }
  ASSERT_TRUE(asked);
  int drawn = 0;
  game.TimeUntil([&] {
    // A scale of zero draws nothing and needs no copy, so it is not held against the range.
    if (const float scale = ShownScale(mask.GetNode().WorldTransform()); scale > 0) {
      ++drawn;
      EXPECT_GE(scale, asked->smallest);
      EXPECT_LE(scale, asked->largest);
    }
    return !fades->FadeInWithPoopInProgress;
  });
  EXPECT_GT(drawn, 10);
}

TEST(Fades, AChamberChangeWaitsForTheSaveIconAndShowsThePendingChapterCardOnce) {
  Playtest game({.chamber = "arena"});
  const auto hud = Hud();
  auto fades = FadeManager::Instance();
  const auto slots = SaveSlotsManager::Instance();
  const int loads = Stage::LoadCount();
  const auto loaded = [&] { return Stage::LoadCount() > loads; };
  World::Instance()->ChangeScene("arena", "start", game.Hero()->GetPosition());
  World::chamberChangerInfo->SetChapterTextToDisplay("chapter1_name", "chapter1_postscript");
  game.Run(1s);
  // A write begun this late still shows its icon when the hole has shut.
  SaveSlotsSettings::SaveSettings("options closed", true);
  // With the second already run, the iris takes about 1.6 s to shut, as long as it later takes to
  // open.
  EXPECT_NEAR(game.TimeUntil([&] { return fades->progress == 0; }), 0.6f, 0.05f);
  EXPECT_NEAR(CoveredArea(*fades), fades->fadeScale.x * fades->fadeScale.y, 0.01f);
  bool loadedUnderIcon = false;
  const float untilLoad = game.TimeUntil([&] {
    loadedUnderIcon |= loaded() && slots->IsSaveIconInProgress();
    return loaded();
  });
  EXPECT_FALSE(loadedUnderIcon);
  EXPECT_NEAR(untilLoad, 0.5f, 0.05f);

  // Fetched again, since the scene was loaded anew; the HUD, compared at the end, must be the same
  // one as before.
  fades = FadeManager::Instance();
  game.Run(1s);
  EXPECT_TRUE(fades->titleRichText->GetNode().IsActiveInHierarchy());
  // Counted from a second after the load, so the card holds the iris shut for about 3.85 s.
  EXPECT_NEAR(game.TimeUntil([&] { return fades->fadePoopMaskSpriteRenderer->Bounds().Size().x > 0; }), 2.85f, 0.1f);
  EXPECT_NEAR(game.TimeUntil([&] { return !game.Hero()->inputBlockers.Has("fade_in_poop"); }), 1.6f, 0.05f);
  EXPECT_EQ(CoveredArea(*fades), 0);
  EXPECT_EQ(World::chamberChangerInfo->chapterText, "");
  EXPECT_EQ(Hud(), hud);
}

// The paths of what is drawn, and the texts that it says.
std::set<std::string> Shown() {
  std::set<std::string> shown;
  for (const Ref<Renderer>& renderer : Stage::FindAllOfType<Renderer>()) {
    if (!renderer->IsActiveAndEnabled() || renderer->Tint().a <= 0) continue;
    const auto text = renderer.As<Text>();
    shown.insert(renderer->GetNode().Path() + (text ? ": " + text->text : ""));
  }
  return shown;
}

TEST(Fades, OneWithoutAChapterCardLeavesItOut) {
  Playtest game({.scene = "menu"});
  game.OpenMainMenu();
  const auto fades = FadeManager::Instance();
  ASSERT_TRUE(game.RunUntil([&] { return !fades->fadePlainSpriteRenderer->IsEnabled(); }));
  ASSERT_FALSE(fades->chapterRichText);
  const std::set<std::string> before = Shown();
  ASSERT_FALSE(before.empty());

  fades->ImmediatelyShowChapterDescription();
  // The sequence has to be over as soon as it is started, as this scene has no chapter text to
  // fill.
  EXPECT_FALSE(fades->Start(fades->ShowChapterDescription("chapter1_name", "chapter1_postscript")).IsRunning());
  game.Step();
  EXPECT_EQ(Shown(), before);
  const std::string chapter = Localised("chapter1_name");
  EXPECT_THAT(Shown(), testing::Each(testing::Not(testing::HasSubstr(chapter))));
}

TEST(Fades, ThePlainCoverGoesOnFromWhereItIsAndWaitsForAnAdvert) {
  Playtest game({.chamber = "arena"});
  const auto fades = FadeManager::Instance();
  EXPECT_TRUE(fades->StartFadeOut(1, 5).IsRunning());
  // A fade is already going, so the second call starts nothing and leaves the sorting order at 5.
  EXPECT_FALSE(fades->StartFadeOut(1, 7).IsRunning());
  EXPECT_EQ(fades->fadePlainSpriteRenderer->sortingOrder, 5);
  game.Run(0.5s);
  RewardedAd::Instance()->isAdInProgress = true;
  game.Run(2s);
  // Half of the one-second fade ran before the advert, so the cover stays at half alpha through
  // the 2 s and needs the other half second afterwards.
  EXPECT_NEAR(fades->fadePlainSpriteRenderer->color.a, 0.5f, 0.03f);
  RewardedAd::Instance()->isAdInProgress = false;
  EXPECT_NEAR(game.TimeUntil([&] { return !fades->IsFadeInProgress(); }), 0.5f, 0.05f);
}

}  // namespace
}  // namespace grubbin
