/*
 * Runs bodies, colliders, rays and triggers in small scenes and compares them with distances
 * worked out by hand. Bodies move and trigger events arrive during engine steps, while rays and
 * hit areas must follow a moved node at once, without a step. Boxes and circles are one unit
 * across unless changed, so a mover comes to rest with its centre one unit from a wall's. Many of
 * the expected numbers follow from that.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr int kWall = 8;
constexpr int kHero = 9;
constexpr int kEnemy = 10;
constexpr int kPoop = 11;
constexpr int kFlyer = 12;
// Resting contacts settle close to the exact distance and not right on it, so positions after a
// collision are compared this loosely.
constexpr float kSlop = 0.02f;

// Play happens this far from the origin, where floats are coarser.
const Vec2 kMiddle(164, 164);
const Vec2 kRight(1, 0);

// One unit across.
template <class Kind = BoxCollider>
Ref<Kind> MakeCollider(int layer, Vec2 position, std::string name = "Collider", Ref<Node> parent = {}) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetLayer(layer);
  node->SetLocalPosition(position);
  return node->AddComponent<Kind>();
}

// Built like the game's movers, with the collider on a child.
Ref<Body> MakeMover(int layer, Vec2 position) {
  const Ref<Node> node = Node::Create("Mover");
  node->SetPosition(position);
  MakeCollider<CircleCollider>(layer, {}, "Collider", node);
  return node->AddComponent<Body>();
}

// The velocity is set anew each frame because drag and contacts change it. With the default of one
// second, an unhindered body covers as many units as its velocity says.
void Drive(TestEngine& engine, Ref<Body> body, Vec2 velocity, int frames = kFramesPerSecond) {
  for (int i = 0; i < frames; ++i) {
    body->SetVelocity(velocity);
    engine.Step();
  }
}

TEST(Physics, BodyMovesByVelocityDragAndForce) {
  TestEngine engine;
  const Ref<Body> body = MakeMover(kHero, kMiddle);
  body->GetNode().SetDepth(7);
  // At 60 steps a second this drag halves the velocity before the body moves, 1 / (1 + 60 / 60),
  // so 6 units become 3.
  body->linearDrag = 60;
  Drive(engine, body, {6, 0});
  EXPECT_NEAR(body->Position().x - kMiddle.x, 3, 0.002f);
  EXPECT_EQ(body->GetNode().Depth(), 7);

  body->linearDrag = 0;
  body->mass = 2;
  body->SetVelocity({});
  body->AddForce({0, 120});
  engine.Step(2);
  // The force counts for one step although two are taken: 120 / 2 / 60 = 1.
  EXPECT_NEAR(body->Velocity().y, 1, 1e-4f);

  EXPECT_THROW(body->SetVelocity({std::nanf(""), 0}), std::invalid_argument);
  body->GetNode().SetActive(false);
  EXPECT_EQ(body->Velocity(), Vec2());
}

TEST(Physics, LayersBlockAsTheTableSays) {
  // The lower layer comes first in each pair, as std::minmax gives them when looking up; a pair
  // written the other way round would not be found.
  const std::set<std::pair<int, int>> blocking = {
      {kWall, kHero}, {kWall, kEnemy}, {kWall, kPoop}, {kHero, kEnemy}, {kEnemy, kEnemy}};
  for (const int mover : {kHero, kEnemy, kPoop, kFlyer}) {
    for (const int obstacle : {0, kWall, kHero, kEnemy, kPoop, kFlyer, 17}) {
      TestEngine engine;
      MakeCollider(obstacle, kMiddle + Vec2(2, 0));
      const Ref<Body> body = MakeMover(mover, kMiddle);
      Drive(engine, body, {4, 0});
      // Stopped, the body stands at 2 less the half widths of wall and mover, 1; otherwise it runs
      // the full 4.
      const float expected = blocking.contains(std::minmax(mover, obstacle)) ? 1 : 4;
      EXPECT_NEAR(body->Position().x - kMiddle.x, expected, kSlop) << mover << " against " << obstacle;
    }
  }
}

TEST(Physics, BodySlidesAlongARowOfWallsAtFullSpeed) {
  TestEngine engine;
  // The row's top just touches the circle from below, and the downward push keeps it there. A body
  // that caught on the seams between boxes would fall short of 8.
  for (int i = 0; i < 12; ++i) MakeCollider(kWall, kMiddle + Vec2(i, -1));
  const Ref<Body> body = MakeMover(kHero, kMiddle);
  Drive(engine, body, {4, -4}, 2 * kFramesPerSecond);
  EXPECT_NEAR(body->Position().x - kMiddle.x, 8, 0.2f);
  EXPECT_NEAR(body->Position().y, kMiddle.y, kSlop);
}

TEST(Physics, CollidersSwitchSinglyAndPushOutWhatStandsInThem) {
  TestEngine engine;
  const Ref<BoxCollider> near = MakeCollider(kWall, kMiddle + Vec2(2, 0));
  // A second collider on the same node, centred at 5. Only the first is switched off later, so the
  // body runs through 2 and stops at 4.
  near->GetNode().AddComponent<BoxCollider>()->SetOffset({3, 0});
  const Ref<Body> body = MakeMover(kHero, kMiddle);
  engine.Step();
  near->SetEnabled(false);
  Drive(engine, body, {6, 0});
  EXPECT_NEAR(body->Position().x - kMiddle.x, 4, kSlop);

  // The body's edge is now at 1.8, inside the box that starts at 1.5 but is still off. Once
  // switched on, the box has to push it back to 1 with no velocity given.
  body->SetPosition(kMiddle + Vec2(1.3f, 0));
  Drive(engine, body, {});
  near->SetEnabled(true);
  engine.Step(30);
  EXPECT_NEAR(body->Position().x - kMiddle.x, 1, kSlop);
}

TEST(Physics, PooledBodyComesBackWholeAtItsNewPlace) {
  TestEngine engine;
  const Ref<Body> heavy = MakeMover(kEnemy, kMiddle + Vec2(20, 0));
  heavy->mass = 1000;
  engine.Step();
  heavy->GetNode().SetActive(false);
  // The ray is long enough to reach the body at 20, so it would hit if switching off left the
  // collider behind.
  EXPECT_FALSE(Physics::Raycast(kMiddle, kRight, 30));
  // Moved while inactive: it must come back here and not where it was switched off, with its mass
  // kept.
  heavy->SetPosition(kMiddle + Vec2(2, 0));
  heavy->GetNode().SetActive(true);
  heavy->linearDrag = 60;
  engine.Step();
  heavy->GetNode().Find<CircleCollider>("Collider")->SetRadius(1);

  const Ref<Body> light = MakeMover(kHero, kMiddle);
  Drive(engine, light, {4, 0});
  // The grown radius counts too: 2 - 1 - 0.5 = 0.5.
  EXPECT_NEAR(light->Position().x - kMiddle.x, 0.5f, kSlop);
  EXPECT_NEAR(heavy->Position().x - kMiddle.x, 2, kSlop);

  heavy->SetEnabled(false);
  // Switching off the body leaves its collider to be hit. The mask passes over the light mover, in
  // which the ray starts.
  EXPECT_NEAR(Physics::Raycast(kMiddle, kRight, 30, MaskOf(kEnemy)).distance, 1, kSlop);
}

TEST(Physics, RaysFindWhatIsThereNowByLayerAndDistance) {
  TestEngine engine;
  const auto flyer = MakeCollider<CircleCollider>(kFlyer, kMiddle + Vec2(4, 0));
  const auto farWall = MakeCollider(kWall, kMiddle + Vec2(6, 0));
  const auto wall = MakeCollider(kWall, kMiddle + Vec2(2, 0));
  // A trigger nearer than any wall, which the rays below must pass through.
  MakeCollider(kWall, kMiddle + Vec2(1, 0))->SetTrigger(true);

  // 256 is the bit of layer 8, the walls. The direction's length of 25 must not matter: the hit at
  // 1.5 of 10 gives the fraction 0.15.
  const RaycastHit hit = Physics::Raycast(kMiddle, {25, 0}, 10, 256);
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(Distance(hit.point, kMiddle + Vec2(1.5f, 0)), 0, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.15f, 1e-4f);
  EXPECT_EQ(hit.normal, -kRight);
  EXPECT_FALSE(Physics::Linecast(kMiddle, kMiddle + Vec2(1.49f, 0)));

  const auto along = [](LayerMask layers) {
    std::vector<Ref<Collider>> met;
    const float endless = std::numeric_limits<float>::infinity();
    for (const RaycastHit& each : Physics::RaycastAll(kMiddle, kRight, endless, layers)) met.push_back(each.collider);
    return met;
  };
  EXPECT_THAT(along(MaskOf(kWall)), ElementsAre(wall, farWall));
  EXPECT_THAT(along(MaskOf(kWall, kFlyer)), ElementsAre(wall, flyer, farWall));

  const Ref<Body> hero = MakeMover(kHero, kMiddle + Vec2(0, 9));
  engine.Step();
  // Nothing is stepped after these moves. The hero now stands at 3, the near wall has gone to 40,
  // and the flyer, raised by 1 with a radius of 0.5, is clear of the ray.
  hero->SetPosition(kMiddle + Vec2(3, 0));
  wall->GetNode().SetPosition(kMiddle + Vec2(40, 0));
  flyer->GetNode().SetPosition(kMiddle + Vec2(4, 1));
  EXPECT_THAT(along(kAllLayers), ElementsAre(hero->GetNode().Find<Collider>("Collider"), farWall, wall));
}

TEST(Physics, RayThatStartsInsideHitsThereUnlessItHasNoLength) {
  for (const int layer : {kWall, kFlyer}) {
    TestEngine engine;
    MakeCollider(layer, kMiddle);
    // Even the tiny length counts as a ray; just zero, negative and undefined ones find nothing.
    for (const float length : {5.0f, 1e-9f}) {
      const RaycastHit hit = Physics::Raycast(kMiddle, kRight, length);
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit.point, kMiddle);
      EXPECT_EQ(hit.distance, 0);
    }
    EXPECT_FALSE(Physics::Raycast(kMiddle, kRight, 0));
    EXPECT_FALSE(Physics::Raycast(kMiddle, kRight, -1));
    EXPECT_FALSE(Physics::Raycast(kMiddle, {}, 1));
    EXPECT_FALSE(Physics::Raycast(kMiddle, {std::nanf(""), 0}, 1));
  }
}

TEST(Physics, HitAreasFollowTheirNodeWithoutAStep) {
  TestEngine engine;
  const Ref<Node> screen = Node::Create("Screen");
  const auto wedge = MakeCollider<PolygonCollider>(kWall, {1, 0}, "Wedge", screen);
  wedge->SetPoints({{0, 0}, {2, 0}, {0, 1}});
  engine.Step();

  screen->SetPosition({10, 0});
  // Mirrored and stretched, the wedge has its corners at (8, 0), (4, 0) and (8, 1). At height 0.5
  // its slope is at x = 6, so 7 is inside, 5 is outside and the ray from 0 travels 6.
  screen->SetLocalScale({-2, 1});
  EXPECT_TRUE(wedge->Contains({7, 0.5f}));
  EXPECT_FALSE(wedge->Contains({5, 0.5f}));
  EXPECT_FALSE(wedge->Contains(Vec2(std::numeric_limits<float>::max())));
  EXPECT_NEAR(Physics::Raycast({0, 0.5f}, kRight, 20).distance, 6, 1e-4f);

  screen->SetActive(false);
  EXPECT_FALSE(wedge->Contains({7, 0.5f}));
  EXPECT_EQ(wedge->Bounds(), (Rect{{4, 0}, {8, 1}}));

  screen->SetActive(true);
  screen->SetLocalScale({0, 1});
  engine.Step();
  EXPECT_FALSE(wedge->Contains({10, 0.5f}));
  EXPECT_FALSE(Physics::Raycast({0, 0.5f}, kRight, 20));
}

TEST(Physics, BadContentIsReportedWithItsFile) {
  // The third point lies inside the triangle of the others, which makes the outline concave.
  TestEngine engine({{"Dent.yaml", "components: {PolygonCollider: {points: [[0, 0], [2, 0], [1, 0.2], [1, 2]]}}"},
                     {"Physics/collisions.yaml", "pairs: [[8, 17]]"}});
  Resources::LoadTemplate("Dent");
  ExpectProblem("Dent.yaml");
  MakeCollider(kWall, kMiddle);
  engine.Step();
  ExpectProblem("collisions.yaml");
}

// Surrounds the middle with a trigger ten units wide, reaching 5 to each side, and writes down its
// events by the other collider's name.
class TriggerTest : public testing::Test {
 protected:
  TriggerTest() {
    view->SetTrigger(true);
    view->GetNode().SetLocalScale(10);
    view->onTriggerEnter.Add(view, [this](Collider& other) { events.push_back("enter " + other.Name()); });
    view->onTriggerStay.Add(view, [this](Collider& other) { events.push_back("stay " + other.Name()); });
    view->onTriggerExit.Add(view, [this](Collider& other) { events.push_back("exit " + other.Name()); });
  }

  std::vector<std::string> NextFrame() {
    engine.Step();
    // Hands over the events and leaves the list empty, so that each call returns those since the
    // last.
    return std::exchange(events, {});
  }

  TestEngine engine;
  Ref<BoxCollider> view = MakeCollider(0, kMiddle, "view");
  std::vector<std::string> events;
};

TEST_F(TriggerTest, ReportsStillCollidersAndOtherTriggersAsItMoves) {
  MakeCollider(kWall, kMiddle + Vec2(5.4f, 0), "wall");
  MakeCollider<CircleCollider>(0, kMiddle + Vec2(-3, 0), "item");
  MakeCollider(17, kMiddle, "zone")->SetTrigger(true);
  // The circle is 0.64 from the view's corner, more than its radius of 0.5, though their bounding
  // boxes overlap. After the move it is 0.45 above the top edge, and so inside.
  MakeCollider<CircleCollider>(kWall, kMiddle + Vec2(5.45f, 5.45f), "corner");

  EXPECT_THAT(NextFrame(), IsEmpty()) << "nothing has had its first activation yet";
  EXPECT_THAT(NextFrame(), UnorderedElementsAre("enter wall", "enter item", "enter zone"));
  view->GetNode().SetPosition(kMiddle + Vec2(3, 0));
  EXPECT_THAT(NextFrame(), UnorderedElementsAre("stay wall", "exit item", "stay zone", "enter corner"));
}

TEST_F(TriggerTest, SwitchedOffColliderLeavesSilentlyAndEntersAnew) {
  Node& mover = MakeMover(kEnemy, kMiddle)->GetNode();
  engine.Step(2);
  events.clear();

  // Off and on between two steps must give neither an exit nor a stay, but a new entry.
  mover.SetActive(false);
  mover.SetActive(true);
  EXPECT_THAT(NextFrame(), ElementsAre("enter Collider"));
  mover.SetActive(false);
  // Made right after the other is switched off, and far outside the view: the lost contact must
  // not be reported under its name.
  MakeCollider(kWall, kMiddle + Vec2(30, 0), "heir");
  EXPECT_THAT(NextFrame(), IsEmpty());
}

TEST_F(TriggerTest, HandlerMayThrowOrSwitchOffWhatIsStillToBeReported) {
  const Ref<Node> crowd = Node::Create("Crowd");
  for (int i = 0; i < 3; ++i) MakeCollider(kWall, kMiddle, "wall", crowd);
  MakeCollider(0, kMiddle, "item");
  // Runs beside the fixture's own handler. The first wall's entry switches off all three walls, so
  // the other two are dropped, while the item is still reported despite the throw.
  view->onTriggerEnter.Add(view, [crowd](Collider&) {
    crowd->SetActive(false);
    throw std::runtime_error("slip");
  });
  engine.Step();
  EXPECT_THAT(NextFrame(), UnorderedElementsAre("enter wall", "enter item"));
  ExpectProblem("slip");
}

}  // namespace
}  // namespace grubbin
