/*
 * Declares the one call that registers the world's component types.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterWorldComponents(ComponentRegistry& registry);

}  // namespace grubbin
