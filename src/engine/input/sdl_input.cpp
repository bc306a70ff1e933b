/*
 * Carries SDL's key, mouse, finger and game pad events over to InputFeed. Handle sorts one event
 * at a time: keys go straight on, mouse and finger positions first pass through windowToView_, and
 * pad events go to Pads or FeedAxis. Pads owns the opened controllers and remembers which buttons
 * are down, because directional buttons are fed as two axes.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace grubbin {
namespace {

// Handle casts a scancode straight to Key, so the two must share their numbers. The build stops if
// one of these four samples drifts apart.
static_assert(static_cast<int>(Key::A) == SDL_SCANCODE_A && static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE &&
              static_cast<int>(Key::F12) == SDL_SCANCODE_F12 && static_cast<int>(Key::Up) == SDL_SCANCODE_UP);

// A stick at rest rarely reports exactly 0.
constexpr float kRestingPlay = 0.12f;

// Empty for the directional buttons, among others; FeedButton feeds those as axes.
std::optional<PadButton> PadButtonOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::AButtonPad;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::BButtonPad;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::XButtonPad;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::YButtonPad;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LBButtonPad;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RBButtonPad;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::SelectButtonPad;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::OptionsButtonPad;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftAnalogButton;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightAnalogButton;
    default: return std::nullopt;
  }
}

void FeedAxis(const SDL_ControllerAxisEvent& event) {
  // SDL's range is -32768 to 32767, so the lowest value would come out just below -1 without the
  // max. A reading of 3000 becomes 0.09 and counts as rest, while 4000 passes as 0.12, not
  // rescaled.
  const float raw = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
  const float value = std::abs(raw) < kRestingPlay ? 0 : raw;
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return InputFeed::SetPadAxis(PadAxis::HorizontalLeftPad, value);
    // SDL's vertical stick axes grow downwards; the sign is turned so that up is positive.
    case SDL_CONTROLLER_AXIS_LEFTY: return InputFeed::SetPadAxis(PadAxis::VerticalLeftPad, -value);
    case SDL_CONTROLLER_AXIS_RIGHTX: return InputFeed::SetPadAxis(PadAxis::HorizontalRightPad, value);
    case SDL_CONTROLLER_AXIS_RIGHTY: return InputFeed::SetPadAxis(PadAxis::VerticalRightPad, -value);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return InputFeed::SetPadAxis(PadAxis::LTButtonPad, value);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return InputFeed::SetPadAxis(PadAxis::RTButtonPad, value);
    default: return;
  }
}

}  // namespace

// SDL announces the pads that were there at launch just like those that come later.
class SdlInput::Pads {
 public:
  Pads() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    if (!started_) LogWarning("Game pads are not available: {}", SDL_GetError());
  }

  ~Pads() {
    // The controllers must close before their subsystem quits. Left to the member's own
    // destructor, they would close after it.
    open_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  void Open(int deviceIndex) {
    Controller pad(SDL_GameControllerOpen(deviceIndex), SDL_GameControllerClose);
    if (!pad) return LogWarning("A game pad could not be opened: {}", SDL_GetError());
    // Keyed by instance id, because the removal event carries that and not a device index.
    open_.insert_or_assign(SDL_JoystickGetDeviceInstanceID(deviceIndex), std::move(pad));
  }

  // A pad that is pulled out in mid-walk must not keep the hero walking.
  void Close(SDL_JoystickID id) {
    open_.erase(id);
    // The pads share held_, so it is cleared along with the feed; a leftover direction would count
    // in the next FeedCross.
    held_ = {};
    for (int i = 0; i < kPadButtonCount; ++i) InputFeed::SetPadButton(static_cast<PadButton>(i), false);
    for (int i = 0; i < kPadAxisCount; ++i) InputFeed::SetPadAxis(static_cast<PadAxis>(i), 0);
  }

  void FeedButton(const SDL_ControllerButtonEvent& event) {
    if (event.button >= held_.size()) return;
    // Stored before feeding, because FeedCross reads both directions of an axis from here.
    held_[event.button] = event.state == SDL_PRESSED;
    if (const auto button = PadButtonOf(event.button)) return InputFeed::SetPadButton(*button, held_[event.button]);
    FeedCross(PadAxis::DPADHorizontalPad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    FeedCross(PadAxis::DPADVerticalPad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_UP);
  }

 private:
  using Controller = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;

  // Left alone gives 0 - 1 = -1, right alone 1 and both together 0, so letting go of one brings
  // back the other.
  void FeedCross(PadAxis axis, SDL_GameControllerButton negative, SDL_GameControllerButton positive) const {
    InputFeed::SetPadAxis(axis, static_cast<float>(held_[positive] - held_[negative]));
  }

  bool started_;
  std::map<SDL_JoystickID, Controller> open_;
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> held_{};
};

SdlInput::SdlInput(WindowToView windowToView)
    : windowToView_(std::move(windowToView)), pads_(std::make_unique<Pads>()) {}

// Defined where Pads is complete, as the unique_ptr needs that to delete it.
SdlInput::~SdlInput() = default;

void SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return InputFeed::SetKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    case SDL_CONTROLLERDEVICEADDED: return pads_->Open(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return pads_->Close(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return pads_->FeedButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return FeedAxis(event.caxis);
    default: return;
  }
}

// SDL repeats touches as mouse events and can do the reverse. Both echoes are dropped, or a tap would count twice.
void SdlInput::HandleMouse(const SDL_Event& event) const {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    InputFeed::MoveMouse(windowToView_(Vec2(event.motion.x, event.motion.y)));
  } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
    // The position goes first, so the press lands where the click was even if no motion event came
    // before it.
    InputFeed::MoveMouse(windowToView_(Vec2(event.button.x, event.button.y)));
    InputFeed::SetMouseButton(event.type == SDL_MOUSEBUTTONDOWN);
  }
}

void SdlInput::HandleFinger(const SDL_Event& event) const {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  // A lift needs no position, so it goes out before the window lookup that could drop it.
  if (event.type == SDL_FINGERUP) return InputFeed::LiftTouch(finger.fingerId);

  SDL_Window* window = SDL_GetWindowFromID(finger.windowID);
  if (!window) return;  // A touch pad, whose fingers are not on the picture.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // SDL gives a finger's place as a share of the window: 0.25, 0.5 in a window of 800 by 600
  // becomes 200, 300.
  InputFeed::SetTouch(finger.fingerId, windowToView_(Vec2(finger.x, finger.y) * Vec2(width, height)));
}

}  // namespace grubbin
