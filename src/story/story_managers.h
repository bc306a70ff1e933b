#pragma once

#include "engine/scene/node.h"

namespace grubbin {

/// Makes the lasting managers of conversations and quests, unless an earlier scene has. It must come before whatever
/// creates the interface, which looks quests up.
class StoryManagers : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  Ref<Node> conversationManagerTemplate_;
  Ref<Node> questManagerTemplate_;
};

}  // namespace grubbin
