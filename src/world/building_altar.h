/*
 * Declares an altar whose scroll is drawn as a sprite with its own shadow, and keeps apart whether
 * that scroll is gone or just being taken.
 */
#pragma once

#include <string>
#include <vector>

#include "world/building.h"

namespace grubbin {

class Character_DuckTutorial;

/// Holds a floating recipe scroll, which flies to the hero when he comes near.
class Building_Altar : public Building {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  // `TileLow` asks for these keys when it stores a live cell, so whatever has to outlast a visit
  // must be among them.
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  void TakeScroll();
  void SetDuckTutorial(Ref<Character_DuckTutorial> duck) { duckTutorial = duck; }
  static std::vector<Color> GetParticleColors();

  Ref<SpriteRenderer> scrollSpriteRenderer;
  Ref<SpriteRenderer> scrollShadowSpriteRenderer;
  Ref<Node> meshQuest;
  std::string recipeToUnlock;

  Ref<Character_DuckTutorial> duckTutorial;
  bool scrollTaken = false;
  bool takingInProgress = false;

 private:
  void OnGeneratedDelegate();
  void OnUpdateVisibleDelegate();
  void UpdateScrollVisibility();
  Sequence TakeScrollSequence();
  Sequence ShowRecipeSequence();

  Vec2 scrollPosition_{0};
  Vec2 scrollShadowPosition_{0};
  Vec2 scrollShadowScale_{1};
};

}  // namespace grubbin
