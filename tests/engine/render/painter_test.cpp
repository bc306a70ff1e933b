/*
 * Draws small scenes off screen and checks the photographs pixel by pixel, or checks how much the
 * picture cache holds afterwards. The fixture starts an engine with the drawings below, adds a
 * camera, and turns points of the world into pixels of a 640 by 360 frame. Tests build on their
 * own earlier steps, so the order of changes and checks within one matters. Those that compare the
 * cache's totals draw a frame before the first reading, because drawing is what puts the ordinary
 * copies there.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/render/lighting.h"
#include "engine/render/offscreen_view.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "engine/text/text.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// The fills of the first four drawings reach past their frames, 70 against 64 or 60, so that the
// soft edge of a shape lies outside the part that is shown. A unit of the world is 100 of these
// pixels: a frame of 128 is 1.28 units wide.
const TestFiles kArt = {{"Art/test.svg", R"svg(<svg>
  <rect id="red" data-frame="-64 -64 128 128" x="-70" y="-70" width="140" height="140" fill="#f00"/>
  <rect id="green" data-frame="-64 -64 128 128" x="-70" y="-70" width="140" height="140" fill="#0f0"/>
  <g id="red_over_blue" data-frame="-64 -64 128 128">
    <rect x="-70" y="-70" width="140" height="70" fill="#f00"/><rect x="-70" y="0" width="140" height="70" fill="#00f"/>
  </g>
  <g id="halves" data-frame="-60 -60 120 120">
    <rect x="-70" y="-70" width="70" height="140" fill="#f00"/><rect y="-70" width="70" height="140" fill="#0f0"/>
  </g>
  <g id="panel" data-frame="-50 -50 100 100" data-border="20">
    <rect x="-50" y="-50" width="100" height="100" fill="#f00"/><rect x="-30" y="-30" width="60" height="60" fill="#00f"/>
  </g></svg>)svg"}};

class Painting : public testing::Test {
 protected:
  static Ref<SpriteRenderer> Show(std::string_view sprite, Vec2 position = {}, Color color = kWhite) {
    const auto renderer = Node::Create("Picture")->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite(sprite);
    renderer->color = color;
    renderer->GetNode().SetPosition(position);
    return renderer;
  }

  Image Frame() { return view_.Photograph(640, 360); }

  // Photographs anew at each call, so it sees whatever changed since the last one. Alpha is not
  // compared, and the colours may differ by a distance of 0.03 in all, which leaves room for
  // rounding to bytes.
  testing::AssertionResult Shows(Vec2 point, Color expected) {
    // The camera's screen has twice the frame's pixels in each direction, hence the half.
    const Vec2i pixel(camera_->WorldToScreen(point) / 2.0f);
    const Color actual = Frame().GetPixel(pixel.x, pixel.y);
    const Color error = actual - expected;
    if (glm::length(Vec3(error.r, error.g, error.b)) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << actual.ToHex() << " instead of " << expected.ToHex();
  }

  // Members are built in this order: the engine must come before the camera's node, and it goes
  // last.
  TestEngine engine_{kArt};
  Ref<Camera> camera_ = Node::Create("Camera")->AddComponent<Camera>();
  OffscreenView view_;
};

TEST_F(Painting, OrderIsLayerThenOrderThenDepthThenCreation) {
  const auto red = Show("plate", {}, kRed);
  const auto green = Show("plate", {}, kGreen);
  // Turning a renderer off and on must not count as creating it again, or red would now lie over
  // green.
  red->SetEnabled(false);
  red->SetEnabled(true);
  EXPECT_TRUE(Shows({}, kGreen));
  // Each change from here on lifts one plate by a stronger rule than the one that holds the other
  // on top: a lesser depth beats later creation, order beats depth, and layer beats order.
  red->GetNode().SetDepth(-1);
  EXPECT_TRUE(Shows({}, kRed));
  green->sortingOrder = 1;
  EXPECT_TRUE(Shows({}, kGreen));
  red->SetSortingLayer("Foreground");
  EXPECT_TRUE(Shows({}, kRed));
  red->GetNode().Destroy();
  engine_.Step();
  EXPECT_TRUE(Shows({}, kGreen));
}

TEST_F(Painting, FlashAndFillBelongToEachRenderer) {
  // The three share one drawing, so a value kept by picture instead of by renderer would show on
  // the plain one at 3.
  Show("test#red", {-3, 0})->SetFloat("_Hurted", 1);
  Show("test#red", {0, 0})->SetFloat("_Progress", 0.5f);
  Show("test#red", {3, 0});
  EXPECT_TRUE(Shows({-3, 0}, {1, 0.85f, 0.85f}));
  // Half filled from below: the lower part keeps its colour and the upper one is greyed.
  EXPECT_TRUE(Shows({0, -0.2f}, kRed));
  EXPECT_TRUE(Shows({0, 0.2f}, Color::Grey(0.24f)));
  EXPECT_TRUE(Shows({3, 0}, kRed));
}

TEST_F(Painting, AlphaCoversAndAdditiveAdds) {
  Show("plate", {}, kRed)->size = {8, 1};
  Show("plate", {-2, 0}, kBlue.WithAlpha(0.5f));
  Show("plate", {2, 0}, kBlue.WithAlpha(0.5f))->additive = true;
  // Blue at half alpha leaves half the red when it covers, but all of it when it adds.
  EXPECT_TRUE(Shows({-2, 0}, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows({2, 0}, {1, 0, 0.5f}));
}

TEST_F(Painting, OnlyTheWorldIsLitAndZoomed) {
  camera_->GetNode().AddComponent<Lighting>()->ambientColor = Color::Grey(0.25f);
  Node::Create("InterfaceCamera")->AddComponent<Camera>()->isInterface = true;
  // Points are given in the zoomed world, where 6 units take as much of the screen as 3 do for the
  // interface's camera. So the blue plate at 3 is looked for at 6, over a world plate that even an
  // order of 100 does not lift above it.
  camera_->orthographicSize *= 2;
  Show("plate", {-4, 0});
  Show("plate", {0, 0})->unlit = true;
  Show("plate", {3, 0}, kBlue)->GetNode().SetLayer(kInterfaceLayer);
  Show("plate", {6, 0})->sortingOrder = 100;
  EXPECT_TRUE(Shows({-4, 0}, Color::Grey(0.25f)));
  EXPECT_TRUE(Shows({0, 0}, kWhite));
  EXPECT_TRUE(Shows({6, 0}, kBlue));

  const auto light = Node::Create("Lamp")->AddComponent<Light>();
  light->GetNode().SetPosition({-4, 0});
  light->color = kRed;
  light->intensity = 0.5f;
  // At its centre the light adds its colour times its intensity to the ambient light: 0.25 + 0.5 =
  // 0.75 in red, and nothing in the others.
  EXPECT_TRUE(Shows({-4, 0}, {0.75f, 0.25f, 0.25f}));
  light->SetEnabled(false);
  EXPECT_TRUE(Shows({-4, 0}, Color::Grey(0.25f)));
}

TEST_F(Painting, UprightPicturesOfTheInterfaceLieOnWholePixels) {
  Node::Create("InterfaceCamera")->AddComponent<Camera>()->isInterface = true;
  // The halves meet on a whole texel. A third of a pixel off the grid, filtering would blend them in a column.
  constexpr float kPixel = 2 * Camera::kBaseSize / 360;
  Show("test#halves", Vec2(kPixel / 3))->GetNode().SetLayer(kInterfaceLayer);
  const Image frame = Frame();
  const auto blended = std::ranges::count_if(frame.Pixels(), [](Image::Pixel pixel) {
    return pixel != Premultiplied(kRed) && pixel != Premultiplied(kGreen) && pixel != Premultiplied(kBlack);
  });
  EXPECT_EQ(blended, 0);
  // An empty frame would have no blended pixels either.
  EXPECT_GT(std::ranges::count(frame.Pixels(), Premultiplied(kGreen)), 0);
}

TEST_F(Painting, OnlyStillPicturesOfTheInterfaceArePreloadedForIt) {
  // Requests are kept outside the fixture, so any made before are taken out first.
  Picture::TakePreloadRequests();
  const Ref<Node> root = Node::Create("Root");
  const auto add = [&](std::string_view sprite, int layer, float degrees) {
    const auto renderer = Show(sprite);
    renderer->GetNode().SetParent(root);
    renderer->GetNode().SetLayer(layer);
    renderer->GetNode().SetLocalRotation(degrees);
  };
  add("test#red", kInterfaceLayer, 0);
  // On the interface, but turned, so its texels cannot lie on the pixels and it is asked for as
  // the world's pictures are.
  add("test#green", kInterfaceLayer, 30);
  add("test#panel", 0, 0);
  PreloadPictures(*root);
  const std::vector<Picture::PreloadRequest> requests = Picture::TakePreloadRequests();
  const auto names = [&](bool interface) {
    std::vector<std::string> result;
    for (const Picture::PreloadRequest& request : requests) {
      if (request.interface == interface) result.push_back(request.picture->Name());
    }
    return result;
  };
  EXPECT_EQ(names(true), std::vector<std::string>{"test#red"});
  EXPECT_EQ(names(false), (std::vector<std::string>{"test#green", "test#panel"}));
}

TEST_F(Painting, AClipRectCutsOnlyItsDescendants) {
  const Ref<Node> list = Node::Create("List");
  // Centred on its node, it cuts at 1 unit to either side, while the row would reach to 4.
  list->AddComponent<ClipRect>()->size = {2, 2};
  const auto row = Show("plate", {}, kRed);
  row->size = {8, 1};
  row->GetNode().SetParent(list);
  Show("plate", {5, 0}, kGreen);
  EXPECT_TRUE(Shows({0.9f, 0}, kRed));
  EXPECT_TRUE(Shows({1.1f, 0}, kBlack));
  EXPECT_TRUE(Shows({5, 0}, kGreen));
}

TEST_F(Painting, ADrawingStandsUpright) {
  Show("test#red_over_blue");
  // An SVG's y grows downwards and the world's upwards, so the half at negative y must come out on
  // top.
  EXPECT_TRUE(Shows({0, 0.4f}, kRed));
  EXPECT_TRUE(Shows({0, -0.4f}, kBlue));
}

TEST_F(Painting, AStretchedPanelKeepsItsBorder) {
  // The border of 20 pixels stays 0.2 units wide, so blue begins at 4.8 and 1.8 from the centre.
  // Stretched as a whole, the border would be 2 units by 0.8, and the last point would be red.
  Show("test#panel")->size = {10, 4};
  EXPECT_TRUE(Shows({4.9f, 0}, kRed));
  EXPECT_TRUE(Shows({0, -1.9f}, kRed));
  EXPECT_TRUE(Shows({4.7f, -1.7f}, kBlue));
}

TEST_F(Painting, ASquareOfOneColourNeedsNoLargerCopy) {
  const auto square = Show("test#red");
  Frame();
  const std::size_t filled = PictureCache::TotalUsage().filledBytes;
  // 1.28 units times 6 is 7.68, so the edge lies at 3.84, between the two points checked.
  square->GetNode().SetLocalScale(6);
  EXPECT_TRUE(Shows({3.7f, 3.7f}, kRed));
  EXPECT_TRUE(Shows({3.9f, 0}, kBlack));
  EXPECT_EQ(PictureCache::TotalUsage().filledBytes, filled);
}

TEST_F(Painting, ARunTimeTextureStandsUprightAndCanBeReplaced) {
  const auto map = Show("");
  for (const Color color : {kRed, kGreen, kBlue}) {
    Image image(2, 2);
    // Rows count from the bottom, so this is the upper left pixel. At one pixel a unit around the
    // middle, it covers x from -1 to 0 and y from 0 to 1.
    image.SetPixel(0, 1, color);
    map->sprite = Sprite(Texture(std::move(image), TextureFilter::Point), {0.5f, 0.5f}, 1);
    EXPECT_TRUE(Shows({-0.1f, 0.1f}, color));
    EXPECT_TRUE(Shows({-0.1f, -0.1f}, kBlack));
  }
}

// A label drawn on a larger screen first is drawn on a smaller one as one drawn there from the start, rather than from
// its larger picture, which shows softer, thicker outlines.
TEST_F(Painting, ALabelOnAScreenMadeSmallerIsDrawnAsOneThatStartedThere) {
  const auto label = [] {
    const auto text = Node::Create("Label")->AddComponent<Text>();
    text->text = "Grubbin 42";
    text->size = 1.5f;
    text->outline = 0.1f;
    return text;
  };
  auto shrunk = label();
  view_.Photograph(1920, 1080);
  const Image afterShrink = Frame();
  // The first label must be gone before the second is made, or the last frame would show both.
  shrunk->GetNode().Destroy();
  engine_.Step();
  label();
  const Image started = Frame();
  EXPECT_TRUE(std::ranges::equal(afterShrink.Pixels(), started.Pixels()));
}

TEST_F(Painting, TilesMeetWithNoSeamAndNoBleeding) {
  // Drawn first so that the atlas holds another colour that could bleed into the tiles.
  Show("test#red");
  Frame();
  for (int x = 118; x < 138; ++x) {
    // The tiles cover x from 150.4 to 176 and y from 155.52 to 170.88, which is more than the
    // camera sees from any of its places below. So far from the origin, rounding errors in
    // positions are larger too.
    for (int y = 122; y < 134; ++y) Show("test#green", Vec2(x, y) * 1.28f);
  }
  for (int frame = 0; frame < 20; ++frame) {
    // Fractions of a pixel that differ from frame to frame put the joints at many offsets from the
    // grid.
    camera_->GetNode().SetPosition({Random::Range(163.0f, 164.0f), Random::Range(163.0f, 164.0f)});
    const Image image = Frame();
    ASSERT_EQ(std::ranges::count(image.Pixels(), Premultiplied(kGreen)), std::ssize(image.Pixels()));
  }
}

TEST_F(Painting, AnotherAspectGetsBlackBars) {
  camera_->backgroundColor = kBlue;
  Show("plate", {-9.6f, 5.4f}, kRed)->size = {4, 4};
  // At 320 wide the picture is 180 high, which leaves bars of 60 rows: it fills rows 60 to 239.
  // The plate is centred on its upper left corner, so it would show at row 245 if the bar did not
  // cut it.
  const Image image = view_.Photograph(320, 300);
  EXPECT_EQ(image.GetPixel(5, 245), kBlack);
  EXPECT_EQ(image.GetPixel(5, 235), kRed);
  EXPECT_EQ(image.GetPixel(160, 65), kBlue);
  EXPECT_EQ(image.GetPixel(160, 55), kBlack);
}

TEST_F(Painting, TheShowcaseIsTheSameAfterItsPicturesWereReleased) {
  const auto photographShowcase = [this] {
    engine_.LoadScene("showcase");
    // Flickering lights would make two photographs differ whatever became of the pictures.
    for (const Ref<Light>& light : Stage::FindAllOfType<Light>()) light->flicker = 0;
    return Frame();
  };
  const Image first = photographShowcase();
  // Makes sure that there is a lit scene to compare, since two black frames would be equal as
  // well.
  EXPECT_GT(first.GetPixel(320, 120).r, 2 * first.GetPixel(5, 120).r);
  for (int load = 0; load < 2; ++load) {
    engine_.LoadScene("empty");
    Frame();
  }
  EXPECT_TRUE(std::ranges::equal(photographShowcase().Pixels(), first.Pixels()));
}

// A scene that shows its parts in turn holds only the part that is up: the next one's pictures are made ahead, and
// come in as the part before goes.
TEST_F(Painting, TheNextPartOfASceneIsMadeAheadAndReplacesTheOneUp) {
  const auto first = Show("test#red");
  const auto second = Show("test#green");
  second->GetNode().SetActive(false);
  SetPreloadWithScene(second->GetNode(), false);
  Frame();
  const PictureCache::Usage one = PictureCache::TotalUsage();
  ASSERT_EQ(one.pages, 1);

  Picture::PrepareAhead({{second->sprite.GetPicture()}});
  // The request waits until a frame hands it to the cache, and only then does the thread start on
  // it. The wait below gives up after 1000 tries of 10 milliseconds.
  Frame();
  for (int tries = 0; PictureCache::TotalUsage().prepared == 0 && tries < 1000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(PictureCache::TotalUsage().prepared, 1);
  EXPECT_EQ(PictureCache::TotalUsage().filledBytes, one.filledBytes) << "it is not yet in the atlas";

  first->GetNode().SetActive(false);
  SetPreloadWithScene(first->GetNode(), false);
  second->GetNode().SetActive(true);
  SetPreloadWithScene(second->GetNode(), true);
  // Comes after both parts have changed places, so that the scene is gone through with the second
  // one marked and the first one not.
  Picture::PreloadSceneAgain();
  EXPECT_TRUE(Shows({}, kGreen));
  const PictureCache::Usage two = PictureCache::TotalUsage();
  EXPECT_EQ(two.prepared, 0);
  // The first part's page went.
  EXPECT_EQ(two.pages, 1);
  // Both drawings have the same size, so equal bytes mean that one took the other's place.
  EXPECT_EQ(two.filledBytes, one.filledBytes);
}

// A window's painter makes a missing copy alongside play, but a photograph of it waits for its copies.
TEST_F(Painting, APhotographOfAWindowWaitsForItsCopies) {
  Painter window(PictureCache::MissingCopies::MadeAlongside);
  const auto picture = Show("test#halves");
  window.Photograph(640, 360);
  const std::size_t filled = PictureCache::TotalUsage().filledBytes;
  // The smaller size calls for another copy. Were the larger one to stand in for it, the filled
  // bytes would not have grown by the time the photograph returns.
  picture->GetNode().SetLocalScale(0.3f);
  window.Photograph(640, 360);
  EXPECT_GT(PictureCache::TotalUsage().filledBytes, filled);
}

// Asked for by a scene that is left before a frame is drawn, the next part's pictures are not made for the next scene.
TEST_F(Painting, WhatIsAskedAheadGoesWithTheSceneThatAskedForIt) {
  Picture::PrepareAhead({{Picture::Find("test#green")}});
  engine_.LoadScene("empty");
  // Nothing drew a frame in between, so only the change of scene can have cleared the request.
  EXPECT_FALSE(Picture::TakeAheadRequests());
}

}  // namespace
}  // namespace grubbin
