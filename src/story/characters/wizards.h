#pragma once

#include <string>

#include "story/character.h"

// The wizard as he is met along the story. The quests decide, whenever a chamber is built, which of these is there.
namespace grubbin {

class Character_LorellaInButtdalfHouse;
class TileObject_StartExit;

/// Waits on the way to the caged dog, and explains the town portal.
class Character_ButtdalfRufus : public Character {
 public:
  /// With a pad he points at the map's plate with a trail of sparks, which runs to it from this far on his side.
  static constexpr float kSparkTrailLength = 8.5f;

  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;

 private:
  void OnGeneratedDelegate();
  void OnUpdateDelegate();
  Sequence PortalSequence();
  Sequence PointAtMapPlateSequence();

  Ref<TileObject> cameraMoveHelper_;
  SequenceHandle scene_;
};

/// Stands beside the latrine until his recipe is found, and again, battered, once the chapter is over.
class Character_ButtdalfNextToLatrine : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;

 private:
  void OnGeneratedDelegate();

  bool useKeyDone_ = false;
};

/// Takes the recipe in his house, once Lorella has had her say.
class Character_ButtdalfInHouse : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;

 private:
  void OnGeneratedDelegate();
  Sequence HouseSequence(Ref<Character_LorellaInButtdalfHouse> lorella);
  Sequence WalkAwaySequence();
};

/// The latrine, which he occupies after his meal. It blows up, and leaves the way to the final boss.
class Character_ButtdalfInLatrine : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;

 private:
  void OnGeneratedDelegate();
  void Exploded();
  void CreateGate() const;
  Sequence ExplosionSequence();
};

/// Calls for help, once, from below.
class Character_ButtdalfInHole : public Character {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;

  std::string conversationName = "buttdalf_latrine_help";

 private:
  void OnGeneratedDelegate();
};

}  // namespace grubbin
