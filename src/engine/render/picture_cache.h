#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "engine/base/scoped_value.h"
#include "engine/render/atlas_pages.h"
#include "engine/render/gl_texture.h"
#include "engine/render/picture.h"
#include "engine/render/picture_thread.h"

namespace grubbin {

/// Keeps pictures on the graphics card: small drawings packed into atlas pages, large ones and run-time textures by
/// themselves. A drawing that is shown much larger or smaller than it was drawn gets a second copy of a fitting size.
class PictureCache {
 public:
  /// What the caches of the process hold on the graphics card, in bytes.
  struct Usage {
    int pages = 0;
    std::size_t pageBytes = 0;
    /// The part of the pages that pictures cover.
    std::size_t filledBytes = 0;
    int drawings = 0;
    std::size_t drawingBytes = 0;
    int uploads = 0;
    std::size_t uploadBytes = 0;
    /// Made off the main thread for a coming batch, and not yet taken.
    int prepared = 0;
    std::size_t preparedBytes = 0;
  };
  static Usage TotalUsage();

  /// What drawing a copy that nothing preloaded does to the frame that first wants it.
  enum class MissingCopies {
    /// Rasterised in the frame, which waits for it: each frame is drawn the same in every run.
    MadeAtOnce,
    /// Rasterised on the thread of its own while the frame shows the nearest copy there is, as play wants.
    MadeAlongside,
  };

  explicit PictureCache(MissingCopies missing = MissingCopies::MadeAtOnce);
  ~PictureCache();
  /// While it lives, missing copies are made as given: a photograph waits for its own.
  ScopedValue<MissingCopies> MakeMissingCopies(MissingCopies missing) { return {missing_, missing}; }
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  /// How a picture lies on the screen, which decides how finely it is rasterised.
  enum class Grid {
    /// Turned, scaled or moved by fractions of a pixel, where only more texels than pixels keep it crisp.
    Free,
    /// Upright at most at the screen's own scale, with its corners on whole pixels: a copy at the screen's own
    /// density meets the pixels texel for texel. A picture that does not fit this is placed as `Free`.
    Pixels,
  };

  struct Placement {
    unsigned texture = 0;
    /// An area of the picture in units, and where it lies in the texture.
    Rect area;
    Rect uv;
    Grid grid = Grid::Free;
    /// Within `uv`, where every filtered sample is fully opaque, so that what it covers hides what lies behind.
    std::optional<Rect> opaqueUv;
  };

  /// Whether a picture that the interface camera shows with this transform may be placed as `Pixels`.
  static bool MayLieOnPixels(const Affine& toView);

  /// `screenDensity` is the surface's pixels a unit at the camera's base size.
  void BeginFrame(float screenDensity);
  /// Pixels a unit of a drawing at scale 1.
  float Density() const { return density_; }

  /// None for a picture with nothing in it.
  std::optional<Placement> Place(const std::shared_ptr<const Picture>& picture, float scale, Grid grid = Grid::Free);
  /// Places pictures for the scales asked, the tallest first, which packs them tighter than one by one; those for the
  /// interface as `Pixels` where they may be. They share as few pages as they fit on, so that drawing them seldom
  /// changes texture.
  void Preload(const std::vector<Picture::PreloadRequest>& requests);
  /// The most rows that a page has; every page is 2048 texels wide.
  int MostPageRows() const { return atlas_.MostPageRows(); }
  enum class Atlas {
    Drop,
    /// Keeps the pages that hold a picture asked for again, for a scene that brings its parts in turn.
    KeepAsked,
  };
  /// Before the next batch of pictures comes, so that the two never make a peak together: drops the atlas, or its pages
  /// that hold none of the pictures asked for, and the large drawings of pictures that none of `next` asks for.
  void ReleaseUnused(const std::vector<Picture::PreloadRequest>& next, Atlas atlas = Atlas::Drop);
  /// Rasterises the copies that these requests stand for on a thread of its own, for a later `Preload` to take, so that
  /// no frame waits for them. What was asked before and is not yet taken is dropped, but for copies that play waits
  /// for. A batch that wants a copy before it is made makes it at once, unless the thread has begun it. A drawing that
  /// holds text is left to the batch, on the main thread.
  void PrepareAhead(const std::vector<Picture::PreloadRequest>& requests);

 private:
  struct Drawing {
    Placement placement;
    std::unique_ptr<GlTexture> ownTexture;
    /// Every pixel of one colour.
    bool uniform = false;
  };

  /// Where a drawing's pixels lie in units, and how many there are.
  struct Raster {
    Rect area;
    Vec2i pixels;
  };
  /// A copy of a picture: by level, where each level doubles the density, and by grid.
  using Key = std::tuple<std::shared_ptr<const Picture>, int, Grid>;

  Placement PlaceTexture(const Texture& texture, Rect bounds);
  Placement PlaceDrawing(Key key);
  /// The copies that a preload request stands for.
  std::vector<Key> CopiesAskedBy(const Picture::PreloadRequest& request) const;
  int LevelOf(const Picture& picture, float scale) const;
  Key KeyOf(const std::shared_ptr<const Picture>& picture, float scale, Grid grid) const;
  Raster RasterOf(const Key& key) const;
  Drawing Rasterise(const Key& key);
  Image ImageOf(const Key& key, const Raster& raster);
  /// Has the thread make the copy, for a later batch or frame to take; one for play before those for a batch. False
  /// for one that the thread does not take.
  bool PrepareCopy(const Key& key, bool forPlay);
  /// In play, while a copy that nothing preloaded is being made: the nearest copy of the same picture. None where the
  /// copy is made already, there is no other, or the thread does not take it.
  std::optional<Placement> StandInWhileMade(const Key& key);
  /// Of the same picture, the copy nearest in level; none if it has no copy.
  const Drawing* NearestCopy(const Key& key) const;
  /// Those of play stay if `alsoForPlay` is false.
  void DropPrepared(const std::function<bool(const Picture&)>& which, bool alsoForPlay = true);
  void DropAtlas();
  void DropPages(const std::function<bool(const GlTexture&)>& which);
  std::unordered_set<unsigned> PagesHolding(const std::unordered_set<const Picture*>& pictures) const;
  void AddUsage(Usage& usage) const;

  MissingCopies missing_;
  float density_ = 0;
  /// The screen's own, taken whenever `density_` changes.
  float pixelDensity_ = 0;
  std::map<Key, Drawing> drawings_;
  /// By their images, which the weak pointers name even once they are gone.
  std::map<std::weak_ptr<const Image>, std::unique_ptr<GlTexture>, std::owner_less<>> uploads_;
  AtlasPages atlas_;
  std::map<Key, std::shared_ptr<PictureThread::Copy>> prepared_;
  /// What was last asked to be made ahead, until a batch comes, so that it is asked again at another density.
  std::vector<Picture::PreloadRequest> askedAhead_;
  /// Taken when first needed; its copies hold what they read.
  std::shared_ptr<PictureThread> thread_;
};

}  // namespace grubbin
