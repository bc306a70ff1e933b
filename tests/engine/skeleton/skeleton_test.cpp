/*
 * Poses a small figure and checks where its bones end up, which parts it emits and what it
 * reports. The fixture starts an engine on in-memory files and makes one skeleton; its tests put
 * animations on numbered tracks, move time on with Advance or whole engine frames, and read the
 * pose back. Higher tracks lie over lower ones, and what they leave unkeyed shows through. Further
 * tests follow the preload requests and load faulty rigs as well as the game's own.
 */
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/skeleton/rig.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

constexpr const char* kDrawing = R"(<svg>
  <g id="body"><rect x="-10" y="-100" width="20" height="100"/></g>
  <g id="hand"><circle cx="100" cy="-100" r="5"/></g>
  <g id="hand.fist"><circle cx="100" cy="-100" r="9"/></g>
  <g id="hand.open"><circle cx="100" cy="-100" r="9"/></g>
</svg>)";

// Positions are in drawing pixels with y down, 100 to a world unit, so the hand rests at (1, 1)
// with y up. The set's animation names a wing and a wave that this figure lacks, which is no fault
// in a set. Without a length of its own, slide lasts 1 s.
const TestFiles kFigure = {
    {"Art/test/figure.svg", kDrawing},
    {"Art/animations/test_set.yaml", R"(
animations:
  shared: {length: 2, body.x: 0 linear 100, wing*.rot: 90, hand.part: wave}
)"},
    {"Art/test/figure.yaml", R"(
use: test_set
size: 2
bones:
  body: root
  hand: body 100 -100
animations:
  slide: {body.x: 0 linear 100, body.y: -100, events: start@0 middle@.5 end@1}
  slide_left: slide mirror
  weak: {from: slide, length: 4, strength: .5}
  quiver: {length: .5, body.x: 0 linear 10}
  both: slide quiver
  turn: {body.rot: 90}
  pin: {length: .5, body.x: 0 -100, hand.part: _ fist}
  nudge: {add: true, body.x: 10, hand.part: open _}
  clench: {keep: true, hand.part: fist}
  relax: {keep: true, hand.part: _}
)"},
};

struct PartRecorder final : QuadSink {
  void Add(const Sprite& sprite, const Affine&, Color) override {
    // A name without '#' is kept whole, since npos + 1 wraps to 0.
    ids.push_back(sprite.Name().substr(sprite.Name().find('#') + 1));
  }
  void AddPart(const Sprite& sprite, Rect, Rect, const Affine& toWorld, Color tint) override {
    Add(sprite, toWorld, tint);
  }
  float Density() const override { return kArtPixelsPerUnit; }

  std::vector<std::string> ids;
};

std::vector<std::string> ShownParts(const Skeleton& skeleton) {
  PartRecorder recorder;
  skeleton.Emit(recorder);
  return recorder.ids;
}

Skeleton& MakeSkeleton(std::string rig) {
  Skeleton& skeleton = *Node::Create("Figure")->AddComponent<Skeleton>();
  skeleton.rig = std::move(rig);
  return skeleton;
}

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 1e-3f; }

class SkeletonTest : public testing::Test {
 protected:
  Vec2 Body() const { return skeleton_.BonePosition("body").value(); }
  Vec2 Hand() const { return skeleton_.BonePosition("hand").value(); }
  std::string HandPart() const { return ShownParts(skeleton_).back(); }

  // Declared before skeleton_, as members are initialised in this order and the skeleton needs the
  // engine and its files.
  TestEngine engine_{kFigure};
  Skeleton& skeleton_ = MakeSkeleton("test/figure");
};

