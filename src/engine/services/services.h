#pragma once

#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/cloud_saves.h"
#include "engine/services/connection_probe.h"
#include "engine/services/desktop.h"
#include "engine/services/key_value_store.h"
#include "engine/services/service_settings.h"

namespace grubbin {

/// Everything by which the game reaches beyond its own process. The engine owns the one object, for the length of a
/// run; outside a run the static functions throw.
class Services {
 public:
  /// Throws, with a line fit for the player, when the store cannot be opened.
  explicit Services(ServiceSettings settings);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  static KeyValueStore& GetStore() { return *Current().set_.store; }
  static CloudSaves& GetCloud() { return *Current().set_.cloud; }
  static Adverts& GetAdverts() { return *Current().set_.adverts; }
  static Analytics& GetAnalytics() { return *Current().set_.analytics; }
  static ConnectionProbe& GetProbe() { return *Current().set_.probe; }
  static Desktop& GetDesktop() { return *Current().set_.desktop; }

  /// Once a frame: moves the services along and runs the completions that are due.
  void Pump();

 private:
  static Services& Current();
  /// Gives the folder that the store holds, if any.
  std::filesystem::path OpenStore(const std::filesystem::path& folder);

  ServiceSet set_;
};

}  // namespace grubbin
