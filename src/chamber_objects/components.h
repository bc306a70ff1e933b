/*
 * Lets GameComponents register the chamber objects without including their headers.
 */
#pragma once

namespace grubbin {

class ComponentRegistry;

void RegisterChamberObjectComponents(ComponentRegistry& registry);

}  // namespace grubbin
