#include "app/game_start.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/global_settings.h"
#include "engine/host/launch.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"

namespace grubbin {
namespace {

void RequireFile(std::string_view kind, const std::string& folder, const std::string& name) {
  if (!Resources::FindFile(folder + name, ".yaml"))
    throw std::runtime_error(fmt::format("There is no {} '{}'.", kind, name));
}

}  // namespace

void StartGame(std::string scene) {
  const Launch& launch = Launch::Current();
  if (!launch.chamber.empty()) RequireFile("chamber", "Chambers/", launch.chamber);
  if (scene.empty()) scene = launch.chamber.empty() ? "logo" : "main";
  RequireFile("scene", "Scenes/", scene);

  // The title restores the settings, but a developer may never pass it.
  if (launch.pad) GlobalSettings::SetControlsType(InputType::Pad);
  Stage::LoadScene(std::move(scene));
}

}  // namespace grubbin
