#pragma once

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/render/gl_texture.h"

namespace grubbin {

/// Pages on the graphics card, each 2048 texels wide, on which small pictures lie side by side on shelves.
class AtlasPages {
 public:
  /// Where a picture was written.
  struct Spot {
    unsigned texture = 0;
    /// The corner of its pixels, inside the rim, and their count.
    Vec2 corner;
    Vec2 pixels;
    Vec2 pageSize;

    /// A point given in the picture's texture coordinates, in the page's.
    Vec2 OnPage(Vec2 uv) const { return (corner + uv * pixels) / pageSize; }
  };
  struct Usage {
    int pages = 0;
    std::size_t bytes = 0;
    /// The part of the pages that pictures cover.
    std::size_t filledBytes = 0;
  };

  AtlasPages();

  /// The most rows that a page has.
  int MostPageRows() const { return mostPageRows_; }
  Usage GetUsage() const;

  /// Until `EndBatch`, pictures come tallest first, and a new page is only as high as the rest of them need. `sizes`
  /// are theirs with their rims, in the order they come; zero for one that is not written here.
  void BeginBatch(std::vector<Vec2i> sizes);
  /// Those before `next` are placed.
  void ReachInBatch(std::size_t next) { batchNext_ = next; }
  void EndBatch();
  bool InBatch() const { return sortedBatch_; }

  /// Writes a picture with a rim of one texel around it.
  Spot Write(const Image& padded);
  /// Drops the pages that `which` names, and gives the ids of their textures.
  std::unordered_set<unsigned> Drop(const std::function<bool(const GlTexture&)>& which);

 private:
  struct Page {
    std::unique_ptr<GlTexture> texture;
    /// The rows that shelves take, from the bottom.
    int used = 0;
  };
  struct Shelf {
    GlTexture* page;
    int y;
    int height;
    int filled = 0;
  };

  Shelf& ShelfFor(int width, int height);
  /// A shelf with room for a picture, of a height rounded to shelves' steps, or none.
  static Shelf* FittingShelf(std::vector<Shelf>& shelves, std::size_t newest, bool sorted, int width, int height);
  int NewPageHeight(int shelfHeight) const;
  /// The rows that the rest of a sorted batch takes on a new page.
  int RowsForRestOfBatch() const;

  const int mostPageRows_;
  std::vector<Page> pages_;
  std::vector<Shelf> shelves_;
  std::size_t newestShelf_ = 0;
  bool sortedBatch_ = false;
  std::vector<Vec2i> batch_;
  std::size_t batchNext_ = 0;
};

}  // namespace grubbin