TEST_F(SkeletonTest, ChildrenFollowTheirParentTheFlipAndOverrides) {
  // The 90 of turn is clockwise: the hand goes from (1, 1) to (1, -1), and flipX then negates x.
  // The override's 90 runs the other way and adds to the animation's, so the two cancel and leave
  // the flipped rest position (-1, 1).
  skeleton_.SetAnimation(0, "turn", true);
  EXPECT_THAT(Hand(), IsAt(1, -1));
  skeleton_.flipX = true;
  EXPECT_THAT(Hand(), IsAt(-1, -1));
  skeleton_.SetBoneOverride("body", {.rotation = 90});
  EXPECT_THAT(Hand(), IsAt(-1, 1));
  EXPECT_TRUE(skeleton_.Bounds().Contains({-1, 1}));
}

TEST_F(SkeletonTest, AnimationsAreDerivedFromOthersAndFromSets) {
  // At .75 s, both adds slide's 75 to quiver's 5, as quiver's second round of .5 s is then half
  // over: 80 pixels, or .8. For weak, 2 of 4 s gives 50, which strength .5 halves. For shared, the
  // figure's size of 2 doubles the set's 50 to 100.
  const struct {
    const char* name;
    float seconds;
    Vec2 body;
  } cases[] = {
      {"slide_left", 0.5f, {-0.5f, 1}}, {"weak", 2, {0.25f, 0.5f}}, {"both", 0.75f, {0.8f, 1}}, {"shared", 1, {1, 0}}};
  for (const auto& [name, seconds, body] : cases) {
    skeleton_.SetAnimation(0, name, false);
    skeleton_.Advance(seconds);
    EXPECT_THAT(Body(), IsAt(body.x, body.y)) << name;
  }
}

TEST_F(SkeletonTest, AFinishedHigherTrackHoldsOnlyWhatItKeysEvenAcrossTheSetupPose) {
  skeleton_.SetAnimation(0, "slide", true);
  skeleton_.SetAnimation(2, "pin", false);
  EXPECT_FALSE(skeleton_.Current(2)->IsComplete());
  // After .7 s slide is at x = .7, but pin, complete since .5 s, still holds its last x of -1. It
  // doesn't key y, so slide's 1 remains.
  skeleton_.Advance(0.7f);
  skeleton_.SetToSetupPose();
  EXPECT_TRUE(skeleton_.Current(2)->IsComplete());
  EXPECT_THAT(Body(), IsAt(-1, 1));
  EXPECT_EQ(HandPart(), "hand.fist");

  // nudge adds its 10 pixels to pin's -100, giving -.9. Its last key for the hand is _, which in
  // an added animation lets the fist below show again.
  skeleton_.SetAnimation(3, "nudge", false);
  EXPECT_THAT(Body(), IsAt(-0.9f, 1));
  EXPECT_EQ(HandPart(), "hand.open");
  skeleton_.Advance(1);
  EXPECT_EQ(HandPart(), "hand.fist");
}

TEST_F(SkeletonTest, AClearedTrackLeavesItsPoseUnderTheOthersUntilTheSetupPose) {
  skeleton_.SetAnimation(1, "slide", true);
  skeleton_.Advance(0.5f);
  skeleton_.ClearTrack(1);
  // No track is left to move the body, so x stays at .5. quiver then keys x alone, and y keeps the
  // cleared track's 1 until the setup pose.
  skeleton_.Advance(0.25f);
  EXPECT_EQ(skeleton_.Current(1), nullptr);
  EXPECT_THAT(Body(), IsAt(0.5f, 1));
  skeleton_.SetAnimation(0, "quiver", true);
  EXPECT_THAT(Body(), IsAt(0, 1));
  skeleton_.SetToSetupPose();
  EXPECT_THAT(Body(), IsAt(0, 0));
}

TEST_F(SkeletonTest, ALoopFadesInAndAOneShotStartsAtOnce) {
  skeleton_.SetAnimation(0, "slide", true);
  skeleton_.SetAnimation(0, "turn", true);
  // turn doesn't key y, so half way through the fade slide's 1 has sunk to .5. The one-shot then
  // drops the rest at once.
  skeleton_.Advance(skeleton_.GetRig()->fade / 2);
  EXPECT_THAT(Body(), IsAt(0, 0.5f));
  skeleton_.SetAnimation(0, "quiver", false);
  EXPECT_THAT(Body(), IsAt(0, 0));
}

