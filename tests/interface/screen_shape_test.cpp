#include "core/animation_framework.h"
#include "core/cursor_touch.h"
#include "core/message_text_infos_manager.h"
#include "economy/coin_shop_screen.h"
#include "economy/inventory_screen.h"
#include "economy/item_shop_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/wheel_of_fartune_screen.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "engine/skeleton/skeleton.h"
#include "front_end/menu_button.h"
#include "front_end/menu_options_screen.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/titlescreen.h"
#include "hero/player.h"
#include "interface/ingame_button.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_map.h"
#include "interface/ingame_popup.h"
#include "interface/interface.h"
#include "interface/you_grubbind_screen.h"
#include "story/conversation_button.h"
#include "story/conversation_manager.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "support/game/playtest.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr Vec2i kWide{1280, 720};
constexpr Vec2i kSquarish{800, 600};
constexpr float kTolerance = 1e-3f;

struct Placed {
  std::string path;
  Vec3 position;
  Vec2 scale;
};

// What is shrunk to nothing shows nowhere.
void Gather(const Node& node, std::vector<Placed>& placed) {
  if (!node.IsActiveInHierarchy() || node.Scale().x * node.Scale().y == 0) return;
  placed.push_back({node.Path(), node.Position3(), node.Scale()});
  for (const Ref<Node>& child : node.Children()) Gather(*child, placed);
}

// Where everything that is shown stands, and how large it is.
std::vector<Placed> Layout() {
  std::vector<Placed> placed;
  for (const Ref<Node>& top : Stage::TopNodes()) Gather(*top, placed);
  return placed;
}

struct Moment {
  std::string name;
  PlaytestOptions options;
  std::function<void(Playtest&)> reach;
};

// The layout at the moment and a second later, in a game that starts at `start` and is turned to `end` at the moment.
std::vector<Placed> LayoutAfterTurning(const Moment& moment, Vec2i start, Vec2i end) {
  PlaytestOptions options = moment.options;
  options.screen = start;
  Playtest game(options);
  moment.reach(game);
  Playtest::ResizeScreen(end);
  game.Run(1s);
  EXPECT_EQ(Screen::Size(), Vec2(end));
  return Layout();
}

struct Screenful {
  std::string name;
  std::function<void()> open;
  std::function<void()> close;
};

// A screen shown and closed in play, turned wide while it is away, and shown again.
std::vector<Placed> LayoutOfReopened(const Screenful& screen, Vec2i start) {
  Playtest game({.chamber = "arena", .screen = start});
  for (const auto& step : {screen.open, screen.close}) {
    step();
    game.Run(1s);
  }
  Playtest::ResizeScreen(kWide);
  screen.open();
  game.Run(1s);
  return Layout();
}

bool SamePlaceAndScale(const Placed& one, const Placed& other) {
  return Distance(Vec2(one.position), Vec2(other.position)) < kTolerance &&
         Distance(one.scale, other.scale) < kTolerance;
}

// Two windows that show the interface equally wide show it at one size, but what fits the view's height is taller in
// the taller one.
bool SameWidth(const Placed& one, const Placed& other) { return std::abs(one.scale.x - other.scale.x) < kTolerance; }

// Where one layout differs from the other, which is the one in `otherGame`.
void ExpectSameLayout(const std::vector<Placed>& shown, const std::vector<Placed>& other,
                      std::string_view otherGame = "a game started so",
                      const std::function<bool(const Placed&, const Placed&)>& same = SamePlaceAndScale) {
  ASSERT_EQ(shown.size(), other.size());
  int differences = 0;
  for (std::size_t i = 0; i < shown.size() && differences < 5; ++i) {
    ASSERT_EQ(shown[i].path, other[i].path);
    if (same(shown[i], other[i])) continue;
    ++differences;
    ADD_FAILURE() << fmt::format("{} stands at ({}, {}) scaled {}, and at ({}, {}) scaled {} in {}", shown[i].path,
                                 shown[i].position.x, shown[i].position.y, shown[i].scale.x, other[i].position.x,
                                 other[i].position.y, other[i].scale.x, otherGame);
  }
}

