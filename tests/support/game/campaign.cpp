/*
 * Starts a short-lived engine so that chamber ids can be listed, and keeps those that begin with
 * "chamber_" or "cutscene_".
 */
#include "support/game/campaign.h"

#include "app/game_components.h"
#include "support/test_engine.h"

namespace grubbin {

std::vector<std::string> GameChamberIds() {
  const TestEngine engine({}, GameComponents());
  std::vector<std::string> ids = Chamber::AllIds();
  std::erase_if(ids, [](const std::string& id) { return !id.starts_with("chamber_") && !id.starts_with("cutscene_"); });
  return ids;
}

}  // namespace grubbin
