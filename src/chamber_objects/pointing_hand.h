#pragma once

#include "core/globals.h"
#include "engine/scene/node.h"

namespace grubbin {

/// Call it in every frame: a hand that shows also bobs.
inline void ShowPointingHand(Node& hand, bool shown) {
  hand.SetActive(shown);
  if (shown) hand.SetLocalPosition(Globals::GetTutorialHandLocalPosition(1));
}

}  // namespace grubbin
