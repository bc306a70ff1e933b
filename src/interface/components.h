/*
 * Declares the one function that registers the interface's component types.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterInterfaceComponents(ComponentRegistry& registry);

}  // namespace grubbin