// A figure tapped, whom the hero walks up to and who speaks.
void StartTalk(Playtest& game) {
  game.Place("Characters/TomButt", {2, 0})->OnTouchTileObject();
  ASSERT_TRUE(game.RunUntil([] { return !ConversationManager::IsEndOfConversation(); }));
  game.Run(1s);
}

// A figure who asks, with the camera brought to it, and the answers shown.
void AskQuestion(Playtest& game) {
  World::Instance()->StartConversation("bowl_shop", game.Place("Characters/TomButt", {2, 0}), {});
  ASSERT_TRUE(game.RunUntil([] { return !ConversationManager::IsEndOfConversation(); }));
  game.Run(1s);
}

// A screen of the title that one of the main menu's buttons opens; `then` goes on from there.
Moment OnTitle(std::string name, Ref<MenuButton> Titlescreen::* button, std::function<void(Playtest&)> then = {}) {
  return {std::move(name), {.scene = "menu"}, [button, then = std::move(then)](Playtest& game) {
            game.OpenMainMenu();
            game.Tap((*Titlescreen::Instance()).*button);
            game.Run(1s);
            if (then) then(game);
          }};
}

// A moment in play that comes of one step, given a while to settle.
Moment InPlay(std::string name, std::function<void()> step, GameTime settle = 1s) {
  return {std::move(name), {.chamber = "arena"}, [step = std::move(step), settle](Playtest& game) {
            step();
            game.Run(settle);
          }};
}

std::vector<Moment> Moments() {
  return {
      {"a cutscene", {.scene = "intro"}, [](Playtest& game) { game.Run(2s); }},
      InPlay(
          "play", [] {}, 0.5s),
      {"the title's menu", {.scene = "menu"}, [](Playtest& game) { game.OpenMainMenu(); }},
      InPlay("a shop", [] { ItemShopScreen::Instance()->ShowItemShopScreen(); }),
      InPlay("the upgrades", [] { UpgradeShopScreen::Instance()->ShowUpgradeScreen(); }),
      InPlay("the map", [] { IngameMap::Instance()->SetVisible(true); }),
      {"the options in play",
       {.chamber = "arena"},
       [](Playtest& game) {
         InventoryScreen::Instance()->ShowInventory(false);
         game.Run(0.5s);
         game.Tap(InventoryScreen::Instance()->ingameButtonInventorySettings);
         game.Run(0.5s);
       }},
      InPlay(
          "a message line", [] { MessageTextInfosManager::Instance()->ShowInfo("log_pooplimitreached"); }, 0.5s),
      InPlay(
          "the question of leaving play",
          [] {
            IngamePopup::Instance()->Show("menu_popupreturntomenu_text", "menu_popupdeleteslot_accept",
                                          "menu_popupdeleteslot_cancel");
          },
          0.5s),
      OnTitle("the slots", &Titlescreen::menuButtonStartButton),
      OnTitle("a question over the slots", &Titlescreen::menuButtonStartButton,
              [](Playtest& game) {
                game.Tap(Titlescreen::Instance()->slotsScreenInstance->buttonSaveToCloud);
                game.Run(0.5s);
              }),
      InPlay("the coin shop", [] { CoinShopScreen::Instance()->ShowCoinShopScreen(); }),
      InPlay("a quest and a place's name",
             [] {
               IngameInterface::Instance()->questSubscreen->ShowQuest(
                   QuestManager::GetQuestWith(QuestId::kKillAllButtcrawlers));
               World::Instance()->StartPlaceTextInfo("item_coin");
             }),
      InPlay("a quest held in the middle",
             [] {
               IngameInterface::Instance()->questSubscreen->ShowQuest(
                   QuestManager::GetQuestWith(QuestId::kKillAllButtcrawlers), {.blockInputAndShowInCenter = true});
             }),
      InPlay(
          "the screen of defeat", [] { YouGrubbindScreen::Instance()->Show(); }, 0.5s),
      {"the wheel",
       {.chamber = "arena"},
       [](Playtest& game) {
         game.Hero()->GetHurt(100, {}, true);
         ASSERT_TRUE(game.RunUntil([] { return WheelOfFartuneScreen::Instance()->visible; }));
         game.Run(1s);
       }},
      {"a talk", {.chamber = "arena"}, StartTalk},
      {"a question in a talk", {.chamber = "arena"}, AskQuestion},
      OnTitle("the credits", &Titlescreen::menuButtonCredits),
  };
}

