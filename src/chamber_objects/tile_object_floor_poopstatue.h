#pragma once

#include <string>

#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

/// A door statue. It bars a passage until it dies, which its group of buttons or bells, or the story, sees to.
class TileObject_FloorPoopstatue : public TileObject_Enviroment {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  /// Opens it; a `generated` death does so at once and in silence.
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  void UpdateState(bool onGeneration);

  std::string connectedButtonsId;
  /// The camera goes to watch it open.
  bool withCameraMove = false;
  Ref<SpriteRenderer> openSpriteRenderer;
  Ref<SpriteRenderer> closedSpriteRenderer;
};

}  // namespace grubbin
