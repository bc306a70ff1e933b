#pragma once

#include "engine/scene/component.h"

namespace grubbin {

class Item;
class Player;
class PlayerUserInterface;
class Recipe;

/// What the hero does besides walking: he poops companions and picks things up.
class PlayerActions : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;

  /// The first poop of a game takes its time and all but cannot be cancelled. A cancelled one costs nothing.
  Sequence PoopAnimationSequence(Ref<Recipe> recipeToMake, bool firstPoop);
  bool GetPoopingInProgress(bool isThatTheFirstPoop = false) const {
    return poopingInProgress_ && (isCurrentPoopIsFirst_ || !isThatTheFirstPoop);
  }
  static void OnConsumeItemsFrom(const Recipe& recipe);

  /// Starts the flight of every item that lies in his reach and sight.
  void CollectingUpdate();
  void ActionsUpdate() { CollectingUpdate(); }
  void StartCollectAnimation(Ref<Item> item);

  float firstPoopTime = 1.5f;

  bool poopingSuccesful = false;
  bool collectInProgress = false;

 private:
  void BeginPooping(bool firstPoop, float poopingTime);
  bool IsPoopingCancelled();
  bool IsCancelledByTouch() const;
  void FinishPooping(Ref<Recipe> recipe, bool completed);
  Sequence CollectAnimationSequence(Ref<Item> item);

  Ref<Player> player_;
  Ref<PlayerUserInterface> controls_;
  bool poopingInProgress_ = false;
  bool isCurrentPoopIsFirst_ = false;
  /// A stick that was held from the start has to be let go before it can cancel.
  bool joystickOnStart_ = false;
};

}  // namespace grubbin
