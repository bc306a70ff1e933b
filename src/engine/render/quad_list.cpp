#include "engine/render/quad_list.h"

#include "engine/render/camera.h"
#include "engine/render/clip_rect.h"
#include "engine/scene/node.h"

namespace grubbin {
namespace {

// The corners that two tiles share come out of different sums, and the rounding errors would now and then open a crack
// between them. Snapping to a grid far finer than a pixel makes them equal.
constexpr float kSnapsPerUnit = 1000;
// In units; keeps the line of an empty or full fill clear of a picture's margin.
constexpr float kFillClearance = 1;
constexpr std::uint8_t kOpaqueByte = 255;

float FillLineOf(const Renderer& renderer) {
  const Rect bounds = renderer.Bounds();
  if (renderer.progress <= 0) return bounds.min.y - kFillClearance;
  if (renderer.progress >= 1) return bounds.max.y + kFillClearance;
  return glm::mix(bounds.min.y, bounds.max.y, renderer.progress);
}

// Which parts of the view lie wholly behind covers, in cells of about 16 pixels at 1280 x 720.
class CoveredCells {
 public:
  /// Whether every cell that the box touches, in the view's coordinates from -1 to 1, is covered.
  bool Hide(Rect box) const {
    const auto [first, last] = CellsTouched(box.min, box.max);
    for (int row = first.y; row <= last.y; ++row) {
      for (int column = first.x; column <= last.x; ++column) {
        if (!covered_[row * kColumns + column]) return false;
      }
    }
    return true;
  }

  /// Appends the parts of the box that no cover has yet hidden: a strip for each run of such cells in a row, cut to
  /// the box, and joined with the strip of the row below where it has the same columns.
  void AddUncovered(Rect box, std::vector<std::optional<Rect>>& parts) const {
    const auto [first, last] = CellsTouched(box.min, box.max);
    std::vector<std::size_t> rowBelow;
    std::vector<std::size_t> thisRow;
    for (int row = first.y; row <= last.y; ++row) {
      thisRow.clear();
      for (int column = first.x; column <= last.x; ++column) {
        if (covered_[row * kColumns + column]) continue;
        const int runStart = column;
        while (column < last.x && !covered_[row * kColumns + column + 1]) ++column;
        const Rect strip{glm::max(box.min, CellCorner(runStart, row)),
                         glm::min(box.max, CellCorner(column + 1, row + 1))};
        const auto below = std::ranges::find_if(rowBelow, [&](std::size_t part) {
          return parts[part]->min.x == strip.min.x && parts[part]->max.x == strip.max.x;
        });
        if (below != rowBelow.end()) {
          parts[*below]->max.y = strip.max.y;
          thisRow.push_back(*below);
        } else {
          thisRow.push_back(parts.size());
          parts.push_back(strip);
        }
      }
      std::swap(rowBelow, thisRow);
    }
  }

  /// Marks the cells that lie wholly inside the parallelogram of these corners: bottom left, bottom right, top left.
  void Cover(Vec2 origin, Vec2 right, Vec2 up) {
    const Vec2 across = right - origin;
    const Vec2 along = up - origin;
    const float determinant = across.x * along.y - across.y * along.x;
    if (std::abs(determinant) < kTiny) return;
    // In shares of each side: the margin measured square to the other.
    const Vec2 margin = kMargin * Vec2(glm::length(along), glm::length(across)) / std::abs(determinant);
    const Vec2 far = right + along;
    const auto [first, last] = CellsTouched(glm::min(glm::min(origin, right), glm::min(up, far)),
                                            glm::max(glm::max(origin, right), glm::max(up, far)));
    const auto inside = [&](Vec2 point) {
      const Vec2 offset = point - origin;
      const float share = (offset.x * along.y - offset.y * along.x) / determinant;
      const float height = (across.x * offset.y - across.y * offset.x) / determinant;
      return share > margin.x && share < 1 - margin.x && height > margin.y && height < 1 - margin.y;
    };
    for (int row = first.y; row <= last.y; ++row) {
      for (int column = first.x; column <= last.x; ++column) {
        const Vec2 low = CellCorner(column, row);
        const Vec2 high = CellCorner(column + 1, row + 1);
        if (inside(low) && inside(high) && inside({low.x, high.y}) && inside({high.x, low.y}))
          covered_[row * kColumns + column] = true;
      }
    }
  }

