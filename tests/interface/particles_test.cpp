/*
 * Checks particles from creation to their return to the pool, and the markers shown under objects.
 * Particles come from ParticlesManager, singly, in rings or as a named sequence, and inUse tells
 * whether one is still taken. Much of the checking is by game time, so the waits between steps are
 * chosen to fall just before or after a change.
 */
#include "core/cursor_touch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "interface/big_particle_sparkle.h"
#include "interface/hud_helpers.h"
#include "interface/particles/moving_particles.h"
#include "interface/particles_manager.h"
#include "interface/selection_marker.h"
#include "world/tile_object_modificators.h"

namespace grubbin {
namespace {

Ref<ParticlesManager> Particles() { return ParticlesManager::Instance(); }

Vec3 BesideHero(Vec2 offset = {2, 0}) { return {Player::Instance()->GetPosition() + offset, 0}; }

TEST(Particles, EveryKindWaitsOutItsDelayShowsAndGoesBackToItsPool) {
  Playtest game({.chamber = "arena"});
  // Goes through the templates in the folder rather than a list of names, so a kind added there is
  // tested too.
  for (const auto& kind : Resources::LoadAll<BigParticle>("Elements/Particles")) {
    SCOPED_TRACE(kind->elementId);
    const auto particle = Particles()->CreateParticleAt(kind->elementId, BesideHero(), kWhite, 0.5f);
    const Vec2 start = particle->GetNode().Position();
    // The delay is 0.5 seconds: after 0.45 the particle must not have moved, and after 0.65 it
    // must show.
    game.Run(0.45s);
    EXPECT_EQ(particle->GetNode().Position(), start);
    game.Run(0.2s);
    EXPECT_TRUE(particle->spriteRenderer->IsVisibleToCamera());
    // The product is 0 if the picture is fully transparent or has no width, so one check covers
    // both.
    EXPECT_GT(particle->spriteRenderer->color.a * particle->spriteRenderer->Bounds().Size().x, 0);

    const bool staysOnTheGround = kind->elementId == "Particles/Gut";
    // EXPECT_NE turns both checks round for the gut. Other kinds must be free within 6 seconds and
    // be handed out again as the same object; the gut stays in use, so the next request gets
    // another one.
    EXPECT_NE(game.RunUntil([&] { return !particle->inUse; }, 6s), staysOnTheGround);
    EXPECT_NE(Particles()->CreateParticleAt(kind->elementId, BesideHero()) == particle, staysOnTheGround);
  }
  EXPECT_FALSE(Particles()->CreateParticleAt("Particles/Confetti", BesideHero(), kWhite));
  ExpectProblem("Particles/Confetti");
}

TEST(Particles, DustOutlinesAnAreaInGrowingRings) {
  Playtest game({.chamber = "arena"});
  const Vec2 centre = game.Hero()->GetPosition();
  for (const auto& [radius, count] : {std::pair(0.0f, 0), {0.25f, 3}, {0.4f, 4}}) {
    Particles()->CreateParticlesEllipse(centre, radius, kWhite);
    EXPECT_EQ(Count(LiveParticles("Particles/DustBig")), count) << radius;
    // Lets this ring's dust die away, or it would be counted with the next radius.
    game.Run(2s);
  }
  Particles()->StartRadiusDustParticles(centre, 2.56f, kWhite);
  EXPECT_EQ(Count(LiveParticles("Particles/DustBig")), 13);
  game.Run(0.3s);
  // The second ring has twice the 13 of the first, which is still alive after 0.3 seconds and
  // counts too.
  EXPECT_EQ(Count(LiveParticles("Particles/DustBig")), 13 + 26);
}

TEST(Particles, ANamedSequenceRunsOnceAndFollowsItsNode) {
  Playtest game({.chamber = "arena"});
  const auto node = Node::Create("Treasure");
  const auto sparkle = [&] {
    Particles()->CreateParticleSequenceSparks("treasure", false, node, {}, {0, 0.5f}, {0.1f, 0.1f},
                                              Item::DropType::Gem);
  };
  sparkle();
  // The name is taken while the sequence runs, so this call only logs a message.
  sparkle();
  EXPECT_EQ(game.Log().Count("treasure already exists"), 1);
  // The node moves after the start. Sparks must lie around the new place, within the 0.5 given to
  // the sequence and a little slack.
  node->SetPosition({50, 50});
  game.Run(2s);
  // Without a live spark the loop below would check nothing and pass.
  ASSERT_FALSE(LiveParticles("Particles/Sparkle").empty());
  for (const auto& spark : LiveParticles("Particles/Sparkle"))
    EXPECT_LE(Distance(spark->GetNode().Position(), {50, 50}), 0.51f);

  Particles()->StopParticleSequence({}, "treasure");
  // Stopping ends the supply; the sparks already out get time to finish. The name is free
  // afterwards, so the log count stays at 1.
  game.Run(2s);
  EXPECT_TRUE(LiveParticles("Particles/Sparkle").empty());
  sparkle();
  EXPECT_EQ(game.Log().Count("treasure already exists"), 1);
}

TEST(Particles, ASparkleThatIsFinishedEarlyStillFadesOut) {
  Playtest game({.chamber = "arena"});
  const auto spark = Particles()->CreateParticleAt("Particles/Sparkle", BesideHero(), 0, 5);
  game.Run(0.45s);
  // Finishing early doesn't cut the spark off: a frame later it still has about 0.45 alpha, and it
  // is free within 0.2 seconds.
  spark->ImmediatelyFinish();
  game.Step();
  EXPECT_NEAR(spark->spriteRenderer->color.a, 0.45f, 0.06f);
  EXPECT_TRUE(game.RunUntil([&] { return !spark->inUse; }, 0.2s));
}

TEST(Particles, OneOnAForeignParentEndsWithIt) {
  Playtest game({.chamber = "arena"});
  const auto parent = Node::Create("Carrier");
  const auto aura = Particles()->CreateParticleAt("Particles/AuraPower", BesideHero(), kWhite, 0, parent);
  // The particle is given back as its parent is switched off, with no step in between. A new one
  // can still be made on the inactive parent.
  parent->SetActive(false);
  EXPECT_FALSE(aura->inUse);
  EXPECT_TRUE(Particles()->CreateParticleAt("Particles/AuraPower", BesideHero(), kWhite, 0, parent));
  // Particles below the parent are destroyed with it, so the next request must yield a live one
  // and not a leftover of these.
  parent->Destroy();
  game.Step();
  EXPECT_TRUE(Particles()->CreateParticleAt("Particles/AuraPower", BesideHero())->GetNode().IsActiveInHierarchy());
}

TEST(Particles, APoisonCloudPoisonsItsOwnTileOnceItHasSwollen) {
  Playtest game({.chamber = "arena"});
  const auto poisoned = [&] { return game.Hero()->tileObjectModificators->ContainsId("PoisonedHurts"); };
  Particles()->CreateParticleAt("Particles/PoisonCloud", BesideHero({1.28f, 0}));
  // The cloud beside the hero is tried first, since the second one poisons him and would spoil
  // this check.
  EXPECT_FALSE(game.RunUntil(poisoned, 5s));
  Particles()->CreateParticleAt("Particles/PoisonCloud", BesideHero({0, 0}));
  EXPECT_NEAR(game.TimeUntil(poisoned), 1, 0.06f);
}

TEST(Particles, ATemplateThatCannotWorkIsRefused) {
  // Each pair holds a faulty component and a piece of the complaint that loading it must raise.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"BigParticle_Dust: {}", "list of pictures"},
      {"BigParticle_Wave: {}", "lifeTime"},
      {"BigParticle_Gut: {spritesList: [plate], radiusRange: [0, 1]}", "radiusRange"},
      {"BigParticle_FrameAnimated: {sprites: [plate], whitespaceEnabled: true}", "one entry for each picture"},
  };
  for (const auto& [component, complaint] : cases) {
    Playtest game({.scene = "empty", .files = {{"Bad.yaml", "components: {" + component + "}"}}});
    Resources::LoadTemplate("Bad");
    ExpectProblem(complaint);
  }
}

TEST(SelectionMarker, HoldsByItsTypeAndStartsAnewWithEveryOrder) {
  Playtest game({.chamber = "arena", .squad = {"Poops/APoop"}});
  const auto marker = game.Find("Poops/APoop")->selectionMarker;
  const auto gone = [&] { return !marker->animationSequence.IsRunning(); };
  using Type = SelectionMarker::Type;
  for (const auto& [type, time] :
       {std::pair(Type::Enemy, 2.0f), {Type::PoopSentToAttack, 1.0f}, {Type::NotPossible, 0.47f}}) {
    // An enemy mark holds for 2 seconds, so 0.2 are left when the next order comes. The time is
    // counted afresh from that order: a second enemy mark lasts 2 seconds more, not 0.2.
    marker->ShowUnderTileObjectWith(Type::Enemy);
    game.Run(1.8s);
    marker->ShowUnderTileObjectWith(type);
    EXPECT_EQ(marker->spriteRenderer->color, SelectionMarker::GetColorForType(type));
    EXPECT_NEAR(game.TimeUntil(gone), time, 0.05f);
    EXPECT_FALSE(marker->spriteRenderer->IsEnabled());
  }
}

TEST(SelectionMarker, ThePadsPromptStaysAtItsObjectWhileTheAimMoves) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  const auto marker = CursorTouch::Instance()->aimMarker;
  const auto carrot = game.Place("Items/Carrot", {4, 0});
  marker->ShowInteractionWithTileObject(carrot);
  // Moving the marker must not carry the prompt along: it stays at the carrot's own distance from
  // the carrot's position.
  marker->GetNode().SetLocalPosition({5, 5});
  EXPECT_NEAR(Distance(marker->interactionTileObjectSpriteRenderer->GetNode().Position(), carrot->GetPosition()),
              carrot->distanceAroundMe, 0.001f);
}

}  // namespace
}  // namespace grubbin
