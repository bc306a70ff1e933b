/*
 * Builds effects by name from templates that are loaded when the manager is created. Both
 * CreateModificatorWith overloads look the template up, let it judge the owner and then copy it
 * under the owner's list. Binding and starting the copy is left to the caller.
 */
#include "enemies/modificators_manager.h"

#include "enemies/modificator.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "hero/player.h"
#include "world/tile_object_modificators.h"

namespace grubbin {
namespace {

Ref<Modificator> CopyInto(const TileObjectModificators& list, Ref<Modificator> original, std::string_view name) {
  const Ref<Modificator> copy = Instantiate(original, list.modificatorsTransform);
  // Modificator takes its id from its name, so the copy is named after the key it was asked for
  // by.
  copy->GetNode().SetName(std::string(name));
  return copy;
}

}  // namespace

void ModificatorsManager::OnCreated() {
  SingletonBehaviour::OnCreated();
  // The table is static and not owned by one manager, so a filled one is kept and not loaded
  // again.
  if (!allModificatorTemplates->empty()) return;
  for (const Ref<Modificator>& original : Resources::LoadAll<Modificator>("Modificators")) {
    (*allModificatorTemplates)[ToLower(original->Name())] = original;
  }
}

// The name is looked up as it is given, while the keys are in lower case; a caller has to pass it
// in lower case.
Ref<Modificator> ModificatorsManager::CreateModificatorWith(Ref<TileObject> to, std::string_view name) {
  const Ref<Modificator> original = Require(name, "Poop");
  // The template is tested first because CanBeAdded is called on it. An object without a list
  // cannot carry effects and gets none.
  if (!original || !to->tileObjectModificators || !original->CanBeAdded(to)) return nullptr;
  return CopyInto(*to->tileObjectModificators, original, name);
}

Ref<Modificator> ModificatorsManager::CreateModificatorWith(Ref<Player> player, std::string_view name) {
  const Ref<Modificator> original = Require(name, "Player");
  if (!original || !original->CanBeAddedToPlayer()) return nullptr;
  // The hero's list is dereferenced without a test, so it has to exist by now.
  return CopyInto(*player->tileObjectModificators, original, name);
}

Ref<Modificator> ModificatorsManager::Require(std::string_view name, std::string_view ownerKind) const {
  const Ref<Modificator> original = GetModificatorTemplateWith(name);
  // A content fault, told once: clouds add their effect every few frames, and would flood the log.
  if (!original)
    ReportProblem("ModificatorsManager {} error: modificator with name:{} doesn't exist.", ownerKind, name);
  return original;
}

}  // namespace grubbin
