#pragma once

#include "engine/render/image.h"

namespace grubbin {

class Engine;

/// Starts the game in the chamber that the engine was launched with, and shows all of it without the interface.
Image PhotographChamber(Engine& engine, float zoom);

}  // namespace grubbin
