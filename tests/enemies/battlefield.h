#pragma once

#include <string>
#include <string_view>

#include "core/animation_framework.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "interface/big_particle.h"
#include "interface/ingame_interface.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "support/game/playtest.h"
#include "world/tile_object_modificators.h"
#include "world/world.h"

namespace grubbin {

/// A game on open ground, and what the tests of fights keep asking about it.
class Battlefield : public testing::Test {
 protected:
  using State = Enemy::State;

  /// A poop's blow without upgrades.
  static constexpr int kBlow = 100;
  /// For times, which are counted in whole frames.
  static constexpr float kFewFrames = 0.07f;

  template <class Kind = Enemy>
  Ref<Kind> Place(const std::string& name, Vec2i cellsFromHero) {
    return game.Place<Kind>("Enemies/" + name, cellsFromHero);
  }
  Ref<Poop> AddPoop(const std::string& name = "APoop") { return game.AddPoop("Poops/" + name).As<Poop>(); }
  /// Something that stays where it is put, and only takes what comes.
  Ref<Enemy> PlaceDummy(Vec2i cellsFromHero) { return Place("Samron", cellsFromHero); }

  /// He is still seen and attacked, but loses nothing.
  void ProtectHero() { game.Hero()->healInProgress = true; }
  int Hearts() const { return game.Hero()->GetHeartsHalves(); }
  static int Lost(Ref<TileObject> object) { return object->GetStartHP() - object->hp; }
  static bool Has(Ref<TileObject> object, std::string_view effect) {
    return object->tileObjectModificators->ContainsId(effect);
  }

  float TimeUntilState(Ref<Enemy> enemy, State state, GameTime limit = 15s) {
    return game.TimeUntil([&] { return enemy->IsIn(state); }, limit);
  }
  void Slay(Ref<TileObject> object) {
    object->Hurt(object->hp);
    game.Run(0.2s);
  }
  void PauseFor(GameTime time) {
    game.Hero()->AddPauseGameplayBlocker("test");
    game.Run(time);
    game.Hero()->RemovePauseGameplayBlocker("test");
  }

  /// Builds the chamber anew, from its stored form if it has one.
  void Enter(const std::string& chamber) {
    const int loads = Stage::LoadCount();
    World::Instance()->ChangeScene(chamber, "start", game.Hero()->GetPosition());
    ASSERT_TRUE(game.RunUntil([&] { return Stage::LoadCount() > loads; }));
    game.Step(3);
  }
  static void JumpToQuest(std::string_view id) {
    QuestManager::LoadQuests();
    QuestManager::SetFirstCurrentQuest(QuestManager::GetQuestWith(id), true);
    IngameInterface::Instance()->questSubscreen->ForceHide();
  }

  static int Particles(const std::string& name) {
    const auto all = Stage::FindAllOfType<BigParticle>();
    return static_cast<int>(std::ranges::count_if(all, [&](const Ref<BigParticle>& particle) {
      return particle->inUse && particle->elementId == "Particles/" + name;
    }));
  }
  static int Bullets() { return Count(*Bullet::bulletsActive); }
  int Clouds() const { return Count(game.FindAll("Enviro_Ground/PoisonCloud")); }
  int Living(const std::string& name) const {
    return static_cast<int>(
        std::ranges::count_if(game.FindAll("Enemies/" + name), [](auto object) { return !object->dead; }));
  }

  Playtest game{{.chamber = "battlefield"}};
};

}  // namespace grubbin