// At every moment, a game turned from one shape to another lays out as one that started in the second.
void ExpectEveryMomentTurnedAsStarted(Vec2i from, Vec2i to) {
  for (const Moment& moment : Moments()) {
    SCOPED_TRACE(moment.name);
    ExpectSameLayout(LayoutAfterTurning(moment, from, to), LayoutAfterTurning(moment, to, to));
  }
}

TEST(ScreenShape, AWindowTurnedWideShowsWhatAGameStartedWideShows) {
  ExpectEveryMomentTurnedAsStarted(kSquarish, kWide);
}

// A window snapped to half of a wide screen is narrower than the interface.
TEST(ScreenShape, AWindowTurnedNarrowShowsWhatAGameStartedNarrowShows) {
  ExpectEveryMomentTurnedAsStarted(kWide, {960, 1080});
}

// What was laid out and then hidden while the window changed shape comes back in the new shape.
TEST(ScreenShape, AScreenReopenedAfterTheWindowTurnedWideShowsWhatAGameStartedWideShows) {
  const std::vector<Screenful> screens{
      {"the inventory", [] { InventoryScreen::Instance()->ShowInventory(false); },
       [] { InventoryScreen::Instance()->HideInventory(false); }},
      {"the upgrades", [] { UpgradeShopScreen::Instance()->ShowUpgradeScreen(); },
       [] { UpgradeShopScreen::Instance()->HideUpgradeScreen(); }},
      {"a shop", [] { ItemShopScreen::Instance()->ShowItemShopScreen(); },
       [] { ItemShopScreen::Instance()->HideItemShopScreen(); }},
      {"the question of leaving play",
       [] {
         IngamePopup::Instance()->Show("menu_popupreturntomenu_text", "menu_popupdeleteslot_accept",
                                       "menu_popupdeleteslot_cancel");
       },
       [] { IngamePopup::Instance()->Hide(false); }},
  };
  for (const Screenful& screen : screens) {
    SCOPED_TRACE(screen.name);
    ExpectSameLayout(LayoutOfReopened(screen, kSquarish), LayoutOfReopened(screen, kWide));
  }
}

// Where the title's first cloud stands a second after the window takes the wide shape, three seconds in.
Vec2 CloudAfterTurningWide(Vec2i start) {
  Playtest game({.scene = "menu", .screen = start});
  game.Run(3s);
  Playtest::ResizeScreen(kWide);
  game.Run(1s);
  return *Titlescreen::Instance()->animationFramework->GetNode().GetComponent<Skeleton>()->BonePosition("cloud1");
}

TEST(ScreenShape, TheTitlesCloudsRunOnAcrossAResize) {
  EXPECT_LT(Distance(CloudAfterTurningWide(kSquarish), CloudAfterTurningWide(kWide)), kTolerance);
}

// Narrower than the interface, and the shape of a window snapped to half of a wide screen; and one as wide as it is.
const std::vector<Vec2i> kNarrowShapes{{900, 900}, {960, 1080}, {720, 1100}, {1280, 720}};
/// About half the width of a letter of the title's logo.
constexpr float kLetterHalfWidth = 1;

std::string NameOf(Vec2i shape) { return fmt::format("{} x {}", shape.x, shape.y); }

