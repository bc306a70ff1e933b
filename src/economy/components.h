/*
 * Declares the call that adds the economy's components to a registry.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterEconomyComponents(ComponentRegistry& registry);

}  // namespace grubbin
