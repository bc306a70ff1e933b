/*
 * Declares the single entry point for registering the core components.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace grubbin
