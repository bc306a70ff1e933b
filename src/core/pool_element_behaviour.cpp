/*
 * Switches an element between use and rest, and splits its "kind/name" id. `Use` and `StopUse`
 * change the node and the flag before they raise their event, so listeners already see the new
 * state.
 */
#include "core/pool_element_behaviour.h"

#include "engine/base/log.h"
#include "engine/resources/fields.h"

namespace grubbin {

void PoolElementBehaviour::Describe(Fields& fields) {
  fields("elementId", elementId);
  fields("region", region);
}

void PoolElementBehaviour::OnLoaded(std::string_view contentPath) {
  constexpr std::string_view kFolder = "Elements/";
  // Only a node without a parent is named: "Elements/Items/Carrot" gives "Items/Carrot".
  if (contentPath.starts_with(kFolder) && !GetNode().Parent()) elementId = contentPath.substr(kFolder.size());
}

Ref<PoolElementBehaviour> PoolElementBehaviour::Use() {
  GetNode().SetActive(true);
  inUse = true;
  onUse();
  return this;
}

void PoolElementBehaviour::StopUse() {
  GetNode().SetActive(false);
  inUse = false;
  onStopUse();
}

std::string PoolElementBehaviour::GetKindId() const {
  const std::size_t slash = elementId.find('/');
  if (slash == std::string::npos) LogError("GetKindId: zla skladnia elemntId");
  // With no slash, `slash` is `npos` and the whole id comes back after the logged error.
  return elementId.substr(0, slash);
}

std::string PoolElementBehaviour::GetNameId() const {
  const std::size_t slash = elementId.find('/');
  if (slash != std::string::npos) return elementId.substr(slash + 1);
  LogError("GetNameId: zla skladnia elemntId");
  return elementId;
}

}  // namespace grubbin
