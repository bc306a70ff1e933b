/*
 * Tries the puzzle objects that the hero works by sending poops at them: floor buttons, bells, an
 * effort blocker, a torch and a thorn bush. A tap sends a poop if the object accepts its kind, and
 * poopsAttackingMe shows who is at work on it. Most of them must be held for about three seconds
 * or be triggered together, so the cases measure times and also cut the work short. Buttons and
 * bells find their door by id: myButtonId on the one matches connectedButtonsId on the other.
 * Solved puzzles are checked again after the chamber is re-entered or the save is loaded.
 */
#include "chamber_objects/props/tile_object_torch_switch.h"
#include "chamber_objects/tile_object_bell.h"
#include "chamber_objects/tile_object_floor_button.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/resources/resources.h"
#include "interface/camera_manager.h"
#include "support/game/yard.h"
#include "world/tile_object_modificators.h"

namespace grubbin {
namespace {

const std::string kButton = "Enviro_Ground/FloorButton";
const std::string kBell = "Enviro_Blockers/Bell";
const std::string kDoor = "Enviro_Blockers/DoorStatue";
const std::string kBlocker = "Enviro_Blockers/EffortBlocker";

// Both buttons carry the id "a", so the door waits for the two of them, and the squad has one poop
// for each. With withCameraMove the camera travels to the door before it opens.
PlaytestOptions TwoButtons() {
  return Yard(
      "b: {id: Enviro_Ground/FloorButton, myButtonId: a}, "
      "D: {id: Enviro_Blockers/DoorStatue, connectedButtonsId: a, withCameraMove: 'True'}",
      {"...b.......", ".@.......D.", "...b......."}, {kBasicPoop, kBasicPoop});
}

void PressBothButtons(Playtest& game) {
  for (const Ref<TileObject>& button : game.FindAll(kButton)) game.Tap(button);
  // A button goes dead when the whole set is down; until then it is merely pressed. Looking at the
  // first one is therefore enough.
  ASSERT_TRUE(game.RunUntil([&] { return game.Find(kButton)->dead; }));
}

bool IsPassable(Ref<TileObject> object) { return !object->tileParent->IsBlocker(); }

TEST(Buttons, OnePoopAloneIsSentBackAndTwoOpenTheDoorForGood) {
  Playtest game(TwoButtons());
  const Ref<TileObject_FloorButton> button = game.Find<TileObject_FloorButton>(kButton);
  game.Tap(button);
  ASSERT_TRUE(game.RunUntil([&] { return button->pressedDown; }));
  // A lone poop holds its button for about 3 seconds and is then released, with the door still
  // shut.
  EXPECT_NEAR(game.TimeUntil([&] { return button->poopsAttackingMe.empty(); }), 3, 0.06f);
  EXPECT_FALSE(IsPassable(game.Find(kDoor)));

  PressBothButtons(game);
  const Ref<Player> hero = game.Hero();
  // The opening runs in steps: a pause about 0.4 seconds after the buttons are done, the camera's
  // move, the door 0.4 seconds after its arrival, and the hero's input 1.4 seconds later.
  EXPECT_NEAR(game.TimeUntil([&] { return hero->IsGamePlayPaused(); }), 0.4f, 0.05f);
  ASSERT_TRUE(game.RunUntil([] { return !CameraManager::Instance()->IsMoveInProgressOnlyMove(); }));
  EXPECT_NEAR(game.TimeUntil([&] { return IsPassable(game.Find(kDoor)); }), 0.4f, 0.06f);
  EXPECT_NEAR(game.TimeUntil([&] { return hero->IsInputEnabled(); }), 1.4f, 0.05f);
  game.Run(3s);
  for (const Ref<Poop>& poop : hero->myPoops) EXPECT_EQ(poop->GetState(), Poop::State::FollowingPlayer);

  game.QuitAndResume();
  EXPECT_TRUE(IsPassable(game.Find(kDoor)));
}

TEST(Buttons, ADoorThatWasAboutToOpenIsOpenAfterAReload) {
  Playtest game(TwoButtons());
  PressBothButtons(game);
  game.Run(0.5s);
  // Half a second after the buttons the door has yet to open, so the save is made in between. On
  // loading, the pressed buttons must be enough to have it open, or the way would stay shut for
  // good.
  ASSERT_FALSE(game.Find(kDoor)->dead);
  game.QuitAndResume();
  EXPECT_TRUE(game.Find(kButton)->dead);
  EXPECT_TRUE(IsPassable(game.Find(kDoor)));
}

TEST(Buttons, OneUnderAStatueIsOutOfPlayUntilThatIsSmashed) {
  // The button and the statue share one tile. A single button carries the id, so one poop can open
  // the door.
  Playtest game(
      Yard("b: [{id: Enviro_Ground/FloorButton, myButtonId: a}, Enviro_Blockers/StatueElfassBroken], "
           "D: {id: Enviro_Blockers/DoorStatue, connectedButtonsId: a}",
           {"......", ".@.b.D", "......"}, {kBasicPoop}));
  const Ref<TileObject> button = game.Find(kButton);
  EXPECT_FALSE(button->IsEnable());
  // This tap goes into smashing the statue, after which the button becomes enabled. It takes
  // another tap to press it.
  game.Tap(button);
  ASSERT_TRUE(game.RunUntil([&] { return button->IsEnable(); }));
  game.Run(1s);
  game.Tap(button);
  EXPECT_TRUE(game.RunUntil([&] { return IsPassable(game.Find(kDoor)); }));
}

TEST(Bells, OpenTheirDoorOnceWhenCapsMakeThemRingTogether) {
  Playtest game(
      Yard("B: {id: Enviro_Blockers/Bell, myButtonId: a}, D: {id: Enviro_Blockers/DoorStatue, connectedButtonsId: a}",
           {".........", ".B..@..B.", "....D...."}, {kBasicPoop}));
  const auto bells = World::Instance()->bellsObjects;
  // The height of the mesh at rest, kept to measure how far the bells have come down at the end.
  const Vec2 top = bells[0]->bellMesh->LocalPosition();
  game.Tap(bells[0]);
  // A basic poop is not accepted by a bell; the Mushpoop added next is.
  EXPECT_TRUE(bells[0]->poopsAttackingMe.empty());

  const Ref<TileObject> poop = game.AddPoop("Poops/Mushpoop");
  const auto ring = [&](Ref<TileObject_Bell> bell) {
    game.Tap(bell);
    ASSERT_TRUE(game.RunUntil([&] { return bell->pressedDown; }));
    // The poop is free again by the time the bell is down, which lets a single one ring both in
    // turn.
    EXPECT_FALSE(poop->myPoop->IsPoopAttacking());
  };
  ring(bells[0]);
  // The first ring is more than five seconds old when the second bell sounds, so the door stays
  // shut. Ringing the first bell again soon after the second brings the two close enough together.
  game.Run(5s);
  ring(bells[1]);
  game.Run(1s);
  EXPECT_FALSE(game.Find(kDoor)->dead);

  ring(bells[0]);
  game.Run(2s);
  EXPECT_TRUE(IsPassable(game.Find(kDoor)));
  for (const auto& bell : bells) {
    EXPECT_TRUE(bell->dead);
    // Solved bells stay down, 1.4 units below their rest height.
    EXPECT_NEAR(top.y - bell->bellMesh->LocalPosition().y, 1.4f, 0.001f);
  }
}

// Sets up a blocker in a gap between walls with three poops to choose from. Members are
// initialised in the order of their declaration, so game has to come before blocker and rest,
// which read from it.
class EffortBlocker : public testing::Test {
 protected:
  void StartPushing() {
    game.Run(0.5s);
    game.Tap(blocker);
    game.Tap(blocker);
    const auto pushes = [](const Ref<Poop>& poop) { return poop->GetState() == Poop::State::Attacking; };
    // Waits until both are at work, so that the times in the tests are counted from the start of
    // the full push.
    ASSERT_TRUE(game.RunUntil([&] { return std::ranges::count_if(game.Hero()->myPoops, pushes) == 2; }));
  }