 private:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 45;
  static constexpr Vec2 kCellSize{2.0f / kColumns, 2.0f / kRows};
  // A cell counts as covered only this far inside a cover, far more than the rasteriser's rounding of a corner.
  static constexpr float kMargin = 1e-3f;
  static constexpr float kTiny = 1e-12f;

  static Vec2 CellCorner(int column, int row) { return Vec2(column, row) * kCellSize - 1.0f; }

  static std::pair<Vec2i, Vec2i> CellsTouched(Vec2 min, Vec2 max) {
    const auto cell = [](Vec2 point) {
      return glm::clamp(Vec2i(glm::floor((point + 1.0f) / kCellSize)), Vec2i(0), Vec2i(kColumns - 1, kRows - 1));
    };
    // Wholly outside the view: no cell, and nothing to draw.
    if (max.x < -1 || max.y < -1 || min.x > 1 || min.y > 1) return {Vec2i(0), Vec2i(-1)};
    return {cell(min), cell(max)};
  }

  std::vector<bool> covered_ = std::vector<bool>(kColumns * kRows, false);
};

template <class Corner>
Rect BoundsOf(std::span<const Corner> corners) {
  Rect bounds{corners.front().position, corners.front().position};
  for (const Corner& corner : corners) bounds = bounds.Union({corner.position, corner.position});
  return bounds;
}

// Corners of an upright quad's cover come out of sums that can differ in the last bit. Far less than a pixel.
constexpr float kUprightTolerance = 1e-5f;

// The upright rectangle within a cover's corners (bottom left, bottom right, top left, top right), where it is upright.
// Cut a rounding short of them, it still hides all that matters: what it leaves uncovered, the quad's opaque pixels
// replace.
std::optional<Rect> UprightWithin(std::span<const QuadList::Cover> corners) {
  const auto near = [](float a, float b) { return std::abs(a - b) < kUprightTolerance; };
  const Vec2 bottomLeft = corners[0].position;
  const Vec2 bottomRight = corners[1].position;
  const Vec2 topLeft = corners[2].position;
  const Vec2 topRight = corners[3].position;
  if (!near(bottomLeft.y, bottomRight.y) || !near(topLeft.y, topRight.y) || !near(bottomLeft.x, topLeft.x) ||
      !near(bottomRight.x, topRight.x))
    return std::nullopt;
  const Rect within{{std::max(bottomLeft.x, topLeft.x), std::max(bottomLeft.y, bottomRight.y)},
                    {std::min(bottomRight.x, topRight.x), std::min(topLeft.y, topRight.y)}};
  if (!(within.min.x < within.max.x && within.min.y < within.max.y)) return std::nullopt;
  return within;
}

// Leaves out of a cover what covers in front of it hide already: their depth is nearer there, so it would write
// nothing, and the depth pass pays for every pixel it tests. A part of none is the whole cover.
void AddParts(std::span<const QuadList::Cover> corners, const CoveredCells& covered,
              std::vector<std::optional<Rect>>& parts) {
  if (const std::optional<Rect> upright = UprightWithin(corners)) return covered.AddUncovered(*upright, parts);
  // A turned cover's box reaches past it, so it can only go whole.
  if (!covered.Hide(BoundsOf<QuadList::Cover>(corners))) parts.emplace_back();
}

// The corners of a part of a cover, at the depth of its quad; a part of none is the whole cover.
void AppendCover(const std::optional<Rect>& part, std::span<const QuadList::Cover> whole, float depth,
                 std::vector<QuadList::Cover>& covers) {
  if (!part) {
    for (const QuadList::Cover& corner : whole) covers.push_back({corner.position, depth});
    return;
  }
  for (const Vec2 corner : {part->min, Vec2(part->max.x, part->min.y), Vec2(part->min.x, part->max.y), part->max})
    covers.push_back({corner, depth});
}

}  // namespace

void QuadList::Begin(Rect view, float zoom, bool lit, std::optional<float> pixelsPerUnit) {
  view_ = view;
  zoom_ = zoom;
  lit_ = lit;
  pixelsPerUnit_ = pixelsPerUnit;
  vertices_.clear();
  states_.clear();
  stateOfQuad_.clear();
  coverOfQuad_.clear();
  runs_.clear();
  covers_.clear();
  coverRuns_.clear();
}

void QuadList::Append(const Renderer& renderer) {
  renderer_ = &renderer;
  state_.shading = {
      .lit = lit_ && !renderer.unlit && !renderer.additive && renderer.GetNode().Layer() != kInterfaceLayer,
      .effects = renderer.hurted > 0 || renderer.progress < 1};
  state_.clip = ClipRect::Over(renderer.GetNode());
  if (state_.shading.effects) fillLine_ = FillLineOf(renderer);
  renderer.Emit(*this);
}

void QuadList::DropHidden() {
  const std::size_t quadCount = vertices_.size() / 4;
  // From the front: what a quad's cover hides lies behind it.
  CoveredCells covered;
  std::vector<bool> kept(quadCount, false);
  // Gathered from the front, so that a quad's parts run from partsOfQuad[quad + 1] up to partsOfQuad[quad].
  std::vector<std::optional<Rect>> parts;
  std::vector<std::size_t> partsOfQuad(quadCount + 1, 0);
  for (std::size_t quad = quadCount; quad-- > 0;) {
    partsOfQuad[quad + 1] = parts.size();
    if (covered.Hide(BoundsOf<Vertex>(std::span(vertices_).subspan(quad * 4, 4)))) continue;
    kept[quad] = true;
    if (coverOfQuad_[quad] < 0) continue;
    const std::span<const Cover> cover = std::span(covers_).subspan(static_cast<std::size_t>(coverOfQuad_[quad]), 4);
    AddParts(cover, covered, parts);
    // A clipped cover hides only within its clip.
    if (!states_[stateOfQuad_[quad]].clip) covered.Cover(cover[0].position, cover[1].position, cover[2].position);
  }
  partsOfQuad[0] = parts.size();

  std::vector<Vertex> vertices;
  std::vector<Cover> covers;
  for (std::size_t quad = 0; quad < quadCount; ++quad) {
    if (!kept[quad]) continue;
    const State& state = states_[stateOfQuad_[quad]];
    const int index = static_cast<int>(vertices.size() / 4);
    if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, index});
    ++runs_.back().quadCount;
    vertices.insert(vertices.end(), vertices_.begin() + quad * 4, vertices_.begin() + quad * 4 + 4);
    for (std::size_t part = partsOfQuad[quad + 1]; part < partsOfQuad[quad]; ++part) {
      const int coverIndex = static_cast<int>(covers.size() / 4);
      if (coverRuns_.empty() || coverRuns_.back().clip != state.clip) coverRuns_.push_back({state.clip, coverIndex});
      ++coverRuns_.back().coverCount;
      AppendCover(parts[part], std::span(covers_).subspan(static_cast<std::size_t>(coverOfQuad_[quad]), 4),
                  static_cast<float>(index), covers);
    }
  }
  vertices_ = std::move(vertices);
  covers_ = std::move(covers);
}

