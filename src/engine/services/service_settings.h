#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grubbin {

class Adverts;
class Analytics;
class CloudSaves;
class ConnectionProbe;
class Desktop;
class KeyValueStore;

/// One of each service. They are shared so that a test can keep its own from one run to the next.
struct ServiceSet {
  std::shared_ptr<KeyValueStore> store;
  std::shared_ptr<CloudSaves> cloud;
  std::shared_ptr<Adverts> adverts;
  std::shared_ptr<Analytics> analytics;
  std::shared_ptr<ConnectionProbe> probe;
  std::shared_ptr<Desktop> desktop;
};

struct ServiceSettings {
  /// "grubbin" in the user's data home. Throws when the environment names no home as an absolute folder.
  static std::filesystem::path DefaultDataFolder();

  /// Holds the store. With none, records last for the run only.
  std::filesystem::path dataFolder;
  /// With none, nobody can sign in.
  std::filesystem::path cloudFolder;
  /// The names of the game's records. The cloud folder may hold the player's own files too, and a send clears the
  /// left-over drafts of these alone.
  std::function<bool(std::string_view name)> cloudRecords;
  /// The first host and the fallback. With none, the game counts as online.
  std::vector<std::string> probeUrls;
  /// Those that are set take the place of the real ones.
  ServiceSet replacements;
};

}  // namespace grubbin
