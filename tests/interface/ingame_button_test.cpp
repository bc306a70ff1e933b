/*
 * Drives a HUD button with simulated taps, drags and pad presses. A subclass counts accepted and
 * refused clicks, while the flags of the attached InterfaceAttachTo tell whether a pulse or a
 * shake is running. Hiding and blocking go by named tokens, so the order of adding and removing
 * them decides the result.
 */
#include "interface/ingame_button.h"
#include "core/input_manager.h"
#include "engine/render/sprite_renderer.h"
#include "interface/hud_helpers.h"
#include "interface/ingame_map.h"
#include "interface/interface_attach_to.h"
#include "interface/rescale_interface.h"

namespace grubbin {
namespace {

class CountingButton : public IngameButton {
 public:
  void OnClick() override { ++clicks; }
  void OnClickDisabled() override { ++refusals; }

  int clicks = 0;
  int refusals = 0;
};

// Needs a running game, because the node hangs below the HUD. The fields are filled before the
// step, so that the button has them when that frame runs.
Ref<CountingButton> AddButton(Playtest& game) {
  const auto node = Node::Create("Button", &Hud()->GetNode());
  node->SetLocalPosition({3, 1});
  const auto button = node->AddComponent<CountingButton>();
  button->attachToScript = node->AddComponent<InterfaceAttachTo>();
  button->spriteRendererIcon = node->AddComponent<SpriteRenderer>();
  button->padShortcutButton = "Y";
  game.Step();
  return button;
}

TEST(IngameButton, ComesBackOnlyWhenTheLastTokenIsGone) {
  Playtest game({.chamber = "arena"});
  const auto button = AddButton(game);
  // The result tells whether visibility changed: the second token finds the button hidden already,
  // and taking back the first leaves "second" holding it.
  EXPECT_TRUE(button->Hide("first"));
  EXPECT_FALSE(button->Hide("second"));
  EXPECT_FALSE(button->Show("first"));
  EXPECT_FALSE(button->spriteRendererIcon->IsEnabled());
  game.Tap(button);
  EXPECT_EQ(button->clicks, 0);

  EXPECT_TRUE(button->Show("second"));
  EXPECT_TRUE(button->spriteRendererIcon->IsEnabled());
  EXPECT_TRUE(button->attachToScript->sizeupInProgress);

  button->Hide("first");
  button->Hide("second");
  EXPECT_TRUE(button->Show(""));
  EXPECT_TRUE(button->IsVisible());
}

TEST(IngameButton, APressCountsByWhereItBegins) {
  Playtest game({.chamber = "arena"});
  const auto button = AddButton(game);
  const Vec2 inside = Playtest::PixelOf(button->GetNode());

  // Released on an empty pixel, this press is still a click; the opposite drag below adds none.
  game.Press(inside);
  game.DragTo(kEmptyPixel);
  game.Release();
  EXPECT_EQ(button->clicks, 1);
  EXPECT_FALSE(button->HasButtonInvokedOnClickAction());

  game.Press(kEmptyPixel);
  game.DragTo(Playtest::PixelOf(button->GetNode()));
  game.Release();
  EXPECT_EQ(button->clicks, 1);
}

TEST(IngameButton, ADisabledOneShakesAndPulsesWhenItIsFreed) {
  Playtest game({.chamber = "arena"});
  const auto button = AddButton(game);
  button->AddEnableBlocker("busy");
  game.Tap(button);
  EXPECT_EQ(button->clicks, 0);
  EXPECT_EQ(button->refusals, 1);
  EXPECT_TRUE(button->attachToScript->thrillInProgress);

  // Removing a token that was not set frees nothing, so no pulse starts.
  button->RemoveEnableBlocker("other");
  EXPECT_FALSE(button->attachToScript->sizeupInProgress);
  button->RemoveEnableBlocker("busy");
  EXPECT_TRUE(button->attachToScript->sizeupInProgress);

  // Switched off in mid-animation, it is back at rest and can be animated again.
  game.Step(3);
  // No step runs before the checks, so switching off must itself restore the position from
  // AddButton, the scale and both flags.
  button->GetNode().SetActive(false);
  EXPECT_EQ(button->GetNode().LocalPosition(), Vec2(3, 1));
  EXPECT_EQ(button->GetNode().LocalScale(), Vec2(1));
  EXPECT_FALSE(button->attachToScript->sizeupInProgress || button->attachToScript->thrillInProgress);
}

TEST(IngameButton, APulseAtAChangeOfShapeEndsAtTheScaleThatTheNewShapeGives) {
  Playtest game({.chamber = "arena", .screen = {800, 600}});
  const auto button = AddButton(game);
  button->GetNode().AddComponent<RescaleInterface>();
  game.Step();
  ASSERT_NEAR(button->GetNode().LocalScale().x, 0.9f, 1e-3f);

  // The pulse begins at scale 0.9 and the window changes five steps in; going back to the scale it
  // started from would leave 0.9 instead of 1.
  button->attachToScript->SizeUpAttachSize();
  game.Step(5);
  Playtest::ResizeScreen({1280, 720});
  game.Run(0.5s);
  EXPECT_FALSE(button->attachToScript->sizeupInProgress);
  EXPECT_EQ(button->GetNode().LocalScale(), Vec2(1));
}

TEST(IngameButton, ThePadsShortcutClicksOrShakes) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  const auto button = AddButton(game);
  game.Press(PadButton::YButtonPad);
  EXPECT_EQ(button->clicks, 1);

  button->AddEnableBlocker("busy");
  game.Press(PadButton::YButtonPad);
  // The sum stays at 1 from the first press: a blocked shortcut shakes the button but, unlike a
  // tap, doesn't reach OnClickDisabled.
  EXPECT_EQ(button->clicks + button->refusals, 1);
  EXPECT_TRUE(button->attachToScript->thrillInProgress);
}

}  // namespace
}  // namespace grubbin
