/*
 * Opens the shops and the recipe card in a running game and checks that their texts fit, that
 * named recipes exist and that upgrades can be reached. The text tests run once per language: the
 * fixture starts the game, sets the language and steps before a test touches a screen. They share
 * a helper that looks only at labels now visible, so a screen has to be shown and filled before
 * each check. The remaining tests start a game of their own and look at the rules of the shops.
 */
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "core/global_settings.h"
#include "economy/coin_shop_screen.h"
#include "economy/coin_shop_slot.h"
#include "economy/item_shop_screen.h"
#include "economy/recipe_screen.h"
#include "economy/scroll_shop_screen.h"
#include "economy/shop_folds_screen.h"
#include "economy/upgrade_buttons.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/resources/resources.h"
#include "hero/fart.h"
#include "hero/fart_manager.h"
#include "interface/hud_helpers.h"
#include "interface/interface.h"

namespace grubbin {
namespace {

void ExpectTextsFit(const Component& screen) {
  for (const auto& label : screen.GetNode().GetComponentsInChildren<Text>()) {
    // Hidden labels are skipped, so a screen that was never opened would pass without a single
    // check.
    if (!label->GetNode().IsActiveInHierarchy()) continue;
    EXPECT_FALSE(label->Overflows()) << label->text;
    EXPECT_TRUE(label->MissingIcons().empty()) << label->text;
  }
}

class EconomyTexts : public testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override {
    GlobalSettings::SetLanguage(GetParam());
    // Lets the running game go on by a step under the new language before a test looks at its
    // texts.
    game.Step();
  }

  Playtest game{{.chamber = "arena"}};
};

// Googletest accepts only letters, digits and underscores in these names, so a language code must
// keep to them.
INSTANTIATE_TEST_SUITE_P(Every, EconomyTexts, testing::ValuesIn(kLanguages),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(EconomyTexts, EveryUpgradeLevelHasTextsThatFitAndEveryNamedRecipeExists) {
  const auto shop = UpgradeShopScreen::Instance();
  const auto recipes = RecipesManager::Instance();
  shop->ShowUpgradeScreen();
  for (const auto& fold : shop->folds) EXPECT_TRUE(recipes->GetRecipeWith(fold->recipeName)) << fold->Name();
  for (const auto& slot : shop->AllSlots()) {
    ASSERT_TRUE(slot->recipeRequiered.empty() || recipes->GetRecipeWith(slot->recipeRequiered)) << slot->Name();
    // Both ends are included: a slot with a highest level of 3 is shown four times, from 0 to 3.
    for (int level = 0; level <= slot->GetMaxLevel(); ++level) {
      slot->level = level;
      shop->SetDetails(slot);
      ExpectTextsFit(*shop);
    }
  }
}

TEST(EconomyContent, EveryUpgradeCanBeReachedAndNoneWorksBeforeItIsBought) {
  Playtest game({.chamber = "arena"});
  const auto shop = UpgradeShopScreen::Instance();
  for (const char* name : {"ApoopSpikey", "ApoopNuggets", "FirepoopBurning", "GrubbinSpeed", "ApoopSpeed",
                           "ApoopAttack", "ApoopLuckyDrop"}) {
    EXPECT_EQ(shop->GetUpgradeValueWith(name), 0) << name;
  }
  // A slot may unlock only after others are bought, and the list need not be in that order. As
  // long as each round opens at least one more, as many rounds as slots are enough. If C needs B,
  // B needs A and they are listed as C, B, A, the three rounds buy A, then B, then C.
  for (std::size_t round = 0; round < shop->AllSlots().size(); ++round) {
    for (const auto& slot : shop->AllSlots()) {
      if (!slot->locked) slot->SetLevel(1);
    }
  }
  // A slot that stayed locked through all rounds is still at 0 and is named here.
  for (const auto& slot : shop->AllSlots()) EXPECT_EQ(slot->level, 1) << slot->Name();
}

TEST_P(EconomyTexts, EveryOfferAndEveryCardHasTextsThatFit) {
  for (const char* tab : {"coins", "items", "scrolls"}) {
    ShopFoldsScreen::SwitchTo(tab);
    ExpectTextsFit(*Interface::Instance());
  }
  const auto card = Hud()->recipeScreen;
  // Needed for the checks to mean anything, as labels under an inactive node are skipped.
  card->meshSceneObject->SetActive(true);
  for (const auto& recipe : RecipesManager::Instance()->recipesList) {
    card->SetWith(recipe);
    ExpectTextsFit(*card);
  }
  for (const auto& fart : FartManager::GetFartsList()) {
    card->SetWith(fart);
    ExpectTextsFit(*card);
  }
}

// Any other slot would take the payment and grant nothing.
TEST(EconomyContent, TheCoinShopSellsOnlyThePortalAndTheAdvert) {
  Playtest game({.chamber = "arena"});
  const auto& slots = CoinShopScreen::Instance()->coinShopSlots;
  // at() throws on an empty list, so the plain index in the next line is sure to find a slot.
  EXPECT_TRUE(slots.at(0)->OpensFastTravel());
  // The price may be in either currency, but it must not be free.
  EXPECT_GT(slots[0]->costInCoins + slots[0]->costInGems, 0);
  for (std::size_t i = 1; i < slots.size(); ++i) EXPECT_EQ(slots[i]->type, ShopSlot::Type::Ad);
}

TEST(EconomyContent, AnUpgradeWithShortTablesOrTooManyPipsIsRefused) {
  for (const auto& [fields, complaint] :
       {std::pair("valuePerLevel: [1, 2], upgradeLevels: [., .]", "a value for every level"),
        {"upgradeLevels: [., ., ., .]", "at most 3 pips"}}) {
    // Doubled braces come out as single ones, so the second case writes "components: {UpgradeSlot:
    // {upgradeLevels: [., ., ., .]}}", with four pips where 3 are allowed.
    Playtest game(
        {.scene = "empty", .files = {{"Bad.yaml", fmt::format("components: {{UpgradeSlot: {{{}}}}}", fields)}}});
    // The result is not used: loading alone has to bring up the complaint.
    Resources::LoadTemplate("Bad");
    ExpectProblem(complaint);
  }
}

}  // namespace
}  // namespace grubbin
