/*
 * Computes light maps for small setups and samples them at points where the brightness can be
 * foretold: fading, shadows, a light within a wall and the vignette. Brightness is read from the
 * red channel, as the lamps are white.
 */
#include "engine/render/light_map.h"

#include <gtest/gtest.h>

namespace grubbin {
namespace {

const Rect kView = Rect::Around({160, 160}, {19.2f, 10.8f});
const Vec2 kCentre = kView.Centre();

LightMap LitBy(LightSetup setup) {
  LightMap map;
  map.Compute(setup, kView);
  return map;
}

LightSetup Lamp(Vec2 size, std::vector<Rect> casters = {}) {
  // Without ambient light, whatever is measured comes from the one lamp.
  return {.ambient = Vec3(0), .lights = {{Rect::Around(kCentre, size), Vec3(1)}}, .casters = std::move(casters)};
}

TEST(LightMap, ALightFadesToTheRimOfItsEllipse) {
  const LightMap map = LitBy(Lamp({12, 4}));
  EXPECT_NEAR(map.At(kCentre).x, 1, 0.02f);
  // Both points are halfway to the rim, 3 of 6 and 1 of 2, so they should be about equally bright.
  EXPECT_NEAR(map.At(kCentre + Vec2(3, 0)).x, map.At(kCentre + Vec2(0, 1)).x, 0.08f);
  EXPECT_GT(map.At(kCentre + Vec2(5, 0)).x, 0);
  EXPECT_EQ(map.At(kCentre + Vec2(0, 2.2f)).x, 0);
  EXPECT_EQ(LitBy(Lamp({0, 0})).At(kCentre).x, 0);
}

TEST(LightMap, AWallCastsASoftShadowInEveryDirection) {
  const Vec2 size(20);
  const LightMap open = LitBy(Lamp(size));
  for (int degrees = 0; degrees < 360; degrees += 45) {
    SCOPED_TRACE(degrees);
    const float angle = Radians(degrees);
    const LightMap map = LitBy(Lamp(size, {Rect::Around(kCentre + 2.5f * DirectionOf(angle), Vec2(1.28f))}));
    const auto share = [&](float turn, float distance) {
      const Vec2 point = kCentre + distance * DirectionOf(angle + turn);
      // Dividing by the map without a wall cancels the lamp's own fading and leaves just the
      // shadow.
      return map.At(point).x / open.At(point).x;
    };
    EXPECT_GT(share(0, 1.7f), 0.95f);
    EXPECT_LT(share(0, 4.5f), 0.15f);
    EXPECT_GT(share(kPi, 4.5f), 0.95f);
    int penumbra = 0;
    // Counts samples between 0.2 and 0.9 lit across the shadow's edge; a hard edge would jump past
    // that range.
    for (float turn = 0; turn < 0.7f; turn += 0.02f) penumbra += std::abs(share(turn, 4.5f) - 0.55f) < 0.35f;
    EXPECT_GE(penumbra, 3);
  }
}

TEST(LightMap, ALightInsideAWallShinesOut) {
  const LightMap map = LitBy(Lamp({12, 12}, {Rect::Around(kCentre, Vec2(1.28f))}));
  EXPECT_GT(map.At(kCentre + Vec2(3, 0)).x, 0.5f);
}

TEST(LightMap, TheVignetteSparesTheMiddle) {
  const LightMap map = LitBy({.vignette = 1});
  EXPECT_NEAR(map.At(kCentre).x, 1, 0.01f);
  EXPECT_LT(map.At(kView.min).x, 0.3f);
}

}  // namespace
}  // namespace grubbin