std::string Describe(const Rect& rect) {
  return fmt::format("({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

Rect ViewOf(const Node& node) { return Camera::ForLayer(node.Layer())->View(); }

// Everything shown below the node lies within the view that draws it, and at least `margin` in from its sides, but for
// a backdrop that covers all of the view.
void ExpectWithinView(const Node& root, float margin = 0) {
  for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>()) {
    const Node& node = renderer->GetNode();
    if (!renderer->IsActiveAndEnabled() || renderer->color.a <= 0) continue;
    const Rect view = ViewOf(node);
    const Rect bounds = renderer->Bounds();
    const Rect inner{view.min + kTolerance, view.max - kTolerance};
    const Rect room{view.min + Vec2(margin, 0), view.max - Vec2(margin, 0)};
    const bool within = room.Contains(bounds.min) && room.Contains(bounds.max);
    const bool covers = bounds.Contains(inner.min) && bounds.Contains(inner.max);
    EXPECT_TRUE(within || covers) << node.Path() << " lies at " << Describe(bounds) << ", the view at "
                                  << Describe(view);
  }
}

TEST(ScreenShape, AWindowNarrowerThanTheInterfaceShowsAllOfTheHudAndTheBag) {
  for (const Vec2i shape : kNarrowShapes) {
    SCOPED_TRACE(NameOf(shape));
    Playtest game({.chamber = "arena", .screen = shape});
    game.Run(0.5s);
    ExpectWithinView(IngameInterface::Instance()->GetNode());
    // The world is drawn at its own size, all over the window.
    EXPECT_FLOAT_EQ(Camera::Main()->HalfSize().y, Camera::kBaseSize);

    const Ref<InventoryScreen> bag = InventoryScreen::Instance();
    bag->ShowInventory(false);
    game.Run(1s);
    ExpectWithinView(*bag->meshSceneObject);
    game.Tap(bag->ingameButtonInventoryExit);
    EXPECT_TRUE(game.RunUntil([bag] { return !bag->IsVisible(); }, 2s)) << "the bag's way out is out of reach";
  }
}

/// What a cloud moved into the view keeps between it and the view's side, at the least.
constexpr float kCloudFromViewSide = 0.1f;

// Also from a figure off the middle, who speaks where the camera stands and whose cloud moves in clear of the view's
// side, and with answers, which take a tap there.
TEST(ScreenShape, AWindowNarrowerThanTheInterfaceShowsAllOfASpeechCloud) {
  for (const Vec2i shape : kNarrowShapes) {
    SCOPED_TRACE(NameOf(shape));
    {
      Playtest game({.chamber = "arena", .screen = shape});
      StartTalk(game);
      ExpectWithinView(World::Instance()->currentConversationObject->GetNode());
    }
    {
      Playtest game({.chamber = "arena", .screen = shape});
      World::Instance()->StartConversation("wild_tombutt_complete2", game.Place("Characters/TomButt", {-2, 1}),
                                           {.cameraMovementEnabled = false});
      ASSERT_TRUE(game.RunUntil([] { return !ConversationManager::IsEndOfConversation(); }));
      game.Run(1s);
      ExpectWithinView(World::Instance()->currentConversationObject->GetNode(), kCloudFromViewSide);
    }
    Playtest game({.chamber = "arena", .screen = shape});
    AskQuestion(game);
    const Ref<ConversationObject> cloud = World::Instance()->currentConversationObject;
    ExpectWithinView(cloud->GetNode());
    game.Tap(cloud->buttonDirection2);
    EXPECT_TRUE(game.RunUntil([] { return ConversationManager::IsEndOfConversation(); }, 1s))
        << "an answer takes no tap";
  }
}

bool IsNarrowerThanTheInterface(Vec2i shape) { return shape.x * 3 < shape.y * 4; }

// Whether a translucent picture lies over all of the view that draws it, as the dim behind a screen does.
bool SomethingDimsAllOfTheView() {
  return std::ranges::any_of(Stage::FindAllOfType<Renderer>(), [](const Ref<Renderer>& renderer) {
    const Node& node = renderer->GetNode();
    if (!renderer->IsActiveAndEnabled() || renderer->color.a <= 0 || renderer->color.a >= 1) return false;
    const Rect view = ViewOf(node);
    return renderer->Bounds().Contains(view.min) && renderer->Bounds().Contains(view.max);
  });
}

struct Shown {
  std::vector<Placed> layout;
  bool dimmed = false;
};

// What the interface's camera shows at the moment, in a game of that shape: in play the interface, and elsewhere the
// whole scene, which its one camera draws.
Shown ShownAt(const Moment& moment, Vec2i shape) {
  PlaytestOptions options = moment.options;
  options.screen = shape;
  Playtest game(options);
  moment.reach(game);
  Shown shown{.dimmed = SomethingDimsAllOfTheView()};
  const Ref<Interface> interface = Interface::DoesInstanceExist();
  if (interface && interface->GetNode().IsActiveInHierarchy()) {
    Gather(interface->GetNode(), shown.layout);
  } else {
    shown.layout = Layout();
  }
  return shown;
}

// Such a window shows the interface as wide as a 4:3 one does, so everything in it is as large as there; and it shows
// more above and below, which the dim behind a screen covers too.
TEST(ScreenShape, AWindowNarrowerThanTheInterfaceShowsItAsLargeAsA4By3OneAndDimsAllOfItBehindAScreen) {
  for (const Moment& moment : Moments()) {
    SCOPED_TRACE(moment.name);
    const Shown square = ShownAt(moment, kSquarish);
    for (const Vec2i shape : kNarrowShapes) {
      if (!IsNarrowerThanTheInterface(shape)) continue;
      SCOPED_TRACE(NameOf(shape));
      const Shown narrow = ShownAt(moment, shape);
      EXPECT_EQ(narrow.dimmed, square.dimmed) << "a screen's dim ends inside the window";
      ExpectSameLayout(narrow.layout, square.layout, "a 4:3 window", SameWidth);
    }
  }
}

// The paths of what below the node is shown within the view that draws it.
std::vector<std::string> ShownInView(const Node& root) {
  std::vector<std::string> shown;
  for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>()) {
    const Node& node = renderer->GetNode();
    if (renderer->IsActiveAndEnabled() && ViewOf(node).Overlaps(renderer->Bounds())) shown.push_back(node.Path());
  }
  return shown;
}