TEST_F(SkeletonTest, AKeptLookOutlastsOtherAnimations) {
  skeleton_.SetAnimation(0, "slide", true);
  // With keep, clench changes the look while slide plays on, although Current now names clench.
  // The fist outlasts even the setup pose, until relax keys _.
  skeleton_.SetAnimation(0, "clench", false);
  skeleton_.Advance(0.5f);
  EXPECT_EQ(skeleton_.Current(0)->Name(), "clench");
  EXPECT_THAT(Body(), IsAt(0.5f, 1));
  skeleton_.SetToSetupPose();
  skeleton_.SetAnimation(0, "turn", false);
  EXPECT_EQ(HandPart(), "hand.fist");
  skeleton_.SetAnimation(0, "relax", false);
  EXPECT_EQ(HandPart(), "hand");
}

TEST_F(SkeletonTest, TheFrameAdvancesActiveSkeletonsByTheirTimeScale) {
  skeleton_.defaultAnimation = "slide";
  skeleton_.timeScale = 0.5f;
  engine_.Step(30);
  EXPECT_THAT(Body(), IsAt(0.25f, 1));
  skeleton_.GetNode().SetActive(false);
  engine_.Step(30);
  EXPECT_THAT(Body(), IsAt(0.25f, 1));
}

TEST_F(SkeletonTest, EventsComeOnceARoundInTheOrderOfTime) {
  std::vector<std::string> events;
  skeleton_.onEvent.Add(&skeleton_, [&](int, const std::string& name) { events.push_back(name); });
  skeleton_.SetAnimation(0, "slide", false);
  engine_.Step(200);
  EXPECT_THAT(events, ElementsAre("start", "middle", "end"));
  events.clear();
  skeleton_.SetAnimation(0, "slide", true);
  // 100 frames are about 1.67 s: one whole round and the middle of the second, at 1.5 s.
  engine_.Step(100);
  // The frame that ends a round also starts the next one.
  EXPECT_THAT(events, ElementsAre("start", "middle", "end", "start", "middle"));
}

TEST_F(SkeletonTest, AnEventsHandlerMayRestartAndSwitchOffSkeletons) {
  Skeleton& other = MakeSkeleton("test/figure");
  skeleton_.onEvent.Add(&skeleton_, [&](int track, const std::string&) {
    skeleton_.SetAnimation(track, "turn", true);
    skeleton_.GetNode().SetActive(false);
    other.GetNode().SetActive(false);
  });
  skeleton_.SetAnimation(0, "slide", true);
  other.SetAnimation(0, "slide", true);
  engine_.Step();
  EXPECT_EQ(skeleton_.Current(0)->Name(), "turn");
  // The first skeleton's handler ran before the second had its turn in the same frame, so the
  // second's time hasn't moved.
  EXPECT_EQ(other.Current(0)->time, 0);
}

TEST_F(SkeletonTest, AnUnknownNameIsReportedAndChangesNothing) {
  skeleton_.SetAnimation(0, "slide", true);
  EXPECT_FALSE(skeleton_.SetAnimation(0, "dance", true));
  ExpectProblem("no animation 'dance'");
  EXPECT_EQ(skeleton_.Current(0)->Name(), "slide");

  skeleton_.rig = "test/nobody";
  engine_.Step();
  ExpectProblem("no rig 'test/nobody'");
  EXPECT_THAT(ShownParts(skeleton_), testing::IsEmpty());
}

std::vector<std::string> PreloadedParts() {
  std::vector<std::string> ids;
  for (const Picture::PreloadRequest& request : Picture::TakePreloadRequests()) {
    ids.push_back(request.picture->Name().substr(request.picture->Name().find('#') + 1));
  }
  std::ranges::sort(ids);
  return ids;
}

