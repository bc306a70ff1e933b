/*
 * Holds the shared look of item drops and moves an object along its arc. ArcSequence reads the
 * curves from the single instance, so a change there alters every drop that uses it.
 */
#include "chamber_objects/drop_items_settings.h"

#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {

void DropItemsSettings::Describe(Fields& fields) {
  fields("curveYOffset", curveYOffset);
  fields("curveYTempo", curveYTempo);
  fields("globalTempo", globalTempo);
  fields("itemDropIntevalTime", itemDropIntevalTime);
  fields("storyItemSparksColor", storyItemSparksColor);
  fields("collectarbleItemSparksColor", collectarbleItemSparksColor);
  fields("gemItemSparksColor", gemItemSparksColor);
}

Sequence DropItemsSettings::ArcSequence(Ref<TileObject> object, Vec2 from, Vec3 to, std::function<void()> afterStep) {
  const Ref<DropItemsSettings> settings = Instance();
  const float distance = Distance(from, Vec2(to));
  // The time grows with the distance: 6 at a tempo of 3 takes 2.
  co_await Tween(distance / settings->globalTempo, [&](float progress) {
    const float way = settings->curveYTempo.Evaluate(progress);
    // Height follows the way covered, not the time, so curveYTempo changes the pace but not the
    // arc's shape. Longer throws rise higher.
    object->positionHeight = distance / World::tileSize * settings->curveYOffset.Evaluate(way);
    object->GetNode().SetPosition3({Lerp(from, Vec2(to), way) + Vec2(0, object->positionHeight), to.z});
    if (afterStep) afterStep();
  });
  object->positionHeight = 0;
}

}  // namespace grubbin