/// No picture of the title has this colour, which a photograph shows where nothing is drawn.
constexpr Color kBareBackground{1, 0, 1, 1};
/// What leaves the background bare leaves whole rows of it, so that a few columns of a row tell.
constexpr int kColumnsApart = 8;

Image Photograph(OffscreenView& view) {
  return view.Photograph(static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y),
                         {.background = kBareBackground});
}

// The window shows some picture everywhere, and nowhere the background behind them.
void ExpectNoBareBackground(const Image& photo, std::string_view when) {
  int bareRows = 0;
  for (int row = 0; row < photo.Height(); ++row) {
    for (int column = 0; column < photo.Width(); column += kColumnsApart) {
      const Color pixel = photo.GetPixel(column, row);
      if (std::abs(pixel.r - kBareBackground.r) + std::abs(pixel.g - kBareBackground.g) +
              std::abs(pixel.b - kBareBackground.b) >
          kTolerance)
        continue;
      ++bareRows;
      break;
    }
  }
  EXPECT_EQ(bareRows, 0) << "rows of the window that show no picture " << when;
}

Color MeanOfRow(const Image& photo, int row) {
  Color sum{0, 0, 0, 0};
  for (int column = 0; column < photo.Width(); ++column) sum = sum + photo.GetPixel(column, row);
  return sum * (1.0f / static_cast<float>(photo.Width()));
}

/// Rows this far apart differ by less than kSmoothChange in their mean colour where the heaven changes smoothly.
constexpr int kRowsApart = 3;
constexpr float kSmoothChange = 0.02f;

// Above the title's sky the sun's rays go on and fade out, with no line across the heaven where the sky's picture ends
// or where they do.
void ExpectNoLineAcrossTheHeaven(const Image& photo, int skyTop) {
  float sharpest = 0;
  int sharpestRow = 0;
  for (int row = skyTop - kRowsApart; row + kRowsApart < photo.Height(); ++row) {
    const Color change = MeanOfRow(photo, row + kRowsApart) - MeanOfRow(photo, row);
    const float most = std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b)});
    if (most <= sharpest) continue;
    sharpest = most;
    sharpestRow = row;
  }
  EXPECT_LT(sharpest, kSmoothChange) << "a line across the heaven at row " << sharpestRow << ", the sky ending at "
                                     << skyTop;
}

