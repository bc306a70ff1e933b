/*
 * Declares the one call that registers the hero's component types.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterHeroComponents(ComponentRegistry& registry);

}  // namespace grubbin
