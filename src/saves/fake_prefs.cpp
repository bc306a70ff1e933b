#include "saves/fake_prefs.h"

#include "engine/base/log.h"
#include "engine/services/key_value_store.h"
#include "engine/services/services.h"

namespace grubbin::FakePrefs {

bool Save() {
  const bool saved = Services::GetStore().Commit();
  if (!saved) LogError("The game could not be saved; the last save is unchanged.");
  return saved;
}

void DeleteAll() { Services::GetStore().DeleteAll(); }
bool HasKey(const std::string& key) { return Services::GetStore().Has(key); }
void DeleteKey(const std::string& key) { Services::GetStore().Delete(key); }
void SetString(const std::string& key, std::string value) { Services::GetStore().Set(key, std::move(value)); }

std::string GetString(const std::string& key, std::string_view defaultValue) {
  return Services::GetStore().Get(key).value_or(std::string(defaultValue));
}

}  // namespace grubbin::FakePrefs