// The row of the photograph at which the sky's picture ends at the top, or nothing if the window shows no more above.
std::optional<int> RowOfTheSkysTop(const Titlescreen& title, const Image& photo) {
  const Ref<SpriteRenderer> sky = title.GetNode().Find<SpriteRenderer>("Chapter1/Sky");
  EXPECT_TRUE(sky);
  if (!sky) return std::nullopt;
  const Rect view = ViewOf(sky->GetNode());
  const float top = sky->Bounds().max.y;
  if (view.max.y <= top) return std::nullopt;
  return static_cast<int>((top - view.min.y) / view.Size().y * static_cast<float>(photo.Height()));
}

TEST(ScreenShape, AWindowNarrowerThanTheInterfaceShowsAllOfTheTitleAndItsMenu) {
  for (const Vec2i shape : kNarrowShapes) {
    SCOPED_TRACE(NameOf(shape));
    Playtest game({.scene = "menu", .screen = shape});
    OffscreenView photographer;
    const Ref<Titlescreen> title = Titlescreen::Instance();
    game.Run(1.2s);
    game.Tap(title->popupGDPRObject->GetComponentInChildren<MenuButton>());
    game.Run(1s);
    // The land goes on above and below in plain sky and earth, and the sun's rays into that sky.
    const Image waiting = Photograph(photographer);
    ExpectNoBareBackground(waiting, "before the start");
    if (const auto skyTop = RowOfTheSkysTop(*title, waiting)) ExpectNoLineAcrossTheHeaven(waiting, *skyTop);

    // The menu waits below the land, which such a window shows more of, until a tap slides the title down to it.
    const Node& menu = *title->menuButtonStartButton->GetNode().Parent();
    EXPECT_THAT(ShownInView(menu), testing::IsEmpty()) << "the menu shows before the start";
    const Skeleton& logo = *title->animationFramework->GetNode().GetComponent<Skeleton>();
    const Rect view = ViewOf(logo.GetNode());
    for (const std::string_view letter : {"letter1", "letter7"}) {
      const auto place = logo.BonePosition(letter);
      ASSERT_TRUE(place) << letter;
      EXPECT_LT(view.min.x + kLetterHalfWidth, place->x) << letter << " is cut, in a view " << Describe(view);
      EXPECT_LT(place->x, view.max.x - kLetterHalfWidth) << letter << " is cut, in a view " << Describe(view);
    }

    // It comes up into view as the title slides down to it.
    game.TapPixel(Screen::Size() / 2.0f);
    bool shownOnTheWay = false;
    ASSERT_TRUE(game.RunUntil([&] {
      if (title->IsStartCompleted()) return true;
      shownOnTheWay |= !ShownInView(menu).empty();
      return false;
    }));
    EXPECT_TRUE(shownOnTheWay) << "the menu shows only once the title stands still";

    game.OpenMainMenu();
    ExpectWithinView(menu);
    ExpectNoBareBackground(Photograph(photographer), "with the menu");
    ASSERT_TRUE(title->menuOptionsButton->IsVisible());
    game.Tap(title->menuOptionsButton);
    EXPECT_TRUE(game.RunUntil([title] { return title->optionsScreenInstance->IsVisible(); }, 2s))
        << "the cog is out of reach";
  }
}

TEST(ScreenShape, ATapInTheWorldOfANarrowWindowLandsWhereItIsTapped) {
  Playtest game({.chamber = "arena", .screen = {720, 1100}});
  game.Run(0.5s);
  const Vec2 target = game.Hero()->GetPosition() + Vec2(1.5f, 3);
  game.Press(Playtest::PixelOf(target));
  EXPECT_LT(Distance(CursorTouch::Instance()->touchPos, target), 0.05f);
  game.Release();
}

}  // namespace
}  // namespace grubbin
