/*
 * Puts timed effects on poops, enemies and the hero, and checks how they start, stack, act and
 * end. Effects are added by name through the owner's tileObjectModificators, which either returns
 * the effect or refuses with an empty Ref. Tests then change the returned object's fields or read
 * its durations, so that expected values follow the effect's own settings. Several runs are timed
 * to stop just before or after a poison wave.
 */
#include "chamber_objects/items_dropper.h"
#include "enemies/battlefield.h"
#include "enemies/effects/modificator_kinds.h"
#include "hero/player_user_interface.h"

namespace grubbin {
namespace {

using Effects = Battlefield;

// Passes a time of 0 when none is given; the tests that do so measure against the effect's own
// durationTime.
Ref<Modificator> Add(Ref<TileObject> owner, std::string_view name, float time = 0) {
  return owner->tileObjectModificators->AddModificatorWith(name, time);
}

TEST_F(Effects, ASecondAddRestartsTheOneThatIsThere) {
  const Ref<Poop> poop = AddPoop();
  // The qualified call runs TileObject's own version even if a derived class overrides it, so
  // nothing but the effect changes the speed.
  const float speed = poop->TileObject::GetTileObjectSpeed();
  const Ref<Modificator> slow = Add(poop, "Slow");
  game.Run(1s);
  // The name matches whatever its case, and the same object comes back. The multiplier must
  // therefore apply once, not twice.
  EXPECT_EQ(Add(poop, "slow"), slow);
  EXPECT_FLOAT_EQ(poop->TileObject::GetTileObjectSpeed(), speed * slow->speedMultiplier);
  const float duration = slow->durationTime;
  PauseFor(2s);
  // The full duration is left although the effect had already run for a second: the second add
  // restarted it, and the pause used up none of it.
  EXPECT_NEAR(game.TimeUntil([&] { return !Has(poop, "slow"); }), duration, kFewFrames);
  EXPECT_FLOAT_EQ(poop->TileObject::GetTileObjectSpeed(), speed);
}

TEST_F(Effects, SomeOwnersRefuseSomeEffects) {
  EXPECT_FALSE(Add(PlaceDummy({3, 0}), "slow"));
  EXPECT_FALSE(Add(Place("Buttbat", {6, 0}), "poisonedhurts"));
  EXPECT_FALSE(Add(AddPoop(), "hiccups"));
  // Only the unknown name is reported as a problem; the first two are quiet refusals.
  ExpectProblem("modificator with name:hiccups doesn't exist.");
}

TEST_F(Effects, PoisonHurtsAnObjectInWavesAndTheHeroAtBothEnds) {
  const Ref<Enemy> dummy = PlaceDummy({3, 0});
  const auto poison = Add(dummy, "poisonedhurts").As<ModificatorPoisoned>();
  // The cast drops a wave that does not fit in: a duration of 5 with a wave every 2 would give 2
  // waves, not 2.5.
  const int waves = static_cast<int>(poison->durationTime / poison->timePerPoisonWave);
  const int damage = waves * poison->onWaveMinusHp;
  const int hearts = Hearts();
  game.Hero()->tileObjectModificators->AddModificatorWith("poisonedhurts");
  // Stops half a second before the end, when the hero has lost one heart. The second goes as the
  // effect runs out.
  game.Run(GameTime(poison->durationTime - 0.5f));
  EXPECT_EQ(Hearts(), hearts - 1);
  game.Run(2s);
  EXPECT_EQ(Hearts(), hearts - 2);
  EXPECT_EQ(Lost(dummy), damage);
  EXPECT_EQ(game.Hero()->GetColor(), kWhite);
}

TEST_F(Effects, PoisonCanShakeItemsLooseButNeverAStoryItem) {
  Player::ClearInventory(false);
  Player::AddItemToInventory("Items/KeyWell", 1);
  Player::AddItemToInventory("Items/OrcEye", 1);
  ProtectHero();
  // Keeps the hero from picking the dropped item straight up again.
  game.Hero()->distanceToGrabItem = 0;
  game.Hero()->tileObjectModificators->AddModificatorWith("poisonedhurts").As<ModificatorPoisoned>()->onWaveDropItem =
      true;
  game.Run(6s);
  EXPECT_EQ(Player::HowManyItemsCollected("Items/KeyWell"), 1);
  EXPECT_EQ(Player::HowManyItemsCollected("Items/OrcEye"), 0);
  EXPECT_TRUE(game.Find("Items/OrcEye"));
}

TEST_F(Effects, PoisonTakesNoItemThatTheHeroCannotDropJustThen) {
  Player::ClearInventory(false);
  Player::AddItemToInventory("Items/OrcEye", 1);
  ProtectHero();
  const auto poison =
      game.Hero()->tileObjectModificators->AddModificatorWith("poisonedhurts").As<ModificatorPoisoned>();
  poison->onWaveDropItem = true;
  game.Hero()->itemsDropper->dropInProgress = true;
  // One wave and a few frames, so the poison gets its chance to take the item and must pass it up.
  game.Run(GameTime(poison->timePerPoisonWave + kFewFrames));
  EXPECT_EQ(Player::HowManyItemsCollected("Items/OrcEye"), 1) << "busy dropper";

  game.Hero()->itemsDropper->dropInProgress = false;
  game.Teleport(game.Hero()->GetPosition() + Vec2(50, 0) * World::tileSize);
  // Confirms that the hero really stands on no tile, the second case in which nothing can be
  // dropped.
  ASSERT_FALSE(game.Hero()->playerTileParent);
  game.Run(GameTime(poison->timePerPoisonWave + kFewFrames));
  EXPECT_EQ(Player::HowManyItemsCollected("Items/OrcEye"), 1) << "off the grid";
}

TEST_F(Effects, PowerMultipliesByWhatTheFartSets) {
  const Ref<Poop> poop = AddPoop();
  const Ref<Modificator> power = Add(poop, "power");
  EXPECT_EQ(poop->tileObjectModificators->CalculateMinusHp(3), 6);
  power->multiplyValue = 1.5f;
  // 3 * 1.5 = 4.5 becomes 4: the fraction is not rounded up. With the default the same 3 becomes
  // 6.
  EXPECT_EQ(poop->tileObjectModificators->CalculateMinusHp(3), 4);
}

TEST_F(Effects, AnEndlessOneEndsWithItsOwnerWhoStaysDead) {
  const auto buttling = Place("Buttling", {5, 0});
  Add(buttling, "stunned", Modificator::kEndless);
  EXPECT_TRUE(buttling->IsIn(State::Frozen));
  game.Run(2s);
  EXPECT_TRUE(Has(buttling, "stunned"));
  Slay(buttling);
  EXPECT_FALSE(Has(buttling, "stunned"));
  // Ending the stun must not bring its owner back out of Dead.
  EXPECT_TRUE(buttling->IsIn(State::Dead));
}

TEST_F(Effects, ADyingHostOfTheTapewormLeavesAnEgg) {
  // The effect sits on a dummy, so the egg can come only from the infection and not from the
  // host's kind.
  const Ref<Enemy> host = PlaceDummy({6, 0});
  Add(host, "tapeworm");
  Slay(host);
  game.Run(0.2s);
  EXPECT_EQ(Living("BonecrawlerEgg"), 1);
}

}  // namespace
}  // namespace grubbin
