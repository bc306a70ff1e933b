/*
 * Keeps a slot's header as key lines and derives the slot's caption, play time and game state from
 * them. LoadHeaderLocal fills the lines from FakePrefs, or with the default header when the record
 * is absent or unusable. Numbers are read through Count and PlayTime, which replace damaged values
 * instead of failing. Apart from that, one static set of items, coins and gems, shared by the
 * slots, is stored from the hero and later given back.
 */
#include "saves/save_slot_header.h"

#include "core/counts.h"
#include "core/globals.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "hero/player.h"
#include "saves/fake_prefs.h"
#include "saves/save_slots_manager.h"
#include "saves/timestamp.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// Thirty years; sums with it still fit an int.
constexpr float kLongestPlayTime = 1e9f;
constexpr Globals::CoinsGemsStyle kCaptionStyle{
    .black = true, .hideGemsZero = true, .iconScalePercentage = 150, .spaceBetween = true};

}  // namespace

// The "end" line is not part of the key lines, since reading stops before adding it, so it is
// appended here.
std::string SaveSlotHeader::HeaderSaveData::DataToString() const { return headerData.ToText() + "end\n"; }

bool SaveSlotHeader::HeaderSaveData::SetWithStringData(std::string_view data) {
  // Recurses once at most, as the default text begins with "timestamp". Empty text takes this path
  // too, and the result is then true.
  if (!data.starts_with('t')) return SetWithStringData(DefaultHeaderToString());
  headerData.clear();
  try {
    for (const std::string& line : SplitLines(data)) {
      if (line == "end") return true;
      headerData.AddLine(line);
    }
  } catch (const std::exception& error) {
    LogError("{}", error.what());
  }
  // Reached when "end" is missing or a line could not be added. The lines read up to there stay in
  // `headerData`.
  return false;
}

int SaveSlotHeader::HeaderSaveData::Count(const KeyLines& header, std::string_view key, KeyLines::Damage damage) {
  // Text such as "-5" or "abc" gives 0, while a valid number above kLargestCount is lowered to it.
  const int count = header.FirstInt(key, 0, std::numeric_limits<int>::max(), damage).value_or(0);
  return std::min(count, kLargestCount);
}

float SaveSlotHeader::HeaderSaveData::PlayTime(const KeyLines& header, KeyLines::Damage damage) {
  return header.FirstFloat("gameplayTime", 0, kLongestPlayTime, damage).value_or(0);
}

std::string SaveSlotHeader::DefaultHeaderToString() {
  return fmt::format("timestamp={}\ngameplayTime=0\ncoins=0\ngems=0\ncurrentChamber={}\nend\n",
                     TimestampToText(TimestampNow()), kTutorialChamberId);
}

std::string SaveSlotHeader::GetStatus() const {
  if (empty) return "";
  // This runs in every frame, so a damaged value is not logged here; starting the slot logs it.
  constexpr auto kQuiet = KeyLines::Damage::Unlogged;
  const KeyLines& header = headerDataStored.headerData;
  // The minute under way counts as a full one: 0 seconds shows as 0:01, and 3599 seconds make 59 +
  // 1 = 60 minutes, shown as 1:00.
  const int minutes = static_cast<int>(HeaderSaveData::PlayTime(header, kQuiet)) / 60 + 1;
  return fmt::format("{}<br><sprite name=\"time_black\">{}:{:02}",
                     Globals::GetCoinsGemsText(HeaderSaveData::Coins(header, kQuiet),
                                               HeaderSaveData::Gems(header, kQuiet), kCaptionStyle),
                     minutes / 60, minutes % 60);
}

void SaveSlotHeader::LoadHeaderLocal() {
  const std::string text = FakePrefs::GetString(SaveSlotsManager::GetSlotPathToHeader(slotNumber));
  empty = false;
  // The test for empty text has to come first. SetWithStringData would accept it as a default
  // header and return true, and an unused slot would pass for a used one.
  if (text.empty() || !headerDataStored.SetWithStringData(text)) SetEmptySlot();
}

void SaveSlotHeader::SaveHeaderLocal() const {
  FakePrefs::SetString(SaveSlotsManager::GetSlotPathToHeader(slotNumber), headerDataStored.DataToString());
}

void SaveSlotHeader::SetEmptySlot() {
  headerDataStored.SetWithStringData(DefaultHeaderToString());
  empty = true;
}

void SaveSlotHeader::SetIngameStatesWithGameplayTime() {
  // A damaged play time reads as 0, so the timer then starts over.
  playTimer = HeaderSaveData::PlayTime(headerDataStored.headerData);
  headerDataStored.SetIngameStates();
}

void SaveSlotHeader::StoreCoinsGemsItemsFromPlayer() {
  *itemsCollectedStored = Player::GetCollectedItems();
  *coinsCollectedStored = Player::GetCollectedCoins();
  *gemsCollectedStored = Player::GetCollectedGems();
  LogError("coins stored: {}", *coinsCollectedStored);
  LogError("gems stored: {}", *gemsCollectedStored);
}

// Changes only the stored amount, which reaches the hero when RestoreCoinsGemsItemsToPlayer runs.
void SaveSlotHeader::AddStoredCoins(int coins) { *coinsCollectedStored = CappedSum(*coinsCollectedStored, coins); }

void SaveSlotHeader::AddStoredGems(int gems) { *gemsCollectedStored = CappedSum(*gemsCollectedStored, gems); }

void SaveSlotHeader::AddStoredItem(std::string_view elementId, int count) {
  Player::AddToItems(*itemsCollectedStored, elementId, count);
}

// Replaces what the hero holds instead of adding to it, so StoreCoinsGemsItemsFromPlayer must have
// run before. Otherwise coins and gems are set from their initial 0.
void SaveSlotHeader::RestoreCoinsGemsItemsToPlayer() {
  Player::SetCollectedItems(*itemsCollectedStored);
  Player::SetCollectedCoins(*coinsCollectedStored);
  Player::SetCollectedGems(*gemsCollectedStored);
}

}  // namespace grubbin
