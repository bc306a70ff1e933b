/*
 * Turns input events that arrive at any time into a state that holds still for a frame. The
 * InputFeed setters only queue changes; BeginFrame clears the marks of the frame before and
 * applies the queue in order until a change refuses, and Input reads the result. A press and a
 * release of one button that arrive together are therefore seen in two successive frames, not
 * lost.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "engine/base/per_run.h"
#include "engine/base/time.h"

namespace grubbin {
namespace {

constexpr size_t kKeyCount = 512;
// Keys, pad buttons and the mouse button share one range of indices: keys take 0 to 511, the ten
// pad buttons 512 to 521 and the mouse 522.
constexpr size_t kFirstPadButton = kKeyCount;
constexpr size_t kMouseButton = kFirstPadButton + kPadButtonCount;
constexpr size_t kButtonCount = kMouseButton + 1;

constexpr int kMultiTapFrames = 24;
constexpr float kMultiTapPixels = 48;
constexpr float kAxisPushed = 0.5f;

size_t IndexOf(Key key) { return static_cast<size_t>(key); }
size_t IndexOf(PadButton button) { return kFirstPadButton + static_cast<size_t>(button); }

// -1, 0 or 1: an axis read as a pair of buttons.
int PushOf(float axis) { return (axis > kAxisPushed) - (axis < -kAxisPushed); }

// Counts presses that follow each other closely in time and place.
class TapCounter {
 public:
  // Both limits count from the previous press, not from the first of the series. Presses in one
  // place at frames 100, 120 and 144 give 1, 2 and 3; the next at 169 is 25 frames later and gives
  // 1 again.
  int Press(Vec2 position) {
    const int frame = Time::Frame();
    const bool follows = frame - frame_ <= kMultiTapFrames && Distance(position, position_) <= kMultiTapPixels;
    count_ = follows ? count_ + 1 : 1;
    position_ = position;
    frame_ = frame;
    return count_;
  }

 private:
  Vec2 position_;
  int frame_ = 0;
  int count_ = 0;
};

// Each change answers false if it would hide another change of the same frame. It then waits for the next frame,
// and so does everything behind it.
struct InputState {
  void BeginFrame() {
    changed.reset();
    axisChanged.reset();
    fingerLanded = fingerLifted = false;
    while (!pending.empty() && pending.front()(*this)) pending.pop_front();
  }

  bool Pressed(size_t button) const { return held.test(button) && changed.test(button); }
  bool Released(size_t button) const { return !held.test(button) && changed.test(button); }

  bool SetButton(size_t button, bool down) {
    // A repeat of the present state is accepted without a mark, so a repeated key-down is no new
    // press and never holds up the queue.
    if (held.test(button) == down) return true;
    if (changed.test(button)) return false;
    held.set(button, down);
    changed.set(button);
    return true;
  }

  bool SetAxis(size_t axis, float value) {
    // Only a change of push can be refused. From 0.2, a move to 0.7 marks the axis and 0.9 still
    // passes in the same frame, but 0.1 has to wait for the next.
    if (PushOf(value) != PushOf(axes[axis])) {
      if (axisChanged[axis]) return false;
      axisChanged[axis] = true;
    }
    axes[axis] = value;
    return true;
  }

  // Readers compare the number of touches between frames, so landings and lifts never share a frame.
  bool SetTouch(std::int64_t finger, Vec2 position) {
    if (const auto known = std::ranges::find(fingers, finger); known != fingers.end()) {
      touches[known - fingers.begin()].position = position;
      return true;
    }
    // Several fingers may land in one frame, or several lift, but whichever kind comes first makes
    // the other wait.
    if (fingerLifted) return false;
    touches.push_back({.fingerId = FreeFingerId(), .position = position, .tapCount = taps.Press(position)});
    fingers.push_back(finger);
    fingerLanded = true;
    return true;
  }

  bool LiftTouch(std::int64_t finger) {
    const auto known = std::ranges::find(fingers, finger);
    // The lift of an unknown finger counts as done; refusing it would block the queue for good.
    if (known == fingers.end()) return true;
    if (fingerLanded) return false;
    touches.erase(touches.begin() + (known - fingers.begin()));
    fingers.erase(known);
    fingerLifted = true;
    return true;
  }

  // Gives the lowest number not in use: with 0 and 2 on the screen, the next finger is 1. The
  // others keep their numbers.
  int FreeFingerId() const {
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end()) ++id;
    return id;
  }

  std::deque<std::function<bool(InputState&)>> pending;

  std::bitset<kButtonCount> held;
  std::bitset<kButtonCount> changed;
  std::array<float, kPadAxisCount> axes{};
  std::bitset<kPadAxisCount> axisChanged;

  Vec2 mousePosition;
  TapCounter taps;

  std::vector<Touch> touches;
  // The same index means the same finger in both lists, so they must grow and shrink together.
  std::vector<std::int64_t> fingers;  // The feeder's number for each of the touches.
  bool fingerLanded = false;
  bool fingerLifted = false;
};

PerRun<InputState> state;

void FeedButton(size_t button, bool held) {
  // The values are captured by copy, because the change runs in a later BeginFrame, when the
  // arguments are gone.
  state->pending.emplace_back([=](InputState& input) { return input.SetButton(button, held); });
}

}  // namespace

std::span<const Touch> Input::Touches() { return state->touches; }

bool Input::MouseHeld() { return state->held[kMouseButton]; }
bool Input::MousePressed() { return state->Pressed(kMouseButton); }
bool Input::MouseReleased() { return state->Released(kMouseButton); }
Vec2 Input::MousePosition() { return state->mousePosition; }

bool Input::Held(Key key) { return state->held.test(IndexOf(key)); }
bool Input::Pressed(Key key) { return state->Pressed(IndexOf(key)); }
bool Input::Released(Key key) { return state->Released(IndexOf(key)); }
// Covers the pad's buttons and the mouse button too, as they share the set with the keys.
bool Input::AnyKeyHeld() { return state->held.any(); }

bool Input::Held(PadButton button) { return state->held.test(IndexOf(button)); }
bool Input::Pressed(PadButton button) { return state->Pressed(IndexOf(button)); }
bool Input::Released(PadButton button) { return state->Released(IndexOf(button)); }
float Input::Axis(PadAxis axis) { return state->axes[static_cast<size_t>(axis)]; }

void InputFeed::SetKey(Key key, bool held) {
  // A key without a name can carry any number, and one from 512 up would otherwise be taken for a
  // pad or mouse button or fall outside the set.
  if (IndexOf(key) < kKeyCount) FeedButton(IndexOf(key), held);
}

void InputFeed::SetPadButton(PadButton button, bool held) { FeedButton(IndexOf(button), held); }

void InputFeed::SetPadAxis(PadAxis axis, float value) {
  state->pending.emplace_back([=](InputState& input) { return input.SetAxis(static_cast<size_t>(axis), value); });
}

void InputFeed::MoveMouse(Vec2 position) {
  state->pending.emplace_back([=](InputState& input) {
    input.mousePosition = position;
    return true;
  });
}

void InputFeed::SetMouseButton(bool held) { FeedButton(kMouseButton, held); }

void InputFeed::SetTouch(std::int64_t finger, Vec2 position) {
  state->pending.emplace_back([=](InputState& input) { return input.SetTouch(finger, position); });
}

void InputFeed::LiftTouch(std::int64_t finger) {
  state->pending.emplace_back([=](InputState& input) { return input.LiftTouch(finger); });
}

void InputFeed::BeginFrame() { state->BeginFrame(); }

}  // namespace grubbin
