/*
 * Sets nodes out in captioned rows and photographs them. Photograph measures each exhibit, picks a
 * row width, moves the nodes and then takes the picture. The measuring must come first, as
 * RowWidth and Arrange work from the stored bounds. Rows run downwards from the origin, into
 * negative y.
 */
#include "sheet.h"

#include "engine/render/offscreen_view.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

namespace grubbin {
namespace {

constexpr float kGap = 0.3f;
constexpr float kSheetAspect = 1.7f;
constexpr float kLongestSidePixels = 2000;
constexpr float kCaptionPixels = 14;
constexpr int kOnTop = 30000;

Sprite CrossSprite() {
  // Odd, so that the arms cross on a middle pixel, number 4, with four on each side.
  constexpr int kSide = 9;
  constexpr Color kMagenta{1, 0, 1, 0.8f};
  Image image(kSide, kSide);
  for (int i = 0; i < kSide; ++i) {
    image.SetPixel(i, kSide / 2, kMagenta);
    image.SetPixel(kSide / 2, i, kMagenta);
  }
  return Sprite(Texture(std::move(image)));
}

Text& MakeCaption(const std::string& text, float size) {
  Text& caption = *Node::Create("Caption")->AddComponent<Text>();
  caption.text = text;
  caption.size = size;
  caption.outline = 0.12f;
  caption.verticalAlign = VerticalAlign::Top;
  return caption;
}

}  // namespace

Rect ShownBounds(const Node& root) {
  Rect bounds = Rect::Around(root.Position(), Vec2(0));
  for (const Renderer* renderer : Roster<Renderer>::Members()) {
    if (renderer->GetNode().IsWithin(root)) bounds = bounds.Union(renderer->Bounds());
  }
  return bounds;
}

void MarkOrigin(Node& node) {
  static const Sprite kCross = CrossSprite();
  const Ref<SpriteRenderer> mark = Node::Create("Origin", &node)->AddComponent<SpriteRenderer>();
  mark->sprite = kCross;
  mark->sortingOrder = kOnTop;
}

Node& Sheet::Add(std::string caption) {
  const Ref<Node> node = Node::Create(caption);
  exhibits_.push_back({node, std::move(caption), {}});
  return *node;
}

float Sheet::RowWidth() const {
  float widest = 0;
  float area = 0;
  for (const Exhibit& exhibit : exhibits_) {
    const Vec2 size = exhibit.bounds.Size() + 2 * kGap;
    widest = std::max(widest, size.x);
    area += size.x * size.y;
  }
  // Follows from width * height = area and width / height = kSheetAspect. Ten exhibits of 2 by 2,
  // gaps included, have an area of 40, which gives a row of about 8.2.
  return std::max(widest, std::sqrt(area * kSheetAspect));
}

// Fills rows from the top-left corner, which is the origin, and gives the size of the whole.
Vec2 Sheet::Arrange(float rowWidth, float captionSize) {
  Vec2 corner(kGap, -kGap);
  Vec2 extent(0);
  for (const Exhibit& exhibit : exhibits_) {
    const Text& caption = MakeCaption(exhibit.caption, captionSize);
    const Vec2 size = exhibit.bounds.Size();
    const float width = std::max(size.x, caption.PreferredSize().x);
    // The first test keeps an exhibit wider than the row from leaving an empty row above it.
    // Others may overhang the row by up to half their width.
    if (corner.x > kGap && corner.x + width / 2 > rowWidth) corner = {kGap, -extent.y};

    const Vec2 foot = corner + Vec2(width / 2, -size.y);
    // Puts the bottom centre of the bounds on the foot. With a centre at x = 1, a bottom at y =
    // -0.5 and the foot at (5, -3), the node goes to (4, -2.5).
    exhibit.node->SetPosition(foot - Vec2(exhibit.bounds.Centre().x, exhibit.bounds.min.y));
    caption.GetNode().SetPosition(foot - Vec2(0, captionSize / 4));
    corner.x += width + kGap;
    extent = glm::max(extent, Vec2(corner.x, kGap - caption.Bounds().min.y));
  }
  return extent;
}

Image Sheet::Photograph(float pixelsPerUnit, Color background) {
  for (Exhibit& exhibit : exhibits_) exhibit.bounds = ShownBounds(*exhibit.node);
  const float rowWidth = RowWidth();
  // Arrange needs the caption size before the extent is known, so the scale is estimated from the
  // row width. At 100 pixels a unit, a row of 40 units is held to 50, and 14 pixels make 0.28
  // units.
  const Vec2 extent = Arrange(rowWidth, kCaptionPixels / std::min(pixelsPerUnit, kLongestSidePixels / rowWidth));
  const Vec2i pixels(extent * std::min(pixelsPerUnit, kLongestSidePixels / std::max(extent.x, extent.y)));
  const Shot shot{.view = Rect{{0, -extent.y}, {extent.x, 0}}, .background = background, .lit = false};
  return OffscreenView().Photograph(pixels.x, pixels.y, shot);
}

}  // namespace grubbin
