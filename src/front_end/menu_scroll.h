#pragma once

#include <string>

#include "engine/scene/node.h"

namespace grubbin {

class Collider;
class Text;

/// A bar whose marker follows a finger. It is no menu button, and the pad cannot reach it.
class MenuScroll : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  virtual void OnScrollAwake() {}
  /// From 0 at the left end to 1 at the right.
  virtual void SetScroll(float progress);
  void SetVisible(bool visible);
  void ReloadTexts();

  std::string textKey;
  float width = 3;
  /// Its node is the bar's centre.
  Ref<Collider> myCollider;
  Ref<Node> sliderObject;
  Ref<Node> markerObject;
  Ref<Text> captionText;

  bool clicked = false;

 private:
  float LeftEnd() const { return startPosition_.x - width / 2; }

  Vec2 startPosition_{0};
};

// These two ignore the finger: the volumes belong to `MenuButton_SoundVolume`.

class MenuScroll_Music : public MenuScroll {
 public:
  void SetScroll(float) override {}
};

class MenuScroll_Sound : public MenuScroll {
 public:
  void SetScroll(float) override {}
};

}  // namespace grubbin
