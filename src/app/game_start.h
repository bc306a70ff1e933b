#pragma once

#include <string>

namespace grubbin {

/// Asks for the first scene of a new engine: the logo, unless a developer has named a scene or a chamber.
/// Throws, with one line, when there is none of that name.
void StartGame(std::string scene = "");
/// After the last frame. Throws, with one line, when the run ends with progress that could not be saved.
void FinishGame();

}  // namespace grubbin
