/*
 * Fills the version and the build time from the first two lines of the "version" text.
 */
#include "core/version_manager.h"

#include "engine/base/strings.h"
#include "engine/resources/resources.h"

namespace grubbin {

void VersionManager::OnCreated() {
  // A version already filled in is kept, and the text isn't read again.
  if (!version->empty()) return;
  const std::vector<std::string> lines = Split(Resources::LoadText("version").value_or(""), '\n');
  *version = lines[0];
  if (lines.size() > 1) *buildTime = lines[1];
}

}  // namespace grubbin
