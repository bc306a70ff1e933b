/*
 * Declares the function that adds the engine's own components to a registry.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace grubbin
