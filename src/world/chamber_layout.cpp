/*
 * Turns the text grid of a chamber file into stored cells. `Layout` first gathers the legend, then
 * places what each sign of the grid names, and last the separately listed objects; both ways go
 * through `Put`, which fills `cells_`. `Tiles` then walks over the finished cells, adds barriers
 * around them and moves everything to the origin. Any fault throws on the way, so no half-read
 * layout gets out.
 */
#include "world/chamber_layout.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "world/cell_noise.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kCommonLegend = "Chambers/Legends/common";
constexpr std::string_view kOutsideSigns = "# ";
constexpr std::array<std::string_view, 4> kPlacementKeys{"id", "at", "offset", "jitter"};

Ref<PoolElementBehaviour> RequireElement(const Data& id) {
  const auto element = Resources::Load<PoolElementBehaviour>("Elements/" + id.AsText());
  if (!element.As<Tile>() && !element.As<TileObject>()) id.Fail("there is no tile or tile object " + id.AsText());
  return element;
}

/// Places are [column, row] of the text, counted from its top left corner.
class Layout {
 public:
  // The order matters: the chamber's own legend comes second so that its signs replace the common
  // ones, and the grid sets the size that listed objects are checked against. `legend_` only
  // points into the data, which must outlive this object.
  explicit Layout(const Data& file) {
    if (const Data* common = Resources::LoadData(kCommonLegend)) AddLegend(*common);
    if (const Data* own = file.Find("legend")) AddLegend(*own);
    ReadGrid(file.Require("grid"));
    if (const Data* objects = file.Find("objects")) {
      for (const Data& object : objects->Items()) PutListed(object);
    }
  }

  std::vector<TileLow> Tiles() const {
    std::vector<TileLow> tiles;
    // Starts one cell before the grid and ends one after it, so that cells at its edge get
    // barriers too. Rows run from the bottom up.
    for (int column = -1; column <= size_.x; ++column) {
      for (int row = size_.y; row >= -1; --row) {
        const Vec2i place(column, row);
        const Cell& cell = At(place);
        // Outside cells are kept only if they hold objects or border on an inside cell; the rest
        // would be barriers nobody can reach.
        if (!cell.inside && cell.objects.empty() && !TouchesInside(place)) continue;
        TileLow& tile = tiles.emplace_back(TileIdAt(place));
        tile.tileObjects = cell.objects;
        // In a grid of 5 columns and 3 rows, columns 0 to 4 become -2 to 2. Rows count downwards
        // but `gY` upwards, so rows 0 to 2 become 1 to -1.
        tile.gX = column - size_.x / 2;
        tile.gY = size_.y - 1 - row - size_.y / 2;
      }
    }
    return tiles;
  }

 private:
  struct Cell {
    bool inside = false;
    /// None where the legend names only objects.
    Ref<Tile> tile;
    std::vector<StoredKeys> objects;
  };

  bool Holds(Vec2i place) const { return place.x >= 0 && place.x < size_.x && place.y >= 0 && place.y < size_.y; }
  std::size_t IndexOf(Vec2i place) const { return place.y * size_.x + place.x; }
  const Cell& At(Vec2i place) const { return Holds(place) ? cells_[IndexOf(place)] : beyond_; }

  void AddLegend(const Data& legend) {
    for (const Data& entry : legend.Entries()) {
      if (entry.Key().size() != 1) entry.Fail("a sign of the legend is one ASCII character");
      legend_[entry.Key().front()] = &entry;
    }
  }

  void ReadGrid(const Data& grid) {
    // Empty lines at the end must not count as rows, since they would move the centre.
    std::vector<std::string> rows = Split(grid.AsText(), '\n');
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    size_.y = Count(rows);
    for (const std::string& row : rows) size_.x = std::max(size_.x, Count(row));
    // The index just past the last row is the number of cells. Rows shorter than the widest leave
    // their missing cells outside.
    cells_.resize(IndexOf({0, size_.y}));

    for (int row = 0; row < size_.y; ++row) {
      for (int column = 0; column < Count(rows[row]); ++column) {
        const char sign = rows[row][column];
        if (Contains(kOutsideSigns, sign)) continue;
        if (!legend_.contains(sign)) grid.Fail(fmt::format("'{}' at [{}, {}] is not in the legend", sign, column, row));
        // Set before `Put`, because objects leave it alone while a barrier tile has to be able to
        // clear it.
        cells_[IndexOf({column, row})].inside = true;
        Put(*legend_[sign], {column, row}, Vec2(0));
      }
    }
  }

