/*
 * Declares the registration call; a reference parameter needs only the forward declaration.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterFrontEndComponents(ComponentRegistry& registry);

}  // namespace grubbin
