/*
 * Declares the call that adds the save components to a registry.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterSaveComponents(ComponentRegistry& registry);

}  // namespace grubbin
