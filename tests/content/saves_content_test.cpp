/*
 * Checks that names written into saves avoid the characters that records can't hold, and that each
 * item the hero can carry is marked rightly for saving. The first test reads names from the
 * managers and the shop of a running playtest, the second needs no more than the loaded item
 * templates.
 */
#include "app/game_components.h"
#include "chamber_objects/item.h"
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/resources/resources.h"
#include "story/quest_manager.h"
#include "support/game/playtest.h"

namespace grubbin {
namespace {

/// Records have no way to escape their separators.
const auto kStorable = testing::MatchesRegex("[A-Za-z0-9_/ -]*");

TEST(SavesContent, EveryNameThatARecordHoldsCanBeStored) {
  const Playtest game({.chamber = "arena"});
  for (const auto& [id, quest] : QuestManager::GetQuestsDictionary()) {
    EXPECT_THAT(id, kStorable);
    // The pattern must match the whole name but accepts an empty one, so a quest without such a
    // conversation passes.
    EXPECT_THAT(quest->duckInStartConversationName, kStorable);
  }
  for (const auto& [name, recipe] : RecipesManager::Instance()->recipesDict) EXPECT_THAT(recipe->recipeName, kStorable);
  const Ref<UpgradeShopScreen> shop = UpgradeShopScreen::Instance();
  for (const auto* tree : {&shop->upgradeGrubbinSlots, &shop->upgradePoopsSlots}) {
    for (const Ref<UpgradeSlot>& slot : *tree) EXPECT_THAT(slot->GetUpgradeName(), kStorable);
  }
  for (const Ref<Node>& track : Resources::LoadTemplate("Core/Music")->Children())
    EXPECT_THAT(track->Name(), kStorable);
}

TEST(SavesContent, WhatTheHeroCanCarryIsSavedUnlessItBelongsToAnAdventure) {
  const TestEngine engine({}, GameComponents());
  for (const Ref<Item>& item : Resources::LoadAll<Item>("Elements")) {
    if (!item->canBeAddedToInventory) continue;
    EXPECT_THAT(item->elementId, testing::StartsWith("Items/"));
    // Exactly one of the two must hold: an item under "Items/Adventure_" must not be saved, any
    // other one must be.
    EXPECT_NE(item->canBeSaved, item->elementId.starts_with("Items/Adventure_")) << item->elementId;
  }
}

}  // namespace
}  // namespace grubbin
