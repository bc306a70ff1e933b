/*
 * Draws the present chamber as a small picture, fits it to the screen and puts marks on it.
 * PrepareSequence reads the tiles into two images over several frames, then swaps in both
 * pictures, remembers the chamber's corners, and fits and marks the result; until that has
 * happened once, SetVisible keeps the map off. The marks get their places from
 * GetPositionOnMapFrom, in the picture's own space, so they follow the scale and offset that
 * FitToChamber chooses. While the map is wanted, Update moves the hero's mark and makes the
 * quest's marks pulse.
 */
#include "interface/ingame_map.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/play_state.h"
#include "interface/screen_effects.h"
#include "saves/save_slots_manager.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "story/quest_tracking_entry.h"
#include "world/backgrounds.h"
#include "world/chamber_low.h"
#include "world/scenery/ground_patch.h"
#include "world/tile.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"
#include "world/world_chambers.h"

namespace grubbin {
namespace {

constexpr int kCells = World::maxWorldDimension;
constexpr int kCentreCell = kCells / 2;
constexpr int kColumnsPerFrame = 16;
// One tile is one pixel of the picture, so a cell is as wide as an art pixel.
constexpr float kCellSize = 1 / kArtPixelsPerUnit;

constexpr Color kWallColor{1, 1, 1, 0.4f};
constexpr Color kVoidColor{0, 0, 0, 0.5f};
// When a chamber has no picture of its ground.
constexpr Color kGrassColor{0.85f, 1, 0.55f, 1};
constexpr int kSamplePixels = 16;
// Ground art is dark beside paths and ponds; lifted towards the paper it still reads as the same ground.
constexpr Color kPaperColor{1, 0.97f, 0.88f, 1};
constexpr float kGroundLift = 0.4f;
constexpr Color kRockColor{0.42f, 0.37f, 0.4f, 1};
constexpr float kFrameMargin = 1.2f;

constexpr float kScalePerSpareCell = 0.12f;
constexpr float kSmallestScale = 12;
constexpr float kShiftLeft = 0.128f;
constexpr float kHeroMarkSize = 0.1f;
constexpr float kDoorMarkScale = 0.048f;
constexpr float kQuestMarkSize = 0.333f;
constexpr float kQuestMarkPulse = 0.1f;
constexpr float kQuestMarkPulseSpeed = 5;

Color ColorOf(const Tile& tile) {
  const auto picture = tile.GetSpriteRenderer();
  if (tile.isBlocker && picture && picture->sprite && !tile.IsBarrier()) return kWallColor;
  return tile.elementId == kEmptyTileId || tile.elementId == "Tiles/BarrierInvisible" ? kVoidColor : kClear;
}

// The mean of a picture's opaque pixels, so that the plan shows the ground that the chamber shows.
std::optional<Color> MeanColorOf(const Sprite& sprite) {
  if (!sprite) return std::nullopt;
  const Image image = sprite.Rasterise(kSamplePixels, kSamplePixels);
  glm::vec3 sum(0);
  float weight = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Color pixel = image.GetPixel(x, y);
      // Weighting by alpha keeps see-through pixels from tinting the result: a red of 0.8 at alpha
      // 1 and a red of 0.2 at alpha 0.5 give 0.9 / 1.5 = 0.6.
      sum += glm::vec3(pixel.r, pixel.g, pixel.b) * pixel.a;
      weight += pixel.a;
    }
  }
  if (weight <= 0) return std::nullopt;
  const glm::vec3 mean = sum / weight;
  return Color{mean.r, mean.g, mean.b, 1};
}

// The ground between the paths: the first picture of the chamber's first kind of background.
Color GroundColor() {
  const Ref<World> world = World::Instance();
  const auto& kinds = world->myChamberLow ? world->myChamberLow->backgroundLowList : std::vector<std::string>{};
  const auto kind = kinds.empty() ? nullptr : world->loadedBackgroundTileExtensionsDict.Get(kinds.front());
  const auto color = kind && !kind->sprites.empty() ? MeanColorOf(kind->sprites.front()) : std::nullopt;
  // Only a colour taken from a picture is lifted: a red of 0.5 becomes 0.5 + 0.5 * 0.4 = 0.7. A
  // missing chamber, kind or sprite, or a sprite that is wholly transparent, ends in kGrassColor
  // as it is.
  return color ? *color + (kPaperColor - *color) * kGroundLift : kGrassColor;
}

