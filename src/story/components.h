/*
 * Declares the single call that adds the story's component types.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterStoryComponents(ComponentRegistry& registry);

}  // namespace grubbin
