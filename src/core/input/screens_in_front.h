#pragma once

namespace grubbin {

/// Whether a conversation, the inventory, its options or a shop has the player's attention. Each way of steering yields
/// to these, and to some further screens of its own.
bool IsTalkOrMenuInFront();

}  // namespace grubbin
