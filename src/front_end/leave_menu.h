#pragma once

#include "engine/sequence/sequence.h"

namespace grubbin {

/// Fades the picture and the music out before a game starts.
Sequence LeaveMenuSequence();

}  // namespace grubbin