// A path, a pond or a carpet draws its top patch in one colour; other floors show the ground.
std::optional<Color> PatchColorOf(const Tile& tile) {
  const auto patches = tile.GetNode().GetComponentsInChildren<GroundPatch>();
  const auto top = std::ranges::max_element(patches, {}, [](const auto& patch) { return patch->sortingOrder; });
  if (top == patches.end()) return std::nullopt;
  return (*top)->color.WithAlpha(1);
}

// Barriers are left clear so that the picture underneath shows through; other blockers become
// rock, and the rest takes its patch's colour or the ground's.
Color FloorColorOf(const Tile& tile, Color ground) {
  if (tile.isBlocker) return tile.IsBarrier() ? kClear : kRockColor;
  return PatchColorOf(tile).value_or(ground);
}

}  // namespace

void IngameMap::Describe(Fields& fields) {
  fields("mapSpriteRenderer", mapSpriteRenderer);
  fields("mapPivotSpriteRenderer", mapPivotSpriteRenderer);
  fields("floorSpriteRenderer", floorSpriteRenderer);
  fields("frameSpriteRenderer", frameSpriteRenderer);
  fields("playerMarkSpriteRenderer", playerMarkSpriteRenderer);
  fields("doorMarkTemplate", doorMarkTemplate);
  fields("questMarkTemplate", questMarkTemplate);
  fields("isVisible", isVisible);
}

void IngameMap::OnCreated() {
  SingletonBehaviour::OnCreated();
  doorMarkTemplate->SetEnabled(false);
  questMarkTemplate->SetEnabled(false);
  SetVisible(isVisible);
}

void IngameMap::SetVisible(bool visible) {
  isVisible = visible;
  mapSpriteRenderer->GetNode().SetActive(visible && preparingDone);
  frameSpriteRenderer->SetEnabled(visible && preparingDone);
  // The next Update with a hero builds the quest's marks afresh, so they match the quest at the
  // time of opening.
  if (visible) firstViewUpdateQuestMarkers = true;
}

Vec2 IngameMap::GetPositionOnMapFrom(Vec2 worldPosition) {
  return (worldPosition / World::tileSize - Vec2(kCentreCell)) * kCellSize;
}

void IngameMap::PrepareMapTexture() {
  // Two builds must not run side by side, or the one for an earlier chamber could finish last and
  // replace the newer picture.
  prepareSequence_.Stop();
  prepareSequence_ = Start(PrepareSequence());
}

Sequence IngameMap::PrepareSequence() {
  Image image(kCells, kCells);
  Image floor(kCells, kCells);
  const Color ground = GroundColor();
  for (int x = 0; x < kCells; ++x) {
    for (int y = 0; y < kCells; ++y) {
      const auto tile = World::GetTileAtTiledPosition(x, y);
      if (!tile) continue;
      image.SetPixel(x, y, ColorOf(*tile));
      floor.SetPixel(x, y, FloorColorOf(*tile, ground));
    }
    // Spreads the work: the sequence pauses after columns 0, 16, 32 and so on. The images stay
    // local until the loop ends, so an earlier picture remains whole meanwhile.
    if (x % kColumnsPerFrame == 0) co_await NextFrame();
  }
  mapTexture = Texture(std::move(image), TextureFilter::Point);
  mapSpriteRenderer->sprite = Sprite(mapTexture);
  mapSpriteRenderer->color = kWhite;
  floorSpriteRenderer->sprite = Sprite(Texture(std::move(floor), TextureFilter::Point));
  const auto chamber = WorldChambers::Instance();
  // Copied because FitToChamber also runs when the screen is resized, and then has to fit the
  // chamber that was drawn.
  mappedLow_ = Vec2i(chamber->minX, chamber->minY);
  mappedHigh_ = Vec2i(chamber->maxX, chamber->maxY);
  FitToChamber();
  MarkDoors();
  preparingDone = true;
}

