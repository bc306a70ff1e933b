/*
 * Checks sprites from the drawing to the screen: how large a picture is, how its elements are
 * painted, what is reported when it is faulty, and where a renderer and a camera place it. Most
 * tests start a TestEngine on small drawings held in memory, ask for a Sprite by file name and
 * element id, and compare bounds or pixels worked out by hand. Faults do not throw here; they
 * leave an empty sprite and a problem that ExpectProblem looks for.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

// 100 units of a drawing make one unit of the world, and y is turned to point up. Sound elements
// stand beside faulty ones in the first drawing, so a fault in one must not spoil the others. Its
// #leaf is not defined in the drawing itself.
const TestFiles kArt = {
    {"Art/shapes.svg", R"svg(<svg viewBox="-100 -150 200 200" width="7cm" stroke="#000" stroke-width="10">
      <g transform="translate(-3000 0)"><rect id="far" y="-50" width="100" height="50" fill="url(#leaf)"/></g>
      <rect id="framed" data-frame="0 -100 200 100" width="5" height="5"/>
      <rect id="crooked" data-frame="0 0 wide" width="5" height="5"/>
      <g id="blank"/></svg>)svg"},
    {"Art/unclosed.svg", "<svg><g></svg>"},
    {"Art/misspelt.svg", R"svg(<svg><rect width="5" height="5" fill="url(#laef)"/></svg>)svg"},
    {"Bad.yaml", "components:\n  SpriteRenderer:\n    sprite: shapes#nothing\n"},
};

void ExpectNear(Rect actual, Rect expected) {
  // Just above 0.01, the size of one unit of a drawing.
  constexpr float kTolerance = 0.011f;
  EXPECT_LT(Distance(actual.min, expected.min), kTolerance) << actual.min.x << ", " << actual.min.y;
  EXPECT_LT(Distance(actual.max, expected.max), kTolerance) << actual.max.x << ", " << actual.max.y;
}

TEST(Sprite, BoundsAreTheViewBoxTheFrameOrTheInk) {
  TestEngine engine(kArt);
  // The viewBox decides, not the width of 7cm: x from -100 to 100 gives -1 to 1, and y from -150
  // to 50, turned over, gives -0.5 to 1.5.
  ExpectNear(Sprite("shapes").Bounds(), {{-1, -0.5f}, {1, 1.5f}});
  // The data-frame outranks the ink, which is only 5 by 5 units.
  ExpectNear(Sprite("shapes#framed").Bounds(), {{0, 0}, {2, 1}});
  // With no frame the ink counts, stroke included: x from -3000 to -2900 grows by half the stroke,
  // 5 units, to -30.05 and -28.95.
  ExpectNear(Sprite("shapes#far").Bounds(), {{-30.05f, -0.05f}, {-28.95f, 0.55f}});
  // The pivot is a share of the size: half of 2.56 lies to the left of it, and nothing below.
  ExpectNear(Sprite(Texture(Image(256, 128)), {0.5f, 0}).Bounds(), {{-1.28f, 0}, {1.28f, 1.28f}});
  EXPECT_EQ(Sprite("Shapes#far"), Sprite("shapes#far"));
}

// What one part of a scene asks for is kept apart from what was asked before, which stays to be taken, also where both
// ask for the same picture.
TEST(Picture, RequestsOfAPreloadAreKeptApartFromThoseBefore) {
  TestEngine engine(kArt);
  // Clears what may have been asked for up to here, so that the counts below hold only this test's
  // requests.
  Picture::TakePreloadRequests();
  const auto framed = Picture::Find("shapes#framed");
  const auto far = Picture::Find("shapes#far");
  framed->RequestPreload(0.5f);
  const auto asked = Picture::RequestsOf([&] {
    framed->RequestPreload(2);
    far->RequestPreload();
  });
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].picture, framed);
  // Had the earlier request been merged in, the smallest would be 0.5.
  EXPECT_EQ(std::pair(asked[0].smallest, asked[0].largest), std::pair(2.0f, 2.0f));
  EXPECT_EQ(asked[1].picture, far);
  // The request for 0.5 made before RequestsOf is still here, untouched by the 2 asked for inside
  // it.
  const auto before = Picture::TakePreloadRequests();
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].picture, framed);
  EXPECT_EQ(std::pair(before[0].smallest, before[0].largest), std::pair(0.5f, 0.5f));
}

TEST(Sprite, AnElementIsDrawnAloneWithInheritedStyleAndThePalette) {
  TestEngine engine(kArt);
  // The ink measures 110 by 60 units, so a pixel is one unit. Row 3 falls within the stroke, 10
  // wide, which only the root element sets; row 30 falls in the fill.
  const Image image = Sprite("shapes#far").Rasterise(110, 60);
  EXPECT_EQ(image.GetPixel(55, 3), kBlack);
  const Color fill = image.GetPixel(55, 30);
  EXPECT_GT(fill.g, fill.r + 0.1f);
  EXPECT_EQ(fill.a, 1);
}

TEST(Sprite, AnElementOfAnotherDrawingKeepsItsOwnStyleAndDefinitions) {
  TestEngine engine(
      TestFiles{{"Art/parts/dot.svg",
                 R"(<svg fill="#00f"><defs><circle id="shape" r="40"/></defs><use id="dot" href="#shape"/></svg>)"},
                {"Art/scene.svg",
                 R"(<svg fill="#f00"><defs><circle id="shape" r="4"/></defs><use href="parts/dot.svg#dot"/></svg>)"},
                {"Art/loop.svg", R"(<svg><use id="again" href="loop.svg#again"/></svg>)"}});
  // The circle of radius 40 from the element's own file gives 0.8. The one of the same id in the
  // scene, radius 4, would give 0.08.
  EXPECT_NEAR(Sprite("scene").Size().x, 0.8f, 0.02f);
  // Blue comes from the root of dot.svg; the red of the scene's root must not reach the element.
  EXPECT_EQ(Sprite("scene").Rasterise(80, 80).GetPixel(40, 40), (Color{0, 0, 1, 1}));
  // An element that uses itself must end in a reported problem instead of endless recursion.
  EXPECT_FALSE(Sprite("loop"));
  ExpectProblem("circle");
}

TEST(Sprite, ATranslucentShapeIsWholeOnBothSidesOfThePivot) {
  TestEngine engine(TestFiles{{"Art/veil.svg", R"(<svg><circle r="40" opacity=".5"/></svg>)"}});
  const Image image = Sprite("veil").Rasterise(80, 80);
  // The two points lie in opposite quarters, each 15 pixels from the middle both ways and well
  // within the radius of 40.
  EXPECT_NEAR(image.GetPixel(25, 55).a, 0.5f, 0.01f);
  EXPECT_NEAR(image.GetPixel(55, 25).a, 0.5f, 0.01f);
}

TEST(Sprite, ABadPictureIsReportedAndEmpty) {
  TestEngine engine(kArt);
  for (const auto& [name, complaint] : {std::pair{"absent", "no file Art/absent.svg"},
                                        {"shapes#absent", "no element has the id \"absent\""},
                                        {"shapes#crooked", "data-frame"},
                                        {"shapes#blank", "paints nothing"},
                                        {"unclosed", "picture 'unclosed'"},
                                        {"misspelt", "#laef"}}) {
    EXPECT_EQ(Sprite(name).Bounds(), Rect{}) << name;
    ExpectProblem(complaint);
  }
  // A faulty sprite named in a template is reported at the line of its key, here the third.
  Resources::LoadTemplate("Bad");
  ExpectProblem("Bad.yaml:3");
}

// Also the files that only code names, which loading the templates does not reach.
TEST(Sprite, EveryPictureOfTheContentPaints) {
  TestEngine engine;
  const std::vector<std::string> paths = Resources::List("Art", ".svg");
  // Without this, an empty list would let the loop pass with nothing checked.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    // Takes off the leading "Art/" but keeps deeper folders, as sprite names are relative to Art.
    const std::string name = path.substr(path.find('/') + 1);
    if (name != "palette") EXPECT_GT(Sprite(name).Size().x, 0) << name;
  }
}

TEST(SpriteRenderer, BoundsFollowEveryChangeAtOnce) {
  TestEngine engine(kArt);
  const Ref<Node> node = Node::Create("Panel");
  const auto renderer = node->AddComponent<SpriteRenderer>();
  // Inactive and never stepped, so the bounds below cannot depend on an update having run.
  node->SetActive(false);
  renderer->sprite = Sprite("shapes#framed");
  node->SetPosition({10, 0});
  node->SetLocalScale({2, 1});
  // The frame runs from 0 to 2; doubled and moved by 10, it spans 10 to 14.
  ExpectNear(renderer->Bounds(), {{10, 0}, {14, 1}});
  renderer->flipX = true;
  renderer->size = {3, 0};
  // A size of 0 keeps the natural height of 1. The width of 3 is doubled to 6, and the flip turns
  // it about the pivot at 10, giving 4 to 10.
  ExpectNear(renderer->Bounds(), {{4, 0}, {10, 1}});
  node->SetLocalScale(0);
  // A zero scale shrinks the bounds to the node's position.
  ExpectNear(renderer->Bounds(), {{10, 0}, {10, 0}});
}

TEST(SpriteRenderer, IsVisibleOnlyWhileShownInViewOfItsOwnCamera) {
  TestEngine engine(kArt);
  const auto main = Node::Create("Main")->AddComponent<Camera>();
  Node::Create("Interface")->AddComponent<Camera>()->isInterface = true;
  const auto renderer = Node::Create("Thing")->AddComponent<SpriteRenderer>();
  renderer->sprite = Sprite("shapes#framed");
  renderer->GetNode().SetPosition({10, 0});
  // The view reaches 9.6 to each side by default, and the picture begins at 10.
  EXPECT_FALSE(renderer->IsVisibleToCamera());
  // Half the height becomes 6, so half the width becomes 6 * 16 / 9, about 10.7, which takes in
  // the picture's edge.
  main->orthographicSize = 6;
  EXPECT_TRUE(renderer->IsVisibleToCamera());
  renderer->SetEnabled(false);
  EXPECT_FALSE(renderer->IsVisibleToCamera());
  renderer->SetEnabled(true);
  renderer->GetNode().SetLayer(kInterfaceLayer);
  // The main camera would still show this spot, but the interface camera, left at its default
  // size, does not reach it.
  EXPECT_FALSE(renderer->IsVisibleToCamera());
}

// Looks for the main camera as early as its own creation. In the template below it sits on the
// parent, and the camera on the child.
struct CameraSeeker : Component {
  void OnCreated() override { found = Camera::Main(); }
  Ref<Camera> found;
};

TEST(Camera, IsFoundBeforeItsOwnHooksHaveRun) {
  TestEngine engine({{"Rig.yaml", "components: {CameraSeeker: }\nchildren: {Eye: {components: {Camera: }}}"}},
                    RegistryOf<CameraSeeker>());
  const auto seeker = Instantiate(Resources::Load<CameraSeeker>("Rig"));
  ASSERT_TRUE(seeker->found);
  // The camera found must be the one in the copy, not the one in the loaded template.
  EXPECT_FALSE(seeker->found->GetNode().IsTemplate());
}

TEST(Camera, APointOfALetterboxedWindowLandsInTheWorld) {
  TestEngine engine;
  const auto camera = Node::Create("Camera")->AddComponent<Camera>();
  camera->GetNode().SetPosition({100, 50});
  const Vec2 window(640, 600);  // The view is 360 high, under a bar of 120.
  // Points of the window count down from its top, those of the screen up from its bottom. Just
  // under the bar is therefore the top of the screen, 720.
  const Vec2 topLeft = Screen::FromWindow({0, 120}, window);
  EXPECT_EQ(topLeft, Vec2(0, 720));
  // The view reaches 9.6 sideways and 5.4 upwards from the camera: 100 - 9.6 and 50 + 5.4.
  EXPECT_LT(Distance(camera->ScreenToWorld(topLeft), {90.4f, 55.4f}), 1e-4f);
  // 4.8 is half of 9.6, so the point lies halfway between the middle, 640, and the right edge,
  // 1280.
  EXPECT_LT(Distance(camera->WorldToScreen({104.8f, 50}), {960, 360}), 1e-2f);
  // A point in the lower bar is not clamped: 470 below the top of the view at two screen pixels
  // each gives 720 - 940 = -220.
  EXPECT_LT(Screen::FromWindow({320, 590}, window).y, 0);
}

}  // namespace
}  // namespace grubbin
