#include "core/input_manager.h"
#include "economy/upgrade_buttons.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/input/input.h"
#include "playthrough/player/hands.h"
#include "story/conversation_button.h"
#include "story/conversation_object.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// On no button of any screen.
const Vec2 kThumb{640, 715};
constexpr float kFullDrag = 60;

/// Walks with the on-screen joystick, which it has to let go of for every tap.
class MouseHands : public Hands {
 public:
  explicit MouseHands(Playtest& game) : game_(game) {}

  void Steer(Vec2 direction) override {
    // A press that began on a text or in the last chamber is no joystick.
    if (!InputManager::Instance()->IsTouchJoystickActive()) LetGo();
    if (!Input::MouseHeld()) game_.Press(kThumb);
    game_.DragTo(kThumb + kFullDrag * Normalized(direction));
    game_.Step(kFramesPerMove - 1);
  }

  void Rest() override {
    LetGo();
    game_.Step(kFramesPerMove);
  }

  void SendPoopAt(Ref<TileObject> target) override { Touch(target); }

  void Touch(Ref<TileObject> object) override {
    LetGo();
    const std::optional<Vec2> point = AimPoint(object);
    point ? game_.Tap(*point) : game_.Step();
  }

  void Press(Ref<IngameButton> button) override {
    LetGo();
    if (button) game_.Tap(button);
  }

  void Continue() override {
    LetGo();
    game_.TapPixel(kThumb);
  }

  void AnswerNo() override { Press(World::Instance()->currentConversationObject->buttonDirection2); }
  void SkipCutscene() override { Continue(); }
  void StartFirstSlot() override { game_.StartSlot(); }

  void Buy(Ref<UpgradeSlot> upgrade) override {
    const Ref<UpgradeButtonBuy> buy = UpgradeShopScreen::Instance()->buyButton;
    if (const Ref<IngameButton> tab = ClosedTabOf(upgrade)) return Press(tab);
    buy->myUpgradeSlot == upgrade ? Press(buy) : game_.Tap(upgrade);
  }

 private:
  void LetGo() {
    if (Input::MouseHeld()) game_.Release();
  }

  Playtest& game_;
};

}  // namespace

std::unique_ptr<Hands> MouseHandsFor(Playtest& game) { return std::make_unique<MouseHands>(game); }

}  // namespace grubbin
