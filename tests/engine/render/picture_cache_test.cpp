#include "engine/render/picture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "engine/render/gl_context.h"
#include "engine/render/picture.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

// At this, a unit of a drawing is 100 pixels, as is a pixel of its SVG.
constexpr float kScreenDensity = 200 / 3.0f;
constexpr int kPageWidth = 2048;
constexpr int kPictures = 300;
constexpr std::size_t kBytesPerTexel = 4;
// In rows of a page: the room left for pictures asked for later, and the ends of the shelves.
constexpr std::size_t kMostLeftEmpty = 256;
// In pixels on either side; larger ones have textures of their own.
constexpr int kLargestInAtlas = 500;

// The thread that makes copies ahead has no other way to say that it is done.
void AwaitPreparedCopies(int copies) {
  constexpr int kMostTries = 1000;
  for (int tries = 0; PictureCache::TotalUsage().prepared < copies && tries < kMostTries; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TestFiles LargeAndSmall() {
  return {{"Art/parts.svg", R"(<svg>
    <g id="large"><rect width="700" height="700" fill="#f00"/><rect width="9" height="9"/></g>
    <g id="small"><rect width="100" height="100" fill="#0f0"/><rect width="9" height="9"/></g>
    <g id="tall"><rect width="300" height="300" fill="#00f"/><rect width="9" height="9"/></g>
    <g id="other"><rect width="60" height="60" fill="#ff0"/><rect width="9" height="9"/></g>
  </svg>)"}};
}

// Of a picture's copy in the atlas, without its rim.
float TexelsWide(const PictureCache::Placement& placement) { return placement.uv.Size().x * kPageWidth; }

struct CurrentContext : GlContext {
  CurrentContext() { MakeCurrent(); }
};

// The content, a current context, and a cache at the density that the tests count texels in.
struct Cached {
  explicit Cached(const TestFiles& files, PictureCache::MissingCopies missing = PictureCache::MissingCopies::MadeAtOnce)
      : engine(files), cache(missing) {
    cache.BeginFrame(kScreenDensity);
  }

  TestEngine engine;
  CurrentContext context;
  PictureCache cache;
};

// Four drawings with a corner of another colour, from 60 to 700 texels at scale 1, found.
struct Parts : Cached {
  explicit Parts(PictureCache::MissingCopies missing = PictureCache::MissingCopies::MadeAtOnce)
      : Cached(LargeAndSmall(), missing) {}

  std::shared_ptr<const Picture> large = Picture::Find("parts#large");
  std::shared_ptr<const Picture> small = Picture::Find("parts#small");
  std::shared_ptr<const Picture> tall = Picture::Find("parts#tall");
  std::shared_ptr<const Picture> other = Picture::Find("parts#other");
};

struct Size {
  int width;
  int height;
};

// Sizes from a thin line to the largest that goes into the atlas, in no order.
std::vector<Size> Sizes() {
  std::vector<Size> sizes;
  for (int i = 0; i < kPictures; ++i) sizes.push_back({8 + i * 37 % 490, 8 + i * 61 % 490});
  return sizes;
}

TestFiles Art() {
  std::string svg = "<svg>";
  for (int i = 0; const Size size : Sizes()) {
    // A corner of another colour, or the ordinary copy would serve at every scale.
    svg += fmt::format(
        R"(<g id="r{}" data-frame="0 0 {} {}"><rect width="{}" height="{}" fill="#f00"/><rect width="4" height="4"/></g>)",
        i++, size.width, size.height, size.width, size.height);
  }
  return {{"Art/sizes.svg", svg + "</svg>"}};
}

TEST(PictureCache, PreloadedPicturesShareFewPagesAndNeverOverlap) {
  Cached cached{Art()};
  PictureCache& cache = cached.cache;

  std::vector<std::shared_ptr<const Picture>> pictures;
  std::vector<Picture::PreloadRequest> asked;
  for (int i = 0; i < kPictures; ++i)
    asked.push_back({pictures.emplace_back(Picture::Find(fmt::format("sizes#r{}", i))), 1, 1});
  cache.Preload(asked);

  struct Placed {
    unsigned texture;
    Rect texels;  // With the repeated rim.
  };
  std::vector<Placed> placed;
  // A page's height as its pictures' texture coordinates give it, which the bytes of the pages must bear out.
  std::map<unsigned, int> pageHeights;
  double area = 0;
  for (int i = 0; const Size size : Sizes()) {
    const auto placement = cache.Place(pictures[i++], 1);
    ASSERT_TRUE(placement);
    const int pageHeight = static_cast<int>(std::round(size.height / placement->uv.Size().y));
    EXPECT_EQ(pageHeights.try_emplace(placement->texture, pageHeight).first->second, pageHeight);
    const Vec2 page(kPageWidth, pageHeight);
    const Rect texels{glm::round(placement->uv.min * page) - 1.0f, glm::round(placement->uv.max * page) + 1.0f};
    EXPECT_EQ(Vec2i(glm::round(texels.Size())), Vec2i(size.width + 2, size.height + 2));
    EXPECT_GE(texels.min.x, 0);
    EXPECT_GE(texels.min.y, 0);
    EXPECT_LE(texels.max.x, kPageWidth);
    EXPECT_LE(texels.max.y, pageHeight);
    placed.push_back({placement->texture, texels});
    area += texels.Size().x * texels.Size().y;
  }
  std::size_t pageTexels = 0;
  for (const auto& [texture, height] : pageHeights) pageTexels += std::size_t(kPageWidth) * height;
  const PictureCache::Usage usage = PictureCache::TotalUsage();
  EXPECT_EQ(usage.pageBytes, pageTexels * kBytesPerTexel);
  for (std::size_t a = 0; a < placed.size(); ++a) {
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      const Rect overlap{glm::max(placed[a].texels.min, placed[b].texels.min),
                         glm::min(placed[a].texels.max, placed[b].texels.max)};
      const bool overlaps = overlap.min.x < overlap.max.x && overlap.min.y < overlap.max.y;
      EXPECT_FALSE(placed[a].texture == placed[b].texture && overlaps) << "pictures " << a << " and " << b;
    }
  }
  // No more pages than their area needs; packed one by one in the order asked, they would take one more.
  const double pagesOfPictures = area / (double(kPageWidth) * cache.MostPageRows());
  EXPECT_EQ(usage.pages, static_cast<int>(std::ceil(pagesOfPictures)));
  // The last page is only as high as the shelves left for it, with some room for more.
  EXPECT_LT(usage.pageBytes - usage.filledBytes, kMostLeftEmpty * kPageWidth * kBytesPerTexel);
}

TEST(PictureCache, PicturesPreloadedTogetherShareOnePageWithTheirLargerCopiesWhenTheyFit) {
  Cached cached{Art()};
  PictureCache& cache = cached.cache;

  // Shown at twice the size, a picture gets a copy of twice the pixels.
  constexpr float kLarger = 2;
  const std::array scales{1.0f, kLarger};
  // Pictures, some also at the larger scale, that fill most of a page in all.
  const double roomOnAPage = 0.7 * kPageWidth * cache.MostPageRows();
  std::vector<std::shared_ptr<const Picture>> pictures;
  std::vector<Picture::PreloadRequest> asked;
  double area = 0;
  for (int i = 0; const Size size : Sizes()) {
    // A larger copy that goes into the atlas, too.
    const bool small = std::max(size.width, size.height) * kLarger < kLargestInAtlas;
    const float scale = small ? scales[i % scales.size()] : 1;
    const double texels = (size.width * scale + 2) * (size.height * scale + 2);
    if (area + texels > roomOnAPage) break;
    area += texels;
    const auto& picture = pictures.emplace_back(Picture::Find(fmt::format("sizes#r{}", i++)));
    asked.push_back({picture, 1, scale});
  }
  ASSERT_GT(area, 0.5 * kPageWidth * kPageWidth) << "more than the rows that every driver takes";
  cache.Preload(asked);

  const unsigned before = PictureCache::TotalUsage().pages;
  std::set<unsigned> textures;
  for (const Picture::PreloadRequest& request : asked) {
    for (const float scale : {request.smallest, request.largest}) {
      const auto placement = cache.Place(request.picture, scale);
      ASSERT_TRUE(placement);
      textures.insert(placement->texture);
    }
  }
  EXPECT_EQ(textures.size(), 1u);
  // Nothing was rasterised as it was first drawn.
  EXPECT_EQ(PictureCache::TotalUsage().pages, before);
  const auto plain = cache.Place(asked[1].picture, 1);
  const auto larger = cache.Place(asked[1].picture, asked[1].largest);
  EXPECT_NEAR(larger->uv.Size().x, plain->uv.Size().x * kLarger, 2.0f / kPageWidth);
}

TEST(PictureCache, APictureByItselfTakesAPageAsHighAsItNeedsInSteps) {
  Cached cached{Art()};
  PictureCache& cache = cached.cache;

  // 8 + 8 * 61 % 490 = 496 rows and a rim of two: the next step is 512.
  const auto picture = Picture::Find("sizes#r8");
  const auto placement = cache.Place(picture, 1);
  ASSERT_TRUE(placement);
  EXPECT_EQ(PictureCache::TotalUsage().pageBytes, std::size_t{kPageWidth} * 512 * kBytesPerTexel);
  EXPECT_NEAR(placement->uv.Size().y, 496 / 512.0f, 1e-6f);
}

TEST(PictureCache, OnlyPicturesUprightAtTheirOwnSizeOnTheInterfaceGetTheScreensDensity) {
  Cached cached{{{"Art/hints.svg", R"(<svg>
    <rect id="still" width="37" height="23" fill="#f00"/>
    <rect id="turning" data-turns="true" width="37" height="23" fill="#f00"/>
    <rect id="soft" data-density=".5" width="37" height="23" fill="#f00"/>
  </svg>)"}}};
  PictureCache& cache = cached.cache;
  using enum PictureCache::Grid;
  const auto still = Picture::Find("hints#still");
  const auto texelsAUnit = [](const PictureCache::Placement& placed) {
    return TexelsWide(placed) / placed.area.Size().x;
  };

  // A preloaded copy serves; the texels meet the pixels across the whole quad.
  cache.Preload({{.picture = still, .interface = true}});
  const std::size_t filled = PictureCache::TotalUsage().filledBytes;
  const auto onPixels = cache.Place(still, 1, Pixels);
  ASSERT_TRUE(onPixels);
  EXPECT_EQ(PictureCache::TotalUsage().filledBytes, filled);
  EXPECT_EQ(onPixels->grid, Pixels);
  const Vec2 pixels = onPixels->area.Size() * kScreenDensity;
  EXPECT_NEAR(pixels.x, std::round(pixels.x), 1e-3f);
  EXPECT_NEAR(pixels.y, std::round(pixels.y), 1e-3f);
  EXPECT_NEAR(texelsAUnit(*onPixels), kScreenDensity, 1e-2f);
  // The world's copy has half as many texels again.
  EXPECT_NEAR(texelsAUnit(*cache.Place(still, 1)), kScreenDensity * 1.5f, 1e-2f);

  struct Case {
    const char* name;
    float scale;
  };
  for (const auto [name, scale] :
       {Case{"hints#still", 1.2f}, Case{"hints#still", 0.4f}, Case{"hints#turning", 1}, Case{"hints#soft", 1}}) {
    SCOPED_TRACE(fmt::format("{} at {}", name, scale));
    const auto picture = Picture::Find(name);
    const auto asked = cache.Place(picture, scale, Pixels);
    const auto free = cache.Place(picture, scale, Free);
    ASSERT_TRUE(asked && free);
    EXPECT_EQ(asked->grid, Free);
    EXPECT_EQ(asked->texture, free->texture);
    EXPECT_EQ(asked->uv.min, free->uv.min);
  }

  EXPECT_TRUE(PictureCache::MayLieOnPixels(Affine::From({0.3f, 0.7f}, 0, Vec2(1))));
  EXPECT_TRUE(PictureCache::MayLieOnPixels(Affine::From({}, 0, {-1, 0.5f})));
  // A node that will grow into view, as a pop does, is preloaded at its own size.
  EXPECT_TRUE(PictureCache::MayLieOnPixels(Affine::From({}, 0, Vec2(0))));
  EXPECT_FALSE(PictureCache::MayLieOnPixels(Affine::From({}, 0, Vec2(1.2f))));
  EXPECT_FALSE(PictureCache::MayLieOnPixels(Affine::From({}, 30, Vec2(1))));
}

// A scene change keeps the large drawings that the next scene asks for, whatever their copy, and frees the others at
// once, so that a scene's large drawings never stay through the next one.
TEST(PictureCache, AtASceneChangeOnlyTheLargeDrawingsThatTheNextSceneAsksForStay) {
  Cached cached{{{"Art/large.svg", R"(<svg>
    <g id="kept"><rect width="700" height="700" fill="#f00"/><rect width="9" height="9"/></g>
    <g id="dropped"><rect width="700" height="700" fill="#0f0"/><rect width="9" height="9"/></g>
  </svg>)"}}};
  PictureCache& cache = cached.cache;
  const auto kept = Picture::Find("large#kept");
  const auto dropped = Picture::Find("large#dropped");
  for (const float scale : {1.0f, 2.0f}) ASSERT_TRUE(cache.Place(kept, scale));
  ASSERT_TRUE(cache.Place(dropped, 1));
  ASSERT_EQ(PictureCache::TotalUsage().drawings, 3);
  const unsigned keptTexture = cache.Place(kept, 2)->texture;

  cache.ReleaseUnused({{.picture = kept}});
  EXPECT_EQ(PictureCache::TotalUsage().drawings, 2);
  EXPECT_EQ(cache.Place(kept, 2)->texture, keptTexture);
  cache.ReleaseUnused({});
  EXPECT_EQ(PictureCache::TotalUsage().drawings, 0);
}

// Copies made on the thread for a coming batch are taken by it, the same as those it would have made, and what the
// batch does not ask for is let go at once.
TEST(PictureCache, CopiesMadeAheadAreTakenByTheBatchAsIfMadeInIt) {
  Parts parts;
  PictureCache& cache = parts.cache;
  const auto& [large, small, other] = std::tie(parts.large, parts.small, parts.other);
  // The large one at two levels, and the small one.
  const std::vector<Picture::PreloadRequest> batch{{large, 1, 2}, {small}};
  const auto placed = [&](PictureCache& cache) {
    std::vector<Rect> places;
    for (const auto& [picture, scale] : {std::pair{large, 1.0f}, {large, 2.0f}, {small, 1.0f}}) {
      const auto placement = cache.Place(picture, scale);
      places.insert(places.end(), {placement->area, placement->uv});
    }
    return places;
  };
  std::vector<Rect> madeInBatch;
  {
    PictureCache inBatch;
    inBatch.BeginFrame(kScreenDensity);
    inBatch.Preload(batch);
    madeInBatch = placed(inBatch);
  }

  cache.PrepareAhead(batch);
  AwaitPreparedCopies(3);
  const PictureCache::Usage ahead = PictureCache::TotalUsage();
  ASSERT_EQ(ahead.prepared, 3);
  // With a clear texel around each.
  EXPECT_EQ(ahead.preparedBytes, (702 * 702 + 1402 * 1402 + 102 * 102) * kBytesPerTexel);
  EXPECT_EQ(ahead.pages + ahead.drawings, 0);
  cache.Preload(batch);
  EXPECT_EQ(PictureCache::TotalUsage().prepared, 0);
  EXPECT_EQ(placed(cache), madeInBatch);

  // The large one is there already: were it made again, it would be made first.
  cache.PrepareAhead({{large, 1, 2}, {other}});
  AwaitPreparedCopies(1);
  EXPECT_EQ(PictureCache::TotalUsage().preparedBytes, 62 * 62 * kBytesPerTexel);
  cache.ReleaseUnused({{small}}, PictureCache::Atlas::KeepAsked);
  EXPECT_EQ(PictureCache::TotalUsage().prepared, 0);
  EXPECT_EQ(PictureCache::TotalUsage().drawings, 0);
}

// The main thread draws from the same file while the other one makes copies ahead, and what it wants before the other
// has begun it, it makes itself.
TEST(PictureCache, CopiesWantedBeforeTheyAreMadeAheadAreMadeAtOnce) {
  Cached cached{Art()};
  PictureCache& cache = cached.cache;
  std::vector<std::shared_ptr<const Picture>> pictures;
  std::vector<Picture::PreloadRequest> ahead;
  for (int i = 0; i < kPictures; ++i) {
    pictures.push_back(Picture::Find(fmt::format("sizes#r{}", i)));
    if (i % 2 == 0) ahead.push_back({pictures.back()});
  }
  cache.PrepareAhead(ahead);
  // From the far end, so that some are wanted before the thread gets to them.
  for (int i = kPictures - 1; i >= 0; --i) {
    const auto placement = cache.Place(pictures[i], 1);
    ASSERT_TRUE(placement);
    EXPECT_NEAR(TexelsWide(*placement), Sizes()[i].width, 1e-2f);
  }
  EXPECT_EQ(PictureCache::TotalUsage().prepared, 0);
}

// In play, a copy that nothing preloaded is made on the other thread while the nearest copy of the picture stands in;
// a picture with no copy yet, and a preload, have theirs made at once.
TEST(PictureCache, InPlayAMissingCopyIsMadeAlongsideWhileTheNearestStandsIn) {
  Parts parts(PictureCache::MissingCopies::MadeAlongside);
  PictureCache& cache = parts.cache;
  const auto& small = parts.small;
  const auto plain = cache.Place(small, 1);
  ASSERT_TRUE(plain);
  EXPECT_NEAR(TexelsWide(*plain), 102, 1e-2f);

  const auto standIn = cache.Place(small, 0.4f);
  ASSERT_TRUE(standIn);
  EXPECT_EQ(std::tie(standIn->texture, standIn->uv, standIn->area), std::tie(plain->texture, plain->uv, plain->area));
  AwaitPreparedCopies(1);
  ASSERT_EQ(PictureCache::TotalUsage().prepared, 1);
  const auto half = cache.Place(small, 0.4f);
  EXPECT_NEAR(TexelsWide(*half), 52, 1);
  EXPECT_EQ(PictureCache::TotalUsage().prepared, 0);

  // With no copy to stand in, made in the frame.
  const auto& tall = parts.tall;
  EXPECT_NEAR(TexelsWide(*cache.Place(tall, 0.4f)), 152, 1);
  // A preload takes what play waits for, or makes it.
  cache.Place(small, 0.2f);
  cache.Preload({{small, 0.2f, 0.2f}});
  EXPECT_NEAR(TexelsWide(*cache.Place(small, 0.2f)), 27, 1);
  EXPECT_EQ(PictureCache::TotalUsage().prepared, 0);
}

// Text is laid out only on the main thread: a drawing that holds it, itself or in what it shows, is neither made ahead
// nor alongside play, but by the batch or the frame that wants it.
TEST(PictureCache, ADrawingWithTextIsMadeOnTheMainThreadOnly) {
  constexpr const char* kLettering =
      R"(<pattern id="lettering" width="80" height="40" patternUnits="userSpaceOnUse"><text y="30">Hi</text></pattern>)";
  Cached cached{{{"Art/signs.svg", fmt::format(R"svg(<svg>{}
    <g id="plain"><rect width="60" height="30" fill="#f00"/><rect width="9" height="9"/></g>
    <g id="alsoPlain"><rect width="50" height="50" fill="#00f"/><rect width="9" height="9"/></g>
    <g id="label"><rect width="80" height="40" fill="#0f0"/><text y="30" font-size="20">Hi</text></g>
    <g id="quoting"><use href="#label"/></g>
    <g fill="url(#lettering)"><g id="inheriting"><rect width="80" height="40"/></g></g>
    <g id="embedding"><image width="80" height="40" href="data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg'%3E%3Ctext y='30'%3EHi%3C/text%3E%3C/svg%3E"/></g>
  </svg>)svg",
                                               kLettering)},
                 {"Art/quotes.svg", R"(<svg><g id="other"><use href="signs.svg#label"/></g></svg>)"},
                 {"Art/styled.svg", fmt::format(R"svg(<svg><style>#sign {{ fill: url(#lettering) }}</style>{}
    <g id="sign"><rect width="80" height="40"/></g>
  </svg>)svg",
                                                kLettering)}},
                PictureCache::MissingCopies::MadeAlongside};
  PictureCache& cache = cached.cache;
  // Itself, in what it uses of its own file or another, in a fill that it inherits or that a style sheet gives it, and
  // in a drawing that it holds as an image.
  for (const auto& [name, text] : {std::pair{"signs#plain", false},
                                   {"signs#label", true},
                                   {"signs#quoting", true},
                                   {"signs#inheriting", true},
                                   {"signs#embedding", true},
                                   {"quotes#other", true},
                                   {"styled#sign", true}}) {
    EXPECT_EQ(Picture::Find(name)->Hints().text, text) << name;
  }
  const auto plain = Picture::Find("signs#plain");
  const auto alsoPlain = Picture::Find("signs#alsoPlain");
  const auto label = Picture::Find("signs#label");
  const auto quoting = Picture::Find("signs#quoting");

  // The plain ones last: the thread makes them in order, so had it taken the others, it would have made them first.
  const std::vector<Picture::PreloadRequest> batch{{label}, {quoting}, {plain}, {alsoPlain}};
  cache.PrepareAhead(batch);
  AwaitPreparedCopies(2);
  EXPECT_EQ(PictureCache::TotalUsage().preparedBytes, (62 * 32 + 52 * 52) * kBytesPerTexel);
  cache.Preload(batch);
  EXPECT_EQ(PictureCache::TotalUsage().prepared, 0);

  // Wanted smaller in play, it is made in the frame rather than stood in for.
  const auto half = cache.Place(label, 0.4f);
  ASSERT_TRUE(half);
  EXPECT_NEAR(TexelsWide(*half), TexelsWide(*cache.Place(label, 1)) / 2, 2);
  EXPECT_EQ(PictureCache::TotalUsage().prepared, 0);
}

// Each thread draws from a parsed form of the file of its own, so measuring and resting the file in a frame never wait
// for a copy that the thread is making from it.
TEST(PictureCache, MeasuringAndRestingAFileNeverWaitForTheCopyThatTheThreadMakesFromIt) {
  Cached cached{{{"Art/slow.svg", R"svg(<svg>
    <filter id="blur" x="0" y="0" width="1" height="1"><feGaussianBlur stdDeviation="60"/></filter>
    <g id="slow" data-frame="0 0 2500 2500" filter="url(#blur)"><rect width="2500" height="2500" fill="#f00"/></g>
    <g id="slower" data-frame="0 0 2500 2500" filter="url(#blur)"><rect width="2500" height="2500" fill="#0f0"/></g>
    <g id="quick"><rect width="50" height="50" fill="#00f"/></g>
  </svg>)svg"}}};
  PictureCache& cache = cached.cache;
  const auto quick = Picture::Find("slow#quick");
  cache.PrepareAhead({{Picture::Find("slow#slow")}, {Picture::Find("slow#slower")}});
  // Once the first is made, the thread goes on to the second, which takes five times as long as these waits and more.
  constexpr auto kWhile = std::chrono::milliseconds(50);
  AwaitPreparedCopies(1);
  std::this_thread::sleep_for(kWhile);
  ASSERT_EQ(PictureCache::TotalUsage().prepared, 1);
  EXPECT_GT(quick->Bounds().Size().x, 0);
  quick->RestFile();
  // Had they waited for the second, it would be counted by now.
  std::this_thread::sleep_for(kWhile);
  EXPECT_EQ(PictureCache::TotalUsage().prepared, 1) << "the main thread waited for the copy";
  AwaitPreparedCopies(2);
  EXPECT_EQ(PictureCache::TotalUsage().prepared, 2);
}

// A texture made at run time, as a label's letters are, is uploaded once, and let go at the first frame after its
// last handle goes, so that labels that change leave nothing behind on the graphics card.
TEST(PictureCache, AnUploadGoesAtTheFrameAfterItsTexture) {
  Cached cached{LargeAndSmall()};
  PictureCache& cache = cached.cache;
  auto made = std::make_shared<const Picture>(Texture(Image(4, 4)), Rect{Vec2(0), Vec2(1)});
  const unsigned texture = cache.Place(made, 1)->texture;
  EXPECT_EQ(cache.Place(made, 2)->texture, texture);
  cache.BeginFrame(kScreenDensity);
  EXPECT_EQ(PictureCache::TotalUsage().uploads, 1);
  made.reset();
  cache.BeginFrame(kScreenDensity);
  EXPECT_EQ(PictureCache::TotalUsage().uploads, 0);
}

// The caches of two views make their copies ahead on one thread, which alone draws from its parsed forms of the
// files: two would each make and rest the same form.
TEST(PictureCache, TwoCachesMakeTheirCopiesAheadOnOneThread) {
  const auto threads = [] {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
  };
  Parts parts;
  PictureCache other;
  other.BeginFrame(kScreenDensity);
  const auto before = threads();
  parts.cache.PrepareAhead({{parts.large}, {parts.tall}});
  other.PrepareAhead({{parts.large}, {parts.tall}});
  AwaitPreparedCopies(4);
  EXPECT_EQ(PictureCache::TotalUsage().prepared, 4);
  EXPECT_EQ(threads(), before + 1);
}

// What is wrong with a copy made ahead is reported, also when the copy is dropped before a batch takes it.
TEST(PictureCache, AProblemWithACopyMadeAheadIsReportedThoughTheCopyIsDropped) {
  // Its frame is known without drawing it, and the character that the reader takes, the drawing library refuses.
  Cached cached{{{"Art/odd.svg", R"(<svg><g id="odd" data-frame="0 0 40 40"><desc>&#1;</desc></g></svg>)"}}};
  PictureCache& cache = cached.cache;
  cache.PrepareAhead({{Picture::Find("odd#odd")}});
  AwaitPreparedCopies(1);
  cache.ReleaseUnused({});
  cache.BeginFrame(kScreenDensity);
  ExpectProblem("picture 'odd#odd'");
}

// A scene that shows its parts in turn keeps the pages of what it shows throughout, and lets each part's go with it.
TEST(PictureCache, BetweenPartsOfASceneOnlyThePagesOfPicturesAskedAgainStay) {
  Parts parts;
  PictureCache& cache = parts.cache;
  const auto& [throughout, firstPart, secondPart] = std::tie(parts.small, parts.tall, parts.other);
  cache.Preload({{throughout}});
  const auto kept = cache.Place(throughout, 1);
  // Too high for the room left on the page.
  cache.Preload({{firstPart}});
  ASSERT_EQ(PictureCache::TotalUsage().pages, 2);

  const std::vector<Picture::PreloadRequest> next{{throughout}, {secondPart}};
  cache.ReleaseUnused(next, PictureCache::Atlas::KeepAsked);
  EXPECT_EQ(PictureCache::TotalUsage().pages, 1);
  cache.Preload(next);
  const auto still = cache.Place(throughout, 1);
  EXPECT_EQ(std::tie(still->texture, still->uv), std::tie(kept->texture, kept->uv));
  ASSERT_TRUE(cache.Place(secondPart, 1));

  cache.ReleaseUnused(next);
  EXPECT_EQ(PictureCache::TotalUsage().pages, 0);
}

}  // namespace
}  // namespace grubbin
