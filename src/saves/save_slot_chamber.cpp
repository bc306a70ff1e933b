/*
 * Turns a stored chamber into zipped lines of text and back, and moves that text to and from
 * FakePrefs. Saving takes two calls in order: SetPlayerPosAndChamberLow captures the hero's
 * position and the chamber, then SaveChamberLocal writes them under the current slot. Loading
 * hands a chamber to WorldGenerator only after the whole record has been read. The lines carry no
 * names beyond the time stamp, so writer and reader must keep the same order.
 */
#include "saves/save_slot_chamber.h"

#include "core/globals.h"
#include "core/text_packing.h"
#include "engine/base/strings.h"
#include "hero/player.h"
#include "saves/fake_prefs.h"
#include "saves/key_lines.h"
#include "saves/save_slots_manager.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

// Hands out each line once, in order. Running past the end throws, which SetChamberWith turns into
// a failed load.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : lines_(SplitLines(text)) {}

  std::string Next() {
    if (next_ == lines_.size()) throw std::runtime_error("the record ends early");
    return std::move(lines_[next_++]);
  }

  std::vector<std::string> NextJoinedList() {
    const std::string line = Next();
    // No track rather than one named "", so that a chamber without music still silences it after a reload.
    return line.empty() ? std::vector<std::string>() : Split(line, ':');
  }

  /// A line with a count, and that many lines.
  std::vector<std::string> NextBlock() {
    // The line "2" takes the next two lines. Zero or a negative count takes none, and a count
    // larger than the rest of the record throws in Next.
    const std::optional<int> count = TryParseInt(Next());
    if (!count) throw std::runtime_error("a count is no number");
    std::vector<std::string> block;
    for (int left = *count; left > 0; --left) block.push_back(Next());
    return block;
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

StoredKeys SavePoint() {
  StoredKeys keys;
  keys.Write("elementId", "Others/StartPoint");
  keys.Write("dead", false);
  keys.Write("offsetX", 0.0f);
  keys.Write("offsetY", 0.0f);
  keys.Write("state", TileObject_StartExit::State::Open);
  keys.Write("enterCounter", 0);
  keys.Write("exitLockedInThisVersion", false);
  keys.Write("linkId", kSaveLink);
  keys.Write("keysUsedCount", 0);
  return keys;
}

void AddSavePoint(ChamberLow& chamber, Vec2i cell) {
  const auto tile = std::ranges::find(chamber.tilesLowList, cell, [](const TileLow& t) { return Vec2i(t.gX, t.gY); });
  if (tile != chamber.tilesLowList.end()) {
    tile->AddTileObject(SavePoint());
  } else {
    LogError("CreateRecordMain withCreateSaveStartPoint   brak tile na ktorym stal gracz w {}", chamber.chamberId);
  }
}

}  // namespace

void SaveSlotChamber::SetPlayerPosAndChamberLow() {
  savePlayerPosition_ = Player::Instance()->GetPosition();
  saveChamberLow_ = WorldGenerator::GetChamberLow(chamberId_);
  // SaveChamberLocal dereferences the pointer unchecked, so an absent chamber must stop here.
  if (!saveChamberLow_) throw std::logic_error(fmt::format("the chamber '{}' has not been stored", chamberId_));
}

void SaveSlotChamber::SaveChamberLocal() {
  FakePrefs::SetString(SaveSlotsManager::Instance()->GetCurrentSlotPathTo(chamberId_),
                       ChamberToString(*saveChamberLow_, savePlayerPosition_));
}

void SaveSlotChamber::LoadChamberLocal(const std::string& chamberPath) {
  const auto chamber = std::make_shared<ChamberLow>(chamberId_);
  // The record is read into a fresh object, so one that fails halfway is dropped and the chamber
  // store keeps what it had.
  if (SetChamberWith(FakePrefs::GetString(chamberPath), *chamber)) WorldGenerator::AddChamberLow(chamber);
}

std::string SaveSlotChamber::ChamberToString(ChamberLow& chamberLow, Vec2 playerPos) {
  timestamp_ = TimestampNow();
  // Must come before the tiles are written below, or the record would lack the save point.
  AddSavePoint(chamberLow, World::GetTiledPosition(playerPos));

  // Each list follows its own count. One background and two tiles make ten lines: time stamp,
  // place text, two music lines, "1", the background, "2", the two tiles and "end". A value with a
  // line break in it would shift all that follows.
  std::string text = fmt::format("timestamp={}\n{}\n{}\n{}\n{}\n", TimestampToText(timestamp_),
                                 chamberLow.placeTextInfo, Globals::ListToString(chamberLow.explorationMusic),
                                 Globals::ListToString(chamberLow.battleMusic), chamberLow.backgroundLowList.size());
  for (const std::string& background : chamberLow.backgroundLowList) text += background + '\n';
  text += fmt::format("{}\n", chamberLow.tilesLowList.size());
  for (const TileLow& tile : chamberLow.tilesLowList) text += tile.GetAsString() + '\n';
  return Globals::Zip(text + "end\n");
}

// On false, `chamberLow` and `timestamp_` may already hold what was read before the failure. Empty
// data fails without a log entry.
bool SaveSlotChamber::SetChamberWith(std::string_view data, ChamberLow& chamberLow) try {
  if (data.empty()) return false;
  LineReader lines(Globals::Unzip(data));
  const std::optional<Timestamp> written = ParseTimestampLine(lines.Next());
  if (!written) throw std::runtime_error("the time stamp is damaged");
  timestamp_ = *written;

  chamberLow.placeTextInfo = lines.Next();
  chamberLow.explorationMusic = lines.NextJoinedList();
  chamberLow.battleMusic = lines.NextJoinedList();
  chamberLow.backgroundLowList = lines.NextBlock();
  chamberLow.tilesLowList.clear();
  for (const std::string& line : lines.NextBlock()) chamberLow.tilesLowList.emplace_back().SetFromString(line);
  // The closing line shows that the tile count matched the tiles and that nothing was cut off.
  return lines.Next() == "end";
} catch (const std::exception& error) {
  LogInfo("SetChamberWith exception : {}", error.what());
  return false;
}

}  // namespace grubbin
