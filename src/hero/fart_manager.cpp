/*
 * Fills a static map with one instance of each fart template and answers look-ups from it.
 */
#include "hero/fart_manager.h"

#include "engine/base/problems.h"
#include "engine/resources/resources.h"
#include "hero/fart.h"

namespace grubbin {

void FartManager::OnCreated() {
  SingletonBehaviour::OnCreated();
  // A later manager finds the map filled and makes no second set.
  if (!allFarts_->empty()) return;
  for (const Ref<Fart>& fartTemplate : Resources::LoadAll<Fart>("Farts")) {
    const Ref<Fart> fart = Instantiate(fartTemplate);
    // The map outlives the scene, so its farts must too.
    fart->GetNode().KeepAcrossScenes();
    (*allFarts_)[fart->Name()] = fart;
  }
}

Ref<Fart> FartManager::GetFartWith(std::string_view name) {
  const Ref<Fart> fart = allFarts_->Get(name);
  // An unknown name is reported and yields null, which the caller must expect.
  if (!fart) ReportProblem("FartManager error: fart with name:{} doesn't exist.", name);
  return fart;
}

std::vector<Ref<Fart>> FartManager::GetFartsList() {
  std::vector<Ref<Fart>> farts;
  for (const auto& [name, fart] : *allFarts_) farts.push_back(fart);
  return farts;
}

}  // namespace grubbin
