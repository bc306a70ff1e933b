/*
 * Tests the slider bar and the language choice in a small scene written as YAML inside the test,
 * without the real menu. Positions in the scene are world units, so the taps can be worked out
 * from the layout.
 */
#include "core/global_settings.h"
#include "front_end/menu_checkboxeses.h"
#include "front_end/menu_options_screen.h"
#include "front_end/menu_scroll.h"
#include "support/game/playtest.h"

namespace grubbin {
namespace {

// The bar's area is 5 wide around x 0, so it reaches from -2.5 to 2.5 at y 3. The two languages
// stand at x -2 and 2.
const TestFiles kWidgets{{"Scenes/widgets.yaml", R"(
children:
  StoryManagers: {base: Managers/Story}
  StartObjects: {base: Core/StartObjects}
  InputManager: {base: Core/InputManager}
  Camera: {base: Interface/StillCamera}
  Options: {base: FrontEnd/OptionsInGame}
  Bar:
    position: [0, 3]
    components:
      MenuScroll: {myCollider: Area, sliderObject: Area, markerObject: Marker}
    children:
      Area: {components: {BoxCollider: {size: [5, 1]}}}
      Marker: {}
  Languages:
    components:
      MenuCheckboxes_Languages: {frameObject: Frame, selectionObject: [EN, PL], myOptionsScreen: ../Options}
    children:
      Frame: {}
      EN: {position: [-2, 0], components: {BoxCollider: {}}}
      PL: {position: [2, 0], components: {BoxCollider: {}}}
)"}};

TEST(MenuWidgets, AMarkerKeepsToItsBarAndAnOptionIsTakenOnlyWhereTheFingerLifts) {
  Playtest game({.scene = "widgets", .files = kWidgets});
  game.Step(2);
  const auto bar = Stage::FindFirstOfType<MenuScroll>();
  game.Tap(Vec2(2.3f, 3));
  // The tap at 2.3 lies inside the area, but the marker stops at 1.5, one unit short of the end at
  // 2.5.
  EXPECT_FLOAT_EQ(bar->markerObject->Position().x, 1.5f);

  const auto group = Stage::FindFirstOfType<MenuCheckboxes_Languages>();
  game.Press(Playtest::PixelOf(Vec2(2, 0)));
  game.DragTo(Playtest::PixelOf(Vec2(5, 0)));
  game.Release();
  // Touching an option moves the frame to it, yet lifting the finger elsewhere leaves the language
  // as it was.
  EXPECT_EQ(group->frameObject->Position(), Vec2(2, 0));
  EXPECT_EQ(GlobalSettings::Language(), "en");
  game.Tap(Vec2(2, 0));
  EXPECT_EQ(GlobalSettings::Language(), "pl");
  EXPECT_TRUE(group->myOptionsScreen->postponeSaveSettings);
}

}  // namespace
}  // namespace grubbin
