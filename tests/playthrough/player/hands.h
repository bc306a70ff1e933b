#pragma once

#include "support/game/playtest.h"

namespace grubbin {

class IngameButton;
class UpgradeSlot;

/// All the input that a scripted player gives, on the mouse or on the pad. Every call runs at least one frame.
class Hands {
 public:
  /// The pad's hands for a game that was started with it.
  static std::unique_ptr<Hands> For(Playtest& game);
  virtual ~Hands() = default;

  /// Holds the stick that way for a moment. Zero stands still.
  virtual void Steer(Vec2 direction) = 0;
  /// Takes the hands off for a moment.
  virtual void Rest() = 0;
  /// Whether it shows where a command can be given to it.
  static bool CanAimAt(Ref<TileObject> object);
  virtual void SendPoopAt(Ref<TileObject> target) = 0;
  /// The hero has to stand beside it.
  virtual void Touch(Ref<TileObject> object) = 0;
  virtual void Press(Ref<IngameButton> button) = 0;

  /// Goes on from a text, a card or a scroll.
  virtual void Continue() = 0;
  virtual void AnswerNo() = 0;
  virtual void SkipCutscene() = 0;
  /// From the logo or the title.
  virtual void StartFirstSlot() = 0;
  /// One step on the way to it, in the open shop.
  virtual void Buy(Ref<UpgradeSlot> upgrade) = 0;

 protected:
  /// How long a decision holds, as a quick player's does.
  static constexpr int kFramesPerMove = 6;

  /// A point of the world at which a command means that object, and no other that stands in front of it.
  static std::optional<Vec2> AimPoint(Ref<TileObject> object);
  /// The tab to open first; none when the upgrade shows.
  static Ref<IngameButton> ClosedTabOf(Ref<UpgradeSlot> upgrade);
};

std::unique_ptr<Hands> MouseHandsFor(Playtest& game);
std::unique_ptr<Hands> PadHandsFor(Playtest& game);

}  // namespace grubbin
