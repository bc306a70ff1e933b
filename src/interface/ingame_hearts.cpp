/*
 * Shows the hero's health as a row of hearts built from templates. Every place in the row has a
 * socket, a whole heart and a half heart, and a change of health only switches the hearts on or
 * off. The pieces are destroyed and built anew only when the maximum changes. They are also
 * registered with attachTo, whose list has to match the pieces that exist.
 */
#include "interface/ingame_hearts.h"

#include "engine/base/lists.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "interface/interface_attach_to.h"
#include "interface/screen_effects.h"

namespace grubbin {

void IngameHearts::ScaleWithHeartsNumber::Describe(Fields& fields) {
  fields("number", number);
  fields("scale", scale);
}

void IngameHearts::Describe(Fields& fields) {
  fields("heartTemplate", heartTemplate);
  fields("heartHalfTemplate", heartHalfTemplate);
  fields("socketTemplate", socketTemplate);
  fields("jointTemplate", jointTemplate);
  fields("end1", end1);
  fields("end2", end2);
  fields("attachTo", attachTo);
  fields("width", width);
  fields("scaleWithHeartsNumber", scaleWithHeartsNumber);
}

void IngameHearts::OnCreated() {
  // The templates serve only to be copied; CreateFromTemplate switches each copy on.
  for (const auto& piece : {heartTemplate, heartHalfTemplate, socketTemplate, jointTemplate})
    piece->GetNode().SetActive(false);
}

void IngameHearts::SetHPIndicatorTo(int halves, int maxHP) {
  if (maxHP != Count(hearts)) Rebuild(maxHP);
  for (int i = 0; i < maxHP; ++i) {
    // With 5 halves, places 0 and 1 show a whole heart and place 2 a half; later places keep an
    // empty socket.
    hearts[i]->GetNode().SetActive(i < halves / 2);
    heartHalves[i]->GetNode().SetActive(halves % 2 == 1 && i == halves / 2);
  }
}

void IngameHearts::Rebuild(int maxHP) {
  for (Pieces* pieces : {&sockets, &hearts, &heartHalves, &joints}) ClearSpriteRendererList(*pieces);
  // The list starts again from the end caps, as its other entries were pieces that have just been
  // destroyed.
  attachTo->renderers = {end1, end2};
  // The cap sits half a width past the last place: with 4 hearts of width 0.7 that is 2.45, the
  // last place being at 2.1.
  end2->GetNode().SetLocalPosition({(static_cast<float>(maxHP) - 0.5f) * width, end2->GetNode().LocalPosition().y});

  const auto add = [this](Pieces& pieces, Ref<SpriteRenderer> pieceTemplate, int idx) {
    pieces.push_back(CreateFromTemplate(pieceTemplate, idx, pieceTemplate->GetNode().LocalPosition3()));
    attachTo->renderers.emplace_back(pieces.back());
  };
  for (int idx = 0; idx < maxHP; ++idx) {
    add(sockets, socketTemplate, idx);
    add(hearts, heartTemplate, idx);
    add(heartHalves, heartHalfTemplate, idx);
    // Joints lie between neighbours, so there is one fewer than there are hearts.
    if (idx < maxHP - 1) add(joints, jointTemplate, idx);
  }
  // A row that is rebuilt while the HUD is hidden stays hidden.
  attachTo->SetVisibleRenderers(end1->IsEnabled());
  UpdateScale(maxHP);
}

void IngameHearts::UpdateScale(int number) {
  // Only an exact number matches; without an entry the row keeps a scale of 1.
  const auto entry = std::ranges::find(scaleWithHeartsNumber, number, &ScaleWithHeartsNumber::number);
  GetNode().SetLocalScale(entry == scaleWithHeartsNumber.end() ? 1 : entry->scale);
}

void IngameHearts::ClearSpriteRendererList(Pieces& list) { DestroyAll(list); }

Ref<SpriteRenderer> IngameHearts::CreateFromTemplate(Ref<SpriteRenderer> pieceTemplate, int idx, Vec3 offset,
                                                     bool flipX) {
  const auto piece = Instantiate(pieceTemplate, &GetNode());
  piece->GetNode().SetActive(true);
  // The template's own position is added as an offset, depth included, so pieces keep their
  // arrangement within a place; place 2 at width 0.7 adds 1.4 to x.
  piece->GetNode().SetLocalPosition3(Vec3(width * static_cast<float>(idx), 0, 0) + offset);
  piece->flipX = flipX;
  return piece;
}

}  // namespace grubbin
