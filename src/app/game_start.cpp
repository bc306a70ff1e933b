#include "app/game_start.h"

#include <stdexcept>

#include <fmt/format.h>

#include "chamber_objects/recipes_manager.h"
#include "core/global_settings.h"
#include "engine/host/launch.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"
#include "interface/ingame_button_cancel_attack.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "saves/fake_prefs.h"
#include "saves/save_slots_settings.h"
#include "story/quest_manager.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

constexpr std::string_view kLogoScene = "logo";
constexpr std::string_view kTitleScene = "menu";

void RequireFile(std::string_view kind, const std::string& folder, const std::string& name) {
  if (!Resources::FindFile(folder + name, ".yaml"))
    throw std::runtime_error(fmt::format("There is no {} '{}'.", kind, name));
}

/// Gives a game that starts beyond the tutorial what the tutorial would have: the first recipe and the whole HUD.
class TutorialSkip : public Component {
 public:
  void Update() override {
    const Ref<WorldGenerator> generator = WorldGenerator::DoesInstanceExist();
    if (!generator || generator->IsGenerationInProgress()) return;
    GetNode().Destroy();

    QuestManager::GetQuestWith("Tutorial")->state = Quest::QuestState::Completed;
    const Ref<IngameInterface> hud = IngameInterface::Instance();
    hud->OnCanPoo(false);
    hud->OnFirstPoop();
    hud->buttonCancelAttack->Show("cant_poo");
    const Ref<Recipe> recipe = RecipesManager::Instance()->GetRecipeWith(0);
    recipe->OnCommonPoopRecipe();
    hud->buttonPoop->SwitchCurrentRecipeTo(recipe);
  }
};

}  // namespace

void StartGame(std::string scene) {
  const Launch& launch = Launch::Current();
  if (!launch.chamber.empty()) RequireFile("chamber", "Chambers/", launch.chamber);
  if (scene.empty()) scene = launch.chamber.empty() ? kLogoScene : "main";
  RequireFile("scene", "Scenes/", scene);

  // A developer may start past the title, which restores the settings. Nothing is written here, since the display that
  // the run needs has not been opened yet.
  if (scene != kLogoScene && scene != kTitleScene) SaveSlotsSettings::RestoreOnce();
  if (launch.pad) GlobalSettings::SetControlsType(InputType::Pad);
  if (!launch.chamber.empty() && launch.chamber != kTutorialChamberId) {
    const Ref<Node> skip = Node::Create("TutorialSkip");
    skip->KeepAcrossScenes();
    skip->AddComponent<TutorialSkip>();
  }
  Stage::LoadScene(std::move(scene));
}

void FinishGame() {
  if (FakePrefs::LastSaveFailed()) {
    throw std::runtime_error("The game could not be saved before it ended; it will go on from the last save.");
  }
}

}  // namespace grubbin
