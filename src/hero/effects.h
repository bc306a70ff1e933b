#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace grubbin {

class TileObject;

// What a hurt and a healing look like, on the hero and on a poop alike.

/// On the rim of a body, towards whoever hurt it; in its middle when nobody did.
void SpillBlood(Vec2 centre, float radius, Ref<TileObject> perpetrator, Color color);
Sequence HealAuraSequence(Ref<Node> healed, Vec2 offset);

}  // namespace grubbin
