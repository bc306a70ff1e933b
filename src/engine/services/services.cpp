/*
 * Fills each gap in the given set of services with the real one, then makes the set reachable
 * through one global pointer until this object goes. The store comes first, because the cloud
 * saves are told which folder it holds. Pump moves the cloud, adverts and probe along before it
 * delivers completions, so that results they have just posted can be among them.
 */
#include "engine/services/services.h"

#include "engine/services/folder_cloud_saves.h"
#include "engine/services/http_probe.h"
#include "engine/services/placeholder_adverts.h"
#include "engine/services/sqlite_store.h"
#include "engine/services/system_desktop.h"

namespace grubbin {
namespace {

Services* current = nullptr;

}  // namespace

Services::Services(ServiceSettings settings) : set_(std::move(settings.replacements)) {
  std::filesystem::path storeFolder;
  if (!set_.store) storeFolder = OpenStore(settings.dataFolder);
  if (!set_.cloud) {
    set_.cloud = std::make_shared<FolderCloudSaves>(settings.cloudFolder, settings.cloudRecords, storeFolder);
  }
  if (!set_.adverts) set_.adverts = std::make_shared<PlaceholderAdverts>();
  if (!set_.analytics) set_.analytics = std::make_shared<LogAnalytics>();
  if (!set_.probe) set_.probe = std::make_shared<HttpProbe>(settings.probeUrls);
  if (!set_.desktop) set_.desktop = std::make_shared<SystemDesktop>();
  // Set last, so that a throw while the store is opened leaves no pointer to a half-made object.
  current = this;
}

Services::~Services() { current = nullptr; }

Services& Services::Current() {
  if (!current) throw std::logic_error("The services exist only while the engine runs");
  return *current;
}

std::filesystem::path Services::OpenStore(const std::filesystem::path& folder) {
  if (folder.empty()) {
    set_.store = std::make_shared<MemoryStore>();
    return {};
  }
  const auto store = std::make_shared<SqliteStore>(folder);
  set_.store = store;
  return store->Folder();
}

void Services::Pump() {
  set_.cloud->Pump();
  set_.adverts->Pump();
  set_.probe->Pump();
  DeliverCompletions();
}

}  // namespace grubbin