void IngameMap::FitToChamber() {
  const Vec2i low = mappedLow_;
  const Vec2i high = mappedHigh_;
  const Vec2i extent = glm::abs(kCentreCell - low) + glm::abs(high - kCentreCell);
  // The more cells a chamber spans, the smaller the scale. Leaving the aspect aside, a centre cell
  // of 200 and a longer extent of 30 give 170 * 0.12 = 20.4, while an extent of 120 gives 9.6,
  // which is raised to 12. That lower bound also keeps the divisions by scale from meeting zero.
  scale = static_cast<float>(kCentreCell - std::max(extent.x, extent.y)) * kScalePerSpareCell;
  // The interface is never narrower than this, so neither is the room for a wide chamber.
  if (extent.x > extent.y) scale *= std::max(Screen::Aspect(), Camera::kNarrowestAspect);
  scale = std::max(scale, kSmallestScale);
  // Moves the chamber's middle to the pivot. The shift is divided by scale because the pivot
  // multiplies it again, so it stays 0.128 whatever the chamber's size.
  offset = -kCellSize * Vec2((low + high) / 2 - kCentreCell) - Vec2(kShiftLeft / scale, 0);

  mapPivotSpriteRenderer->SetLocalScale(scale);
  // Both corners belong to the chamber, hence the 1: cells 40 to 70 make 31.
  frameSpriteRenderer->size = Vec2(high - low + 1) * kCellSize * scale + kFrameMargin;
  mapSpriteRenderer->GetNode().SetLocalPosition(offset);
  playerMarkSpriteRenderer->GetNode().SetLocalScale(kHeroMarkSize / scale);
}

Ref<SpriteRenderer> IngameMap::AddMark(Ref<SpriteRenderer> markTemplate, Vec2 worldPosition) {
  const auto mark = Instantiate(markTemplate, &mapSpriteRenderer->GetNode());
  mark->GetNode().SetLocalPosition(GetPositionOnMapFrom(worldPosition));
  mark->SetEnabled(true);
  return mark;
}

void IngameMap::MarkDoors() {
  DestroyAll(doorSpriteRenderersList);
  for (const auto& exit : World::Instance()->startexitsOnTheMap) {
    if (exit->nextChamberName.empty()) continue;
    doorSpriteRenderersList.push_back(AddMark(doorMarkTemplate, exit->GetPosition()));
    // Not divided by scale, unlike the hero's and the quest's marks, so the doors grow and shrink
    // with the map.
    doorSpriteRenderersList.back()->GetNode().SetLocalScale(kDoorMarkScale);
  }
}

void IngameMap::MarkQuest() {
  // Cleared before the checks, so that marks of an earlier quest go away even when nothing new is
  // drawn.
  DestroyAll(questsSpriteRenderersList);
  const auto quest = QuestManager::GetCurrentQuest();
  if (!quest || !quest->trackingEnabled || SaveSlotsManager::Instance()->IsAdventureRunning()) return;
  for (const auto& entry : quest->questTrackingEntries) {
    if (!entry->tileObject) continue;
    questsSpriteRenderersList.push_back(AddMark(questMarkTemplate, entry->GetPosition()));
    questsSpriteRenderersList.back()->sprite = quest->questIcon;
  }
}

void IngameMap::Update() {
  const auto hero = Player::DoesInstanceExist();
  if (!hero || !isVisible) return;
  playerMarkSpriteRenderer->GetNode().SetLocalPosition(GetPositionOnMapFrom(hero->GetPosition()));
  if (std::exchange(firstViewUpdateQuestMarkers, false)) MarkQuest();
  // Swings between 0.9 and 1.1; dividing by scale below keeps the marks at about 0.30 to 0.37 on a
  // map of any scale.
  const float pulse = 1 + kQuestMarkPulse * std::sin(kQuestMarkPulseSpeed * Time::Now());
  for (const auto& mark : questsSpriteRenderersList) mark->GetNode().SetLocalScale(pulse * kQuestMarkSize / scale);
}

void IngameMapButton::UpdateIngameButton() { SetDisabledBy("cantbeclicked", IsHudBusy()); }

void IngameMapButton::OnClick() {
  if (!IsVisible()) return;
  Pulse();
  const auto map = IngameMap::Instance();
  map->SetVisible(!map->isVisible);
}

}  // namespace grubbin