  Playtest game{Yard("E: Enviro_Blockers/EffortBlocker", {"...W....", ".@.E....", "...W...."},
                     {kBasicPoop, "Poops/Spikey", "Poops/Firepoop"})};
  Ref<TileObject> blocker = game.Find(kBlocker);
  Vec2 rest = blocker->GetPosition();
};

TEST_F(EffortBlocker, TwoBasicPoopsToppleItOntoWhatIsBehind) {
  const Ref<TileObject> enemy = game.Place(kSandbag, {4, 0});
  StartPushing();
  // The Spikey counts as a pusher beside the basic poop, while the Firepoop is left with the hero.
  EXPECT_EQ(game.Find<Poop>("Poops/Firepoop")->GetState(), Poop::State::FollowingPlayer);
  // After 3 seconds of pushing the blocker is disabled and begins to fall; it is dead only when it
  // has landed.
  EXPECT_NEAR(game.TimeUntil([&] { return !blocker->IsEnable(); }), 3, 0.06f);
  // Put where the sandbag stands while the blocker is falling, the slug must keep all its hit
  // points, whereas the sandbag loses 500.
  const Ref<TileObject> slug = game.Place("Enemies/Poopslug", {4, 0});
  const Vec2 start = game.Hero()->GetPosition();
  const int hearts = game.Hero()->GetHeartsHalves();
  game.Hero()->SetCanNotBeAttacked();
  game.Teleport(enemy->GetPosition() + Vec2(0, 1));
  ASSERT_TRUE(game.RunUntil([&] { return blocker->dead; }));
  EXPECT_EQ(enemy->hp, enemy->startHp - 500);
  EXPECT_EQ(slug->hp, slug->startHp);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), hearts);

