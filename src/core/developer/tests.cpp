/*
 * Times alternative ways of doing the same work and logs the seconds each takes. Update starts the
 * nearest-point experiment from the keyboard; the others are static and have to be called from
 * elsewhere. The file's helpers measure a callable with a steady clock, and most results pass
 * through a volatile sink or into the log so that the work has a visible effect.
 */
#include "core/developer/tests.h"

#include <chrono>
#include <map>
#include <numeric>
#include <unordered_map>

#include "engine/base/random.h"
#include "engine/host/launch.h"
#include "engine/input/input.h"
#include "hero/player.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// Where results go, so that the compiler cannot drop the work that is being timed.
volatile long long sink = 0;

template <class Work>
float SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

template <class Work>
void LogTime(std::string_view label, Work work) {
  LogInfo("{}{}", label, SecondsOf(work));
}

// Times building a dictionary and then one look-up in it. emplace ignores a key that is already
// there, so duplicate records collapse into one entry. The wanted record must come from the same
// list, because at throws for a missing key.
template <class Dictionary, class MakeKey>
void TimeDictionary(std::string_view name, const std::vector<Tests::Test2>& records, Tests::Test2 wanted, MakeKey key) {
  Dictionary dictionary;
  LogTime(fmt::format("== test2 create {}: ", name), [&] {
    for (const Tests::Test2& record : records) dictionary.emplace(key(record), record);
  });
  LogTime(fmt::format("== test2 {}: ", name), [&] { sink = dictionary.at(key(wanted)).x; });
}

}  // namespace

void Tests::Update() {
  if (Launch::Current().developer && Input::Pressed(Key::L)) TestNearestPoint();
}

void Tests::TestNearestPoint() {
  constexpr int kPoints = 10'000;
  constexpr int kReach = 1000;
  std::vector<Vec2> points(kPoints);
  for (Vec2& point : points) point = {Random::Range(-kReach, kReach), Random::Range(-kReach, kReach)};

  const auto nearer = [](Vec2 a, Vec2 b) { return Length(b) < Length(a) ? b : a; };
  const auto report = [](std::string_view label, auto find) {
    // Declared outside the timed callable so that the point can be logged after the clock has
    // stopped, keeping the cost of formatting out of the figure.
    Vec2 nearest;
    const float seconds = SecondsOf([&] { nearest = find(); });
    LogInfo("== list1 min: ({}, {})", nearest.x, nearest.y);
    LogInfo("{}{}", label, seconds);
  };
  // Captures the points by value, since sorting in place would hand the later two contenders an
  // ordered list. The copy is made when the lambda is created, before the clock starts. It is
  // mutable because the sort changes that copy.
  report("== sort way: ", [points]() mutable {
    std::ranges::sort(points, {}, Length);
    return points.front();
  });
  report("== for way: ", [&] { return *std::ranges::min_element(points, {}, Length); });
  // Folds the list while carrying the nearest point so far. Starting from the first point is
  // harmless, as it merely meets itself once, and on a tie the earlier point stays.
  report("== aggregate way: ", [&] { return std::accumulate(points.begin(), points.end(), points.front(), nearer); });
}

void Tests::TestSearchInListDictionary() {
  constexpr int kRecords = 1'000'000;
  constexpr int kReach = 2'000'000;
  std::vector<Test2> records;
  LogTime("== test2 create list: ", [&] {
    for (int i = 0; i < kRecords; ++i)
      records.push_back({Random::Range(-kReach, kReach), Random::Range(-kReach, kReach)});
  });
  const Test2 anywhere = Random::Pick(records);
  // Stores the index of the first match, found by a linear scan, so the time depends on where the
  // picked record happens to lie.
  LogTime("== test2 list: ", [&] { sink = std::ranges::find(records, anywhere) - records.begin(); });

  // The predicate ignores the record and draws a number, so each record has a chance of about 1.5
  // percent. The pick therefore tends to lie near the front, on average around the 67th place.
  // Should no draw succeed, the earlier pick stands in.
  const auto early = std::ranges::find_if(records, [](const Test2&) { return Random::Range(0, 1000) < 15; });
  const Test2 wanted = early == records.end() ? anywhere : *early;
  using Key = Pair<int, int>;
  TimeDictionary<std::unordered_map<Key, Test2, Key::Hash>>("dict", records, wanted,
                                                            [](Test2 r) { return Key{r.x, r.y}; });
  // Builds a string such as 3;-7 for each record, and that formatting counts towards both the
  // creation and the look-up time.
  TimeDictionary<std::unordered_map<std::string, Test2>>("dict2", records, wanted,
                                                         [](Test2 r) { return fmt::format("{};{}", r.x, r.y); });
  TimeDictionary<std::map<std::pair<int, int>, Test2>>("dict3", records, wanted,
                                                       [](Test2 r) { return std::pair(r.x, r.y); });
}

void Tests::TestForForeach() {
  constexpr int kEntries = 10'000;
  std::unordered_map<int, int> dictionary;
  for (int i = 0; i < kEntries; ++i) dictionary[i] = i;

  LogTime("== test3 dict for: ", [&] {
    // Each key from 0 up was inserted above, so operator[] finds them all and adds nothing while
    // being timed.
    for (int i = 0; i < kEntries; ++i) sink = dictionary[i];
  });
  LogTime("== test3 dict foreach: ", [&] {
    for (const auto& [key, value] : dictionary) sink = key + value;
  });
  LogTime("== test3 dict foreach values: ", [&] {
    for (const int value : std::views::values(dictionary)) sink = value;
  });
}

void Tests::TestPathFinding() {
  constexpr int kLookUps = 5000;
  constexpr int kReach = 10;
  // Needs a living player, since the look-ups scatter around the hero's tile, up to 10 tiles away
  // on each axis.
  const Vec2i centre = World::GetTiledPosition(Player::Instance()->GetPosition());
  int found = 0;
  const float seconds = SecondsOf([&] {
    for (int i = 0; i < kLookUps; ++i) {
      const Vec2i offset{Random::Range(-kReach, kReach + 1), Random::Range(-kReach, kReach + 1)};
      if (World::GetTileAtTiledPosition(centre + offset)) ++found;
    }
  });
  LogInfo("== test4 pathfinding for: {}       extsed/not existed = {}/{}", seconds, found, kLookUps);
}

}  // namespace grubbin
