#include "engine/render/atlas_pages.h"

#include <algorithm>

namespace grubbin {
namespace {

// Every page more splits the frame into more draws, and each draw costs a software renderer a copy of its state. So a
// page is as high as the driver allows, up to this, and only as high as the pictures still to come need. Every driver
// takes 2048 rows; 8192 hold a chamber's pictures at 1920 x 1080 too. Wider pages would pack worse, because a longer
// shelf holds pictures of more different heights.
constexpr int kPageWidth = 2048;
constexpr int kMostPageRows = 8192;
// Above what the rest of a scene's pictures take, for those it asks for later.
constexpr int kRoomForMore = 128;
// A page made for a single picture, outside a scene's pictures, is as high as it needs in these steps.
constexpr int kPageStep = 256;
constexpr int kShelfStep = 16;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

}  // namespace

AtlasPages::AtlasPages() : mostPageRows_(std::min(GlTexture::LargestSide(), kMostPageRows)) {}

AtlasPages::Usage AtlasPages::GetUsage() const {
  Usage usage{.pages = static_cast<int>(pages_.size())};
  for (const Page& page : pages_) usage.bytes += page.texture->Bytes();
  for (const Shelf& shelf : shelves_) {
    usage.filledBytes += std::size_t(shelf.filled) * shelf.height * GlTexture::kBytesPerTexel;
  }
  return usage;
}

void AtlasPages::BeginBatch(std::vector<Vec2i> sizes) {
  batch_ = std::move(sizes);
  batchNext_ = 0;
  sortedBatch_ = true;
}

void AtlasPages::EndBatch() {
  sortedBatch_ = false;
  batch_.clear();
}

AtlasPages::Spot AtlasPages::Write(const Image& padded) {
  Shelf& shelf = ShelfFor(padded.Width(), padded.Height());
  shelf.page->Write(padded, shelf.filled, shelf.y);
  const Vec2 corner(shelf.filled + 1, shelf.y + 1);
  shelf.filled += padded.Width();
  return {shelf.page->Id(), corner, Vec2(padded.Width() - 2, padded.Height() - 2),
          Vec2(shelf.page->Width(), shelf.page->Height())};
}

std::unordered_set<unsigned> AtlasPages::Drop(const std::function<bool(const GlTexture&)>& which) {
  std::unordered_set<unsigned> dropped;
  for (const Page& page : pages_) {
    if (which(*page.texture)) dropped.insert(page.texture->Id());
  }
  std::erase_if(shelves_, [&](const Shelf& shelf) { return dropped.contains(shelf.page->Id()); });
  newestShelf_ = shelves_.empty() ? 0 : shelves_.size() - 1;
  std::erase_if(pages_, [&](const Page& page) { return dropped.contains(page.texture->Id()); });
  return dropped;
}

AtlasPages::Shelf* AtlasPages::FittingShelf(std::vector<Shelf>& shelves, std::size_t newest, bool sorted, int width,
                                            int height) {
  for (Shelf& shelf : shelves) {
    const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
    if (snug && shelf.filled + width <= kPageWidth) return &shelf;
  }
  // Pictures that come tallest first fill the newest shelf to its end, each a little lower than the one before.
  if (sorted && !shelves.empty()) {
    Shelf& shelf = shelves[newest];
    if (shelf.height >= height && shelf.filled + width <= kPageWidth) return &shelf;
  }
  return nullptr;
}

AtlasPages::Shelf& AtlasPages::ShelfFor(int width, int height) {
  const int shelfHeight = RoundUp(height, kShelfStep);
  if (Shelf* shelf = FittingShelf(shelves_, newestShelf_, sortedBatch_, width, shelfHeight)) return *shelf;
  // A low shelf may still fit under the last shelf of an earlier page.
  auto page = std::ranges::find_if(
      pages_, [&](const Page& candidate) { return candidate.used + shelfHeight <= candidate.texture->Height(); });
  if (page == pages_.end()) {
    pages_.push_back({std::make_unique<GlTexture>(kPageWidth, NewPageHeight(shelfHeight))});
    page = std::prev(pages_.end());
  }
  newestShelf_ = shelves_.size();
  shelves_.push_back(Shelf{page->texture.get(), page->used, shelfHeight});
  page->used += shelfHeight;
  return shelves_.back();
}

int AtlasPages::NewPageHeight(int shelfHeight) const {
  const int rows =
      sortedBatch_ ? std::max(RowsForRestOfBatch() + kRoomForMore, shelfHeight) : RoundUp(shelfHeight, kPageStep);
  return std::min(rows, mostPageRows_);
}

int AtlasPages::RowsForRestOfBatch() const {
  // The rest laid out as it will be: on the shelves there are, under the pages' last shelves, and on the new page.
  std::vector<Shelf> shelves = shelves_;
  std::size_t newest = newestShelf_;
  std::vector<int> rowsLeft;
  for (const Page& page : pages_) rowsLeft.push_back(page.texture->Height() - page.used);
  int rows = 0;
  for (std::size_t i = batchNext_; i < batch_.size(); ++i) {
    const Vec2i size = batch_[i];
    if (size.x == 0) continue;
    const int shelfHeight = RoundUp(size.y, kShelfStep);
    Shelf* shelf = FittingShelf(shelves, newest, true, size.x, shelfHeight);
    if (!shelf) {
      auto left = std::ranges::find_if(rowsLeft, [&](int rowsOfPage) { return rowsOfPage >= shelfHeight; });
      if (left != rowsLeft.end())
        *left -= shelfHeight;
      else
        rows += shelfHeight;
      newest = shelves.size();
      shelf = &shelves.emplace_back(Shelf{nullptr, 0, shelfHeight});
    }
    shelf->filled += size.x;
  }
  return rows;
}

}  // namespace grubbin
