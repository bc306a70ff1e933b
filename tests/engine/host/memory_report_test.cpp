/*
 * Takes one memory report before a sprite is added and drawn and one after, then checks that the
 * atlas grew by a page and that the process figures agree with each other.
 */
#include "engine/host/memory_report.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

// The address and thread sanitizers bring allocators of their own, of which malloc's own figures know nothing.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define GRUBBIN_OWN_ALLOCATOR
#endif
#endif
#ifdef GRUBBIN_OWN_ALLOCATOR
constexpr bool kMallocHasFigures = false;
#else
constexpr bool kMallocHasFigures = true;
#endif

TEST(MemoryReport, TellsTheSystemsFiguresApartFromThePictures) {
  TestEngine engine{{{"Art/dot.svg", R"(<svg><circle id="dot" r="40" fill="#f00"/></svg>)"}}};
  OffscreenView view;
  Node::Create("Camera")->AddComponent<Camera>();
  // Taken once the engine, view and camera exist, so that their cost is not counted as the
  // sprite's.
  const MemoryReport before = MemoryReport::Take();
  Node::Create("Dot")->AddComponent<SpriteRenderer>()->sprite = Sprite("dot#dot");
  view.Draw(320, 180);
  const MemoryReport report = MemoryReport::Take();

  EXPECT_GT(report.resident, 0);
  EXPECT_GE(report.peak, report.resident);
  EXPECT_GE(report.threads, 1);
  EXPECT_GT(report.graphicsLibraries, 0);
  // The three parts are measured apart from the total, so they need only add up to it within 5
  // percent: for 100 MB resident, 95 to 105.
  EXPECT_NEAR(report.graphicsLibraries + report.otherFiles + report.anonymous, report.resident, report.resident * 0.05);
  if (kMallocHasFigures) EXPECT_GT(report.mallocInUse, 0);
  EXPECT_EQ(report.atlasPages, before.atlasPages + 1);
  EXPECT_GT(report.atlas, before.atlas);
  EXPECT_GT(report.atlasFilled, before.atlasFilled);
  EXPECT_LE(report.atlasFilled, report.atlas);
  EXPECT_NE(report.Describe().find("memory: peak"), std::string::npos);
}

}  // namespace
}  // namespace grubbin
