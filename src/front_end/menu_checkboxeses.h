#pragma once

#include <vector>

#include "core/globals.h"
#include "engine/scene/node.h"

namespace grubbin {

class Collider;
class MenuOptionsScreen;

/// Options of which one is chosen. The frame follows a finger across them, and lifting it on one takes that one.
class MenuCheckboxeses : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  virtual void OnClickUp() {}
  virtual void SetVisible(bool visible);
  virtual void SetEnable(bool enabled);

  Ref<Node> frameObject;
  std::vector<Ref<Collider>> selectionObject;

  bool clicked = false;
  int indexClicked = 0;

 private:
  Vec2 touchPosition_ = Globals::BadVector2;
};

/// Its options' nodes are named by their language codes.
class MenuCheckboxes_Languages : public MenuCheckboxeses {
 public:
  void Describe(Fields& fields) override;
  void OnClickUp() override;
  void SetVisible(bool visible) override;

  Ref<MenuOptionsScreen> myOptionsScreen;
};

}  // namespace grubbin
