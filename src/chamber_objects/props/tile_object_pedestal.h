#pragma once

#include <string>

#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

/// Asks for one of the hero's collectables, pays for it and keeps it on show.
class TileObject_Pedestal : public TileObject_Enviroment {
 public:
  void Describe(Fields& fields) override;
  void OnEnviromentAwake() override;
  void OnTouchAction() override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  /// Takes the item from the hero.
  void SetItem(std::string_view itemId, bool dropCoins);
  /// "" when he carries none.
  static std::string GetFirstCollectable();

  /// What is on show, or "".
  std::string itemElementId;
  Ref<Item> collectableItem;

 private:
  void OnGeneratedDelegate();
  void ShowItem();
  Sequence TouchSequence();
  void AskForCollectable();
  void OnAnswer(const std::string& answer);

  /// What he was last asked for.
  std::string firstCollectable_;
  bool actionInProgress_ = false;
};

}  // namespace grubbin
