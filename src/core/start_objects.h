#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace grubbin {

/// Makes the managers that last for the whole run. It may stand in any number of scenes, since each is made only once.
class StartObjects : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  Ref<Node> recipesManagerTemplate;
  Ref<Node> musicManagerTemplate;
  Ref<Node> interfaceTemplate;
  Sprite saveIconSprite;
};

}  // namespace grubbin
