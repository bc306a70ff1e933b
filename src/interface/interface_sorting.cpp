/*
 * Moves renderers into the interface layer on loading, adding the screen's order to their own.
 */
#include "interface/interface_sorting.h"

#include "engine/render/renderer.h"
#include "engine/resources/fields.h"

namespace grubbin {

void InterfaceSorting::Describe(Fields& fields) { fields("sortingOrder", sortingOrder); }

void InterfaceSorting::OnLoaded(std::string_view) {
  for (const auto& renderer : GetNode().GetComponentsInChildren<Renderer>()) {
    // With nested sorters, each renderer belongs to the nearest one above it. An order of 3 under
    // 100 becomes 103, once only.
    const bool isOurs = renderer->GetNode().GetComponentInParent<InterfaceSorting>() == this;
    if (!isOurs || renderer->sortingLayer == SortingLayer::Interface) continue;
    renderer->sortingLayer = SortingLayer::Interface;
    renderer->sortingOrder += sortingOrder;
  }
}

}  // namespace grubbin
