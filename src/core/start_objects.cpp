/*
 * Brings up the managers that outlive a scene and handles two developer keys. The nodes made are
 * remembered in `made`, outside the component, so a further `StartObjects` finds them and makes no
 * second set. `OnCreated` loads the texts before it makes any manager.
 */
#include "core/start_objects.h"

#include "core/texts_from_csv.h"
#include "engine/host/launch.h"
#include "engine/input/input.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "interface/ingame_interface.h"
#include "saves/fake_prefs.h"
#include "saves/internet_manager.h"
#include "saves/save_slots_manager.h"
#include "world/chamber.h"

namespace grubbin {
namespace {

struct Made {
  Ref<Node> recipesManager;
  Ref<Node> saveSlotsManager;
  Ref<Node> internetManager;
  Ref<Node> musicManager;
  Ref<Node> interface;
};

PerRun<Made> made;

/// Tells whether it made the copy just now.
bool CopyOnce(Ref<Node>& copy, Ref<Node> original) {
  // A missing template leaves the field empty, so a later `StartObjects` that has one can still
  // make the copy.
  if (copy || !original) return false;
  copy = Instantiate(original);
  copy->KeepAcrossScenes();
  return true;
}

template <class Manager>
void MakeOnce(Ref<Node>& node) {
  if (node) return;
  node = Node::Create(std::string(TypeName<Manager>()));
  node->KeepAcrossScenes();
  node->AddComponent<Manager>();
}

void LoadAllChambers() {
  constexpr std::string_view kFolder = "Chambers/";
  for (const std::string& path : Resources::List(kFolder, ".yaml")) Chamber::Load(path.substr(kFolder.size()));
}

}  // namespace

void StartObjects::Describe(Fields& fields) {
  fields("recipesManagerTemplate", recipesManagerTemplate);
  fields("musicManagerTemplate", musicManagerTemplate);
  fields("interfaceTemplate", interfaceTemplate);
  fields("saveIconSprite", saveIconSprite);
}

void StartObjects::OnCreated() {
  TextsFromCSV::LoadUnlessLoaded();
  CopyOnce(made->recipesManager, recipesManagerTemplate);
  MakeOnce<SaveSlotsManager>(made->saveSlotsManager);
  // This is outside the once-only step: it runs for each `StartObjects`, with that one's sprite,
  // and relies on the manager made just above.
  SaveSlotsManager::Instance()->StartSaveIconObject(saveIconSprite);
  MakeOnce<InternetManager>(made->internetManager);
  CopyOnce(made->musicManager, musicManagerTemplate);
  // The interface is hidden only when it was copied just now; a `StartObjects` in a later scene
  // leaves it as it is.
  if (CopyOnce(made->interface, interfaceTemplate))
    IngameInterface::Instance()->HideIngameInterfaceImmediately(false, "");
}

void StartObjects::Update() {
  // Both keys need a developer launch and left Alt held down. F8 deletes all of `FakePrefs` and
  // saves that at once, so it can't be undone by a restart.
  if (!Launch::Current().developer || !Input::Held(Key::LeftAlt)) return;
  if (Input::Pressed(Key::F8)) {
    FakePrefs::DeleteAll();
    FakePrefs::Save();
  }
  if (Input::Pressed(Key::F11)) LoadAllChambers();
}

}  // namespace grubbin