  void PutListed(const Data& object) {
    const Data& at = object.Require("at");
    const auto exact = ReadAs<Vec2>(at);
    const Vec2 nearest = glm::round(exact);
    if (!Rect{Vec2(0), Vec2(size_ - 1)}.Contains(nearest)) at.Fail("lies outside the grid");
    // The part lost in rounding becomes an offset: [2.25, 1.25] goes to cell [2, 1], a quarter
    // tile to the right and, as rows count downwards, minus a quarter tile in y.
    Put(object, Vec2i(nearest), (exact - nearest) * Vec2(World::tileSize, -World::tileSize));
  }

  void Put(const Data& entry, Vec2i place, Vec2 offset) {
    if (entry.IsList()) {
      for (const Data& part : entry.Items()) Put(part, place, offset);
      return;
    }

    Cell& cell = cells_[IndexOf(place)];
    // The number of objects already in the cell is the salt, so two of a kind in one cell get
    // different picks and jitter, yet the same ones at each reading. Putting an object in front of
    // others changes theirs.
    CellNoise noise(place, cell.objects.size());
    const Data& ids = entry.IsMap() ? entry.Require("id") : entry;
    const Ref<PoolElementBehaviour> element = RequireElement(ids.IsList() ? noise.Pick(ids.Items()) : ids);
    // A tile is no object: it replaces the cell's earlier tile, and its offset is not used.
    if (const Ref<Tile> tile = element.As<Tile>()) {
      cell.tile = tile;
      cell.inside = !tile->IsBarrier();
      return;
    }

    StoredKeys& object = cell.objects.emplace_back();
    object.Write("elementId", element->elementId);
    if (!entry.IsMap()) return;
    if (const Data* given = entry.Find("offset")) offset += ReadAs<Vec2>(*given);
    if (const Data* jitter = entry.Find("jitter")) offset += noise.Offset(jitter->AsFloat());
    object.Write("offsetX", offset.x);
    object.Write("offsetY", offset.y);
    CopyStoredKeys(entry, object);
  }

  static void CopyStoredKeys(const Data& entry, StoredKeys& object) {
    for (const Data& value : entry.Entries()) {
      if (Contains(kPlacementKeys, value.Key())) continue;
      // `TileLow` joins its parts with ':', so a value such as "a:b" would come back as two parts.
      const bool storable = std::ranges::all_of(value.Key() + value.AsText(),
                                                [](char c) { return c >= ' ' && c <= '~' && c != ':' && c != '='; });
      if (!storable) value.Fail("stored keys and values are ASCII without ':', '=' or line breaks");
      object.Write(value.Key(), value.AsText());
    }
  }

  bool TouchesInside(Vec2i place) const {
    // Diagonals count as well, so the ring of barriers has no gaps at corners.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (At(place + Vec2i(dx, dy)).inside) return true;
      }
    }
    return false;
  }

  std::string TileIdAt(Vec2i place) const {
    const Cell& cell = At(place);
    if (!cell.inside) return std::string(kBarrierTileId);
    return cell.tile ? cell.tile->elementId : GroundAround(place);
  }

  /// The walkable ground that most of the four neighbours have, so that an object's sign leaves no hole in a path.
  std::string GroundAround(Vec2i place) const {
    // With path on two sides and grass on one, path wins 2 to 1. On a tie the first entry of
    // `votes` wins; without any vote the cell gets the empty tile.
    OrderedMap<int> votes;
    for (const Vec2i side : TileGrid::kSides) {
      const Ref<Tile> tile = At(place + side).tile;
      if (tile && !tile->isBlocker) ++votes[tile->elementId];
    }
    const auto most = std::ranges::max_element(votes, {}, &OrderedMap<int>::Entry::second);
    return most == votes.end() ? std::string(kEmptyTileId) : most->first;
  }

  std::map<char, const Data*> legend_;
  Vec2i size_{0};
  std::vector<Cell> cells_;
  // Answers for places off the grid, so neighbours can be looked up without checking the bounds.
  Cell beyond_;
};

}  // namespace

std::vector<TileLow> ReadChamberLayout(const Data& file) { return Layout(file).Tiles(); }

}  // namespace grubbin
