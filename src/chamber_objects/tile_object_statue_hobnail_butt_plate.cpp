/*
 * Starts a fixed conversation on touch and shows the flowers according to a quest.
 */
#include "chamber_objects/tile_object_statue_hobnail_butt_plate.h"

#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/world.h"

namespace grubbin {

void TileObject_StatueHobnailButtPlate::Describe(Fields& fields) {
  TileObject::Describe(fields);
  fields("flowersSpriteRenderer", flowersSpriteRenderer);
}

void TileObject_StatueHobnailButtPlate::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, &TileObject_StatueHobnailButtPlate::UpdateFlowersSpriteRenderer);
}

void TileObject_StatueHobnailButtPlate::OnTouchAction() {
  World::Instance()->StartConversation("plate_statue_hobnailbutt", this);
}

// Reads the quest at the moment of the call, which is when the plate is generated. If the quest is
// completed while the plate is already there, this has to be called again.
void TileObject_StatueHobnailButtPlate::UpdateFlowersSpriteRenderer() {
  flowersSpriteRenderer->GetNode().SetActive(QuestManager::IsCompleted(QuestId::kGiveFlowersToLorella));
}

}  // namespace grubbin