void QuadList::Add(const Sprite& sprite, const Affine& toWorld, Color tint) {
  if (const auto placed = Place(sprite, toWorld, tint)) AddQuad(*placed, placed->uv, placed->area, toWorld, tint);
}

void QuadList::AddPart(const Sprite& sprite, Rect part, Rect target, const Affine& toWorld, Color tint) {
  const auto placed = Place(sprite, toWorld, tint);
  if (!placed) return;
  const auto toUv = [&](Vec2 point) {
    return glm::mix(placed->uv.min, placed->uv.max, (point - placed->area.min) / placed->area.Size());
  };
  AddQuad(*placed, {toUv(part.min), toUv(part.max)}, target, toWorld, tint);
}

std::optional<PictureCache::Placement> QuadList::Place(const Sprite& sprite, const Affine& toWorld, Color tint) {
  if (!sprite || tint.a <= 0 || !(glm::length(toWorld.x) * glm::length(toWorld.y) > 0)) return std::nullopt;
  const bool onPixels = pixelsPerUnit_ && renderer_->ShowsStill() && PictureCache::MayLieOnPixels(toWorld);
  const auto grid = onPixels ? PictureCache::Grid::Pixels : PictureCache::Grid::Free;
  return pictures_.Place(sprite.GetPicture(), ShownScale(toWorld) * zoom_, grid);
}

