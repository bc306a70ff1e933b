/*
 * Builds and drives the icons that float over a tile object or the hero. CreateInterface copies a
 * shared template, ties the copy to its owner and adds an effort row if the owner needs one. After
 * that the effect, attack and effort icons change when callers push new state in through the
 * setters.
 */
#include "world/tile_object_interface.h"

#include "chamber_objects/tile_object_effort_blocker.h"
#include "core/display_components.h"
#include "enemies/health_bar.h"
#include "enemies/modificator.h"
#include "engine/base/lists.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "interface/ingame_interface.h"
#include "world/tile_object.h"
#include "world/tile_object_modificators.h"

namespace grubbin {
namespace {

constexpr float kEffortIconSpacing = 0.4f;

}  // namespace

void TileObjectEffortPoopIcon::Describe(Fields& fields) {
  fields("poopFrame", poopFrame_);
  fields("poopIcon", poopIcon_);
}

// The filled mark follows the poop and not the frame, so Hide and ShowFrame both empty the place
// again.
void TileObjectEffortPoopIcon::Show(bool frame, bool poop) {
  poopFrame_->SetEnabled(frame);
  poopIcon_->SetEnabled(poop);
  filled_ = poop;
}

Ref<TileObjectInterface> TileObjectInterface::CreateInterface(Ref<TileObject> owner, Vec2 offset) {
  return CreateInterface(&owner->GetNode(), owner, offset);
}

Ref<TileObjectInterface> TileObjectInterface::CreateInterface(Ref<Node> parent, Ref<TileObject> owner, Vec2 offset) {
  const Ref<TileObjectInterface> made = Instantiate(IngameInterface::Instance()->tileObjectInterfaceTemplate, parent)
                                            ->GetComponent<TileObjectInterface>();
  made->GetNode().SetLocalPosition3({offset, 0});
  made->SetMyTileObject(owner);
  made->meshHealthBar->SetMyTileObject(owner);
  made->HideAllMeshIcons();
  // Reads the owner, so it must come after SetMyTileObject; a null owner gets no row.
  made->PrepareEffortTileObject();
  return made;
}

void TileObjectInterface::Describe(Fields& fields) {
  fields("meshHealthBar", meshHealthBar);
  fields("attackInProgressIcon", attackInProgressIcon);
  fields("allModificatorIcons", allModificatorIcons);
  fields("effortIconTemplate", effortIconTemplate);
}

void TileObjectInterface::LateUpdate() {
  // Numbers must read from left to right, whichever way the owner faces.
  Node& node = GetNode();
  // The flip makes the overall x scale positive again, so later frames leave it alone until the
  // owner turns once more.
  if (node.Scale().x < 0) node.SetLocalScale(node.LocalScale() * Vec2(-1, 1));
}

void TileObjectInterface::SetAllMeshIconsVisible(bool visible) {
  meshHealthBar->SetVisible(visible);
  effortIconTemplate->GetNode().SetActive(visible);
  attackInProgressIcon->GetNode().SetActive(visible);
  for (const Ref<MeshIcon>& icon : allModificatorIcons) icon->GetNode().SetActive(visible);
}

void TileObjectInterface::SetAttackInProgressIcon(bool shown, std::string_view text) {
  // An effort object keeps this icon hidden even when shown is true, and so does an interface
  // without an owner.
  if (shown && myTileObject && !myTileObject->effortTileObject) {
    attackInProgressIcon->SetAndShow(text);
  } else {
    attackInProgressIcon->Hide2();
  }
}

void TileObjectInterface::UpdateModificatorsIcons(const TileObjectModificators& list) {
  auto slot = allModificatorIcons.begin();
  for (const Ref<Modificator>& effect : list.modificators) {
    // Null entries use up no icon, and effects beyond the last icon are left out: with three icons
    // and five effects, the first three appear.
    if (effect && slot != allModificatorIcons.end()) (*slot++)->SetAndShow("", effect);
  }
  for (; slot != allModificatorIcons.end(); ++slot) (*slot)->Hide2();
}

void TileObjectInterface::PrepareEffortTileObject() {
  if (!myTileObject || !myTileObject->effortTileObject) return;
  const int needed = myTileObject->effortTileObject->howManyPoopsNeeded;
  for (int i = 0; i < needed; ++i) {
    const auto icon = effortIcons.emplace_back(Instantiate(effortIconTemplate, effortIconTemplate->GetNode().Parent()));
    icon->GetNode().SetLocalPosition3({-kEffortIconSpacing * static_cast<float>(i), 0, 0});
  }
  // The row grows leftwards from 0, so the whole interface moves right by half its width to centre
  // it. For 3 poops the icons lie at 0, -0.4 and -0.8, and the shift is 0.4. The max stops a need
  // of 0 from giving a negative width.
  const float rowWidth = kEffortIconSpacing * static_cast<float>(std::max(needed - 1, 0));
  GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec2(rowWidth / 2, 0));
}

void TileObjectInterface::SetEffortIconsHide() {
  for (const auto& icon : effortIcons) {
    icon->GetNode().SetActive(false);
    icon->Hide();
  }
}

void TileObjectInterface::SetEffortIconsShowFrame() {
  for (const auto& icon : effortIcons) {
    icon->GetNode().SetActive(true);
    icon->ShowFrame();
  }
}

void TileObjectInterface::SetEffortIconFill(int index) {
  // Index 0 is the rightmost icon; an index outside the row is ignored.
  if (index >= 0 && index < Count(effortIcons)) effortIcons[index]->Fill();
}

bool TileObjectInterface::IsAnyEffortFilled() const {
  return std::ranges::any_of(effortIcons, [](const auto& icon) { return icon->IsFilled(); });
}

}  // namespace grubbin
