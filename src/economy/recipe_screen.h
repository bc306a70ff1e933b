#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "interface/screen_effects.h"

namespace grubbin {

class Fart;
class Recipe;
class SpriteRenderer;
class Text;

/// The card that shows a discovery and holds play until a tap. Fill it first, then run `ShowRecipeSequence`.
/// It also remembers which discoveries were made, and so which farts are unlocked.
class RecipeScreen : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  void SetWith(Ref<Recipe> recipe);
  void SetWith(Ref<Fart> fart);
  void SetWith(std::string_view nameTextKey, std::string_view descriptionTextKey, const Sprite& illustrationSprite,
               bool nugget);
  void SetTeleport();
  void HideMeshForPoops();

  /// Waits for its turn while another card shows. It may run on any host: the card closes when that goes away.
  Sequence ShowRecipeSequence(std::string id, std::function<void()> onShown = {});
  bool IsShowRecipeInProgress() const { return showRecipeInProgress; }
  bool IsCardVisible() const { return meshSceneObject->IsActiveSelf(); }

  bool IsRecipeLaunched(std::string_view id) const;
  void AddRecipeLaunched(std::string_view id);
  const std::vector<std::string>& GetRecipesLaunched() const { return recipesWithIdLaunched; }
  void SetRecipesLaunched(std::vector<std::string> ids) { recipesWithIdLaunched = std::move(ids); }

  Ref<Text> nameText;
  Ref<Text> descriptionText;
  Ref<SpriteRenderer> illustration;
  Ref<Node> meshSceneObject;
  std::vector<Ref<SpriteRenderer>> ingredientsMeshForFirstPoop;
  std::vector<Ref<SpriteRenderer>> ingredientsMeshForSpikey;
  Ref<SpriteRenderer> ingredientsMeshForNuggets;
  Ref<SpriteRenderer> itemLinkedToFart;
  Sprite teleportIllustration;
  Sprite nuggetsIllustration;
  float fadeInTime = 0.6f;

  std::vector<std::string> recipesWithIdLaunched;
  bool showRecipeInProgress = false;

 private:
  Sequence CardSequence();
  void Fill(std::string_view nameId, std::string_view descriptionId, const Sprite& picture);
  void CloseCard();
  /// Closes a card whose showing sequence was stopped with its host, or play would stay held behind it.
  void Abandon();

  SparkList sparklesInterfaceList_;
  SequenceHandle sparkFrame_;
  /// Lives in the frame of the sequence that shows the card, and so tells when that was cut short.
  std::weak_ptr<void> showing_;
};

}  // namespace grubbin
