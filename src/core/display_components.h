#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

// Small independent components that animate, lay out, sort, localise or turn a node.
namespace grubbin {

class Modificator;
class Renderer;
class SpriteRenderer;
class Text;
class TileObject;

/// A flip-book.
class SpriteAnimation : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void Update() override;

  /// Shows a still picture until `SetAnimation`.
  void SetSprite(const Sprite& sprite, Color color);
  void SetAnimation() { animationEnabled = true; }

  Ref<SpriteRenderer> spriteRenderer;
  std::vector<Sprite> sprites;
  float frameTime = 0.1f;
  bool animationEnabled = true;

 private:
  std::size_t frameIdx_ = 0;
  float time_ = 0;
};

/// Lays control hints out in columns.
class SwitchControls : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;

  std::vector<Ref<Node>> hendheldControlsList;
  Ref<Node> startHelperPosition;
  float offsetX = 1;
  float offsetY = 2;
  int rowsCcount = 4;
};

/// Sorts its node's renderer once.
class TextOrderId : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;

  SortingLayer sortingLayerId = SortingLayer::Default;
  int orderId = 0;
};

/// Keeps its node's `Text` on the text `key` in the player's language.
class RichTextReloadText : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override { Reload(); }
  void Update() override;

  void Reload();

  std::string key;

 private:
  std::string currentLanguage_;
};

/// Holds its node's renderer at one sorting order, whatever else sets it.
class ForceSortingOrderForRenderer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  int sortingOrder = 0;

 private:
  Ref<Renderer> myRenderer_;
};

/// Keeps its node upright, however its parents turn.
class BlockRotating : public Component {
 public:
  void LateUpdate() override { GetNode().SetRotation(0); }
};

/// Turns its node so that the x axis points away from another.
class BoneRotate : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void FixedUpdate() override;

  void ResetBoneToStartOffset(Vec2 position) { GetNode().SetPosition(position + localOffset); }

  Ref<Node> connectedTo;
  /// Its authored place, unless the template says otherwise.
  Vec2 localOffset;
};

/// An icon over a tile object, with an optional text.
class MeshIcon : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetAndShow(std::string_view text, Ref<Modificator> modificator = {});
  void Show2() { GetNode().SetActive(true); }
  void Hide2() { GetNode().SetActive(false); }
  Ref<Modificator> GetMyModificator() const { return myModification; }

  Ref<Text> richText;
  Ref<SpriteRenderer> spriteRenderer;

  Ref<Modificator> myModification;
};

/// A pad hint that shows while its object is within the hero's auto-aim.
class MeshTutorial : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  Ref<SpriteRenderer> premiumIconSpriteRenderer;
  Ref<TileObject> myTileObject;
};

}  // namespace grubbin