// A copy at the screen's own density is only as sharp as the world's finer one where its texels meet the pixels.
Vec2 QuadList::Snapped(Vec2 point, PictureCache::Grid grid) const {
  if (grid == PictureCache::Grid::Pixels)
    return view_.min + glm::round((point - view_.min) * *pixelsPerUnit_) / *pixelsPerUnit_;
  return glm::round(point * kSnapsPerUnit) / kSnapsPerUnit;
}

void QuadList::AddQuad(const PictureCache::Placement& placed, Rect uv, Rect target, const Affine& toWorld, Color tint) {
  state_.texture = placed.texture;
  if (states_.empty() || states_.back() != state_) states_.push_back(state_);
  stateOfQuad_.push_back(static_cast<int>(states_.size()) - 1);
  coverOfQuad_.push_back(-1);

  Image::Pixel color = Premultiplied(renderer_->Tint() * tint);
  // Premultiplied colour without alpha hides nothing of what is behind it.
  if (renderer_->additive) color.a = 0;
  const float hurted = Clamp01(renderer_->hurted);
  const Vec2 centre = view_.Centre();
  const Vec2 toView = 2.0f / view_.Size();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point = Snapped(toWorld.Point(glm::mix(target.min, target.max, corner)), placed.grid);
    vertices_.push_back(
        {(point - centre) * toView, glm::mix(uv.min, uv.max, corner), color, hurted, fillLine_ - point.y});
  }
  AddCover(placed, uv, color);
}

void QuadList::AddCover(const PictureCache::Placement& placed, Rect uv, Image::Pixel color) {
  // Greying and the flash keep alpha, and light never changes it; only the colour's own can make a quad see-through.
  if (!placed.opaqueUv || color.a != kOpaqueByte) return;
  const Vec2 span = uv.max - uv.min;
  if (!(span.x > 0 && span.y > 0)) return;
  const Vec2 from = glm::clamp((placed.opaqueUv->min - uv.min) / span, 0.0f, 1.0f);
  const Vec2 to = glm::clamp((placed.opaqueUv->max - uv.min) / span, 0.0f, 1.0f);
  if (!(from.x < to.x && from.y < to.y)) return;

  const std::size_t first = vertices_.size() - 4;
  const auto at = [&](Vec2 share) {
    const auto& v = vertices_;
    return glm::mix(glm::mix(v[first].position, v[first + 1].position, share.x),
                    glm::mix(v[first + 2].position, v[first + 3].position, share.x), share.y);
  };
  coverOfQuad_.back() = static_cast<int>(covers_.size());
  const auto quad = static_cast<float>(first / 4);
  for (const Vec2 share : {from, Vec2(to.x, from.y), Vec2(from.x, to.y), to}) covers_.push_back({at(share), quad});
}

}  // namespace grubbin
