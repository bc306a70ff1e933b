/*
 * Declares the one call that registers the enemy components.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterEnemyComponents(ComponentRegistry& registry);

}  // namespace grubbin