  game.Teleport(start);
  // The place is compared relative to the hero, who is back at his start before the save. The
  // fallen blocker then has to lie 2.56 units further along x than it stood.
  const float startToRest = rest.x - start.x;
  game.QuitAndResume();
  blocker = game.Find(kBlocker);
  EXPECT_TRUE(blocker->dead);
  EXPECT_NEAR(blocker->GetPosition().x - game.Hero()->GetPosition().x, startToRest + 2.56f, 0.01f);
}

TEST_F(EffortBlocker, StaysWhenAPusherIsStunnedAsTheTimeRunsOut) {
  StartPushing();
  // Leaves about 0.2 of the 3 seconds. With one of the two stunned at the deadline the push fails,
  // both are released and the blocker has not moved.
  game.Run(2.8s);
  game.Hero()->myPoops[0]->ChangeState(Poop::State::Stunned);
  game.Run(1s);
  EXPECT_TRUE(blocker->poopsAttackingMe.empty());
  EXPECT_EQ(blocker->GetPosition(), rest);
  EXPECT_FALSE(IsPassable(blocker));
}

TEST(Torch, KeepsItsChamberDarkAndIsLitOnlyByAFirePoopThatStays) {
  const std::string id = "Enviro_Blockers/TorchSwitch";
  Playtest game(Yard("t: " + id, {".....", ".@.t.", "....."}, {kBasicPoop}));
  game.Hero()->GetHurt(1);
  game.Run(0.5s);
  EXPECT_EQ(Camera::Main()->GetNode().GetComponent<Lighting>()->ambientColor, kBlack);
  // The hero's light widens, and shines as his own template has it, in the dark as by day.
  const Ref<Light> heroLight = game.Hero()->myLight;
  EXPECT_EQ(heroLight->size, Vec2(12, 12));
  EXPECT_EQ(heroLight->intensity, Resources::LoadTemplate("Hero/Hero")->Find<Light>("Light")->intensity);
  const Ref<TileObject_TorchSwitch> torch = game.Find<TileObject_TorchSwitch>(id);
  game.Tap(torch);
  // The basic poop is refused, so the torch has no attacker until the Firepoop joins.
  EXPECT_TRUE(torch->poopsAttackingMe.empty());

  const Ref<Poop> poop = game.AddPoop("Poops/Firepoop")->myPoop;
  game.Tap(torch);
  ASSERT_TRUE(game.RunUntil([&] { return torch->IsPressedDown(); }, 2s));
  poop->CancelAttack(false, false);
  // Four seconds are longer than the three that lighting takes, so a torch that went on counting
  // without its poop would be lit by now.
  game.Run(4s);
  EXPECT_FALSE(torch->IsPressedDown());

  game.Tap(torch);
  // This time the poop stays for the full 3 seconds, and the torch is lit for good.
  EXPECT_NEAR(game.TimeUntil([&] { return torch->dead; }), 3, 0.06f);
  Reenter(game);
  EXPECT_TRUE(game.Find<TileObject_TorchSwitch>(id)->fireAnimation->IsActiveSelf());
}

TEST(ThornBush, BurnsOnlyForAFirePoopAndStaysBurnt) {
  const std::string id = "Enviro_Blockers/ThornsFirepoop";
  Playtest game(Yard("t: " + id, {".......", ".@...t.", "......."}, {kBasicPoop, "Poops/Firepoop"}));
  const Ref<TileObject> bush = game.Find(id);
  game.Tap(bush);
  game.Tap(bush);
  // Two taps with two poops at hand leave one attacker: the basic poop is passed over, though it
  // comes first in the squad.
  EXPECT_THAT(bush->poopsAttackingMe, testing::ElementsAre(game.Find<Poop>("Poops/Firepoop")));
  ASSERT_TRUE(game.RunUntil([&] { return bush->dead; }));
  Reenter(game);
  // With its collider off, the burnt bush no longer stands in the way after a return.
  EXPECT_FALSE(game.Find(id)->GetCollider()->IsEnabled());
}

}  // namespace

}  // namespace grubbin