// A chosen bone's other variants are never made ready, while every variant of any other bone always is, since play
// switches those without warning.
TEST(Skeleton, OfAChosenBoneOnlyTheVariantShownIsPreloaded) {
  TestFiles files = kFigure;
  files.insert(files.end(), {{"Art/test/sign.svg", kDrawing}, {"Art/test/sign.yaml", R"(
bones:
  hand: root
chosen: hand
animations:
  fist: {hand.part: fist}
  open: {hand.part: open}
)"}});
  const TestEngine engine(files);
  // Empties the queue, so that the cases see just their own requests.
  Picture::TakePreloadRequests();
  const struct {
    const char* rig;
    const char* defaultAnimation;
    std::vector<std::string> preloaded;
  } cases[] = {
      {"test/figure", "pin", {"body", "hand", "hand.fist", "hand.open"}},
      {"test/sign", "", {"body", "hand"}},
      {"test/sign", "open", {"body", "hand.open"}},
  };
  for (const auto& [rig, defaultAnimation, preloaded] : cases) {
    Skeleton& skeleton = MakeSkeleton(rig);
    skeleton.defaultAnimation = defaultAnimation;
    skeleton.Preload();
    EXPECT_EQ(PreloadedParts(), preloaded) << rig << " " << defaultAnimation;
  }

  Skeleton& sign = MakeSkeleton("test/sign");
  sign.SetAnimation(1, "fist", true);
  EXPECT_THAT(PreloadedParts(), ElementsAre("hand.fist"));
  sign.SetAnimation(1, "open", true);
  EXPECT_THAT(PreloadedParts(), ElementsAre("hand.open"));
  sign.Preload();
  EXPECT_THAT(PreloadedParts(), ElementsAre("body", "hand.open"));
  EXPECT_EQ(ShownParts(sign), std::vector<std::string>({"body", "hand.open"}));
}

TEST(Rig, FaultsNameFileAndLineAndSpareTheRest) {
  const TestEngine engine({{"Art/test/bad.svg", kDrawing}, {"Art/test/bad.yaml", R"(use: no_such_set
bones:
  hand: arm 1 2
  body: root 1
animations:
  a: {bdy.x: 1}
  b: {body.rotation: 1}
  c: {body.x: 1 one}
  d: {hand.part: fits}
  e: later
  f: {length: 0}
  later: {body.x: 1}
chosen: body wrist
)"}});
  const auto rig = Rig::Load("test/bad");
  for (const char* fault : {"bad.yaml:1: use", ":3: hand", ":4: body", ":6: bdy.x", ":7: body.rotation", ":8: body.x",
                            ":9: hand.part", ":10: e", ":11: length", ":13: chosen"}) {
    ExpectProblem(fault);
  }
  EXPECT_THAT(rig->ownAnimations, ElementsAre("later"));
}

// Any fault in a file is a reported problem, which fails the test.
TEST(Rig, EveryRigOfTheGameLoadsAndPoses) {
  const TestEngine engine;
  const std::vector<std::string> names = Rig::AllNames();
  // Guards against an empty list, with which the loop would check nothing.
  EXPECT_THAT(names, testing::Contains("hero/grubbin"));
  for (const std::string& name : names) {
    Skeleton& skeleton = MakeSkeleton(name);
    ASSERT_NE(skeleton.GetRig(), nullptr) << name;
    for (const auto& [animationName, animation] : skeleton.GetRig()->animations) {
      skeleton.SetAnimation(0, animationName, false);
      skeleton.Advance(animation.length / 2);
      EXPECT_TRUE(std::isfinite(Length(skeleton.LocalBounds().Size()))) << name << ": " << animationName;
    }
  }
}

}  // namespace
}  // namespace grubbin
