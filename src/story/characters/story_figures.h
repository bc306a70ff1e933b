#pragma once

#include <string>
#include <string_view>

#include "story/character.h"

// The figures of the wild whose talk depends on how far the story has come.
namespace grubbin {

class TileObject_BrokenBridge;

/// An elf, or a guard who bars a way until his quest is completed.
class Character_ElfGuard : public Character {
 public:
  enum class ElfType { Elf, GuardToButtadiel, GuardToSamronsGate, GuardToWizard };

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;

  ElfType guardType = ElfType::Elf;

 private:
  bool IsAppeased() const;
};

/// The singer, who weeps until he has his symphony back.
class Character_TomButt : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;

  static std::string GetIdleAnimationName();

 private:
  void Weep(std::string conversationName);
  void SingAnimation(std::vector<std::string> talk, bool withDrop);
  Sequence HappyAnimationSequence(bool withDrop);
};

/// The keeper of the elves' well, who hands over its key.
class Character_Buttadiel : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;
};

/// Mends the chamber's broken bridge once the hero shows him enough wood.
class Character_Dwarf : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;

  static std::string GetIdleAnimationName();
  void StartFixingTheBrisge(Ref<TileObject_BrokenBridge> bridge) { Start(FixingtheBridgeSequence(bridge)); }

 private:
  void OnGeneratedDelegate();
  Sequence FixingtheBridgeSequence(Ref<TileObject_BrokenBridge> bridge);
};

class Character_PoopVeterans : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override { OnCharacterAwake(); }
  void OnTouchAction() override { Talk({TakeFirstTalk() ? "poop_veterans" : "poop_veterans2"}); }
};

/// Has nothing to say.
class Character_ButtGoblin : public Character {
 public:
  void OnAwakeAndRegisterDelegates() override;
  void OnQuestCompletedFirstTime() { Start(BrainSequence()); }

 private:
  Sequence BrainSequence();
};

}  // namespace grubbin
