#pragma once

#include "engine/scene/node.h"

namespace grubbin {

class InterfaceAttachTo;

/// The loading screen. It brings in the scene "main" and stays over it until the chamber is built.
class Loading : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  void OnFirstActive() override { Start(LoadSequence()); }
  void Update() override;

  Ref<Node> loadingImage;
  Ref<InterfaceAttachTo> attachmentTo;

 private:
  Sequence LoadSequence();

  bool lookForWorldGenerated_ = false;
};

}  // namespace grubbin
