/*
 * Checks which quads and covers remain once a QuadList has dropped what is hidden, and that drawn
 * pixels agree. Show puts a picture into the scene; Listed feeds such pictures to a fresh QuadList
 * in the order Begin, Append from back to front, DropHidden, and only then reads the result. The
 * lists of one Listed share its cache, whose frame is begun in the constructor. The last test goes
 * without Listed and photographs a scene through a camera.
 */
#include "engine/render/quad_list.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/gl_context.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr float kScreenDensity = 100;
// Distance in RGB below which a pixel counts as the expected colour; alpha is not compared.
constexpr float kTolerance = 0.03f;
const Rect kView{{-5, -5}, {5, 5}};

// The left half is opaque, the right half clear.
const TestFiles kArt = {{"Art/test.svg", R"svg(<svg>
  <g id="left_half" data-frame="-64 -64 128 128"><rect x="-70" y="-70" width="70" height="140" fill="#f00"/></g>
  </svg>)svg"}};

// The node joins the scene of the running engine, so the tests set up their TestEngine first. They
// go on changing the picture through the returned Ref.
Ref<SpriteRenderer> Show(std::string_view sprite, Vec2 position, float scale, Color color = kWhite) {
  const auto renderer = Node::Create("Picture")->AddComponent<SpriteRenderer>();
  renderer->sprite = Sprite(sprite);
  renderer->color = color;
  renderer->GetNode().SetPosition(position);
  renderer->GetNode().SetLocalScale(scale);
  return renderer;
}

struct CurrentContext : GlContext {
  CurrentContext() { MakeCurrent(); }
};

// What is left of two pictures, back to front, once the hidden are dropped.
struct Listed {
  Listed() { cache.BeginFrame(kScreenDensity); }

  int QuadsLeft(const std::vector<Ref<SpriteRenderer>>& backToFront) {
    QuadList quads(cache);
    quads.Begin(kView, 1, false);
    for (const Ref<SpriteRenderer>& renderer : backToFront) quads.Append(*renderer);
    quads.DropHidden();
    int runQuads = 0;
    for (const QuadList::Run& run : quads.Runs()) runQuads += run.quadCount;
    // A quad has four corners, so a dropped one must be gone from runs and vertices alike: one
    // quad left means 4 vertices, two mean 8.
    EXPECT_EQ(runQuads * 4, static_cast<int>(quads.Vertices().size()));
    return runQuads;
  }

  /// The box round the covers left of the quad drawn first, in the view's coordinates from -1 to 1.
  std::optional<Rect> CoverOfTheFirst(const std::vector<Ref<SpriteRenderer>>& backToFront) {
    QuadList quads(cache);
    quads.Begin(kView, 1, false);
    for (const Ref<SpriteRenderer>& renderer : backToFront) quads.Append(*renderer);
    quads.DropHidden();
    // Empty at first rather than a zero Rect, which would stretch the box to the origin. It stays
    // empty if the first quad has no cover left.
    std::optional<Rect> box;
    for (const QuadList::Cover& corner : quads.Covers()) {
      if (corner.quad != 0) continue;
      const Rect point{corner.position, corner.position};
      box = box ? box->Union(point) : point;
    }
    return box;
  }

  // The order of these members counts: the cache is built last and destroyed first, while the
  // context and the engine still exist.
  TestEngine engine{kArt};
  CurrentContext context;
  PictureCache cache;
};

// The same two renderers serve up to the clip, so each change is undone before the next; a
// leftover one could yield the expected 2 by itself.
TEST(QuadList, OnlyWhatAnOpaquePictureInFrontHidesWhollyIsLeftOut) {
  Listed listed;
  const auto back = Show("plate", {}, 1);
  const auto front = Show("plate", {}, 3);
  EXPECT_EQ(listed.QuadsLeft({back, front}), 1) << "wholly behind";
  EXPECT_EQ(listed.QuadsLeft({front, back}), 2) << "in front";

  back->GetNode().SetPosition({1.2f, 0});
  EXPECT_EQ(listed.QuadsLeft({back, front}), 2) << "peeking out at the side";
  back->GetNode().SetPosition({});

  front->color.a = 0.99f;
  EXPECT_EQ(listed.QuadsLeft({back, front}), 2) << "behind a translucent one";
  front->color.a = 1;

  front->additive = true;
  EXPECT_EQ(listed.QuadsLeft({back, front}), 2) << "behind a glow";
  front->additive = false;

  // A clip that leaves only a strip of the front, across the back.
  front->GetNode().AddComponent<ClipRect>()->size = {0.1f, 10};
  EXPECT_EQ(listed.QuadsLeft({back, front}), 2) << "behind a clipped one";

  // The frame is 1.28 wide, so at scale 3 it spans -1.92 to 1.92 and is opaque only up to 0. It
  // lies in front of the back at -1 and at 1 alike, but hides it only at -1.
  const auto half = Show("test#left_half", {}, 3);
  back->GetNode().SetPosition({-1, 0});
  EXPECT_EQ(listed.QuadsLeft({back, half}), 1) << "behind the opaque half";
  back->GetNode().SetPosition({1, 0});
  EXPECT_EQ(listed.QuadsLeft({back, half}), 2) << "behind the clear half";
}

TEST(QuadList, ACoverLaysDepthOnlyWhereCoversInFrontLeaveIt) {
  Listed listed;
  const auto front = Show("plate", {}, 3);
  const auto back = Show("plate", {}, 1);
  // The view reaches 5 to each side, so 0.9 in the world becomes 0.18 and 1.5 becomes 0.3.
  const auto toView = [](float x) { return x / kView.max.x; };

  back->GetNode().SetPosition({1.2f, 0});
  const auto peeking = listed.CoverOfTheFirst({back, front});
  ASSERT_TRUE(peeking) << "what peeks out at the side";
  // A plate centred at 1.2 that reaches past 1.5 would begin left of 0.9, so a box beginning right
  // of that has lost the part behind the front.
  EXPECT_GT(peeking->min.x, toView(0.9f)) << "cut to what peeks out";
  EXPECT_GT(peeking->max.x, toView(1.5f)) << "all of what peeks out";

  back->GetNode().SetPosition({-1.2f, 0});
  front->GetNode().AddComponent<ClipRect>()->size = {1, 10};
  EXPECT_TRUE(listed.CoverOfTheFirst({back, front})) << "behind a clipped one, which hides only within its clip";

  // Its opaque half behind the front, the clear half out beside it.
  const auto half = Show("test#left_half", {1, 0}, 1);
  const auto whole = Show("plate", {}, 3);
  // Both quads stay, so the missing cover below does not come from a dropped quad. The half is
  // opaque from 0.36 to 1 and clear from there to 1.64.
  EXPECT_EQ(listed.QuadsLeft({half, whole}), 2);
  EXPECT_FALSE(listed.CoverOfTheFirst({half, whole})) << "its cover wholly hidden";
}

TEST(QuadList, WhatShowsThroughTheClearPartOfAPictureIsDrawnUpToItsEdge) {
  TestEngine engine(kArt);
  const auto camera = Node::Create("Camera")->AddComponent<Camera>();
  OffscreenView view;
  Show("plate", {}, 3, kGreen);
  // Shown after the plate and expected in front of it: its red covers the green on the left.
  Show("test#left_half", {}, 3);
  const Image frame = view.Photograph(640, 360);
  const auto shows = [&](Vec2 point, Color expected) {
    // The photograph has half the width and height of the 1280 by 720 screen. A distance of 0.1 is
    // about 6.7 pixels on the screen and 3.3 here.
    const Vec2i pixel(camera->WorldToScreen(point) / 2.0f);
    const Color error = frame.GetPixel(pixel.x, pixel.y) - expected;
    return glm::length(Vec3(error.r, error.g, error.b)) < kTolerance;
  };
  // A few pixels from the edge between the opaque half and the clear one.
  constexpr float kBesideTheEdge = 0.1f;
  EXPECT_TRUE(shows({-kBesideTheEdge, 0}, kRed));
  EXPECT_TRUE(shows({kBesideTheEdge, 0}, kGreen));
  EXPECT_TRUE(shows({-1, 1}, kRed));
  EXPECT_TRUE(shows({1, 1}, kGreen));
}

}  // namespace
}  // namespace grubbin
